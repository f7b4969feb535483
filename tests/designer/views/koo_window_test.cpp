// The coordinate window: its start, zoom, views, zoom band, grid and grid options dialog, and the
// picture that drags leave alone.

#include "designer/shell/tool_bars.h"
#include "tests/designer/views/views_support.h"

#include "platform/gui/qt_bridge.h"

#include <QImage>
#include <QTest>
#include <cmath>

namespace ot::test {
namespace {

using namespace scenova;

// The picture the scene bar's button of a group shows.
int BarPicture(TMainWindow& frame, TCommandId group) {
    TSpeedBar* bar = frame.SpeedBar();
    const int i = bar ? bar->FindCommand(group) : -1;
    return i < 0 ? -1 : bar->Button(i).Picture;
}

TEST_F(ViewsTest, ANewViewIsFlatFrontAtZoomOneAndZoomsAboutItsMiddle) {
    EXPECT_EQ(W->View(), TView::XY);
    EXPECT_EQ(W->Zoom(), 1.0);
    EXPECT_FALSE(W->Is3D());
    EXPECT_EQ(W->Title(), "Welt / XY-Ansicht (Vorne)");
    const TPoint size = W->ClientSize();
    EXPECT_EQ(W->WorldToScreen(0, 0), (TPoint{size.X / 2 + 1, size.Y / 2 + 1}));

    // Each step keeps the world point in the middle within a pixel of the zoom before it.
    W->CenterOn({37.0, -12.0});
    const TVektor2D middle = W->GetViewCenter();
    std::vector<double> zooms;
    for (int i = 0; i < 6; ++i) {
        const TVektor2D before = W->GetViewCenter();
        const double pixel = 1.0 / W->Zoom();
        Command(*W, Cmd::ZoomIn);
        zooms.push_back(W->Zoom());
        EXPECT_LT(std::fabs(W->GetViewCenter().a - before.a), pixel);
        EXPECT_LT(std::fabs(W->GetViewCenter().b - before.b), pixel);
        EXPECT_LT(std::fabs(W->GetViewCenter().a - middle.a), 1.0);
    }
    EXPECT_EQ(zooms, (std::vector<double>{2, 4, 8, 16, 16, 16}));
    EXPECT_EQ(BarPicture(*Frame, Cmd::ZoomGroup), 216) << "the bar shows zoomed in";
    Command(*W, Cmd::ZoomNormal);
    EXPECT_EQ(BarPicture(*Frame, Cmd::ZoomGroup), 217);
    for (int i = 0; i < 6; ++i) Command(*W, Cmd::ZoomOut);
    EXPECT_EQ(W->Zoom(), 0.0625);
    EXPECT_LT(std::fabs(W->GetViewCenter().a - middle.a), 16.0);

    // A second window and back: the bar shows this window's zoom again.
    auto& other = W->Clone(Frame);
    other.Show();
    Frame->ActivateChild(other);
    J.Settle();
    EXPECT_EQ(BarPicture(*Frame, Cmd::ZoomGroup), 217);
    Frame->ActivateChild(*W);
    J.Settle();
    EXPECT_EQ(BarPicture(*Frame, Cmd::ZoomGroup), 218);
}

TEST_F(ViewsTest, EachViewKeepsItsScrollAndNamesItself) {
    W->CenterOn({100.0, 50.0});
    const TVektor2D front = W->GetViewCenter();
    Command(*W, Cmd::ViewYZ);
    EXPECT_EQ(W->View(), TView::YZ);
    EXPECT_EQ(W->Title(), "Welt / YZ-Ansicht (Links)");
    W->CenterOn({-30.0, 0.0});
    Command(*W, Cmd::ViewXZ);
    EXPECT_EQ(W->Title(), "Welt / XZ-Ansicht (Oben)");
    Command(*W, Cmd::ViewXY);
    EXPECT_EQ(W->GetViewCenter(), front);
    Command(*W, Cmd::ViewYZ);
    EXPECT_NEAR(W->GetViewCenter().a, -30.0, 1.0);

    // Larger y lies higher in the front and left views, larger z lower in the top view.
    const TVektor p{0, 0, 0}, up{0, 10, 10};
    EXPECT_LT(W->ProjectPoint(up).Y, W->ProjectPoint(p).Y);
    Command(*W, Cmd::ViewXZ);
    EXPECT_GT(W->ProjectPoint(up).Y, W->ProjectPoint(p).Y);
}

TEST_F(ViewsTest, TheZoomBandFitsTheRectangleUnlessThatZoomsTooFar) {
    Command(*W, Cmd::ZoomArea);
    EXPECT_EQ(W->MouseMode(), TKooWindow::TMouseMode::ZoomRectangle);
    const TPoint size = W->ClientSize();
    const TPoint a = W->WorldToScreen(0, 0), b = W->WorldToScreen(100, -50);
    J.Drag(*W, a, b);
    EXPECT_EQ(W->MouseMode(), TKooWindow::TMouseMode::Normal);
    EXPECT_NEAR(W->Zoom(), std::min(size.X / 100.0, size.Y / 50.0), 1e-9);
    EXPECT_NEAR(W->GetViewCenter().a, 50, 1);
    EXPECT_NEAR(W->GetViewCenter().b, -25, 1);

    // A band of a few pixels would zoom beyond 50: the zoom stays, the mouse mode returns.
    const double zoom = W->Zoom();
    Command(*W, Cmd::ZoomArea);
    J.Drag(*W, {100, 100}, {102, 101});
    EXPECT_EQ(W->Zoom(), zoom);
    EXPECT_EQ(W->MouseMode(), TKooWindow::TMouseMode::Normal);
}

TEST_F(ViewsTest, GridDotsNeedBothSwitchesAndTheSnapCrossShowsTheSnappedPoint) {
    J.Settle();
    QImage start = J.Grab(*W);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(start.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu) << "no stray pixels";
    const TPoint origin = W->WorldToScreen(0, 0), ten = W->WorldToScreen(10, 0);
    auto dot = [this](TPoint p) { return W->Picture().Pixel(p.X - 1, p.Y - 1); };
    EXPECT_EQ(dot(origin), 0xFFFFFFu);

    W->GridOptions().Snap = true; // "Gitter anzeigen" is on by default
    W->InvalidateScene();
    J.Settle();
    J.Grab(*W);
    EXPECT_EQ(dot(origin), 0x000000u);
    EXPECT_EQ(dot(ten), 0x000000u);
    EXPECT_EQ(W->Picture().Pixel(origin.X + 4, origin.Y - 1), 0xFFFFFFu) << "only the coarse points";

    // A move beside a fine grid point snaps there and shows the cross at it.
    const TPoint near = W->WorldToScreen(10.0 / 3 + 1.2, 0.4);
    QTest::mouseMove(ClientWidget(*W), QPoint(near.X, near.Y));
    J.Settle();
    ASSERT_TRUE(W->GridOptions().CrossDrawn);
    EXPECT_EQ(W->GridOptions().Cross, W->WorldToScreen(10.0 / 3, 0.0));
    QImage shot = J.Grab(*W);
    const TPoint c = W->GridOptions().Cross;
    EXPECT_EQ(shot.pixel(c.X - 3, c.Y) & 0xFFFFFF, 0x000000u) << "the cross inverts white";
    EXPECT_EQ(shot.pixel(c.X, c.Y + 3) & 0xFFFFFF, 0x000000u);
    // Without "Gitter anzeigen" the dots go.
    W->GridOptions().Show = false;
    W->InvalidateScene();
    J.Settle();
    J.Grab(*W);
    EXPECT_EQ(dot(origin), 0xFFFFFFu);
}

TEST_F(ViewsTest, GridOptionsDialogEditsTheRecordOnOkOnly) {
    J.Expect("Gitteroptionen", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(101), "10");
        EXPECT_EQ(d.Text(121), "2");
        EXPECT_FALSE(d.IsChecked(141));
        EXPECT_FALSE(d.IsEnabled(142)) << "shown only while snapping";
        d.Fill(101, "2");
        d.Fill(111, "250");
        d.Fill(131, "0");
        d.Click(141);
        EXPECT_TRUE(d.IsEnabled(142));
        d.Click(1);
    });
    J.Menu(*Frame, {"Optionen", "Gitteroptionen ..."});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    const TGitterOptionen& g = W->GridOptions();
    EXPECT_EQ(g.SpacingH, 4) << "limited to the slider's range";
    EXPECT_EQ(g.SpacingV, 99);
    EXPECT_EQ(g.SubdivisionsV, 0);
    EXPECT_TRUE(g.Snap);
    EXPECT_TRUE(g.Show);

