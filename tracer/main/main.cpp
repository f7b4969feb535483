// Lumidrac, the raytracer: renders scenes and their animations and shows the pictures.

#include "core/dialogs/common_dialogs.h"
#include "core/dialogs/platform_hosts.h"
#include "platform/gui/application.h"
#include "platform/system/win_ini.h"
#include "resources/common/common_resources.h"
#include "tracer/tracer_app.h"

int main(int argc, char** argv) {
    ot::TApplication app(argc, argv, "Lumidrac");
    ot::InstallPlatformHosts();
    ot::TTracerApp tracer(ot::TWinIni::DefaultPath());
    app.SetMainWindow(tracer.InitMainWindow());
    const int status = app.Run();
    // The settings are written after Run has returned but while app still exists, so that a
    // failure can be shown in a dialog. A failed save leaves the exit status as Run gave it.
    if (ot::TSaveStatus saved = tracer.WriteSettings(); !saved)
        ot::ShowSaveFailure(nullptr, ot::CommonText::Error, ot::CommonText::SettingsNotWritten, ot::StopIcon,
                            saved);
    return status;
}
