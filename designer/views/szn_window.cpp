/*
 * Runs a window on the scene: it paints the bodies, lets the user mark them with the mouse, and
 * keeps the frame and the camera and light handles in step with changes reported by messages. A
 * change comes in two halves: AboutToChange invalidates the object where it still is, Changed
 * where it has gone. A mouse press is offered to the frame and the handles first and reaches the
 * picking of bodies when they let it pass. Other windows may show the same scene, so this one
 * broadcasts when their marks or tools have to go.
 */
#include "designer/views/szn_window.h"

#include "render/parallel.h"

#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/dialogs/surface_canvas.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/shell/koerper_hierarchie_dialog.h"
#include "designer/shell/koerper_liste.h"
#include "designer/views/camera_interaction.h"
#include "designer/views/frame_interaction.h"
#include "designer/views/light_interaction.h"
#include "designer/views/scene_painter.h"
#include "platform/gui/string_table.h"
#include "render/parallel.h"
#include "resources/scenova/scenova_commands.h"
#include "resources/views/views_resources.h"

#include <algorithm>
#include <array>

namespace ot {
namespace {

namespace Cmd = scenova::Cmd;

constexpr std::string_view TitleSeparator = " / ";

// The box of a body as it is drawn, from its triangles, without touching any cache: painting
// changes nothing of the model. False for a body with nothing to draw.
bool DrawnBox(const TKoerper& body, TVektor& lo, TVektor& hi) {
    // lo and hi are written only when the result is true. The first net with triangles sets the
    // box and later ones widen it, as starting from zero would pull the origin in: nets spanning
    // 3..4 and 5..6 along an axis give 3..6, not 0..6.
    const auto* mesh = dynamic_cast<const TNetzKoerper*>(&body);
    if (!mesh) return false;
    bool any = false;
    for (const TNetz& net : mesh->Nets) {
        if (net.Triangles().Empty()) continue;
        const auto [a, b] = net.ComputeBoundingBox();
        if (!any) {
            lo = a, hi = b, any = true;
            continue;
        }
        lo = {std::min(lo.a, a.a), std::min(lo.b, a.b), std::min(lo.c, a.c)};
        hi = {std::max(hi.a, b.a), std::max(hi.b, b.b), std::max(hi.c, b.c)};
    }
    return any;
}

bool Overlaps(const TRect& a, const TRect& b) {
    // Bounds inclusive, as a body's outline may lie on the rectangle's edge.
    return a.Left <= b.Right && b.Left <= a.Right && a.Top <= b.Bottom && b.Top <= a.Bottom;
}

TRect Widened(const TRect& r, int margin) {
    return {r.Left - margin, r.Top - margin, r.Right + margin, r.Bottom + margin};
}

} // namespace

TSZNWindow::TSZNWindow(TWindow* parent, TWorkspace* workspace, TSzene& scene, TDesignerSettings& settings)
    : TKooWindow(parent, workspace), SceneRef(scene), Settings(settings), Marking(*this) {
    SetFollowWhileInactive();
    EnableRubberBand(true, true);

    On(&TSZNWindow::WMObjectsChanging);
    On(&TSZNWindow::WMEndTools);
    On(&TSZNWindow::WMCameraWindowOpened);
    On(&TSZNWindow::WMLightsChanged);
    On(&TSZNWindow::WMCameraParametersChanged);
    On(Cmd::ZoomArea, &TSZNWindow::CmZoomArea);
    On(&TSZNWindow::WMSetTitle);
    On(&TSZNWindow::WMMarkBody);
    On(&TSZNWindow::WMShowBody);
    On(&TSZNWindow::WMToolEnded);
    On(&TSZNWindow::WMAboutToChange);
    On(&TSZNWindow::WMChanged);
    On(&TSZNWindow::WMClearMarking);
    OnCommand(Cmd::ViewXY, [this] { CmViewHere(TView::XY); });
    OnCommand(Cmd::ViewYZ, [this] { CmViewHere(TView::YZ); });
    OnCommand(Cmd::ViewXZ, [this] { CmViewHere(TView::XZ); });
    On(Cmd::BodyHierarchy, &TSZNWindow::CmHierarchy);
    On(Cmd::Dimension3D, &TSZNWindow::CmView3DHere);
    On(Cmd::Edit, &TSZNWindow::CmEdit);
    On(Cmd::Delete, &TSZNWindow::CmDelete);
    On(Cmd::Move, &TSZNWindow::CmMove);
    On(Cmd::Rotate, &TSZNWindow::CmRotate);
    On(Cmd::Scale, &TSZNWindow::CmScale);
    On(&TSZNWindow::WMCameraMoved);
    On(Cmd::ScaleAboutCentre, &TSZNWindow::CmScaleAboutCentre);
    On(Cmd::ScaleAboutAnchor, &TSZNWindow::CmScaleAboutAnchor);
    On(&TSZNWindow::WMMarkingModeChanged);
    On(Cmd::Cut, &TSZNWindow::CmCut);
    On(Cmd::Copy, &TSZNWindow::CmCopy);
    On(Cmd::Paste, &TSZNWindow::CmPaste);
    On(Cmd::ClearClipboard, &TSZNWindow::CmClearClipboard);
}

TSZNWindow::~TSZNWindow() {
    // The frame goes while this window can still answer it.
    Marking.Clear();
    DeleteFrame();
}

TSZNWindow& TSZNWindow::Clone(TWindow* parent) {
    return MakeWindow<TSZNWindow>(parent, Workspace(), SceneRef, Settings);
}

// A new frame scales about the marking's centre, as its preview shows, unless the user chose
// scaling away from the fixed corner.
std::unique_ptr<TFrameTool> TSZNWindow::NewFrame(bool) {
    return std::make_unique<TFrameInteraction>(*this, MarkingMode() != TMarkierungsweise::ScaleAboutAnchor);
}
std::unique_ptr<TInteraction> TSZNWindow::NewCameraHandle(TKamera& camera) {
    return std::make_unique<TCameraInteraction>(camera, *this);
}
std::unique_ptr<TInteraction> TSZNWindow::NewLightHandle(TLichtquelle& light) {
    return std::make_unique<TLightInteraction>(SceneRef, light, *this);
}

// Null for an index past the list as well as for a light without a handle, so callers test the
// result. The range check matters when a light is in the scene already but WMLightsChanged has not
// yet rebuilt the list.
TInteraction* TSZNWindow::LightHandle(std::size_t index) const {
    return index < LightTools.size() ? LightTools[index].Handle.get() : nullptr;
}

// The light handles are made through the message, in WMLightsChanged, so the first build and later
// changes take the same path. The camera's handle comes last; until then CameraTool is null.
void TSZNWindow::SetupWindow() {
    TKooWindow::SetupWindow();
    Send(TRefreshTitleMsg{});
    Send(TLightsChangedMsg{});
    CameraTool = NewCameraHandle(SceneRef.Camera);
}

bool TSZNWindow::CanClose() {
    Marking.Clear();
    return true;
}

void TSZNWindow::Activated(bool active) {
    if (TWorkspace* ws = Workspace()) {
        if (active) {
            ws->SetWindowMode(InAnimationMode() ? TWindowMode::SceneScript : TWindowMode::Scene);
            UpdateMarkingCommands();
            UpdateClipboardCommands();
            const bool aboutCentre = MarkingMode() == TMarkierungsweise::ScaleAboutCentre;
            ws->Frame().CheckCommand(Cmd::ScaleAboutCentre, aboutCentre);
            ws->Frame().CheckCommand(Cmd::ScaleAboutAnchor, !aboutCentre);
        } else {
            ws->SetWindowMode(TWindowMode::None);
        }
    }
    TKooWindow::Activated(active);
}

void TSZNWindow::WMSetTitle(const TRefreshTitleMsg&) {
    SetTitle(SceneRef.Name + std::string(TitleSeparator) + ViewName());
}

void TSZNWindow::SetModified() {
    if (Workspace() && !InAnimationMode()) Workspace()->SetModified();
}

// ---- objects of the scene

bool TSZNWindow::IsSceneBody(const TKoerper* object) const {
    // The addresses are compared and the object itself is not read; null or an object from
    // elsewhere gives false.
    if (!object) return false;
    for (const TKoerper& body : SceneRef.Bodies)
        if (&body == object) return true;
    return false;
}

// The result also indexes LightTools, as WMLightsChanged adds one node per light in this same
// order. Index 0 is a valid result, so test the optional and not its value.
std::optional<std::size_t> TSZNWindow::LightIndex(const TKoerper* object) const {
    std::size_t i = 0;
    for (const TKoerper& light : SceneRef.Lights) {
        if (&light == object) return i;
        ++i;
    }
    return std::nullopt;
}

// GetExtent gives a lower corner and a size, not two corners: (1, 2) with the size (3, 4) on the
// view plane yields (1, 2) to (4, 6). The depth shift that HitsBody adds is left out here.
std::pair<TVektor2D, TVektor2D> TSZNWindow::ExtentRect(TKoerper& body) const {
    TVektor lo, size;
    body.GetExtent(lo.a, lo.b, lo.c, size.a, size.b, size.c);
    const TVektor2D a = ViewPlanePoint(View(), lo), d = ViewPlanePoint(View(), size);
    return {a, a + d};
}

bool TSZNWindow::HitsBody(TKoerper& body, const TVektor2D& p) const {
    TVektor lo, size;
    body.GetExtent(lo.a, lo.b, lo.c, size.a, size.b, size.c);
    const TVektor centre = lo + size * 0.5;
    // The depth shift of the centre moves the whole extent.
    const TVektor2D shift = ProjectToView(centre) - ViewPlanePoint(View(), centre);
    // The shift moves the box without scaling it: 0..4 with a shift of 1 becomes 1..5, which the
    // test then widens by PickMargin on either side.
    const TVektor2D a = ViewPlanePoint(View(), lo) + shift, b = a + ViewPlanePoint(View(), size);
    return p.a >= a.a - PickMargin && p.a <= b.a + PickMargin && p.b >= a.b - PickMargin &&
           p.b <= b.b + PickMargin;
}

TRect TSZNWindow::ScreenRect(const TKoerper& body) const {
    TVektor lo, hi;
    if (!DrawnBox(body, lo, hi)) return {};
    TRect r;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: i = 5 takes hi.a, lo.b and hi.c, and the eight values
        // cover the whole box.
        const TVektor corner{(i & 1) ? hi.a : lo.a, (i & 2) ? hi.b : lo.b, (i & 4) ? hi.c : lo.c};
        const TPoint p = ProjectPoint(corner);
        // The first corner sets the rectangle, so that the starting content of r does not enter
        // the minima and maxima.
        if (i == 0) r = {p.X, p.Y, p.X, p.Y};
        r = {std::min(r.Left, p.X), std::min(r.Top, p.Y), std::max(r.Right, p.X), std::max(r.Bottom, p.Y)};
    }
    // Right and bottom are exclusive: corners from 10 to 20 give 10 to 21, so even a body that
    // projects to a single pixel gets a rectangle with an area.
    return {r.Left, r.Top, r.Right + 1, r.Bottom + 1};
}

