#include "core/base/chain.h"
#include "core/base/core_helpers.h"
#include "core/base/counted_string.h"
#include "core/base/large_block.h"
#include "core/base/wait_cursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace ot {
namespace {

struct TNum : TListNode {
    int Key, Id;
    TNum(int k, int id) : Key(k), Id(id) {}
};

std::vector<int> Ids(const TChain<TNum>& chain) {
    std::vector<int> ids;
    for (const auto& n : chain) ids.push_back(n.Id);
    return ids;
}

void ExpectConsistent(const TChain<TNum>& chain) {
    const TListNode* prev = nullptr;
    std::size_t count = 0;
    for (const TNum* n = chain.First(); n; n = TChain<TNum>::NextOf(n)) {
        EXPECT_EQ(n->Prev, prev);
        prev = n;
        ++count;
    }
    EXPECT_EQ(prev, chain.Last());
    EXPECT_EQ(count, chain.Size());
}

TEST(Chain, InsertUnlinkAndSplice) {
    TChain<TNum> chain;
    chain.EmplaceBack(0, 2);
    chain.EmplaceFront(0, 1);
    TNum* three = chain.EmplaceBack(0, 3);
    chain.InsertAfter(chain.First(), std::make_unique<TNum>(0, 9));
    EXPECT_EQ(Ids(chain), (std::vector<int>{1, 9, 2, 3}));
    auto taken = chain.Unlink(three);
    EXPECT_EQ(taken->Id, 3);
    chain.Erase(chain.First());
    EXPECT_EQ(Ids(chain), (std::vector<int>{9, 2}));
    TChain<TNum> other;
    other.EmplaceBack(0, 5);
    chain.Splice(std::move(other));
    EXPECT_TRUE(other.Empty()); // NOLINT(bugprone-use-after-move): a spliced chain is left empty
    EXPECT_EQ(Ids(chain), (std::vector<int>{9, 2, 5}));
    ExpectConsistent(chain);
    auto it = chain.end();
    --it;
    EXPECT_EQ(it->Id, 5);
}

struct TPooledNum final : TListNode {
    static constexpr bool PooledNode = true;
    int Id = 0;
    explicit TPooledNum(int id) : Id(id) {}
};

std::vector<int> Ids(const TChain<TPooledNum>& chain) {
    std::vector<int> ids;
    for (const auto& n : chain) ids.push_back(n.Id);
    return ids;
}

// The chain of a pooled node type keeps its order and every node's address through inserts,
// erasures, sorts, splices and moves; a deleted node's slot serves the next node made, and a
// node from outside is copied in.
TEST(Chain, PooledNodesKeepOrderAndAddresses) {
    TChain<TPooledNum> chain;
    chain.Reserve(3);
    std::vector<TPooledNum*> made;
    for (int i = 0; i < 3000; ++i) made.push_back(i % 2 ? chain.EmplaceBack(i) : chain.EmplaceFront(i));
    std::vector<int> expected;
    for (int i = 2998; i >= 0; i -= 2) expected.push_back(i);
    for (int i = 1; i < 3000; i += 2) expected.push_back(i);
    EXPECT_EQ(Ids(chain), expected);
    for (int i = 0; i < 3000; ++i) EXPECT_EQ(made[static_cast<std::size_t>(i)]->Id, i);

    TPooledNum* gone = made[10];
    chain.Erase(gone);
    TPooledNum* again = chain.EmplaceBack(-1);
    EXPECT_EQ(again, gone); // the freed slot, not a new one
    {
        auto taken = chain.Unlink(made[11]);
        EXPECT_EQ(taken->Id, 11);
    } // back into the pool
    EXPECT_EQ(chain.EmplaceFront(-2), made[11]);

    TChain<TPooledNum> other;
    TPooledNum* five = other.EmplaceBack(5000);
    TPooledNum* six = other.EmplaceBack(6000);
    TPooledNum* copied = chain.PushBack(other.Unlink(five));
    EXPECT_NE(copied, five);
    EXPECT_EQ(copied->Id, 5000);
    EXPECT_EQ(chain.PushBack(std::make_unique<TPooledNum>(7000))->Id, 7000);

    chain.Splice(std::move(other));
    EXPECT_EQ(chain.Last(), six); // spliced nodes stay where they are
    chain.Sort([](const TPooledNum& a, const TPooledNum& b) { return a.Id < b.Id; });
    TChain<TPooledNum> moved(std::move(chain));
    EXPECT_EQ(moved.First()->Id, -2);
    EXPECT_EQ(TChain<TPooledNum>::PrevOf(moved.Last()), six);
    EXPECT_EQ(made[2999]->Id, 2999);
    std::set<int> ids;
    for (const auto& n : moved) ids.insert(n.Id);
    EXPECT_EQ(ids.size(), moved.Size());
    EXPECT_EQ(moved.Size(), 3003u);
    moved.Clear();
    EXPECT_TRUE(moved.Empty());
    EXPECT_EQ(moved.EmplaceBack(1)->Id, 1);
}

#if defined(__SANITIZE_ADDRESS__)
// A pooled node is as dead to the address sanitizer once deleted as a heap node: its slot is
// poisoned until it is used again, and a cleared chain's blocks are back on the heap.
TEST(Chain, PooledNodesDeletedArePoisoned) {
    TChain<TPooledNum> chain;
    TPooledNum* a = chain.EmplaceBack(1);
    TPooledNum* b = chain.EmplaceBack(2);
    chain.Erase(a);
    EXPECT_TRUE(__asan_address_is_poisoned(&a->Id));
    EXPECT_FALSE(__asan_address_is_poisoned(&b->Id));
    EXPECT_EQ(chain.EmplaceBack(3), a);
    EXPECT_FALSE(__asan_address_is_poisoned(&a->Id));
    chain.Clear();
    EXPECT_TRUE(__asan_address_is_poisoned(&b->Id));
}
#endif

// A chain of a million-triangle scene's size takes its nodes in blocks of huge pages; each
// block is whole (written to its last byte) and goes back the way it came.
TEST(Chain, LargeBlocksAreAlignedAndWhole) {
    for (std::size_t bytes : {std::size_t{100}, HugePageSize - 1, HugePageSize, 3 * HugePageSize + 5}) {
        auto* block = static_cast<std::uint8_t*>(AllocateLarge(bytes));
        if (bytes >= HugePageSize) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % HugePageSize, 0u);
        }
        std::memset(block, 0xA5, bytes);
        EXPECT_EQ(block[bytes - 1], 0xA5);
        FreeLarge(block, bytes);
    }
    TChain<TPooledNum> chain;
    const int count = static_cast<int>(2 * HugePageSize / sizeof(TPooledNum));
    chain.Reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) chain.EmplaceBack(i);
    EXPECT_EQ(chain.Last()->Id, count - 1);
    chain.Erase(chain.First());
    EXPECT_EQ(chain.First()->Id, 1);
}

