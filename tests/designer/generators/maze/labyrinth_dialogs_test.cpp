// The maze's two dialogs: the extents as the parameter dialog reads, clamps and refuses them,
// the mesh it builds on OK, and the walk-through driven by its buttons out of the maze.

#include "core/dialogs/platform_hosts.h"
#include "designer/generators/maze/labyrinth_dialog.h"
#include "designer/generators/maze/labyrinth_parameter_dialog.h"
#include "platform/gui/string_table.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/maze_resources.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/designer/generators/maze/maze_fixtures.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;
using namespace scenova::MazeControl;
using namespace MazeWall;

constexpr int Ok = 1, Cancel = 2;
constexpr int ForwardButton = 101, BackButton = 102, LeftButton = 103, RightButton = 104;

// Sums over all nets, so the count does not depend on how the mesh is divided among them.
int TriangleCount(const TLabyrinth& m) {
    int n = 0;
    for (const TNetz& net : m.Nets)
        for ([[maybe_unused]] const TDreieck& t : net.Triangles()) ++n;
    return n;
}

// The triangles the cells ask for: 12 per wall box, post and the plate.
int ExpectedTriangles(const TLabyrinth& m) {
    // One plate plus a post at each grid corner: a 3 x 3 maze has 1 + 4 * 4 = 17 boxes, or 204
    // triangles, before its walls are added.
    int boxes = 1 + (m.XExtent() + 1) * (m.YExtent() + 1);
    // Two neighbouring cells share a wall, so counting only South and East takes each one once.
    // The loops start at 0 because the border row and column hold the walls on the outer side of
    // the first cells.
    for (int x = 0; x <= m.XExtent(); ++x)
        for (int y = 0; y <= m.YExtent(); ++y)
            boxes += bool(m.Cell(x, y) & South) + bool(m.Cell(x, y) & East);
    return 12 * boxes;
}

// Gets from the Qt widget back to the dialog object. The property holds a void pointer, so it must
// be cast to TWindow first, and the checked cast then throws if the window is of another type.
TLabyrinthDialog& WalkDialog(TDialogDriver& d) {
    auto* window = static_cast<TWindow*>(d.Widget()->property("otWindow").value<void*>());
    return dynamic_cast<TLabyrinthDialog&>(*window);
}

class MazeDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
    }
    TJourney J;
};

TEST_F(MazeDialogs, ExtentsAreReadClampedOrRefused) {
    struct TCase {
        const char *X, *Y;
        int WantX, WantY;
    };
    // Extents are held between 2 and 25: "1" and "-4" become 2, "30" and "999999" become 25. A
    // leading blank and trailing letters are ignored, so "12abc" reads as 12.
    const TCase cases[] = {
        {"1", "30", 2, 25}, {"12abc", " 5", 12, 5}, {"25", "2", 25, 2}, {"-4", "999999", 2, 25}};
    for (const auto& c : cases) {
        TLabyrinth m;
        J.Expect("Labyrinthparameter", [&](TDialogDriver& d) {
            EXPECT_EQ(d.Text(XEdit), "3");
            EXPECT_EQ(d.Text(YEdit), "3");
            d.Fill(XEdit, c.X);
            d.Fill(YEdit, c.Y);
            d.Click(Ok);
        });
        EXPECT_TRUE(EditLabyrinth(nullptr, m)) << c.X;
        EXPECT_EQ(m.XExtent(), c.WantX) << c.X;
        EXPECT_EQ(m.YExtent(), c.WantY) << c.Y;
        EXPECT_EQ(TriangleCount(m), ExpectedTriangles(m)) << "OK built the mesh of the new cells";
    }

    // Unlike "12abc", these texts have no number at the start, so there is nothing to clamp and
    // the input is refused.
    for (const char* bad : {"", "abc"}) {
        TLabyrinth m;
        J.Expect("Labyrinthparameter", [&](TDialogDriver& d) {
            d.Fill(YEdit, bad);
            // Queued from inside the running answer because the error box opens during the click
            // on OK that follows.
            J.Expect(
                "Eingabefehler", [](TDialogDriver& e) { e.Click(Ok); }, "gültige Zahl");
            d.Click(Ok);
            EXPECT_TRUE(d.Widget()->isVisible()) << "the refused text keeps the dialog open";
            J.Expect("Eingabefehler", [](TDialogDriver& e) { e.Click(Ok); });
            // The button that enters the maze reads the extents as well, and must refuse them with
            // the same message.
            d.Click(Enter);
            d.Click(Cancel);
        });
        EXPECT_FALSE(EditLabyrinth(nullptr, m));
        EXPECT_TRUE(J.AllExpectationsMet());
    }
}

