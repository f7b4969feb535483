#pragma once
// AllocateLarge and FreeLarge: the storage of the big arrays of the mesh and the tracer (a
// net's nodes, the flat triangle arrays). A block of at least a huge page is aligned to one and
// offered to the kernel for huge pages, so that filling it takes a few hundred page faults
// instead of a few hundred thousand; smaller blocks come from the heap as usual.

#include <cstddef>

namespace ot {

inline constexpr std::size_t HugePageSize = std::size_t{2} << 20;

// Like operator new: throws std::bad_alloc when the memory cannot be had.
void* AllocateLarge(std::size_t bytes);
// Gives back a block of AllocateLarge with the size it was asked for.
void FreeLarge(void* block, std::size_t bytes) noexcept;

} // namespace ot
