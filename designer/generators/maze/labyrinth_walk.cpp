/*
 * Moves a walker through a maze's cells and draws what he sees, as a perspective corridor or as a
 * map. A move tests the walls of the current cell and returns false, changing nothing, when it is
 * refused. DrawCorridor first scans the cells visible from the walker into a grid of flags by row
 * and depth, then paints that grid from far to near. The scan also marks cells as seen in the
 * maze, and DrawMap shows just those, so the map grows through corridor drawings.
 */
#include "designer/generators/maze/labyrinth_walk.h"

#include "designer/generators/maze/labyrinth.h"
#include "platform/gui/surface.h"

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

using namespace MazeWall;

// The perspective: a point at lateral offset u, height h (down) and depth w is drawn at
// centre + (u, h) * height / (w + EyeDistance).
constexpr double EyeDistance = 0.7;
constexpr double FloorHeight = 0.5, WallHalfHeight = 0.4, PostHalfHeight = 0.5;
// WallInset is CellHalf less PostHalfWidth (0.5 - 0.04 = 0.46), so walls end where the posts
// begin.
constexpr double PostHalfWidth = 0.04, WallInset = 0.46, CellHalf = 0.5;
// Walls and posts fade to black at this depth.
constexpr double FadeDepth = 10.0;
constexpr int FloorLineWidth = 3;
constexpr int Bands = 20;
// With 20 bands the last steps reach 12 * 19 = 228 and 6 * 19 = 114; larger steps or more bands
// must still fit into a byte.
constexpr int SkyStep = 12, GroundStep = 6; // colour steps of the background bands
constexpr TColor MapBackground{192, 192, 192};
constexpr TColor ArrowColour{255, 0, 0};
// The arrow's corners lie this many times closer to the cell's centre than its sides.
constexpr double ArrowScale = 2.5;

struct TView {
    int W, H, Cx, Cy;
    explicit TView(const TSurface& s) : W(s.Width()), H(s.Height()), Cx(W / 2), Cy(H / 2) {}
    // Depth must stay above -0.7, or the divisor reaches zero. The nearest point drawn is the near
    // edge of the walker's cell at -0.5, which leaves 0.2. With H = 120, a point at u = 0.5 and w
    // = 0.5 has scale 100 and lands 50 pixels right of the centre.
    TPoint Project(double u, double h, double w) const {
        const double scale = H / (w + EyeDistance);
        return {static_cast<std::int32_t>(Cx + u * scale), static_cast<std::int32_t>(Cy + h * scale)};
    }
};

// Depth 0 gives 1, depth 5 gives 0.5, and from 10 on it is 0. Slightly negative depths give more
// than 1, which is why Shade limits its result to 255.
double Fade(double depth) { return std::max(0.0, (FadeDepth - depth) / FadeDepth); }
std::uint8_t Shade(double value, double f) { return std::uint8_t(std::min(255.0, value * f)); }

struct TPoint3 {
    double U, H, W;
};

void DrawQuad(TSurface& s, const TView& v, const TPoint3 (&q)[4], TColor colour) {
    const TPoint p[4] = {v.Project(q[0].U, q[0].H, q[0].W), v.Project(q[1].U, q[1].H, q[1].W),
                         v.Project(q[2].U, q[2].H, q[2].W), v.Project(q[3].U, q[3].H, q[3].W)};
    s.SetPen(Colors::Black, 1);
    s.Polygon(p, &colour);
}

// The shade follows the second end. For side walls the callers pass the near end second, so a wall
// beside the walker at -0.46 has factor 1.046.
void DrawWall(TSurface& s, const TView& v, double u1, double w1, double u2, double w2) {
    const double f = Fade(w2);
    const TColor colour{Shade(164, f), Shade(200, f), Shade(240, f)};
    const TPoint3 q[4] = {{u1, -WallHalfHeight, w1},
                          {u2, -WallHalfHeight, w2},
                          {u2, WallHalfHeight, w2},
                          {u1, WallHalfHeight, w1}};
    DrawQuad(s, v, q, colour);
}

void DrawPost(TSurface& s, const TView& v, double a, double b) {
    const double f = Fade(b);
    const TColor colour{0, Shade(255, f), Shade(128, f)};
    // Only the side face turned towards the line of sight can be seen: a post at -0.5 shows the
    // face at -0.46, one at 0.5 the face at 0.46.
    const double side = a <= 0 ? a + PostHalfWidth : a - PostHalfWidth;
    const double near = b - PostHalfWidth, far = b + PostHalfWidth;
    const TPoint3 sideFace[4] = {{side, -PostHalfHeight, near},
                                 {side, -PostHalfHeight, far},
                                 {side, PostHalfHeight, far},
                                 {side, PostHalfHeight, near}};
    DrawQuad(s, v, sideFace, colour);
    const TPoint3 front[4] = {{a - PostHalfWidth, -PostHalfHeight, near},
                              {a + PostHalfWidth, -PostHalfHeight, near},
                              {a + PostHalfWidth, PostHalfHeight, near},
                              {a - PostHalfWidth, PostHalfHeight, near}};
    DrawQuad(s, v, front, colour);
}

