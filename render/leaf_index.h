#pragma once
// TLeafIndex: a small bounding-volume tree over the triangles of one crowded octree leaf, so
// that a ray tests only the triangles near it, nearest first. Boxes are the triangles' boxes
// clipped to the part of the leaf where a hit counts, in single precision and widened
// outwards, so that no hit the exact test accepts can lie outside its node.

#include <cstdint>
#include <span>
#include <vector>

namespace ot {

struct TCellBox;
struct TTraceTriangle;

// A box in single precision: x, y, z and a lane the arithmetic carries along unused.
struct alignas(16) TFloatBox {
    float Min[4] = {1, 1, 1, 0};
    float Max[4] = {0, 0, 0, 0};

    bool Empty() const { return Min[0] > Max[0] || Min[1] > Max[1] || Min[2] > Max[2]; }
    void Add(const TFloatBox& b);
};

// The smallest single-precision box that holds the given one widened by a little of its
// coordinates (so that even a box of no extent has some).
TFloatBox OutwardBox(const double lo[3], const double hi[3]);
TFloatBox OutwardBox(const TCellBox& box);
TFloatBox TriangleBox(const TTraceTriangle& t);
// The part of the box inside the region; empty when they do not meet.
TFloatBox Clip(const TFloatBox& box, const TFloatBox& region);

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

    // Over the given triangles, each with its box (indexed like the mesh) clipped to the region.
    TLeafIndex(std::span<const std::uint32_t> triangles, std::span<const TFloatBox> boxes,
               const TFloatBox& region);

    std::vector<TIndexNode> Nodes;
    std::vector<std::uint32_t> Order; // triangle indices in the order of the leaf nodes
};

} // namespace ot
