/*
 * Assembles the designer from its parts: the constructor prepares the platform hosts, strings and
 * artwork, InitMainWindow makes the main window, and Run drives the loop and then saves the
 * settings. DesignerParts supplies the callbacks through which that window opens editors, dialogs
 * and child windows. A callback for a dialog hands back the dialog's result, while one for a child
 * window makes it, shows it and hands back a borrowed pointer.
 */
#include "designer/app/designer_app.h"

#include "core/dialogs/common_dialogs.h"
#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "designer/app/dxf_exchange.h"
#include "designer/editors/events/event_dialog_editor.h"
#include "designer/editors/material/material_editor.h"
#include "designer/editors/mesh/ntz_window.h"
#include "designer/editors/script/scr_window.h"
#include "designer/generators/boolean/bool_dialog.h"
#include "designer/generators/function/funktions_koerper_dialog.h"
#include "designer/generators/maze/labyrinth_parameter_dialog.h"
#include "designer/generators/mountain/gebirgs_koerper_dialog.h"
#include "designer/generators/new_body/neuer_koerper_dialog.h"
#include "designer/generators/text/text_koerper.h"
#include "designer/generators/text/text_koerper_dialog.h"
#include "designer/shell/ambient_dialog.h"
#include "designer/shell/koerper_wahl_dialog.h"
#include "designer/shell/lichtquellen_dialog.h"
#include "designer/shell/pfade_dialog.h"
#include "designer/shell/szenen_info_dialog.h"
#include "designer/shell/window_prompt.h"
#include "designer/views/szn_window.h"
#include "platform/gui/string_table.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/scenova_resources.h"

