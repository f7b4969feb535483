#pragma once
// TLeafIndex: a small bounding-volume tree over the triangles of one crowded octree leaf, so
// that a ray tests only the triangles near it, nearest first. Boxes are the triangles' boxes
// clipped to the part of the leaf where a hit counts, widened outwards so that no hit the exact
// test accepts can lie outside its node.

#include "core/geometry/vektor.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ot {

class TTraceMesh;
struct TCellBox;

struct TIndexNode {
    float Min[3];
    std::uint32_t Offset; // inner node: index of the second child (the first follows the node);
                          // leaf node: first position in TLeafIndex::Order
    float Max[3];
    std::uint16_t Count; // triangles of a leaf node; 0 for an inner node
    std::uint16_t Axis;  // split axis of an inner node
};

class TLeafIndex {
public:
    // Leaves of this many triangles or fewer are searched in a plain loop.
    static constexpr std::size_t MinTriangles = 12;
    static constexpr std::size_t MaxLeafTriangles = 4;

    // Over the given triangles of the mesh, each box clipped to the given region.
    TLeafIndex(const TTraceMesh& mesh, std::span<const std::uint32_t> triangles, const TCellBox& region);

    std::vector<TIndexNode> Nodes;
    std::vector<std::uint32_t> Order; // triangle indices in the order of the leaf nodes
};

} // namespace ot
