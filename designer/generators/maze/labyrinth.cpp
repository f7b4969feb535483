#include "designer/generators/maze/labyrinth.h"

#include "core/base/random_generator.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace ot {
namespace {

using namespace MazeWall;
constexpr int Directions[] = {North, East, South, West}; // the order candidates are collected in

// Proportions of the mesh, in cell sizes: half the wall and post width, half the wall
// thickness, the wall's lower and upper edge, and the post's foot just above the plate.
constexpr double PostHalf = 0.04, WallHalf = 0.015, WallBottom = 0.2, WallTop = 0.8;
constexpr double PlateThickness = 3 * PostHalf;
constexpr double PostFoot = 1e-05;

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

int OppositeWall(int d) { return d == North ? South : d == East ? West : d == South ? North : East; }
int TurnLeft(int d) { return d == North ? West : d == West ? South : d == South ? East : North; }
int TurnRight(int d) { return d == North ? East : d == East ? South : d == South ? West : North; }
int StepX(int d) { return d == East ? 1 : d == West ? -1 : 0; }
int StepY(int d) { return d == South ? 1 : d == North ? -1 : 0; }

TLabyrinth::TLabyrinth() {
    Generate();
    BuildMesh();
}

TLabyrinth::~TLabyrinth() = default;

int TLabyrinth::Cell(int x, int y) const {
    if (x < 0 || y < 0 || x >= GridSize || y >= GridSize) return 0;
    return Cells[std::size_t(x)][std::size_t(y)];
}

void TLabyrinth::MarkSeen(int x, int y) {
    if (x >= 0 && y >= 0 && x < GridSize && y < GridSize) Cells[std::size_t(x)][std::size_t(y)] |= Seen;
}

void TLabyrinth::SetCell(int x, int y, int mask) {
    if (x >= 0 && y >= 0 && x < GridSize && y < GridSize)
        Cells[std::size_t(x)][std::size_t(y)] = std::uint16_t(mask);
}

void TLabyrinth::Generate() {
    TRandomGenerator random(ClockSeed());
    Generate(random);
}

void TLabyrinth::Generate(TRandomGenerator& random) {
    X = std::clamp(X, MinExtent, MaxExtent);
    Y = std::clamp(Y, MinExtent, MaxExtent);
    auto cell = [this](int x, int y) -> std::uint16_t& { return Cells[std::size_t(x)][std::size_t(y)]; };

    // Every border cell keeps only the wall that faces the maze; the corners have none.
    for (auto& column : Cells) column.fill(0);
    for (int x = 1; x <= X; ++x) {
        for (int y = 1; y <= Y; ++y) cell(x, y) = All;
        cell(x, 0) = South;
        cell(x, Y + 1) = North;
    }
    for (int y = 1; y <= Y; ++y) {
        cell(0, y) = East;
        cell(X + 1, y) = West;
    }

    auto oneTo = [&random](int n) { return random.Below(n) + 1; };
    int x = oneTo(X);
    int y = oneTo(Y);
    int visited = 1;
    int candidates[4];
    auto collect = [&] {
        int count = 0;
        for (int d : Directions)
            if (cell(x + StepX(d), y + StepY(d)) == All) candidates[count++] = d;
        return count;
    };
    while (visited < X * Y) {
        int count = collect();
        // Walk on in reading order over the maze's cells already carved until one has an
        // untouched neighbour; one exists while cells are left.
        while (count == 0) {
            do {
                if (x < X) {
                    ++x;
                } else {
                    x = 1;
                    y = y < Y ? y + 1 : 1;
                }
            } while (cell(x, y) == All);
            count = collect();
        }
        const int d = candidates[random.Below(count)];
        cell(x, y) = std::uint16_t(cell(x, y) & ~d);
        x += StepX(d);
        y += StepY(d);
        cell(x, y) = std::uint16_t(All - OppositeWall(d));
        ++visited;
    }

    const int entrance = oneTo(X);
    cell(entrance, 0) = 0;
    cell(entrance, 1) = std::uint16_t(cell(entrance, 1) & ~North);
    Exit = oneTo(X);
    cell(Exit, Y + 1) = 0;
    cell(Exit, Y) = std::uint16_t(cell(Exit, Y) & ~South);
}

void TLabyrinth::BuildMesh() {
    const double s = GridLength / (std::max(X, Y) + 2);
    const double hx = (X / 2.0 + 1) * s, hz = (Y / 2.0 + 1) * s;
    const double t = PostHalf * s, u = WallHalf * s, v = WallBottom * s, w = WallTop * s;

    Nets.Clear();
    TNetz& walls = *AppendNets(std::make_unique<TNetz>());
    TNetz& posts = *AppendNets(std::make_unique<TNetz>());
    TNetz& plate = *AppendNets(std::make_unique<TNetz>());
    plate.AddBox({-hx, 0, -hz}, {hx, -PlateThickness * s, hz}, false);

    // Cell (x, y) covers -hx + x s .. -hx + (x + 1) s in x and hz - (y + 1) s .. hz - y s in z:
    // north is +z. Each wall between two cells is built once, by the cell west or north of it;
    // the outer west and north walls come from the border cells' remaining bit.
    for (int x = 0; x <= X; ++x) {
        const double east = -hx + (x + 1) * s, west = -hx + x * s;
        for (int y = 0; y <= Y; ++y) {
            const double south = hz - (y + 1) * s, north = hz - y * s;
            const int c = Cell(x, y);
            if (c & South) walls.AddBox({west + t, v, south - u}, {east - t, w, south + u}, false);
            if (c & East) walls.AddBox({east - u, v, south + t}, {east + u, w, north - t}, false);
            posts.AddBox({east - t, PostFoot, south - t}, {east + t, s, south + t}, false);
        }
    }
    SetAllChanged();
}

} // namespace ot
