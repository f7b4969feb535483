/*
 * Runs the window's commands around one owned scene and one set of render settings. LoadScene
 * replaces the scene and takes over its camera size, CMOptions carries a changed size back to the
 * camera, and RunJob renders with both. The job calls back into this window as its host for
 * status, prompts and message pumping, so menu commands can arrive in the middle of a render. Busy
 * therefore guards the commands that would replace the scene or start a second render, while Job
 * and StopFlag carry a stop request to the running work.
 */
#include "tracer/trace_window.h"

#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/scene/szene.h"
#include "core/scene/user_prompt.h"
#include "core/settings/render_settings.h"
#include "designer/shell/window_prompt.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/string_table.h"
#include "platform/system/process.h"
#include "render/render_job.h"
#include "resources/lumidrac/lumidrac_resources.h"
#include "tracer/rendering_optionen_dialog.h"

namespace ot {

using namespace lumidrac;
namespace fs = std::filesystem;

namespace {

constexpr int SingleImage = -1;
// The client area a new window gets: room for a preview at twice the default camera size.
constexpr int InitialWidth = 640, InitialHeight = 480;

} // namespace

TTraceWindow::TBusy::TBusy(TTraceWindow& w) : W(w) {
    W.Busy = true;
    W.EnableCommand(Cmd::RenderScene, false);
    W.EnableCommand(Cmd::Stop, true);
}

// Runs on every way out of a render command, early returns included. Rendering becomes available
// again only if there is a scene to render.
TTraceWindow::TBusy::~TBusy() {
    W.EnableCommand(Cmd::RenderScene, W.OwnScene != nullptr);
    W.EnableCommand(Cmd::Stop, false);
    W.Busy = false;
}

TTraceWindow::TTraceWindow(TWindow* parent, const fs::path& profile)
    : TKameraWindow(parent, nullptr, nullptr, nullptr, TWindowStyle::TopLevel),
      RenderSettings(std::make_unique<TRenderSettings>(profile)) {
    On(Cmd::About, &TTraceWindow::CMAbout);
    On(Cmd::OpenScene, &TTraceWindow::CMOpenScene);
    On(Cmd::Options, &TTraceWindow::CMOptions);
    On(Cmd::DeviceCaps, &TTraceWindow::CMDeviceCaps);
    On(Cmd::RenderScene, &TTraceWindow::CMRenderScene);
    On(Cmd::Stop, &TTraceWindow::CMStop);
    On(Cmd::Exit, &TTraceWindow::CMExit);
    On(&TTraceWindow::WMRenderStopped);
}

// The order matters: the base window holds plain pointers to the scene and its camera, so they are
// cleared before the scene is destroyed.
TTraceWindow::~TTraceWindow() {
    Status.reset();
    SetScene(nullptr, nullptr);
    OwnScene.reset();
    RenderSettings.reset(); // writes the render settings back
}

void TTraceWindow::SetupWindow() {
    SetIcon("LUMIDRAC");
    SetMenu(Menu());
    SetClientSize(InitialWidth, InitialHeight);
    TKameraWindow::SetupWindow();
    SetSceneTitle(nullptr);
    EnableCommand(Cmd::RenderScene, false);
    EnableCommand(Cmd::Stop, false);
}

// A render runs inside a command handler of this window, with its job on the stack; closing in the
// middle would take the window away from under both.
bool TTraceWindow::CanClose() { return !Busy; }

// Without a path only the title changes; the scene and bitmap paths keep their values. The picture
// gets the scene's path with another extension, so it lands beside the scene file.
void TTraceWindow::SetSceneTitle(const fs::path* path) {
    if (!path) {
        SetTitle(ProgramName);
        return;
    }
    SceneFile = *path;
    BitmapFile = fs::path(*path).replace_extension(LoadString(Text::BitmapExtension));
    SetTitle(std::string(ProgramName) + " [" + path->string() + "]");
}

void TTraceWindow::RefreshPreview() {
    SetScene(OwnScene.get(), OwnScene ? &OwnScene->Camera : nullptr);
    Send(TCameraChangedMsg{Camera()});
    Invalidate();
}

bool TTraceWindow::LoadScene(const fs::path& path) {
    TWaitCursor wait;
    // Loading goes into a local first, so a file that fails cannot harm the current scene.
    auto scene = TSzene::Load(path);
    if (!scene) {
        // The scene shown so far stays.
        Invalidate();
        TMeldungDialog(this, Text::Error, Text::FileAccess, StopIcon).Execute();
        return false;
    }
    // The assignment to OwnScene destroys the old scene, so the preview must let go of it and the
    // old scene must forget this window before that.
    SetScene(nullptr, nullptr);
    if (OwnScene) OwnScene->SetScriptWindow(nullptr);
    OwnScene = std::move(scene);
    OwnScene->SetScriptWindow(this);
    SetSceneTitle(&path);
    EnableCommand(Cmd::RenderScene, true);
    EnableCommand(Cmd::Stop, false);
    RefreshPreview();
    // A camera size the renderer cannot make stays out of the settings.
    RenderSettings->SetResolutionX(OwnScene->Camera.GetResolution().Width);
    RenderSettings->SetResolutionY(OwnScene->Camera.GetResolution().Height);
    return true;
}

void TTraceWindow::CMOpenScene() {
    // Opening a scene during a render would destroy the one the job is working on.
    if (Busy) return;
    std::string name = "*" + LoadString(Text::SceneExtension);
    if (TCheckedFileDialog(this, TFileDialogKind::Open, name).Execute() != IdOk) return;
    LoadScene(name);
}

void TTraceWindow::CMOptions() {
    // The dialog may be opened during a render; Busy then restricts it to the priority.
    if (TRenderingOptionenDialog(this, *RenderSettings, Busy).Execute() == IdCancel) return;
    if (!OwnScene) return;
    OwnScene->Camera.ImageWidth = RenderSettings->ResolutionX;
    OwnScene->Camera.ImageHeight = RenderSettings->ResolutionY;
    RefreshPreview();
}

void TTraceWindow::CMDeviceCaps() { TDeviceCapsDialog(this).Execute(); }

void TTraceWindow::CMAbout() { TDialog(this, AboutDialogDef()).Execute(); }

void TTraceWindow::CMExit() { CloseWindow(); }

bool TTraceWindow::RunJob(const fs::path& picture, int frame, bool& aborted) {
    TRenderJob job(this, *OwnScene, *RenderSettings, true, true, picture, RenderSettings->MappingbitmapsPfad,
                   frame);
    // Job points to a local object and is valid only until it is cleared below. It lets CMStop
    // reach the job while Render is still on the stack.
    Job = &job;
    bool done = false;
    if (job.Prepare()) {
        job.Start();
        auto result = job.Render();
        // A picture counts only if it was both written and finished. When Prepare fails, done
        // stays false and nothing is rendered.
        done = result.WriteOk && result.Done;
    }
    aborted = job.IsAborted();
    Job = nullptr;
    return done && !aborted;
}

void TTraceWindow::CMRenderScene() {
    if (!OwnScene || Busy) return;
    TBusy busy(*this);
    StopFlag = false;
    bool aborted = false;
    // A failed or stopped render ends here without the done message and without starting the
    // viewer.
    if (!RunJob(BitmapFile, SingleImage, aborted)) return;
    Beep();
    TMeldungDialog(this, Text::RenderDoneCaption, Text::RenderDone, ExclamationIcon).Execute();
    // The viewer gets the path as one argument, whatever characters it holds.
    if (!StartProgram(RenderSettings->Bitmapviewer, {BitmapFile.string()}))
        TMeldungDialog(this, Text::Error, Text::CannotStart, ExclamationIcon).Execute();
}

void TTraceWindow::CMStop() {
    // Between the frames of an animation no job exists, yet the animation is to stop as well.
    if (!Busy) return;
    if (TMeldungDialog(this, Text::StopCaption, Text::StopQuestion, QuestionIcon).Execute() == IdCancel)
        return;
    // Abort ends the frame being rendered. The posted message sets StopFlag, which the animation
    // loop checks after each frame, so that no further frame starts.
    if (Job) Job->Abort();
    Post(TRenderStoppedMsg{});
}

void TTraceWindow::WMRenderStopped(const TRenderStoppedMsg&) { StopFlag = true; }

// ---- the render job's host

void TTraceWindow::OpenStatus() {
    Status = std::make_unique<TStatusDialog>(this);
    Status->ShowModeless();
    // The keys stay with the window, so that its menu (Stop) is reached by its letters.
    Show();
}

void TTraceWindow::SetStatusText(const std::string& text) {
    // The job reports after every row; the dialog is drawn anew only when its text changes.
    if (!Status || text == StatusText) return;
    StatusText = text;
    Status->SetText(text);
}

// The remembered text goes with the dialog; otherwise a new dialog whose first text equals the
// last one would stay empty.
void TTraceWindow::CloseStatus() {
    Status.reset();
    StatusText.clear();
}

// The result is always true and says nothing about a stop, which reaches the job through Abort.
bool TTraceWindow::PumpMessage() {
    TApplication::Instance().PumpMessages();
    return true;
}

std::optional<std::string> TTraceWindow::AskText(std::string_view title, std::string_view prompt,
                                                 std::string_view preset) {
    return TWindowPrompt(this).AskText(title, prompt, preset);
}

void TTraceWindow::ShowMessage(std::string_view caption, std::string_view text, TMessageIcon icon) {
    TWindowPrompt(this).ShowMessage(caption, text, icon);
}

// ---- frame stepping

void TTraceWindow::ObjectMoving(TKoerper& object) { BroadcastToOthers(TObjectChangingMsg{&object}); }

// The animation loop relies on this message: it ends on a refused frame without one of its own.
void TTraceWindow::FrameRefused() {
    TMeldungDialog(this, Text::Error, std::string(scene_text::OutOfRange), StopIcon).Execute();
}

void TTraceWindow::FrameChanged() {
    BroadcastToOthers(TMarkingChangedMsg{});
    Invalidate();
}

} // namespace ot
