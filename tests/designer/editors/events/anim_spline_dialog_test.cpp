// The speed-curve dialog: the curve edited in its window through the tool bar and the mouse,
// "Default", and a bent curve changing the pose of an animated body.

#include "core/animation/anim_event_list.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/editors/events/anim_spline_dialog.h"
#include "designer/editors/events/event_dialog_editor.h"
#include "designer/editors/spline/anim_spline_window.h"
#include "designer/shell/tool_bars.h"
#include "tests/designer/shell/dialog_checks.h"

#include <QVariant>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;
namespace Cmd = scenova::Cmd;

// Drives the speed-curve dialog with simulated clicks and drags while it runs modally, then checks
// the curve it leaves behind. Execute and Edit return only when their dialog closes, so each test
// first registers an answer with J.Expect, and that answer does the editing and ends with a
// button. The first two tests hand the dialog a bare curve, which changes while the dialog is
// still open. The BentCurveTest fixture reaches the dialog through an event of an animated body
// and measures the body's position before and after.
constexpr int Ok = 1, Cancel = 2, SplineEditor = 103, DefaultButton = 112;
constexpr const char* Title = "Animationsspline";

// The property carries a void pointer, so the cast back must name TWindow first; the dynamic_cast
// then throws std::bad_cast if another kind of window is open.
TAnimSplineDialog& DialogOf(TDialogDriver& d) {
    auto* w = static_cast<TWindow*>(d.Widget()->property("otWindow").value<void*>());
    return dynamic_cast<TAnimSplineDialog&>(*w);
}

// Presses the bar's button of the command as the user does.
void PressButton(TJourney& j, TAnimSplineBar& bar, TCommandId id) {
    const int i = bar.FindCommand(id);
    // A failed ASSERT leaves just this helper; the calling test goes on without the click.
    ASSERT_GE(i, 0);
    // Aims at the middle of the cell: button 2 is hit at two and a half cells from the left.
    j.Click(bar, {i * TSpeedBar::CellSize + TSpeedBar::CellSize / 2, TSpeedBar::CellSize / 2});
    j.Settle();
}

// Makes the node at p current and drags it to q.
void DragNode(TJourney& j, TAnimSplineWindow& w, TVektor2D p, TVektor2D q) {
    // The click comes first and is settled, so that the drag starts on a node that is already
    // current.
    j.Click(w, w.WorldToScreen(p));
    j.Settle();
    j.Drag(w, w.WorldToScreen(p), w.WorldToScreen(q));
    j.Settle();
}

class AnimSplineDialogTest : public ::testing::Test {
protected:
    void SetUp() override { test::UseDesignerResources(); }
    TJourney J;
};

TEST_F(AnimSplineDialogTest, TheBarEditsTheCurveAndDefaultMakesItStraightAgain) {
    TAnimSpline curve;
    J.Expect(Title, [&](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        TAnimSplineDialog& dlg = DialogOf(d);
        TAnimSplineWindow& w = *dlg.CurveWindow();
        EXPECT_FALSE(d.Has(Cancel)) << "every change stays";
        EXPECT_GE(w.ClientSize().X, 200);

        // With the end node current, the new node lands halfway to its neighbour, at (50, 50),
        // which is where DragNode picks it up.
        J.Click(w, w.WorldToScreen(100, 100));
        J.Settle();
        PressButton(J, *dlg.Bar(), Cmd::InsertSupportPoint);
        ASSERT_EQ(curve.NodeCount(), 3u);
        DragNode(J, w, {50.0, 50.0}, {40.0, 90.0});
        PressButton(J, *dlg.Bar(), Cmd::Smooth);
        // This refers to a node inside the curve. Default takes the count from 3 back to 2, so the
        // reference must not be read after that click.
        const TSplineNode2D& middle = *curve.FirstNode()->NextNode();
        EXPECT_GT(middle.GetHandleLength(1), 1.0) << "smoothed";
        PressButton(J, *dlg.Bar(), Cmd::Unsmooth);
        EXPECT_EQ(middle.GetHandleLength(1), 0.0) << "polygonal";

        d.Click(DefaultButton);
        EXPECT_EQ(curve.NodeCount(), 2u);
        // Without a current node there is nothing to delete, hence the disabled button below.
        EXPECT_EQ(w.CurrentNode(), nullptr);
        EXPECT_FALSE(dlg.Bar()->Button(dlg.Bar()->FindCommand(Cmd::Delete)).Enabled);
        d.Click(Ok);
    });
    TAnimSplineDialog(nullptr, curve).Execute();
    EXPECT_TRUE(J.AllExpectationsMet());
    ASSERT_EQ(curve.NodeCount(), 2u);
    EXPECT_EQ(curve.FirstNode()->GetPoint(), (TVektor2D{0.0, 0.0}));
    EXPECT_EQ(curve.LastNode()->GetPoint(), (TVektor2D{100.0, 100.0}));
    // PercentAt takes a fraction of the time and returns percent: on the straight curve 0.5 gives
    // 50.
    EXPECT_NEAR(curve.PercentAt(0.5), 50.0, 1e-9);
}

