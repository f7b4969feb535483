#pragma once
// TOctree: the ray octree. Every triangle of the scene's mesh bodies is referenced by each leaf
// whose box (grown by 1e-5) it overlaps; a cell holding more than MaxIntersections triangles is
// split at its centre into eight octants until MaxOctDepth. Cells and references live in flat
// arrays; a leaf's references keep the order of the triangles in TTraceMesh. For the tracer
// the octree also holds a bounding-volume tree over every triangle (TTriangleIndex), through
// which the triangles of any leaf, however crowded, are found near a ray.

#include "core/mesh/hit_info.h"
#include "render/trace_mesh.h"
#include "render/triangle_index.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ot {

class TRenderHost;
class TRenderSettings;
class TSzene;

namespace octree {
inline constexpr double Grow = 1e-5;         // every cell's stored bounds are its box grown by this
inline constexpr double FlatPad = 2e-5;      // added on both sides of a scene extent below epsilon
inline constexpr double MinSplitSide = 2e-5; // a cell whose smallest side is at most this is never split
inline constexpr int PumpEvery = 101;        // subdivision steps per handled message
// Bounds that keep any accepted setting from exhausting the memory: the depth actually used,
// and the references and cells a level may add before the build stops splitting.
inline constexpr int DepthBound = 16;
inline constexpr std::size_t ReferenceBudgetPerTriangle = 24;
inline constexpr std::size_t ReferenceBudgetMinimum = std::size_t{1} << 22;
inline constexpr std::size_t CellBudget = std::size_t{1} << 20;
} // namespace octree

// A box in the order x-min, x-max, y-min, y-max, z-min, z-max.
struct TCellBox {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;

    TCellBox Grown(double d) const { return {XMin - d, XMax + d, YMin - d, YMax + d, ZMin - d, ZMax + d}; }
    TVektor Centre() const { return {(XMin + XMax) / 2, (YMin + YMax) / 2, (ZMin + ZMax) / 2}; }
    // Inclusive on every side.
    bool Contains(const TVektor& p) const {
        return XMin <= p.a && p.a <= XMax && YMin <= p.b && p.b <= YMax && ZMin <= p.c && p.c <= ZMax;
    }
    double SmallestSide() const;
    // Child box k of this box split at centre c: bit 0 of k takes the upper half in x, bits 1 and
    // 2 the lower halves in y and z.
    TCellBox Octant(int k, const TVektor& c) const;
};

// The octant of a point relative to a centre: bit 0 when x > cx, bit 1 when y <= cy, bit 2 when
// z <= cz, so a point on a centre plane belongs to the lower side on every axis.
inline int OctantOf(const TVektor& p, const TVektor& c) {
    return (p.a > c.a ? 1 : 0) | (p.b <= c.b ? 2 : 0) | (p.c <= c.c ? 4 : 0);
}

struct TOctreeCell {
    static constexpr std::int32_t None = -1;

    TCellBox Bounds; // the box grown by 1e-5
    TCellBox Box;    // the box itself
    TVektor Centre;  // centre of Box
    std::int32_t Children[8] = {None, None, None, None, None, None, None, None};
    std::uint32_t RefBegin = 0, RefEnd = 0; // a leaf's references in TOctree::Refs
    // The box of what the leaves below hold (their triangles clipped to where a hit counts),
    // widened outwards; min above max when they hold nothing.
    float ContentMin[3] = {1, 1, 1}, ContentMax[3] = {0, 0, 0};
    std::int16_t Depth = 1;
    bool IsLeaf = true;

    std::size_t RefCount() const { return RefEnd - RefBegin; }
    bool HasContent() const { return ContentMin[0] <= ContentMax[0]; }
};

// What the descent to a leaf reads of a cell, kept apart from the cells so that each step
// down reads a single cache line: the centre, and the number of the first of the eight
// children (which follow each other in the cells' array), or None for a leaf.
struct alignas(32) TDescentCell {
    TVektor Centre;
    std::int32_t FirstChild = TOctreeCell::None;
};

class TOctree {
public:
    // Over the mesh bodies of a scene (gathered at the build), with MaxOctDepth and
    // MaxIntersections of the settings; the build pumps messages through the host when
    // pumpMessages is set.
    TOctree(TSzene* scene, const TRenderSettings* settings, bool pumpMessages);
    // Over a given mesh; the scene box is the box of its triangles.
    TOctree(TTraceMesh mesh, int maxOctDepth, int maxIntersections);
    TOctree(const TOctree&) = delete;
    TOctree& operator=(const TOctree&) = delete;
    ~TOctree();