TEST_F(MazeDialogs, OkWithoutChangesRebuildsTheSameMaze) {
    TLabyrinth m;
    m.SetExtents(7, 4);
    // A fixed seed gives the same maze in each run. The extents must be set before the cells are
    // generated, and the cells before the mesh is built from them.
    TRandomGenerator random(11);
    m.Generate(random);
    m.BuildMesh();
    std::vector<int> cells;
    // The ranges run one past the extents 7 and 4 and start at 0, so the border cells are compared
    // too.
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 5; ++y) cells.push_back(m.Cell(x, y));
    const int triangles = TriangleCount(m);
    J.Expect("Labyrinthparameter", [](TDialogDriver& d) { d.Click(Ok); });
    // The extents are unchanged, so OK must keep the cells. A newly generated maze would most
    // likely show up in the comparison below.
    ASSERT_TRUE(EditLabyrinth(nullptr, m));
    std::vector<int> after;
    for (int x = 0; x <= 8; ++x)
        for (int y = 0; y <= 5; ++y) after.push_back(m.Cell(x, y));
    EXPECT_EQ(after, cells);
    EXPECT_EQ(TriangleCount(m), triangles);
}

// "Betrete Labyrinth ..." makes the maze of the typed extents and walks it; the walk ends by
// itself at the entrance, the parameter dialog stays open, and Cancel keeps the new cells
// with the old mesh.
TEST_F(MazeDialogs, WalkThroughTheNewMazeFromItsExitToItsEntrance) {
    TLabyrinth m;
    const int oldTriangles = TriangleCount(m);
    J.Expect("Labyrinthparameter", [&](TDialogDriver& d) {
        d.Fill(XEdit, "6");
        d.Fill(YEdit, "5");
        J.Expect("Labyrinth", [&](TDialogDriver& walk) {
            TLabyrinthDialog& dialog = WalkDialog(walk);
            // The walk starts in the exit row, one beyond the last row of cells: 5 + 1 = 6.
            EXPECT_EQ(dialog.Walk().PosY(), 6);
            // The walk uses the caller's maze and no copy, which is why its Seen marks can be
            // found in m at the end.
            EXPECT_EQ(&dialog.Walk().Maze(), &m);
            // Joined in the order top, bottom, left, right, the labels put north on top, south
            // below, west on the left and east (o) on the right.
            EXPECT_EQ(walk.Text(CompassTop) + walk.Text(CompassBottom) + walk.Text(CompassLeft) +
                          walk.Text(CompassRight),
                      "Nswo");
            EXPECT_TRUE(walk.IsChecked(Corridor));
            walk.Click(LeftButton); // refused in the exit row
            EXPECT_EQ(dialog.Walk().Direction(), North);
            walk.Click(Map);
            EXPECT_EQ(dialog.Mode(), TLabyrinthDialog::TMode::Map);
            walk.Click(BackButton); // refused: the map stays
            EXPECT_EQ(dialog.Mode(), TLabyrinthDialog::TMode::Map);
            walk.Click(ForwardButton);
            EXPECT_EQ(dialog.Mode(), TLabyrinthDialog::TMode::Corridor) << "a step shows the corridor again";
            EXPECT_TRUE(walk.IsChecked(Corridor));
            EXPECT_FALSE(walk.IsChecked(Map));
            walk.Click(BackButton); // back towards the exit row: refused
            EXPECT_EQ(dialog.Walk().PosY(), 5);
            // On from here along the way out (which begins with the step just taken).
            auto way = test::WayOut(m);
            // The forward click above already made this first step. Leaving it in would put every
            // later direction one cell out of place.
            way.erase(way.begin());
            for (int dir : way) {
                // Worked out from the direction the walker really has: 0 goes straight on, -1 is
                // one turn left, 1 one turn right, and 2 an about-turn made of two right turns.
                const int turns = test::TurnsBetween(dialog.Walk().Direction(), dir);
                if (turns == -1) walk.Click(LeftButton);
                if (turns >= 1) walk.Click(RightButton);
                if (turns == 2) walk.Click(RightButton);
                walk.Click(ForwardButton);
            }
            EXPECT_TRUE(dialog.Walk().Finished());
            J.Settle(); // the walk closes its dialog
            // The widget may already be gone once the walk has closed, so it is tested for null
            // before it is asked.
            EXPECT_FALSE(walk.Widget() && walk.Widget()->isVisible());
        });
        d.Click(Enter);
        EXPECT_TRUE(J.AllExpectationsMet());
        EXPECT_TRUE(d.Widget()->isVisible());
        d.Click(Cancel);
    });
    EXPECT_FALSE(EditLabyrinth(nullptr, m));
    EXPECT_EQ(m.XExtent(), 6);
    EXPECT_EQ(m.YExtent(), 5);
    EXPECT_EQ(TriangleCount(m), oldTriangles) << "Cancel leaves the mesh of the 3 x 3 maze";
    // Entering the maze stored the new cells in m at once, so the marks survive although the
    // parameter dialog was cancelled.
    int seen = 0;
    for (int x = 1; x <= 6; ++x)
        for (int y = 1; y <= 5; ++y) seen += bool(m.Cell(x, y) & Seen);
    EXPECT_GT(seen, 0) << "the walk marked the cells it showed";
}

