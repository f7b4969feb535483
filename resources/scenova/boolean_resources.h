#pragma once
// The boolean operations: the dialog table "BOOL", the texts of the operation's stages and the
// names of the three operations.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

namespace ot::scenova {

namespace BoolText {
inline constexpr int Caption = 1420;   // "Boolsche Operation"
inline constexpr int InitA = 1421;     // "Initialisiere Körper 1"
inline constexpr int InitB = 1422;     // "Initialisiere Körper 2"
inline constexpr int CutA = 1423;      // "Schneide Körper 1"
inline constexpr int CutB = 1424;      // "Schneide Körper 2"
inline constexpr int ClassifyA = 1425; // "Aktualisiere Körper 1"
inline constexpr int ClassifyB = 1426; // "Aktualisiere Körper 2"
inline constexpr int Assemble = 1427;  // "Generiere Körper C"
inline constexpr int Check = 1428;     // "Prüfe Konsistenz von Körper C"
} // namespace BoolText

// Controls of "BOOL": combo box 101 in the group "Körper 1", 102 in "Körper 2", the radio buttons
// 104 "Addition", 105 "Subtraktion", 106 "Schnittmenge" in group 109 "Operationstyp", check box
// 108 "Ursprungskörper löschen".
namespace BoolControl {
inline constexpr int Body1 = 101;
inline constexpr int Body2 = 102;
inline constexpr int Addition = 104;
inline constexpr int Subtraktion = 105;
inline constexpr int Schnittmenge = 106;
inline constexpr int DeleteSources = 108;
inline constexpr int OperationGroup = 109;
} // namespace BoolControl

TStringTable BooleanStrings();
const TDialogDef& BoolDialogDef();

} // namespace ot::scenova
