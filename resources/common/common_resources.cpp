/*
 * Supplies the string table, save-failure messages and dialog layouts shared under common ids.
 * Each dialog is a function-local static, built on the first call and returned by reference, so
 * later calls yield the same object.
 */
#include "resources/common/common_resources.h"

namespace ot {

// Name and namespace must match the definition exactly, or the program does not link.
void Register_ot_res_common_Artwork();

void RegisterCommonArtwork() { Register_ot_res_common_Artwork(); }

// Ids are written out and have gaps (9 is followed by 1480), so an entry's position says nothing
// about its id.
TStringTable CommonStrings() {
    return {
        {1, "Vektorplotter"},
        {2, "Rasterbildschirm"},
        {3, "Rasterdrucker"},
        {4, "Rasterkamera"},
        {5, "Zeichen-Stream"},
        {6, "Metafile"},
        {7, "Bildschirmdatei"},
        {8, "Ja"},
        {9, "Nein"},
        {1480, "Fehler"},
        {1578, "Ungültiger Dateiname!"},
        {1590, "Die Einstellungen können nicht in WIN.INI geschrieben werden!"},
        {1591, "Der Eintrag enthält ein Zeichen, das WIN.INI nicht speichern kann!"},
    };
}

// The returned views point at string literals and stay valid for the whole run. An empty result
// means there is no specific text.
std::string_view SaveFailureText(TSaveFailure failure) {
    switch (failure) {
    case TSaveFailure::NameTooLong:
        return "Der Dateiname ist zu lang.";
    case TSaveFailure::FolderMissing:
        return "Das Verzeichnis existiert nicht.";
    case TSaveFailure::FolderNotWritable:
        return "In das Verzeichnis oder die Datei darf nicht geschrieben werden.";
    case TSaveFailure::DiskFull:
        return "Der Datenträger ist voll.";
    // Listed instead of a default label, so that a compiler warning about unhandled enumerators
    // can still catch a new one.
    case TSaveFailure::None:
    case TSaveFailure::Other:
        break;
    }
    return {};
}

// Control ids are local to a dialog: 103 is a picture here but a rule in EingabeDialogDef.
const TDialogDef& MeldungDialogDef() {
    static const TDialogDef def{"MELDUNG1", "Meldung",
                                Column({
                                    Group(102, "", {Row({Picture(103), Label(101, "").Wrap().Width(48)})}),
                                    HLine(104),
                                    OkCancelRow(),
                                })};
    return def;
}

const TDialogDef& EingabeDialogDef() {
    static const TDialogDef def{
        "EINGABE1", "Eingabe",
        Column({
            Group(102, "",
                  {Label(101, "").Wrap().Width(40), HLine(103), EditField(111).Limit(255).Width(40)}),
            HLine(104),
            OkCancelRow(),
        })};
    return def;
}

// The buttons are placed one by one, in a column right of the group, where the other layouts with
// both use OkCancelRow.
const TDialogDef& ScrollEditDialogDef() {
    static const TDialogDef def{
        "SCROLLEDITDIALOG", "ScrollEditDialog",
        Row({
            Group(101, "Text",
                  {Row({Stretch(), EditField(102).Width(7).AlignRight(), Stretch()}),
                   Row({Label(104, "0").AlignRight().Width(4), ScrollBar(103).Width(14),
                        Label(105, "99").Width(4)})}),
            Column({PushButton(IdOk, "&Ok"), PushButton(IdCancel, "&Cancel"), Stretch()}),
        })};
    return def;
}

// Has no button of its own, only the text label 102.
const TDialogDef& StatusDialogDef() {
    static const TDialogDef def{"STATUS", "Bildgenerierung",
                                Column({Group(101, "Status", {Label(102, "").Width(40)})})};
    return def;
}

const TDialogDef& DeviceCapsDialogDef() {
    // Captions all share id -1, so only the value labels 101 to 105 can be told apart by id; each
    // starts as "-".
    auto line = [](int id, const char* label) { return Row({Label(-1, label), Label(id, "-").Width(16)}); };
    static const TDialogDef def{
        "DEVICECAPS", "Ausgabegerätfähigkeiten",
        Column({
            Group(-1, "",
                  {Grid({line(101, "Ausgabegerät:"), line(102, "Farbauflösung in Bits:"),
                         line(103, "Farbpalettenunterstützung:"), line(104, "Größe der Systempalette:"),
                         line(105, "Reservierte Einträge:")})}),
            Row({Stretch(), PushButton(IdOk, "&Ok"), Stretch()}),
        })};
    return def;
}

} // namespace ot
