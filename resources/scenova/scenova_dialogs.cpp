/*
 * Lays out the designer's dialogs as nested rows, columns and groups, in which the dialog code
 * finds a control by its id. Small helpers build the recurring pieces, so that widths and input
 * limits stay alike from one dialog to the next. Each dialog function builds its table on the
 * first call, keeps it in a static and returns a reference to that same object afterwards. Ids
 * have to be distinct within one dialog only: 101 is a name, a number, a list or a text, depending
 * on the table. Several controls of one table share the id -1, so none of them can be addressed by
 * it.
 */
#include "resources/scenova/scenova_dialogs.h"

#include "platform/gui/message_box.h"

#include <string>

namespace ot::scenova {
namespace {

// Selects the picture shown in both input messages; the value is that of MB_ICONEXCLAMATION in the
// Windows message boxes.
constexpr int ExclamationIcon = 48;

// A name edit; the file holds at most 255 bytes of a name.
TControlDef NameEdit(int id) { return EditField(id).Width(28).Limit(255); }
// The table does not restrict the field to digits. Text that is no number has its own message in
// EINGABEFEHLER1, and a number out of range has one in FALSCHERPARAMETER.
TControlDef NumberEdit(int id) { return EditField(id).Width(12).Limit(255); }
// A path edit: paths have no length limit.
TControlDef PathEdit(int id) { return EditField(id).Width(60); }

// Only the right-hand label gets the id, because it is the part that changes: it starts as "0"
// until the dialog writes the real count.
TControlDef Count(const char* label, int id) {
    return Row({Label(-1, label), Label(id, "0").AlignRight().Width(10)});
}

TControlDef Coordinate(const char* label, int id) {
    return Row({Label(-1, label), EditField(id).Width(10).Limit(255).AlignRight()});
}

// The caption id comes first, then the list id. The hierarchy dialog pairs them 30 apart, as in
// 131 above list 101.
TControlDef LevelList(int caption, int list) {
    // The caption holds the name of the object whose children the list shows; a blank keeps
    // its line while it is empty.
    return Column({Label(caption, " ").Width(18), ListBox(list).Width(18)});
}

// The closing row of a dialog with OK alone.
TControlDef OkRow() { return Row({Stretch(), PushButton(IdOk, "&Ok"), Stretch()}); }

// A message of the designer's own: picture, text, OK.
TDialogDef InputMessage(const char* name, const char* caption, const char* text) {
    // The text label has the id 101, so a caller can replace the text given here before the
    // message is shown. It wraps, which leaves room for a longer one.
    return {name, caption,
            Column({
                Group(-1, "",
                      {Row({Picture(-1, std::string(MessageIconArtwork(ExclamationIcon))),
                            Label(101, text).Wrap().Width(36)})}),
                OkRow(),
            })};
}

} // namespace

// Returns a new table on each call. The ids share one number space with the table they are merged
// into, so a new text needs a number that is unused there as well. The header quotes most of these
// texts beside their ids; change both together.
TStringTable DialogStrings() {
    return {
        {DialogText::Refraction, "Brechzahl muß zwischen 1.0 und 10.0 liegen!"},
        {DialogText::LightName, "Lichtquelle"},
        {DialogText::EmptyEntry, "Leere Eingabe!"},
        {DialogText::NameExists, "Bezeichnung existiert bereits!"},
        {DialogText::UnstorableName, "Die Bezeichnung enthält Zeichen, die sich nicht speichern lassen!"},
        {DialogText::PreviewMissing, "Previewszene kann nicht gefunden werden!"},
        {DialogText::LibraryMissing, "Materialbibliothek kann nicht gefunden werden!"},
        {DialogText::ViewerMissing, "Bitmapviewer kann nicht gefunden werden!"},
        {DialogText::RgbCaption, "RGB-Werte"},
        {DialogText::AmbientCaption, "Ambient"},
        {DialogText::BackgroundCaption, "Hinterg."},
    };
}

// The frame takes the picker's own id and the parts take ids derived from it. Picker 111 gives the
// red bar 111 * 100 + 1 = 11101, the red value 11104 and the swatch 11107. Parts must stay below
// 100, or they would run into the ids of the next picker.
TControlDef ColorPickerArea(int picker) {
    using namespace ColorPickerPart;
    // The value part comes before the bar part in the arguments, matching their order on screen.
    // The letter is only the field's first content.
    auto row = [picker](int value, const char* initial, int bar) {
        return Row({Label(ColorPickerControl(picker, value), initial).AlignRight().Width(5),
                    ScrollBar(ColorPickerControl(picker, bar)).Width(18)});
    };
    // The title is a blank here; since the frame has an id, the dialog code can set a caption such
    // as "RGB-Werte".
    return Group(
        picker, " ",
        {
            Row({Stretch(), Label(ColorPickerControl(picker, Swatch), " ").Width(14).Frame()}),
            Grid({row(RedValue, "r", RedBar), row(GreenValue, "g", GreenBar), row(BlueValue, "b", BlueBar)}),
        });
}

const TDialogDef& SzenenInfoDialogDef() {
    static const TDialogDef def{"SZENENINFO", "Szeneninfo",
                                Column({
                                    Grid({
                                        Row({Label(-1, "&Name:"), NameEdit(101)}),
                                        Row({Label(-1, "&Luftbrechungszahl:"), NumberEdit(102)}),
                                    }),
                                    Group(-1, "",
                                          {Grid({Count("Körper:", 111), Count("Netze:", 112),
                                                 Count("Dreiecke:", 113), Count("Ecken:", 114)})}),
                                    OkCancelRow(),
                                })};
    return def;
}

const TDialogDef& SzenenParameterDialogDef() {
    // The ids are the other way round from SZENENINFO: here 101 is the refraction index and 102
    // the name, there 101 is the name. Code moved between the two dialogs must swap them.
    static const TDialogDef def{"SZENENPARAMETER", "Szenenparameter",
                                Column({
                                    Group(-1, "Luftbrechungszahl", {Row({Label(-1, "&b"), NumberEdit(101)})}),
                                    Group(-1, "Bezeichnung", {NameEdit(102)}),
                                    OkCancelRow(),
                                })};
    return def;
}

const TDialogDef& KoerperHierarchieDialogDef() {
    // Closes with OK alone, placed in the last column instead of in a row of its own, so there is
    // no Cancel button to take changes back.
    static const TDialogDef def{
        "KOERPERHIERARCHIE", "Körperhierarchie",
        Column({
            Row({LevelList(131, 101), LevelList(132, 102), LevelList(133, 103)}),
            Row({Stretch(), PushButton(105, "<<"), PushButton(106, ">>"), Stretch()}),
            Row({
                Column({Label(-1, "&Freie Objekte:"), ListBox(104).Width(18)}),
                Column({Stretch(), PushButton(107, "&Einfügen"), PushButton(108, "&Zurückstufen"),
                        PushButton(109, "&Aushängen"), Stretch()}),
                Column({Stretch(), PushButton(IdOk, "&Ok")}),
            }),
        })};
    return def;
}

const TDialogDef& KoerperWahlDialogDef() {
    static const TDialogDef def{"KOERPERWAHL", "Körperwahl",
                                Column({
                                    ComboBox(101).Width(32),
                                    OkCancelRow(),
                                })};
    return def;
}

const TDialogDef& LichtquellenDialogDef() {
    // The "0" and "99" beside the scroll bar are first contents of labels with ids. They set no
    // range for the bar or for the number edit.
    static const TDialogDef def{
        "LICHTQUELLEN", "Lichtquellen",
        Column({
            Row({
                Group(-1, "Lichtquelle",
                      {
                          Row({Stretch(), EditField(121).Width(6).AlignRight(), Stretch()}),
                          Row({Label(123, "0").AlignRight().Width(4), ScrollBar(122).Width(16),
                               Label(124, "99").Width(4)}),
                          Row({Stretch(), PushButton(102, "&Neu"), PushButton(103, "&Löschen"), Stretch()}),
                      }),
                Column({
                    CheckBox(107, "&Aktiv"),
                    Row({Label(-1, "Na&me:"), NameEdit(131)}),
                    Stretch(),
                }),
            }),
            Row({
                Group(-1, "Position",
                      {Grid({Coordinate("&x", 108), Coordinate("&y", 109), Coordinate("&z", 110)})}),
                ColorPickerArea(111),
            }),
            OkRow(),
        })};
    return def;
}

const TDialogDef& PfadeDialogDef() {
    static const TDialogDef def{"PFADE", "Verzeichnisse und Defaultdateien",
                                Column({
                                    Group(-1, "Previewszene", {PathEdit(101)}),
                                    Group(-1, "Standardmaterialbibliothek", {PathEdit(102)}),
                                    Group(-1, "Mappingbitmapsverzeichnis", {PathEdit(103)}),
                                    Group(-1, "Bitmapviewer", {PathEdit(104)}),
                                    OkCancelRow(),
                                })};
    return def;
}

const TDialogDef& AmbientDialogDef() {
    // Two pickers fit in one dialog because their part ids do not overlap: 10101 to 10107 for the
    // first, 10201 to 10207 for the second.
    static const TDialogDef def{"AMBIENT_TAVO", "Ambientes Licht / Hintergrund",
                                Column({
                                    Row({ColorPickerArea(101), ColorPickerArea(102)}),
                                    OkCancelRow(),
                                })};
    return def;
}

const TDialogDef& KreisParameterDialogDef() {
    // The range in the label is text only; the table limits the length of the input to 79
    // characters, not its value, so the check belongs to the code that reads the field.
    static const TDialogDef def{"KREISPARAMETER", "Kreisparameter",
                                Column({
                                    Row({Label(-1, "&Wert (1 bis 100):"), EditField(101).Width(8).Limit(79)}),
                                    OkCancelRow(),
                                })};
    return def;
}

const TDialogDef& EingabeFehlerDialogDef() {
    static const TDialogDef def =
        InputMessage("EINGABEFEHLER1", "Eingabefehler", "Bitte geben Sie eine gültige Zahl ein!");
    return def;
}

const TDialogDef& FalscherParameterDialogDef() {
    // This text is the default for label 101, used unless the caller puts in its own.
    static const TDialogDef def = InputMessage("FALSCHERPARAMETER", "Falscher Parameter",
                                               "Der Wert liegt außerhalb des zulässigen Bereiches!");
    return def;
}

} // namespace ot::scenova