void TSZNWindow::InvalidateArea(const TKoerper& body, int margin) {
    const TRect r = ScreenRect(body);
    if (!r.Empty()) InvalidateSceneRect(Widened(r, margin));
}

// ---- painting

void TSZNWindow::PaintView(TSurface& surface, TRect update) {
    TWaitCursor wait;
    // The picture's pen is black (RenderPicture).
    constexpr std::uint32_t Pen = 0x000000;
    const TDisplayMode mode = DisplayMode();
    if (mode == TDisplayMode::PainterWhite || mode == TDisplayMode::PainterShaded) {
        Painter.PaintPainter(PictureBuffer(), update, Mapping(), SceneRef, mode, Pen);
        return;
    }
    // The mesh bodies' wire frames are drawn in bulk, anything else as it draws itself; all in
    // the one pen, so the order does not matter.
    const bool bulk = mode == TDisplayMode::FullWireFrame || mode == TDisplayMode::EveryThirdLine;
    TSurfaceCanvas canvas(surface);
    // A body drawn in bulk needs no rectangle: its lines are clipped to the update rectangle as
    // they are drawn, and its rectangle would take a walk over all its corners, as long as the
    // drawing. The others' rectangles are found on all cores.
    Bodies.clear();
    WireBodies.clear();
    for (const TKoerper& body : SceneRef.Bodies) {
        const auto* mesh = bulk ? dynamic_cast<const TNetzKoerper*>(&body) : nullptr;
        if (mesh)
            WireBodies.push_back(mesh);
        else
            Bodies.push_back(&body);
    }
    BodyRects.resize(Bodies.size());
    // Each task writes one element of a list that already has its size, and ScreenRect does not
    // change the model, so the tasks do not disturb each other.
    ParallelFor(0, Bodies.size(), [this](std::size_t i) { BodyRects[i] = ScreenRect(*Bodies[i]); });
    for (std::size_t i = 0; i < Bodies.size(); ++i) {
        const TRect r = BodyRects[i];
        if (!r.Empty() && Overlaps(r, update)) Bodies[i]->Draw(canvas, Mapping(), mode);
    }
    if (!WireBodies.empty())
        Painter.PaintWireFrames(PictureBuffer(), update, Mapping(), WireBodies, mode, Pen);
}

