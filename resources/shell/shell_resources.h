#pragma once
// What the designer's shell brings into every program that carries its windows: the dialog
// tables of the camera parameters and of the animation parameters, and their texts.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

namespace ot {

namespace ShellText {
inline constexpr int Error = 1480;            // "Fehler"
inline constexpr int BadInput = 1484;         // "Fehlerhafte Eingabe!"
inline constexpr int FocalRange = 1200;       // "Brennweite muß im Bereich [10..1000] liegen!!"
inline constexpr int ResolutionRange = 1555;  // "Auflösung muß zwischen 2x2 und 800x600 liegen!"
inline constexpr int BadFrame = 1130;         // "Unzulässiger Framewert"
inline constexpr int PreviewAnimation = 1319; // "Preview-Animation"
} // namespace ShellText

// The texts of the shell's dialogs; a program merges them under its own table.
TStringTable ShellStrings();

// "KAMERAPARAMETER": position 101..103, reference point 104..106, focal length 107,
// resolution 108 and 109, buttons 1 and 2.
const TDialogDef& KameraParameterDialogDef();
// "SCRIPTPREVIEW": the start frame slider (edit 102, scroll bar 103, labels 104 and 105), the
// end frame slider (112, 113, 114, 115), the resolution edits 131 and 132, buttons 1 and 2.
const TDialogDef& ScriptPreviewDialogDef();

} // namespace ot
