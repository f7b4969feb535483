#pragma once
// TPreviewPopup: the small captioned window in which the preview animation shows each frame
// as it is recorded, the frame inside a one-pixel margin.

#include "platform/gui/window.h"

namespace ot {

class TPreviewPopup : public TWindow {
public:
    // The margin around the frame, in pixels.
    static constexpr int Margin = 1;

    TPreviewPopup(TWindow* owner, std::string_view title) : TWindow(owner, title, TWindowStyle::Palette) {}

    // Shows the frame at once, without the loop running.
    void ShowFrame(const TImage& frame);
    const TImage& Frame() const { return Shown; }
    void Paint(TSurface& surface) override;

private:
    TImage Shown;
};

} // namespace ot