void TSZNWindow::PaintTools(TSurface& surface, TRect update) {
    TKooWindow::PaintTools(surface, update);
    if (CameraTool) CameraTool->PaintRegion(surface, update);
    for (TLightNode& node : LightTools)
        if (node.Handle) node.Handle->PaintRegion(surface, update);
}

// ---- notifications

void TSZNWindow::AboutToChange(TKoerper* object, bool expand) {
    // Has to be called before the change: InvalidateArea measures the place the body has at the
    // time of the call, and afterwards the old place could no longer be found. With expand, the
    // descendants are handled with expand off, so the recursion goes one level deep.
    if (!object) return;
    if (expand)
        for (TKoerper* d : object->Descendants()) AboutToChange(d, false);
    if (IsSceneBody(object)) {
        InvalidateArea(*object, ChangingMargin);
        return;
    }
    const bool camera = object == &SceneRef.Camera;
    const auto light = LightIndex(object);
    if (!camera && !light) {
        InvalidateScene();
        return;
    }
    // A light or the camera: its handle shows it, and the shaded painter's display its light.
    if (TInteraction* handle = camera ? CameraTool.get() : LightHandle(*light)) handle->Invalidate();
    RedrawTools();
    if (ShowsLighting()) InvalidateScene();
}

void TSZNWindow::Changed(TKoerper* object, TChange how) {
    if (!object) return;
    // The value decides two things. The two OwnTransform values leave the marking's frame as it
    // is, the others fit it anew. ThisOnly and OwnTransformExpanded stop at the object, the rest
    // go on to the descendants with a value that stops there. So OwnTransform on an object with
    // two descendants makes two calls with OwnTransformExpanded and refits nothing.
    if (how != TChange::OwnTransform && how != TChange::OwnTransformExpanded) Marking.Refresh();
    if (how != TChange::ThisOnly && how != TChange::OwnTransformExpanded) {
        const TChange inner =
            how == TChange::OwnTransform ? TChange::OwnTransformExpanded : TChange::ThisOnly;
        for (TKoerper* d : object->Descendants()) Changed(d, inner);
    }
    if (IsSceneBody(object)) {
        InvalidateArea(*object, ChangedMargin);
        return;
    }
    // A light or the camera is shown by its handle where it is now.
    const bool camera = object == &SceneRef.Camera;
    const auto light = LightIndex(object);
    if (TInteraction* handle = camera ? CameraTool.get() : light ? LightHandle(*light) : nullptr)
        handle->Invalidate();
    RedrawTools();
    if ((camera || light) && ShowsLighting()) InvalidateScene();
}

