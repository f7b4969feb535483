#pragma once
// TTraceWindow: the raytracer's window over the scene it owns. It previews the scene through
// the camera, opens scenes, edits the rendering options, renders the scene into a BMP file with
// the render job, stops a render and starts the bitmap viewer on the picture.

#include "core/animation/frame_observer.h"
#include "designer/shell/kamera_window.h"
#include "render/render_host.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace ot {

class TRenderJob;
class TRenderSettings;
class TStatusDialog;
class TSzene;

class TTraceWindow : public TKameraWindow, public TRenderHost, public TFrameObserver {
public:
    // The render settings are read from the WIN.INI at the path and written back there when the
    // window goes.
    TTraceWindow(TWindow* parent, const std::filesystem::path& profile);
    ~TTraceWindow() override;

    void SetupWindow() override;
    // Refused while a render runs.
    bool CanClose() override;

    TSzene* LoadedScene() const { return OwnScene.get(); }
    TRenderSettings& Settings() { return *RenderSettings; }
    const std::filesystem::path& ScenePath() const { return SceneFile; }
    const std::filesystem::path& BitmapPath() const { return BitmapFile; }
    bool IsBusy() const { return Busy; }

    // Loads the scene file in place of the current scene; on failure the current one stays and
    // the user is told. Returns whether it loaded.
    bool LoadScene(const std::filesystem::path& path);

    // ---- the render job's host
    void OpenStatus() override;
    void SetStatusText(const std::string& text) override;
    void CloseStatus() override;
    bool PumpMessage() override;
    std::optional<std::string> AskText(std::string_view title, std::string_view prompt,
                                       std::string_view preset) override;
    void ShowMessage(std::string_view caption, std::string_view text, TMessageIcon icon) override;

    // ---- frame stepping of the scene
    void ObjectMoving(TKoerper& object) override;
    void FrameChanged() override;
    void FrameRefused() override;

protected:
    // The title for the scene path, or the program's name without one; the derived window
    // also derives its own output paths.
    virtual void SetSceneTitle(const std::filesystem::path* path);
    // Brings the preview up to date with the scene's camera.
    void RefreshPreview();
    // Renders the scene (frame -1: a single image) into the picture file; true when the picture
    // is complete. aborted tells whether the user stopped it.
    bool RunJob(const std::filesystem::path& picture, int frame, bool& aborted);

    void CMOpenScene();
    void CMOptions();
    void CMDeviceCaps();
    void CMAbout();
    void CMRenderScene();
    void CMStop();
    void CMExit();
    void WMRenderStopped(const TRenderStoppedMsg&);

    // Marks the window busy for the life of a render command.
    class TBusy {
    public:
        explicit TBusy(TTraceWindow& w);
        ~TBusy();
        TBusy(const TBusy&) = delete;
        TBusy& operator=(const TBusy&) = delete;

    private:
        TTraceWindow& W;
    };

    std::unique_ptr<TSzene> OwnScene;
    std::unique_ptr<TRenderSettings> RenderSettings;
    TRenderJob* Job = nullptr;
    std::filesystem::path SceneFile;
    std::filesystem::path BitmapFile;
    bool StopFlag = false;
    bool Busy = false;

private:
    std::unique_ptr<TStatusDialog> Status;
    std::string StatusText;
};

} // namespace ot
