#pragma once
// The tables of the designer's own dialogs (scene, hierarchy, lights, paths, colours) and of its
// two input-error dialogs, with the texts these dialogs show.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

namespace ot::scenova {

namespace DialogText {
inline constexpr int Refraction = 1128;        // "Brechzahl muß zwischen 1.0 und 10.0 liegen!"
inline constexpr int LightName = 1469;         // "Lichtquelle"
inline constexpr int EmptyEntry = 1486;        // "Leere Eingabe!"
inline constexpr int NameExists = 1488;        // "Bezeichnung existiert bereits!"
inline constexpr int UnstorableName = 1581;    // a name the scene file cannot hold
inline constexpr int PreviewMissing = 1600;    // "Previewszene kann nicht gefunden werden!"
inline constexpr int LibraryMissing = 1601;    // "Materialbibliothek kann nicht gefunden werden!"
inline constexpr int ViewerMissing = 1603;     // "Bitmapviewer kann nicht gefunden werden!"
inline constexpr int RgbCaption = 1650;        // "RGB-Werte"
inline constexpr int AmbientCaption = 1654;    // "Ambient"
inline constexpr int BackgroundCaption = 1655; // "Hinterg."
} // namespace DialogText

// The texts of these dialogs; merged into the designer's table.
TStringTable DialogStrings();

// ---- the colour picker's area inside a dialog table

// A picker on control id P is a framed area (its caption the frame's title) holding a swatch and
// three rows of a value field beside a scroll bar; its parts have the ids P * 100 + part.
namespace ColorPickerPart {
inline constexpr int RedBar = 1, GreenBar = 2, BlueBar = 3;
inline constexpr int RedValue = 4, GreenValue = 5, BlueValue = 6;
inline constexpr int Swatch = 7;
} // namespace ColorPickerPart
constexpr int ColorPickerControl(int picker, int part) { return picker * 100 + part; }
TControlDef ColorPickerArea(int picker);

// ---- dialogs

// "SZENENINFO": name 101, refraction index 102, the counts of bodies, nets, triangles and
// vertices 111..114, buttons 1 and 2.
const TDialogDef& SzenenInfoDialogDef();
// "SZENENPARAMETER": refraction index 101, name 102, buttons 1 and 2.
const TDialogDef& SzenenParameterDialogDef();
// "KOERPERHIERARCHIE": the level lists 101..103 under their captions 131..133, the buttons 105
// "<<" and 106 ">>", the list of free objects 104, the buttons 107 "Einfügen", 108 "Zurückstufen",
// 109 "Aushängen" and OK.
const TDialogDef& KoerperHierarchieDialogDef();
// "KOERPERWAHL": the drop-down list 101, buttons 1 and 2.
const TDialogDef& KoerperWahlDialogDef();
// "LICHTQUELLEN": the light's number slider (edit 121, scroll bar 122, range labels 123 and
// 124), buttons 102 "Neu" and 103 "Löschen", check box 107 "Aktiv", name 131, position 108..110,
// the colour picker 111 and OK; no Cancel button.
const TDialogDef& LichtquellenDialogDef();
// "PFADE": preview scene 101, standard material library 102, mapping bitmap folder 103, bitmap
// viewer 104, buttons 1 and 2.
const TDialogDef& PfadeDialogDef();
// "AMBIENT_TAVO": the colour pickers 101 (ambient light) and 102 (background), buttons 1 and 2.
const TDialogDef& AmbientDialogDef();
// "KREISPARAMETER": the number edit 101, buttons 1 and 2.
const TDialogDef& KreisParameterDialogDef();
// "EINGABEFEHLER1": a text that is not a number; picture, text 101, OK.
const TDialogDef& EingabeFehlerDialogDef();
// "FALSCHERPARAMETER": a number outside its range; picture, text 101 (the caller's), OK.
const TDialogDef& FalscherParameterDialogDef();

} // namespace ot::scenova