void TSZNWindow::WMObjectsChanging(const TObjectsChangingMsg& m) {
    TWaitCursor wait;
    if (!Marking.Contains(m.Object)) AboutToChange(m.Object, true);
}

void TSZNWindow::WMEndTools(const TEndToolsMsg&) {
    if (CameraTool) CameraTool->End();
    for (TLightNode& node : LightTools)
        if (node.Handle && node.Handle->IsActive()) node.Handle->End();
}

void TSZNWindow::WMCameraWindowOpened(const TCameraWindowOpenedMsg&) {
    if (!CameraTool || !CameraTool->IsActive() || !Workspace()) return;
    for (TWindow* w : Workspace()->BroadcastReceivers())
        if (!w->IsDestroyed()) w->Send(TCameraDragStartMsg{&SceneRef.Camera});
}

void TSZNWindow::WMLightsChanged(const TLightsChangedMsg&) {
    // This destroys the old handles, even one that is being edited. A window in the middle of
    // dragging a light must therefore not get the message, which is why WMMouseMove sends it to
    // the other windows only.
    LightTools.clear();
    for (TKoerper& light : SceneRef.Lights) {
        auto* source = dynamic_cast<TLichtquelle*>(&light);
        // A light that is no TLichtquelle still gets a node, with a null handle, to keep the
        // indices equal to those of LightIndex.
        LightTools.push_back({&light, source ? NewLightHandle(*source) : nullptr});
    }
    // The new handles are not editing; the current view offers the lights dialog again.
    if (IsActiveView()) UpdateLightCommand();
    RedrawTools();
    if (ShowsLighting()) InvalidateScene();
}

