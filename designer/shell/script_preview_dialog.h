#pragma once
// TScriptPreviewDialog: asks for the frame range and the image size of an animation render.
// The designer's preview and the raytracer's animation render both open it.

#include "core/dialogs/number_slider.h"
#include "platform/gui/dialog.h"

#include <cstdint>
#include <string>

namespace ot {

class TSzene;

class TScriptPreviewDialog : public TDialog {
public:
    struct TChoice {
        std::int16_t Start = 0, End = 0;
        std::int16_t Width = 0, Height = 0;
    };

    // Offers first..last; the size shown is the scene camera's. The caption becomes the title.
    TScriptPreviewDialog(std::string caption, TWindow* parent, std::int16_t first, std::int16_t last,
                         TSzene& scene);
    void SetupWindow() override;
    // Refuses an unreadable or out-of-range size and a range outside first..last (or reversed)
    // with its message and stays open.
    void Ok() override;

    // What the user chose; valid after Execute returned 1.
    const TChoice& Choice() const { return Chosen; }

private:
    std::string Caption;
    std::int16_t First, Last;
    TSzene& Scene;
    TNumberSlider StartSlider, EndSlider;
    TChoice Chosen;
};

} // namespace ot
