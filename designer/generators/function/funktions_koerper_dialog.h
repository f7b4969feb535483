#pragma once
// TFunktionsKoerperDialog ("FUNKTIONSKOERPER3D"): the user defines a function body by a mode,
// the formulas F, x, y, z, the ranges and steps of the two parameters and a whole scaling, or
// picks one of 22 templates; OK builds the body. The last accepted input is remembered and
// shown the next time the dialog opens.

#include "designer/generators/function/funktions_koerper_eingabe.h"
#include "platform/gui/dialog.h"

#include <memory>
#include <optional>

namespace ot {

class TKoerper;

class TFunktionsKoerperDialog : public TDialog {
public:
    // The remembered input is borrowed: empty until the first accepted OK, replaced on every one.
    TFunktionsKoerperDialog(TWindow* parent, std::optional<TFunktionsKoerperEingabe>& remembered);

    void SetupWindow() override;
    // Builds the body; refused input shows its message and keeps the dialog open.
    void Ok() override;

    // The body that OK built, null after Cancel.
    std::unique_ptr<TFunktionsKoerper> TakeResult() { return std::move(Result); }

private:
    void ModeChanged();
    void TemplateChosen();
    // The template's mode with its defaults, then every text the template gives.
    void ApplyTemplate(const scenova::TFunctionTemplate& t);
    int SelectedMode() const;
    void SelectMode(int mode);
    // Selects the mode and writes its defaults: the texts, the parameter names, and which
    // coordinate formulas take input.
    void WriteDefaults(int mode);
    void WriteTexts(const TFunktionsKoerperEingabe& in);
    TFunktionsKoerperEingabe ReadInput() const;

    std::optional<TFunktionsKoerperEingabe>& Remembered;
    std::unique_ptr<TFunktionsKoerper> Result;
    bool IsSetUp = false;
};

// The input this program run last accepted, shared by every function-body dialog.
std::optional<TFunktionsKoerperEingabe>& ProgramFunctionBodyInput();

// Runs the dialog modally over the parent with the program's remembered input; the body, or
// null after Cancel.
std::unique_ptr<TKoerper> RunFunktionsKoerperDialog(TWindow& parent);

} // namespace ot