// The mesh sort deals alternately onto two reversed halves and takes B's head on ties; the
// order of equal keys is therefore fixed by that rule and not by the input order.
TEST(Chain, SortFollowsTheDealAndTieRule) {
    TChain<TNum> chain;
    for (int i = 1; i <= 5; ++i) chain.EmplaceBack(0, i);
    chain.Sort([](const TNum& a, const TNum& b) { return a.Key < b.Key; });
    // [1..5] -> A = (5,3,1), B = (4,2); A -> (1),(3) -> A'=(1) B'=(3) ... worked out by hand:
    // sort(5,3,1): A=(1,5) B=(3) -> sort(1,5): A=(1) B=(5) -> ties take B: (5,1); merge with (3): (3,5,1)
    // sort(4,2): A=(4) B=(2) -> (2,4); merge (3,5,1) with (2,4): 2,4,3,5,1
    EXPECT_EQ(Ids(chain), (std::vector<int>{2, 4, 3, 5, 1}));
    ExpectConsistent(chain);

    TChain<TNum> keyed;
    int keys[] = {5, 1, 4, 1, 3, 9, 2, 6};
    for (int i = 0; i < 8; ++i) keyed.EmplaceBack(keys[i], i);
    keyed.Sort([](const TNum& a, const TNum& b) { return a.Key < b.Key; });
    std::vector<int> sorted;
    for (const auto& n : keyed) sorted.push_back(n.Key);
    EXPECT_EQ(sorted, (std::vector<int>{1, 1, 2, 3, 4, 5, 6, 9}));
    ExpectConsistent(keyed);
}