TEST_F(AnimSplineDialogTest, ACurveWithoutItsEndNodesIsAccepted) {
    TAnimSpline curve;
    J.Expect(Title, [&](TDialogDriver& d) {
        TAnimSplineDialog& dlg = DialogOf(d);
        TAnimSplineWindow& w = *dlg.CurveWindow();
        J.Click(w, w.WorldToScreen(0, 0));
        PressButton(J, *dlg.Bar(), Cmd::InsertSupportPoint);
        // The first insertion halves 0 to 100 at 50, the second halves 0 to 50 at 25. Deleting
        // both ends then leaves 25 and 50.
        PressButton(J, *dlg.Bar(), Cmd::InsertSupportPoint);
        for (double at : {0.0, 100.0}) {
            J.Click(w, w.WorldToScreen(at, at));
            J.Settle();
            PressButton(J, *dlg.Bar(), Cmd::Delete);
        }
        d.Click(Ok);
    });
    TAnimSplineDialog(nullptr, curve).Execute();
    ASSERT_EQ(curve.NodeCount(), 2u);
    EXPECT_EQ(curve.FirstNode()->GetPoint(), (TVektor2D{25.0, 25.0}));
    EXPECT_EQ(curve.LastNode()->GetPoint(), (TVektor2D{50.0, 50.0}));
}

class BentCurveTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDesignerResources();
        auto body = std::make_unique<TNetzKoerper>();
        // The plain pointer is taken before the move, which leaves body null.
        Body = body.get();
        Scene.AddBody(std::move(body));
        Body->Animation = new TAnimEventList;
        auto move = MakeAnimEvent(TAnimEventKind::Translation);
        // A move of 100 over frames 0 to 10 puts the body at 50 in frame 5 as long as the curve is
        // straight.
        move->SetFrames(0, 10);
        move->Value = {100, 0, 0};
        Move = Body->Animation->Append(std::move(move));
    }
    double XAt(int frame) {
        Scene.SetFrame(frame);
        const double x = Body->Frame.Origin.a;
        // Goes back to frame 0 so that each measurement starts from the same pose; the last check
        // of the test relies on it.
        Scene.SetFrame(0);
        return x;
    }
    // Runs the event's dialog, bends its speed curve up in the middle and leaves both dialogs
    // with the button given.
    void Bend(int closeWith) {
        J.Expect("Animationsparameter: Translation", [&](TDialogDriver& d) {
            // The inner answer is registered before SplineEditor is clicked, because the curve
            // dialog opens and closes within that click. The curve dialog is left with Ok in
            // either case, so closeWith alone decides whether the event takes the bent curve.
            J.Expect(Title, [&](TDialogDriver& s) {
                TAnimSplineDialog& dlg = DialogOf(s);
                TAnimSplineWindow& w = *dlg.CurveWindow();
                J.Click(w, w.WorldToScreen(0, 0));
                J.Settle();
                PressButton(J, *dlg.Bar(), Cmd::InsertSupportPoint);
                DragNode(J, w, {50.0, 50.0}, {50.0, 95.0});
                s.Click(Ok);
            });
            d.Click(SplineEditor);
            d.Click(closeWith);
        });
        TEventDialogEditor editor(nullptr, Scene);
        Move->Edit(&editor);
        EXPECT_TRUE(J.AllExpectationsMet());
    }

    TJourney J;
    TSzene Scene;
    // Both pointers refer to objects owned elsewhere: the scene holds the body, the body's event
    // list holds the event.
    TNetzKoerper* Body = nullptr;
    TAnimEvent* Move = nullptr;
};

TEST_F(BentCurveTest, ABentSpeedCurveMovesTheBodyFurtherByTheMiddleFrame) {
    EXPECT_NEAR(XAt(5), 50, 1e-9);
    Bend(Cancel);
    EXPECT_NEAR(XAt(5), 50, 1e-9) << "a cancelled event dialog keeps the old curve";
    EXPECT_EQ(Move->Speed->NodeCount(), 2u);
    // Remembers the address to show that Ok changes the existing curve and does not replace it.
    const TAnimSpline* curve = Move->Speed.get();
    Bend(Ok);
    EXPECT_EQ(Move->Speed.get(), curve) << "the event keeps its curve object";
    EXPECT_EQ(Move->Speed->NodeCount(), 3u);
    // Frame 5 lies at half the time, where the node was dragged to about 95 percent. The loose
    // bound leaves room for the drag's pixel steps.
    EXPECT_GT(XAt(5), 60);
    EXPECT_NEAR(XAt(10), 100, 1e-6) << "the curve still ends at the whole move";
    EXPECT_NEAR(Body->Frame.Origin.a, 0, 1e-9);
}

} // namespace
} // namespace ot
