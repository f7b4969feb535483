/*
 * Shows one mesh body in a coordinate window and keeps its marks, current net and tools. The
 * constructor binds commands and messages to handlers; PaintView draws the nets, and PaintTools
 * draws marks, handle and drag shapes. Changes are broadcast to the other windows, and a receiver
 * checks with IsMyBody whether the message concerns its body. The marks, the dragged edge and the
 * highlighted triangle are raw pointers into the body, so DropReferences must run before that
 * content is freed. After LetGoOfBody the body pointer is null until the window closes.
 */
#include "designer/editors/mesh/ntz_window.h"

#include "core/base/wait_cursor.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/editors/mesh/mesh_edits.h"
#include "designer/views/frame_interaction.h"
#include "designer/views/map_interaction.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/mesh_editor_resources.h"
#include "resources/scenova/scenova_commands.h"

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

namespace Cmd = scenova::Cmd;

constexpr std::string_view TitleSeparator = " / ";
// The dotted pen of a normal that points away: pixels on, pixels off.
constexpr int DotOn = 2, DotOff = 2;
constexpr int HighlightWidth = 2;

// Draws the line a-b in short dashes.
void DottedLine(TSurface& s, TPoint a, TPoint b) {
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    // Less than a pixel gives nothing to draw, and a length of 0 would be divided by below.
    if (length < 1.0) return;
    for (double t = 0; t < length; t += DotOn + DotOff) {
        const double e = std::min(length, t + DotOn);
        s.Line({a.X + static_cast<int>(std::lround(dx * t / length)),
                a.Y + static_cast<int>(std::lround(dy * t / length))},
               {a.X + static_cast<int>(std::lround(dx * e / length)),
                a.Y + static_cast<int>(std::lround(dy * e / length))});
    }
}

void Cross(TSurface& s, TPoint p, int arm) {
    s.Line({p.X - arm, p.Y - arm}, {p.X + arm + 1, p.Y + arm + 1});
    s.Line({p.X - arm, p.Y + arm}, {p.X + arm + 1, p.Y - arm - 1});
}

// The three points lie wholly on one side outside the rectangle.
bool OutsideOf(const TRect& r, TPoint a, TPoint b, TPoint c) {
    // All three points must be beyond the same side. A triangle passing diagonally by a corner of
    // the rectangle is therefore still drawn, but one that reaches into the rectangle is never
    // dropped.
    return (a.X < r.Left && b.X < r.Left && c.X < r.Left) ||
           (a.X >= r.Right && b.X >= r.Right && c.X >= r.Right) ||
           (a.Y < r.Top && b.Y < r.Top && c.Y < r.Top) ||
           (a.Y >= r.Bottom && b.Y >= r.Bottom && c.Y >= r.Bottom);
}

TCommandId ModeButton(TMeshMode mode) {
    switch (mode) {
    case TMeshMode::NewPoints:
        return Cmd::NewPoints;
    case TMeshMode::DragTriangle:
        return Cmd::DragTriangles;
    case TMeshMode::Quads:
        return Cmd::NewQuads;
    case TMeshMode::NGon:
        return Cmd::NewPolygons;
    case TMeshMode::RotationNet:
        return Cmd::RotationNet;
    case TMeshMode::Pointer:
        break;
    }
    // Pointer mode ends up here, as does a value without a case of its own.
    return Cmd::PointerMode;
}

} // namespace

