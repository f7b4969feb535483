#include "render/triangle_index.h"

#include "render/trace_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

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
    // Within the bound of the tree's depth, well below the walk's stack of 128.
    EXPECT_LE(Depth(index, 0), 40 + 9 + 1);
}

} // namespace
} // namespace ot
