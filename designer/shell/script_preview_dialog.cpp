/*
 * Collects a frame range through two sliders and an image size through two edits. The constructor
 * gives both sliders the limits first and last, SetupWindow presets the full range and the
 * camera's resolution, and Ok reads everything into Chosen and checks it before it closes the
 * dialog.
 */
#include "designer/shell/script_preview_dialog.h"

#include "core/dialogs/common_dialogs.h"
#include "core/scene/szene.h"
#include "platform/system/numbers.h"
#include "resources/shell/shell_resources.h"

namespace ot {
namespace {

constexpr int StartEdit = 102, StartBar = 103, StartMin = 104, StartMax = 105;
constexpr int EndEdit = 112, EndBar = 113, EndMin = 114, EndMax = 115;
constexpr int WidthEdit = 131, HeightEdit = 132;

} // namespace

TScriptPreviewDialog::TScriptPreviewDialog(std::string caption, TWindow* parent, std::int16_t first,
                                           std::int16_t last, TSzene& scene)
    : TDialog(parent, ScriptPreviewDialogDef()), Caption(std::move(caption)), First(first), Last(last),
      Scene(scene), StartSlider(*this, StartEdit, StartBar, StartMin, StartMax, first, last),
      EndSlider(*this, EndEdit, EndBar, EndMin, EndMax, first, last) {}

void TScriptPreviewDialog::SetupWindow() {
    SetTitle(Caption);
    StartSlider.SetValue(First);
    EndSlider.SetValue(Last);
    SetText(WidthEdit, std::to_string(Scene.Camera.GetResolution().Width));
    SetText(HeightEdit, std::to_string(Scene.Camera.GetResolution().Height));
}

void TScriptPreviewDialog::Ok() {
    auto refuse = [this](int textId) { ShowMessage(this, ShellText::Error, textId, ExclamationIcon); };
    // Chosen is filled before the checks, so after a refusal it holds the rejected entries until
    // the next Ok.
    Chosen.Start = StartSlider.GetValue();
    Chosen.End = EndSlider.GetValue();
    // The bounds keep the parsed numbers within 16 bits, so the casts below lose nothing.
    auto width = ParseLeadingInteger(Text(WidthEdit), INT16_MIN, INT16_MAX);
    auto height = ParseLeadingInteger(Text(HeightEdit), INT16_MIN, INT16_MAX);
    if (!width || !height) return refuse(ShellText::BadInput);
    Chosen.Width = static_cast<std::int16_t>(*width);
    Chosen.Height = static_cast<std::int16_t>(*height);
    // The size is the size of every frame the job renders: the camera's limits hold here too.
    if (Chosen.Width < TKamera::MinSize || Chosen.Width > TKamera::MaxWidth ||
        Chosen.Height < TKamera::MinSize || Chosen.Height > TKamera::MaxHeight)
        return refuse(ShellText::ResolutionRange);
    // With frames 0 to 100 on offer, 10 to 10 passes as a single frame, while 20 to 10 fails at
    // the middle comparison.
    if (!(First <= Chosen.Start && Chosen.Start <= Chosen.End && Chosen.End <= Last))
        return refuse(ShellText::BadFrame);
    EndDialog(IdOk);
}

} // namespace ot
