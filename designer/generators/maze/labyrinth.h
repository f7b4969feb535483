#pragma once
// TLabyrinth: the maze body, a random rectangular maze of 2..25 by 2..25 cells built as a base
// plate, thin walls and a post at every cell corner. It keeps its cell grid in memory for the
// walk-through; saved or copied it is a plain mesh body.

#include "core/mesh/netz_koerper.h"

#include <array>
#include <cstdint>

namespace ot {

class TRandomGenerator;

// The four directions as the wall bits of a cell; north is y - 1 (up on the map).
namespace MazeWall {
inline constexpr int North = 1, East = 2, South = 4, West = 8;
inline constexpr int All = North | East | South | West; // an untouched cell
inline constexpr int Seen = 16; // the walk-through showed the cell; generation and meshes ignore it
} // namespace MazeWall

// The opposite direction and the neighbour's offset of a direction bit.
int OppositeWall(int direction);
int TurnLeft(int direction);
int TurnRight(int direction);
int StepX(int direction);
int StepY(int direction);

class TLabyrinth : public TNetzKoerper {
public:
    static constexpr int MinExtent = 2, MaxExtent = 25;
    // Interior cells 1..X by 1..Y, with one border cell on every side.
    static constexpr int GridSize = MaxExtent + 2;
    // The larger side of the whole grid, borders included, is this long.
    static constexpr double GridLength = 500.0;

    // A 3 x 3 maze from the clock, with its mesh.
    TLabyrinth();
    ~TLabyrinth() override;

    // A new maze for the current extents (clamped to 2..25), seeded from the clock or from the
    // generator given.
    void Generate();
    void Generate(TRandomGenerator& random);
    // Replaces the nets by the walls, the posts and the base plate of the current cells.
    void BuildMesh();

    // Runs the parameter dialog; true when it ended with OK.
    bool Edit() override;

    int XExtent() const { return X; }
    int YExtent() const { return Y; }
    // Stored as they are; Generate clamps them.
    void SetExtents(int x, int y) { X = x, Y = y; }
    int ExitColumn() const { return Exit; }
    // The wall mask of a cell, 0..26 in both; 0 outside the grid.
    int Cell(int x, int y) const;
    void MarkSeen(int x, int y);
    // Sets a cell's wall mask (a maze laid out by hand); cells outside the grid are ignored.
    void SetCell(int x, int y, int mask);
    void SetExitColumn(int x) { Exit = x; }

private:
    std::array<std::array<std::uint16_t, GridSize>, GridSize> Cells{}; // [x][y]
    int X = 3, Y = 3;
    int Exit = 1;
};

} // namespace ot
