#pragma once
// The mesh editor's texts, its body info dialog "NETZKOERPERINFO" and the names of its pictures
// (the mode cursors and the colour swatches of the net menu).

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

#include <string>

namespace ot::scenova {

namespace MeshText {
inline constexpr int ErrorTitle = 1109;       // "Fehler"
inline constexpr int TooFewPoints = 1110;     // "Zuwenig Punkte markiert!"
inline constexpr int OutlineTitle = 1089;     // "Fehler"
inline constexpr int OutlineCrosses = 1090;   // "Polygonzug überschneidet sich!"
inline constexpr int PrismTitle = 1111;       // "Prisma erzeugen"
inline constexpr int PrismPrompt = 1112;      // "Bitte geben SIe die Prismanormale ein:"
inline constexpr int SimplifyTitle = 1096;    // "Körpervereinfachung"
inline constexpr int SimplifyPrompt = 1097;   // "Minimalabstand"
inline constexpr int ChooseNetTitle = 1093;   // "Netzwahl"
inline constexpr int ChooseNetLabel = 1094;   // "Neues Netz:"
inline constexpr int MoreNets = 1095;         // "&Weitere ..."
inline constexpr int NGonTitle = 1147;        // "N-Eck"
inline constexpr int NGonLabel = 1148;        // "Schrittweite"
inline constexpr int RotationTitle = 1149;    // "Rotation"
inline constexpr int RotationLabel = 1150;    // "Schrittweite"
inline constexpr int ThirdCoordinate = 1153;  // "Die 3. Koordinate wurde gesetzt!"
inline constexpr int OrientationTitle = 1091; // "Normalenkorrektur"
inline constexpr int OrientationAsk = 1092;   // "Ist die Orientierung richtig?"
inline constexpr int NetName = 1653;          // "Netz"
inline constexpr int BodyExtension = 1313;    // ".krp"
} // namespace MeshText

// "NETZKOERPERINFO": the name edit 101 and the counts of nets (102), triangles (103) and
// vertices (104).
namespace MeshInfoControl {
inline constexpr int Name = 101, Nets = 102, Triangles = 103, Vertices = 104;
} // namespace MeshInfoControl

// The cursors of the editing modes.
inline constexpr const char* CursorPunktZeiger = "CURSOR_PUNKTZEIGER";
inline constexpr const char* CursorPunkte = "CURSOR_PUNKTE";
inline constexpr const char* CursorDreieckZiehen = "CURSOR_DREIECKZIEHEN";
inline constexpr const char* CursorVierecke = "CURSOR_VIERECKE";
inline constexpr const char* CursorNEck = "CURSOR_NECK";

// The swatch of the net colour with the 0-based number (0..4) in the net menu.
std::string NetSwatchArtwork(int colour);

TStringTable MeshEditorStrings();
const TDialogDef& NetzKoerperInfoDialogDef();

} // namespace ot::scenova
