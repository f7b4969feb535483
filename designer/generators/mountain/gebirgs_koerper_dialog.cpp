/*
 * Turns six text fields into mountain parameters and runs the generator on them, for the preview
 * and again for the result. Preview and Ok both start with ReadValues, which fills Accepted and
 * stops them at a bad field. The preview window keeps no mesh of its own: it asks this dialog for
 * body and display mode when it paints, so PreviewMesh and Mode are the state the two share. Ok
 * leaves its body in Result, from which RunMountainDialog takes it once the dialog has closed.
 */
#include "designer/generators/mountain/gebirgs_koerper_dialog.h"

#include "core/dialogs/common_dialogs.h"
#include "core/mesh/netz_koerper.h"
#include "designer/shell/window_prompt.h"
#include "platform/system/numbers.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/mountain_resources.h"
#include "resources/shell/shell_resources.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace ot {
namespace {

using namespace scenova::MountainControl;
namespace Text = scenova::MountainText;

// Runs parallel to Defaults: one index gives a field and its default text, so both lists must keep
// the same order.
constexpr int Fields[] = {Subdivisions, SeaLevel, SnowLine, Steepness, Distribution, StartNumber};

// The leading number of the text as "%lf" reads it: blanks, then a decimal number, whatever
// follows ignored. Null when nothing converts or the value is not representable.
std::optional<double> LeadingDouble(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t\r\n");
    if (i == std::string_view::npos) return std::nullopt;
    text.remove_prefix(i);
    // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first; "
    // +2.5x" then reads as 2.5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc() || end == text.data() || !IsRepresentable(value)) return std::nullopt;
    return value;
}

} // namespace

TGebirgsKoerperDialog::TGebirgsKoerperDialog(TWindow* parent)
    : TDialog(parent, scenova::GebirgsKoerperDialogDef()) {
    On(TCommandId{DisplayGroup}, &TGebirgsKoerperDialog::DisplayModeChanged);
    On(TCommandId{scenova::MountainControl::Preview}, &TGebirgsKoerperDialog::Preview);
}

// The preview borrows this dialog; it goes first.
TGebirgsKoerperDialog::~TGebirgsKoerperDialog() { DestroyChildren(); }

void TGebirgsKoerperDialog::SetupWindow() {
    TDialog::SetupWindow();
    // The window gets this dialog both as parent and as source; it draws no body until PreviewMesh
    // is set.
    View = &MakeWindow<TGebirgsVorschauWindow>(this, *this);
    View->Create();
    PlaceChild(PreviewFrame, *View, PreviewWidth, PreviewHeight);
    for (std::size_t i = 0; i < std::size(Fields); ++i) SetText(Fields[i], Defaults[i]);
    SetChecked(WireFrame, Mode == TDisplayMode::FullWireFrame);
    SetChecked(Painter, Mode != TDisplayMode::FullWireFrame);
}

void TGebirgsKoerperDialog::Refuse(int field, int titleId, int textId) {
    ShowMessage(this, titleId, textId, ExclamationIcon);
    for (std::size_t i = 0; i < std::size(Fields); ++i)
        if (Fields[i] == field) SetText(field, Defaults[i]);
}

// Accepted is written field by field, so a refusal leaves the fields before it with their new
// values and the others with their old ones.
bool TGebirgsKoerperDialog::ReadValues() {
    const int unreadable = ShellText::BadInput, title = CommonText::Error;
    auto integer = [&](int field, int lo, int hi, int rangeText) -> std::optional<int> {
        auto v = ParseLeadingInteger(Text(field));
        // The comma operator shows the message first and then yields the empty result.
        if (!v) return Refuse(field, title, unreadable), std::nullopt;
        if (*v < lo || *v > hi) return Refuse(field, Text::ErrorTitle, rangeText), std::nullopt;
        return static_cast<int>(*v);
    };
    auto real = [&](int field, auto accepted, int rangeText) -> std::optional<double> {
        auto v = LeadingDouble(Text(field));
        if (!v) return Refuse(field, title, unreadable), std::nullopt;
        if (!accepted(*v)) return Refuse(field, Text::ErrorTitle, rangeText), std::nullopt;
        return *v;
    };
    auto n =
        integer(Subdivisions, TGebirge::MinSubdivisions, TGebirge::MaxSubdivisions, Text::SubdivisionsRange);
    if (!n) return false;
    Accepted.Subdivisions = *n;
    auto sea = integer(SeaLevel, MinLevel, MaxLevel, Text::SeaLevelRange);
    if (!sea) return false;
    Accepted.SeaLevel = *sea;
    auto snow = integer(SnowLine, MinLevel, MaxLevel, Text::SnowLineRange);
    if (!snow) return false;
    Accepted.SnowLine = *snow;
    auto steep = real(
        Steepness, [](double v) { return v > 0.0; }, Text::SteepnessRange);
    if (!steep) return false;
    Accepted.Steepness = *steep;
    auto share = real(
        Distribution, [](double v) { return v >= 0.0 && v <= 1.0; }, Text::DistributionRange);
    if (!share) return false;
    Accepted.Distribution = *share;
    auto start = integer(StartNumber, 0, MaxStartNumber, Text::StartNumberRange);
    if (!start) return false;
    Accepted.StartNumber = static_cast<std::uint32_t>(*start);
    return true;
}

// Nothing is passed to the preview window, which asks for Mode through PreviewMode when it paints.
void TGebirgsKoerperDialog::DisplayModeChanged() {
    Mode = IsChecked(WireFrame) ? TDisplayMode::FullWireFrame : TDisplayMode::PainterWhite;
}

void TGebirgsKoerperDialog::Preview() {
    if (!ReadValues()) return;
    // Gone before the generator may show its message, over which the preview repaints.
    PreviewMesh.reset();
    TWindowPrompt prompt(this);
    PreviewMesh = TGebirge(Accepted, &prompt).Generate(false);
    // The repaint is also requested when no body came back, so that the old landscape leaves the
    // window.
    if (View) {
        if (PreviewMesh) View->Frame(*PreviewMesh);
        View->InvalidateScene();
    }
}

// The preview mesh is released before the second landscape is built, so the two are not held at
// once. The dialog also closes when Generate returns null; the caller then gets no body.
void TGebirgsKoerperDialog::Ok() {
    if (!ReadValues()) return;
    PreviewMesh.reset();
    TWindowPrompt prompt(this);
    Result = TGebirge(Accepted, &prompt).Generate(true);
    EndDialog(IdOk);
}

void TGebirgsKoerperDialog::Cancel() {
    PreviewMesh.reset();
    EndDialog(IdCancel);
}

// The body is moved out while the local dialog still exists, and then belongs to the caller.
std::unique_ptr<TNetzKoerper> RunMountainDialog(TWindow* parent) {
    TGebirgsKoerperDialog dialog(parent);
    if (dialog.Execute() != IdOk) return nullptr;
    return dialog.TakeResult();
}

} // namespace ot
