// Pixoram, the bitmap viewer: shows the bitmap file named by its command line.

#include "core/dialogs/platform_hosts.h"
#include "platform/gui/application.h"
#include "viewer/picture_window.h"

int main(int argc, char** argv) {
    ot::TApplication app(argc, argv, "Pixoram");
    ot::InstallPlatformHosts();
    auto& window = ot::pixoram::StartPixoram(app.Arguments());
    app.SetMainWindow(window);
    return app.Run();
}
