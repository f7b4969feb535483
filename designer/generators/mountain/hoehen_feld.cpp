/*
 * Stores the heights row by row in one vector and clamps both indices on access.
 */
#include "designer/generators/mountain/hoehen_feld.h"

#include <algorithm>

namespace ot {

THoehenFeld::THoehenFeld(int columns, int rows)
    : Columns(std::max(columns, 0)), Rows(std::max(rows, 0)),
      Heights(static_cast<std::size_t>(Columns + 1) * static_cast<std::size_t>(Rows + 1), 0) {}

// With 32 columns a row takes 33 entries, so (1, 2) gives 35.
std::size_t THoehenFeld::Index(int row, int column) const {
    const auto r = static_cast<std::size_t>(std::clamp(row, 0, Rows));
    const auto c = static_cast<std::size_t>(std::clamp(column, 0, Columns));
    return r * static_cast<std::size_t>(Columns + 1) + c;
}

} // namespace ot
