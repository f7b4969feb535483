#pragma once
// What the coordinate windows and the scene window bring into the designer: their texts, the
// grid options dialog and the pictures of their cursors.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

namespace ot {

namespace ViewText {
inline constexpr int ViewXY = 1657; // "XY-Ansicht (Vorne)"; YZ and XZ follow
inline constexpr int MovePrompt = 1000;
inline constexpr int MoveTitle = 1001;   // "Verschieben"
inline constexpr int RotateTitle = 1002; // "Rotieren"
inline constexpr int RotatePrompt = 1003;
inline constexpr int ScaleTitle = 1004; // "Skalieren"
inline constexpr int ScalePrompt = 1005;
inline constexpr int Attention = 1134;    // "Achtung"
inline constexpr int DeleteBodies = 1260; // "Körper löschen?"
inline constexpr int MeshBodyName = 1464; // "Netzkörper"
inline constexpr int Error = 1480;        // "Fehler"
inline constexpr int FactorsPositive = 1481;
inline constexpr int BadInput = 1484; // "Fehlerhafte Eingabe!"
} // namespace ViewText

// The ids of the grid options dialog.
namespace GridDialog {
inline constexpr int SpacingHEdit = 101, SpacingHBar = 102, SpacingHMin = 103, SpacingHMax = 104;
inline constexpr int SpacingVEdit = 111, SpacingVBar = 112, SpacingVMin = 113, SpacingVMax = 114;
inline constexpr int SubdivHEdit = 121, SubdivHBar = 122, SubdivHMin = 123, SubdivHMax = 124;
inline constexpr int SubdivVEdit = 131, SubdivVBar = 132, SubdivVMin = 133, SubdivVMax = 134;
inline constexpr int Snap = 141;      // "Gitter aktiv"
inline constexpr int Show = 142;      // "Gitter anzeigen"
inline constexpr int SnapGroup = 143; // the group of the snap check box
} // namespace GridDialog

// The texts of the views; the designer merges them under its own table.
TStringTable ViewsStrings();

// "GITTEROPTIONEN": the four sliders of the spacings and subdivisions, the two switches, OK and
// Cancel.
const TDialogDef& GitterOptionenDialogDef();

// The cursor pictures "CURSOR_KREUZ", "CURSOR_LUPE" and those of the tools' handles ("CURSOR_MOVE",
// "CURSOR_MOVEDIAGONAL1", "CURSOR_MOVEDIAGONAL2", "CURSOR_MOVEHORIZONTAL", "CURSOR_MOVEVERTIKAL").
void RegisterViewsArtwork();

} // namespace ot
