#pragma once
// The body generators of combined and swept surfaces: the boolean operations' dialog table
// "BOOL" and the texts of the operation's stages; the surface of revolution's type name and its
// step dialog "SOR_GENERIERUNG"; the pull parameter dialog "PULLPARAMETER".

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

// Controls of "SOR_GENERIERUNG": the total steps in edit 101 with scroll bar 103 and range labels
// 102 and 104, the support steps in 111 with 113, 112 and 114, check box 120.
namespace SorControl {
inline constexpr int TotalEdit = 101, TotalMin = 102, TotalBar = 103, TotalMax = 104;
inline constexpr int SupportEdit = 111, SupportMin = 112, SupportBar = 113, SupportMax = 114;
inline constexpr int KeepLast = 120;
} // namespace SorControl

// The edit of "PULLPARAMETER".
namespace PullControl {
inline constexpr int Value = 213;
} // namespace PullControl

inline constexpr int SurfaceOfRevolutionName = 1461; // "Surface of Revolution"

TStringTable BooleanStrings();
const TDialogDef& BoolDialogDef();
const TDialogDef& SorGenerierungDialogDef();
const TDialogDef& PullParameterDialogDef();

} // namespace ot::scenova
