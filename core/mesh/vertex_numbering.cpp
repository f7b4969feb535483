/*
 * Maps vertex addresses to numbers in a hash table that grows before it would pass half full.
 * Nothing is ever removed, so a free slot met while probing proves that a vertex is absent.
 */
#include "core/mesh/vertex_numbering.h"

#include <algorithm>
#include <bit>

namespace ot {

namespace {
// Vertices are at least this far apart in memory; the low bits of an address carry nothing.
constexpr unsigned AddressShift = 4;
} // namespace

void TVertexNumbering::Start(std::size_t count) {
    // A power of two lets Mask replace a modulo: 100 vertices ask for 200 slots and get 256.
    std::size_t size = std::bit_ceil(std::max<std::size_t>(16, 2 * count));
    Slots.assign(size, {});
    Mask = size - 1;
    Used = 0;
}

void TVertexNumbering::Grow() {
    std::vector<TSlot> old = std::move(Slots);
    // Passing the old slot count doubles the table, 16 to 32; entries are set anew because their
    // slots depend on Mask.
    Start(old.size());
    for (const TSlot& s : old)
        if (s.Vertex) Set(s.Vertex, s.Number);
}

std::size_t TVertexNumbering::SlotOf(const TPunkt* vertex) const {
    return (reinterpret_cast<std::uintptr_t>(vertex) >> AddressShift) & Mask;
}

void TVertexNumbering::Set(const TPunkt* vertex, std::uint32_t number) {
    // With 16 slots the ninth vertex triggers growth, which must precede SlotOf because it changes
    // Mask.
    if (2 * (Used + 1) > Slots.size()) Grow();
    for (std::size_t i = SlotOf(vertex);; i = (i + 1) & Mask) {
        TSlot& s = Slots[i];
        if (s.Vertex == vertex || !s.Vertex) {
            if (!s.Vertex) ++Used;
            s = {vertex, number};
            return;
        }
    }
}

std::uint32_t TVertexNumbering::Find(const TPunkt* vertex) const {
    if (!vertex) return None;
    for (std::size_t i = SlotOf(vertex);; i = (i + 1) & Mask) {
        const TSlot& s = Slots[i];
        if (s.Vertex == vertex) return s.Number;
        if (!s.Vertex) return None;
    }
}

} // namespace ot