void TSZNWindow::WMCameraParametersChanged(const TCameraParametersChangedMsg&) {
    RedrawTools();
    if (ShowsLighting()) InvalidateScene();
}

void TSZNWindow::WMCameraMoved(const TCameraChangedMsg&) {
    if (CameraTool) CameraTool->Update();
    RedrawTools();
    // The ambient light and the camera's position enter the shading.
    if (ShowsLighting()) InvalidateScene();
}

void TSZNWindow::WMMarkBody(const TSelectObjectMsg& m) {
    // These modes work with one mark, so the old one goes before the new one is added; otherwise
    // the body joins the marks. The marking is emptied even when the object turns out not to be a
    // body of the scene.
    if (PivotMode() || InAnimationMode()) Marking.Clear();
    if (IsSceneBody(m.Object)) Marking.Add(*m.Object);
    UpdateMarkingCommands();
    UpdateClipboardCommands();
}

void TSZNWindow::WMShowBody(const TCenterOnObjectMsg& m) {
    if (m.Object) CenterOn3D(m.Object->GetCenter());
}

void TSZNWindow::WMToolEnded(const TToolEndedMsg&) {
    EnableRubberBand(true, true);
    UpdateLightCommand();
}

void TSZNWindow::WMClearMarking(const TClearMarkingMsg&) {
    Marking.Clear();
    UpdateMarkingCommands();
    UpdateClipboardCommands();
}

// NewFrame fixes the way of scaling when the frame is made, so a frame from the old mode cannot be
// kept. The next marking brings a new one.
void TSZNWindow::WMMarkingModeChanged(const TMarkingChangedMsg&) {
    if (Frame() || Marking.HasMarks()) {
        DeleteFrame();
        Marking.Clear();
    }
}

