/*
 * Fills the function-body dialog, reacts to mode and template choices, and turns the entered texts
 * into a body on OK. Each way of filling the controls first writes a mode's defaults and then,
 * where there are any, lays remembered or template texts over them. OK reads the controls back
 * into one input value, which is handed to the builder and kept for the next dialog only if a body
 * results.
 */
#include "designer/generators/function/funktions_koerper_dialog.h"

#include "platform/gui/message_box.h"
#include "platform/gui/string_table.h"

namespace ot {
namespace {

using namespace scenova::FunctionBodyControl;
namespace Field = scenova::FunctionField;
namespace Text = scenova::FunctionBodyText;

constexpr int NoSelection = -1;

} // namespace

TFunktionsKoerperDialog::TFunktionsKoerperDialog(TWindow* parent,
                                                 std::optional<TFunktionsKoerperEingabe>& remembered)
    : TDialog(parent, scenova::FunktionsKoerperDialogDef()), Remembered(remembered) {
    On(TCommandId{ModeGroup}, &TFunktionsKoerperDialog::ModeChanged);
    On(TCommandId{Templates}, &TFunktionsKoerperDialog::TemplateChosen);
}

void TFunktionsKoerperDialog::SetupWindow() {
    TDialog::SetupWindow();
    if (Remembered) {
        // The defaults must come first: they also set the parameter names and the enabled state of
        // the coordinate fields, which WriteTexts leaves alone, and written afterwards they would
        // replace the remembered texts.
        WriteDefaults(Remembered->Mode);
        WriteTexts(*Remembered);
    } else {
        WriteDefaults(0);
    }
    ClearList(Templates);
    for (int id = Text::FirstTemplate; id <= Text::LastTemplate; ++id) AddListItem(Templates, LoadString(id));
    SelectIndex(Templates, NoSelection);
    // Until this is set ModeChanged does nothing, so a mode notification during the filling above
    // cannot put defaults over the remembered texts.
    IsSetUp = true;
}

// A mode is the button's offset from FirstMode, so the button ids must be consecutive and in mode
// order. With no button checked, mode 0 is reported.
int TFunktionsKoerperDialog::SelectedMode() const {
    for (int id = FirstMode; id <= LastMode; ++id)
        if (IsChecked(id)) return id - FirstMode;
    return 0;
}

void TFunktionsKoerperDialog::SelectMode(int mode) {
    for (int id = FirstMode; id <= LastMode; ++id) SetChecked(id, id - FirstMode == mode);
}

void TFunktionsKoerperDialog::WriteDefaults(int mode) {
    SelectMode(mode);
    const auto& d = scenova::FunctionModeDefaults(mode);
    WriteTexts(TFunktionsKoerperEingabe::Defaults(mode));
    SetText(Name1, d.Name1);
    SetText(Name2, d.Name2);
    for (int id : {FormulaX, FormulaY, FormulaZ}) EnableControl(id, d.CoordinatesEnabled);
}

void TFunktionsKoerperDialog::WriteTexts(const TFunktionsKoerperEingabe& in) {
    // FieldControls and the input's index operator must list the fields in the same order;
    // ReadInput relies on the same pairing.
    for (std::size_t i = 0; i < Field::Count; ++i) SetText(FieldControls[i], in[i]);
}

TFunktionsKoerperEingabe TFunktionsKoerperDialog::ReadInput() const {
    TFunktionsKoerperEingabe in;
    in.Mode = SelectedMode();
    for (std::size_t i = 0; i < Field::Count; ++i) in[i] = Text(FieldControls[i]);
    return in;
}

// Changing the mode replaces whatever was typed in the fields with the new mode's defaults.
void TFunktionsKoerperDialog::ModeChanged() {
    if (IsSetUp) WriteDefaults(SelectedMode());
}

void TFunktionsKoerperDialog::TemplateChosen() {
    const std::string chosen = Text(Templates);
    // The template is found by its displayed name, not its list position. Of equal names the first
    // wins; without a match the fields stay as they are.
    for (const auto& t : scenova::FunctionTemplates()) {
        if (LoadString(t.Name) != chosen) continue;
        ApplyTemplate(t);
        return;
    }
}

void TFunktionsKoerperDialog::ApplyTemplate(const scenova::TFunctionTemplate& t) {
    WriteDefaults(t.Mode);
    WriteTexts(TFunktionsKoerperEingabe::FromTemplate(t));
}

void TFunktionsKoerperDialog::Ok() {
    const TFunktionsKoerperEingabe in = ReadInput();
    TFunktionsKoerperErgebnis built = BuildFunktionsKoerper(in);
    if (!built.Body) {
        MessageBox(this, built.Error, Text::ErrorCaption, TMessageIcon::None);
        return;
    }
    // Reached only with a built body, so refused input leaves the earlier remembered input intact.
    Remembered = in;
    Result = std::move(built.Body);
    EndDialog(IdOk);
}

std::optional<TFunktionsKoerperEingabe>& ProgramFunctionBodyInput() {
    static std::optional<TFunktionsKoerperEingabe> remembered;
    return remembered;
}

std::unique_ptr<TKoerper> RunFunktionsKoerperDialog(TWindow& parent) {
    TFunktionsKoerperDialog dialog(&parent, ProgramFunctionBodyInput());
    if (dialog.Execute() != IdOk) return nullptr;
    return dialog.TakeResult();
}

} // namespace ot
