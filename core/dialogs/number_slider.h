#pragma once
// TNumberSlider: an edit, a horizontal scroll bar and two range labels of a dialog that
// together edit one signed 16-bit whole number within a range.

#include "platform/gui/dialog.h"

#include <cstdint>

namespace ot {

// Posted to the slider's dialog after every accepted change by the user; the dialog then asks
// GetValue. EditId tells two sliders of one dialog apart.
struct TSliderChanged {
    int EditId = 0;
};

class TNumberSlider {
public:
    TNumberSlider(TDialog& dialog, int editId, int scrollBarId, int minLabelId, int maxLabelId,
                  std::int16_t minimum, std::int16_t maximum);

    // Clamps to the range, shows the value in the edit and moves the thumb; posts nothing.
    void SetValue(std::int16_t v);
    std::int16_t GetValue() const;
    // Ignored when maximum < minimum; a value outside the new range goes to its nearer bound.
    void SetRange(std::int16_t minimum, std::int16_t maximum);
    std::int16_t Minimum() const { return Min; }
    std::int16_t Maximum() const { return Max; }
    void Enable();
    void Disable();

private:
    void EditChanged();
    void ScrollChanged();
    void WriteEdit(std::int16_t v);
    void Notify();

    TDialog& Dlg;
    int EditId, ScrollId, MinLabelId, MaxLabelId;
    std::int16_t Min, Max;
};

} // namespace ot
