#pragma once
// TTriangleIndex: a bounding-volume tree of four boxes a node over every triangle of the mesh,
// so that a ray tests only the triangles near it, nearest first; queried for a whole ray, or
// for the part of a ray inside one octree leaf. Boxes are in single precision and widened
// outwards, so that no hit the exact test accepts can lie outside its node.

#include "render/bulk_vector.h"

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

    void Add(const TFloatBox& b);
};

// The smallest single-precision box that holds the given one widened by a little of its
// coordinates (so that even a box of no extent has some).
TFloatBox OutwardBox(const double lo[3], const double hi[3]);
TFloatBox OutwardBox(const TCellBox& box);
TFloatBox TriangleBox(const TTraceTriangle& t);
// The part of the box inside the region; empty when they do not meet.
TFloatBox Clip(const TFloatBox& box, const TFloatBox& region);

// A node of the tree holds the boxes of its four children, so that a ray tests them at once.
// A child is another node or a run of at most MaxLeafTriangles triangles of Order; a slot
// without a child has an empty box and is never entered. A node fills two cache lines, and a
// large array of them starts on a huge page, so that no node of a large tree straddles a line.
struct alignas(16) TIndexNode {
    static constexpr int Width = 4;
    static constexpr std::uint32_t LeafFlag = 0x80000000u;
    static constexpr int CountShift = 28;
    static constexpr std::uint32_t OffsetMask = (1u << CountShift) - 1;
    static constexpr std::uint32_t Empty = 0xFFFFFFFFu;

    float ChildMin[3][Width]; // [axis][child]
    float ChildMax[3][Width];
    std::uint32_t Child[Width]; // a node index, or LeafFlag | (count - 1) << CountShift | first position
    // For a ray whose direction has the signs of octant o (bit a set: negative along axis a),
    // the children nearest first: child i of that order is (Order[o] >> 2 i) & 3.
    std::uint8_t Order[8];

    static bool IsLeaf(std::uint32_t child) { return (child & LeafFlag) != 0; }
    static std::uint32_t LeafCount(std::uint32_t child) { return ((child & ~LeafFlag) >> CountShift) + 1; }
    static std::uint32_t LeafOffset(std::uint32_t child) { return child & OffsetMask; }
};
static_assert(sizeof(TIndexNode) == 128);

class TTriangleIndex {
public:
    static constexpr std::size_t MaxLeafTriangles = 4;

    // Over triangles 0 .. n - 1 with the given boxes (which the build uses up), built on every
    // core; the tree is the same for any number of them.
    explicit TTriangleIndex(TBulkVector<TFloatBox> boxes);

    TBulkVector<TIndexNode> Nodes;    // Nodes[0] is the root; none for an empty mesh
    TBulkVector<std::uint32_t> Order; // triangle indices in the order of the leaf runs
    // Every node's boxes are widened by this beyond their triangles' boxes, so that a ray whose
    // origin lies inside the root's box (or on it) may round its origin to single precision and
    // still meet every box it meets exactly. The root's box, widened alike:
    double Pad = 0;
    double RootMin[3] = {0, 0, 0}, RootMax[3] = {0, 0, 0};
};

} // namespace ot
