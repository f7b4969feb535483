#pragma once
// Mazes for the walk-through's tests: laid out by hand, and the way out of any maze.

#include "core/base/random_generator.h"
#include "designer/generators/maze/labyrinth.h"

#include <queue>
#include <vector>

namespace ot::test {

// A maze of the extents with every interior wall standing, the entrance above column entrance
// and the exit below column exit; the caller opens what it needs.
inline void WalledMaze(TLabyrinth& m, int X, int Y, int entrance, int exit) {
    using namespace MazeWall;
    m.SetExtents(X, Y);
    for (int x = 0; x < TLabyrinth::GridSize; ++x)
        for (int y = 0; y < TLabyrinth::GridSize; ++y) m.SetCell(x, y, 0);
    for (int x = 1; x <= X; ++x) {
        for (int y = 1; y <= Y; ++y) m.SetCell(x, y, All);
        m.SetCell(x, 0, x == entrance ? 0 : South);
        m.SetCell(x, Y + 1, x == exit ? 0 : North);
    }
    for (int y = 1; y <= Y; ++y) {
        m.SetCell(0, y, East);
        m.SetCell(X + 1, y, West);
    }
    m.SetCell(entrance, 1, All & ~North);
    m.SetCell(exit, Y, m.Cell(exit, Y) & ~South);
    m.SetExitColumn(exit);
}

// Removes the wall between (x, y) and its neighbour in the direction, on both sides.
inline void Open(TLabyrinth& m, int x, int y, int direction) {
    m.SetCell(x, y, m.Cell(x, y) & ~direction);
    const int nx = x + StepX(direction), ny = y + StepY(direction);
    m.SetCell(nx, ny, m.Cell(nx, ny) & ~OppositeWall(direction));
}

// The directions from the exit cell to the entrance cell in the north border; none when the
// entrance cannot be reached.
inline std::vector<int> WayOut(const TLabyrinth& m) {
    const int X = m.XExtent(), Y = m.YExtent();
    std::vector<std::vector<int>> came(std::size_t(X + 2), std::vector<int>(std::size_t(Y + 2), 0));
    std::queue<std::pair<int, int>> open;
    open.push({m.ExitColumn(), Y});
    came[std::size_t(m.ExitColumn())][std::size_t(Y)] = -1;
    int ex = 0;
    while (!open.empty()) {
        auto [x, y] = open.front();
        open.pop();
        if (y == 0) {
            ex = x;
            break;
        }
        for (int d : {MazeWall::North, MazeWall::East, MazeWall::South, MazeWall::West}) {
            const int nx = x + StepX(d), ny = y + StepY(d);
            if ((m.Cell(x, y) & d) || nx < 1 || nx > X || ny < 0 || ny > Y) continue;
            if (came[std::size_t(nx)][std::size_t(ny)]) continue;
            came[std::size_t(nx)][std::size_t(ny)] = d;
            open.push({nx, ny});
        }
    }
    std::vector<int> way;
    if (ex == 0) return way; // no way out
    for (int x = ex, y = 0; came[std::size_t(x)][std::size_t(y)] != -1;) {
        const int d = came[std::size_t(x)][std::size_t(y)];
        way.insert(way.begin(), d);
        x -= StepX(d);
        y -= StepY(d);
    }
    way.insert(way.begin(), MazeWall::North); // out of the exit cell into the maze
    return way;
}

// The turns that face the walker from one direction to the next: -1 left, +1 right, 2 about.
inline int TurnsBetween(int from, int to) {
    if (from == to) return 0;
    if (TurnRight(from) == to) return 1;
    if (TurnLeft(from) == to) return -1;
    return 2;
}

} // namespace ot::test
