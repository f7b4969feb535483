#include "core/base/large_block.h"

#include <new>
#include <sys/mman.h>

namespace ot {

void* AllocateLarge(std::size_t bytes) {
    if (bytes < HugePageSize) return ::operator new(bytes);
    void* block = ::operator new (bytes, std::align_val_t{HugePageSize});
    // Only a hint: where the kernel gives no huge pages the block works all the same.
    ::madvise(block, bytes / HugePageSize * HugePageSize, MADV_HUGEPAGE);
    return block;
}

void FreeLarge(void* block, std::size_t bytes) noexcept {
    if (bytes < HugePageSize)
        ::operator delete(block);
    else
        ::operator delete (block, std::align_val_t{HugePageSize});
}

} // namespace ot
