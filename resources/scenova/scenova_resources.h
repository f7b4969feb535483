#pragma once
// Scenova's own resources: its string table, the menu of each window mode, the button tables
// of the tool bars with their groups of alternatives, the about box and the pictures.

#include "platform/gui/command.h"
#include "platform/gui/dialog_def.h"
#include "platform/gui/menu_def.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_commands.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ot::scenova {

// The program's name: caption, title prefix and the name of its own WIN.INI section.
inline constexpr std::string_view ProgramName = "Scenova";

namespace Text {
inline constexpr int SeparatorHint = 1072; // "-"
inline constexpr int Attention = 1134;     // "Achtung"
inline constexpr int SaveSceneFirst = 1261;
inline constexpr int DiscardScene = 1262;
inline constexpr int BackupExtension = 1300; // ".bak"
inline constexpr int SceneExtension = 1312;  // ".szn"
inline constexpr int Camera = 1468;
inline constexpr int Error = 1480;
inline constexpr int FileAccess = 1482;
inline constexpr int WriteError = 1577;
inline constexpr int TooManyObjects = 1579;
inline constexpr int InvalidObject = 1580;
// The menu help's texts: popups of the first two positions, child and system menus.
inline constexpr int MenuHelpFiles = 0;
inline constexpr int MenuHelpWindows = 1;
inline constexpr int ChildMenuActive = 200;
inline constexpr int ChildMenuItem = 201;
inline constexpr int RestoreChild = 300;
inline constexpr int ActivateWindow = 400;
inline constexpr int SystemMenuActive = 500;
inline constexpr int SystemMenuItem = 501;
} // namespace Text

// The common texts with the designer's own over them.
TStringTable Strings();

// The menu of a window mode (1 no document window, 2 scene, 3 mesh, 4 and 5 the 2D and 3D
// spline, 6 camera, 8 script, 9 scene in animation mode) (MENU_NOWINDOW, MENU_SZNWINDOW, ...); null for a
// value outside the table.
const TMenuDef* ModeMenu(int mode);
// The resource name of that menu, empty outside the table.
std::string_view ModeMenuName(int mode);

// ---- tool bars

// What a cell does: plain buttons fire on release, group buttons (drawn with a marker) open a
// popup through their command, separators only sound; any other kind fires on press.
enum class TButtonKind : std::int16_t { Plain = 0, FireOnPress = 1, Group = 2, Separator = 3 };

struct TButtonDef {
    int Bitmap = 0; // the picture's number
    TButtonKind Kind = TButtonKind::Plain;
    TCommandId Command{};
    int Hint = 0; // string id; an id without an entry gives an empty hint
};

// One alternative of a popup: its picture, command and hint, and the picture it puts on the
// group's button when chosen (none: the button keeps its picture).
struct TAlternativeDef {
    int Bitmap = 0;
    TCommandId Command{};
    int Hint = 0;
    std::optional<int> ButtonPicture{};
};

struct TGroupDef {
    TCommandId Button{};
    std::span<const TAlternativeDef> Alternatives;
};

// The buttons of the bars, in cell order.
namespace Bars {
std::span<const TButtonDef> Main();
std::span<const TButtonDef> Scene();
std::span<const TButtonDef> SceneScript();
std::span<const TButtonDef> Mesh();
// The 3D spline bar; the 2D bar leaves out the buttons that SplineButtonIn2D refuses.
std::span<const TButtonDef> Spline3D();
bool SplineButtonIn2D(std::size_t position);
std::span<const TButtonDef> CameraWindow();
std::span<const TButtonDef> Script();
std::span<const TButtonDef> CameraEditor();
std::span<const TButtonDef> LightEditor();
std::span<const TButtonDef> TransformEditor();
std::span<const TButtonDef> AnimSpline();
std::span<const TButtonDef> Clipboard();
std::span<const TButtonDef> MainClipboard();
} // namespace Bars

// The groups of alternatives, in popup order.
namespace Groups {
TGroupDef View();
TGroupDef Zoom();
TGroupDef Dimension();
// The mesh bar has a fourth alternative, "connected parts"; the spline bars have three.
TGroupDef Marking(bool withConnected);
TGroupDef PointInput();
TGroupDef NewElements();
TGroupDef MeshDelete();
TGroupDef SplineDelete();
TGroupDef NewAction();
TGroupDef CameraMode();
TGroupDef DepthOfField();
TGroupDef LightKind();
TGroupDef RangeLimit();
TGroupDef MoveRotate();
TGroupDef Scaling();
} // namespace Groups

// Picture numbers of the bars' own drawing.
namespace Picture {
inline constexpr int Separator = 252;
inline constexpr int GroupMarker = 263;
inline constexpr int ButtonFace = 236; // the face every button is drawn on; grey ones on it alone
} // namespace Picture

// The artwork name of a picture number; empty for a number without a picture.
std::string_view PictureName(int number);
// Every picture number of the bars.
std::span<const int> PictureNumbers();

// Artwork names of the status line and the program.
inline constexpr std::string_view StatusLineArtwork = "STATUSLINE";
inline constexpr std::string_view SeparatorArtwork = "TRENNSTRICH";
inline constexpr std::string_view ProgramIcon = "SCENOVA";

// Dialog ABOUT.
const TDialogDef& AboutDialogDef();
// Dialog DXF_LADEFORTSCHRITT, the progress of a DXF import: the status text in static 101, the
// number of lines read in static 102.
const TDialogDef& DxfLadeFortschrittDialogDef();

// Registers the common pictures and the designer's.
void RegisterArtwork();

} // namespace ot::scenova
