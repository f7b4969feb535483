/*
 * Keeps one settings object registered with the scene model for longer than the window exists, and
 * gathers the saving of both into one result.
 */
#include "tracer/tracer_app.h"

#include "core/scene/marking_mode.h"
#include "core/settings/render_settings.h"
#include "platform/gui/string_table.h"
#include "resources/lumidrac/lumidrac_resources.h"

namespace ot {

TTracerApp::TTracerApp(std::filesystem::path profile)
    : Profile(std::move(profile)), ProgramSettings(std::make_unique<TDesignerSettings>(Profile)) {
    SetProgramSettings(ProgramSettings.get());
}

TTracerApp::~TTracerApp() {
    Window.reset();
    SetProgramSettings(nullptr);
    ProgramSettings.reset();
}

TSaveStatus TTracerApp::WriteSettings() {
    // Both writes run before either result is looked at, so a failed render write does not keep
    // the program settings from being written.
    TSaveStatus render = Window ? Window->Settings().Write() : TSaveStatus{};
    TSaveStatus program = ProgramSettings->Write();
    return render ? program : render;
}

TTraceAnimWindow& TTracerApp::InitMainWindow() {
    SetProgramStrings(lumidrac::Strings());
    lumidrac::RegisterArtwork();
    Window = std::make_unique<TTraceAnimWindow>(Profile);
    return *Window;
}

} // namespace ot