TNTZWindow::TNTZWindow(TWindow* parent, TWorkspace* workspace, TSzene& scene, TNetzKoerper& body,
                       TDesignerSettings& settings, TMeshEditorParts parts)
    : TKooWindow(parent, workspace), SceneRef(scene), BodyPtr(&body), Settings(settings),
      Parts(std::move(parts)) {
    // A body without nets gets its first one here, so Current points to a net before any command
    // can arrive.
    Current = &EnsureNet(body);
    EnableRubberBand(true, true);

    On(Cmd::LoadBody, &TNTZWindow::CmLoadBody);
    On(Cmd::SaveBody, &TNTZWindow::CmSaveBody);
    On(Cmd::MarkingFrame, &TNTZWindow::CmMarkingFrame);
    On(&TNTZWindow::WMSetTitle);
    OnCommand(Cmd::ViewXY, [this] { CmView(TView::XY); });
    OnCommand(Cmd::ViewYZ, [this] { CmView(TView::YZ); });
    OnCommand(Cmd::ViewXZ, [this] { CmView(TView::XZ); });
    On(Cmd::Dimension3D, &TNTZWindow::CmView3DHere);
    On(Cmd::ResetPivot, &TNTZWindow::CmResetPivot);
    On(Cmd::Delete, &TNTZWindow::CmDeletePoints);
    On(Cmd::MakeTriangles, &TNTZWindow::CmMakeTriangles);
    On(Cmd::DeleteTriangles, &TNTZWindow::CmDeleteTriangles);
    On(Cmd::NewNet, &TNTZWindow::CmNewNet);
    On(Cmd::DeleteNet, &TNTZWindow::CmDeleteNet);
    // The commands for choosing a net must have consecutive ids from SelectNet1 on. Each handler
    // captures its own copy of i, the 0-based net index.
    for (int i = 0; i < NetCommandCount; ++i)
        OnCommand(TCommandId{Cmd::SelectNet1.Value + i}, [this, i] { CmSelectNet(i); });
    On(MoreNetsCommand, &TNTZWindow::CmChooseNet);
    On(Cmd::MarkCurrentNetOnly, &TNTZWindow::CmOnlyCurrentNet);
    On(Cmd::ClearMarks, &TNTZWindow::CmClearMarks);
    On(Cmd::NetAssignment, &TNTZWindow::CmAssignToNet);
    On(Cmd::ShowNormals, &TNTZWindow::CmShowNormals);
    On(Cmd::PointerMode, &TNTZWindow::SetPointerMode);
    On(Cmd::NewPoints, &TNTZWindow::CmNewPointsMode);
    OnCommand(Cmd::DragTriangles, [this] { CmModeSwitch(TMeshMode::DragTriangle); });
    OnCommand(Cmd::NewQuads, [this] { CmModeSwitch(TMeshMode::Quads); });
    OnCommand(Cmd::NewPolygons, [this] { CmModeSwitch(TMeshMode::NGon); });
    On(&TNTZWindow::WMCloseRequest);
    On(&TNTZWindow::WMVertexAdded);
    On(&TNTZWindow::WMNetChanged);
    On(&TNTZWindow::WMAboutToChange);
    On(&TNTZWindow::WMChanged);
    On(&TNTZWindow::WMContentFreed);
    On(&TNTZWindow::WMEndTools);
    On(&TNTZWindow::WMDisplayModeChanged);
    On(Cmd::MaterialEditor, &TNTZWindow::CmMaterialEditor);
    On(MappingHandleCommand, &TNTZWindow::CmMappingHandle);
    On(Cmd::MakePolygons, &TNTZWindow::CmPolygon);
    On(Cmd::MakePrism, &TNTZWindow::CmPrism);
    On(Cmd::CorrectNormals, &TNTZWindow::CmCorrectNormals);
    On(Cmd::FlipNormals, &TNTZWindow::CmFlipNormals);
    On(Cmd::Simplify, &TNTZWindow::CmSimplify);
    On(Cmd::CheckConsistency, &TNTZWindow::CmCheckConsistency);
    On(Cmd::ScaleAboutCentre, &TNTZWindow::CmScaleAboutCentre);
    On(Cmd::ScaleAboutAnchor, &TNTZWindow::CmScaleAboutAnchor);
    OnCommand(Cmd::RotationNet, [this] { CmModeSwitch(TMeshMode::RotationNet); });
    On(Cmd::BodyInfo, &TNTZWindow::CmBodyInfo);
}