TEST(CountedString, LayoutLimitsAndEmpty) {
    TBinaryWriter out;
    WriteCountedString(out, "abc");
    WriteCountedString(out, "");
    WriteCountedString(out, "ä");
    EXPECT_TRUE(out.Ok());
    EXPECT_EQ(out.Bytes(), (std::vector<std::uint8_t>{3, 0, 'a', 'b', 'c', 0, 0, 1, 0, 0xE4}));
    TBinaryReader in(out.Bytes());
    EXPECT_EQ(ReadCountedString(in), "abc");
    EXPECT_EQ(ReadCountedString(in), "");
    EXPECT_EQ(ReadCountedString(in), "ä");
    EXPECT_FALSE(ReadCountedString(in));

    TBinaryWriter tooLong;
    WriteCountedString(tooLong, std::string(256, 'x'));
    EXPECT_FALSE(tooLong.Ok());
    std::vector<std::uint8_t> bad = {0x00, 0x01, 'x'}; // length 256
    TBinaryReader badIn(bad);
    EXPECT_FALSE(ReadCountedString(badIn));
    std::vector<std::uint8_t> shortRead = {5, 0, 'a', 'b'};
    TBinaryReader shortIn(shortRead);
    EXPECT_FALSE(ReadCountedString(shortIn));
}

struct TFakeCursor : TCursorHost {
    int Next = 100;
    std::vector<int> Restored;
    int Shown = 0;
    int ShowWait() override { return ++Shown, Next++; }
    void Restore(int token) override { Restored.push_back(token); }
};

TEST(WaitCursor, TenLevelsAreSavedDeeperOnlyCount) {
    TFakeCursor host;
    SetCursorHost(&host);
    for (int i = 0; i < 11; ++i) PushWaitCursor();
    EXPECT_EQ(host.Shown, 10);
    for (int i = 0; i < 11; ++i) PopWaitCursor();
    EXPECT_EQ(host.Restored, (std::vector<int>{109, 108, 107, 106, 105, 104, 103, 102, 101, 100}));
    PopWaitCursor();  // unmatched: depth -1, nothing restored
    PushWaitCursor(); // back to 0 without an hourglass
    EXPECT_EQ(host.Shown, 10);
    EXPECT_EQ(WaitCursorDepth(), 0);
    {
        TWaitCursor scoped;
        EXPECT_EQ(WaitCursorDepth(), 1);
    }
    EXPECT_EQ(WaitCursorDepth(), 0);
    SetCursorHost(nullptr);
}

TEST(CoreHelpers, PrefixRefractionAndFiles) {
    EXPECT_EQ(CommonPrefixEnd("abc", "xbc"), 1);
    EXPECT_EQ(CommonPrefixEnd("ABc", "abD"), 2);
    EXPECT_EQ(CommonPrefixEnd("abc", "abc"), 2);
    EXPECT_EQ(CommonPrefixEnd("", ""), -1);
    TLuftbrechungszahl n;
    EXPECT_DOUBLE_EQ(n.Get(), 1.000293);
    EXPECT_TRUE(n.Set(1.0));
    EXPECT_TRUE(n.Set(10.0));
    EXPECT_FALSE(n.Set(0.999999));
    EXPECT_FALSE(n.Set(10.000001));
    EXPECT_EQ(n.Get(), 10.0);
    EXPECT_FALSE(FileExists("/no/such/file"));
    EXPECT_TRUE(FileExists("/proc/self/exe"));
    EXPECT_TRUE(DirectoryExists("/"));
    EXPECT_DOUBLE_EQ(Log2(8.0), 3.0);
}

} // namespace
} // namespace ot
