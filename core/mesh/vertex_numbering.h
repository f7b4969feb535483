#pragma once
// TVertexNumbering: numbers given to a net's vertices by identity, so that whole-list work
// (writing the vertex table, copying, repair, vertex normals) turns a triangle corner into
// its vertex's number in constant time.

#include "core/mesh/punkt.h"

#include <cstdint>
#include <vector>

namespace ot {

class TVertexNumbering {
public:
    static constexpr std::uint32_t None = UINT32_MAX;

    // Numbers the vertices 0, 1, 2, ... in list order.
    template <class Vertices>
    explicit TVertexNumbering(const Vertices& vertices) {
        Start(vertices.Size());
        std::uint32_t n = 0;
        for (const TPunkt& v : vertices) Set(&v, n++);
    }

    // Gives the vertex its number (replacing an earlier one).
    void Set(const TPunkt* vertex, std::uint32_t number);
    // The vertex's number, None for a vertex that has none.
    std::uint32_t Find(const TPunkt* vertex) const;

private:
    void Start(std::size_t count);
    void Grow();
    std::size_t SlotOf(const TPunkt* vertex) const;

    struct TSlot {
        const TPunkt* Vertex = nullptr;
        std::uint32_t Number = None;
    };
    // Open addressing with linear probing; slots follow the vertices' addresses, so that corners
    // that lie near each other in memory are looked up near each other in the table.
    std::vector<TSlot> Slots;
    std::size_t Mask = 0;
    std::size_t Used = 0; // at most half the slots, so that every probe ends
};

} // namespace ot