TNTZWindow::~TNTZWindow() {
    // The tools go while this window can still answer them.
    MapHandle.reset();
    // The list is cleared directly, since ClearMarks would also redraw the tools and update the
    // menus of a window that is going away.
    MarkList.Clear();
    DeleteFrame();
}

void TNTZWindow::SetupWindow() {
    TKooWindow::SetupWindow();
    // Over the scene window's corner, cascaded, rather than wherever the frame finds room.
    if (Style() == TWindowStyle::MdiChild) {
        // Only the place changes; width and height are taken over from the present rectangle.
        const TRect r = WindowRect();
        Move({CascadeOffset, CascadeOffset, CascadeOffset + r.Width(), CascadeOffset + r.Height()});
    }
    SetPointerMode();
    Send(TRefreshTitleMsg{});
    const auto [lo, hi] = BodyBox();
    CenterOn3D((lo + hi) / 2.0);
}

// Closing is never refused; the marks and the mapping handle are given up on the way.
bool TNTZWindow::CanClose() {
    ClearMarks();
    MapHandle.reset();
    return true;
}

void TNTZWindow::Activated(bool active) {
    TWorkspace* ws = Workspace();
    if (!active) {
        if (ws) ws->SetWindowMode(TWindowMode::None);
        TKooWindow::Activated(false);
        return;
    }
    // The mode's bar first: the coordinate window tells it the view, the zoom and the dimension.
    if (ws) ws->SetWindowMode(TWindowMode::Mesh);
    TKooWindow::Activated(true);
    // The two modes left out here post no button; the check mark for RotationNet is set in
    // UpdateMenus instead.
    if (EditMode != TMeshMode::NGon && EditMode != TMeshMode::RotationNet)
        PostModeButton(ModeButton(EditMode));
    if (ws) {
        ws->Frame().CheckCommand(MappingHandleCommand, MapHandle != nullptr);
        // The two scaling commands form a pair, of which exactly one is checked.
        const bool aboutCentre = Settings.Markierungsweise == TMarkierungsweise::ScaleAboutCentre;
        ws->Frame().CheckCommand(Cmd::ScaleAboutCentre, aboutCentre);
        ws->Frame().CheckCommand(Cmd::ScaleAboutAnchor, !aboutCentre);
    }
    // The net entries are rebuilt first, so that UpdateMenus puts its check marks on the entries
    // that are now in the menu.
    RefreshNetMenu();
    UpdateMenus();
}

void TNTZWindow::WMSetTitle(const TRefreshTitleMsg&) {
    // A window that has let go of its body shows the name of the view alone.
    SetTitle(BodyPtr ? BodyPtr->Name + std::string(TitleSeparator) + ViewName() : ViewName());
}

void TNTZWindow::SetModified() {
    // Changes made in animation mode do not mark the workspace as modified.
    if (Workspace() && !Workspace()->InAnimationMode()) Workspace()->SetModified();
}

void TNTZWindow::PostModeButton(TCommandId button) {
    if (TWindow* palette = GetToolPalette()) palette->Post(TCheckButtonMsg{button});
}

// ---- the current net

TNetz& TNTZWindow::CurrentNet() {
    // Current may point to a net that has been deleted since. It is looked up by address, without
    // being followed, and when it is not found the first net takes its place. The body pointer
    // must not be null here.
    if (const auto i = IndexOfNet(*BodyPtr, Current)) {
        Index = *i;
    } else {
        Current = &EnsureNet(*BodyPtr);
        Index = 0;
    }
    return *Current;
}

int TNTZWindow::CurrentIndex() {
    // Index is brought up to date by this call and may be stale before it, for instance after an
    // earlier net was deleted.
    CurrentNet();
    return Index;
}

// ---- marks and menus

void TNTZWindow::AddMark(TNetz& net, TPunkt& vertex) {
    MarkList.Add(net, vertex);
    RedrawTools();
}

void TNTZWindow::ClearMarks() {
    MarkList.Clear();
    RedrawTools();
    UpdateMenus();
}

