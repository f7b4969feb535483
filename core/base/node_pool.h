#pragma once
// TNodePool<T>: the storage of one chain's nodes, taken in blocks and given back all at once, so
// that a chain of a million nodes is freed in a few hundred block releases instead of a million
// single ones. A node deleted alone keeps its slot for the next node made; nodes never move.
// The address sanitizer sees the pool as it sees the heap: a deleted node's slot is poisoned
// until it is used again, and released blocks go back to the heap.

#include "core/base/large_block.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace ot {

template <class T>
class TNodePool {
public:
    // Slots of the first block, and of the largest one grown without a reservation: small
    // chains take little, long ones waste at most part of one block.
    static constexpr std::size_t FirstBlock = 8;
    static constexpr std::size_t LargestBlock = 1024;

    TNodePool() = default;
    TNodePool(const TNodePool&) = delete;
    TNodePool& operator=(const TNodePool&) = delete;
    TNodePool(TNodePool&& other) noexcept { Swap(other); }
    TNodePool& operator=(TNodePool&& other) noexcept {
        if (this != &other) {
            ReleaseAll();
            Swap(other);
        }
        return *this;
    }
    ~TNodePool() { ReleaseAll(); }

    void Swap(TNodePool& other) noexcept {
        Blocks.swap(other.Blocks);
        std::swap(Free, other.Free);
        std::swap(Cursor, other.Cursor);
        std::swap(CursorEnd, other.CursorEnd);
        std::swap(NextBlock, other.NextBlock);
    }

    // Room for count more nodes in one block, when the free slots do not hold them.
    void Reserve(std::size_t count) {
        const auto rest = static_cast<std::size_t>(CursorEnd - Cursor);
        if (count > rest) NewBlock(count - rest);
    }

    template <class... A>
    T* New(A&&... args) {
        TSlot* slot = Take();
        try {
            return ::new (static_cast<void*>(slot)) T(std::forward<A>(args)...);
        } catch (...) {
            Give(slot);
            throw;
        }
    }

    // Destroys a node of this pool; its slot serves the next New.
    void Delete(T* node) noexcept {
        node->~T();
        Give(reinterpret_cast<TSlot*>(node));
    }

    // Gives every block back to the heap without destroying what is in it: the caller has
    // destroyed the nodes, or they need no destruction.
    void ReleaseAll() noexcept {
        for (const TBlock& b : Blocks) {
            Unpoison(b.Slots, b.Count);
            FreeLarge(b.Slots, b.Count * sizeof(TSlot));
        }
        Blocks.clear();
        Free = Cursor = CursorEnd = nullptr;
        NextBlock = FirstBlock;
    }

    // Takes over the other pool's blocks with the nodes in them, and its free slots.
    void Absorb(TNodePool& other) {
        Blocks.insert(Blocks.end(), other.Blocks.begin(), other.Blocks.end());
        other.Blocks.clear();
        for (TSlot* s = other.Free; s;) {
            Unpoison(s, 1);
            TSlot* next = s->NextFree;
            Give(s);
            s = next;
        }
        for (TSlot* s = other.Cursor; s != other.CursorEnd; ++s) Give(s);
        other.Free = other.Cursor = other.CursorEnd = nullptr;
        other.NextBlock = FirstBlock;
    }

private:
    union TSlot {
        TSlot* NextFree;
        alignas(T) unsigned char Bytes[sizeof(T)];
    };
    struct TBlock {
        TSlot* Slots;
        std::size_t Count;
    };

    static void Poison([[maybe_unused]] TSlot* s, [[maybe_unused]] std::size_t n) {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_POISON_MEMORY_REGION(s, n * sizeof(TSlot));
#endif
    }
    static void Unpoison([[maybe_unused]] TSlot* s, [[maybe_unused]] std::size_t n) {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_UNPOISON_MEMORY_REGION(s, n * sizeof(TSlot));
#endif
    }

    void NewBlock(std::size_t count) {
        Blocks.reserve(Blocks.size() + 1);
        auto* slots = static_cast<TSlot*>(AllocateLarge(count * sizeof(TSlot)));
        Blocks.push_back({slots, count});
        // What is left of the current block stays usable through the free list.
        for (TSlot* s = Cursor; s != CursorEnd; ++s) Give(s);
        Cursor = slots;
        CursorEnd = slots + count;
        Poison(slots, count);
    }

    TSlot* Take() {
        if (Free) {
            TSlot* s = Free;
            Unpoison(s, 1);
            Free = s->NextFree;
            return s;
        }
        if (Cursor == CursorEnd) {
            NewBlock(NextBlock);
            NextBlock = std::min(NextBlock * 2, LargestBlock);
        }
        Unpoison(Cursor, 1);
        return Cursor++;
    }

    void Give(TSlot* s) noexcept {
        Unpoison(s, 1);
        s->NextFree = Free;
        Free = s;
        Poison(s, 1);
    }

    std::vector<TBlock> Blocks;
    TSlot* Free = nullptr;                         // deleted nodes' slots, the latest first
    TSlot *Cursor = nullptr, *CursorEnd = nullptr; // the untouched rest of the newest block
    std::size_t NextBlock = FirstBlock;
};

} // namespace ot
