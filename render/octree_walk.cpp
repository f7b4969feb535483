#include "render/octree_walk.h"

#include "render/octree.h"
#include "render/triangle_intersection.h"
#include "render/triangle_lanes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

// How the walk is answered quickly. The leaves are visited front to back and the first leaf with
// a hit inside its bounds (widened by epsilon) gives its nearest one. Instead of visiting them,
// the index over every triangle gives the nearest hit of all; when that hit lies in a leaf that
// references its triangle and at least DeepInside from every face the leaf shares with another
// leaf, it is the walk's answer: no hit lies before it, and the ray, once that far inside the
// leaf, is farther than the widening from every leaf it passed before. Otherwise the leaves are
// walked, each searched through the same index for the triangles it references. The same holds
// for a blocker below a limit.

namespace ot {

namespace {

constexpr double Eps = trace::Epsilon;
constexpr double Infinity = std::numeric_limits<double>::infinity();
// Stands for 1 / 0 in the slab tests, so that 0 times it stays 0 instead of NaN.
constexpr double HugeInverse = 1e300;
// More than the 2e-5 by which a hit may lie outside a leaf and still count there.
constexpr double DeepInside = 3e-5;
constexpr int CellStackSize = 8 * octree::DepthBound;
constexpr int NodeStackSize = 160 + TIndexNode::Width;
constexpr double FloatMax = std::numeric_limits<float>::max();
// The relative slack of the single-precision box tests: far more than the rounding of their
// three operations (3 times 2^-24).
constexpr double BoxSlack = 1.0 / (1 << 20);
constexpr float FarGrowth = 1.0f + 1.0f / (1 << 20);

struct TRayInfo {
    TVektor Origin, Direction;
    double O[3], D[3], Inv[3];
    bool Neg[3];

    TRayInfo(const TVektor& o, const TVektor& d) : Origin(o), Direction(d) {
        const double oc[3] = {o.a, o.b, o.c}, dc[3] = {d.a, d.b, d.c};
        for (int a = 0; a < 3; ++a) {
            O[a] = oc[a];
            D[a] = dc[a];
            Neg[a] = std::signbit(dc[a]);
            Inv[a] = dc[a] != 0 ? 1.0 / dc[a] : (Neg[a] ? -HugeInverse : HugeInverse);
        }
    }
};

struct TBest {
    double T = Infinity;
    TVektor Point;
    std::uint32_t Triangle = 0;
    bool Found = false;

