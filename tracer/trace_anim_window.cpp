#include "tracer/trace_anim_window.h"

#include "core/dialogs/common_dialogs.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "designer/shell/script_preview_dialog.h"
#include "platform/gui/desktop.h"
#include "platform/gui/string_table.h"
#include "platform/system/file_io.h"
#include "render/avi_recorder.h"
#include "resources/lumidrac/lumidrac_resources.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace ot {

using namespace lumidrac;
namespace fs = std::filesystem;

namespace {

constexpr int TrueColourBits = 24, PaletteBits = 8;
constexpr int Planes = 1;

// The picture every frame of an animation passes through on its way into the video, so that
// the scene's own picture stays as the last "Rendere Szene" left it. It lies beside the video
// (the render moves its image into it by renaming), under a short hidden name of its own that
// no other file has, and goes when the animation ends, however it ends.
class TFramePicture {
public:
    // Beside the file, with the short name of a save's temporary and the extension of a picture.
    explicit TFramePicture(const fs::path& beside) {
        static constexpr std::string_view Extension = ".bmp";
        std::string pattern = TemporaryPattern(beside);
        pattern += Extension;
        const int fd = ::mkostemps(pattern.data(), static_cast<int>(Extension.size()), O_CLOEXEC);
        if (fd < 0) return;
        ::close(fd);
        File = pattern;
    }
    ~TFramePicture() {
        std::error_code ec;
        if (!File.empty()) fs::remove(File, ec);
    }
    TFramePicture(const TFramePicture&) = delete;
    TFramePicture& operator=(const TFramePicture&) = delete;

    // Empty when no such file could be made.
    const fs::path& Path() const { return File; }

private:
    fs::path File;
};

} // namespace

TTraceAnimWindow::TTraceAnimWindow(const fs::path& profile) : TTraceWindow(nullptr, profile) {
    On(Cmd::OpenScene, &TTraceAnimWindow::CMOpenScene);
    On(Cmd::LoadScript, &TTraceAnimWindow::CMLoadScript);
    On(Cmd::RenderAnimation, &TTraceAnimWindow::CMRenderAnimation);
}

void TTraceAnimWindow::SetupWindow() {
    TTraceWindow::SetupWindow();
    UpdateScriptCommands();
}

void TTraceAnimWindow::SetSceneTitle(const fs::path* path) {
    TTraceWindow::SetSceneTitle(path);
    if (path) AviFile = fs::path(*path).replace_extension(LoadString(Text::AviExtension));
}

void TTraceAnimWindow::UpdateScriptCommands() {
    EnableCommand(Cmd::LoadScript, OwnScene != nullptr);
    EnableCommand(Cmd::RenderAnimation, OwnScene && ScriptLoaded);
}

void TTraceAnimWindow::CMOpenScene() {
    if (Busy) return;
    std::string name = "*" + LoadString(Text::SceneExtension);
    if (TCheckedFileDialog(this, TFileDialogKind::Open, name).Execute() == IdOk) LoadScene(name);
    // A new scene has no script; after a cancelled choice the script is to be chosen again too.
    ScriptLoaded = false;
    UpdateScriptCommands();
}

bool TTraceAnimWindow::LoadScript(const fs::path& path) {
    if (!OwnScene) return false;
    // The scene stands at frame 0 between renders; the events of an earlier script go, so that
    // none of them mixes with the new one.
    OwnScene->SetFrame(0);
    OwnScene->ClearAnimation();
    ScriptLoaded = OwnScene->LoadScript(path);
    if (!ScriptLoaded) {
        // Whatever the broken file attached is dropped again.
        OwnScene->ClearAnimation();
        TMeldungDialog(this, Text::Error, Text::FileAccess, ExclamationIcon).Execute();
    }
    UpdateScriptCommands();
    return ScriptLoaded;
}

void TTraceAnimWindow::CMLoadScript() {
    if (Busy || !OwnScene) return;
    std::string name = "*" + LoadString(Text::ScriptExtension);
    if (TCheckedFileDialog(this, TFileDialogKind::Open, name).Execute() != IdOk) return;
    LoadScript(name);
}

void TTraceAnimWindow::CMRenderAnimation() {
    if (!OwnScene || Busy || !ScriptLoaded) return;
    TBusy busy(*this);
    TSzene& scene = *OwnScene;
    const auto first = std::int16_t{0};
    const auto last = static_cast<std::int16_t>(scene.FrameCount - 1);
    RefreshPreview();

    TScriptPreviewDialog dialog(LoadString(Text::AnimationCaption), this, first, last, scene);
    if (dialog.Execute() == IdOk) {
        const auto& choice = dialog.Choice();
        RenderSettings->SetResolutionX(choice.Width);
        RenderSettings->SetResolutionY(choice.Height);
        RefreshPreview();

        TAviRecorder recorder(
            AviFile, choice.Width, choice.Height,
            RenderSettings->Colordepth == TColorDepth::Bits24 ? TrueColourBits : PaletteBits, Planes);
        const TFramesEnd end = RenderFrames(recorder, choice.Start, choice.End);
        bool failed = end == TFramesEnd::Failed;
        if (recorder.Close() != TAviResult::Ok && !failed) {
            TMeldungDialog(this, Text::Error, Text::WriteError, StopIcon).Execute();
            failed = true;
        }
        Beep();
        if (end == TFramesEnd::Complete && !failed)
            TMeldungDialog(this, Text::RenderDoneCaption, Text::RenderDone, ExclamationIcon).Execute();
    }
    scene.SetFrame(0);
}

TTraceAnimWindow::TFramesEnd TTraceAnimWindow::RenderFrames(TAviRecorder& recorder, int first, int last) {
    TFramePicture picture(AviFile);
    if (picture.Path().empty()) {
        TMeldungDialog(this, Text::Error, Text::WriteError, StopIcon).Execute();
        return TFramesEnd::Failed;
    }
    for (int i = first; i <= last; ++i) {
        // A step beyond the representable range is refused; the window has told the user.
        if (!OwnScene->SetFrame(i)) return TFramesEnd::Failed;
        StopFlag = false;
        bool aborted = false;
        const bool done = RunJob(picture.Path(), i, aborted);
        PumpMessage();
        if (StopFlag || aborted) return TFramesEnd::Stopped;
        // A frame that did not render ends the animation: the picture of the frame before it
        // is no picture of this one. The job has told the user why.
        if (!done) return TFramesEnd::Failed;
        if (!recorder.AddFrameFromFile(picture.Path())) {
            TMeldungDialog(this, Text::Error, Text::FrameWriteError, StopIcon).Execute();
            return TFramesEnd::Failed;
        }
    }
    return TFramesEnd::Complete;
}

} // namespace ot
