#pragma once
// The tables and texts of the animation event dialogs (translation, scaling, rotation), the
// speed-curve dialog and the two small dialogs of the script editor that no command opens
// (rotation steps, script scene).

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

namespace ot::scenova {

namespace EventText {
inline constexpr int Overlap = 1129;         // "Überschneidung mit einem anderen Animationsereignis"
inline constexpr int BadFrame = 1130;        // "Unzulässiger Framewert"
inline constexpr int NoEntry = 1135;         // "<Kein Eintrag>"
inline constexpr int FactorsPositive = 1481; // "Faktoren müssen größer als 0 sein!"
inline constexpr int BadInput = 1484;        // "Fehlerhafte Eingabe!"
inline constexpr int AngleRange = 1489;      // "Winkel muß zwischen -360.000° und +360.000° liegen!"
} // namespace EventText

// Controls of the three event dialogs: start frame 101 and end frame 102 in their frames, the
// button 103 "Splineeditor", the three values 111..113 in the frame 110, and in the rotation
// dialog the buttons 131..133 "Invertieren" beside them.
namespace EventControl {
inline constexpr int StartFrame = 101;
inline constexpr int EndFrame = 102;
inline constexpr int SplineEditor = 103;
inline constexpr int ValueFrame = 110;
inline constexpr int FirstValue = 111;
inline constexpr int FirstInvert = 131;
// Every edit of the dialogs takes this many characters.
inline constexpr int EditLimit = 256;
} // namespace EventControl

// Controls of "ANIMATIONSSPLINE": the frame 111 that holds the curve, the button 112 "Default",
// the frame 113 that holds the tool bar, and Ok.
namespace AnimSplineControl {
inline constexpr int CurveFrame = 111;
inline constexpr int DefaultButton = 112;
inline constexpr int BarFrame = 113;
} // namespace AnimSplineControl

// Controls of "ROTATIONSPARAMETER" (steps 101, option 102) and "SCRIPTSZENE" (text 101).
namespace RotationsParameterControl {
inline constexpr int Steps = 101;
inline constexpr int Option = 102;
inline constexpr int StepsLimit = 80;
} // namespace RotationsParameterControl
namespace ScriptSzeneControl {
inline constexpr int Text = 101;
} // namespace ScriptSzeneControl

TStringTable EventDialogStrings();

// "AP_TRANSLATION", "AP_SKALIERUNG", "AP_ROTATION".
const TDialogDef& TranslationDialogDef();
const TDialogDef& ScalingDialogDef();
const TDialogDef& RotationDialogDef();
// "ANIMATIONSSPLINE".
const TDialogDef& AnimationsSplineDialogDef();
// "ROTATIONSPARAMETER", "SCRIPTSZENE" and the message "FALSCHESCHRITTZAHL".
const TDialogDef& RotationsParameterDialogDef();
const TDialogDef& ScriptSzeneDialogDef();
const TDialogDef& FalscheSchrittzahlDialogDef();

} // namespace ot::scenova