namespace ot {

// ProgramSettings reads profile before Profile moves from it. Members are built in the order the
// class declares them, so declaring Profile first would give the settings a moved-from path.
TDesignerApp::TDesignerApp(int& argc, char** argv, std::filesystem::path profile)
    : ProgramSettings(std::make_unique<TDesignerSettings>(profile)), Profile(std::move(profile)),
      App(argc, argv, scenova::ProgramName) {
    InstallPlatformHosts();
    SetProgramStrings(scenova::Strings());
    scenova::RegisterArtwork();
}

// App goes before Profile and ProgramSettings, the reverse of their declaration. Main is a plain
// pointer, so nothing is deleted through it.
TDesignerApp::~TDesignerApp() = default;

// Main doubles as the mark that the window exists: the call from Run after an earlier explicit one
// finds it set and returns the same window.
TMainWindow& TDesignerApp::InitMainWindow() {
    if (!Main) {
        Main = &MakeWindow<TMainWindow>(scenova::ProgramName, *ProgramSettings, Profile, DesignerParts());
        App.SetMainWindow(*Main);
    }
    return *Main;
}

// The result is the loop's status; a failed settings write brings up a message but does not change
// it.
int TDesignerApp::Run() {
    InitMainWindow();
    const int status = App.Run();
    // Written here rather than on destruction, while a message can still tell of a failure.
    if (TSaveStatus saved = ProgramSettings->Write(); !saved)
        ShowSaveFailure(nullptr, CommonText::Error, CommonText::SettingsNotWritten, StopIcon, saved);
    return status;
}

namespace {

// A mesh editor on the body, shown; a further one when the body has one already.
TNTZWindow* OpenMeshEditorWindow(TMainWindow& main, TNetzKoerper& body) {
    // Without a scene no editor is made and null comes back, so a caller that uses the window has
    // to test for it.
    TSzene* scene = main.Scene();
    if (!scene) return nullptr;
    TMeshEditorParts parts;
    TDesignerSettings& settings = main.Settings();
    // The callback outlives this function inside the editor window. Capturing the local reference
    // binds to the settings object itself, which therefore has to outlive the window.
    parts.MaterialEditor = [&settings](TWindow& parent, TMaterial& material) {
        RunMaterialEditor(parent, material, settings);
    };
    auto& window = MakeWindow<TNTZWindow>(&main, &main, *scene, body, main.Settings(), std::move(parts));
    window.Show();
    return &window;
}

} // namespace

TMainWindowParts DesignerParts() {
    // The callbacks set below capture nothing and get what they work on as arguments. The table
    // can thus be built before the main window exists, as InitMainWindow does.
    TMainWindowParts parts;
    parts.MeshEditor = [](TMainWindow& main, TNetzKoerper& body) { OpenMeshEditorWindow(main, body); };
    parts.NewBody = [](TMainWindow& main, TSzene& scene, TVektor at) {
        TWindowPrompt prompt(&main);
        TNewBodyGenerators generators;
        // Centres the editor on the insertion point; when no editor could be opened the step is
        // skipped.
        generators.MeshEditor = [&main](TNetzKoerper& body, const TVektor& insertion) {
            if (TNTZWindow* editor = OpenMeshEditorWindow(main, body)) editor->CenterOn3D(insertion);
        };
        generators.TextBody = [&main](TWindow& parent) -> std::unique_ptr<TKoerper> {
            return RunTextBodyDialog(&parent, main.ProfilePath());
        };
        generators.Mountain = [](TWindow& parent) -> std::unique_ptr<TKoerper> {
            return RunMountainDialog(&parent);
        };
        generators.Snail = MakeSnail;
        generators.FunctionBody = RunFunktionsKoerperDialog;
        generators.Maze = NewLabyrinth;
        // The prompt and the generators are locals, so they serve this call only and must not be
        // kept beyond it.
        return RunNewBodyDialog(&main, scene, at, prompt, generators);
    };
    parts.BooleanOperations = [](TMainWindow& main, TSzene& scene, TWindow* active) {
        // The first two bodies marked in the active scene window are preset.
        TKoerper* marked[2] = {nullptr, nullptr};
        // The cast gives null for no window or one of another kind, and both presets stay null.
        // With one marked body only marked[0] is set; with three the third is ignored.
        if (auto* view = dynamic_cast<TSZNWindow*>(active)) {
            const auto& bodies = view->Marks().Iterate();
            for (std::size_t i = 0; i < 2 && i < bodies.size(); ++i) marked[i] = bodies[i];
        }
        TWindowPrompt prompt(&main);
        return RunBoolDialog(&main, &main, scene, marked[0], marked[1], prompt);
    };
    parts.Directories = [](TMainWindow& main, TDesignerSettings& settings) {
        // The temporary dialog lives until the full expression ends, so Execute has finished
        // before it is destroyed.
        return TPfadeDialog(&main, &settings).Execute();
    };
    parts.SceneInfo = [](TMainWindow& main, TSzene& scene) {
        return TSzenenInfoDialog(&main, scene).Execute();
    };
    parts.Lights = [](TMainWindow& main, TSzene& scene) {
        // A deleted light leaves the views' handles at once, before it is freed.
        return TLichtquellenDialog(&main, scene, nullptr,
                                   [&main](TLichtquelle&) { main.BroadcastToChildren(TLightsChangedMsg{}); })
            .Execute();
    };
    parts.AmbientLight = [](TMainWindow& main, TSzene& scene) {
        return TAmbientDialog(&main, scene).Execute();
    };
    parts.ChooseBody = [](TMainWindow& main, TSzene& scene) -> TKoerper* {
        // The dialog is a named object because Chosen is asked after Execute has returned. Any
        // result but IdOk gives null, whatever was selected.
        TKoerperWahlDialog dialog(&main, scene, false);
        return dialog.Execute() == IdOk ? dialog.Chosen() : nullptr;
    };
    parts.ImportDxf = ImportDxfFile;
    parts.ExportDxf = ExportDxfFile;
    parts.SceneWindow = [](TMainWindow& main, TSzene& scene) -> TWindow* {
        auto& window = MakeWindow<TSZNWindow>(&main, &main, scene, main.Settings());
        window.Show();
        return &window;
    };
    parts.ScriptWindow = [](TMainWindow& main, TSzene& scene) -> TWindow* {
        // The script window gets a factory, not an editor: each call makes a new one, owned by
        // whoever called.
        auto& window = MakeWindow<TSCRWindow>(&main, &main, scene, [](TWindow& parent, TSzene& s) {
            return std::make_unique<TEventDialogEditor>(&parent, s);
        });
        window.Show();
        // Unlike a new scene window, the script window is also made the active child.
        main.ActivateChild(window);
        return &window;
    };
    parts.ViewCenter = [](TWindow& window) -> std::optional<TVektor> {
        if (auto* view = dynamic_cast<TKooWindow*>(&window)) return view->GetViewCenter3D();
        // An empty result keeps a window without a 3D centre apart from a view centred on the
        // origin.
        return std::nullopt;
    };
    return parts;
}

} // namespace ot
