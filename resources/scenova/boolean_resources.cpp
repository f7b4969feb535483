#include "resources/scenova/boolean_resources.h"

namespace ot::scenova {

using namespace BoolControl;

TStringTable BooleanStrings() {
    return {
        {BoolText::Caption, "Boolsche Operation"},
        {BoolText::InitA, "Initialisiere Körper 1"},
        {BoolText::InitB, "Initialisiere Körper 2"},
        {BoolText::CutA, "Schneide Körper 1"},
        {BoolText::CutB, "Schneide Körper 2"},
        {BoolText::ClassifyA, "Aktualisiere Körper 1"},
        {BoolText::ClassifyB, "Aktualisiere Körper 2"},
        {BoolText::Assemble, "Generiere Körper C"},
        {BoolText::Check, "Prüfe Konsistenz von Körper C"},
    };
}

const TDialogDef& BoolDialogDef() {
    static const TDialogDef def{
        "BOOL", "Boolsche Operationen",
        Column({Row({Group(-1, "Körper 1", {ComboBox(Body1).Width(24)}),
                     Group(-1, "Körper 2", {ComboBox(Body2).Width(24)})}),
                Row({Group(OperationGroup, "Operationstyp",
                           {RadioButton(Addition, "Addition"), RadioButton(Subtraktion, "Subtraktion"),
                            RadioButton(Schnittmenge, "Schnittmenge")}),
                     Column({Stretch(), CheckBox(DeleteSources, "Ursprungskörper löschen"), Stretch()})}),
                OkCancelRow()})};
    return def;
}

} // namespace ot::scenova
