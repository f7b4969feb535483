#pragma once
// TSkipList: the position index of a net's vertices that the mesh record reader resolves its
// 1-based vertex numbers with, in constant time per number.

#include "core/mesh/punkt.h"

#include <cstdint>
#include <vector>

namespace ot {

class TSkipList {
public:
    // Appends the vertex at the next position (the first one appended is position 1).
    void Append(TPunkt* vertex) { Items.push_back(vertex); }
    void Reserve(std::size_t n) { Items.reserve(n); }
    // The vertex at position n (1-based); null for 0 and for positions past the end.
    TPunkt* ItemAt(std::uint32_t n) const { return n >= 1 && n <= Items.size() ? Items[n - 1] : nullptr; }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(Items.size()); }
    // Forgets every position; the vertices are not touched.
    void Clear() { Items.clear(); }

private:
    std::vector<TPunkt*> Items;
};

} // namespace ot
