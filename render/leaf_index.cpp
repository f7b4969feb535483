/*
 * Builds a binary tree of bounding boxes over a set of triangles, with float boxes that are
 * rounded outwards so that they enclose the double coordinates they come from. The box functions
 * make, join and intersect such boxes; the constructor clips each triangle's box to a region, then
 * splits the set top down with a stack of its own. A split reorders one shared array in place, so
 * each subtree is a contiguous range of it. Nodes are stored depth first, a left child right
 * behind its parent, and leaves refer to ranges of Order, which holds triangle numbers.
 */
#include "render/leaf_index.h"

#include "render/octree.h"
#include "render/trace_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace ot {

namespace {

// Four floats in one register; the compiler maps the operations to vector instructions.
typedef float TLanes __attribute__((vector_size(16)));

constexpr int Bins = 16;
// Nodes of fewer triangles are split at the middle of their centres instead.
constexpr std::size_t AreaSplitMinimum = 48;
// Below this depth the tree splits by surface area; deeper it halves, so that its depth (and
// the tracer's stack) stays bounded whatever the triangles.
constexpr int AreaSplitDepth = 40;
// Widening of every box beyond the rounding of its corners, relative to the coordinates.
constexpr double RelativePad = 1e-9;
// Start value for empty bounds: the first box added replaces it in each lane.
constexpr float Huge = std::numeric_limits<float>::max();

// Reads 16 bytes, so four floats must lie behind p although only three are axes; memcpy asks for
// no alignment.
inline TLanes Load(const float* p) {
    TLanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store(float* p, TLanes v) { std::memcpy(p, &v, sizeof v); }
// Works lane by lane; where a comparison fails, as with NaN, the lane comes from b.
inline TLanes Min(TLanes a, TLanes b) { return a < b ? a : b; }
inline TLanes Max(TLanes a, TLanes b) { return a > b ? a : b; }

// The cast rounds to the nearest float, which may lie above x; then the next float below is taken.
// 0.1 becomes 0.1000000015 as a float, so the result is 0.0999999940.
float RoundDown(double x) {
    float f = static_cast<float>(x);
    if (static_cast<double>(f) > x) f = std::nextafter(f, -std::numeric_limits<float>::infinity());
    return f;
}

float RoundUp(double x) {
    float f = static_cast<float>(x);
    if (static_cast<double>(f) < x) f = std::nextafter(f, std::numeric_limits<float>::infinity());
    return f;
}

// The unit that gets sorted: a clipped box, its centre and the triangle's number, kept together so
// that partitioning moves them as one.
struct TPrim {
    TLanes Min, Max, Centre;
    std::uint32_t Triangle;
};

struct TBounds {
    TLanes Min = {Huge, Huge, Huge, Huge};
    TLanes Max = {-Huge, -Huge, -Huge, -Huge};

    // The ot:: is needed because the members Min and Max hide the functions of the same name.
    void Add(TLanes lo, TLanes hi) {
        Min = ot::Min(Min, lo);
        Max = ot::Max(Max, hi);
    }
    // Half the surface is enough for comparing costs: a box of 2 by 3 by 4 gives 6 + 12 + 8 = 26.
    // Negative extents count as 0, so empty bounds have no area.
    float HalfArea() const {
        TLanes d = Max - Min;
        d = d > 0 ? d : TLanes{0, 0, 0, 0};
        return d[0] * d[1] + d[1] * d[2] + d[2] * d[0];
    }
};

struct TTask {
    std::size_t Begin, End;
    std::size_t Parent; // node whose Offset this subtree fills, or npos
    int Depth;
};

} // namespace

void TFloatBox::Add(const TFloatBox& b) {
    Store(Min, ot::Min(Load(Min), Load(b.Min)));
    Store(Max, ot::Max(Load(Max), Load(b.Max)));
}

TFloatBox OutwardBox(const double lo[3], const double hi[3]) {
    TFloatBox b;
    for (int a = 0; a < 3; ++a) {
        // The 1 keeps the pad above zero for coordinates at the origin. For lo -1000 and hi 10
        // both sides move out by 1e-9 * 1001.
        double pad = RelativePad * (1 + std::max(std::fabs(lo[a]), std::fabs(hi[a])));
        b.Min[a] = RoundDown(lo[a] - pad);
        b.Max[a] = RoundUp(hi[a] + pad);
    }
    return b;
}

TFloatBox OutwardBox(const TCellBox& box) {
    const double lo[3] = {box.XMin, box.YMin, box.ZMin}, hi[3] = {box.XMax, box.YMax, box.ZMax};
    return OutwardBox(lo, hi);
}

TFloatBox TriangleBox(const TTraceTriangle& t) {
    const double lo[3] = {std::min({t.P1.a, t.P2.a, t.P3.a}), std::min({t.P1.b, t.P2.b, t.P3.b}),
                          std::min({t.P1.c, t.P2.c, t.P3.c})};
    const double hi[3] = {std::max({t.P1.a, t.P2.a, t.P3.a}), std::max({t.P1.b, t.P2.b, t.P3.b}),
                          std::max({t.P1.c, t.P2.c, t.P3.c})};
    return OutwardBox(lo, hi);
}

// Where box and region lie apart the result is inverted: 0..1 clipped to 2..3 gives Min 2 and Max
// 1. The caller has to deal with that.
TFloatBox Clip(const TFloatBox& box, const TFloatBox& region) {
    TFloatBox b;
    Store(b.Min, Max(Load(box.Min), Load(region.Min)));
    Store(b.Max, Min(Load(box.Max), Load(region.Max)));
    return b;
}

TLeafIndex::TLeafIndex(std::span<const std::uint32_t> triangles, std::span<const TFloatBox> boxes,
                       const TFloatBox& region) {
    std::vector<TPrim> prims(triangles.size());
    const TLanes half = {0.5f, 0.5f, 0.5f, 0.5f};
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        // Boxes are looked up by triangle number, not by position in triangles, so each number
        // must be below boxes.size().
        TFloatBox b = Clip(boxes[triangles[i]], region);
        TPrim& p = prims[i];
        p.Triangle = triangles[i];
        p.Min = Load(b.Min);
        p.Max = Max(Load(b.Max), p.Min); // a box the clip emptied keeps a point
        p.Centre = (p.Min + p.Max) * half;
    }