    // Whether a hit of the triangle at t would take the place of this one: for AnyHit any hit
    // below T; else a nearer one, or one as near of a triangle earlier in the mesh (and so in
    // every leaf's references).
    template <bool AnyHit>
    bool Yields(double t, std::uint32_t triangle) const {
        if constexpr (AnyHit) return t < T;
        return !(t > T || (t == T && triangle > Triangle));
    }
    void Take(double t, const TVektor& point, std::uint32_t triangle) {
        T = t;
        Point = point;
        Triangle = triangle;
        Found = true;
    }
};

// The part of the ray inside one leaf, for the search of its triangles.
struct TLeafPart {
    const TOctreeCell* Leaf = nullptr;
    std::span<const std::uint32_t> Refs;
    double T0 = 0, T1 = Infinity;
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

// The ray's range in what a cell holds, when it meets that before the limit.
inline bool MeetsContent(const TRayInfo& r, const TOctreeCell& cell, double limit, double& tn, double& tf) {
    if (!cell.HasContent()) return false;
    SlabFloat(r, cell.ContentMin, cell.ContentMax, tn, tf);
    return tn <= tf && tf >= 0 && tn <= limit;
}

// Tests one triangle; true when it became the best hit.
template <bool AnyHit, bool InLeaf>
inline bool TryTriangle(const TTraceMesh& mesh, std::uint32_t index, const TRayInfo& r, const TLeafPart& part,
                        TBest& best) {
    const TTraceTriangle& tri = mesh[index];
    double t;
    if (!IntersectPlane(r.Origin, r.Direction, tri, t)) return false;
    if (!best.Yields<AnyHit>(t, index)) return false;
    TVektor q;
    if (!InsideTriangle(r.Origin, r.Direction, tri, t, q)) return false;
    if constexpr (InLeaf) {
        if (!InAcceptedBounds(part.Leaf->Bounds, q)) return false;
        if (!std::binary_search(part.Refs.begin(), part.Refs.end(), index)) return false;
    }
    best.Take(t, q, index);
    return true;
}

// Tests the triangles of a leaf of the index together; true when one became the best hit. The
// hits are weighed against the best in the order of the leaf, as TryTriangle weighs them one by
// one, and for AnyHit the first below best.T is taken.
template <bool AnyHit>
inline bool TakeLeafHits(const TTraceMesh& mesh, const std::uint32_t* tris, std::uint32_t count,
                         const TRayInfo& r, TBest& best) {
    TTriangleHits hits;
    int mask = WideLanes ? IntersectTrianglesInFours(mesh, tris, count, r.Origin, r.Direction, best.T, hits)
                         : IntersectTrianglesInPairs(mesh, tris, count, r.Origin, r.Direction, best.T, hits);
    bool taken = false;
    for (; mask != 0; mask &= mask - 1) {
        const auto k = static_cast<unsigned>(__builtin_ctz(static_cast<unsigned>(mask)));
        const double t = hits.T[k];
        const std::uint32_t index = tris[k];
        if (!best.Yields<AnyHit>(t, index)) continue;
        best.Take(t, hits.Point(k), index);
        if (AnyHit) return true;
        taken = true;
    }
    return taken;
}

// The ray in single precision for the boxes of the index: its origin moved (in double) to
// where it enters the root's box, so that rounding it stays within the widening of every box.
// The ray parameters of this ray are those of the traced ray less Shift.
struct TIndexRay {
    double Shift = 0;
    float O[3], Inv[3];
    std::size_t Near[3], Far[3]; // offsets in a node of the near and far planes, per axis
    int Octant = 0;              // the signs of the direction: bit a set when negative along axis a
};

bool MakeIndexRay(const TTriangleIndex& index, const TRayInfo& r, TIndexRay& out) {
    // A ray from inside the root's box (as most are) meets it from its origin on.
    const bool inside = index.RootMin[0] <= r.O[0] && r.O[0] <= index.RootMax[0] &&
                        index.RootMin[1] <= r.O[1] && r.O[1] <= index.RootMax[1] &&
                        index.RootMin[2] <= r.O[2] && r.O[2] <= index.RootMax[2];
    if (!inside) {
        double tn, tf;
        if (!SlabBox(r, index.RootMin, index.RootMax, tn, tf) || tf < 0) return false;
        out.Shift = std::max(tn, 0.0);
    }
    for (int a = 0; a < 3; ++a) {
        out.O[a] = static_cast<float>(r.O[a] + r.D[a] * out.Shift);
        out.Inv[a] = static_cast<float>(std::clamp(r.Inv[a], -FloatMax, FloatMax));
        const std::size_t lo =
            offsetof(TIndexNode, ChildMin) + static_cast<std::size_t>(a) * sizeof(float[4]);
        const std::size_t hi =
            offsetof(TIndexNode, ChildMax) + static_cast<std::size_t>(a) * sizeof(float[4]);
        out.Near[a] = r.Neg[a] ? hi : lo;
        out.Far[a] = r.Neg[a] ? lo : hi;
        if (r.Neg[a]) out.Octant |= 1 << a;
    }
    return true;
}

// The next float towards plus or minus infinity from a finite one.
float StepUp(float f) {
    if (f == 0) return std::numeric_limits<float>::denorm_min();
    const auto bits = std::bit_cast<std::uint32_t>(f);
    return std::bit_cast<float>(f > 0 ? bits + 1 : bits - 1);
}
float StepDown(float f) { return -StepUp(-f); }

// A ray parameter of the traced ray as a bound for the index ray, rounded outwards by more than
// the relative rounding of the box tests.
float Above(double t, double shift) {
    const double x = t - shift;
    const double y = x + std::fabs(x) * BoxSlack;
    auto f = static_cast<float>(std::min(y, static_cast<double>(FloatMax)));
    return f < y ? StepUp(f) : f;
}
float Below(double t, double shift) {
    const double x = t - shift;
    const double y = x - std::fabs(x) * BoxSlack;
    auto f = static_cast<float>(std::max(y, -static_cast<double>(FloatMax)));
    return f > y ? StepDown(f) : f;
}

// Which children of a node the index ray meets within [from, until], as bits; the near end of
// each child's range goes to near. The far ends are widened by BoxSlack, which with the
// widened bounds keeps every rounding of the single-precision arithmetic on the safe side. The
// ray's lanes are made once, for all the nodes it visits.
#if defined(__SSE2__)
class TBoxTest {
public:
    TBoxTest(const TIndexRay& r, float from) : From(_mm_set1_ps(from)) {
        for (int a = 0; a < 3; ++a) {
            O[a] = _mm_set1_ps(r.O[a]);
            Inv[a] = _mm_set1_ps(r.Inv[a]);
            Near[a] = r.Near[a];
            Far[a] = r.Far[a];
        }
    }

