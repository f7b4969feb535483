// The spline windows: nodes added, selected, dragged with their handles, inserted, deleted,
// smoothed and flattened; the templates; the node commands' states; the speed-curve window's
// zoom, insertion and axes.

#include "core/animation/anim_spline.h"
#include "designer/editors/spline/anim_spline_window.h"
#include "designer/shell/main_window.h"
#include "designer/shell/tool_bars.h"
#include "tests/designer/shell/dialog_checks.h"

#include <cmath>

namespace ot {
namespace {

using test::TJourney;
namespace Cmd = scenova::Cmd;

// Works the spline windows with mouse clicks, drags and commands, then compares the node list, the
// current node, the state of the commands and single pixels of the painted picture. Each fixture
// owns the spline, shows a window on it inside a host and destroys the host before the spline
// goes. Mouse positions are world points turned into whole pixels, so results of the mouse are
// checked to within half a unit or one unit, while values computed from nodes set directly are
// held to much tighter limits or to equality.
constexpr double Tolerance = 1e-9;

TVektor2D P(double x, double y) { return {x, y}; }

// The window edits the fixture's spline itself, not a copy, so tests read results straight from
// the node list.
class SplineWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDesignerResources();
        Frame = &MakeWindow<TMainWindow>("Scenova", Settings, J.TempDir() / "WIN.INI", TMainWindowParts{});
        Frame->SetClientSize(900, 700);
        J.Show(*Frame);
        W = &MakeWindow<TSpline2DWindow>(Frame, Frame, Spline);
        W->Show();
        // The tests ask the frame for command states, and those follow the active child.
        Frame->ActivateChild(*W);
        W->SetClientSize(600, 400);
        J.Settle();
        // The tests click at world points near the origin, so the view is taken there first.
        W->Send(TToOriginMsg{});
        J.Settle();
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the window is gone by the time the spline and
        // the settings are.
        Frame->Destroy();
        J.Settle();
    }

    // Converted anew on each call, so the result follows the current zoom and scroll position.
    // Screen points should not be kept across a change of view.
    TPoint At(const TVektor2D& p) const { return W->WorldToScreen(p); }
    void Click(const TVektor2D& p, TMouseButton b = TMouseButton::Left) {
        J.Click(*W, At(p), b);
        J.Settle();
    }
    void Command(TCommandId id) {
        // Goes straight to the window, past the enabled state the frame keeps. That lets a test
        // send a command that is disabled and check that it does nothing.
        W->CommandArrived(id);
        J.Settle();
    }
    // Three nodes on the x axis, added by clicks in point-input mode, then the pointer again.
    void ThreeNodes(double a, double b, double c) {
        // The clicked nodes land on whole pixels. Tests that need exact coordinates use
        // PlaceNodes.
        Command(Cmd::NewPoints);
        for (double x : {a, b, c}) Click(P(x, 0));
        Command(Cmd::PointerMode);
    }
    // The same nodes set directly, on whole units.
    void PlaceNodes(std::initializer_list<double> xs) {
        for (double x : xs) Spline.AppendNode(P(x, 0));
        // The nodes went into the spline behind the window's back, so the window is asked to
        // redraw.
        W->RedrawTools();
        J.Settle();
    }
    // Follows i links from the first node, so 0 is the first. The index has to be below NodeCount,
    // which is why the tests check the count beforehand.
    TSplineNode2D& Node(int i) {
        TSplineNode2D* n = Spline.FirstNode();
        while (i-- > 0) n = n->NextNode();
        return *n;
    }

    TJourney J;
    TDesignerSettings Settings;
    TMainWindow* Frame = nullptr;
    TSpline2D Spline;
    TSpline2DWindow* W = nullptr;
};