void TSZNWindow::ViewScrolled() {
    if (Frame()) Frame()->Invalidate();
    if (CameraTool) CameraTool->Invalidate();
    for (TLightNode& node : LightTools)
        if (node.Handle) node.Handle->Invalidate();
}

// ---- command states

void TSZNWindow::UpdateMarkingCommands() {
    if (!Workspace()) return;
    const bool marked = Marking.HasMarks();
    for (TCommandId id : {Cmd::Delete, Cmd::Edit, Cmd::Move, Cmd::Rotate, Cmd::Scale})
        Workspace()->EnableCommand(id, marked);
}

// Cut and Copy depend on this window's marking, Paste and ClearClipboard on the clipboard, so this
// has to be called after either has changed.
void TSZNWindow::UpdateClipboardCommands() {
    if (!Workspace()) return;
    const bool marked = Marking.HasMarks();
    Workspace()->EnableCommand(Cmd::Cut, marked);
    Workspace()->EnableCommand(Cmd::Copy, marked);
    const bool filled = !BodyClipboard().Empty();
    Workspace()->EnableCommand(Cmd::Paste, filled);
    Workspace()->EnableCommand(Cmd::ClearClipboard, filled);
}

bool TSZNWindow::AnyLightHandleActive() const {
    return std::any_of(LightTools.begin(), LightTools.end(),
                       [](const TLightNode& n) { return n.Handle && n.Handle->IsActive(); });
}

// The lights command is on while no light handle of this window is being edited, so call this
// whenever a handle may have started or ended its editing.
void TSZNWindow::UpdateLightCommand() {
    if (Workspace()) Workspace()->EnableCommand(Cmd::Lights, !AnyLightHandleActive());
}

// ---- depth

void TSZNWindow::UpdateDepthReference() {
    // The first body's box sets the union, so the origin is not drawn in. Boxes of 0..2 and 4..10
    // along an axis give 0..10 and the reference 5, which is the middle of the union and not the
    // mean of the two centres, 4. A scene without bodies gives the default vector.
    bool any = false;
    TVektor lo, hi;
    for (TKoerper& body : SceneRef.Bodies) {
        TVektor a, b;
        body.GetBoundingBox(a, b);
        if (!any) {
            lo = a, hi = b, any = true;
            continue;
        }
        lo = {std::min(lo.a, a.a), std::min(lo.b, a.b), std::min(lo.c, a.c)};
        hi = {std::max(hi.a, b.a), std::max(hi.b, b.b), std::max(hi.c, b.c)};
    }
    SetDepthReference(any ? (lo + hi) / 2.0 : TVektor{});
}

void TSZNWindow::RefreshDepth() {
    if (!Is3D()) return;
    UpdateDepthReference();
    InvalidateScene();
}

// ---- views

void TSZNWindow::CmViewHere(TView view) {
    // The view changes first, because the title is built from ViewName and the frame has to be
    // fitted for the view now shown.
    SwitchView(view);
    Send(TRefreshTitleMsg{});
    Marking.Refresh();
}

void TSZNWindow::CmView3DHere() {
    // The reference is set before the switch, so that the 3D view starts from the bodies as they
    // are now.
    UpdateDepthReference();
    CmView3D();
}

void TSZNWindow::CmZoomArea() {
    Marking.Clear();
    CmZoomRectangle();
}

// ---- mouse

TInteraction* TSZNWindow::ActiveHandle() const {
    // The camera is tested before the lights. WMMouseMove relies on this: once it has ruled out an
    // active camera handle, what comes back here is a light's.
    if (CameraTool && CameraTool->IsActive()) return CameraTool.get();
    for (const TLightNode& node : LightTools)
        if (node.Handle && node.Handle->IsActive()) return node.Handle.get();
    return nullptr;
}

