/*
 * Keeps an edit and a scroll bar showing the same number, with the bar's position as the only
 * store of the value. Typing is checked and moves the bar, scrolling rewrites the edit, and
 * GetValue reads the bar. Accepted typing and scrolling post TSliderChanged; typed input that has
 * to be corrected does not.
 */
#include "core/dialogs/number_slider.h"

#include <algorithm>
#include <string>

namespace ot {

// A maximum below the minimum is raised to it, so 10 and 5 give the range 10..10; std::clamp in
// SetValue needs ordered bounds. The callbacks hold this object's address, so it must not move
// while the dialog can call them.
TNumberSlider::TNumberSlider(TDialog& dialog, int editId, int scrollBarId, int minLabelId, int maxLabelId,
                             std::int16_t minimum, std::int16_t maximum)
    : Dlg(dialog), EditId(editId), ScrollId(scrollBarId), MinLabelId(minLabelId), MaxLabelId(maxLabelId),
      Min(minimum), Max(std::max(minimum, maximum)) {
    Dlg.SetEditLimit(EditId, 255);
    Dlg.SetScrollRange(ScrollId, Min, Max);
    Dlg.SetScrollPos(ScrollId, Min);
    WriteEdit(Min);
    Dlg.SetText(MinLabelId, std::to_string(Min));
    Dlg.SetText(MaxLabelId, std::to_string(Max));
    Dlg.OnCommand(TCommandId{EditId}, [this] { EditChanged(); });
    Dlg.OnCommand(TCommandId{ScrollId}, [this] { ScrollChanged(); });
}

void TNumberSlider::WriteEdit(std::int16_t v) { Dlg.SetText(EditId, std::to_string(v)); }

void TNumberSlider::Notify() { Dlg.Post(TSliderChanged{EditId}); }

void TNumberSlider::SetValue(std::int16_t v) {
    v = std::clamp(v, Min, Max);
    WriteEdit(v);
    Dlg.SetScrollPos(ScrollId, v);
}

std::int16_t TNumberSlider::GetValue() const { return static_cast<std::int16_t>(Dlg.ScrollPos(ScrollId)); }

void TNumberSlider::SetRange(std::int16_t minimum, std::int16_t maximum) {
    if (maximum < minimum) return;
    // Read before the bar gets its new range, which could disturb the position. With value 80, a
    // new range 0..50 leads to 50.
    std::int16_t v = GetValue();
    Min = minimum;
    Max = maximum;
    Dlg.SetScrollRange(ScrollId, Min, Max);
    Dlg.SetText(MinLabelId, std::to_string(Min));
    Dlg.SetText(MaxLabelId, std::to_string(Max));
    if (v < Min)
        SetValue(Min);
    else if (v > Max)
        SetValue(Max);
    else
        Dlg.SetScrollPos(ScrollId, v);
}

void TNumberSlider::Enable() {
    for (int id : {EditId, ScrollId, MinLabelId, MaxLabelId}) Dlg.EnableControl(id, true);
}

void TNumberSlider::Disable() {
    for (int id : {EditId, ScrollId, MinLabelId, MaxLabelId}) Dlg.EnableControl(id, false);
}

void TNumberSlider::EditChanged() {
    std::string text = Dlg.Text(EditId);
    bool digits =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    // In a range of -10..10, typing "-5" therefore gives -10; negative values come from the bar or
    // SetValue.
    if (!digits) {
        SetValue(Min); // nothing but digits is a number here, not even a minus sign
        return;
    }
    // More digits than any 16-bit value has are above every maximum.
    long v = text.size() > 6 ? long{Max} + 1 : std::stol(text);
    if (v < Min) {
        SetValue(Min);
        return;
    }
    if (v > Max) {
        SetValue(Max);
        return;
    }
    // Typing "007" moves the bar to 7 while the edit still reads "007".
    Dlg.SetScrollPos(ScrollId, static_cast<int>(v)); // the edit keeps what the user typed
    Notify();
}

void TNumberSlider::ScrollChanged() {
    WriteEdit(GetValue());
    Notify();
}

} // namespace ot