TEST_F(SplineWindowTest, ClicksInPointInputModeMakeAStraightChain) {
    EXPECT_EQ(W->InputMode(), TSplineWindow::TInputMode::Pointer);
    EXPECT_FALSE(W->LeftBandEnabled());
    W->MouseMove({.Pos = At(P(5, 5))});
    EXPECT_EQ(W->ViewCursor(), TViewCursor::PunktZeiger);
    Command(Cmd::NewPoints);
    W->MouseMove({.Pos = At(P(6, 5))});
    EXPECT_EQ(W->ViewCursor(), TViewCursor::Punkte);
    // The helper sends the command for new points a second time. The mode must stay on rather than
    // toggle, or the clicks would add no nodes.
    ThreeNodes(0, 30, 90);
    ASSERT_EQ(Spline.NodeCount(), 3u);
    EXPECT_NEAR(Node(1).GetPoint().a, 30, 0.5);
    EXPECT_NEAR(Node(1).GetPoint().b, 0, 0.5);
    for (int i = 0; i < 3; ++i) {
        // Compared without tolerance: a clicked node starts with handles of exactly no length.
        EXPECT_EQ(Node(i).GetHandleLength(spline::HandleIn), 0.0);
        EXPECT_EQ(Node(i).GetHandleLength(spline::HandleOut), 0.0);
    }
    EXPECT_EQ(W->CurrentNode(), nullptr) << "point input selects nothing";

    // The picture shows the segment between the nodes.
    const QImage picture = J.Grab(*W);
    // Halfway between the nodes at 30 and 90, away from the marks of both, so a black pixel here
    // can only be the segment.
    const TPoint mid = At(P(60, 0));
    // The mask drops the alpha byte and leaves red, green and blue.
    EXPECT_EQ(picture.pixel(mid.X, mid.Y) & 0xFFFFFF, 0x000000u);
    const TPoint off = At(P(60, 20));
    EXPECT_EQ(picture.pixel(off.X, off.Y) & 0xFFFFFF, 0xFFFFFFu);

    // A node without handles is moved by its point: its handles of no length do not hide it.
    const TVektor2D middle = Node(1).GetPoint();
    // The node is selected first. Its two handles then lie on the same spot as its point, and the
    // drag has to pick the point.
    Click(middle);
    J.Drag(*W, At(middle), At(middle + P(0, 20)));
    J.Settle();
    EXPECT_NEAR(Node(1).GetPoint().b, middle.b + 20, 0.5);
    EXPECT_EQ(Node(1).GetHandleLength(spline::HandleIn), 0.0);

    Command(Cmd::ZoomArea);
    W->MouseMove({.Pos = At(P(7, 5))});
    EXPECT_EQ(W->ViewCursor(), TViewCursor::Lupe) << "the zoom band's cursor comes first";
}

TEST_F(SplineWindowTest, AClickSelectsTheNodeItHitsAndTheCommandsFollow) {
    ThreeNodes(0, 30, 90);
    for (TCommandId id : {Cmd::InsertPointBefore, Cmd::InsertPointAfter, Cmd::ClearMarks, Cmd::Delete})
        EXPECT_FALSE(Frame->IsCommandEnabled(id)) << id.Value;

    // Within three pixels on both axes.
    J.Click(*W, {At(P(0, 0)).X + 3, At(P(0, 0)).Y - 3});
    J.Settle();
    EXPECT_EQ(W->CurrentNode(), &Node(0));
    // The first node has no neighbour before it to insert towards; at the last node the two
    // commands swap roles.
    EXPECT_FALSE(Frame->IsCommandEnabled(Cmd::InsertPointBefore));
    EXPECT_TRUE(Frame->IsCommandEnabled(Cmd::InsertPointAfter));
    EXPECT_TRUE(Frame->IsCommandEnabled(Cmd::ClearMarks));
    EXPECT_TRUE(Frame->IsCommandEnabled(Cmd::Delete));

    // Off by four pixels in x alone, with y exact: one axis beyond the limit is enough to miss.
    // The miss also clears the selection made above.
    J.Click(*W, {At(P(30, 0)).X + 4, At(P(30, 0)).Y});
    J.Settle();
    EXPECT_EQ(W->CurrentNode(), nullptr) << "four pixels off hit nothing";

    Click(P(90, 0));
    EXPECT_TRUE(Frame->IsCommandEnabled(Cmd::InsertPointBefore));
    EXPECT_FALSE(Frame->IsCommandEnabled(Cmd::InsertPointAfter));
    Command(Cmd::InsertPointBefore);
    ASSERT_EQ(Spline.NodeCount(), 4u);
    // The new node sits at index 2 and the former last node has moved to 3, so the new one lies
    // midway between its neighbours.
    EXPECT_EQ(Node(2).GetPoint(), (Node(1).GetPoint() + Node(3).GetPoint()) * 0.5);
    Command(Cmd::ClearMarks);
    EXPECT_EQ(W->CurrentNode(), nullptr);
    EXPECT_FALSE(Frame->IsCommandEnabled(Cmd::ClearMarks));
}

