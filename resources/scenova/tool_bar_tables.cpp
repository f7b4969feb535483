/*
 * Holds the constant tables behind the tool bars: which buttons each bar shows, and which
 * alternatives a group's popup offers. A button and its group are tied together only by the
 * command: the button carries a group command, and the function in Groups that returns the same
 * command supplies the alternatives. Bars and Groups hand out spans over arrays that live as long
 * as the program, so callers may keep them and never free them. The order of the rows is the order
 * on screen, and the hint numbers are looked up in the table that Strings builds.
 */
#include "resources/scenova/scenova_resources.h"

#include <array>

namespace ot::scenova {
namespace {

// Short names to keep the rows below readable. The kind doesn't decide whether a button has
// alternatives: the view button is plain, yet its command is Cmd::ViewGroup. In these tables only
// the new-elements and delete buttons of the mesh and spline bars are of the group kind.
constexpr TButtonKind P = TButtonKind::Plain;
constexpr TButtonKind G = TButtonKind::Group;
// A separator is an ordinary row with an empty command, so it takes up a position like a button.
// In the scene bar the first one is position 3 and the new-body button is position 4.
constexpr TButtonDef Sep{Picture::Separator, TButtonKind::Separator, {}, Text::SeparatorHint};

// The view, zoom and dimension buttons that every coordinate window's bar begins with.
constexpr TButtonDef ViewButton{213, P, Cmd::ViewGroup, 14};
// The picture is that of the alternative ZoomNormal, so the bar and the popup agree before
// anything is chosen. The other buttons whose alternatives bring their own button picture follow
// the same rule; changing one of these numbers means checking the group's table too.
constexpr TButtonDef ZoomButton{217, P, Cmd::ZoomGroup, 21};
constexpr TButtonDef DimensionButton{227, P, Cmd::DimensionGroup, 31};
constexpr TButtonDef CutButton{204, P, Cmd::Cut, 5};
constexpr TButtonDef CopyButton{205, P, Cmd::Copy, 6};
constexpr TButtonDef PasteButton{206, P, Cmd::Paste, 7};
// These shared buttons keep picture, command and hint the same in each bar that uses them. A bar
// that needs another hint for the same command writes its own row, as the spline bars do for
// Cmd::Delete.
constexpr TButtonDef MoveButton{210, P, Cmd::Move, 11};
constexpr TButtonDef RotateButton{211, P, Cmd::Rotate, 12};
constexpr TButtonDef ScaleButton{212, P, Cmd::Scale, 13};
constexpr TButtonDef EditButton{208, P, Cmd::Edit, 9};
constexpr TButtonDef DeleteButton{209, P, Cmd::Delete, 10};
constexpr TButtonDef EndEditorButton{163, P, Cmd::EndEditor, 1017};

constexpr std::array MainButtons{
    TButtonDef{207, P, Cmd::NewProject, 1088},
    TButtonDef{202, P, Cmd::OpenProject, 4},
    TButtonDef{201, P, Cmd::Exit, 3},
};

// The array's size follows from the rows, so a button can be added without changing a count.
// Picture 207 alone doesn't identify a button: here it means a new body, in the main bar a new
// project.
constexpr std::array SceneButtons{
    ViewButton, ZoomButton,   DimensionButton, Sep,          TButtonDef{207, P, Cmd::NewBody, 8},
    EditButton, DeleteButton, MoveButton,      RotateButton, ScaleButton,
    Sep,        CutButton,    CopyButton,      PasteButton,
};

constexpr std::array SceneScriptButtons{
    ViewButton, ZoomButton, DimensionButton, Sep, MoveButton, RotateButton, ScaleButton,
};

constexpr std::array MeshButtons{
    ViewButton,
    ZoomButton,
    DimensionButton,
    Sep,
    TButtonDef{225, P, Cmd::PointerMode, 1075},
    TButtonDef{256, P, Cmd::MarkingFrame, 1123},
    TButtonDef{233, P, Cmd::ClearMarks, 33},
    Sep,
    TButtonDef{223, P, Cmd::MakeTriangles, 23},
    TButtonDef{254, P, Cmd::DragTriangles, 1078},
    TButtonDef{299, G, Cmd::NewElementsGroup, 1081},
    TButtonDef{262, G, Cmd::MeshDeleteGroup, 1084},
    TButtonDef{300, P, Cmd::MaterialEditor, 1079},
};

// The table for the 2D bar below has one flag for each of these 16 rows, by position. Inserting a
// row in the middle shifts the flags against the buttons, so both must change together. An extra
// row at the end would get no flag of its own and default to false, which leaves it out in 2D.
// Removing a row without its flag fails to compile.
constexpr std::array Spline3DButtons{
    ViewButton,
    ZoomButton,
    DimensionButton,
    Sep,
    TButtonDef{225, P, Cmd::PointerMode, 1075},
    TButtonDef{233, P, Cmd::ClearMarks, 33},
    TButtonDef{234, P, Cmd::Smooth, 1011},
    TButtonDef{235, P, Cmd::Unsmooth, 1012},
    Sep,
    TButtonDef{299, G, Cmd::NewElementsGroup, 1081},
    TButtonDef{262, G, Cmd::SplineDeleteGroup, 1103},
    TButtonDef{280, P, Cmd::Delete, 32},
    Sep,
    CutButton,
    CopyButton,
    PasteButton,
};
// The 2D spline bar has no view and no dimension button.
constexpr std::array<bool, Spline3DButtons.size()> SplineIn2D{
    false, true, false, true, true, true, true, true, true, true, true, true, true, true, true, true};

constexpr std::array CameraWindowButtons{
    TButtonDef{237, P, Cmd::CameraModeGroup, 1069}, TButtonDef{246, P, Cmd::CameraLeft, 1063},
    TButtonDef{247, P, Cmd::CameraRight, 1064},     TButtonDef{244, P, Cmd::CameraUp, 1065},
    TButtonDef{245, P, Cmd::CameraDown, 1066},      TButtonDef{249, P, Cmd::CameraZoomOut, 1067},
    TButtonDef{250, P, Cmd::CameraZoomIn, 1068},    Sep,
    TButtonDef{264, P, Cmd::CameraPanLeft, 1126},   TButtonDef{265, P, Cmd::CameraPanRight, 1127},
};

constexpr std::array ScriptButtons{EditButton, DeleteButton};

constexpr std::array CameraEditorButtons{
    TButtonDef{140, P, Cmd::DepthOfFieldGroup, 1019},
    EndEditorButton,
};

constexpr std::array LightEditorButtons{
    TButtonDef{242, P, Cmd::RangeLimitGroup, 1037},
    TButtonDef{240, P, Cmd::LightKindGroup, 1027},
    TButtonDef{200, P, Cmd::LightParameters, 1104},
    EndEditorButton,
};

constexpr std::array TransformEditorButtons{
    TButtonDef{210, P, Cmd::MoveRotateGroup, 1098},
    TButtonDef{283, P, Cmd::ScalingGroup, 1106},
    EndEditorButton,
};

// Cmd::Delete appears here with hint 1125 for a support point, while the scene bar gives the same
// command hint 10 for a body. The hint belongs to the row, not to the command.
constexpr std::array AnimSplineButtons{
    TButtonDef{233, P, Cmd::ClearMarks, 33}, TButtonDef{207, P, Cmd::InsertSupportPoint, 1124},
    TButtonDef{209, P, Cmd::Delete, 1125},   TButtonDef{234, P, Cmd::Smooth, 1011},
    TButtonDef{235, P, Cmd::Unsmooth, 1012},
};

constexpr std::array ClipboardButtons{CutButton, CopyButton, PasteButton};

constexpr std::array MainClipboardButtons{
    TButtonDef{202, P, Cmd::OpenProject, 4},
    TButtonDef{200, P, Cmd::CreateChild, 2},
    TButtonDef{201, P, Cmd::Exit, 3},
    CutButton,
    CopyButton,
    PasteButton,
};

// ---- groups

const std::array ViewAlternatives{
    TAlternativeDef{213, Cmd::ViewXY, 1657, 213},
    TAlternativeDef{214, Cmd::ViewYZ, 1658, 214},
    TAlternativeDef{215, Cmd::ViewXZ, 1659, 215},
};
// The first three alternatives put their own picture on the button. ZoomArea puts none there, so
// after it is chosen the button still shows the picture it had before.
const std::array ZoomAlternatives{
    TAlternativeDef{218, Cmd::ZoomOut, 17, 218},
    TAlternativeDef{217, Cmd::ZoomNormal, 16, 217},
    TAlternativeDef{216, Cmd::ZoomIn, 15, 216},
    TAlternativeDef{261, Cmd::ZoomArea, 1076, std::nullopt},
};
const std::array DimensionAlternatives{
    TAlternativeDef{227, Cmd::Dimension2D, 30, 227},
    TAlternativeDef{219, Cmd::Dimension3D, 22, 219},
};
// MarkConnected must stay last, because Marking drops it by cutting the table short.
const std::array MarkingAlternatives{
    TAlternativeDef{225, Cmd::PointInputMode, 29, 225},
    TAlternativeDef{220, Cmd::MarkByClick, 26, 220},
    TAlternativeDef{221, Cmd::MarkByFrame, 27, 221},
    TAlternativeDef{222, Cmd::MarkConnected, 28, 222},
};
const std::array PointInputAlternatives{
    TAlternativeDef{129, Cmd::PolylineInput, 1009, 129},
    TAlternativeDef{230, Cmd::BezierInput, 1010, 230},
};
// These are actions rather than lasting modes, so none replaces the button's picture 299. The
// delete groups below work the same way with picture 262.
const std::array NewElementsAlternatives{
    TAlternativeDef{253, Cmd::NewPoints, 1071, std::nullopt},
    TAlternativeDef{203, Cmd::NewQuads, 1073, std::nullopt},
    TAlternativeDef{255, Cmd::NewPolygons, 1074, std::nullopt},
};
const std::array MeshDeleteAlternatives{
    TAlternativeDef{280, Cmd::Delete, 32, std::nullopt},
    TAlternativeDef{224, Cmd::DeleteTriangles, 24, std::nullopt},
    TAlternativeDef{281, Cmd::DeleteNet, 1080, std::nullopt},
};
// The group has a single entry, but having its own command lets the spline bar show the same
// button as the mesh bar without offering triangles or the net for deletion.
const std::array SplineDeleteAlternatives{
    TAlternativeDef{280, Cmd::Delete, 32, std::nullopt},
};
const std::array NewActionAlternatives{
    TAlternativeDef{210, Cmd::Move, 11, std::nullopt},
    TAlternativeDef{212, Cmd::Scale, 13, std::nullopt},
    TAlternativeDef{211, Cmd::Rotate, 12, std::nullopt},
};
const std::array CameraModeAlternatives{
    TAlternativeDef{237, Cmd::CameraPosition, 1022, 237},
    TAlternativeDef{251, Cmd::CameraDirection, 1070, 251},
};
const std::array DepthOfFieldAlternatives{
    TAlternativeDef{140, Cmd::DepthOfField, 1019, 140},
    TAlternativeDef{142, Cmd::NoDepthOfField, 1018, 142},
};
const std::array LightKindAlternatives{
    TAlternativeDef{240, Cmd::SpotLight, 1027, 240},
    TAlternativeDef{241, Cmd::PointLight, 1028, 241},
};
const std::array RangeLimitAlternatives{
    TAlternativeDef{242, Cmd::RangeLimitOn, 1039, 242},
    TAlternativeDef{243, Cmd::RangeLimitOff, 1040, 243},
};
const std::array MoveRotateAlternatives{
    TAlternativeDef{210, Cmd::MoveMode, 1099, 210},
    TAlternativeDef{211, Cmd::RotateMode, 1100, 211},
};
// The button in the transform bar carries picture 283, which is the second entry here, so the
// matching alternative need not be the first.
const std::array ScalingAlternatives{
    TAlternativeDef{282, Cmd::Scale2D, 1107, 282},
    TAlternativeDef{283, Cmd::Scale3D, 1108, 283},
};

} // namespace

namespace Bars {
std::span<const TButtonDef> Main() { return MainButtons; }
std::span<const TButtonDef> Scene() { return SceneButtons; }
std::span<const TButtonDef> SceneScript() { return SceneScriptButtons; }
std::span<const TButtonDef> Mesh() { return MeshButtons; }
std::span<const TButtonDef> Spline3D() { return Spline3DButtons; }
// The position counts separators as well: 0 (view) and 2 (dimension) give false, 1 (zoom) and 3
// (separator) give true. The range test comes first, so a position of 16 or more gives false
// instead of reading past the flags.
bool SplineButtonIn2D(std::size_t position) { return position < SplineIn2D.size() && SplineIn2D[position]; }
std::span<const TButtonDef> CameraWindow() { return CameraWindowButtons; }
std::span<const TButtonDef> Script() { return ScriptButtons; }
std::span<const TButtonDef> CameraEditor() { return CameraEditorButtons; }
std::span<const TButtonDef> LightEditor() { return LightEditorButtons; }
std::span<const TButtonDef> TransformEditor() { return TransformEditorButtons; }
std::span<const TButtonDef> AnimSpline() { return AnimSplineButtons; }
std::span<const TButtonDef> Clipboard() { return ClipboardButtons; }
std::span<const TButtonDef> MainClipboard() { return MainClipboardButtons; }
} // namespace Bars

namespace Groups {
TGroupDef View() { return {Cmd::ViewGroup, ViewAlternatives}; }
TGroupDef Zoom() { return {Cmd::ZoomGroup, ZoomAlternatives}; }
TGroupDef Dimension() { return {Cmd::DimensionGroup, DimensionAlternatives}; }
TGroupDef Marking(bool withConnected) {
    // With true the span covers all four rows, with false only the first three, which end at
    // MarkByFrame. The count must not exceed the table's size, since first doesn't promise to
    // check it; a shortened table needs new numbers here.
    return {Cmd::MarkingGroup, std::span(MarkingAlternatives).first(withConnected ? 4 : 3)};
}
TGroupDef PointInput() { return {Cmd::PointInputGroup, PointInputAlternatives}; }
TGroupDef NewElements() { return {Cmd::NewElementsGroup, NewElementsAlternatives}; }
// The mesh and spline delete groups share a button picture but not a command, and the command is
// what selects the right list.
TGroupDef MeshDelete() { return {Cmd::MeshDeleteGroup, MeshDeleteAlternatives}; }
TGroupDef SplineDelete() { return {Cmd::SplineDeleteGroup, SplineDeleteAlternatives}; }
TGroupDef NewAction() { return {Cmd::NewActionGroup, NewActionAlternatives}; }
TGroupDef CameraMode() { return {Cmd::CameraModeGroup, CameraModeAlternatives}; }
TGroupDef DepthOfField() { return {Cmd::DepthOfFieldGroup, DepthOfFieldAlternatives}; }
TGroupDef LightKind() { return {Cmd::LightKindGroup, LightKindAlternatives}; }
TGroupDef RangeLimit() { return {Cmd::RangeLimitGroup, RangeLimitAlternatives}; }
TGroupDef MoveRotate() { return {Cmd::MoveRotateGroup, MoveRotateAlternatives}; }
TGroupDef Scaling() { return {Cmd::ScalingGroup, ScalingAlternatives}; }
} // namespace Groups

} // namespace ot::scenova
