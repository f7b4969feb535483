/*
 * Shows a camera's settings as text and writes them back on Ok. The camera holds an aim vector, so
 * the dialog adds the position to show a reference point and subtracts it again when storing. Ok
 * parses into locals first, then lets the camera check the resolution, and sets the other values
 * last.
 */
#include "designer/shell/kamera_parameter_dialog.h"

#include "core/dialogs/common_dialogs.h"
#include "core/scene/kamera.h"
#include "designer/shell/window_prompt.h"
#include "platform/system/numbers.h"
#include "resources/shell/shell_resources.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace ot {
namespace {

// The six coordinate fields have consecutive ids, 101 to 106, reached as PositionX + i; ReferenceX
// is the fourth of them.
constexpr int PositionX = 101, ReferenceX = 104, FocalLength = 107, ResolutionWidth = 108,
              ResolutionHeight = 109;
constexpr int Decimals = 2;
constexpr double Rounding = 0.5;

// Zero of either sign is shown without a minus sign.
std::string Coordinate(double v) { return FormatFixed(v == 0 ? 0.0 : v, Decimals); }

} // namespace

TKameraParameterDialog::TKameraParameterDialog(TWindow* parent, TKamera& camera)
    : TDialog(parent, KameraParameterDialogDef()), Camera(camera) {}

void TKameraParameterDialog::SetupWindow() {
    const TVektor p = Camera.GetPosition();
    const TVektor r = p + Camera.GetAimVector();
    const std::array<double, 6> values{p.a, p.b, p.c, r.a, r.b, r.c};
    for (int i = 0; i < 6; ++i) SetText(PositionX + i, Coordinate(values[std::size_t(i)]));
    // Adding 0.5 before the cast rounds to the nearest whole number: 49.6 becomes 50.1 and shows
    // as 50.
    SetText(FocalLength, std::to_string(static_cast<int>(Camera.GetFocalLength() + Rounding)));
    SetText(ResolutionWidth, std::to_string(Camera.GetResolution().Width));
    SetText(ResolutionHeight, std::to_string(Camera.GetResolution().Height));
}

void TKameraParameterDialog::Ok() {
    auto refuse = [this](int textId) { ShowMessage(this, ShellText::Error, textId, ExclamationIcon); };
    std::array<double, 6> v{};
    for (int i = 0; i < 6; ++i) {
        auto x = ParseLeadingFloat(Text(PositionX + i));
        if (!x) return refuse(ShellText::BadInput);
        v[std::size_t(i)] = *x;
    }
    // The limits are those of a 16-bit integer, matching the casts of width and height below.
    auto focal = ParseLeadingInteger(Text(FocalLength), INT16_MIN, INT16_MAX);
    if (!focal) return refuse(ShellText::BadInput);
    if (*focal < MinFocalLength || *focal > MaxFocalLength) return refuse(ShellText::FocalRange);
    auto width = ParseLeadingInteger(Text(ResolutionWidth), INT16_MIN, INT16_MAX);
    if (!width) return refuse(ShellText::BadInput);
    auto height = ParseLeadingInteger(Text(ResolutionHeight), INT16_MIN, INT16_MAX);
    if (!height) return refuse(ShellText::BadInput);
    TWindowPrompt prompt(this);
    // The last step that can refuse, so it comes before the setters; on false they are skipped and
    // the dialog stays open.
    if (!Camera.SetResolutionChecked(&prompt, static_cast<std::int16_t>(*width),
                                     static_cast<std::int16_t>(*height)))
        return;
    Camera.SetPosition(v[0], v[1], v[2]);
    // With position 10 and reference 25 in X, the aim vector gets 15.
    Camera.SetAimVector(v[3] - v[0], v[4] - v[1], v[5] - v[2]);
    Camera.SetFocalLength(static_cast<double>(*focal));
    EndDialog(IdOk);
}

} // namespace ot