TEST_F(SplineWindowTest, SmoothingGivesHandlesOfAThirdTowardsTheNeighbours) {
    PlaceNodes({0, 30, 90});
    Command(Cmd::Smooth);
    // The neighbours of the node at 30 are 30 and 60 units away. A third of each gives lengths 10
    // and 20, and so tips at 30 - 10 = 20 and 30 + 20 = 50.
    EXPECT_NEAR(Node(1).GetHandleLength(spline::HandleIn), 10, Tolerance);
    EXPECT_NEAR(Node(1).GetHandleLength(spline::HandleOut), 20, Tolerance);
    EXPECT_NEAR(Node(1).GetHandleTip(spline::HandleIn).a, 20, Tolerance);
    EXPECT_NEAR(Node(1).GetHandleTip(spline::HandleOut).a, 50, Tolerance);
    // The end nodes have one neighbour each: 0 + 30 / 3 = 10 for the first and 90 - 60 / 3 = 70
    // for the last.
    EXPECT_NEAR(Node(0).GetHandleTip(spline::HandleOut).a, 10, Tolerance);
    EXPECT_NEAR(Node(2).GetHandleTip(spline::HandleIn).a, 70, Tolerance);
    // Pi between the handles means they point in opposite directions, which makes the curve pass
    // through the node without a corner.
    EXPECT_DOUBLE_EQ(Node(1).HandleAngle, geom::Pi);

    Command(Cmd::Unsmooth);
    // Flattening pulls the tips back exactly onto their nodes, so plain equality holds.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Node(i).GetHandleTip(spline::HandleOut), Node(i).GetPoint());
}

TEST_F(SplineWindowTest, DraggingAHandleKeepsTheAngleWithTheLeftButtonAndFreesItWithTheRight) {
    PlaceNodes({0, 30, 90});
    Command(Cmd::Smooth);
    // Handles are dragged on the current node, so it has to be selected before the press on a tip.
    Click(P(30, 0));
    ASSERT_EQ(W->CurrentNode(), &Node(1));
    // The outgoing tip at (50, 0) turned up to (30, 20): the incoming handle turns down, and grows
    // by what the outgoing one grew (from 20 to 20: not at all).
    J.Drag(*W, At(P(50, 0)), At(P(30, 20)));
    J.Settle();
    EXPECT_FALSE(W->DraggingPoint());
    EXPECT_EQ(W->DraggedHandle(), TSplineWindow::TDrag::None) << "the drag ends with the release";
    const TVektor2D in = Node(1).GetHandleTip(spline::HandleIn),
                    out = Node(1).GetHandleTip(spline::HandleOut);
    EXPECT_NEAR(out.a, 30, 0.5);
    EXPECT_NEAR(out.b, 20, 0.5);
    EXPECT_NEAR(in.a, 30, 0.5);
    EXPECT_NEAR(in.b, -10, 0.5) << "opposite, and as long as before";

    // With the right button the incoming handle stays and the node keeps the new angle.
    J.Drag(*W, At(P(30, 20)), At(P(50, 0)), TMouseButton::Right);
    J.Settle();
    // Compared with the value read before this drag, and tightly, because the incoming handle must
    // not have been touched at all.
    EXPECT_NEAR(Node(1).GetHandleTip(spline::HandleIn).b, in.b, 1e-9);
    EXPECT_NEAR(Node(1).GetHandleTip(spline::HandleIn).a, in.a, 1e-9);
    // The outgoing handle points along +x again and the incoming one along -y, so incoming minus
    // outgoing is -Pi / 2, just as it was Pi after smoothing. Half a unit of pixel error on a
    // handle of length 10 turns it by about 0.05.
    EXPECT_NEAR(Node(1).HandleAngle, -geom::Pi / 2, 0.05) << "a right angle, handle 2 counter-clockwise of 1";

    // The point moves with its handles.
    J.Drag(*W, At(P(30, 0)), At(P(30, 10)));
    J.Settle();
    EXPECT_NEAR(Node(1).GetPoint().b, 10, 0.5);
    EXPECT_NEAR(Node(1).GetHandleTip(spline::HandleIn).b, in.b + 10, 0.5);
}

