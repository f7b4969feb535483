#include "render/octree_walk.h"

#include "render/octree.h"
#include "render/triangle_intersection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ot {

namespace {

constexpr double Eps = trace::Epsilon;
constexpr double Infinity = std::numeric_limits<double>::infinity();
// Stands for 1 / 0 in the slab tests, so that 0 times it stays 0 instead of NaN.
constexpr double HugeInverse = 1e300;
// How far before a leaf's entry a hit may still count there: its bounds are grown and then
// widened by epsilon, 2e-5 on every axis.
constexpr double AcceptReach = 4e-5;
constexpr int CellStackSize = 8 * octree::DepthBound;
constexpr int NodeStackSize = 128;

struct TRayInfo {
    TVektor Origin, Direction;
    double O[3], D[3], Inv[3];
    bool Neg[3];
    double Reach; // AcceptReach in units of the ray parameter

    TRayInfo(const TVektor& o, const TVektor& d) : Origin(o), Direction(d) {
        const double oc[3] = {o.a, o.b, o.c}, dc[3] = {d.a, d.b, d.c};
        for (int a = 0; a < 3; ++a) {
            O[a] = oc[a];
            D[a] = dc[a];
            Neg[a] = std::signbit(dc[a]);
            Inv[a] = dc[a] != 0 ? 1.0 / dc[a] : (Neg[a] ? -HugeInverse : HugeInverse);
        }
        double len = std::sqrt(d.SquaredLength());
        Reach = len > 0 ? AcceptReach / len : Infinity;
    }
};

struct TBest {
    double T = Infinity;
    TVektor Point;
    std::uint32_t Triangle = 0;
    bool Found = false;
};

bool InAcceptedBounds(const TCellBox& b, const TVektor& q) {
    return b.XMin - Eps <= q.a && q.a <= b.XMax + Eps && b.YMin - Eps <= q.b && q.b <= b.YMax + Eps &&
           b.ZMin - Eps <= q.c && q.c <= b.ZMax + Eps;
}

bool SlabBox(const TRayInfo& r, const double lo[3], const double hi[3], double& tn, double& tf) {
    tn = -Infinity;
    tf = Infinity;
    for (int a = 0; a < 3; ++a) {
        double t0 = ((r.Neg[a] ? hi[a] : lo[a]) - r.O[a]) * r.Inv[a];
        double t1 = ((r.Neg[a] ? lo[a] : hi[a]) - r.O[a]) * r.Inv[a];
        tn = std::max(tn, t0);
        tf = std::min(tf, t1);
    }
    return tn <= tf;
}

inline void SlabFloat(const TRayInfo& r, const float* min, const float* max, double& tn, double& tf) {
    double x0 = ((r.Neg[0] ? max[0] : min[0]) - r.O[0]) * r.Inv[0];
    double x1 = ((r.Neg[0] ? min[0] : max[0]) - r.O[0]) * r.Inv[0];
    double y0 = ((r.Neg[1] ? max[1] : min[1]) - r.O[1]) * r.Inv[1];
    double y1 = ((r.Neg[1] ? min[1] : max[1]) - r.O[1]) * r.Inv[1];
    double z0 = ((r.Neg[2] ? max[2] : min[2]) - r.O[2]) * r.Inv[2];
    double z1 = ((r.Neg[2] ? min[2] : max[2]) - r.O[2]) * r.Inv[2];
    tn = std::max(std::max(x0, y0), z0);
    tf = std::min(std::min(x1, y1), z1);
}

inline void SlabNode(const TRayInfo& r, const TIndexNode& n, double& tn, double& tf) {
    SlabFloat(r, n.Min, n.Max, tn, tf);
}

// Whether the ray meets what the cell holds before the limit.
inline bool MeetsContent(const TRayInfo& r, const TOctreeCell& cell, double limit) {
    if (!cell.HasContent()) return false;
    double tn, tf;
    SlabFloat(r, cell.ContentMin, cell.ContentMax, tn, tf);
    return tn <= tf && tf >= 0 && tn <= limit;
}

// Tests one triangle for the leaf; true when it became the best hit.
template <bool AnyHit>
inline bool TryTriangle(const TTraceMesh& mesh, std::uint32_t index, const TCellBox& bounds,
                        const TRayInfo& r, TBest& best) {
    const TTraceTriangle& tri = mesh[index];
    double t;
    if (!IntersectPlane(r.Origin, r.Direction, tri, t)) return false;
    if constexpr (AnyHit) {
        if (!(t < best.T)) return false;
    } else {
        if (t > best.T || (t == best.T && index > best.Triangle)) return false;
    }
    TVektor q;
    if (!InsideTriangle(r.Origin, r.Direction, tri, t, q)) return false;
    if (!InAcceptedBounds(bounds, q)) return false;
    best.T = t;
    best.Point = q;
    best.Triangle = index;
    best.Found = true;
    return true;
}

template <bool AnyHit>
void SearchLeaf(const TOctree& tree, const TOctreeCell& leaf, const TRayInfo& r, TBest& best) {
    const TTraceMesh& mesh = tree.Mesh();
    const TLeafIndex* index = tree.IndexOf(leaf);
    if (!index) {
        // References ascend, so of equal distances the first one stays.
        for (std::uint32_t i : tree.Refs(leaf))
            if (TryTriangle<AnyHit>(mesh, i, leaf.Bounds, r, best) && AnyHit) return;
        return;
    }
    const TIndexNode* nodes = index->Nodes.data();
    const std::uint32_t* order = index->Order.data();
    std::uint32_t stack[NodeStackSize];
    int sp = 0;
    stack[sp++] = 0;
    while (sp > 0) {
        std::uint32_t ni = stack[--sp];
        const TIndexNode& n = nodes[ni];
        double tn, tf;
        SlabNode(r, n, tn, tf);
        if (!(tn <= tf) || tf < 0 || tn > best.T) continue;
        if (n.Count > 0) {
            for (std::uint32_t k = 0; k < n.Count; ++k)
                if (TryTriangle<AnyHit>(mesh, order[n.Offset + k], leaf.Bounds, r, best) && AnyHit) return;
            continue;
        }
        std::uint32_t first = ni + 1, second = n.Offset;
        if (r.Neg[n.Axis]) std::swap(first, second);
        stack[sp++] = second;
        stack[sp++] = first;
    }
}

template <bool AnyHit>
bool Walk(const TOctree& tree, const TRayInfo& r, double limit, TBest& result) {
    const TOctreeCell* root = tree.Root();
    if (!root || !MeetsContent(r, *root, limit)) return false;
    const TCellBox& rb = root->Bounds;
    const double lo[3] = {rb.XMin, rb.YMin, rb.ZMin}, hi[3] = {rb.XMax, rb.YMax, rb.ZMax};
    double t0, t1;
    if (!SlabBox(r, lo, hi, t0, t1)) return false;
    t0 = std::max(t0, 0.0);
    if (t0 > t1) return false;

    struct TEntry {
        std::int32_t Cell;
        double T0, T1;
    };
    TEntry stack[CellStackSize];
    int sp = 0;
    stack[sp++] = {0, t0, t1};
    while (sp > 0) {
        TEntry e = stack[--sp];
        const TOctreeCell& cell = tree.Cell(e.Cell);
        if (AnyHit && e.T0 - r.Reach > limit) return false;
        if (cell.IsLeaf) {
            TBest best;
            if (AnyHit) best.T = limit;
            SearchLeaf<AnyHit>(tree, cell, r, best);
            if (best.Found) {
                result = best;
                return true;
            }
            continue;
        }
        // The children along the ray: the octant at the entry, then one bit flipped per centre
        // plane crossed inside the cell, in the order of crossing.
        const double c[3] = {cell.Centre.a, cell.Centre.b, cell.Centre.c};
        int k = 0;
        struct TEvent {
            double T;
            int Bit;
        } events[3];
        int ne = 0;
        for (int a = 0; a < 3; ++a) {
            bool high;
            double tm = Infinity;
            if (r.D[a] == 0) {
                high = r.O[a] > c[a];
            } else {
                tm = (c[a] - r.O[a]) * r.Inv[a];
                high = tm > e.T0 ? r.Neg[a] : !r.Neg[a];
            }
            int bit = 1 << a;
            // x sets its bit for the upper half, y and z for the lower.
            if (a == 0 ? high : !high) k |= bit;
            if (tm > e.T0 && tm < e.T1) events[ne++] = {tm, bit};
        }
        // At most three events: a small insertion sort.
        for (int i = 1; i < ne; ++i)
            for (int j = i; j > 0 && events[j].T < events[j - 1].T; --j) std::swap(events[j], events[j - 1]);
        TEntry seq[4];
        int ns = 0;
        double from = e.T0;
        for (int i = 0; i < ne; ++i) {
            seq[ns++] = {cell.Children[k], from, events[i].T};
            from = events[i].T;
            k ^= events[i].Bit;
        }
        seq[ns++] = {cell.Children[k], from, e.T1};
        for (int i = ns - 1; i >= 0; --i)
            if (seq[i].Cell != TOctreeCell::None && MeetsContent(r, tree.Cell(seq[i].Cell), limit))
                stack[sp++] = seq[i];
    }
    return false;
}

} // namespace

bool FindNearest(const TOctree& octree, const TVektor& origin, const TVektor& direction, TWalkHit& hit) {
    TRayInfo r(origin, direction);
    TBest best;
    if (!Walk<false>(octree, r, Infinity, best)) return false;
    hit.Distance = best.T;
    hit.Point = best.Point;
    hit.Triangle = best.Triangle;
    return true;
}

bool FindBlocker(const TOctree& octree, const TVektor& origin, const TVektor& direction, double limit) {
    TRayInfo r(origin, direction);
    TBest best;
    return Walk<true>(octree, r, limit, best);
}

} // namespace ot
