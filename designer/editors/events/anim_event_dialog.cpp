/*
 * Runs the dialogs that edit one animation event, with a shared base for frames, values and speed
 * curve and a subclass for each kind. SetupWindow shows the event's values through ToShown; Ok
 * takes them back through ReadValues, checks the frames and stores the values through ToStored.
 * The subclasses change the unit and the checks by overriding these three. Until Ok has accepted
 * everything, edits live in the fields and in a private copy of the curve.
 */
#include "designer/editors/events/anim_event_dialog.h"

#include "core/dialogs/common_dialogs.h"
#include "core/scene/szene.h"
#include "designer/editors/events/anim_spline_dialog.h"
#include "designer/editors/events/speed_curve_copy.h"
#include "platform/system/numbers.h"
#include "resources/scenova/event_dialog_resources.h"
#include "resources/scenova/scenova_resources.h"

#include <charconv>
#include <cmath>
#include <string>

namespace ot {
namespace {

using namespace scenova::EventControl;
namespace EventText = scenova::EventText;

constexpr double DegreesToRadians = 3.141592653589793 / 180.0;

// The leading number of a text as "%lf" takes it: blanks, a sign, digits with a decimal point
// and an exponent, whatever follows ignored. Null when nothing converts or the value is not
// representable.
std::optional<double> ParseLeadingDouble(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // std::from_chars accepts a minus sign but no plus sign, so the plus is taken off here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || !IsRepresentable(value)) return std::nullopt;
    return value;
}

// Returns a reference into the vector, so that loops over the axes can assign through it; an axis
// other than 0 or 1 means c.
double& Axis(TVektor& v, int axis) { return axis == 0 ? v.a : axis == 1 ? v.b : v.c; }

} // namespace

// The event must already have a speed curve, since it is copied here.
TAnimEventDialog::TAnimEventDialog(TWindow* parent, const TDialogDef& def, TAnimEvent& event, TSzene& scene)
    : TDialog(parent, def), Event(event), Scene(scene), EditedCurve(CopySpeedCurve(*event.Speed)) {
    On(TCommandId{SplineEditor}, &TAnimEventDialog::CmSplineEditor);
}

TAnimEventDialog::~TAnimEventDialog() = default;

void TAnimEventDialog::SetupWindow() {
    SetText(StartFrame, std::to_string(Event.Start));
    SetText(EndFrame, std::to_string(Event.End));
    // Done here and not in the constructor, where the virtual ToShown would still be the base's
    // and a rotation would appear in radians.
    ShowValues(EventValues());
}

// Relies on the three value fields having consecutive ids from FirstValue on. A value of -0.001 is
// formatted as "-0.00" and shown as "0.00".
void TAnimEventDialog::ShowValues(const TVektor& shown) {
    TVektor v = shown;
    for (int axis = 0; axis < 3; ++axis) {
        std::string text = FormatFixed(Axis(v, axis), 2);
        // A value that rounds to zero shows without a sign.
        if (text.find_first_not_of("-0.") == std::string::npos && text.front() == '-') text.erase(0, 1);
        SetText(FirstValue + axis, text);
        ShownTexts[std::size_t(axis)] = text;
    }
    // Kept unrounded, so that FieldValue can give back the full value behind an untouched text:
    // 1.23456 shows as "1.23" but is still read as 1.23456.
    ShownValues = shown;
}

std::optional<double> TAnimEventDialog::FieldValue(int axis) const {
    const std::string text = Text(FirstValue + axis);
    if (text == ShownTexts[std::size_t(axis)]) {
        TVektor v = ShownValues;
        return Axis(v, axis);
    }
    return ParseLeadingDouble(text);
}

void TAnimEventDialog::Refuse(int textId, int iconFlag) {
    ShowMessage(this, scenova::Text::Error, textId, iconFlag);
}

std::optional<TVektor> TAnimEventDialog::ReadValues() {
    TVektor v = EventValues();
    for (int axis = 0; axis < 3; ++axis)
        if (auto value = FieldValue(axis)) Axis(v, axis) = *value;
    return v;
}

// Neighbours may share a frame: with a previous event ending at 10, a start of 10 passes and 9 is
// refused. The overlap is tested first, so its message wins when the range is bad as well.
bool TAnimEventDialog::CheckFrames(std::int64_t start, std::int64_t end) {
    const auto* prev = static_cast<const TAnimEvent*>(Event.Prev);
    const auto* next = static_cast<const TAnimEvent*>(Event.Next);
    if ((prev && prev->End > start) || (next && next->Start < end)) {
        Refuse(EventText::Overlap, StopIcon);
        return false;
    }
    const std::int64_t count = Scene.FrameCount;
    // The last valid frame is count - 1, and the start must lie before the end, so a scene with
    // fewer than two frames accepts no range.
    if (start < 0 || start >= count || end < 0 || end >= count || start >= end) {
        Refuse(EventText::BadFrame, StopIcon);
        return false;
    }
    return true;
}

void TAnimEventDialog::Ok() {
    // Calls the override of the event's kind, which has already shown its message when it returns
    // null.
    const std::optional<TVektor> shown = ReadValues();
    if (!shown) return;
    const std::int64_t start = ParseLeadingInteger(Text(StartFrame)).value_or(Event.Start);
    const std::int64_t end = ParseLeadingInteger(Text(EndFrame)).value_or(Event.End);
    if (!CheckFrames(start, end)) return;
    // Narrowed only after CheckFrames has compared the wide numbers; 65541 cut to 16 bits
    // beforehand would be 5 and could pass.
    Event.SetFrames(static_cast<std::int16_t>(start), static_cast<std::int16_t>(end));
    Event.Value = ToStored(*shown);
    // Into the event's own curve object: whoever holds it sees the new curve.
    AssignSpeedCurve(*Event.Speed, *EditedCurve);
    EndDialog(IdOk);
}

// The spline dialog changes the private copy directly, so its edits reach the event only through
// this dialog's Ok.
void TAnimEventDialog::CmSplineEditor() { TAnimSplineDialog(this, *EditedCurve).Execute(); }

// ---- the three kinds

TTranslationDialog::TTranslationDialog(TWindow* parent, TTranslationEvent& event, TSzene& scene)
    : TAnimEventDialog(parent, scenova::TranslationDialogDef(), event, scene) {}

TScalingDialog::TScalingDialog(TWindow* parent, TScalingEvent& event, TSzene& scene)
    : TAnimEventDialog(parent, scenova::ScalingDialogDef(), event, scene) {}

std::optional<TVektor> TScalingDialog::ReadValues() {
    TVektor v = EventValues();
    for (int axis = 0; axis < 3; ++axis) {
        if (auto value = FieldValue(axis)) Axis(v, axis) = *value;
        // Tested on the resulting value, whether typed or kept from the event. The negated
        // comparison would refuse a NaN too.
        if (!(Axis(v, axis) > MinFactor)) {
            Refuse(EventText::FactorsPositive, StopIcon);
            return std::nullopt;
        }
    }
    return v;
}

TRotationDialog::TRotationDialog(TWindow* parent, TRotationEvent& event, TSzene& scene)
    : TAnimEventDialog(parent, scenova::RotationDialogDef(), event, scene) {
    for (int axis = 0; axis < 3; ++axis)
        OnCommand(TCommandId{FirstInvert + axis}, [this, axis] { Invert(axis); });
}

TVektor TRotationDialog::ToShown(const TVektor& stored) const {
    return {stored.a / DegreesToRadians, stored.b / DegreesToRadians, stored.c / DegreesToRadians};
}

TVektor TRotationDialog::ToStored(const TVektor& shown) const {
    return {shown.a * DegreesToRadians, shown.b * DegreesToRadians, shown.c * DegreesToRadians};
}

// Unlike the other kinds, a field without a number is refused here instead of keeping the event's
// value. Both limits are allowed, so 360 and -360 pass.
std::optional<TVektor> TRotationDialog::ReadValues() {
    TVektor v;
    for (int axis = 0; axis < 3; ++axis) {
        const auto value = FieldValue(axis);
        if (!value) {
            Refuse(EventText::BadInput, ExclamationIcon);
            return std::nullopt;
        }
        if (*value < -MaxAngle || *value > MaxAngle) {
            Refuse(EventText::AngleRange, ExclamationIcon);
            return std::nullopt;
        }
        Axis(v, axis) = *value;
    }
    return v;
}

void TRotationDialog::Invert(int axis) {
    std::optional<TVektor> shown = ReadValues();
    if (!shown) return;
    Axis(*shown, axis) *= -1.0;
    ShowValues(*shown);
}

} // namespace ot