TEST_F(SplineWindowTest, TheEndsOfAnOpenSplineOfferNoOuterHandle) {
    PlaceNodes({0, 30, 90});
    Command(Cmd::Smooth);
    // The first node's incoming handle lies on its point (length 0), as does nothing else: a
    // press there drags the point, not the handle.
    Click(P(0, 0));
    J.Drag(*W, At(P(0, 0)), At(P(0, 20)));
    J.Settle();
    EXPECT_NEAR(Node(0).GetPoint().b, 20, 0.5);
    Click(P(90, 0));
    J.Drag(*W, At(P(90, 0)), At(P(90, -20)));
    J.Settle();
    EXPECT_NEAR(Node(2).GetPoint().b, -20, 0.5);
    // Had the press caught the outgoing handle instead of the point, the handle would now be about
    // 20 long.
    EXPECT_NEAR(Node(2).GetHandleLength(spline::HandleOut), 0, Tolerance);
}

TEST_F(SplineWindowTest, DeleteNeedsThreeNodesAndLeavesNoneCurrent) {
    Command(Cmd::NewPoints);
    Click(P(0, 0));
    Click(P(40, 0));
    Command(Cmd::PointerMode);
    Click(P(40, 0));
    // With two nodes the command does nothing, and the selection stays as well.
    Command(Cmd::Delete);
    EXPECT_EQ(Spline.NodeCount(), 2u);
    EXPECT_EQ(W->CurrentNode(), &Node(1));
    Command(Cmd::InsertPointBefore);
    // The inserted node lies midway between 0 and 40. Clicking it makes it the current one, as the
    // insertion is not relied on for that.
    Click(P(20, 0));
    ASSERT_EQ(W->CurrentNode(), &Node(1));
    Command(Cmd::Delete);
    EXPECT_EQ(Spline.NodeCount(), 2u);
    EXPECT_EQ(W->CurrentNode(), nullptr);
    EXPECT_FALSE(Frame->IsCommandEnabled(Cmd::Delete));
}

