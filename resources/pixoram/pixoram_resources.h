#pragma once
// The viewer's own resources: its commands, string table, menu, about box and icon.

#include "platform/gui/command.h"
#include "platform/gui/dialog_def.h"
#include "platform/gui/menu_def.h"
#include "platform/gui/string_table.h"

namespace ot::pixoram {

namespace Cmd {
inline constexpr TCommandId FileOpen{24330};
inline constexpr TCommandId Exit{24340};
inline constexpr TCommandId OriginalSize{101};
inline constexpr TCommandId About{102};
inline constexpr TCommandId DeviceCaps{226};
} // namespace Cmd

namespace Text {
inline constexpr int CannotOpen = 3000;
inline constexpr int NotWindows30 = 3001;
inline constexpr int NoMemory = 3003;
inline constexpr int CannotFree = 3004;
inline constexpr int CannotCloseDib = 3005;
inline constexpr int CannotLoad = 3007;
inline constexpr int Compressed = 3008;
inline constexpr int Caption = 3009;
} // namespace Text

// The common texts with the viewer's own over them.
TStringTable Strings();
// Menu PIXORAM.
const TMenuDef& Menu();
// Dialog ABOUT.
const TDialogDef& AboutDialogDef();
// Registers the common pictures and the program icon PIXORAM.
void RegisterArtwork();

} // namespace ot::pixoram
