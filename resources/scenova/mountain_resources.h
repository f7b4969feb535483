#pragma once
// The mountain dialog's table "GEBIRGSKOERPER" and the texts of the mountain generator: the
// messages of refused values and of a height field that cannot be had.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

namespace ot::scenova {

namespace MountainText {
inline constexpr int ErrorTitle = 1430;        // "Fehler!"
inline constexpr int SubdivisionsRange = 1431; // "Die Zahl der Unterteilungen muß zwischen 1 und 6 liegen!"
inline constexpr int OutOfMemory = 1432;       // "Zu wenig Speicher! Unterteilungen erniedrigen!"
inline constexpr int SeaLevelRange = 1433;     // "Meereshöhe muß zwischen -128 und +127 liegen!"
inline constexpr int SnowLineRange = 1435;     // "Schneegrenze muß zwischen -128 und +127 liegen!"
inline constexpr int SteepnessRange = 1437;    // "Steilheit muß größer 0.0 sein!"
inline constexpr int DistributionRange = 1439; // "Höhenverteilung muß zwischen 0.0 und 1.0 liegen!"
inline constexpr int StartNumberRange = 1441;  // "Startzahl muß zwischen 0 und 32767 liegen!"
} // namespace MountainText

// Controls of "GEBIRGSKOERPER": the edits 101 to 106 (subdivisions, sea level, snow line,
// steepness, height distribution, start number), the group 110 around the display radios 107
// "Netz" and 108 "Painter", the button 109 "Preview", the preview frame 121.
namespace MountainControl {
inline constexpr int Subdivisions = 101, SeaLevel = 102, SnowLine = 103, Steepness = 104, Distribution = 105,
                     StartNumber = 106;
inline constexpr int WireFrame = 107, Painter = 108, Preview = 109, DisplayGroup = 110, PreviewFrame = 121;
} // namespace MountainControl

TStringTable MountainStrings();
const TDialogDef& GebirgsKoerperDialogDef();

} // namespace ot::scenova
