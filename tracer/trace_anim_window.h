#pragma once
// TTraceAnimWindow: the raytracer's main window - the render window with animation scripts:
// it loads a script onto the scene and renders a range of its frames into an AVI file.

#include "tracer/trace_window.h"

namespace ot {

class TAviRecorder;

class TTraceAnimWindow : public TTraceWindow {
public:
    explicit TTraceAnimWindow(const std::filesystem::path& profile);

    void SetupWindow() override;

    const std::filesystem::path& AviPath() const { return AviFile; }
    bool HasScript() const { return ScriptLoaded; }
    // Loads the script onto the scene in place of any earlier one; a script that cannot be
    // read leaves the scene without animation. Returns whether it loaded.
    bool LoadScript(const std::filesystem::path& path);

protected:
    void SetSceneTitle(const std::filesystem::path* path) override;

private:
    void CMOpenScene();
    void CMLoadScript();
    void CMRenderAnimation();
    void UpdateScriptCommands();

    enum class TFramesEnd { Complete, Stopped, Failed };
    // Renders the frames first..last of the script into the recorder, each through a picture of
    // the animation's own, which is gone again when this returns.
    TFramesEnd RenderFrames(TAviRecorder& recorder, int first, int last);

    std::filesystem::path AviFile;
    bool ScriptLoaded = false;
};

} // namespace ot
