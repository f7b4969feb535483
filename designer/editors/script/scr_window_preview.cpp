// The preview animation: a range of frames drawn as wire frames through the camera, shown in a
// popup as they are drawn and recorded into "preview.avi" in the current folder.
#include "core/dialogs/common_dialogs.h"
#include "core/dialogs/surface_canvas.h"
#include "core/scene/szene.h"
#include "designer/editors/script/preview_popup.h"
#include "designer/editors/script/scr_window.h"
#include "designer/shell/script_preview_dialog.h"
#include "platform/gui/string_table.h"
#include "render/avi_recorder.h"
#include "render/kam_out.h"
#include "resources/scenova/script_resources.h"

#include <string>

namespace ot {
namespace {

using namespace scenova;

// The preview records true-colour frames, whatever the display shows.
constexpr int PreviewBits = 24, PreviewPlanes = 1;
// The sizes a camera accepts.
constexpr int MinSide = 2, MaxWidth = 800, MaxHeight = 600;

bool SizeFits(int width, int height) {
    return width >= MinSide && width <= MaxWidth && height >= MinSide && height <= MaxHeight;
}

TRasterImage ToRaster(const TImage& image) {
    TRasterImage raster(image.Width(), image.Height());
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint32_t p = image.Pixel(x, y);
            raster.At(x, y) = {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                               static_cast<std::uint8_t>(p)};
        }
    return raster;
}

} // namespace

void TSCRWindow::CMPreviewAnimation() {
    const auto last = static_cast<std::int16_t>(SceneRef.FrameCount - 1);
    TKamera& camera = SceneRef.Camera;
    const TKamera::TResolution size = camera.GetResolution();
    int width = size.Width, height = size.Height;
    const int remembered = SceneRef.CurrentFrame;

    TScriptPreviewDialog dialog(LoadString(ScriptText::PreviewCaption), this, 0, last, SceneRef);
    if (dialog.Execute() == IdOk) {
        const auto& choice = dialog.Choice();
        width = choice.Width;
        height = choice.Height;
        // No picture is made of a size the camera would refuse.
        if (SizeFits(width, height))
            RunPreview(choice.Start, choice.End, width, height);
        else
            ShowMessage(this, ScriptText::Error, ScriptText::ResolutionRange, StopIcon);
    }
    SceneRef.SetFrame(remembered);
    camera.SetResolution(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
}

void TSCRWindow::RunPreview(int first, int last, int width, int height) {
    auto& popup = MakeWindow<TPreviewPopup>(this, LoadString(ScriptText::AnimationTitle));
    // Over the top left of the timeline, where its caption stays on the screen.
    const TPoint at = ClientToScreen({0, 0});
    popup.Move(
        {at.X, at.Y, at.X + width + 2 * TPreviewPopup::Margin, at.Y + height + 2 * TPreviewPopup::Margin});
    popup.SetClientSize(width + 2 * TPreviewPopup::Margin, height + 2 * TPreviewPopup::Margin);
    popup.Show();

    TAviRecorder recorder(LoadString(ScriptText::AviFile), width, height, PreviewBits, PreviewPlanes);
    bool failed = false;
    for (int i = first; i <= last; ++i) {
        // A step beyond the representable range is refused; the user has been told.
        if (!SceneRef.SetFrame(i)) break;
        TImage picture(width, height, Colors::White);
        {
            TImagePainter painter(picture);
            TSurface& s = painter.Surface();
            TKamOut view(&SceneRef, &SceneRef.Camera);
            SceneRef.Camera.UpdateViewPlane();
            view.SetupFromCamera();
            TSurfaceCanvas canvas(s);
            view.Paint(canvas, {0, 0, width, height});
            // The frame's number belongs to the recorded picture.
            s.SetClip({0, 0, width, height});
            s.Text({0, 0}, std::to_string(i), TTextAlign::Left, Colors::Black);
        }
        popup.ShowFrame(picture);
        if (!recorder.AddFrame(ToRaster(picture))) {
            ShowMessage(this, ScriptText::Error, ScriptText::AviError, StopIcon);
            failed = true;
            break;
        }
    }
    // The file is complete only once it is closed; a failure there is a failed preview too.
    if (recorder.Close() != TAviResult::Ok && !failed)
        ShowMessage(this, ScriptText::Error, ScriptText::AviError, StopIcon);
    popup.Destroy();
}

} // namespace ot
