#pragma once
// The text body dialog's table "TEXTKOERPER" and the texts of the text body: its status steps
// and the message of a missing font.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

namespace ot::scenova {

namespace TextBodyText {
inline constexpr int Caption = 1143;      // "Textkörper"
inline constexpr int MakingBase = 1144;   // "Erzeuge Grundfläche von " and the character
inline constexpr int MakingCovers = 1145; // "Erzeuge Deckflächen"
inline constexpr int MakingSides = 1146;  // "Erzeuge Seitenfläche von " and the character
inline constexpr int NoFont = 1491;       // "Kein Font geladen!"
} // namespace TextBodyText

// Controls of "TEXTKOERPER": the text edit 101, the face name 102, the button 103 "Schriftart
// ändern", the subdivision slider (edit 121, scroll bar 123, range labels 124 and 125), the
// depth edit 131 and the preview frame 141.
namespace TextBodyControl {
inline constexpr int TextEdit = 101, FaceName = 102, ChooseFont = 103;
inline constexpr int PrecisionEdit = 121, PrecisionBar = 123, PrecisionMin = 124, PrecisionMax = 125;
inline constexpr int DepthEdit = 131, PreviewFrame = 141;
} // namespace TextBodyControl

TStringTable TextBodyStrings();
const TDialogDef& TextKoerperDialogDef();

} // namespace ot::scenova