// Has to run before DeleteMarkedTriangles and AssignMarkedTriangles, which go by the counts stored
// here in the triangles.
void TNTZWindow::PrepareMarks() {
    TWaitCursor wait;
    MarkList.RemoveRepeats();
    if (BodyPtr) MarkList.CountMarkedCorners(*BodyPtr);
}

void TNTZWindow::UpdateMenus() {
    TWorkspace* ws = Workspace();
    // The menus belong to the frame that the windows share, so only the active view may set them;
    // another would show its own state over that of the active one.
    if (!BodyPtr || !ws || !IsActiveView()) return;
    TWindow& frame = ws->Frame();
    const int shown = std::min(NetCount(*BodyPtr), NetMenuEntries);
    // All the entries shown are unchecked first, so that the one checked below is the only one.
    for (int j = 0; j < shown; ++j) frame.CheckCommand(TCommandId{Cmd::SelectNet1.Value + j}, false);
    ws->EnableCommand(Cmd::MarkingFrame, !MarkList.Empty());
    ws->EnableCommand(Cmd::MaterialEditor, static_cast<bool>(Parts.MaterialEditor));
    const int index = CurrentIndex();
    // A net beyond the numbered entries has none of its own, and the command for more nets carries
    // the check mark for it.
    if (index < NetMenuEntries) {
        frame.CheckCommand(TCommandId{Cmd::SelectNet1.Value + index}, true);
        frame.CheckCommand(MoreNetsCommand, false);
    } else {
        frame.CheckCommand(MoreNetsCommand, true);
    }
    frame.CheckCommand(Cmd::MarkCurrentNetOnly, CurrentOnly);
    frame.CheckCommand(Cmd::ShowNormals, Normals == TNormalsDisplay::All);
    frame.CheckCommand(Cmd::RotationNet, EditMode == TMeshMode::RotationNet);
}

void TNTZWindow::RefreshNetMenu() {
    TWorkspace* ws = Workspace();
    if (!BodyPtr || !ws || !IsActiveView()) return;
    std::vector<TMenuItemDef> items;
    const int n = NetCount(*BodyPtr);
    // The extra place is for the entry that leads to the remaining nets.
    items.reserve(static_cast<std::size_t>(std::min(n, NetMenuEntries)) + 1);
    const std::string name = LoadString(scenova::MeshText::NetName);
    // Labels count from 1 while commands and nets count from 0: j = 0 gives the label ending in 1.
    // The swatch number wraps round in the same way as the pen colours in NetPen.
    for (int j = 0; j < std::min(n, NetMenuEntries); ++j)
        items.push_back({.Text = name + " &" + std::to_string(j + 1),
                         .Command = TCommandId{Cmd::SelectNet1.Value + j},
                         .Artwork = scenova::NetSwatchArtwork(j % NetColourCount)});
    if (n > NetMenuEntries)
        items.push_back(MenuItem(MoreNetsCommand, LoadString(scenova::MeshText::MoreNets)));
    ws->Frame().SetPopupItems(Cmd::SelectNet1, items);
}

// ---- notifications

void TNTZWindow::Announce() {
    if (!BodyPtr) return;
    // The broadcast goes to the others, so this window sends the message to itself as well and is
    // redrawn by the same handler.
    Send(TObjectChangingMsg{BodyPtr});
    BroadcastToOthers(TObjectChangingMsg{BodyPtr});
}

void TNTZWindow::NotifyNetChanged() {
    if (!BodyPtr) return;
    // CurrentIndex checks the current net against the body first, so the message carries a
    // position that exists in the list.
    const TNetChangedMsg m{CurrentIndex(), BodyPtr};
    Send(m);
    BroadcastToOthers(m);
}

void TNTZWindow::ContentFreed() {
    // To be called before the content is freed, while the others can still let go of their
    // pointers. This window is not among the receivers and has to drop its own references itself.
    if (BodyPtr) BroadcastToOthers(TMeshContentFreedMsg{BodyPtr});
}