void DrawFloorLine(TSurface& s, const TView& v, double u1, double w1, double u2, double w2) {
    s.SetPen(Colors::Black, FloorLineWidth);
    s.Line(v.Project(u1, FloorHeight, w1), v.Project(u2, FloorHeight, w2));
}

// Dark red bands above the horizon, grey ones below, lighter towards the walker.
void DrawBackground(TSurface& s, const TView& v) {
    // The upper half runs from black at the top edge to its brightest red at the horizon, the
    // lower half from black at the horizon to its lightest grey at the bottom. The extra pixels on
    // the rectangles overlap neighbouring bands, so rounding leaves no gaps.
    const double band = v.Cy / double(Bands);
    for (int i = 0; i < Bands; ++i) {
        const auto top = static_cast<std::int32_t>(band * i),
                   bottom = static_cast<std::int32_t>(band * (i + 1));
        s.FillRect({0, top, v.W + 1, bottom + 1}, TColor{std::uint8_t(SkyStep * i), 0, 0});
        const auto grey = std::uint8_t(GroundStep * i);
        s.FillRect({0, v.Cy + top, v.W + 1, v.Cy + bottom + 2}, TColor{grey, grey, grey});
    }
}

} // namespace

// The walk starts one row below the maze, under the exit, facing north. The extents are taken
// once, so they must not change during a walk.
TLabyrinthWalk::TLabyrinthWalk(TLabyrinth& maze)
    : Body(maze), X(maze.ExitColumn()), Y(maze.YExtent() + 1), Dir(North), MazeX(maze.XExtent()),
      MazeY(maze.YExtent()) {}

bool TLabyrinthWalk::InExitRow() const { return Y == MazeY + 1; }

// Once the entrance is reached nothing moves: the border row is no place to walk along, and a
// step north from it would leave the grid.
bool TLabyrinthWalk::Forward() {
    // The test on ny lets the walker leave the exit row but not return to it. In a maze of 3 rows
    // he starts in row 4 and may enter row 3; from there a step south is refused although the wall
    // is open. The current cell's wall bit is enough, as Generate opens a passage on both sides.
    const int nx = X + StepX(Dir), ny = Y + StepY(Dir);
    if (Finished() || (Body.Cell(X, Y) & Dir) || ny >= MazeY + 1 || ny < 0 || nx < 0 || nx > MazeX + 1)
        return false;
    X = nx, Y = ny;
    return true;
}

// Steps backwards without turning, so the view keeps its direction.
bool TLabyrinthWalk::Back() {
    const int back = OppositeWall(Dir);
    const int nx = X + StepX(back), ny = Y + StepY(back);
    if (Finished() || (Body.Cell(X, Y) & back) || ny >= MazeY + 1 || ny < 0 || nx < 0 || nx > MazeX + 1)
        return false;
    X = nx, Y = ny;
    return true;
}

bool TLabyrinthWalk::Left() {
    // Without turns in the exit row the walker faces north there, and DrawCorridor can count the
    // cells ahead of him as Y - 1.
    if (Finished() || InExitRow()) return false;
    Dir = TurnLeft(Dir);
    return true;
}

bool TLabyrinthWalk::Right() {
    if (Finished() || InExitRow()) return false;
    Dir = TurnRight(Dir);
    return true;
}

// The order is ahead, behind, left, right, matching the compass fields of the dialog.
std::array<std::string, 4> TLabyrinthWalk::Compass() const {
    switch (Dir) {
    case East:
        return {"o", "w", "N", "s"};
    case South:
        return {"s", "N", "o", "w"};
    case West:
        return {"w", "o", "s", "N"};
    default:
        return {"N", "s", "w", "o"};
    }
}

// Limits the map row, not the depth. From the exit row the scan may run along the border cells,
// whose north bits are the outer wall; from inside it must not leave through the open exit.
int TLabyrinthWalk::DepthLimit() const { return InExitRow() ? MazeY + 1 : MazeY; }

bool TLabyrinthWalk::Visitable(const TScan& at) const {
    return at.Depth <= MaxDepth && at.Row >= 0 && at.Row < Rows && at.X >= 1 && at.X <= MazeX && at.Y >= 1 &&
           at.Y <= DepthLimit();
}

