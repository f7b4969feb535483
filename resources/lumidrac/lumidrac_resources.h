#pragma once
// The raytracer's own resources: its commands, string table, menu, the rendering options and
// about dialogs, and its icon.

#include "platform/gui/command.h"
#include "platform/gui/dialog_def.h"
#include "platform/gui/menu_def.h"
#include "platform/gui/string_table.h"

#include <string_view>

namespace ot::lumidrac {

// The program's name: the title of its window and the caption of its completion message.
inline constexpr std::string_view ProgramName = "Lumidrac";

namespace Cmd {
inline constexpr TCommandId OpenScene{131};
inline constexpr TCommandId LoadScript{197};
inline constexpr TCommandId Exit{24340};
inline constexpr TCommandId Options{103};
inline constexpr TCommandId RenderScene{104};
inline constexpr TCommandId RenderAnimation{107};
inline constexpr TCommandId Stop{105};
inline constexpr TCommandId DeviceCaps{226};
inline constexpr TCommandId About{399};
} // namespace Cmd

namespace Text {
inline constexpr int BadResolution = 1001;
inline constexpr int BadRecursionDepth = 1002;
inline constexpr int BadOctreeDepth = 1003;
inline constexpr int BadIntersections = 1004;
inline constexpr int BadLuminosityLimit = 1005;
inline constexpr int ResolutionOutOfRange = 1665;
inline constexpr int FrameWriteError = 1246;
inline constexpr int BitmapExtension = 1301;
inline constexpr int StopCaption = 1303;
inline constexpr int StopQuestion = 1304;
inline constexpr int SceneExtension = 1312;
inline constexpr int ScriptExtension = 1314;
inline constexpr int AviExtension = 1317;
inline constexpr int AnimationCaption = 1318;
inline constexpr int RenderDone = 1320;
inline constexpr int RenderDoneCaption = 1321;
inline constexpr int FirstTitle = 1468;
inline constexpr int Error = 1480;
inline constexpr int FileAccess = 1482;
inline constexpr int CannotStart = 1487;
inline constexpr int WriteError = 1577;
} // namespace Text

// The common and the shell's texts with the raytracer's own over them.
TStringTable Strings();
// Menu MENU_MAIN.
const TMenuDef& Menu();
// Dialog RENDERINGOPTIONEN.
const TDialogDef& RenderingOptionenDialogDef();
// Dialog ABOUT.
const TDialogDef& AboutDialogDef();
// Registers the common pictures and the program icon LUMIDRAC.
void RegisterArtwork();

} // namespace ot::lumidrac
