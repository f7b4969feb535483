/*
 * Moves the render settings into the dialog's controls and back. The constructor takes a backup,
 * SetupWindow fills the controls, Ok stores them straight into the caller's settings, and Cancel
 * copies the backup over them. Since Ok writes as it goes, a refused Ok leaves the dialog open
 * with part of the new values already stored, and only Cancel undoes them. The restricted mode
 * locks the controls except the priority and skips the number fields.
 */
#include "tracer/rendering_optionen_dialog.h"

#include "core/dialogs/common_dialogs.h"
#include "platform/system/numbers.h"
#include "resources/lumidrac/lumidrac_resources.h"

#include <cstdint>

namespace ot {
namespace {

constexpr int Bits8 = 102, Bits24 = 103, Colour = 104;
constexpr int PriorityLow = 106, PriorityMedium = 107, PriorityHigh = 108;
constexpr int Shadows = 110, Mirrors = 111, Transparency = 112, Texturing = 118;
constexpr int RecursionDepth = 114, OctreeDepth = 115, Intersections = 116, LuminosityLimit = 117;
constexpr int ResolutionX = 119, ResolutionY = 120;
constexpr int LimitDecimals = 2;

// The values of TRenderPriority are used as these control ids, in SetupWindow and in Ok, so the
// ids and the enumeration must change together.
constexpr int Priorities[] = {PriorityLow, PriorityMedium, PriorityHigh};
// Everything but the priority, locked while a render runs.
constexpr int Locked[] = {Bits8,         Bits24,          Colour,         Shadows,
                          Mirrors,       Transparency,    RecursionDepth, OctreeDepth,
                          Intersections, LuminosityLimit, ResolutionX,    ResolutionY};

// Gives nullopt when the parser finds no usable number. The 16-bit bounds go to the parser so that
// the cast need not check the range again.
std::optional<std::int16_t> Short(const std::string& text) {
    auto v = ParseLeadingInteger(text, INT16_MIN, INT16_MAX);
    if (!v) return std::nullopt;
    return static_cast<std::int16_t>(*v);
}

} // namespace

TRenderingOptionenDialog::TRenderingOptionenDialog(TWindow* parent, TRenderSettings& settings,
                                                   bool restricted)
    : TDialog(parent, lumidrac::RenderingOptionenDialogDef()), Settings(settings), Restricted(restricted) {
    // A TRenderSettings writes itself back when it is destroyed; the backup must not, or closing
    // the dialog would write out the old values.
    Saved.SetWriteBack(false);
    Saved.Assign(settings);
}

void TRenderingOptionenDialog::SetupWindow() {
    // Texturing cannot be chosen: the box is cleared and disabled here, and Ok stores false
    // whatever the settings held.
    SetChecked(Texturing, false);
    EnableControl(Texturing, false);
    SetChecked(Settings.Colordepth == TColorDepth::Bits8 ? Bits8 : Bits24, true);
    SetChecked(Colour, Settings.Color);
    for (int id : Priorities) SetChecked(id, false);
    SetChecked(static_cast<int>(Settings.Priority), true);
    SetChecked(Shadows, Settings.Shadows);
    SetChecked(Mirrors, Settings.Mirrors);
    SetChecked(Transparency, Settings.Transparency);
    SetText(RecursionDepth, std::to_string(Settings.MaxRecDepth));
    SetText(OctreeDepth, std::to_string(Settings.MaxOctDepth));
    SetText(Intersections, std::to_string(Settings.MaxIntersections));
    SetText(LuminosityLimit, FormatFixed(Settings.Luminositylimit, LimitDecimals));
    SetText(ResolutionX, std::to_string(Settings.ResolutionX));
    SetText(ResolutionY, std::to_string(Settings.ResolutionY));
    if (Restricted)
        for (int id : Locked) EnableControl(id, false);
}

// Only shows the message. The dialog stays open because Ok returns without calling EndDialog, and
// the user can correct the field.
void TRenderingOptionenDialog::Refuse(int textId) {
    TMeldungDialog(this, lumidrac::Text::Error, textId, QuestionIcon).Execute();
}

void TRenderingOptionenDialog::Ok() {
    using namespace lumidrac;
    if (IsChecked(Bits8))
        Settings.Colordepth = TColorDepth::Bits8;
    else if (IsChecked(Bits24))
        Settings.Colordepth = TColorDepth::Bits24;
    Settings.Color = IsChecked(Colour);
    for (int id : Priorities)
        if (IsChecked(id)) {
            Settings.Priority = static_cast<TRenderPriority>(id);
            break;
        }
    Settings.Shadows = IsChecked(Shadows);
    Settings.Mirrors = IsChecked(Mirrors);
    Settings.Transparency = IsChecked(Transparency);
    Settings.Texturing = false;
    // While a render runs the numbers are locked: read back from their fields they could only
    // come out rounded (a brightness limit below 0.005 shows as 0.00) and refuse the priority.
    if (Restricted) return EndDialog(IdOk);

    // The number fields are all parsed before the first of them is stored, so text that is no
    // number leaves the stored numbers as they were. The check boxes and the priority have been
    // stored by then.
    auto recursion = Short(Text(RecursionDepth));
    if (!recursion) return Refuse(Text::BadRecursionDepth);
    auto octree = Short(Text(OctreeDepth));
    if (!octree) return Refuse(Text::BadOctreeDepth);
    auto intersections = Short(Text(Intersections));
    if (!intersections) return Refuse(Text::BadIntersections);
    auto limit = ParseLeadingFloat(Text(LuminosityLimit));
    if (!limit) return Refuse(Text::BadLuminosityLimit);
    auto x = Short(Text(ResolutionX));
    auto y = Short(Text(ResolutionY));
    if (!x || !y) return Refuse(Text::BadResolution);

    if (!Settings.SetMaxRecDepth(*recursion)) return Refuse(Text::BadRecursionDepth);
    if (!Settings.SetMaxOctDepth(*octree)) return Refuse(Text::BadOctreeDepth);
    if (!Settings.SetMaxIntersections(*intersections)) return Refuse(Text::BadIntersections);
    if (!Settings.SetLuminosityLimit(*limit)) return Refuse(Text::BadLuminosityLimit);
    // A refused width skips the height; a refused height leaves the new width stored.
    if (!Settings.SetResolutionX(*x) || !Settings.SetResolutionY(*y))
        return Refuse(Text::ResolutionOutOfRange);
    EndDialog(IdOk);
}

void TRenderingOptionenDialog::Cancel() {
    Settings.Assign(Saved);
    EndDialog(IdCancel);
}

} // namespace ot