void TNTZWindow::DropReferences() {
    // The drag state and the plain pointers are cleared first, because the calls below can cause
    // redrawing, and PaintTools follows these pointers. Current stays set, since CurrentNet checks
    // it at the next use.
    TriangleDrag = false;
    EdgeEndA = EdgeEndB = nullptr;
    Highlighted = nullptr;
    MapHandle.reset();
    DeleteFrame();
    ClearMarks();
}

void TNTZWindow::LetGoOfBody() {
    // The references go while the body pointer is still set; from the next line on, the handlers
    // and paint methods that test it do nothing.
    DropReferences();
    BodyPtr = nullptr;
    Current = nullptr;
    InvalidateScene();
    // Closing is posted and not done at once, so that the window is not closed inside the handler
    // that is still running on it.
    PostTask([](TWindow& w) { w.CloseWindow(); });
}

bool TNTZWindow::IsMyBody(const TKoerper* body) const {
    // The messages carry the base class pointer, hence the cast. A window without a body matches
    // no message, not even one whose body is null.
    return body && BodyPtr && body == static_cast<const TKoerper*>(BodyPtr);
}

void TNTZWindow::WMCloseRequest(const TCloseMeshEditorsMsg& m) {
    // A message without a body is meant for every mesh window, one with a body only for the
    // windows on it.
    if (BodyPtr && (!m.Body || IsMyBody(m.Body))) LetGoOfBody();
}

void TNTZWindow::WMContentFreed(const TMeshContentFreedMsg& m) {
    if (IsMyBody(m.Body)) DropReferences();
}

void TNTZWindow::WMDisplayModeChanged(const TDisplayModeChangedMsg&) {
    // As every view: the marks go with their frame. The mode keeps its rubber bands.
    DeleteFrame();
    ClearMarks();
    InvalidateScene();
    // Only these two modes use a rubber band, and the bands stay off while the mapping handle is
    // present.
    const bool bands = EditMode == TMeshMode::Pointer || EditMode == TMeshMode::Quads;
    EnableRubberBand(bands && !MapHandle, bands && !MapHandle);
}

void TNTZWindow::WMVertexAdded(const TVertexAddedMsg& m) {
    if (!IsMyBody(m.Body)) return;
    TNetz* net = NetAt(*BodyPtr, m.NetIndex);
    // The index comes from the sender and may have no net here; an empty list has no head to
    // project.
    if (!net || net->Vertices().Empty()) return;
    // The newest vertex is the head of its list: only its cross is drawn anew.
    const TPoint p = ProjectPoint(net->Vertices().First()->Position);
    // The cross reaches from -CrossArm to CrossArm + 1 around its point, and the rectangle leaves
    // one pixel more on either side.
    InvalidateSceneRect({p.X - CrossArm - 1, p.Y - CrossArm - 1, p.X + CrossArm + 2, p.Y + CrossArm + 2});
}

void TNTZWindow::WMNetChanged(const TNetChangedMsg& m) {
    if (IsMyBody(m.Body)) InvalidateScene();
}

void TNTZWindow::WMAboutToChange(const TObjectChangingMsg& m) {
    if (IsMyBody(m.Object)) InvalidateScene();
}

void TNTZWindow::WMChanged(const TObjectChangedMsg& m) {
    if (IsMyBody(m.Object)) InvalidateScene();
}

// ---- views

void TNTZWindow::CmView(TView view) {
    SwitchView(view);
    Send(TRefreshTitleMsg{});
    // The frame was laid out for the previous view and has to be fitted to the new projection.
    if (Frame()) FitFrame();
}

void TNTZWindow::CmView3DHere() {
    const auto [lo, hi] = BodyBox();
    SetDepthReference((lo + hi) / 2.0);
    CmView3D();
}

void TNTZWindow::ViewScrolled() {
    if (Frame()) Frame()->Invalidate();
    if (MapHandle) MapHandle->Invalidate();
}