TEST_F(SplineWindowTest, TemplatesReplaceTheNodesAndTheMenuShowsTheClosedFlag) {
    PlaceNodes({0, 30, 90});
    // Selects a node of the old spline, so that the check below proves the template has let go of
    // it before its node disappears.
    Click(P(30, 0));
    Command(Cmd::TemplateCircle);
    EXPECT_EQ(Spline.NodeCount(), 10u);
    EXPECT_TRUE(Spline.Closed);
    EXPECT_EQ(W->CurrentNode(), nullptr);
    // The template set the flag in the spline, and the menu has to follow without the command for
    // closing having been used.
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::ClosedSpline));
    // On a closed spline the first node has an incoming handle: after smoothing it is dragged.
    Command(Cmd::Smooth);
    // The tip is read after smoothing and before the drag, as the start of the drag and the base
    // for the expected height.
    const TVektor2D first = Node(0).GetPoint(), tip = Node(0).GetHandleTip(spline::HandleIn);
    Click(first);
    ASSERT_EQ(W->CurrentNode(), &Node(0));
    J.Drag(*W, At(tip), At(tip + P(0, 15)));
    J.Settle();
    EXPECT_NEAR(Node(0).GetHandleTip(spline::HandleIn).b, tip.b + 15, 0.5);

    // Replaces the ten nodes of the circle instead of adding to them, and opens the spline again.
    Command(Cmd::TemplateSpiral);
    EXPECT_EQ(Spline.NodeCount(), 40u);
    EXPECT_FALSE(Spline.Closed);
    EXPECT_FALSE(Frame->IsCommandChecked(Cmd::ClosedSpline));
    Command(Cmd::ClosedSpline);
    EXPECT_TRUE(Spline.Closed);
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::ClosedSpline));
}

TEST_F(SplineWindowTest, AClosedSplineEvaluatedMeanwhileStillShowsOnlyItsNodes) {
    Command(Cmd::TemplateCircle);
    Spline.RebuildTables(); // appends the copy of the first node
    ASSERT_EQ(Spline.NodeCount(), 11u);
    Click(Node(0).GetPoint());
    EXPECT_EQ(W->CurrentNode(), &Node(0)) << "not the copy on the same point";
    // The click has also taken the copy out again: 11 nodes are back to 10.
    EXPECT_EQ(Spline.NodeCount(), 10u);
}

TEST(SplineSegmentSteps, FollowTheBendOfTheSegment) {
    // A straight segment with zero handles still has its cubic terms: 17 pieces for 100 units.
    EXPECT_EQ(TSpline2DWindow::SegmentSteps(P(0, 0), P(0, 0), P(100, 100), P(100, 100)), 17);
    // Four equal points still make one piece, not zero.
    EXPECT_EQ(TSpline2DWindow::SegmentSteps(P(0, 0), P(0, 0), P(0, 0), P(0, 0)), 1);
    // 181 is the whole part of the square root of 32767, the largest signed 16-bit number, so even
    // a huge segment stays at a bounded number of pieces.
    EXPECT_EQ(TSpline2DWindow::SegmentSteps(P(0, 0), P(0, 0), P(1e9, 0), P(1e9, 0)), 181)
        << "held to 16 bits";
}

// ---- the speed-curve window

class AnimSplineWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDesignerResources();
        Host = &MakeWindow<TWindow>(nullptr, "Host");
        Host->SetClientSize(400, 400);
        Bar = &MakeWindow<TAnimSplineBar>(Host, "Tools", true);
        W = &MakeWindow<TAnimSplineWindow>(Host, Curve);
        // Connects the bar to the window, so that its buttons follow the current node. The tests
        // read the states from there, as this host is a plain window.
        W->SetToolPalette(Bar);
        // Left, top, right and bottom: the window is 216 wide and 187 high, the same size the
        // first zoom check uses.
        W->Move({10, 40, 10 + 216, 40 + 187});
        J.Show(*Host);
        W->Show();
        J.Settle();
    }
    void TearDown() override {
        Host->Destroy();
        J.Settle();
    }
    bool Enabled(TCommandId id) const { return Bar->Button(Bar->FindCommand(id)).Enabled; }
    void Command(TCommandId id) {
        W->CommandArrived(id);
        J.Settle();
    }

    TJourney J;
    // Starts as the straight line from (0, 0) to (100, 100), with a node at each end.
    TAnimSpline Curve;
    TWindow* Host = nullptr;
    TAnimSplineBar* Bar = nullptr;
    TAnimSplineWindow* W = nullptr;
};

