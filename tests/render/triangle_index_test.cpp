#include "render/triangle_index.h"

#include "render/parallel.h"
#include "render/trace_mesh.h"

#include "random_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>

namespace ot {
namespace {

int Depth(const TTriangleIndex& index, std::uint32_t node) {
    int deepest = 0;
    for (std::uint32_t child : index.Nodes[node].Child)
        if (!TIndexNode::IsLeaf(child)) deepest = std::max(deepest, Depth(index, child));
    return deepest + 1;
}

TEST(TriangleIndex, EveryTriangleOnceAndADepthTheWalkCanFollow) {
    // Centres at 2^-i, which splits at the middle of the centres cut off one by one, and half
    // of them equal in single precision.
    TTraceMesh mesh;
    mesh.AddNet(mesh.AddBody(nullptr), nullptr);
    const int n = 300;
    for (int i = 0; i < n; ++i) {
        double x = std::ldexp(1.0, -i);
        mesh.AddTriangle(0, {x, 0, 0}, {x, 1, 0}, {x, 0, 1}, {1, 0, 0});
    }
    TBulkVector<TFloatBox> boxes(mesh.Size());
    for (std::size_t i = 0; i < mesh.Size(); ++i) boxes[i] = TriangleBox(mesh[i]);
    TTriangleIndex index(std::move(boxes));

    std::vector<int> seen(n, 0);
    for (std::uint32_t t : index.Order) ++seen[t];
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), n);
    // Within the bound of the tree's depth, for which the walk's stack is sized.
    EXPECT_LE(Depth(index, 0), 40 + 9 + 1);
}

TEST(TriangleIndex, TheSameTreeOnAnyNumberOfThreadsEveryNodeReachedOnce) {
    // Enough triangles for parts built, and written, side by side.
    const TTraceMesh mesh = testing::RandomMesh(7, 60000, 40);
    auto build = [&](int threads) {
        std::unique_ptr<TTriangleIndex> index;
        RunParallel(threads, [&] {
            TBulkVector<TFloatBox> boxes(mesh.Size());
            for (std::size_t i = 0; i < mesh.Size(); ++i) boxes[i] = TriangleBox(mesh[i]);
            index = std::make_unique<TTriangleIndex>(std::move(boxes));
        });
        return index;
    };
    auto one = build(1), all = build(0);
    ASSERT_EQ(one->Nodes.size(), all->Nodes.size());
    // Field by field: the padding at a node's end is never written.
    constexpr std::size_t used = offsetof(TIndexNode, Order) + sizeof(TIndexNode::Order);
    for (std::size_t i = 0; i < one->Nodes.size(); ++i)
        ASSERT_EQ(std::memcmp(&one->Nodes[i], &all->Nodes[i], used), 0) << i;
    EXPECT_TRUE(std::equal(one->Order.begin(), one->Order.end(), all->Order.begin(), all->Order.end()));

    std::vector<int> reached(all->Nodes.size(), 0);
    std::vector<int> seen(mesh.Size(), 0);
    std::function<void(std::uint32_t)> visit = [&](std::uint32_t node) {
        ++reached[node];
        for (std::uint32_t child : all->Nodes[node].Child) {
            if (child == TIndexNode::Empty) continue;
            if (!TIndexNode::IsLeaf(child)) {
                ASSERT_LT(child, all->Nodes.size());
                visit(child);
                continue;
            }
            for (std::uint32_t k = 0; k < TIndexNode::LeafCount(child); ++k)
                ++seen[all->Order[TIndexNode::LeafOffset(child) + k]];
        }
    };
    visit(0);
    EXPECT_EQ(std::count(reached.begin(), reached.end(), 1), static_cast<std::ptrdiff_t>(reached.size()));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<std::ptrdiff_t>(seen.size()));
}

} // namespace
} // namespace ot
