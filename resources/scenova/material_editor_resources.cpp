/*
 * Builds, as plain data, the dialogs, the menu and the message texts for editing materials and
 * their bitmap mapping. The dialog functions nest rows, columns and groups around numeric control
 * ids, and two local helpers supply the pieces that repeat. Dialogs and menu are built on the
 * first call, kept in function-local statics and handed out by const reference; the string table
 * is built anew on each call and returned by value. Nothing here reacts to input or checks a
 * value, so the ranges named in the messages are wording only.
 */
#include "resources/scenova/material_editor_resources.h"

#include "resources/scenova/scenova_dialogs.h"

#include <array>

namespace ot::scenova {
namespace {

using namespace MaterialControl;

// Indexed by row, so the order has to match the row numbers in the header, where TexturingRow is
// 6. The size is RowCount: an eighth name without raising it fails to compile, but raising it
// without a name leaves a null pointer at the end.
constexpr std::array<const char*, RowCount> ComponentNames{
    "Eigenfarbe", "Diffus", "Specular", "Fokus", "Verspiegelung", "Transparenz", "Texturing"};
constexpr int SwatchChars = 5;
constexpr int ListChars = 24;

// Derives the three ids of a row by adding the row to a base: row 2 gets swatch 102, check box 112
// and radio button 122, titled "Specular". The row must lie in 0..6, as the name lookup is
// unchecked. The bases leave little room to grow: a ninth row would give its check box 118, which
// is the id of Refraction.
TControlDef ComponentRow(int row) {
    return Row({Label(FirstSwatch + row, " ").Width(SwatchChars).Frame(), CheckBox(FirstActive + row, ""),
                RadioButton(FirstComponent + row, ComponentNames[std::size_t(row)])});
}

// Shared frame for the category and the material list, so both look alike. The four ids are plain
// ints and a swapped pair compiles unnoticed. Their numbers don't follow the parameter order: for
// categories the call passes 182, 183, 185, 184, with rename before remove.
TControlDef LibraryList(const char* title, int list, int add, int rename, int remove) {
    return Group(-1, title,
                 {ComboBox(list).Width(ListChars),
                  Row({PushButton(add, "Neu"), PushButton(rename, "Edit"), PushButton(remove, "Löschen")})});
}

} // namespace

// Pairs each id with its text. The compiler doesn't compare this list with the constants in
// MaterialText, so a new constant needs its entry added here by hand. Besides messages it holds a
// body name and file extensions; "noname.ofb" repeats the ".ofb" of LibraryExtension, and the two
// have to be changed together.
TStringTable MaterialEditorStrings() {
    using namespace MaterialText;
    return {
        {NoEntry, "<Kein Eintrag>"},
        {TilingRange, "Kachelungswerte müssen größer 0 sein!"},
        {RefractionRange, "Brechungszahl muß zwischen 1.0 und 10.0 liegen!"},
        {EnterName, "Bitte geben Sie den Namen ein:"},
        {CategoryExists, "Kategorie existiert bereits!"},
        {RenameCategoryTitle, "Neuer Kategoriename"},
        {DeleteCategoryTitle, "Löschen einer Kategorie"},
        {DeleteCategoryQuestion,
         "Soll diese Kategorie (mit evtl. dazu gehörenden Materialdefinitionen) gelöscht werden?"},
        {DeleteMaterialTitle, "Löschen einer Materialdefinition"},
        {DeleteMaterialQuestion, "Soll diese Materialdefinition gelöscht werden?"},
        {RenameMaterialTitle, "Neuer Materialname"},
        {RenameMaterialPrompt, "Bitte geben Sie eine neue Bezeichnung für die Materialdefinition ein:"},
        {MaterialNotMade, "Material kann nicht erzeugt werden!"},
        {PreviewBodyName, "PREVIEW"},
        {MaterialExists, "Materialname existiert bereits in dieser Kategorie!"},
        {NewMaterialTitle, "Neue Materialdefinition"},
        {NewMaterialPrompt, "Bitte geben Sie den Namen der neuen Materialdefinition ein:"},
        {RenameCategoryPrompt, "Bitte geben Sie eine neue Bezeichnung für de Kategorie ein:"},
        {UnnamedLibrary, "noname.ofb"},
        {DiscardTitle, "Bibliothek verwerfen!"},
        {NewCategoryTitle, "Neue Kategorie"},
        {DiscardQuestion, "Aktuelle Bibliothek wurde geaendert! Verwerfen?"},
        {BackupExtension, ".bak"},
        {BitmapExtension, ".bmp"},
        {LibraryExtension, ".ofb"},
        {Error, "Fehler"},
        {FileAccess, "Fehler bei Dateizugriff!"},
        {BadInput, "Fehlerhafte Eingabe!"},
        {EmptyEntry, "Leere Eingabe!"},
        {CannotStart, "Applikation kann nicht gestartet werden!"},
        {NoViewer, "Kein Bitmapviewer angegeben!"},
        {NoPreviewScene, "Keine Previewszene angegeben!"},
        {WriteError, "Fehler beim Schreiben (evtl. voller Datenträger)!"},
        {PickerCaption, "RGB-Werte"},
    };
}

// The seven component rows are written out one by one, so a change of RowCount also needs a change
// here. Frames with id -1 share that number and can't be told apart by id; a group that has to be
// addressed needs its own constant, as ShadingGroup and MappingGroup have.
const TDialogDef& MaterialEditorDialogDef() {
    // Initialised once, on the first call, even if several threads arrive together; the returned
    // reference stays valid until static objects are destroyed at program end.
    static const TDialogDef def{
        "MATERIALEDITOR", "MATERIALEDITOR",
        Column({
            Row({
                Column({
                    Group(-1, "Komponenten",
                          {Grid({ComponentRow(0), ComponentRow(1), ComponentRow(2), ComponentRow(3),
                                 ComponentRow(4), ComponentRow(5), ComponentRow(6)})}),
                    Group(-1, "Brechungszahl", {EditField(Refraction).Width(10).Limit(255)}),
                    Stretch(),
                }),
                Column({
                    ColorPickerArea(Picker),
                    Row({CheckBox(Linked, "Fixiert"), Stretch(), PushButton(ResetColor, "Reset")}),
                    Group(ShadingGroup, "Schattierung",
                          {Row({RadioButton(Gouraud, "Gouraud"), RadioButton(Phong, "Phong")})}),
                    Group(MappingGroup, "Mapping", {PushButton(MappingOptions, "Optionen")}),
                    Stretch(),
                }),
                Column({
                    LibraryList("Kategorie", CategoryList, NewCategory, RenameCategory, DeleteCategory),
                    LibraryList("Material", MaterialList, NewMaterial, RenameMaterial, DeleteMaterial),
                    Row({PushButton(TakeFromLibrary, "<- Bibliothek"),
                         PushButton(PutToLibrary, "-> Bibliothek")}),
                    PushButton(Preview, "PreView"),
                    Stretch(),
                }),
            }),
            Row({Stretch(), PushButton(IdOk, "&Ok").Width(10)}),
        })};
    return def;
}

// The menu numbers 101 to 104 are also the swatch ids of rows 1 to 4 in the dialog, so a number
// alone doesn't say whether a menu item or a control is meant. The closing item uses 1 on purpose,
// to arrive as the same command as the OK button.
const TMenuDef& MaterialEditorMenu() {
    static const TMenuDef menu{
        {MenuPopup("&Bibliothek", {
                                      MenuItem(TCommandId{MenuNew}, "&Neu"),
                                      MenuItem(TCommandId{MenuLoad}, "&Laden"),
                                      MenuItem(TCommandId{MenuSave}, "&Speichern"),
                                      MenuItem(TCommandId{MenuSaveAs}, "Speichern &als .."),
                                      MenuSeparator(),
                                      MenuItem(TCommandId{MenuClose}, "S&chließen"),
                                  })}};
    return menu;
}

// The using directive is kept inside the function because MappingControl reuses numbers of the
// other dialog, such as 101 to 103. MaterialControl stays visible here too, so a name declared in
// both namespaces would be ambiguous as soon as it is used.
const TDialogDef& MappingParameterDialogDef() {
    using namespace MappingControl;
    static const TDialogDef def{
        "MAPPINGPARAMETER", "Mappingparameter",
        Column({
            Group(-1, "Bitmap",
                  {Row({Label(-1, "Bitmapfile:"), Label(FileName, "").Width(32), Stretch()}),
                   Row({PushButton(Browse, "Suchen..."), PushButton(ShowBitmap, "Anzeigen..."), Stretch()})}),
            Row({
                Group(ProjectionGroup, "Projektionstyp",
                      {RadioButton(Plane, "Ebene"), RadioButton(Sphere, "Kugel"),
                       RadioButton(Cylinder, "Zylinder")}),
                Group(DirectionGroup, "Richtung",
                      {RadioButton(PlaneXY, "xy-Ebene"), RadioButton(PlaneYZ, "yz-Ebene"),
                       RadioButton(PlaneXZ, "xz-Ebene")}),
                Group(TilingGroup, "Kachelung",
                      {RadioButton(Tiling1, "1x1"), RadioButton(Tiling2, "2x2"), RadioButton(Tiling3, "3x3"),
                       RadioButton(Tiling4, "4x4"), RadioButton(TilingOwn, "Benutzerdefiniert"),
                       Row({EditField(TilingX).Width(5).Limit(255), Label(-1, "X"),
                            EditField(TilingY).Width(5).Limit(255)})}),
            }),
            CheckBox(KeepAspect, "Verhältnisgetreu"),
            OkCancelRow(),
        })};
    return def;
}

} // namespace ot::scenova