    J.Expect("Gitteroptionen", [](TDialogDriver& d) {
        d.Fill(101, "50");
        d.Click(141);
        d.Click(2);
    });
    J.Menu(*Frame, {"Optionen", "Gitteroptionen ..."});
    J.Settle();
    EXPECT_EQ(W->GridOptions().SpacingH, 4);
    EXPECT_TRUE(W->GridOptions().Snap);
}

TEST_F(ViewsTest, ADragNeverRedrawsTheSceneAndLeavesNoTrail) {
    AddCube("Würfel", {0, 0, 0}, 20);
    J.Settle();
    const QImage before = J.Grab(*W);
    const int renders = W->ScenePaints;
    // A band over empty space: drawn over the picture while it is dragged, then gone.
    QWidget* client = ClientWidget(*W);
    QTest::mousePress(client, Qt::LeftButton, {}, QPoint(20, 20));
    for (int i = 1; i <= 8; ++i) {
        QTest::mouseMove(client, QPoint(20 + 10 * i, 20 + 5 * i));
        J.Settle();
        const QImage during = J.Grab(*W);
        EXPECT_EQ(during.pixel(20, 20) & 0xFFFFFF, 0x000000u) << "the band's corner";
    }
    QTest::mouseRelease(client, Qt::LeftButton, {}, QPoint(100, 60));
    J.Settle();
    EXPECT_EQ(W->ScenePaints, renders) << "the scene was rendered during the drag";
    EXPECT_TRUE(J.Grab(*W) == before) << "a trail is left";
    EXPECT_FALSE(W->Marks().HasMarks());
}

} // namespace
} // namespace ot::test