TEST_F(MazeDialogs, TheViewShowsTheCorridorAndTheMap) {
    TLabyrinth m;
    test::WalledMaze(m, 3, 3, 2, 2);
    // Leaves a corridor of two cells. The first step leads from the exit row 4 into (2, 3), and
    // the view then ends at the north wall of (2, 2), one cell ahead.
    test::Open(m, 2, 3, North);
    J.Expect("Labyrinth", [&](TDialogDriver& walk) {
        auto* view = walk.Widget()->findChild<QLabel*>("ctl_222");
        ASSERT_NE(view, nullptr);
        // The contents rectangle leaves out the label's frame, so pixel positions in the images
        // match view coordinates.
        const QSize inside = view->contentsRect().size();
        EXPECT_EQ(inside, QSize(ViewWidth, ViewHeight));
        walk.Click(ForwardButton);
        // Taken only after the step, since the colour expected below depends on standing one cell
        // before the wall: 164 * 0.85 = 139.4 gives 139.
        const QImage corridor = view->pixmap().toImage();
        EXPECT_EQ(corridor.size(), inside);
        // The wall closing the corridor one cell ahead fills the middle: (164, 200, 240) * 0.85.
        EXPECT_EQ(corridor.pixelColor(ViewWidth / 2, ViewHeight / 2), QColor(139, 170, 204));
        walk.Click(Map);
        const QImage map = view->pixmap().toImage();
        EXPECT_EQ(map.pixelColor(2, 2), QColor(192, 192, 192));
        // This walk never reaches the entrance, so it does not end by itself and has to be closed
        // for Execute to return.
        walk.Escape();
    });
    TLabyrinthDialog(nullptr, m).Execute();
    EXPECT_TRUE(J.AllExpectationsMet());
}

} // namespace
} // namespace ot
