#pragma once
// The new-body dialog's table "NEUERKOERPER" and its texts: captions of the inputs, the
// messages of refused values and the type names that new bodies are named after.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

namespace ot::scenova {

namespace NewBodyText {
inline constexpr int Radius = 1137;        // "Radius"
inline constexpr int Steps = 1138;         // "Schrittweite"
inline constexpr int ValueRange = 1139;    // "Wert muss  größer 0 und kleiner 1000 sein!"
inline constexpr int Height = 1140;        // "Höhe"
inline constexpr int WindingsRange = 1141; // "Eingabe muss zwischen 1 und 5 liegen!"
inline constexpr int Windings = 1142;      // "Windungszahl"
inline constexpr int PyramidRange = 1495;  // "Höhe muß größer (-Radius) und kleiner 1000 sein !"
// The names of the body types.
inline constexpr int Tetraeder = 1450;
inline constexpr int Quader = 1451;
inline constexpr int Oktaeder = 1452;
inline constexpr int Ikosaeder = 1453;
inline constexpr int Dodekaeder = 1454;
inline constexpr int Kugel = 1455;
inline constexpr int Zylinder = 1456;
inline constexpr int Kegel = 1457;
inline constexpr int Torus = 1458;
inline constexpr int Schnecke = 1459;
inline constexpr int Funktionskoerper = 1460;
inline constexpr int Labyrinth = 1462;
inline constexpr int Netzkoerper = 1464;
inline constexpr int Textkoerper = 1466;
inline constexpr int Gebirge = 1467;
inline constexpr int Pyramide = 1471;
} // namespace NewBodyText

// Controls of "NEUERKOERPER": the frame 101 around the type buttons 102..117; value 1 in frame
// 181 with edit 182, value 2 in frame 185 with edit 186; step count 1 in frame 145 (edit 141,
// scroll bar 144, range labels 142 and 143), step count 2 in frame 155 (151, 154, 152, 153).
namespace NewBodyControl {
inline constexpr int TypeFrame = 101;
inline constexpr int FirstType = 102;
inline constexpr int LastType = 117;
inline constexpr int Value1Frame = 181, Value1Edit = 182;
inline constexpr int Value2Frame = 185, Value2Edit = 186;
inline constexpr int Steps1Frame = 145, Steps1Edit = 141, Steps1Bar = 144, Steps1Min = 142, Steps1Max = 143;
inline constexpr int Steps2Frame = 155, Steps2Edit = 151, Steps2Bar = 154, Steps2Min = 152, Steps2Max = 153;
} // namespace NewBodyControl

TStringTable NewBodyStrings();
const TDialogDef& NeuerKoerperDialogDef();

} // namespace ot::scenova
