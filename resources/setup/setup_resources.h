#pragma once
// The texts and dialog tables of the starter and of its installation program.

#include "platform/gui/dialog_def.h"
#include "platform/gui/string_table.h"

namespace ot::setup {

namespace InstallerText {
inline constexpr int Caption = 1; // "HOLMVARD Setup"
inline constexpr int NoDescription = 4000;
inline constexpr int NoTarget = 4001;
inline constexpr int Done = 4002; // "%s wurde nach \"%s\" installiert."
inline constexpr int Failed = 4003;
inline constexpr int StepOf = 4004; // "Schritt %d von %d"
} // namespace InstallerText

// Registers the pictures of the message boxes (stop, question, exclamation, information): the
// same pictures as the suite's, embedded here, as the setup programs link none of its code.
void RegisterSetupArtwork();

// "LADEN": the starter's loading box; static 101 holds "%s wird geladen ...".
namespace LoadingControl {
inline constexpr int Text = 101;
}
// "INSTALLATION": the product in 101, the target folder in edit 102.
namespace TargetControl {
inline constexpr int Product = 101, Folder = 102;
}
// "FORTSCHRITT": what is being done in 101, the step count in 102.
namespace ProgressControl {
inline constexpr int What = 101, Count = 102;
}

TStringTable StarterStrings();
TStringTable InstallerStrings();
const TDialogDef& LoadingDialogDef();
const TDialogDef& TargetDialogDef();
const TDialogDef& ProgressDialogDef();

} // namespace ot::setup