    // Builds the whole tree, using every core. With a host and the pump flag, the calling thread
    // handles messages while the cells are built; a handler may only call Cancel.
    void Build(TRenderHost* host = nullptr);
    // Thread-safe; the build returns soon after, with a partial tree.
    void Cancel() { Cancelled.store(true, std::memory_order_relaxed); }
    bool IsCancelled() const { return Cancelled.load(std::memory_order_relaxed); }

    const TOctreeCell* Root() const { return Cells.empty() ? nullptr : &Cells[0]; }
    const TOctreeCell& Cell(std::int32_t i) const { return Cells[static_cast<std::size_t>(i)]; }
    const TOctreeCell* Child(const TOctreeCell& cell, int k) const {
        return cell.Children[k] == TOctreeCell::None ? nullptr
                                                     : &Cells[static_cast<std::size_t>(cell.Children[k])];
    }
    std::span<const TOctreeCell> AllCells() const { return Cells; }
    // A leaf's references (indices into Mesh()), in the order of the mesh.
    std::span<const std::uint32_t> Refs(const TOctreeCell& leaf) const {
        return std::span(Refs_).subspan(leaf.RefBegin, leaf.RefCount());
    }
    // The tree over every triangle; null before the build or for a tree without triangles.
    const TTriangleIndex* Index() const { return TriangleIndex.get(); }
    const TTraceMesh& Mesh() const { return Mesh_; }
    double HalfMinCellSide() const { return HalfMinSide; }
    int DepthUsed() const { return MaxDepth; }
    // The number of threads the build uses; 0 for every core.
    void SetThreads(int n) { Threads = n; }

    // The walk of the cells: the first leaf on the ray (moving its origin onto the tree when it
    // starts outside), the leaf after the given one (moving the origin past its exit face), and
    // the leaf below a cell that contains a point. Null where the walk ends.
    const TOctreeCell* FirstCell(const TOctreeCell* root, TRay& ray) const;
    const TOctreeCell* NextCell(const TOctreeCell* leaf, TRay& ray) const;
    const TOctreeCell* LeafAt(const TOctreeCell* cell, const TVektor& p) const;

private:
    void BuildCells(const TCellBox& sceneBox);
    // The descent cells, from the cells.
    void BuildDescent();
    // The content boxes of the cells, from the triangles' boxes.
    void BuildContents();
    TCellBox SceneBoxOfMesh() const;
    // Prepares the scene's triangle lists, gathers them into the mesh and computes the scene
    // box from the bodies; false when the scene has no body.
    bool GatherScene(TCellBox& box);
    void NoteSteps(std::uint64_t n);

    TSzene* Scene = nullptr;
    bool PumpMessages = false;
    int MaxDepth = 1;
    int MaxIntersections = 1;
    int Threads = 0;
    TTraceMesh Mesh_;
    TBulkVector<TOctreeCell> Cells;
    std::vector<TDescentCell> Descent; // one for each cell, in the same order
    TBulkVector<std::uint32_t> Refs_;
    std::unique_ptr<TTriangleIndex> TriangleIndex;
    double HalfMinSide = 0;
    std::atomic<bool> Cancelled{false};
    std::atomic<std::uint64_t> Steps{0};
};

// The exact overlap test of a triangle and a box: 0 when all corners lie beyond one side, 1 when
// all lie inside (inclusive), or an edge of either crosses a face of the other.
bool TriangleOverlapsBox(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& box);
// Whether the segment O + tD, t in [0, 1], crosses the parallelogram (or triangle) with corner C
// and edges E1, E2, with absolute tolerances of 1e-5.
bool SegmentCrossesPatch(const TVektor& o, const TVektor& d, const TVektor& c, const TVektor& e1,
                         const TVektor& e2, bool triangle);
// The same answer as TriangleOverlapsBox, with cheap exact rejections first.
bool TriangleOverlapsBoxFast(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& box);
// Its answer for a triangle whose corners neither all lie inside the box nor all beyond one side.
bool TriangleCrossesBox(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& box);

} // namespace ot
