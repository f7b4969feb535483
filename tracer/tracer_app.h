#pragma once
// TTracerApp: the raytracer program - its texts and pictures, the program settings it holds
// for its whole run, and its one window.

#include "core/settings/designer_settings.h"
#include "tracer/trace_anim_window.h"

#include <filesystem>
#include <memory>

namespace ot {

class TTracerApp {
public:
    // Reads the program settings from the WIN.INI at the path and registers them with the scene
    // model; the window reads its render settings from there too.
    explicit TTracerApp(std::filesystem::path profile);
    // The window goes first (writing the render settings back), then the program settings are
    // written back.
    ~TTracerApp();
    TTracerApp(const TTracerApp&) = delete;
    TTracerApp& operator=(const TTracerApp&) = delete;

    // Puts the program's texts and pictures in place and makes its window.
    TTraceAnimWindow& InitMainWindow();
    TTraceAnimWindow* MainWindow() const { return Window.get(); }
    TDesignerSettings& Settings() { return *ProgramSettings; }
    // Writes the window's render settings and the program settings back now, so that a failure
    // can be told while a message can still be shown; the first failure is the result.
    TSaveStatus WriteSettings();

private:
    std::filesystem::path Profile;
    std::unique_ptr<TDesignerSettings> ProgramSettings;
    std::unique_ptr<TTraceAnimWindow> Window;
};

} // namespace ot
