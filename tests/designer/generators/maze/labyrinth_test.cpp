// The maze body: its cells form a perfect maze with one entrance and one exit, and its mesh holds
// the walls, posts and plate of those cells at the size of the grid.

#include "core/base/random_generator.h"
#include "designer/generators/maze/labyrinth.h"

#include <gtest/gtest.h>

#include <queue>
#include <vector>

namespace ot {
namespace {

using namespace MazeWall;
// Each value is both the bit of a standing wall in a cell and the direction of a step, so one loop
// can test the wall and then walk through the gap.
constexpr int Directions[] = {North, East, South, West};
constexpr double Tolerance = 1e-3;

int CountTriangles(const TNetz& net) {
    int n = 0;
    for ([[maybe_unused]] const TDreieck& t : net.Triangles()) ++n;
    return n;
}

// The pointers reach into the body's own nets, so they hold only while the body lives and its nets
// are not rebuilt.
std::vector<const TNetz*> NetsOf(const TNetzKoerper& body) {
    std::vector<const TNetz*> nets;
    for (const TNetz& net : body.Nets) nets.push_back(&net);
    return nets;
}

// The interior cells one can walk to from (1, 1), each counted once; -1 when one is reached twice
// (a loop).
int ReachableOnce(const TLabyrinth& m) {
    const int X = m.XExtent(), Y = m.YExtent();
    // Holds the direction by which a cell was entered: -1 for not reached yet, 0 for the start.
    // The two extra columns and rows let the maze's own coordinates, which begin at 1, serve as
    // indices.
    std::vector<std::vector<int>> from(std::size_t(X + 2), std::vector<int>(std::size_t(Y + 2), -1));
    std::queue<std::pair<int, int>> open;
    open.push({1, 1});
    from[1][1] = 0;
    int reached = 1;
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        for (int d : Directions) {
            if (m.Cell(x, y) & d) continue;
            const int nx = x + StepX(d), ny = y + StepY(d);
            // The opened entrance and exit lead into border cells, which must not be counted.
            if (nx < 1 || ny < 1 || nx > X || ny > Y) continue;
            // The gap a cell was entered through is open from this side too. Without this skip the
            // step back would look like a second way, and two joined cells would already pass for
            // a loop.
            if (const int came = from[std::size_t(x)][std::size_t(y)]; came > 0 && d == OppositeWall(came))
                continue;
            // In a 2 x 2 block without inner walls, (2, 1) reaches (2, 2) first; (1, 2) then finds
            // it taken, which gives -1.
            if (from[std::size_t(nx)][std::size_t(ny)] >= 0) return -1;
            from[std::size_t(nx)][std::size_t(ny)] = d;
            ++reached;
            open.push({nx, ny});
        }
    }
    return reached;
}

TEST(LabyrinthTest, EveryCellIsReachableByExactlyOneWay) {
    struct TCase {
        int X, Y, WantX, WantY;
    };
    // Extents are held within 2 to 25 on each axis: 1 x 30 becomes 2 x 25, and -5 x 0 becomes 2 x
    // 2.
    const TCase cases[] = {{2, 2, 2, 2},   {3, 3, 3, 3},     {10, 4, 10, 4},
                           {1, 30, 2, 25}, {25, 25, 25, 25}, {-5, 0, 2, 2}};
    for (const auto& c : cases) {
        for (std::uint32_t seed : {1u, 42u, 4711u, 0xDEADBEEFu}) {
            TLabyrinth m;
            m.SetExtents(c.X, c.Y);
            TRandomGenerator random(seed);
            m.Generate(random);
            const int X = m.XExtent(), Y = m.YExtent();
            SCOPED_TRACE(testing::Message() << c.X << " x " << c.Y << " seed " << seed);
            ASSERT_EQ(X, c.WantX);
            ASSERT_EQ(Y, c.WantY);
            // Both sides of every inner wall agree, and a connected maze without loops has
            // exactly X * Y - 1 openings.
            int openings = 0;
            for (int x = 1; x <= X; ++x)
                for (int y = 1; y <= Y; ++y) {
                    // Looking just east and south meets each inner wall once, and the bounds leave
                    // the border out. A 3 x 3 maze has 12 inner walls, of which 8 must be open.
                    if (x < X) {
                        EXPECT_EQ(bool(m.Cell(x, y) & East), bool(m.Cell(x + 1, y) & West)) << x << "," << y;
                        openings += !(m.Cell(x, y) & East);
                    }
                    if (y < Y) {
                        EXPECT_EQ(bool(m.Cell(x, y) & South), bool(m.Cell(x, y + 1) & North))
                            << x << "," << y;
                        openings += !(m.Cell(x, y) & South);
                    }
                    if (x == 1) {
                        EXPECT_TRUE(m.Cell(x, y) & West);
                    }
                    if (x == X) {
                        EXPECT_TRUE(m.Cell(x, y) & East);
                    }
                }
            EXPECT_EQ(openings, X * Y - 1);
            // The number of openings would also fit a maze with a loop in one part and a cut-off
            // cell in another; reaching X * Y cells without a repeat rules that out.
            EXPECT_EQ(ReachableOnce(m), X * Y);
            // One entrance in the north border and one exit in the south border.
            int entrances = 0;
            for (int x = 1; x <= X; ++x) {
                // A border cell carries just the wall it shares with the maze, so 0 marks the
                // opening.
                if (m.Cell(x, 0) == 0) {
                    ++entrances;
                    EXPECT_FALSE(m.Cell(x, 1) & North);
                } else {
                    EXPECT_EQ(m.Cell(x, 0), South);
                    EXPECT_TRUE(m.Cell(x, 1) & North);
                }
                EXPECT_EQ(m.Cell(x, Y + 1), x == m.ExitColumn() ? 0 : North);
                EXPECT_EQ(bool(m.Cell(x, Y) & South), x != m.ExitColumn());
            }
            EXPECT_EQ(entrances, 1);
            for (int y = 1; y <= Y; ++y) {
                EXPECT_EQ(m.Cell(0, y), East);
                EXPECT_EQ(m.Cell(X + 1, y), West);
            }
            EXPECT_EQ(m.Cell(0, 0) | m.Cell(X + 1, 0) | m.Cell(0, Y + 1) | m.Cell(X + 1, Y + 1), 0);
        }
    }
}

TEST(LabyrinthTest, TheSameSeedGivesTheSameMaze) {
    TLabyrinth a, b;
    a.SetExtents(12, 9);
    b.SetExtents(12, 9);
    // One generator for both would have moved on after the first maze, so each gets its own with
    // the same seed.
    TRandomGenerator ra(99), rb(99);
    a.Generate(ra);
    b.Generate(rb);
    for (int x = 0; x < TLabyrinth::GridSize; ++x)
        for (int y = 0; y < TLabyrinth::GridSize; ++y) ASSERT_EQ(a.Cell(x, y), b.Cell(x, y));
}

TEST(LabyrinthTest, MeshHoldsWallsPostsAndPlateAtTheGridsSize) {
    struct TCase {
        int X, Y;
        double SpanX, SpanZ;
    };
    // The longer side plus two cells fills 500 units. For 10 x 4 a cell measures 500 / 12, so the
    // depth is 6 * 500 / 12 = 250.
    const TCase cases[] = {
        {25, 25, 500, 500}, {10, 4, 500, 250}, {3, 3, 500, 500}, {2, 7, 500 * 4 / 9.0, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.X << " x " << c.Y);
        TLabyrinth m;
        m.SetExtents(c.X, c.Y);
        TRandomGenerator random(7);
        m.Generate(random);
        m.BuildMesh();
        const auto nets = NetsOf(m);
        ASSERT_EQ(nets.size(), 3u);
        int walls = 0;
        // Starting at 0 takes in the north and west borders, whose walls stand in the border
        // cells' South and East bits. Each wall is thus counted once, as one box of 12 triangles.
        for (int x = 0; x <= c.X; ++x)
            for (int y = 0; y <= c.Y; ++y) walls += bool(m.Cell(x, y) & South) + bool(m.Cell(x, y) & East);
        EXPECT_EQ(CountTriangles(*nets[0]), 12 * walls);
        // One post stands at each corner of the grid cells: 16 posts, or 192 triangles, for 3 x 3.
        EXPECT_EQ(CountTriangles(*nets[1]), 12 * (c.X + 1) * (c.Y + 1));
        EXPECT_EQ(CountTriangles(*nets[2]), 12);
        TVektor lo, hi;
        m.GetBoundingBox(lo, hi);
        const double s = 500.0 / (std::max(c.X, c.Y) + 2);
        EXPECT_NEAR(hi.a - lo.a, c.SpanX, Tolerance);
        EXPECT_NEAR(hi.c - lo.c, c.SpanZ, Tolerance);
        EXPECT_NEAR(lo.b, -0.12 * s, Tolerance) << "the plate lies under y = 0";
        EXPECT_NEAR(hi.b, s, Tolerance) << "the posts are one cell high";
        EXPECT_NEAR(lo.a + hi.a, 0, Tolerance);
        EXPECT_NEAR(lo.c + hi.c, 0, Tolerance);
    }
}

// Every triangle of every box faces away from its box: the body is wound outward.
TEST(LabyrinthTest, RebuildingFromTheSameCellsGivesTheSameGeometryWoundOutward) {
    TLabyrinth m;
    m.SetExtents(6, 5);
    TRandomGenerator random(3);
    m.Generate(random);
    m.BuildMesh();
    auto corners = [](const TLabyrinth& body) {
        std::vector<double> all;
        for (const TNetz& net : body.Nets)
            for (const TDreieck& t : net.Triangles())
                for (int i = 0; i < 3; ++i) {
                    const TVektor& p = t.Corner(i)->Position;
                    all.insert(all.end(), {p.a, p.b, p.c});
                }
        return all;
    };
    const auto before = corners(m);
    m.BuildMesh();
    // The comparison is exact and in order, so a second build that added to the old nets or
    // changed the order of the triangles would fail.
    EXPECT_EQ(corners(m), before);

    // Each box's twelve triangles: its centre lies behind every one of them.
    for (const TNetz& net : m.Nets) {
        std::vector<const TDreieck*> box;
        for (const TDreieck& t : net.Triangles()) {
            box.push_back(&t);
            if (box.size() < 12) continue;
            TVektor centre;
            // Whichever diagonal splits a face, its six triangle corners average to the middle of
            // that face, so the 36 corners together average to the middle of the box.
            for (const TDreieck* b : box)
                for (int i = 0; i < 3; ++i) centre = centre + b->Corner(i)->Position / 36.0;
            for (const TDreieck* b : box) {
                const TVektor p0 = b->Corner(0)->Position, p1 = b->Corner(1)->Position,
                              p2 = b->Corner(2)->Position;
                // The corner order gives the normal, which must point the same way as the line
                // from the centre to the triangle. A triangle without area gives 0 and fails as
                // well.
                EXPECT_GT(Dot(CrossProduct(p1 - p0, p2 - p0), p0 - centre), 0);
            }
            box.clear();
        }
    }
}

} // namespace
} // namespace ot