    Nodes.reserve(prims.size() / 2 + 1);
    Order.reserve(prims.size());
    constexpr std::size_t NoParent = static_cast<std::size_t>(-1);
    std::vector<TTask> stack{{0, prims.size(), NoParent, 0}};
    while (!stack.empty()) {
        TTask task = stack.back();
        stack.pop_back();
        std::size_t index = Nodes.size();
        // Only a right child carries a parent: its index is known just now, after the whole left
        // subtree has been stored.
        if (task.Parent != NoParent) Nodes[task.Parent].Offset = static_cast<std::uint32_t>(index);
        // This may move the nodes in memory, so they are reached by index and not through a kept
        // reference.
        Nodes.push_back({});
        // The box covers the triangles and goes into the node; the bounds of the centres are what
        // the splits are measured on.
        TBounds box, centres;
        for (std::size_t i = task.Begin; i < task.End; ++i) {
            box.Add(prims[i].Min, prims[i].Max);
            centres.Add(prims[i].Centre, prims[i].Centre);
        }
        for (int a = 0; a < 3; ++a) {
            Nodes[index].Min[a] = box.Min[a];
            Nodes[index].Max[a] = box.Max[a];
        }
        const std::size_t n = task.End - task.Begin;
        if (n <= MaxLeafTriangles) {
            // In a leaf Offset is the first position in Order; in an inner node, marked by Count
            // 0, it is the index of the right child.
            Nodes[index].Offset = static_cast<std::uint32_t>(Order.size());
            Nodes[index].Count = static_cast<std::uint16_t>(n);
            for (std::size_t i = task.Begin; i < task.End; ++i) Order.push_back(prims[i].Triangle);
            continue;
        }

        const TLanes extent = centres.Max - centres.Min;
        int bestAxis = -1;
        int bestBin = 0;
        if (task.Depth < AreaSplitDepth && n >= AreaSplitMinimum) {
            // All three axes binned in one pass over the triangles.
            TLanes scale;
            // A flat axis gets scale 0 instead of a division by zero. The unused fourth lane is
            // set too, as the product below reads it.
            for (int a = 0; a < 4; ++a) scale[a] = extent[a] > 0 ? Bins / extent[a] : 0;
            std::array<std::array<TBounds, Bins>, 3> binBox;
            std::array<std::array<std::uint32_t, Bins>, 3> binCount{};
            for (std::size_t i = task.Begin; i < task.End; ++i) {
                const TPrim& p = prims[i];
                TLanes f = (p.Centre - centres.Min) * scale;
                for (int a = 0; a < 3; ++a) {
                    // With centres from 2 to 10 the scale is 16 / 8 = 2, so centre 5 falls into
                    // bin 6. Centre 10 gives 16 and is held to bin 15.
                    int b = std::min(Bins - 1, static_cast<int>(f[a]));
                    ++binCount[a][static_cast<std::size_t>(b)];
                    binBox[a][static_cast<std::size_t>(b)].Add(p.Min, p.Max);
                }
            }
            float bestCost = std::numeric_limits<float>::infinity();
            for (int a = 0; a < 3; ++a) {
                if (!(extent[a] > 0)) continue;
                std::array<float, Bins> rightArea{};
                std::array<std::uint32_t, Bins> rightCount{};
                TBounds acc;
                std::uint32_t count = 0;
                // Sweeps from the right, so that entry b describes bins b to 15 together; the
                // sweep from the left then gets each split's other side without another pass.
                for (int b = Bins - 1; b > 0; --b) {
                    const TBounds& bin = binBox[a][static_cast<std::size_t>(b)];
                    acc.Add(bin.Min, bin.Max);
                    count += binCount[a][static_cast<std::size_t>(b)];
                    rightArea[static_cast<std::size_t>(b)] = acc.HalfArea();
                    rightCount[static_cast<std::size_t>(b)] = count;
                }
                TBounds left;
                std::uint32_t leftCount = 0;
                for (int b = 0; b < Bins - 1; ++b) {
                    const TBounds& bin = binBox[a][static_cast<std::size_t>(b)];
                    left.Add(bin.Min, bin.Max);
                    leftCount += binCount[a][static_cast<std::size_t>(b)];
                    std::uint32_t rc = rightCount[static_cast<std::size_t>(b + 1)];
                    if (leftCount == 0 || rc == 0) continue;
                    // Triangle count times half area, summed over both sides: 10 triangles at 26
                    // and 40 at 5 cost 460. The parent's area is the same for each candidate and
                    // is left out.
                    float cost = static_cast<float>(leftCount) * left.HalfArea() +
                                 static_cast<float>(rc) * rightArea[static_cast<std::size_t>(b + 1)];
                    if (cost < bestCost) {
                        bestCost = cost;
                        bestAxis = a;
                        bestBin = b;
                    }
                }
            }
            // No axis is found when all centres coincide; the node then goes on to the middle
            // split.
            if (bestAxis >= 0) {
                const float lo = centres.Min[bestAxis], s = scale[bestAxis];
                const int axis = bestAxis, bin = bestBin;
                auto* split =
                    std::partition(prims.data() + task.Begin, prims.data() + task.End, [&](const TPrim& p) {
                        return std::min(Bins - 1, static_cast<int>((p.Centre[axis] - lo) * s)) <= bin;
                    });
                // The same arithmetic as the binning, so that neither side is empty.
                std::size_t mid = static_cast<std::size_t>(split - prims.data());
                Nodes[index].Count = 0;
                Nodes[index].Axis = static_cast<std::uint16_t>(axis);
                // The right part is pushed first so that the left one is popped next and becomes
                // node index + 1, which is why that one needs no parent link.
                stack.push_back({mid, task.End, index, task.Depth + 1});
                stack.push_back({task.Begin, mid, NoParent, task.Depth + 1});
                continue;
            }
        }

        // Split the widest extent of the centres at its middle; halve by position when that
        // leaves one side empty.
        int axis = 0;
        for (int a = 1; a < 3; ++a)
            if (extent[a] > extent[axis]) axis = a;
        const float middle = (centres.Min[axis] + centres.Max[axis]) * 0.5f;
        // A centre exactly on the middle goes right. If all centres are equal, nothing is below
        // the middle and the left side stays empty.
        auto* split = std::partition(prims.data() + task.Begin, prims.data() + task.End,
                                     [&](const TPrim& p) { return p.Centre[axis] < middle; });
        std::size_t mid = static_cast<std::size_t>(split - prims.data());
        if (mid == task.Begin || mid == task.End) {
            mid = task.Begin + n / 2;
            // Equal centres are ordered by triangle number, so ties do not leave the choice of
            // halves to the library. Both halves have members for n of 2 or more, so the loop
            // ends.
            std::nth_element(prims.data() + task.Begin, prims.data() + mid, prims.data() + task.End,
                             [axis](const TPrim& p, const TPrim& q) {
                                 return p.Centre[axis] < q.Centre[axis] ||
                                        (p.Centre[axis] == q.Centre[axis] && p.Triangle < q.Triangle);
                             });
        }
        Nodes[index].Count = 0;
        Nodes[index].Axis = static_cast<std::uint16_t>(axis);
        stack.push_back({mid, task.End, index, task.Depth + 1});
        stack.push_back({task.Begin, mid, NoParent, task.Depth + 1});
    }
}

} // namespace ot
