/*
 * Holds the texts and dialog tables for combining two bodies, for the steps of a surface of
 * revolution and for the pull parameter. Each dialog table is built on the first call and shared
 * by reference from then on; the texts come as a fresh table that contains no common strings, so a
 * program has to merge it into its own.
 */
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
        {SurfaceOfRevolutionName, "Surface of Revolution"},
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

const TDialogDef& SorGenerierungDialogDef() {
    using namespace SorControl;
    // Both step settings share this layout, an edit above a scroll bar between its two range
    // labels. The ids go in the order edit, lower label, bar, upper label: the support steps pass
    // 111, 112, 113, 114 and "99". Swapping two compiles, since all are int, but gives the
    // controls each other's numbers.
    const auto slider = [](const char* title, int edit, int minLabel, int bar, int maxLabel,
                           const char* max) {
        return Group(-1, title,
                     {Row({Stretch(), EditField(edit).Width(6).AlignRight(), Stretch()}),
                      Row({Label(minLabel, "0").AlignRight().Width(4), ScrollBar(bar).Width(16),
                           Label(maxLabel, max).Width(4)})});
    };
    // The lambda runs only while this static is first built; later calls return the finished
    // table.
    static const TDialogDef def{
        "SOR_GENERIERUNG", "SOR-Generierung",
        Column({slider("Gesamtschrittweite", TotalEdit, TotalMin, TotalBar, TotalMax, "999"),
                slider("Stützschrittweite", SupportEdit, SupportMin, SupportBar, SupportMax, "99"),
                CheckBox(KeepLast, "letzten Stützspline beibehalten"), OkCancelRow()})};
    return def;
}

const TDialogDef& PullParameterDialogDef() {
    // The edit's id is written with its namespace, as the file-wide using directive covers
    // BoolControl only.
    static const TDialogDef def{
        "PULLPARAMETER", "Pull-Parameter",
        Column({Row({Label(-1, "Parameter:"), EditField(PullControl::Value).Width(12)}), OkCancelRow()})};
    return def;
}

} // namespace ot::scenova