void TSZNWindow::WMLButtonDown(TMouseEvent& e) {
    TKooWindow::WMLButtonDown(e);
    // The frame's handles come first; then an active light or camera handle, or a click on the
    // mark of an inactive one, which starts its editing; then the inside of the frame.
    bool taken = false;
    if (Frame() && Frame()->HitsHandle(e.Pos)) {
        Frame()->LButtonDown(e);
        // The frame is fetched again because handling the click may have deleted it. A frame that
        // is gone counts as not having taken the event.
        taken = Frame() && !Frame()->PassesEvent();
    } else {
        if (TInteraction* handle = ActiveHandle()) {
            handle->LButtonDown(e);
            // A click that the active handle lets pass goes on to the inactive handles, then the
            // frame and last the bodies.
            if (!handle->PassesEvent()) return;
        }
        std::vector<TInteraction*> handles;
        if (CameraTool) handles.push_back(CameraTool.get());
        for (TLightNode& node : LightTools)
            if (node.Handle) handles.push_back(node.Handle.get());
        for (TInteraction* tool : handles) {
            if (tool->IsActive()) continue;
            tool->Activate(e);
            if (!tool->PassesEvent()) {
                PlacePalette(e, tool);
                UpdateLightCommand();
                return;
            }
        }
        if (Frame()) {
            Frame()->LButtonDown(e);
            taken = Frame() && !Frame()->PassesEvent();
        }
    }
    if (taken) return;
    UpdateMarkingCommands();
    UpdateClipboardCommands();
    // Reached when the frame let the click pass but is being dragged. The method has to end here,
    // as the steps below would delete the frame in use.
    if (Frame() && Frame()->IsDragging()) {
        CaptureMouse();
        return;
    }
    // A click that nothing has taken replaces the marking, so the old one goes even when no body
    // is hit afterwards.
    if (Marking.HasMarks()) {
        DeleteFrame();
        Marking.Clear();
    }
    const TVektor2D p = ScreenToWorld(e.Pos);
    // The first body hit in the scene's order is marked, whatever its depth; bodies behind or
    // before it at the same point are not looked at.
    for (TKoerper& body : SceneRef.Bodies)
        if (HitsBody(body, p)) {
            Marking.Add(body);
            break;
        }
    // WMLButtonUp releases the mouse and sets the command states for the marking made here.
    CaptureMouse();
}

void TSZNWindow::WMMouseMove(TMouseEvent& e) {
    TKooWindow::WMMouseMove(e);
    // One tool gets the move, in this order: a frame being dragged, the active camera handle, an
    // active light handle, and last a frame at rest.
    if (Frame() && Frame()->IsDragging()) {
        Frame()->MouseMove(e);
        if (Frame() && !Frame()->PassesEvent()) return;
    } else if (CameraTool && CameraTool->IsActive()) {
        CameraTool->MouseMove(e);
    } else if (TInteraction* light = ActiveHandle()) {
        light->MouseMove(e);
        // The other windows' handles follow the light.
        BroadcastToOthers(TLightsChangedMsg{});
    } else if (Frame()) {
        Frame()->MouseMove(e);
        if (Frame() && !Frame()->PassesEvent()) return;
    }
    if (!CursorSet()) SetViewCursor(TViewCursor::Kreuz);
}

void TSZNWindow::WMLButtonUp(TMouseEvent& e) {
    TKooWindow::WMLButtonUp(e);
    // A frame being dragged has precedence over an active handle. Without the second test the
    // handle could take the release and the frame would not learn that its drag has ended.
    if (TInteraction* handle = ActiveHandle(); handle && !(Frame() && Frame()->IsDragging())) {
        handle->LButtonUp(e);
        if (!handle->PassesEvent()) return;
    }
    if (Frame() && Frame()->IsDragging()) {
        Frame()->LButtonUp(e);
        if (Frame() && !Frame()->PassesEvent()) return;
    }
    ReleaseMouse();
    UpdateMarkingCommands();
    UpdateClipboardCommands();
}