// Visits the cells along the walking direction from the given one; an open side starts a scan
// of that side one row over. The centre scan visits the walker's own cell in any case.
void TLabyrinthWalk::Scan(TScan at, TSide side) {
    const int left = TurnLeft(Dir), right = TurnRight(Dir);
    // The walker's own cell is visited even when Visitable refuses it, as in row 0 at the
    // entrance. Later cells are checked here before Grid is indexed.
    for (bool first = side == TSide::Centre; first || Visitable(at); first = false) {
        std::uint16_t& flags = Grid[std::size_t(at.Row)][std::size_t(at.Depth)];
        // A row and depth always stand for the same map cell during one scan, so reaching it again
        // simply writes the same flags.
        flags = FloorFlag;
        // The map learns only the walker's line and the rows directly beside it, though the
        // corridor view may look further sideways.
        if (std::abs(at.Row - CentreRow) <= 1) Body.MarkSeen(at.X, at.Y);
        switch (side) {
        case TSide::Centre:
            Centre = at.Depth;
            break;
        case TSide::Left:
            LeftDepth = std::max(LeftDepth, at.Depth);
            break;
        case TSide::Right:
            RightDepth = std::max(RightDepth, at.Depth);
            break;
        }
        LowestRow = std::min(LowestRow, at.Row);
        HighestRow = std::max(HighestRow, at.Row);

        const int walls = Body.Cell(at.X, at.Y);
        // A left scan opens only further left scans, and a right scan only right ones. The row
        // therefore moves steadily outwards until Visitable stops it, and the scans cannot circle.
        if (side != TSide::Right) {
            if (walls & left)
                flags |= LeftFlag;
            else
                ExploreLeft({at.X + StepX(left), at.Y + StepY(left), at.Row - 1, at.Depth});
        }
        if (side != TSide::Left) {
            if (walls & right)
                flags |= RightFlag;
            else
                ExploreRight({at.X + StepX(right), at.Y + StepY(right), at.Row + 1, at.Depth});
        }
        // A wall ahead ends this line, but only after the cell's sides have been explored.
        if (walls & Dir) {
            flags |= AheadFlag;
            return;
        }
        at = {at.X + StepX(Dir), at.Y + StepY(Dir), at.Row, at.Depth + 1};
    }
}

