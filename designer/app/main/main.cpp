// Scenova, the scene designer.

#include "designer/app/designer_app.h"
#include "platform/system/win_ini.h"

// Run's status becomes the exit code; the designer is destroyed afterwards.
int main(int argc, char** argv) {
    ot::TDesignerApp designer(argc, argv, ot::TWinIni::DefaultPath());
    return designer.Run();
}