void TSZNWindow::WMRButtonDown(TMouseEvent& e) {
    TKooWindow::WMRButtonDown(e);
    if (!Frame() || !Frame()->IsActive()) return;
    Frame()->RButtonDown(e);
    // The frame is fetched again, as the click may have removed it, and the other windows' tools
    // are ended only when it now has a palette to place.
    if (Frame() && Frame()->GetPalette()) {
        // One tool edits at a time: the other windows end theirs.
        BroadcastToOthers(TEndToolsMsg{});
        PlacePalette(e, Frame());
    }
}

void TSZNWindow::WMLButtonDblClk(TMouseEvent& e) {
    TKooWindow::WMLButtonDblClk(e);
    // CmEdit tests the marking itself, so a double click with nothing marked opens no editor.
    if (!InAnimationMode()) PostCommand(Cmd::Edit);
    UpdateLightCommand();
}

bool TSZNWindow::RubberBandDone(double x0, double y0, double x1, double y1) {
    if (TKooWindow::RubberBandDone(x0, y0, x1, y1)) return true;
    // The rectangle may be dragged in any direction, so its corners are sorted: from (5, 1) to (2,
    // 4) gives u 2..5 and v 1..4.
    const double u0 = std::min(x0, x1), u1 = std::max(x0, x1), v0 = std::min(y0, y1), v1 = std::max(y0, y1);
    const bool one = PivotMode() || InAnimationMode();
    for (TKoerper& body : SceneRef.Bodies) {
        const auto [a, b] = ExtentRect(body);
        // A body has to lie wholly inside, edges included: with u1 = 5, one that reaches 5.1 is
        // left out. The order of the conditions matters, as Add changes the marking and must run
        // only for bodies inside. With one set, the loop ends at the first body really added, not
        // at one that was marked already.
        if (a.a >= u0 && b.a <= u1 && a.b >= v0 && b.b <= v1 && Marking.Add(body) && one) break;
    }
    UpdateMarkingCommands();
    UpdateClipboardCommands();
    return true;
}

// ---- hierarchy, edit and delete

void TSZNWindow::CmHierarchy() {
    TKoerperHierarchieDialog(this, SceneRef).Execute();
    // The dialog changes the hierarchy as the user goes; its result tells nothing.
    SetModified();
}

void TSZNWindow::CmEdit() {
    if (InAnimationMode() || !Marking.HasMarks()) return;
    // A copy, so that the loop does not depend on the marking staying the same while editors open.
    const std::vector<TKoerper*> marked = Marking.Iterate();
    for (TKoerper* body : marked)
        if (auto* mesh = dynamic_cast<TNetzKoerper*>(body); mesh && Workspace())
            Workspace()->OpenMeshEditor(*mesh);
    Marking.Clear();
    UpdateMarkingCommands();
    UpdateClipboardCommands();
}

void TSZNWindow::CmDelete() {
    if (!Marking.HasMarks()) return;
    if (ShowMessage(this, ViewText::Attention, ViewText::DeleteBodies, QuestionIcon) == IdCancel) return;
    // No window keeps a mark on a body that is about to go.
    BroadcastToOthers(TClearMarkingMsg{});
    // Iterate returns a reference to the marking's own list, which Clear empties next; without the
    // copy the loop would find nothing to delete. The marks go before the bodies because they are
    // borrowed pointers.
    const std::vector<TKoerper*> marked = Marking.Iterate();
    Marking.Clear();
    for (TKoerper* body : marked) {
        // What needs the living body comes before DeleteBody: the invalidation measures it and
        // walks its descendants, and the other windows and the mesh editors are told while the
        // pointer is still valid.
        AboutToChange(body, true);
        BroadcastToOthers(TObjectChangingMsg{body});
        BroadcastToOthers(TCloseMeshEditorsMsg{body});
        SceneRef.DeleteBody(body);
        SetModified();
    }
    UpdateMarkingCommands();
    UpdateClipboardCommands();
}

} // namespace ot
