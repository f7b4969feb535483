#pragma once
// TDesignerApp: Scenova as a program. It reads the program settings from WIN.INI, puts the
// designer's texts and pictures in place, makes the main window with the parts of the designer
// that it opens, runs the loop, and at the end has the main window gone before it writes the
// settings back.

#include "core/settings/designer_settings.h"
#include "designer/shell/main_window.h"
#include "platform/gui/application.h"

#include <filesystem>
#include <memory>

namespace ot {

class TDesignerApp {
public:
    TDesignerApp(int& argc, char** argv, std::filesystem::path profile);
    ~TDesignerApp();
    TDesignerApp(const TDesignerApp&) = delete;
    TDesignerApp& operator=(const TDesignerApp&) = delete;

    // Makes the main window (once); Run calls it when nobody has.
    TMainWindow& InitMainWindow();
    int Run();

    TDesignerSettings& Settings() { return *ProgramSettings; }
    TApplication& Application() { return App; }

private:
    // Declared first, so that it outlives the application and with it every window.
    std::unique_ptr<TDesignerSettings> ProgramSettings;
    std::filesystem::path Profile;
    TApplication App;
    TMainWindow* Main = nullptr;
};

// The windows and dialogs of the other parts of the designer, as the main window opens them.
TMainWindowParts DesignerParts();

} // namespace ot
