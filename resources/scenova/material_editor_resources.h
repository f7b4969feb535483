#pragma once
// The material editor's table "MATERIALEDITOR" with its menu, the mapping parameter dialog's
// table "MAPPINGPARAMETER", and the texts both show.

#include "platform/gui/dialog_def.h"
#include "platform/gui/menu_def.h"
#include "platform/gui/string_table.h"

namespace ot::scenova {

namespace MaterialText {
inline constexpr int NoEntry = 1135;             // "<Kein Eintrag>"
inline constexpr int TilingRange = 1136;         // "Kachelungswerte müssen größer 0 sein!"
inline constexpr int RefractionRange = 1121;     // "Brechungszahl muß zwischen 1.0 und 10.0 liegen!"
inline constexpr int EnterName = 1220;           // "Bitte geben Sie den Namen ein:"
inline constexpr int CategoryExists = 1221;      // "Kategorie existiert bereits!"
inline constexpr int RenameCategoryTitle = 1222; // "Neuer Kategoriename"
inline constexpr int DeleteCategoryTitle = 1223;
inline constexpr int DeleteCategoryQuestion = 1224;
inline constexpr int DeleteMaterialTitle = 1225;
inline constexpr int DeleteMaterialQuestion = 1226;
inline constexpr int RenameMaterialTitle = 1227;
inline constexpr int RenameMaterialPrompt = 1228;
inline constexpr int MaterialNotMade = 1230;   // "Material kann nicht erzeugt werden!"
inline constexpr int PreviewBodyName = 1231;   // "PREVIEW"
inline constexpr int MaterialExists = 1232;    // "Materialname existiert bereits in dieser Kategorie!"
inline constexpr int NewMaterialTitle = 1233;  // "Neue Materialdefinition"
inline constexpr int NewMaterialPrompt = 1234; // "Bitte geben Sie den Namen der neuen ..."
inline constexpr int RenameCategoryPrompt = 1236;
inline constexpr int UnnamedLibrary = 1237;   // "noname.ofb"
inline constexpr int DiscardTitle = 1238;     // "Bibliothek verwerfen!"
inline constexpr int NewCategoryTitle = 1239; // "Neue Kategorie"
inline constexpr int DiscardQuestion = 1240;  // "Aktuelle Bibliothek wurde geaendert! Verwerfen?"
inline constexpr int BackupExtension = 1300;  // ".bak"
inline constexpr int BitmapExtension = 1301;  // ".bmp"
inline constexpr int LibraryExtension = 1311; // ".ofb"
inline constexpr int Error = 1480;            // "Fehler"
inline constexpr int FileAccess = 1482;       // "Fehler bei Dateizugriff!"
inline constexpr int BadInput = 1484;         // "Fehlerhafte Eingabe!"
inline constexpr int EmptyEntry = 1486;       // "Leere Eingabe!"
inline constexpr int CannotStart = 1487;      // "Applikation kann nicht gestartet werden!"
inline constexpr int NoViewer = 1496;         // "Kein Bitmapviewer angegeben!"
inline constexpr int NoPreviewScene = 1498;   // "Keine Previewszene angegeben!"
inline constexpr int WriteError = 1577;       // "Fehler beim Schreiben (evtl. voller Datenträger)!"
inline constexpr int PickerCaption = 1650;    // "RGB-Werte"
} // namespace MaterialText

// Controls of "MATERIALEDITOR".
namespace MaterialControl {
// Rows 0..6: Eigenfarbe, Diffus, Specular, Fokus, Verspiegelung, Transparenz, Texturing.
inline constexpr int FirstSwatch = 100;
inline constexpr int FirstActive = 110;
inline constexpr int FirstComponent = 120;
inline constexpr int RowCount = 7;
inline constexpr int TexturingRow = 6;
inline constexpr int Refraction = 118;
inline constexpr int Linked = 130;
inline constexpr int ResetColor = 131;
inline constexpr int Picker = 132;
inline constexpr int ShadingGroup = 153;
inline constexpr int MappingGroup = 154;
inline constexpr int Gouraud = 160, Phong = 161;
inline constexpr int MappingOptions = 174;
inline constexpr int TakeFromLibrary = 119, PutToLibrary = 18;
inline constexpr int CategoryList = 182, NewCategory = 183, RenameCategory = 185, DeleteCategory = 184;
inline constexpr int MaterialList = 190, NewMaterial = 189, RenameMaterial = 187, DeleteMaterial = 186;
inline constexpr int Preview = 180;
// Menu "&Bibliothek"; "S&chließen" carries the OK button's id.
inline constexpr int MenuNew = 101, MenuLoad = 102, MenuSave = 103, MenuSaveAs = 104;
inline constexpr int MenuClose = 1;
} // namespace MaterialControl

// Controls of "MAPPINGPARAMETER".
namespace MappingControl {
inline constexpr int FileName = 101;
inline constexpr int Browse = 102, ShowBitmap = 103;
inline constexpr int ProjectionGroup = 111, DirectionGroup = 112, TilingGroup = 113;
inline constexpr int Plane = 121, Sphere = 122, Cylinder = 123;
inline constexpr int PlaneXY = 124, PlaneYZ = 125, PlaneXZ = 126;
inline constexpr int Tiling1 = 131, Tiling2 = 132, Tiling3 = 133, Tiling4 = 134, TilingOwn = 135;
inline constexpr int TilingX = 136, TilingY = 137;
inline constexpr int KeepAspect = 138;
} // namespace MappingControl

TStringTable MaterialEditorStrings();
const TDialogDef& MaterialEditorDialogDef();
// "MENU_MATERIALEDITOR".
const TMenuDef& MaterialEditorMenu();
const TDialogDef& MappingParameterDialogDef();

} // namespace ot::scenova
