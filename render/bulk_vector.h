#pragma once
// TBulkVector: a std::vector whose resize leaves new elements unwritten, for the large flat
// arrays of the tracer that are filled on every core right afterwards (so that no single thread
// zeroes, and first touches, all of the memory). Only for element types whose every field the
// filler writes. Large arrays are offered huge pages (see AllocateLarge).

#include "core/base/large_block.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace ot {

template <class T>
struct TNoInitAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = TNoInitAllocator<U>;
    };
    TNoInitAllocator() = default;
    template <class U>
    TNoInitAllocator(const TNoInitAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        return static_cast<T*>(AllocateLarge(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { FreeLarge(p, n * sizeof(T)); }

    // Value-initialising construction writes nothing; every other construction is the usual one.
    template <class U>
    void construct(U*) noexcept {
        static_assert(std::is_trivially_destructible_v<U>);
    }
    template <class U, class A, class... B>
    void construct(U* p, A&& a, B&&... b) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a), std::forward<B>(b)...);
    }
};

template <class T>
using TBulkVector = std::vector<T, TNoInitAllocator<T>>;

} // namespace ot