TEST_F(AnimSplineWindowTest, ZoomFitsTheSquareAndItsLabelsAndCentresIt) {
    // The square of 100 units plus a margin on both sides needs 100 + 2 * 30 = 160 across and 100
    // + 2 * 16 = 132 down. 216 / 160 = 1.35 and 187 / 132 = 1.417, and the larger one is taken.
    EXPECT_NEAR(TAnimSplineWindow::FitZoom(216, 187, 30, 16), 187.0 / 132.0, 1e-12);
    // Here the width wins: 400 / 160 = 2.5 against 100 / 132 = 0.76.
    EXPECT_NEAR(TAnimSplineWindow::FitZoom(400, 100, 30, 16), 400.0 / 160.0, 1e-12) << "the larger fit";
    EXPECT_FALSE(W->BroadcastsToOthers());
    EXPECT_GT(W->Zoom(), 1.0);
    const TVektor2D centre = W->GetViewCenter();
    // One pixel is 1 / Zoom world units, so the centre may be off by a pixel at most.
    EXPECT_NEAR(centre.a, 50, 1 / W->Zoom());
    EXPECT_NEAR(centre.b, 50, 1 / W->Zoom());

    const double zoom = W->Zoom();
    W->Resized(300, 0);
    EXPECT_EQ(W->Zoom(), zoom) << "no height, no change";

    // The axes in red, the curve in black.
    const QImage picture = J.Grab(*W);
    const TPoint o = W->WorldToScreen(0, 0), x1 = W->WorldToScreen(100, 0), mid = W->WorldToScreen(50, 50);
    EXPECT_EQ(picture.pixel((o.X + x1.X) / 2, o.Y) & 0xFFFFFF, 0xFF0000u);
    bool dark = false;
    // Rounding may put the line one pixel above or below the computed point, so three rows are
    // searched.
    for (int dy = -1; dy <= 1; ++dy) dark = dark || (picture.pixel(mid.X, mid.Y + dy) & 0xFFFFFF) == 0;
    EXPECT_TRUE(dark) << "the straight curve runs through the middle";
}

TEST_F(AnimSplineWindowTest, InsertGoesAfterTheCurrentNodeOrBeforeTheLastAndTheBarFollows) {
    for (TCommandId id : {Cmd::InsertSupportPoint, Cmd::ClearMarks, Cmd::Delete}) EXPECT_FALSE(Enabled(id));
    Command(Cmd::InsertSupportPoint);
    EXPECT_EQ(Curve.NodeCount(), 2u) << "nothing without a current node";

    J.Click(*W, W->WorldToScreen(100, 100));
    J.Settle();
    ASSERT_EQ(W->CurrentNode(), Curve.LastNode());
    for (TCommandId id : {Cmd::InsertSupportPoint, Cmd::ClearMarks, Cmd::Delete}) EXPECT_TRUE(Enabled(id));
    // The command is enabled, yet with two nodes left it must change nothing.
    Command(Cmd::Delete);
    EXPECT_EQ(Curve.NodeCount(), 2u) << "the identity curve keeps both nodes";
    // The last node is current and has nothing after it, so the new one goes before it, midway
    // between (0, 0) and (100, 100).
    Command(Cmd::InsertSupportPoint);
    ASSERT_EQ(Curve.NodeCount(), 3u);
    EXPECT_EQ(Curve.FirstNode()->NextNode()->GetPoint(), (P(50, 50)));
    // The new node's mark shows whole where it crosses the curve, its other stroke as well.
    const QImage picture = J.Grab(*W);
    const TPoint mark = W->WorldToScreen(50, 50);
    EXPECT_EQ(picture.pixel(mark.X, mark.Y) & 0xFFFFFF, 0x000000u);
    EXPECT_EQ(picture.pixel(mark.X + 3, mark.Y - 3) & 0xFFFFFF, 0x000000u);

    J.Click(*W, W->WorldToScreen(0, 0));
    J.Settle();
    Command(Cmd::InsertSupportPoint);
    // Now the first node is current, and the new one lies midway between it and (50, 50). The
    // curve has four nodes: 0, 25, 50 and 100.
    EXPECT_EQ(Curve.FirstNode()->NextNode()->GetPoint(), (P(25, 25))) << "after the first node";

    J.Click(*W, W->WorldToScreen(50, 50));
    J.Settle();
    Command(Cmd::Delete);
    EXPECT_EQ(Curve.NodeCount(), 3u);
    EXPECT_FALSE(Enabled(Cmd::Delete));
    // The ends are free: the first node may go as well.
    J.Click(*W, W->WorldToScreen(0, 0));
    J.Settle();
    Command(Cmd::Delete);
    // The former second node has become the start of the curve.
    EXPECT_EQ(Curve.FirstNode()->GetPoint(), (P(25, 25)));
}

} // namespace
} // namespace ot

