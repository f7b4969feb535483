// The mesh editor's commands on the body and its marks: deleting, building triangles, polygons,
// prisms and rotation nets, the nets, repair, normals and orientation, the pivot frame, the body
// file, the info dialog, the material editor and the marking mode.

#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/mesh/netz_koerper.h"
#include "core/mesh/polygon_triangulation.h"
#include "core/scene/szene.h"
#include "core/scene/user_prompt.h"
#include "designer/editors/mesh/krp_file.h"
#include "designer/editors/mesh/mesh_edits.h"
#include "designer/editors/mesh/netz_koerper_info.h"
#include "designer/editors/mesh/ntz_window.h"
#include "designer/editors/mesh/orientation_correction.h"
#include "designer/views/szn_window.h"
#include "platform/system/numbers.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/mesh_editor_resources.h"
#include "resources/scenova/scenova_commands.h"
#include "resources/scenova/scenova_resources.h"
#include "resources/views/views_resources.h"

#include <cmath>

namespace ot {
namespace {

namespace Cmd = scenova::Cmd;
using namespace scenova::MeshText;

constexpr int PrismDecimals = 2, MergeDecimals = 2;
constexpr std::size_t PrismComponents = 3;
// Three marks are the least that enclose an area; a rotation profile needs only two, since a
// single segment already sweeps out a surface.
constexpr std::size_t MinPolygonMarks = 3, MinProfileMarks = 2;

void ShowTooFew(TWindow* parent) { ShowMessage(parent, ErrorTitle, TooFewPoints, StopIcon); }
void BadOutline(TWindow* parent) { ShowMessage(parent, OutlineTitle, OutlineCrosses, StopIcon); }

} // namespace

// ---- points and triangles

void TNTZWindow::CmDeletePoints() {
    // The deletion works from a copy of the marks, because letting go of the body empties the list
    // that says which vertices are to go.
    if (MarkList.Empty() || !BodyPtr) return;
    BroadcastToOthers(TObjectChangingMsg{BodyPtr});
    const TMarkedPointList marks = MarkList;
    // Must come before the deletion: other editors on this body may hold marks, a frame or a drag
    // on the vertices about to be freed.
    ContentFreed();
    DropReferences();
    {
        TWaitCursor wait;
        DeleteMarkedPoints(*BodyPtr, marks);
    }
    Announce();
    SetModified();
}

// Builds into the current net from the marks in their list. Nothing here lets go of references, so
// the marks survive and can serve the next command.
void TNTZWindow::CmMakeTriangles() {
    if (!BodyPtr) return;
    BroadcastToOthers(TObjectChangingMsg{BodyPtr});
    {
        TWaitCursor wait;
        MakeTrianglesFromMarks(CurrentNet(), MarkList);
    }
    NotifyNetChanged();
    BroadcastToOthers(TObjectChangedMsg{BodyPtr});
    SetModified();
}

void TNTZWindow::CmDeleteTriangles() {
    if (MarkList.Empty() || !BodyPtr) return;
    TWaitCursor wait;
    BroadcastToOthers(TObjectChangingMsg{BodyPtr});
    // DeleteMarkedTriangles receives the body but no mark list: the marks reach it as the corner
    // counts PrepareMarks leaves on the triangles. The counting therefore has to happen while the
    // marks still exist, ahead of ContentFreed.
    PrepareMarks();
    // Another editor may be dragging off an edge of a triangle that goes.
    ContentFreed();
    DeleteMarkedTriangles(*BodyPtr);
    Announce();
    DeleteFrame();
    ClearMarks();
    SetModified();
}

void TNTZWindow::CmAssignToNet() {
    if (MarkList.Empty() || !BodyPtr) return;
    TWaitCursor wait;
    BroadcastToOthers(TObjectChangingMsg{BodyPtr});
    // As in CmDeleteTriangles, the selection travels in the triangles' corner counts, so this
    // precedes the letting go.
    PrepareMarks();
    ContentFreed();
    // The target is looked up at the moment of use, after ContentFreed has run, and not kept from
    // before.
    AssignMarkedTriangles(*BodyPtr, CurrentNet());
    Announce();
    DropReferences();
    SetModified();
}

// ---- nets

void TNTZWindow::CmNewNet() {
    if (!BodyPtr) return;
    // Current and Index are left alone: new elements keep going to the net chosen before until the
    // user selects another.
    BodyPtr->AppendNets(std::make_unique<TNetz>());
    RefreshNetMenu();
    UpdateMenus();
    SetModified();
}

void TNTZWindow::CmDeleteNet() {
    if (!BodyPtr) return;
    Announce();
    // Others let go while the net still exists; after DeleteNet their pointers into it would
    // dangle.
    ContentFreed();
    DropReferences();
    DeleteNet(*BodyPtr, CurrentNet());
    // Current may still point to the net just freed, so it is reset together with Index before the
    // menus and the repaint look at it.
    Current = BodyPtr->Nets.First();
    Index = 0;
    RefreshNetMenu();
    UpdateMenus();
    InvalidateScene();
    SetModified();
}

// Takes a position counted from 0. A position without a net is ignored and the old choice stays.
// Choosing a net changes nothing in the body, so the document is not marked as modified.
void TNTZWindow::CmSelectNet(int index) {
    if (!BodyPtr) return;
    TNetz* net = NetAt(*BodyPtr, index);
    if (!net) return;
    Current = net;
    Index = index;
    UpdateMenus();
    InvalidateScene();
}

void TNTZWindow::CmChooseNet() {
    if (!BodyPtr || BodyPtr->Nets.Empty()) return;
    // The dialog counts from 1, the list from 0: with index 5 of 8 nets it opens on 6 in the range
    // 1 to 8, and entering 8 selects index 7.
    std::int16_t value = static_cast<std::int16_t>(CurrentIndex() + 1);
    // The dialog works on 16-bit values, so the count is capped at 32767 before the cast; a larger
    // one would not fit.
    const auto count = static_cast<std::int16_t>(std::min(NetCount(*BodyPtr), int{INT16_MAX}));
    if (TScrollEditDialog(this, ChooseNetTitle, ChooseNetLabel, 1, count, value).Execute() != IdOk) return;
    CmSelectNet(value - 1);
}

// ---- polygons, prisms, rotation nets

void TNTZWindow::CmPolygon() {
    if (!BodyPtr) return;
    if (MarkList.Size() < MinPolygonMarks) return ShowTooFew(this);
    // The marking order is the order of the outline's corners, so the same vertices marked in
    // another order can give a crossing outline and the refusal below.
    const std::vector<TVektor> outline = MarkList.Positions();
    if (!TriangulatePolygon(CurrentNet(), outline, Facing)) return BadOutline(this);
    Send(TNetChangedMsg{Index, BodyPtr});
    SetModified();
}

void TNTZWindow::CmPrism() {
    if (!BodyPtr) return;
    if (MarkList.Size() < MinPolygonMarks) return ShowTooFew(this);
    // The preset runs along the axis the view looks along: (0, 0, 10) in the XY view, (10, 0, 0)
    // in YZ and (0, -10, 0) in any other.
    const TVektor preset = View() == TView::XY   ? TVektor{0, 0, PrismDepth}
                           : View() == TView::YZ ? TVektor{PrismDepth, 0, 0}
                                                 : TVektor{0, -PrismDepth, 0};
    std::string text;
    for (double v : {preset.a, preset.b, preset.c}) text += FormatFixed(v, PrismDecimals) + " ";
    std::optional<std::vector<double>> numbers;
    // Asks until three numbers come out or the user cancels. The text lives outside the loop, so a
    // rejected entry comes back for correcting. Nothing in the body has been touched yet, so
    // Cancel needs no undoing.
    for (;;) {
        if (TEingabeDialog(this, PrismTitle, PrismPrompt, text).Execute() != IdOk) return;
        numbers = ScanNumbers(text, PrismComponents);
        if (numbers && numbers->size() == PrismComponents) break;
        ShowMessage(this, CommonText::Error, ot::ViewText::BadInput, StopIcon);
    }
    const TVektor extrusion{(*numbers)[0], (*numbers)[1], (*numbers)[2]};
    const std::vector<TVektor> outline = MarkList.Positions();
    TNetz& net = CurrentNet();
    // All three target nets are the same one, which puts the whole prism into the current net.
    if (!ExtrudePolygon(outline, Facing, extrusion, net, net, net)) return BadOutline(this);
    Send(TNetChangedMsg{Index, BodyPtr});
    SetModified();
}

void TNTZWindow::MakeRotationNet(int lineX, std::int16_t steps) {
    if (!BodyPtr) return;
    // Repeated marks go before the size test: one vertex marked twice leaves a profile of one
    // point and ends in the message for too few.
    PrepareMarks();
    // The profile in marking order: the order is the shape.
    const std::vector<TVektor> profile = MarkList.Positions();
    if (profile.size() < MinProfileMarks) return ShowTooFew(this);
    // Just the horizontal coordinate of the line counts, so the client y of 0 is arbitrary.
    const double u = ScreenToWorld({lineX, 0}).a;
    // The axis parallel to the view's vertical axis: the sweep's selector is the view's number.
    const auto axis = static_cast<TSweepAxis>(static_cast<int>(View()));
    if (!CurrentNet().AddRotationSweep(profile, Facing, steps, u, axis)) return BadOutline(this);
    Send(TNetChangedMsg{Index, BodyPtr});
    SetModified();
}

// ---- normals, repair, orientation

void TNTZWindow::CmShowNormals() {
    // Highlighted counts as shown: from it, as from All, the command switches to Off.
    Normals = Normals == TNormalsDisplay::Off ? TNormalsDisplay::All : TNormalsDisplay::Off;
    InvalidateScene();
    UpdateMenus();
}

void TNTZWindow::CmCorrectNormals() {
    if (!BodyPtr) return;
    // AskOrientation leaves the display at Off after each question, so the user's choice is kept
    // here and put back once the correction is through.
    const TNormalsDisplay saved = Normals;
    Normals = TNormalsDisplay::Off;
    {
        TWaitCursor wait;
        ContentFreed();
        DropReferences();
        // The correction repairs the body and computes its face normals first.
        CorrectOrientation(*BodyPtr, [this](TDreieck& t) { return AskOrientation(t); });
    }
    Normals = saved;
    Announce();
    SetModified();
}

// Called back for single triangles while the correction runs. OK gives true, any other way of
// closing the message false.
bool TNTZWindow::AskOrientation(TDreieck& triangle) {
    Normals = TNormalsDisplay::Highlighted;
    Highlighted = &triangle;
    // Centres the view on the mean of the corners: (0, 0, 0), (3, 0, 0) and (0, 3, 0) give (1, 1,
    // 0).
    CenterOn3D((triangle.Position(0) + triangle.Position(1) + triangle.Position(2)) / 3.0);
    InvalidateScene();
    // The question shows the arrow, whoever asks under the wait cursor.
    PopWaitCursor();
    const int answer = ShowMessage(this, OrientationTitle, OrientationAsk, StopIcon);
    // Balances the pop above, so the caller's wait cursor is in force again when the correction
    // goes on.
    PushWaitCursor();
    Normals = TNormalsDisplay::Off;
    // The pointer is held no longer than the question, as the correction goes on working on the
    // body's triangles afterwards.
    Highlighted = nullptr;
    RedrawTools();
    return answer == IdOk;
}

void TNTZWindow::CmFlipNormals() {
    if (!BodyPtr) return;
    {
        TWaitCursor wait;
        ContentFreed();
        DropReferences();
        // The repair comes first so that the normals are computed for the triangles that remain;
        // the references were dropped above because it may free elements.
        BodyPtr->CheckConsistency();
        BodyPtr->ComputeFaceNormals();
        FlipAllTriangles(*BodyPtr);
    }
    Announce();
    SetModified();
}

void TNTZWindow::CmSimplify() {
    if (!BodyPtr) return;
    std::string text = FormatFixed(DefaultMergeDistance, MergeDecimals);
    if (TEingabeDialog(this, SimplifyTitle, SimplifyPrompt, text).Execute() != IdOk) return;
    const auto distance = ParseLeadingFloat(text);
    // A text that is no distance simplifies nothing.
    if (!distance || !std::isfinite(*distance) || *distance < 0) {
        ShowMessage(this, CommonText::Error, ot::ViewText::BadInput, StopIcon);
        return;
    }
    {
        TWaitCursor wait;
        ContentFreed();
        DropReferences();
        // The distance arrives rounded to single precision: 0.1 goes in as about 0.1000000015.
        BodyPtr->Simplify(static_cast<double>(static_cast<float>(*distance)));
    }
    Announce();
    SetModified();
}

// Marks and frame go even when the check finds nothing to repair, since that is not known
// beforehand.
void TNTZWindow::CmCheckConsistency() {
    if (!BodyPtr) return;
    ContentFreed();
    DropReferences();
    {
        TWaitCursor wait;
        BodyPtr->CheckConsistency();
    }
    Announce();
    SetModified();
}

void TNTZWindow::CmResetPivot() {
    if (!BodyPtr) return;
    ResetPivotFrame(*BodyPtr);
    SetModified();
}

// ---- the body file

void TNTZWindow::CmSaveBody() {
    if (!BodyPtr) return;
    // The dialog starts with a file pattern in the name and replaces it with the chosen path.
    std::string name = "*" + LoadString(BodyExtension);
    if (TCheckedFileDialog(this, TFileDialogKind::Save, name).Execute() != IdOk) return;
    // Declared outside the block so that the wait cursor has ended before a failure is shown.
    TSaveStatus saved;
    {
        TWaitCursor wait;
        saved = SaveKrpFile(*BodyPtr, WithKrpExtension(std::filesystem::path(name)));
    }
    if (!saved) ShowSaveFailure(this, CommonText::Error, scenova::Text::WriteError, StopIcon, saved);
}

void TNTZWindow::CmLoadBody() {
    if (!BodyPtr) return;
    std::string name = "*" + LoadString(BodyExtension);
    if (TCheckedFileDialog(this, TFileDialogKind::Open, name).Execute() != IdOk) return;
    // Reading goes into a separate body, so marks, frame and nets are given up only after the
    // whole file has been read.
    std::unique_ptr<TNetzKoerper> loaded;
    {
        TWaitCursor wait;
        loaded = ReadKrpFile(std::filesystem::path(name));
    }
    // A file that cannot be read whole leaves the body as it was.
    if (!loaded) {
        ShowMessage(this, CommonText::Error, scenova::Text::FileAccess, StopIcon);
        return;
    }
    Announce();
    ContentFreed();
    DropReferences();
    // The content moves into the existing body object, so pointers to the body in this and other
    // windows stay valid; what pointed into its old nets had to go first.
    TakeKrpContent(*BodyPtr, std::move(*loaded));
    // The scene finds objects by name (scripts, the scene file): a name the file shares with
    // another object of the scene, or none, gets the first free number instead.
    if (BodyPtr->Name.empty() || SceneRef.IsNameTaken(BodyPtr->Name, BodyPtr))
        SceneRef.MakeUniqueName(*BodyPtr,
                                BodyPtr->Name.empty() ? scene_text::DefaultBodyName : BodyPtr->Name);
    Current = BodyPtr->Nets.First();
    Index = 0;
    RefreshNetMenu();
    UpdateMenus();
    InvalidateScene();
    // The name came with the file.
    Send(TRefreshTitleMsg{});
    BroadcastToOthers(TRefreshTitleMsg{});
    SetModified();
}

// ---- dialogs and modes

void TNTZWindow::CmBodyInfo() {
    if (!BodyPtr) return;
    const std::string before = BodyPtr->Name;
    TNetzKoerperInfo(this, SceneRef, *BodyPtr).Execute();
    // The body is tested again because the editor may have been told to close, and let go of it,
    // while the dialog ran. Only a changed name marks the document as modified here.
    if (BodyPtr && BodyPtr->Name != before) SetModified();
    Send(TRefreshTitleMsg{});
    BroadcastToOthers(TRefreshTitleMsg{});
}

void TNTZWindow::CmMaterialEditor() {
    // Calling an empty std::function would throw, so without a material editor the command does
    // nothing.
    if (!BodyPtr || !Parts.MaterialEditor) return;
    Parts.MaterialEditor(*this, CurrentNet().Material);
    SetModified();
}

void TNTZWindow::CmSetMarkingMode(TMarkierungsweise mode) {
    // The setting is stored before the workspace test, so the choice holds even with no frame to
    // show it.
    Settings.Markierungsweise = mode;
    if (!Workspace()) return;
    // Both commands are set each time, which also takes the check off the mode chosen before.
    Workspace()->Frame().CheckCommand(Cmd::ScaleAboutCentre, mode == TMarkierungsweise::ScaleAboutCentre);
    Workspace()->Frame().CheckCommand(Cmd::ScaleAboutAnchor, mode == TMarkierungsweise::ScaleAboutAnchor);
}

void TNTZWindow::CmScaleAboutCentre() { CmSetMarkingMode(TMarkierungsweise::ScaleAboutCentre); }
void TNTZWindow::CmScaleAboutAnchor() { CmSetMarkingMode(TMarkierungsweise::ScaleAboutAnchor); }

} // namespace ot
