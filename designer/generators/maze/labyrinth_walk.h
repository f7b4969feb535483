#pragma once
// TLabyrinthWalk: a walk through a maze body from its exit to its entrance, with what the walker
// sees: the corridor in perspective, up to 20 cells deep, or the map of the cells seen so far.
// It draws on any surface; the walk-through dialog shows its pictures.

#include <array>
#include <cstdint>
#include <string>

namespace ot {

class TLabyrinth;
class TSurface;

class TLabyrinthWalk {
public:
    // The view grid: lateral rows -5..+5 about the walker's line (row 5, lower rows to the left)
    // by depth columns 0..20.
    static constexpr int Rows = 11, Columns = 21, CentreRow = 5, MaxDepth = Columns - 1;
    // View-grid flags.
    static constexpr int FloorFlag = 16, AheadFlag = 1, RightFlag = 2, LeftFlag = 8;

    // Starts in the opened cell of the south border, facing north into the maze.
    explicit TLabyrinthWalk(TLabyrinth& maze);

    // Each returns false, changing nothing, when the step or turn is blocked.
    bool Forward();
    bool Back();
    bool Left();
    bool Right();
    // The walker stands in the opened cell of the north border: the walk is over.
    bool Finished() const { return Y <= 0; }

    int PosX() const { return X; }
    int PosY() const { return Y; }
    int Direction() const { return Dir; }
    const TLabyrinth& Maze() const { return Body; }

    // The compass letters at the top, bottom, left and right of the view.
    std::array<std::string, 4> Compass() const;

    // The corridor ahead in perspective; marks the cells it shows next to the walker's line as
    // seen.
    void DrawCorridor(TSurface& s);
    // The walls of the cells seen so far, and the walker as a red arrow.
    void DrawMap(TSurface& s) const;

    // What the last corridor picture found: the flags of a view cell, and the deepest columns of
    // the centre and the side scans.
    int ViewFlags(int row, int depth) const { return Grid[std::size_t(row)][std::size_t(depth)]; }
    int CentreDepth() const { return Centre; }

private:
    struct TScan {
        int X, Y, Row, Depth;
    };
    enum class TSide { Centre, Left, Right };
    // The centre scan of DrawCorridor and the two side scans, ExploreLeft and ExploreRight, in
    // one: a side scan branches off only towards its own side.
    void Scan(TScan at, TSide side);
    void ExploreLeft(TScan at) { Scan(at, TSide::Left); }
    void ExploreRight(TScan at) { Scan(at, TSide::Right); }
    bool Visitable(const TScan& at) const;
    int DepthLimit() const;
    bool InExitRow() const;

    TLabyrinth& Body;
    int X, Y, Dir;
    int MazeX, MazeY;
    // The last corridor picture's scans.
    std::array<std::array<std::uint16_t, Columns>, Rows> Grid{};
    int Centre = 0, LeftDepth = 0, RightDepth = 0;
    int LowestRow = CentreRow, HighestRow = CentreRow;
};

} // namespace ot
