// The walk through a maze: the steps it allows and refuses, the compass, what the corridor scans
// find and mark as seen, and the pictures of the corridor and the map.

#include "designer/generators/maze/labyrinth_walk.h"
#include "platform/gui/surface.h"
#include "tests/designer/generators/maze/maze_fixtures.h"

#include <gtest/gtest.h>

namespace ot {
namespace {

using namespace MazeWall;
using W = TLabyrinthWalk;

constexpr int ViewW = 400, ViewH = 300;

TColor PixelAt(const TImage& image, int x, int y) {
    const std::uint32_t p = image.Pixel(x, y);
    return {std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
}

TImage Corridor(TLabyrinthWalk& walk) {
    TImage image(ViewW, ViewH, Colors::White);
    TImagePainter painter(image);
    walk.DrawCorridor(painter.Surface());
    return image;
}

// Follows the way out with the walker's own steps and turns.
void WalkOut(TLabyrinthWalk& walk, const std::vector<int>& way) {
    for (int d : way) {
        const int turns = test::TurnsBetween(walk.Direction(), d);
        if (turns == 2) {
            ASSERT_TRUE(walk.Right());
            ASSERT_TRUE(walk.Right());
        } else if (turns == 1) {
            ASSERT_TRUE(walk.Right());
        } else if (turns == -1) {
            ASSERT_TRUE(walk.Left());
        }
        ASSERT_TRUE(walk.Forward()) << walk.PosX() << "," << walk.PosY();
    }
}

TEST(LabyrinthWalkTest, StartsInTheExitWhereOnlyTheStepIntoTheMazeIsAllowed) {
    TLabyrinth m;
    m.SetExtents(5, 4);
    TRandomGenerator random(5);
    m.Generate(random);
    TLabyrinthWalk walk(m);
    EXPECT_EQ(walk.PosX(), m.ExitColumn());
    EXPECT_EQ(walk.PosY(), 5);
    EXPECT_EQ(walk.Direction(), North);
    EXPECT_FALSE(walk.Left());
    EXPECT_FALSE(walk.Right());
    EXPECT_FALSE(walk.Back());
    EXPECT_EQ(walk.Direction(), North);
    ASSERT_TRUE(walk.Forward());
    EXPECT_EQ(walk.PosY(), 4);
    // Back into the exit row is refused, and so is a step through a standing wall.
    EXPECT_FALSE(walk.Back());
    EXPECT_EQ(walk.PosY(), 4);
    for (int turn = 0; turn < 4; ++turn, walk.Right()) {
        const int before = walk.PosX() * 100 + walk.PosY();
        if (m.Cell(walk.PosX(), walk.PosY()) & walk.Direction()) {
            EXPECT_FALSE(walk.Forward());
            EXPECT_EQ(walk.PosX() * 100 + walk.PosY(), before);
        }
    }
}

TEST(LabyrinthWalkTest, CompassNamesTheDirectionsAroundTheWalker) {
    TLabyrinth m;
    test::WalledMaze(m, 3, 3, 2, 2);
    TLabyrinthWalk walk(m);
    ASSERT_TRUE(walk.Forward());
    using C = std::array<std::string, 4>;
    EXPECT_EQ(walk.Compass(), (C{"N", "s", "w", "o"}));
    walk.Right();
    EXPECT_EQ(walk.Compass(), (C{"o", "w", "N", "s"}));
    walk.Right();
    EXPECT_EQ(walk.Compass(), (C{"s", "N", "o", "w"}));
    walk.Right();
    EXPECT_EQ(walk.Compass(), (C{"w", "o", "s", "N"}));
    walk.Left();
    walk.Left();
    EXPECT_EQ(walk.Compass(), (C{"o", "w", "N", "s"}));
}

// The walker reaches the entrance along the way out; there it stays on the grid whatever it is
// asked to do.
TEST(LabyrinthWalkTest, TheWayOutEndsAtTheEntranceAndNothingLeavesTheGridFromThere) {
    for (std::uint32_t seed : {1u, 2u, 3u, 77u}) {
        TLabyrinth m;
        m.SetExtents(8, 6);
        TRandomGenerator random(seed);
        m.Generate(random);
        TLabyrinthWalk walk(m);
        WalkOut(walk, test::WayOut(m));
        ASSERT_TRUE(walk.Finished());
        EXPECT_EQ(walk.PosY(), 0);
        EXPECT_EQ(m.Cell(walk.PosX(), 0), 0) << "the opened entrance";
        const int x = walk.PosX();
        EXPECT_FALSE(walk.Forward());
        EXPECT_FALSE(walk.Left());
        EXPECT_FALSE(walk.Right());
        EXPECT_FALSE(walk.Back());
        EXPECT_EQ(walk.PosX(), x);
        EXPECT_EQ(walk.PosY(), 0);
        // The corridor picture from there draws only the background.
        const TImage picture = Corridor(walk);
        EXPECT_EQ(PixelAt(picture, ViewW / 2, ViewH / 2 - 5).G, 0) << "dark red sky, no wall";
    }
}

TEST(LabyrinthWalkTest, AWallAheadIsDrawnNearAndHidesWhatLiesBehind) {
    TLabyrinth m;
    test::WalledMaze(m, 3, 4, 2, 2);
    // A corridor from the exit cell (2, 4) up to (2, 2), closed to the north.
    test::Open(m, 2, 4, North);
    test::Open(m, 2, 3, North);
    TLabyrinthWalk walk(m);
    ASSERT_TRUE(walk.Forward());
    ASSERT_TRUE(walk.Forward());
    ASSERT_TRUE(walk.Forward()); // now in (2, 2), the wall just ahead
    EXPECT_FALSE(walk.Forward());
    const TImage picture = Corridor(walk);
    EXPECT_EQ(walk.CentreDepth(), 0);
    EXPECT_EQ(walk.ViewFlags(W::CentreRow, 0), W::FloorFlag | W::AheadFlag | W::LeftFlag | W::RightFlag);
    EXPECT_EQ(walk.ViewFlags(W::CentreRow, 1), 0);
    // The wall at depth 0.5 covers the middle in its near colour: (164, 200, 240) * 0.95.
    EXPECT_EQ(PixelAt(picture, ViewW / 2, ViewH / 2), (TColor{155, 190, 228}));

    // Turned round, the corridor runs two cells deep to the opened exit, beyond which the scan
    // does not look.
    walk.Right();
    walk.Right();
    Corridor(walk);
    EXPECT_EQ(walk.CentreDepth(), 2);
    EXPECT_EQ(walk.ViewFlags(W::CentreRow, 2), W::FloorFlag | W::LeftFlag | W::RightFlag);
}

TEST(LabyrinthWalkTest, ALongCorridorIsScannedTwentyDeepAndFadesToBlack) {
    TLabyrinth m;
    test::WalledMaze(m, 3, 25, 2, 2);
    for (int y = 25; y > 1; --y) test::Open(m, 2, y, North);
    TLabyrinthWalk walk(m);
    ASSERT_TRUE(walk.Forward());
    const TImage open = Corridor(walk);
    EXPECT_EQ(walk.CentreDepth(), W::MaxDepth);
    for (int k = 0; k <= W::MaxDepth; ++k) EXPECT_TRUE(walk.ViewFlags(W::CentreRow, k) & W::FloorFlag) << k;
    EXPECT_EQ(PixelAt(open, ViewW / 2, ViewH / 2 - 2), (TColor{228, 0, 0})) << "the sky at the horizon";
    // The nearest left wall is lighter than one further down the corridor.
    const TColor nearWall = PixelAt(open, 20, ViewH / 2), farWall = PixelAt(open, ViewW / 2 - 30, ViewH / 2);
    EXPECT_GT(nearWall.B, farWall.B);

    // Closed eleven cells ahead, the end wall lies at depth 11.5 and is black.
    m.SetCell(2, 14, m.Cell(2, 14) | North);
    m.SetCell(2, 13, m.Cell(2, 13) | South);
    const TImage closed = Corridor(walk);
    EXPECT_EQ(walk.CentreDepth(), 11);
    EXPECT_EQ(PixelAt(closed, ViewW / 2, ViewH / 2 - 2), (TColor{0, 0, 0}));
}

// Only cells on the walker's line and the rows beside it are marked as seen, and only those
// appear on the map.
TEST(LabyrinthWalkTest, SideScansMarkOnlyTheNearRowsAndTheMapShowsOnlyThem) {
    TLabyrinth m;
    test::WalledMaze(m, 7, 3, 4, 4);
    // The walker's cell (4, 3) opens west into a corridor along row 3, which opens north at
    // its end (1, 3) into (1, 2).
    for (int x = 4; x > 1; --x) test::Open(m, x, 3, West);
    test::Open(m, 1, 3, North);
    TLabyrinthWalk walk(m);
    ASSERT_TRUE(walk.Forward());
    Corridor(walk);
    // Facing north, the corridor to the left lies in rows 4, 3 and 2 at depth 0.
    EXPECT_TRUE(walk.ViewFlags(4, 0) & W::FloorFlag);
    EXPECT_TRUE(walk.ViewFlags(2, 0) & W::FloorFlag);
    EXPECT_TRUE(walk.ViewFlags(2, 1) & W::FloorFlag) << "the left scan runs on along the walking direction";
    EXPECT_TRUE(m.Cell(4, 3) & Seen);
    EXPECT_TRUE(m.Cell(3, 3) & Seen);
    EXPECT_FALSE(m.Cell(2, 3) & Seen);
    EXPECT_FALSE(m.Cell(1, 3) & Seen);
    EXPECT_FALSE(m.Cell(1, 2) & Seen);

    TImage map(ViewW, ViewH, Colors::White);
    {
        TImagePainter painter(map);
        walk.DrawMap(painter.Surface());
    }
    const double cw = ViewW / 9.0, ch = ViewH / 5.0;
    // The north wall of the seen cell (3, 3) is drawn; that of the unseen cell (2, 3) is not.
    EXPECT_EQ(PixelAt(map, int(3.5 * cw), int(3 * ch)), (TColor{0, 0, 0}));
    EXPECT_EQ(PixelAt(map, int(2.5 * cw), int(3 * ch)), (TColor{192, 192, 192}));
    // The walker is a red arrow in its cell.
    EXPECT_EQ(PixelAt(map, int(4.5 * cw), int(3.5 * ch)), (TColor{255, 0, 0}));
}

TEST(LabyrinthWalkTest, FloorLinesStartNearerInTheExitCell) {
    TLabyrinth m;
    test::WalledMaze(m, 3, 3, 2, 2);
    test::Open(m, 2, 3, North);
    TLabyrinthWalk walk(m);
    // In the exit cell the floor lines along the depth start at depth 0.5: nothing is drawn
    // on the bottom rows of the picture, which lie nearer than that.
    const TImage atExit = Corridor(walk);
    ASSERT_TRUE(walk.Forward());
    const TImage inside = Corridor(walk);
    auto blackPixelsInBottomRow = [](const TImage& image) {
        int n = 0;
        for (int x = 0; x < ViewW; ++x) n += image.Pixel(x, ViewH - 1) == 0;
        return n;
    };
    EXPECT_EQ(blackPixelsInBottomRow(atExit), 0);
    EXPECT_GT(blackPixelsInBottomRow(inside), 0);
}

} // namespace
} // namespace ot
