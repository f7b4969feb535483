/*
 * Names the numbers by which menus, bars and windows say which action was asked for. A menu table
 * pairs such an id with its text, and the window that gets the number decides what it does. The
 * sections follow the place of use and not the value, so look for a free number in the whole list
 * and not in one section. Six values carry two names: 125, 179, 180, 186, 188 and 204. To a window
 * that receives one of these, both names are the same command.
 */
#pragma once
// The command ids of Scenova's menus, tool bars and windows. One id may mean different things
// in different windows (179 is the grid options in a view and "left" in the camera window), so
// some values carry two names here.

#include "platform/gui/command.h"

namespace ot::scenova::Cmd {

// ---- project and frame
inline constexpr TCommandId NewProject{105};
inline constexpr TCommandId NotImplemented{106};
inline constexpr TCommandId SaveProject{107};
inline constexpr TCommandId SaveProjectAs{108};
inline constexpr TCommandId CloseProject{113};
inline constexpr TCommandId ImportDxf{114};
inline constexpr TCommandId OpenProject{131};
inline constexpr TCommandId ExportDxf{148};
// The scene window's file popup offers this; SceneMode (249) in the script window's file popup
// leads the other way.
inline constexpr TCommandId AnimationMode{195};
inline constexpr TCommandId Directories{212};
inline constexpr TCommandId About{399};

// ---- document windows of the frame
inline constexpr TCommandId ArrangeIcons{24335};
// The ids of this section run without a gap from 24335 to 24340, far above all the others, whose
// highest is About with 399.
inline constexpr TCommandId TileChildren{24336};
inline constexpr TCommandId CascadeChildren{24337};
inline constexpr TCommandId CloseChildren{24338};
inline constexpr TCommandId CreateChild{24339};
inline constexpr TCommandId Exit{24340};

// ---- scene, bodies, lights and camera
inline constexpr TCommandId BodyHierarchy{101};
inline constexpr TCommandId NewBody{109};
// Move, Rotate and Scale stand in the scene menu and again in the script menu, there under "Neu"
// as the kinds of action to add. MoveMode and RotateMode (244 and 245) are separate commands, so a
// handler for one pair does not catch the other.
inline constexpr TCommandId Move{110};
inline constexpr TCommandId Rotate{111};
inline constexpr TCommandId Scale{112};
// Has the same value as PointInputMode. A switch that lists both names does not compile, because
// two case labels would be equal; this holds for every doubled value here.
inline constexpr TCommandId Edit{125};
// One id for several kinds of deletion: the menus use it for bodies, mesh points, Bezier points
// and script events. What is removed depends on the window that receives it, so the id must not be
// handled without knowing that window.
inline constexpr TCommandId Delete{130};
inline constexpr TCommandId AmbientLight{150};
inline constexpr TCommandId Lights{151};
inline constexpr TCommandId CameraParameters{152};
inline constexpr TCommandId OpenCameraWindow{178};
inline constexpr TCommandId BooleanOperations{192};
inline constexpr TCommandId SceneParameters{258};
inline constexpr TCommandId Cut{265};
inline constexpr TCommandId Copy{266};
inline constexpr TCommandId Paste{267};
inline constexpr TCommandId ClearClipboard{269};
inline constexpr TCommandId ChooseBody{284};

// ---- display and marking modes, views
inline constexpr TCommandId DisplayFull{175};
inline constexpr TCommandId DisplayThird{176};
inline constexpr TCommandId DisplayBox{177};
inline constexpr TCommandId DisplayWhite{199};
inline constexpr TCommandId DisplayShaded{200};
inline constexpr TCommandId MarkStandard{171};
inline constexpr TCommandId MarkPivot{191};
inline constexpr TCommandId GridOptions{179};
inline constexpr TCommandId Redraw{193};
inline constexpr TCommandId ViewXY{102};
inline constexpr TCommandId ViewYZ{103};
inline constexpr TCommandId ViewXZ{104};
// The coordinate windows zoom with 116 to 118, the camera window with 183 and 184. The two sets
// are not interchangeable.
inline constexpr TCommandId ZoomIn{116};
inline constexpr TCommandId ZoomNormal{117};
inline constexpr TCommandId ZoomOut{118};
inline constexpr TCommandId ZoomArea{187};
inline constexpr TCommandId Dimension3D{120};
inline constexpr TCommandId Dimension2D{128};
inline constexpr TCommandId ToOrigin{132};
// No menu or button issues these three; the views answer them.
inline constexpr TCommandId MouseMode3{188};
inline constexpr TCommandId ScaleAboutCentre{222};
inline constexpr TCommandId ScaleAboutAnchor{223};

// ---- group buttons of the bars (each opens a popup of alternatives)
inline constexpr TCommandId ViewGroup{115};
inline constexpr TCommandId ZoomGroup{119};
inline constexpr TCommandId DimensionGroup{129};
inline constexpr TCommandId MarkingGroup{126};
inline constexpr TCommandId PointInputGroup{134};
inline constexpr TCommandId NewElementsGroup{194};
// 180 is also CameraRight, which the camera window's menu sends.
inline constexpr TCommandId MeshDeleteGroup{180};
inline constexpr TCommandId SplineDeleteGroup{252};
// 204 is also ShowNormals in the mesh menu, so one window cannot offer both the button and that
// entry.
inline constexpr TCommandId NewActionGroup{204};
inline constexpr TCommandId CameraModeGroup{185};
inline constexpr TCommandId DepthOfFieldGroup{164};
inline constexpr TCommandId LightKindGroup{168};
inline constexpr TCommandId RangeLimitGroup{174};
inline constexpr TCommandId MoveRotateGroup{240};
inline constexpr TCommandId ScalingGroup{241};

// ---- mesh editor
inline constexpr TCommandId MakeTriangles{121};
inline constexpr TCommandId DeleteTriangles{122};
inline constexpr TCommandId MarkByClick{123};
inline constexpr TCommandId MarkConnected{124};
inline constexpr TCommandId PointInputMode{125};
inline constexpr TCommandId MarkByFrame{127};
inline constexpr TCommandId ClearMarks{133};
inline constexpr TCommandId DragTriangles{139};
inline constexpr TCommandId SelectNet1{141};
inline constexpr TCommandId MaterialEditor{147};
inline constexpr TCommandId NewQuads{155};
inline constexpr TCommandId BodyInfo{162};
// 186 is also CameraDirection; the mesh menu sends it for the new element "Punkte".
inline constexpr TCommandId NewPoints{186};
inline constexpr TCommandId DeleteNet{189};
inline constexpr TCommandId PointerMode{190};
inline constexpr TCommandId NewPolygons{196};
inline constexpr TCommandId ShowNormals{204};
inline constexpr TCommandId CorrectNormals{205};
inline constexpr TCommandId FlipNormals{206};
inline constexpr TCommandId MakePolygons{207};
inline constexpr TCommandId MakePrism{208};
inline constexpr TCommandId MarkCurrentNetOnly{209};
inline constexpr TCommandId NewNet{210};
inline constexpr TCommandId RotationNet{219};
inline constexpr TCommandId Simplify{220};
inline constexpr TCommandId CheckConsistency{221};
inline constexpr TCommandId ResetPivot{231};
inline constexpr TCommandId LoadBody{246};
inline constexpr TCommandId SaveBody{247};
inline constexpr TCommandId NetAssignment{260};
inline constexpr TCommandId MarkingFrame{279};

// ---- splines
inline constexpr TCommandId PolylineInput{135};
inline constexpr TCommandId BezierInput{136};
inline constexpr TCommandId Smooth{137};
inline constexpr TCommandId Unsmooth{138};
inline constexpr TCommandId EditSupportSpline{250};
inline constexpr TCommandId DeleteSupportSpline{251};
inline constexpr TCommandId InsertPointBefore{253};
inline constexpr TCommandId InsertPointAfter{254};
inline constexpr TCommandId ClosedSpline{255};
inline constexpr TCommandId InsertSupportPoint{257};
// The menu of the 2D spline window offers circle and spiral, 273 and 275. Helix and coil, 274 and
// 276, are added for the 3D window alone.
inline constexpr TCommandId TemplateCircle{273};
inline constexpr TCommandId TemplateHelix{274};
inline constexpr TCommandId TemplateSpiral{275};
inline constexpr TCommandId TemplateCoil{276};

// ---- camera window
inline constexpr TCommandId CameraPosition{159};
inline constexpr TCommandId CameraLeft{179};
inline constexpr TCommandId CameraRight{180};
inline constexpr TCommandId CameraUp{181};
inline constexpr TCommandId CameraDown{182};
// The camera menu shows 183 under the text "Zoom out" and 184 under "Zoom in", the reverse of the
// names here. Go by the effect on the camera when adding a button or key for them.
inline constexpr TCommandId CameraZoomIn{183};
inline constexpr TCommandId CameraZoomOut{184};
inline constexpr TCommandId CameraDirection{186};
// Panning has its own ids: the camera menu puts 201 and 202 under "Schwenken", while 179 to 182
// stand under "Horizontal" and "Vertikal".
inline constexpr TCommandId CameraPanLeft{201};
inline constexpr TCommandId CameraPanRight{202};

// ---- editing tools of the views
inline constexpr TCommandId NoDepthOfField{165};
inline constexpr TCommandId EndEditor{166};
inline constexpr TCommandId DepthOfField{167};
inline constexpr TCommandId SpotLight{169};
inline constexpr TCommandId PointLight{170};
inline constexpr TCommandId RangeLimitOn{172};
inline constexpr TCommandId RangeLimitOff{173};
inline constexpr TCommandId MoveMode{244};
inline constexpr TCommandId RotateMode{245};
inline constexpr TCommandId Scale2D{242};
inline constexpr TCommandId Scale3D{243};
inline constexpr TCommandId LightParameters{256};

// ---- animation script
inline constexpr TCommandId ScriptParameters{188};
inline constexpr TCommandId OpenScript{197};
inline constexpr TCommandId SaveScript{198};
inline constexpr TCommandId SaveScriptAs{203};
inline constexpr TCommandId NewScript{213};
inline constexpr TCommandId SceneMode{249};
inline constexpr TCommandId PreviewAnimation{288};

} // namespace ot::scenova::Cmd