    int operator()(const TIndexNode& n, float until, float near[4]) const {
        const char* p = reinterpret_cast<const char*>(&n);
        auto plane = [&](std::size_t offset) {
            return _mm_load_ps(reinterpret_cast<const float*>(p + offset));
        };
        const __m128 x0 = _mm_mul_ps(_mm_sub_ps(plane(Near[0]), O[0]), Inv[0]);
        const __m128 x1 = _mm_mul_ps(_mm_sub_ps(plane(Far[0]), O[0]), Inv[0]);
        const __m128 y0 = _mm_mul_ps(_mm_sub_ps(plane(Near[1]), O[1]), Inv[1]);
        const __m128 y1 = _mm_mul_ps(_mm_sub_ps(plane(Far[1]), O[1]), Inv[1]);
        const __m128 z0 = _mm_mul_ps(_mm_sub_ps(plane(Near[2]), O[2]), Inv[2]);
        const __m128 z1 = _mm_mul_ps(_mm_sub_ps(plane(Far[2]), O[2]), Inv[2]);
        const __m128 tn = _mm_max_ps(_mm_max_ps(x0, y0), _mm_max_ps(z0, From));
        __m128 tf = _mm_mul_ps(_mm_min_ps(_mm_min_ps(x1, y1), z1), _mm_set1_ps(FarGrowth));
        tf = _mm_min_ps(tf, _mm_set1_ps(until));
        _mm_storeu_ps(near, tn);
        return _mm_movemask_ps(_mm_cmple_ps(tn, tf));
    }

private:
    __m128 O[3], Inv[3], From;
    std::size_t Near[3], Far[3];
};
#else
class TBoxTest {
public:
    TBoxTest(const TIndexRay& r, float from) : R(r), From(from) {}

    int operator()(const TIndexNode& n, float until, float near[4]) const {
        const char* p = reinterpret_cast<const char*>(&n);
        int mask = 0;
        for (int k = 0; k < TIndexNode::Width; ++k) {
            float tn = From, tf = std::numeric_limits<float>::infinity();
            for (int a = 0; a < 3; ++a) {
                const float* lo = reinterpret_cast<const float*>(p + R.Near[a]);
                const float* hi = reinterpret_cast<const float*>(p + R.Far[a]);
                tn = std::max(tn, (lo[k] - R.O[a]) * R.Inv[a]);
                tf = std::min(tf, (hi[k] - R.O[a]) * R.Inv[a]);
            }
            tf = std::min(tf * FarGrowth, until);
            near[k] = tn;
            if (tn <= tf) mask |= 1 << k;
        }
        return mask;
    }

private:
    const TIndexRay& R;
    float From;
};
#endif

// The children a node's box test met, for each order of its slots and each mask of met slots:
// their number in the low three bits, then their slots two bits each, farthest first.
struct THitOrders {
    std::uint16_t Code[256][16];