void TLabyrinthWalk::DrawCorridor(TSurface& s) {
    // Flags from the previous position must go, because the painting below takes any flag it finds
    // as visible now.
    for (auto& row : Grid) row.fill(0);
    Centre = LeftDepth = RightDepth = 0;
    LowestRow = HighestRow = CentreRow;
    Scan({X, Y, CentreRow, 0}, TSide::Centre);

    const TView v(s);
    DrawBackground(s, v);
    // At the entrance the scan has still marked the cell as seen, but only the background is
    // drawn.
    if (Y < 1) return;

    // How many cells of the maze lie to the walker's left, right and ahead.
    int toLeft = 0, toRight = 0, ahead = 0;
    switch (Dir) {
    case North:
        toLeft = X - 1, toRight = MazeX - X, ahead = Y - 1;
        break;
    case South:
        toLeft = MazeX - X, toRight = X - 1, ahead = MazeY - Y;
        break;
    case East:
        toLeft = Y - 1, toRight = MazeY - Y, ahead = MazeX - X;
        break;
    default:
        toLeft = MazeY - Y, toRight = Y - 1, ahead = X - 1;
        break;
    }
    // The floor reaches one cell beyond the scanned rows but not past the maze's edge: with the
    // lowest row 2 left of the centre and 1 cell to the left, max(-3, -1) gives -1.
    int lo = std::max(LowestRow - (CentreRow + 1), -toLeft);
    int hi = std::min(HighestRow - (CentreRow - 1), toRight);
    if (InExitRow()) {
        if (X == 1) lo = 0;
        if (X == MazeX) hi = 0;
    }
    // One cell beyond the deepest scan, again limited by the maze: depths 2, 4 and 1 give 5, but
    // only 3 with 3 cells ahead.
    const int depth = std::min(std::max({Centre, LeftDepth, RightDepth}) + 1, ahead);

    for (int k = depth; k >= 0; --k)
        DrawFloorLine(s, v, lo - CellHalf, k + CellHalf, hi + CellHalf, k + CellHalf);
    // From the exit row the floor begins at the maze's outer edge, half a cell ahead, because the
    // walker's own cell lies outside.
    const double nearest = InExitRow() ? CellHalf : -CellHalf;
    // The lines are cell edges, one more than there are cells: lo = -1 and hi = 1 give lines at
    // -1.5, -0.5, 0.5 and 1.5.
    for (int u = lo; u <= hi + 1; ++u)
        DrawFloorLine(s, v, u - CellHalf, nearest, u - CellHalf, depth + CellHalf);

    auto flags = [this](int row, int k) { return Grid[std::size_t(row)][std::size_t(k)]; };
    // Far to near, so that what is closer covers what lies behind it.
    for (int k = LeftDepth; k >= 0; --k) {
        // The outermost row comes first, so nearer rows cover it. A cell draws the post at its far
        // outer corner; the inner one belongs to the next row inwards.
        for (int row = LowestRow; row < CentreRow; ++row) {
            const double u = row - CentreRow;
            if (flags(row, k) & FloorFlag) DrawPost(s, v, u - CellHalf, k + CellHalf);
            if (flags(row, k) & AheadFlag)
                DrawWall(s, v, u + WallInset, k + CellHalf, u - WallInset, k + CellHalf);
            if (flags(row, k) & LeftFlag)
                DrawWall(s, v, u - CellHalf, k + WallInset, u - CellHalf, k - WallInset);
        }
    }
    for (int k = RightDepth; k >= 0; --k) {
        for (int row = HighestRow; row > CentreRow; --row) {
            const double u = row - CentreRow;
            if (flags(row, k) & FloorFlag) DrawPost(s, v, u + CellHalf, k + CellHalf);
            if (flags(row, k) & AheadFlag)
                DrawWall(s, v, u + WallInset, k + CellHalf, u - WallInset, k + CellHalf);
            if (flags(row, k) & RightFlag)
                DrawWall(s, v, u + CellHalf, k + WallInset, u + CellHalf, k - WallInset);
        }
    }
    // The walker's own line comes last, over both sides, and draws the posts on both edges.
    for (int k = Centre; k >= 0; --k) {
        DrawPost(s, v, -CellHalf, k + CellHalf);
        DrawPost(s, v, CellHalf, k + CellHalf);
        const int f = flags(CentreRow, k);
        if (f & AheadFlag) DrawWall(s, v, WallInset, k + CellHalf, -WallInset, k + CellHalf);
        if (f & LeftFlag) DrawWall(s, v, -CellHalf, k + WallInset, -CellHalf, k - WallInset);
        if (f & RightFlag) DrawWall(s, v, CellHalf, k + WallInset, CellHalf, k - WallInset);
    }
}

void TLabyrinthWalk::DrawMap(TSurface& s) const {
    const int w = s.Width(), h = s.Height();
    s.FillRect({0, 0, w, h}, MapBackground);
    // The map includes the border cells, hence the extra 2: a 3-wide maze on 100 pixels has cells
    // 20 wide.
    const double cw = double(w) / (MazeX + 2), ch = double(h) / (MazeY + 2);
    auto at = [](double a, double b) {
        return TPoint{static_cast<std::int32_t>(a), static_cast<std::int32_t>(b)};
    };
    s.SetPen(Colors::Black, 1);
    // The east and south borders are skipped; their walls are drawn from the maze cells next to
    // them.
    for (int x = 0; x <= MazeX; ++x) {
        for (int y = 0; y <= MazeY; ++y) {
            const int c = Body.Cell(x, y);
            if (!(c & Seen)) continue;
            if (c & East) s.Line(at((x + 1) * cw, y * ch), at((x + 1) * cw, (y + 1) * ch));
            // The extra pixel carries horizontal lines over the corner.
            if (c & South) s.Line(at(x * cw, (y + 1) * ch), at((x + 1) * cw + 1, (y + 1) * ch));
            if (c & North) s.Line(at(x * cw, y * ch), at((x + 1) * cw + 1, y * ch));
            if (c & West) s.Line(at(x * cw, y * ch), at(x * cw, (y + 1) * ch));
        }
    }
    const double mx = X * cw + cw / 2, my = Y * ch + ch / 2;
    const double sx = cw / ArrowScale, sy = ch / ArrowScale;
    const int back = OppositeWall(Dir), left = TurnLeft(Dir), right = TurnRight(Dir);
    // Tip first, then the two rear corners. Facing north in a cell of 50 x 50, they lie at (0,
    // -20), (-20, 20) and (20, 20) from the centre.
    const TPoint arrow[3] = {
        at(mx + StepX(Dir) * sx, my + StepY(Dir) * sy),
        at(mx + (StepX(left) + StepX(back)) * sx, my + (StepY(left) + StepY(back)) * sy),
        at(mx + (StepX(right) + StepX(back)) * sx, my + (StepY(right) + StepY(back)) * sy),
    };
    s.Polygon(arrow, &ArrowColour);
}

} // namespace ot