std::pair<TVektor, TVektor> TNTZWindow::BodyBox() const {
    bool any = false;
    TVektor lo, hi;
    if (BodyPtr)
        for (const TNetz& net : BodyPtr->Nets) {
            // A net without triangles adds nothing to the box, even when it holds loose vertices.
            if (net.Triangles().Empty()) continue;
            const auto [a, b] = net.ComputeBoundingBox();
            // The first net with triangles sets the box, so the initial values of lo and hi do not
            // enter it; after that it only grows. Ranges 2 to 5 and 4 to 9 on one axis give 2 to
            // 9. Without triangles the initial values are returned.
            if (!any) {
                lo = a, hi = b, any = true;
                continue;
            }
            lo = {std::min(lo.a, a.a), std::min(lo.b, a.b), std::min(lo.c, a.c)};
            hi = {std::max(hi.a, b.a), std::max(hi.b, b.b), std::max(hi.c, b.c)};
        }
    return {lo, hi};
}

// ---- painting

void TNTZWindow::PaintView(TSurface& surface, TRect update) {
    if (!BodyPtr) return;
    TWaitCursor wait;
    // Counts the nets in list order, the same position that IndexOfNet returns, so the colour of a
    // net follows from its place in the list.
    int index = 0;
    for (const TNetz& net : BodyPtr->Nets) {
        DrawNet(surface, net, index);
        if (Normals == TNormalsDisplay::All) DrawAllNormals(surface, net, index);
        ++index;
    }
    (void)update;
}

TColor TNTZWindow::NetPen(const TNetz& net, int index) const {
    // The current net has a colour of its own, whatever its place; for the others the palette
    // starts again after NetColourCount nets.
    return &net == Current ? CurrentNetColour : NetColours[index % NetColourCount];
}

void TNTZWindow::DrawNet(TSurface& s, const TNetz& net, int index) const {
    const TRect clip{0, 0, s.Width(), s.Height()};
    s.SetPen(Colors::Black);
    for (const TPunkt& v : net.Vertices()) {
        const TPoint p = ProjectPoint(v.Position);
        // The margin of one arm keeps crosses whose centre is just outside but whose arms still
        // reach into the picture.
        if (p.X < -CrossArm || p.Y < -CrossArm || p.X > clip.Right + CrossArm || p.Y > clip.Bottom + CrossArm)
            continue;
        Cross(s, p, CrossArm);
    }
    s.SetPen(NetPen(net, index));
    const TDisplayMode mode = DisplayMode();
    if (mode == TDisplayMode::BoundingBoxes) {
        const auto [lo, hi] = BodyBox();
        const TPoint a = ProjectPoint(lo), b = ProjectPoint(hi);
        // Projection can exchange left and right or top and bottom, so the corners are put in
        // order before the rectangle is drawn.
        s.FrameRect({std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::max(a.Y, b.Y) + 1});
        return;
    }
    for (const TDreieck& t : net.Triangles()) {
        const TPoint a = ProjectPoint(t.Position(0)), b = ProjectPoint(t.Position(1));
        // One edge stands for the triangle here, so the third corner is not even projected.
        if (mode == TDisplayMode::EveryThirdLine) {
            s.Line(a, b);
            continue;
        }
        const TPoint c = ProjectPoint(t.Position(2));
        if (OutsideOf(clip, a, b, c)) continue;
        s.Line(a, b);
        s.Line(b, c);
        s.Line(c, a);
    }
}