namespace ot {
namespace {

class OriginSplineWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDesignerResources();
        Frame = &MakeWindow<TMainWindow>("Scenova", Settings, J.TempDir() / "WIN.INI", TMainWindowParts{});
        J.Show(*Frame);
        // The nodes are there before the window is made, so no redraw has to be asked for.
        for (double x : {0.0, 40.0, 80.0}) Spline.AppendNode(P(x, 20));
        W = &MakeWindow<TOriginSplineWindow>(Frame, Frame, Spline);
        W->Show();
        Frame->ActivateChild(*W);
        W->SetClientSize(400, 300);
        J.Settle();
        W->Send(TToOriginMsg{});
        J.Settle();
    }
    void TearDown() override {
        Frame->Destroy();
        J.Settle();
    }
    TJourney J;
    TDesignerSettings Settings;
    TMainWindow* Frame = nullptr;
    TSpline2D Spline;
    TOriginSplineWindow* W = nullptr;
};

TEST_F(OriginSplineWindowTest, EndsStayWhereTheyAreAndTheOriginIsMarked) {
    EXPECT_TRUE(W->FixedEnds());
    J.Click(*W, W->WorldToScreen(80, 20));
    J.Settle();
    ASSERT_EQ(W->CurrentNode(), Spline.LastNode());
    EXPECT_FALSE(Frame->IsCommandEnabled(Cmd::Delete));
    // Sent to the window directly although the frame shows it disabled: the window itself has to
    // refuse it.
    W->CommandArrived(Cmd::Delete);
    J.Drag(*W, W->WorldToScreen(80, 20), W->WorldToScreen(80, 60));
    J.Settle();
    EXPECT_EQ(Spline.NodeCount(), 3u);
    // Exact, because neither the deletion nor the drag may have touched the point that was set
    // directly.
    EXPECT_EQ(Spline.LastNode()->GetPoint(), P(80, 20));

    J.Click(*W, W->WorldToScreen(40, 20));
    J.Settle();
    EXPECT_TRUE(Frame->IsCommandEnabled(Cmd::Delete));
    // The same drag as on the end node, so only the node's place in the chain explains the
    // different result.
    J.Drag(*W, W->WorldToScreen(40, 20), W->WorldToScreen(40, 60));
    J.Settle();
    EXPECT_NEAR(Spline.FirstNode()->NextNode()->GetPoint().b, 60, 1);

    // The arrow along x from the origin, in red.
    const QImage picture = J.Grab(*W);
    const TPoint o = W->WorldToScreen(0, 0);
    EXPECT_EQ(picture.pixel(o.X + 25, o.Y) & 0xFFFFFF, 0xFF0000u);
    // Three pixels below the arrow the picture is white, so the red found above belongs to a thin
    // line and not to a filled area.
    EXPECT_EQ(picture.pixel(o.X + 25, o.Y + 3) & 0xFFFFFF, 0xFFFFFFu);
}

} // namespace
} // namespace ot
