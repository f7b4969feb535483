/*
 * Lets the user edit a scene's refraction index and name. SetupWindow loads both fields from the
 * scene; Ok validates them and ends the dialog only when both pass, otherwise it shows a message
 * and stays open.
 */
#include "designer/shell/szenen_parameter_dialog.h"

#include "core/dialogs/common_dialogs.h"
#include "core/scene/szene.h"
#include "designer/shell/input_errors.h"
#include "designer/shell/object_names.h"
#include "platform/system/numbers.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/scenova_dialogs.h"

namespace ot {
namespace {

constexpr int RefractionEdit = 101, NameEdit = 102;
constexpr int RefractionDecimals = 6;

} // namespace

TSzenenParameterDialog::TSzenenParameterDialog(TWindow* parent, TSzene& scene)
    : TDialog(parent, scenova::SzenenParameterDialogDef()), Scene(scene) {}

void TSzenenParameterDialog::SetupWindow() {
    SetText(RefractionEdit, FormatFixed(Scene.Refraction.Get(), RefractionDecimals));
    SetText(NameEdit, Scene.Name);
}

void TSzenenParameterDialog::Ok() {
    const auto refraction = ParseLeadingFloat(Text(RefractionEdit));
    if (!refraction) {
        ShowInputError(this);
        return;
    }
    // Text that parses as a number can still be refused by Set, which has its own message.
    TLuftbrechungszahl checked;
    if (!checked.Set(*refraction)) {
        ShowMessage(this, CommonText::Error, scenova::DialogText::Refraction, QuestionIcon);
        return;
    }
    const std::string name = Text(NameEdit);
    if (!IsStorableName(name)) {
        ShowMessage(this, CommonText::Error, scenova::DialogText::UnstorableName, StopIcon);
        return;
    }
    // Both assignments follow the last early return, so the scene never gets a new index without
    // its name.
    Scene.Refraction = checked;
    Scene.Name = name;
    EndDialog(IdOk);
}

} // namespace ot