void TNTZWindow::DrawNormal(TSurface& s, const TDreieck& t, TColor pen) const {
    const TVektor n = t.NewellNormal();
    const TVektor centroid = (t.Position(0) + t.Position(1) + t.Position(2)) / 3.0;
    // The length is converted from pixels, so a normal lying in the view plane looks equally long
    // at every zoom; a tilted one appears shorter.
    const TPoint tip = ProjectPoint(centroid + n * PixelsToWorld(NormalPixels));
    const TPoint c = ProjectPoint(centroid), corner = ProjectPoint(t.Position(0));
    // Only a normal that clearly points away is dotted. One that lies in the view plane, with a
    // depth near 0, is drawn solid, so rounding does not make it flicker between the two.
    if (DepthOf(View(), n) < -AwayTolerance) {
        s.SetPen(Colors::Black);
        DottedLine(s, tip, c);
        // The line to corner 0 shows which triangle the normal belongs to and where its corner
        // order starts.
        DottedLine(s, c, corner);
        // DrawAllNormals sets the pen once for the whole net, so it has to be put back for the
        // triangles that follow.
        s.SetPen(pen);
    } else {
        s.Line(tip, c);
        s.Line(c, corner);
    }
}

void TNTZWindow::DrawAllNormals(TSurface& s, const TNetz& net, int index) const {
    const TColor pen = NetPen(net, index);
    s.SetPen(pen);
    for (const TDreieck& t : net.Triangles()) DrawNormal(s, t, pen);
}

void TNTZWindow::DrawMark(TSurface& s, const TPunkt& vertex) const {
    const TPoint p = ProjectPoint(vertex.Position);
    s.FrameRect({p.X - MarkHalf, p.Y - MarkHalf, p.X + MarkHalf + 1, p.Y + MarkHalf + 1});
}

void TNTZWindow::DrawDragTriangle(TSurface& s) const {
    // Both ends of the edge must be set; PaintTools tests them before it calls this.
    const TPoint a = ProjectPoint(EdgeEndA->Position), b = ProjectPoint(EdgeEndB->Position);
    const TPoint apex = ProjectPoint(Apex);
    s.Line(a, apex);
    s.Line(apex, b);
    Cross(s, apex, CrossArm);
}

void TNTZWindow::PaintTools(TSurface& s, TRect update) {
    // The base class paints its tools even when the window no longer has a body.
    TKooWindow::PaintTools(s, update);
    if (!BodyPtr) return;
    s.SetPen(Colors::Black);
    // Every mark is followed to its vertex at each repaint, which is why no mark may outlive its
    // vertex.
    for (const TMarkedPoint& m : MarkList) DrawMark(s, *m.Vertex);
    if (MapHandle) MapHandle->PaintRegion(s, update);
    if (Normals == TNormalsDisplay::Highlighted && Highlighted) {
        s.SetPen(Colors::Black, HighlightWidth);
        const TPoint a = ProjectPoint(Highlighted->Position(0)), b = ProjectPoint(Highlighted->Position(1)),
                     c = ProjectPoint(Highlighted->Position(2));
        s.Line(a, b);
        s.Line(b, c);
        s.Line(c, a);
        // Puts the pen back to its usual width, so that the normal is not drawn with the thick
        // highlighting line.
        s.SetPen(Colors::Black);
        DrawNormal(s, *Highlighted, Colors::Black);
    }
    // The drag shapes are drawn inverted, so they stand out against whatever lies below them.
    s.SetInvert(true);
    if (EditMode == TMeshMode::DragTriangle && TriangleDrag && EdgeEndA && EdgeEndB) DrawDragTriangle(s);
    // Nothing is drawn until the first move is over; the same holds for the rotation line below.
    if (EditMode == TMeshMode::NGon && NGonCircle.Active && !NGonCircle.FirstMove) {
        const TPoint c = NGonCircle.Pos;
        const int r = NGonCircle.Radius;
        s.Ellipse({c.X - r, c.Y - r, c.X + r, c.Y + r});
    }
    if (EditMode == TMeshMode::RotationNet && RotationLine.Active && !RotationLine.FirstMove)
        s.Line({RotationLine.Pos.X, 0}, {RotationLine.Pos.X, s.Height()});
    // Inverting is a state of the surface and must be switched off again, or later drawing on it
    // would be inverted too.
    s.SetInvert(false);
}

} // namespace ot
