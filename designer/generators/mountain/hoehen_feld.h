#pragma once
// THoehenFeld: the square grid of 16-bit heights from which a fractal mountain is built; rows
// and columns run from 0 to their largest index, and no access leaves the grid.

#include <cstdint>
#include <vector>

namespace ot {

class THoehenFeld {
public:
    // A grid of (columns + 1) x (rows + 1) heights, all 0; largest indices columns and rows.
    THoehenFeld(int columns, int rows);

    int MaxColumn() const { return Columns; }
    int MaxRow() const { return Rows; }
    // Indices outside the grid are moved onto its nearest edge.
    std::int16_t At(int row, int column) const { return Heights[Index(row, column)]; }
    std::int16_t& At(int row, int column) { return Heights[Index(row, column)]; }

private:
    std::size_t Index(int row, int column) const;

    int Columns, Rows;
    std::vector<std::int16_t> Heights;
};

} // namespace ot
