#pragma once
// What every program carries: the texts, dialog tables and pictures of the common dialogs.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"
#include "platform/system/file_io.h"

#include <string_view>

namespace ot {

// String ids of the common dialogs.
namespace CommonText {
inline constexpr int Error = 1480;           // "Fehler"
inline constexpr int InvalidFileName = 1578; // "Ungültiger Dateiname!"
// WIN.INI could not be written at the end of a program.
inline constexpr int SettingsNotWritten = 1590;
// A setting holds a character that WIN.INI's Windows-1252 has no byte for.
inline constexpr int SettingNotStorable = 1591;
inline constexpr int Yes = 8; // device capabilities: has a palette
inline constexpr int No = 9;
inline constexpr int FirstTechnology = 1; // 1..7: the kinds of output device
inline constexpr int TechnologyCount = 7;
} // namespace CommonText

// The texts the common dialogs need; a program merges its own table over them.
TStringTable CommonStrings();

// The sentence that tells why a save failed, which the programs add to their own write-error
// texts; empty when the system gave no reason worth telling.
std::string_view SaveFailureText(TSaveFailure failure);

// "MELDUNG1": picture 103, message 101 in frame 102, separator 104, buttons 1 and 2.
const TDialogDef& MeldungDialogDef();
// "EINGABE1": prompt 101 in frame 102, line 103, edit 111, separator 104, buttons 1 and 2.
const TDialogDef& EingabeDialogDef();
// "SCROLLEDITDIALOG": labelled frame 101, edit 102, scroll bar 103, range labels 104 and 105.
const TDialogDef& ScrollEditDialogDef();
// "STATUS": frame 101 "Status" with the text 102.
const TDialogDef& StatusDialogDef();
// "DEVICECAPS": the five values 101..105 and button 1.
const TDialogDef& DeviceCapsDialogDef();

// Registers the message pictures BMP_STOP, BMP_QUESTION, BMP_EXCLAMATION, BMP_INFORMATION.
void RegisterCommonArtwork();

} // namespace ot
