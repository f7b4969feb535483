// Lumidrac, the raytracer: renders scenes and their animations and shows the pictures.

#include "core/dialogs/platform_hosts.h"
#include "platform/gui/application.h"
#include "platform/system/win_ini.h"
#include "tracer/tracer_app.h"

int main(int argc, char** argv) {
    ot::TApplication app(argc, argv, "Lumidrac");
    ot::InstallPlatformHosts();
    ot::TTracerApp tracer(ot::TWinIni::DefaultPath());
    app.SetMainWindow(tracer.InitMainWindow());
    return app.Run();
}