    constexpr THitOrders() : Code{} {
        for (unsigned order = 0; order < 256; ++order)
            for (unsigned mask = 0; mask < 16; ++mask) {
                unsigned slots[TIndexNode::Width], count = 0;
                for (unsigned i = 0; i < TIndexNode::Width; ++i) {
                    const unsigned k = order >> 2 * i & 3;
                    if (mask >> k & 1) slots[count++] = k;
                }
                unsigned code = count;
                for (unsigned j = 0; j < count; ++j) code |= slots[count - 1 - j] << (3 + 2 * j);
                Code[order][mask] = static_cast<std::uint16_t>(code);
            }
    }
};
constexpr THitOrders HitOrders;

// The nearest hit (or, for AnyHit, some hit below best.T) through the index over every
// triangle; with InLeaf only hits that count in the given leaf. The nearest child a node's test
// meets is visited next and the others wait on the stack, nearer ones on top.
template <bool AnyHit, bool InLeaf>
void SearchIndex(const TOctree& tree, const TRayInfo& r, const TLeafPart& part, TBest& best) {
    const TTriangleIndex* index = tree.Index();
    if (!index || index->Nodes.empty()) return;
    TIndexRay ray;
    if (!MakeIndexRay(*index, r, ray)) return;
    const TTraceMesh& mesh = tree.Mesh();
    const TIndexNode* nodes = index->Nodes.data();
    const std::uint32_t* order = index->Order.data();
    const float from = Below(InLeaf ? std::max(part.T0, 0.0) : 0.0, ray.Shift);
    auto limitOf = [&] { return Above(InLeaf ? std::min(best.T, part.T1) : best.T, ray.Shift); };
    float limit = limitOf();
    const TBoxTest hitChildren(ray, from);
    struct TEntry {
        std::uint32_t Child;
        float Near;
    };
    TEntry stack[NodeStackSize];
    int sp = 0;
    std::uint32_t child = 0; // the root
    for (;;) {
        if (!TIndexNode::IsLeaf(child)) {
            const TIndexNode& n = nodes[child];
            alignas(16) float near[4];
            const int mask = hitChildren(n, limit, near);
            if (mask != 0 && (mask & (mask - 1)) == 0) {
                // One child met: no order to look up and nothing to keep.
                child = n.Child[__builtin_ctz(static_cast<unsigned>(mask))];
                continue;
            }
            const unsigned code = HitOrders.Code[n.Order[ray.Octant]][mask];
            const unsigned count = code & 7;
            if (count != 0) {
                // All three written whether met or not, so that no branch is guessed wrong here.
                const unsigned k0 = code >> 3 & 3, k1 = code >> 5 & 3, k2 = code >> 7 & 3;
                stack[sp] = {n.Child[k0], near[k0]};
                stack[sp + 1] = {n.Child[k1], near[k1]};
                stack[sp + 2] = {n.Child[k2], near[k2]};
                sp += static_cast<int>(count) - 1;
                child = n.Child[code >> (1 + 2 * count) & 3];
                continue;
            }
        } else {
            const std::uint32_t offset = TIndexNode::LeafOffset(child), count = TIndexNode::LeafCount(child);
            if constexpr (InLeaf) {
                for (std::uint32_t k = 0; k < count; ++k)
                    if (TryTriangle<AnyHit, InLeaf>(mesh, order[offset + k], r, part, best)) {
                        if (AnyHit) return;
                        limit = limitOf();
                    }
            } else if (TakeLeafHits<AnyHit>(mesh, order + offset, count, r, best)) {
                if (AnyHit) return;
                limit = limitOf();
            }
        }
        do {
            if (sp == 0) return;
            --sp;
        } while (stack[sp].Near > limit);
        child = stack[sp].Child;
    }
}

// Whether q lies at least DeepInside from every face of the box that borders another leaf (the
// faces on the root's boundary border none); with Within, also inside the box on those faces.
template <bool Within>
bool DeepInLeaf(const TCellBox& b, const TCellBox& all, const TVektor& q) {
    auto low = [](double lo, double rootLo, double x) {
        return lo > rootLo ? x >= lo + DeepInside : (!Within || x >= lo);
    };
    auto high = [](double hi, double rootHi, double x) {
        return hi < rootHi ? x <= hi - DeepInside : (!Within || x <= hi);
    };
    return low(b.XMin, all.XMin, q.a) && high(b.XMax, all.XMax, q.a) && low(b.YMin, all.YMin, q.b) &&
           high(b.YMax, all.YMax, q.b) && low(b.ZMin, all.ZMin, q.c) && high(b.ZMax, all.ZMax, q.c);
}

// Whether the walk of the leaves would give this hit: see the top of the file. Successive rays
// of a thread mostly end in the leaves of the rays before them (a pixel's first ray in the leaf
// of the pixel before it, its mirror ray in the leaf of that pixel's mirror ray), so the leaves
// of the last two hits (of each kind) are tried first: a point that deep inside a leaf's box
// lies on no centre plane above it, so the descent from the root would find that leaf too. Only
// their numbers are kept, and used only where they are leaves of the tree at hand.
template <int Kind>
bool WalkGives(const TOctree& tree, const TBest& hit) {
    thread_local std::size_t last[2] = {0, 0}; // the more recently found first
    const TOctreeCell* root = tree.Root();
    const TVektor& q = hit.Point;
    const std::span<const TOctreeCell> cells = tree.AllCells();
    auto holds = [&](std::size_t i) {
        return i < cells.size() && cells[i].IsLeaf && DeepInLeaf<true>(cells[i].Box, root->Box, q);
    };
    const TOctreeCell* leaf = nullptr;
    if (holds(last[0])) {
        leaf = &cells[last[0]];
    } else if (holds(last[1])) {
        leaf = &cells[last[1]];
        std::swap(last[0], last[1]);
    } else {
        leaf = tree.LeafAt(root, q);
        if (!leaf || !DeepInLeaf<false>(leaf->Box, root->Box, q)) return false;
        last[1] = last[0];
        last[0] = static_cast<std::size_t>(leaf - cells.data());
    }
    auto refs = tree.Refs(*leaf);
    return std::binary_search(refs.begin(), refs.end(), hit.Triangle);
}

// The walk of the leaves front to back, for the hits the quick answer cannot confirm.
template <bool AnyHit>
bool Walk(const TOctree& tree, const TRayInfo& r, double limit, TBest& result) {
    const TOctreeCell* root = tree.Root();
    double tn, tf;
    if (!root || !MeetsContent(r, *root, limit, tn, tf)) return false;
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
        if (cell.IsLeaf) {
            TLeafPart part;
            if (!MeetsContent(r, cell, limit, part.T0, part.T1)) continue;
            part.Leaf = &cell;
            part.Refs = tree.Refs(cell);
            TBest best;
            if (AnyHit) best.T = limit;
            SearchIndex<AnyHit, true>(tree, r, part, best);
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
            if (seq[i].Cell != TOctreeCell::None && MeetsContent(r, tree.Cell(seq[i].Cell), limit, tn, tf))
                stack[sp++] = seq[i];
    }
    return false;
}

} // namespace

bool FindNearest(const TOctree& octree, const TVektor& origin, const TVektor& direction, TWalkHit& hit) {
    if (!octree.Root()) return false;
    TRayInfo r(origin, direction);
    TBest best;
    SearchIndex<false, false>(octree, r, TLeafPart{}, best);
    if (!best.Found) return false; // no triangle is hit at all
    // The shading reads the model's triangle of the hit next: it is fetched while the hit is
    // confirmed.
    const TTraceMesh& mesh = octree.Mesh();
    if (best.Triangle < mesh.Sources.size()) __builtin_prefetch(mesh.Sources[best.Triangle]);
    if (!WalkGives<0>(octree, best)) {
        best = TBest{};
        if (!Walk<false>(octree, r, Infinity, best)) return false;
    }
    hit.Distance = best.T;
    hit.Point = best.Point;
    hit.Triangle = best.Triangle;
    return true;
}

bool FindBlocker(const TOctree& octree, const TVektor& origin, const TVektor& direction, double limit) {
    if (!octree.Root()) return false;
    TRayInfo r(origin, direction);
    TBest best;
    best.T = limit;
    SearchIndex<true, false>(octree, r, TLeafPart{}, best);
    if (!best.Found) return false; // nothing at all is hit before the limit
    if (WalkGives<1>(octree, best)) return true;
    TBest walked;
    return Walk<true>(octree, r, limit, walked);
}

} // namespace ot
