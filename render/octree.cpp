#include "render/octree.h"

#include "render/parallel.h"
#include "render/render_host.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

namespace ot {

namespace {

constexpr double Eps = trace::Epsilon;
// References handed to one task while a level is split.
constexpr std::size_t FilterChunk = 4096;
// The calling thread handles a message at least this often while the cells are built.
constexpr auto PumpPeriod = std::chrono::milliseconds(20);
constexpr auto PollPeriod = std::chrono::milliseconds(2);
constexpr float Huge = std::numeric_limits<float>::max();
// A reference's triangle is asked for from memory this many references before it is read, and
// its corners half as many: the references of a cell are spread over the whole mesh, so its
// triangles are rarely in a cache.
constexpr std::size_t PrefetchAhead = 16;

// Asks for the cache lines of the triangle of the reference ahead, and of the corners of the one
// half as far ahead (whose triangle was asked for before).
inline void Prefetch(const TTraceMesh& mesh, std::span<const std::uint32_t> refs, std::size_t r) {
    if (r + PrefetchAhead < refs.size()) __builtin_prefetch(&mesh.Triangles[refs[r + PrefetchAhead]]);
    if (r + PrefetchAhead / 2 < refs.size()) {
        const TTraceFace& f = mesh.Triangles[refs[r + PrefetchAhead / 2]];
        for (std::uint32_t c : f.Corner) __builtin_prefetch(&mesh.Vertices[c]);
    }
}

// A leaf's content box: the boxes of its triangles clipped to the region of its grown bounds
// (grown once more by the tolerance), joined from EmptyContent.
const TFloatBox EmptyContent{{Huge, Huge, Huge, Huge}, {-Huge, -Huge, -Huge, -Huge}};
TFloatBox ContentRegion(const TCellBox& bounds) { return OutwardBox(bounds.Grown(Eps)); }
void SetContent(TOctreeCell& cell, const TFloatBox& content) {
    std::copy(content.Min, content.Min + 3, cell.ContentMin);
    std::copy(content.Max, content.Max + 3, cell.ContentMax);
}

TVektor Lo(const TCellBox& b) { return {b.XMin, b.YMin, b.ZMin}; }
TVektor Hi(const TCellBox& b) { return {b.XMax, b.YMax, b.ZMax}; }

bool AllInside(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& g) {
    return g.Contains(c0) && g.Contains(c1) && g.Contains(c2);
}

bool AllBeyondOneSide(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& g) {
    return (c0.a < g.XMin && c1.a < g.XMin && c2.a < g.XMin) ||
           (c0.a > g.XMax && c1.a > g.XMax && c2.a > g.XMax) ||
           (c0.b < g.YMin && c1.b < g.YMin && c2.b < g.YMin) ||
           (c0.b > g.YMax && c1.b > g.YMax && c2.b > g.YMax) ||
           (c0.c < g.ZMin && c1.c < g.ZMin && c2.c < g.ZMin) ||
           (c0.c > g.ZMax && c1.c > g.ZMax && c2.c > g.ZMax);
}

// Steps 3 and 4 of the overlap test: an edge of the triangle crosses a face of the box, or an
// edge of the box crosses the triangle.
bool EdgesCross(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& g) {
    TVektor lo = Lo(g), hi = Hi(g);
    TVektor dx(g.XMax - g.XMin, 0, 0), dy(0, g.YMax - g.YMin, 0), dz(0, 0, g.ZMax - g.ZMin);
    struct TFace {
        TVektor Corner, E1, E2;
    };
    const TFace faces[6] = {{lo, dy, dz},   {lo, dx, dy},   {lo, dx, dz},
                            {hi, -dx, -dy}, {hi, -dy, -dz}, {hi, -dx, -dz}};
    const TVektor edges[3][2] = {{c0, c1 - c0}, {c0, c2 - c0}, {c1, c2 - c1}};
    for (const auto& e : edges)
        for (const TFace& f : faces)
            if (SegmentCrossesPatch(e[0], e[1], f.Corner, f.E1, f.E2, false)) return true;

    TVektor e1 = c1 - c0, e2 = c2 - c0;
    TVektor xLo(g.XMax, g.YMin, g.ZMin), yLo(g.XMin, g.YMax, g.ZMin), zLo(g.XMin, g.YMin, g.ZMax);
    const TVektor boxEdges[12][2] = {{lo, dx},  {lo, dy},  {lo, dz},  {hi, -dx}, {hi, -dy}, {hi, -dz},
                                     {xLo, dy}, {xLo, dz}, {yLo, dx}, {yLo, dz}, {zLo, dx}, {zLo, dy}};
    for (const auto& e : boxEdges)
        if (SegmentCrossesPatch(e[0], e[1], c0, e1, e2, true)) return true;
    return false;
}

// A segment's crossing with a plane can only be accepted (its parameter within the tolerance of
// [0, 1]) unless both ends lie on one side of the plane farther than the tolerance of the
// segment's extent across it; f0 and f1 are the ends' signed offsets, across their extent.
// The margins are twice the tolerance plus the rounding of the coordinates.
inline bool MayCross(double f0, double f1, double across, double scale) {
    if ((f0 > 0) != (f1 > 0) || f0 == 0 || f1 == 0) return true;
    return std::min(std::fabs(f0), std::fabs(f1)) <= 2 * Eps * std::fabs(across) + 1e-12 * scale;
}

// Component a of a vector: 0 for x, 1 for y, 2 for z.
template <int A>
double Part(const TVektor& v) {
    if constexpr (A == 0) return v.a;
    if constexpr (A == 1) return v.b;
    return v.c;
}

// The faces of a box in the order of the overlap test: the axis each is normal to, the two axes
// i < j of the sides that span it, and whether it starts from the maximum corner, along the
// negated sides (else from the minimum corner).
struct TFaceAxes {
    int K, I, J;
    bool Upper;
};
constexpr TFaceAxes FaceAxes[6] = {{0, 1, 2, false}, {2, 0, 1, false}, {1, 0, 2, false},
                                   {2, 0, 1, true},  {0, 1, 2, true},  {1, 0, 2, true}};

// The triangle as the box's edges are tested against it: its first corner, its two edges from
// there, their cross product and the plane of its barycentric coordinates.
struct TTriangleFrame {
    TVektor C0, E1, E2, N;
    TTrianglePlane Plane;
    double Det;

    TTriangleFrame(const TVektor& c0, const TVektor& c1, const TVektor& c2)
        : C0(c0), E1(c1 - c0), E2(c2 - c0), N(CrossProduct(E1, E2)) {
        Plane = ChoosePlane(E1, E2, Det);
    }
};

// The patch tests of the overlap test, each answering as SegmentCrossesPatch does: an edge of
// the triangle against face F of the box (FaceAxes, each from the box's corner with its two
// edges as EdgesCross gives them), and an edge of the box along an axis against the triangle.
class TGeneralPatches {
public:
    explicit TGeneralPatches(const TCellBox& g)
        : Lo_(Lo(g)), Hi_(Hi(g)), Side{TVektor(g.XMax - g.XMin, 0, 0), TVektor(0, g.YMax - g.YMin, 0),
                                       TVektor(0, 0, g.ZMax - g.ZMin)} {}

    template <int F>
    bool Face(const TVektor& o, const TVektor& d) const {
        constexpr TFaceAxes f = FaceAxes[F];
        if constexpr (f.Upper) return SegmentCrossesPatch(o, d, Hi_, -Side[f.I], -Side[f.J], false);
        return SegmentCrossesPatch(o, d, Lo_, Side[f.I], Side[f.J], false);
    }
    template <int Axis>
    bool BoxEdge(const TVektor& o, const TVektor& d, const TTriangleFrame& t) const {
        return SegmentCrossesPatch(o, d, t.C0, t.E1, t.E2, true);
    }

private:
    TVektor Lo_, Hi_, Side[3];
};

// The same answers with the zero terms of the box's axis-parallel faces and edges left out.
// SegmentCrossesPatch multiplies by those zeros and adds the products; as long as every value
// it multiplies by them is finite, each product is a zero and adding it changes no other value
// (at most the sign of a zero, which no comparison, and no product or quotient by a nonzero
// value, carries into a result). Coordinates of at most ModerateLimit keep every value finite:
// edges and sides below 2e100, the normals' components below 1e201 and the dot products below
// 1e302; the parameter along the segment is used only once it lies within the tolerance of
// [0, 1], and what is computed from it is divided by determinants above the tolerance.
class TAxisPatches {
public:
    static constexpr double ModerateLimit = 1e100;

    // Whether every coordinate is at most ModerateLimit in magnitude (so none is NaN).
    static bool Moderate(double x) { return std::fabs(x) <= ModerateLimit; }
    static bool Moderate(const TVektor& p) { return Moderate(p.a) && Moderate(p.b) && Moderate(p.c); }
    static bool Moderate(const TCellBox& g) {
        return Moderate(g.XMin) && Moderate(g.XMax) && Moderate(g.YMin) && Moderate(g.YMax) &&
               Moderate(g.ZMin) && Moderate(g.ZMax);
    }

    explicit TAxisPatches(const TCellBox& g)
        : Lo_(Lo(g)), Hi_(Hi(g)), L{g.XMax - g.XMin, g.YMax - g.YMin, g.ZMax - g.ZMin} {}

    // The face's normal has the one component L[i] * L[j] (taken from zero on the y faces, as
    // the cross product has it), and of the three planes only that of i and j has a
    // determinant, L[i] * L[j].
    template <int F>
    bool Face(const TVektor& o, const TVektor& d) const {
        constexpr TFaceAxes f = FaceAxes[F];
        const double area = L[f.I] * L[f.J];
        if (!(std::fabs(area) > Eps)) return false; // no plane has a determinant
        const double n = f.K == 1 ? 0 - area : area;
        const TVektor& corner = f.Upper ? Hi_ : Lo_;
        const double den = Part<f.K>(d) * n;
        if (std::fabs(den) <= Eps) return false;
        const double t = ((Part<f.K>(corner) - Part<f.K>(o)) * n) / den;
        if (t < -Eps || t - 1 > Eps) return false;
        const double ri = (Part<f.I>(o) + Part<f.I>(d) * t) - Part<f.I>(corner);
        const double rj = (Part<f.J>(o) + Part<f.J>(d) * t) - Part<f.J>(corner);
        const double si = f.Upper ? -L[f.I] : L[f.I], sj = f.Upper ? -L[f.J] : L[f.J];
        const double u = (ri * sj) / area;
        const double v = (si * rj) / area;
        return !(u < -Eps || u - 1 > Eps || v < -Eps || v - 1 > Eps);
    }

    // The box's edge from o along d, which is parallel to the axis.
    template <int Axis>
    bool BoxEdge(const TVektor& o, const TVektor& d, const TTriangleFrame& tri) const {
        const double den = Part<Axis>(d) * Part<Axis>(tri.N);
        if (std::fabs(den) <= Eps) return false;
        const double t = Dot(tri.C0 - o, tri.N) / den;
        if (t < -Eps || t - 1 > Eps) return false;
        TVektor r = o - tri.C0;
        const double along = (Part<Axis>(o) + Part<Axis>(d) * t) - Part<Axis>(tri.C0);
        (Axis == 0 ? r.a : Axis == 1 ? r.b : r.c) = along;
        const TVektor &e1 = tri.E1, &e2 = tri.E2;
        double u, v;
        switch (tri.Plane) {
        case TTrianglePlane::XY:
            u = (r.a * e2.b - r.b * e2.a) / tri.Det;
            v = (e1.a * r.b - e1.b * r.a) / tri.Det;
            break;
        case TTrianglePlane::YZ:
            u = (r.b * e2.c - r.c * e2.b) / tri.Det;
            v = (e1.b * r.c - e1.c * r.b) / tri.Det;
            break;
        case TTrianglePlane::XZ:
            u = (r.a * e2.c - r.c * e2.a) / tri.Det;
            v = (e1.a * r.c - e1.c * r.a) / tri.Det;
            break;
        default:
            return false;
        }
        if (u < -Eps || u - 1 > Eps || v < -Eps || v - 1 > Eps) return false;
        return !(u + v - 1 > Eps);
    }

private:
    TVektor Lo_, Hi_;
    double L[3];
};

// EdgesCross, skipping the pairs whose crossing lies beyond the tolerance of the segment: the
// same answer with far fewer patch tests.
template <class Patches>
bool EdgesCrossPruned(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& g,
                      const Patches& patches) {
    const TVektor lo = Lo(g), hi = Hi(g);
    const double scale =
        std::max({std::fabs(lo.a), std::fabs(lo.b), std::fabs(lo.c), std::fabs(hi.a), std::fabs(hi.b),
                  std::fabs(hi.c), std::fabs(c0.a), std::fabs(c0.b), std::fabs(c0.c), std::fabs(c1.a),
                  std::fabs(c1.b), std::fabs(c1.c), std::fabs(c2.a), std::fabs(c2.b), std::fabs(c2.c)});
    auto edgeCrossesFaces = [&](const TVektor& o, const TVektor& end) {
        const TVektor d = end - o;
        auto face = [&]<int F>() {
            constexpr TFaceAxes f = FaceAxes[F];
            const double plane = Part<f.K>(f.Upper ? hi : lo);
            return MayCross(Part<f.K>(o) - plane, Part<f.K>(end) - plane, Part<f.K>(d), scale) &&
                   patches.template Face<F>(o, d);
        };
        return face.template operator()<0>() || face.template operator()<1>() ||
               face.template operator()<2>() || face.template operator()<3>() ||
               face.template operator()<4>() || face.template operator()<5>();
    };
    if (edgeCrossesFaces(c0, c1) || edgeCrossesFaces(c0, c2) || edgeCrossesFaces(c1, c2)) return true;

    const TTriangleFrame tri(c0, c1, c2);
    const TVektor& n = tri.N;
    const double nScale = std::sqrt(n.SquaredLength()) * scale;
    const TVektor dx(g.XMax - g.XMin, 0, 0), dy(0, g.YMax - g.YMin, 0), dz(0, 0, g.ZMax - g.ZMin);
    const TVektor xLo(g.XMax, g.YMin, g.ZMin), yLo(g.XMin, g.YMax, g.ZMin), zLo(g.XMin, g.YMin, g.ZMax);
    auto boxEdge = [&]<int Axis>(const TVektor& o, const TVektor& d) {
        double f0 = Dot(o - c0, n), f1 = Dot(o + d - c0, n);
        return MayCross(f0, f1, Dot(d, n), nScale) && patches.template BoxEdge<Axis>(o, d, tri);
    };
    return boxEdge.template operator()<0>(lo, dx) || boxEdge.template operator()<1>(lo, dy) ||
           boxEdge.template operator()<2>(lo, dz) || boxEdge.template operator()<0>(hi, -dx) ||
           boxEdge.template operator()<1>(hi, -dy) || boxEdge.template operator()<2>(hi, -dz) ||
           boxEdge.template operator()<1>(xLo, dy) || boxEdge.template operator()<2>(xLo, dz) ||
           boxEdge.template operator()<0>(yLo, dx) || boxEdge.template operator()<2>(yLo, dz) ||
           boxEdge.template operator()<0>(zLo, dx) || boxEdge.template operator()<1>(zLo, dy);
}

// True when the triangle's plane keeps so far from the box that no crossing the tolerant tests
// of EdgesCross accept is possible: every point they accept lies within 1e-5 of the box's
// extent of it and in the triangle's plane, so twice that margin (plus the rounding of the
// coordinates) is safe.
bool PlaneMissesBox(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& g) {
    TVektor n = CrossProduct(c1 - c0, c2 - c0);
    TVektor centre = g.Centre();
    TVektor half((g.XMax - g.XMin) / 2, (g.YMax - g.YMin) / 2, (g.ZMax - g.ZMin) / 2);
    double s = Dot(n, centre - c0);
    double r = std::fabs(n.a) * half.a + std::fabs(n.b) * half.b + std::fabs(n.c) * half.c;
    double diagonal = 2 * std::sqrt(half.SquaredLength());
    double scale = std::max({std::fabs(centre.a), std::fabs(centre.b), std::fabs(centre.c), std::fabs(c0.a),
                             std::fabs(c0.b), std::fabs(c0.c), diagonal});
    double margin = std::sqrt(n.SquaredLength()) * (2 * Eps * diagonal + 1e-10 * scale);
    return std::fabs(s) > r + margin;
}

} // namespace

// ---- boxes

double TCellBox::SmallestSide() const { return std::min({XMax - XMin, YMax - YMin, ZMax - ZMin}); }

TCellBox TCellBox::Octant(int k, const TVektor& c) const {
    TCellBox b;
    if (k & 1) {
        b.XMin = c.a, b.XMax = XMax;
    } else {
        b.XMin = XMin, b.XMax = c.a;
    }
    if (k & 2) {
        b.YMin = YMin, b.YMax = c.b;
    } else {
        b.YMin = c.b, b.YMax = YMax;
    }
    if (k & 4) {
        b.ZMin = ZMin, b.ZMax = c.c;
    } else {
        b.ZMin = c.c, b.ZMax = ZMax;
    }
    return b;
}

// ---- overlap tests

bool SegmentCrossesPatch(const TVektor& o, const TVektor& d, const TVektor& c, const TVektor& e1,
                         const TVektor& e2, bool triangle) {
    TVektor n = CrossProduct(e1, e2);
    double den = Dot(d, n);
    if (std::fabs(den) <= Eps) return false;
    double t = Dot(c - o, n) / den;
    if (t < -Eps || t - 1 > Eps) return false;
    TVektor r = o + d * t - c;
    double u, v;
    double det = e1.a * e2.b - e1.b * e2.a;
    if (std::fabs(det) > Eps) {
        u = (r.a * e2.b - r.b * e2.a) / det;
        v = (e1.a * r.b - e1.b * r.a) / det;
    } else if (det = e1.b * e2.c - e1.c * e2.b; std::fabs(det) > Eps) {
        u = (r.b * e2.c - r.c * e2.b) / det;
        v = (e1.b * r.c - e1.c * r.b) / det;
    } else if (det = e1.a * e2.c - e1.c * e2.a; std::fabs(det) > Eps) {
        u = (r.a * e2.c - r.c * e2.a) / det;
        v = (e1.a * r.c - e1.c * r.a) / det;
    } else {
        return false;
    }
    if (u < -Eps || u - 1 > Eps || v < -Eps || v - 1 > Eps) return false;
    if (triangle && u + v - 1 > Eps) return false;
    return true;
}

bool TriangleOverlapsBox(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& box) {
    if (AllBeyondOneSide(c0, c1, c2, box)) return false;
    if (AllInside(c0, c1, c2, box)) return true;
    return EdgesCross(c0, c1, c2, box);
}

bool TriangleOverlapsBoxFast(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& box) {
    if (AllBeyondOneSide(c0, c1, c2, box)) return false;
    if (AllInside(c0, c1, c2, box)) return true;
    return TriangleCrossesBox(c0, c1, c2, box);
}

namespace {

template <class Patches>
bool CrossesBox(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& box) {
    const Patches patches(box);
    const bool in[3] = {box.Contains(c0), box.Contains(c1), box.Contains(c2)};
    // An edge from a corner inside to one outside leaves through a face beyond which the outer
    // corner lies; that crossing alone decides, as the test is true when any crossing is.
    if (in[0] || in[1] || in[2]) {
        const TVektor* c[3] = {&c0, &c1, &c2};
        const int edges[3][2] = {{0, 1}, {0, 2}, {1, 2}};
        for (const auto& e : edges) {
            if (in[e[0]] == in[e[1]]) continue;
            const TVektor& o = *c[e[0]];
            const TVektor d = *c[e[1]] - o;
            const TVektor& out = in[e[0]] ? *c[e[1]] : o;
            if (out.a < box.XMin && patches.template Face<0>(o, d)) return true;
            if (out.c < box.ZMin && patches.template Face<1>(o, d)) return true;
            if (out.b < box.YMin && patches.template Face<2>(o, d)) return true;
            if (out.c > box.ZMax && patches.template Face<3>(o, d)) return true;
            if (out.a > box.XMax && patches.template Face<4>(o, d)) return true;
            if (out.b > box.YMax && patches.template Face<5>(o, d)) return true;
        }
    } else if (PlaneMissesBox(c0, c1, c2, box)) {
        return false;
    }
    return EdgesCrossPruned(c0, c1, c2, box, patches);
}

} // namespace

bool TriangleCrossesBox(const TVektor& c0, const TVektor& c1, const TVektor& c2, const TCellBox& box) {
    using P = TAxisPatches;
    return P::Moderate(c0) && P::Moderate(c1) && P::Moderate(c2) && P::Moderate(box)
               ? CrossesBox<TAxisPatches>(c0, c1, c2, box)
               : CrossesBox<TGeneralPatches>(c0, c1, c2, box);
}

// ---- the tree

TOctree::TOctree(TTraceMesh mesh, int maxOctDepth, int maxIntersections)
    : MaxDepth(std::clamp(maxOctDepth, 1, octree::DepthBound)),
      MaxIntersections(std::max(1, maxIntersections)), Mesh_(std::move(mesh)) {}

TOctree::~TOctree() = default;

void TOctree::NoteSteps(std::uint64_t n) { Steps.fetch_add(n, std::memory_order_relaxed); }

TCellBox TOctree::SceneBoxOfMesh() const {
    TCellBox b;
    bool first = true;
    for (std::size_t i = 0; i < Mesh_.Size(); ++i)
        for (const TTraceTriangle t = Mesh_[i]; const TVektor* p : {&t.P1, &t.P2, &t.P3}) {
            if (first) {
                b = {p->a, p->a, p->b, p->b, p->c, p->c};
                first = false;
            }
            b.XMin = std::min(b.XMin, p->a), b.XMax = std::max(b.XMax, p->a);
            b.YMin = std::min(b.YMin, p->b), b.YMax = std::max(b.YMax, p->b);
            b.ZMin = std::min(b.ZMin, p->c), b.ZMax = std::max(b.ZMax, p->c);
        }
    return b;
}

void TOctree::Build(TRenderHost* host) {
    Cells.clear();
    Descent.clear();
    Refs_.clear();
    TriangleIndex.reset();
    Steps = 0;
    TCellBox box;
    bool any;
    if (Scene) {
        any = GatherScene(box);
    } else {
        any = Mesh_.Size() > 0;
        box = SceneBoxOfMesh();
    }
    if (!any) return; // no body: an empty tree, every ray takes the background

    // Flat scenes get a little thickness on every axis.
    auto pad = [](double& lo, double& hi) {
        if (std::fabs(hi - lo) < Eps) {
            lo -= octree::FlatPad;
            hi += octree::FlatPad;
        }
    };
    pad(box.XMin, box.XMax);
    pad(box.YMin, box.YMax);
    pad(box.ZMin, box.ZMax);

    auto work = [&] {
        RunParallel(Threads, [&] {
            // The index over the triangles needs no cell, so both are built side by side.
            ParallelInvoke([&] { BuildCells(box); },
                           [&] {
                               if (Mesh_.Size() == 0) return;
                               TBulkVector<TFloatBox> boxes(Mesh_.Size());
                               ParallelFor(0, Mesh_.Size(),
                                           [&](std::size_t i) { boxes[i] = TriangleBox(Mesh_[i]); });
                               TriangleIndex = std::make_unique<TTriangleIndex>(std::move(boxes));
                           });
        });
    };
    if (!host || !PumpMessages) {
        work();
        return;
    }
    // The cells are built from the flat arrays alone, so the calling thread may handle messages
    // meanwhile; of the octree a handler may only cancel it.
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    std::thread builder([&] {
        work();
        std::lock_guard lock(m);
        done = true;
        cv.notify_one();
    });
    std::uint64_t pumped = 0;
    auto lastPump = std::chrono::steady_clock::now();
    for (;;) {
        {
            std::unique_lock lock(m);
            if (cv.wait_for(lock, PollPeriod, [&] { return done; })) break;
        }
        auto now = std::chrono::steady_clock::now();
        std::uint64_t due = Steps.load(std::memory_order_relaxed) / octree::PumpEvery;
        bool late = now - lastPump >= PumpPeriod;
        while ((pumped < due || late) && !IsCancelled()) {
            host->PumpMessage();
            if (pumped < due) ++pumped;
            late = false;
            lastPump = now;
        }
    }
    builder.join();
    // The messages the steps were owed, however quickly they went: one per PumpEvery of them.
    const std::uint64_t due = Steps.load(std::memory_order_relaxed) / octree::PumpEvery;
    while (pumped < due && !IsCancelled()) {
        host->PumpMessage();
        ++pumped;
    }
}

void TOctree::BuildCells(const TCellBox& sceneBox) {
    HalfMinSide = sceneBox.SmallestSide();
    const std::size_t refBudget =
        std::max(octree::ReferenceBudgetMinimum, octree::ReferenceBudgetPerTriangle * Mesh_.Size());

    auto makeCell = [](const TCellBox& box, int depth) {
        TOctreeCell cell;
        cell.Box = box;
        cell.Bounds = box.Grown(octree::Grow);
        cell.Centre = box.Centre();
        cell.Depth = static_cast<std::int16_t>(depth);
        return cell;
    };

    // A level's cells with their references in one flat array, each cell a range of it.
    struct TLevelCell {
        std::int32_t Cell;
        std::size_t Begin, End;
    };
    TBulkVector<std::uint32_t> levelRefs;

    // The root references every triangle that overlaps it, in mesh order.
    Cells.push_back(makeCell(sceneBox, 1));
    NoteSteps(1);
    {
        const TCellBox g = Cells[0].Bounds;
        const std::size_t chunks = (Mesh_.Size() + FilterChunk - 1) / FilterChunk;
        std::vector<std::size_t> counts(chunks + 1, 0);
        TBulkVector<std::uint8_t> in(Mesh_.Size());
        ParallelFor(0, chunks, [&](std::size_t c) {
            std::size_t end = std::min(Mesh_.Size(), (c + 1) * FilterChunk), n = 0;
            for (std::size_t i = c * FilterChunk; i < end; ++i) {
                const TTraceTriangle& t = Mesh_[i];
                in[i] = TriangleOverlapsBoxFast(t.P1, t.P2, t.P3, g);
                n += in[i];
            }
            counts[c + 1] = n;
        });
        for (std::size_t c = 0; c < chunks; ++c) counts[c + 1] += counts[c];
        levelRefs.resize(counts[chunks]);
        ParallelFor(0, chunks, [&](std::size_t c) {
            std::size_t end = std::min(Mesh_.Size(), (c + 1) * FilterChunk), at = counts[c];
            for (std::size_t i = c * FilterChunk; i < end; ++i)
                if (in[i]) levelRefs[at++] = static_cast<std::uint32_t>(i);
        });
    }
    std::vector<TLevelCell> level{{0, 0, levelRefs.size()}};

    while (!level.empty() && !IsCancelled()) {
        // Which cells of this level split.
        std::vector<std::size_t> splitting;
        for (std::size_t i = 0; i < level.size(); ++i) {
            const TOctreeCell& cell = Cells[static_cast<std::size_t>(level[i].Cell)];
            bool hasLimit = cell.Depth < MaxDepth;
            bool tooSmall = cell.Box.SmallestSide() <= octree::MinSplitSide;
            if (hasLimit && !tooSmall &&
                level[i].End - level[i].Begin > static_cast<std::size_t>(MaxIntersections))
                splitting.push_back(i);
        }
        if (Cells.size() + 8 * splitting.size() > octree::CellBudget) splitting.clear();

        // Each splitting cell's references in pieces of at most FilterChunk; per reference the
        // octants whose grown boxes it overlaps, as bits.
        struct TItem {
            std::size_t Split; // index into splitting
            std::size_t Begin, End;
            std::array<std::size_t, 8> Count{};
        };
        std::vector<TItem> items;
        for (std::size_t s = 0; s < splitting.size(); ++s) {
            const TLevelCell& lc = level[splitting[s]];
            for (std::size_t b = lc.Begin; b < lc.End; b += FilterChunk)
                items.push_back({s, b, std::min(lc.End, b + FilterChunk), {}});
        }
        TBulkVector<std::uint8_t> masks(levelRefs.size());
        // Children that are never split are leaves of the tree: their content boxes come from
        // this pass, per piece, while their triangles are at hand.
        const bool childrenAreLeaves =
            !splitting.empty() &&
            Cells[static_cast<std::size_t>(level[splitting[0]].Cell)].Depth + 1 >= MaxDepth;
        std::vector<std::array<TFloatBox, 8>> contents(childrenAreLeaves ? items.size() : 0);
        for (auto& pieceContents : contents) pieceContents.fill(EmptyContent);
        ParallelFor(0, items.size(), [&](std::size_t w) {
            if (IsCancelled()) return;
            TItem& item = items[w];
            const TOctreeCell& parent = Cells[static_cast<std::size_t>(level[splitting[item.Split]].Cell)];
            const TVektor c = parent.Centre;
            TCellBox grown[8];
            for (int k = 0; k < 8; ++k) grown[k] = parent.Box.Octant(k, c).Grown(octree::Grow);
            const double g = octree::Grow;
            // The children's boxes lie inside the parent's grown box.
            const bool moderateBox = TAxisPatches::Moderate(parent.Bounds);
            TFloatBox regions[8];
            if (childrenAreLeaves)
                for (int k = 0; k < 8; ++k) regions[k] = ContentRegion(grown[k]);
            // Counted and gathered here and stored once: the pieces of neighbouring items share
            // cache lines, which other cores write meanwhile.
            std::array<std::size_t, 8> count{};
            std::array<TFloatBox, 8> content;
            if (childrenAreLeaves) content.fill(EmptyContent);
            for (std::size_t r = item.Begin; r < item.End; ++r) {
                Prefetch(Mesh_, std::span<const std::uint32_t>(levelRefs.data(), item.End), r);
                const TTraceTriangle& t = Mesh_[levelRefs[r]];
                const double lo[3] = {std::min({t.P1.a, t.P2.a, t.P3.a}), std::min({t.P1.b, t.P2.b, t.P3.b}),
                                      std::min({t.P1.c, t.P2.c, t.P3.c})};
                const double hi[3] = {std::max({t.P1.a, t.P2.a, t.P3.a}), std::max({t.P1.b, t.P2.b, t.P3.b}),
                                      std::max({t.P1.c, t.P2.c, t.P3.c})};
                // The octants whose grown boxes the corners do not all lie beyond (bit 0 of an
                // octant: upper x; bits 1 and 2: lower y and z). On the other side of every
                // axis the child's bound is the parent's, which the triangle overlaps.
                unsigned candidates = (lo[0] <= c.a + g ? 0x55u : 0) | (hi[0] >= c.a - g ? 0xAAu : 0);
                candidates &= (hi[1] >= c.b - g ? 0x33u : 0) | (lo[1] <= c.b + g ? 0xCCu : 0);
                candidates &= (hi[2] >= c.c - g ? 0x0Fu : 0) | (lo[2] <= c.c + g ? 0xF0u : 0);
                const bool moderate = moderateBox && TAxisPatches::Moderate(t.P1) &&
                                      TAxisPatches::Moderate(t.P2) && TAxisPatches::Moderate(t.P3);
                unsigned mask = 0;
                for (; candidates; candidates &= candidates - 1) {
                    int k = __builtin_ctz(candidates);
                    const TCellBox& b = grown[k];
                    bool inside = b.XMin <= lo[0] && hi[0] <= b.XMax && b.YMin <= lo[1] && hi[1] <= b.YMax &&
                                  b.ZMin <= lo[2] && hi[2] <= b.ZMax;
                    if (inside || (moderate ? CrossesBox<TAxisPatches>(t.P1, t.P2, t.P3, b)
                                            : CrossesBox<TGeneralPatches>(t.P1, t.P2, t.P3, b))) {
                        mask |= 1u << k;
                        ++count[static_cast<std::size_t>(k)];
                    }
                }
                masks[r] = static_cast<std::uint8_t>(mask);
                if (childrenAreLeaves && mask) {
                    const TFloatBox box = OutwardBox(lo, hi); // the triangle's box
                    for (unsigned m = mask; m; m &= m - 1) {
                        const int k = __builtin_ctz(m);
                        content[static_cast<std::size_t>(k)].Add(Clip(box, regions[k]));
                    }
                }
            }
            item.Count = count;
            if (childrenAreLeaves) contents[w] = content;
        });
        if (IsCancelled()) break;

        // The children's references, in their parent's order, one range per child in the order
        // the children are made.
        std::size_t childTotal = 0;
        std::vector<std::array<std::size_t, 8>> childBegin(splitting.size());
        std::vector<std::size_t> firstItemOf(splitting.size() + 1, items.size());
        {
            std::size_t w = 0;
            for (std::size_t s = 0; s < splitting.size(); ++s) {
                std::size_t firstItem = w;
                firstItemOf[s] = w;
                std::array<std::size_t, 8> sizes{};
                for (; w < items.size() && items[w].Split == s; ++w)
                    for (std::size_t k = 0; k < 8; ++k) sizes[k] += items[w].Count[k];
                for (std::size_t k = 0; k < 8; ++k) {
                    childBegin[s][k] = childTotal;
                    // Each piece writes from where the pieces before it in this cell end.
                    std::size_t at = childTotal;
                    for (std::size_t i = firstItem; i < w; ++i) {
                        std::size_t count = items[i].Count[k];
                        items[i].Count[k] = at;
                        at += count;
                    }
                    childTotal += sizes[k];
                }
            }
        }
        std::size_t leafTotal = 0;
        {
            std::vector<bool> splits(level.size(), false);
            for (std::size_t s : splitting) splits[s] = true;
            for (std::size_t i = 0; i < level.size(); ++i)
                if (!splits[i]) leafTotal += level[i].End - level[i].Begin;
        }
        if (Refs_.size() + leafTotal + childTotal > refBudget) {
            // Too many references: this level's cells all stay leaves.
            splitting.clear();
            items.clear();
            childTotal = 0;
            leafTotal = levelRefs.size();
        }
        TBulkVector<std::uint32_t> nextRefs(childTotal);
        ParallelFor(0, items.size(), [&](std::size_t w) {
            const TItem& item = items[w];
            std::array<std::size_t, 8> at = item.Count;
            for (std::size_t r = item.Begin; r < item.End; ++r)
                for (unsigned m = masks[r]; m; m &= m - 1)
                    nextRefs[at[static_cast<std::size_t>(__builtin_ctz(m))]++] = levelRefs[r];
        });
        TBulkVector<std::uint8_t>().swap(masks);

        // This level's leaves keep their references; the splitting cells get their children,
        // the eight of a cell one after the other, made on every core.
        const std::size_t leafBase = Refs_.size();
        Refs_.resize(leafBase + leafTotal);
        std::vector<std::pair<std::size_t, std::size_t>> copies; // level range, destination
        {
            std::size_t si = 0, at = leafBase;
            for (std::size_t i = 0; i < level.size(); ++i) {
                if (si < splitting.size() && splitting[si] == i) {
                    ++si;
                    continue;
                }
                TOctreeCell& cell = Cells[static_cast<std::size_t>(level[i].Cell)];
                cell.RefBegin = static_cast<std::uint32_t>(at);
                copies.push_back({i, at});
                at += level[i].End - level[i].Begin;
                cell.RefEnd = static_cast<std::uint32_t>(at);
            }
        }
        const std::size_t childBase = Cells.size();
        Cells.resize(childBase + 8 * splitting.size());
        std::vector<TLevelCell> nextLevel(8 * splitting.size());
        std::vector<double> smallest(splitting.size());
        ParallelFor(0, splitting.size(), [&](std::size_t si) {
            TOctreeCell& parent = Cells[static_cast<std::size_t>(level[splitting[si]].Cell)];
            parent.IsLeaf = false;
            double least = std::numeric_limits<double>::infinity();
            for (std::size_t k = 0; k < 8; ++k) {
                const std::size_t child = childBase + 8 * si + k;
                Cells[child] =
                    makeCell(parent.Box.Octant(static_cast<int>(k), parent.Centre), parent.Depth + 1);
                least = std::min(least, Cells[child].Box.SmallestSide());
                parent.Children[k] = static_cast<std::int32_t>(child);
                std::size_t end = k + 1 < 8                   ? childBegin[si][k + 1]
                                  : si + 1 < splitting.size() ? childBegin[si + 1][0]
                                                              : childTotal;
                nextLevel[8 * si + k] = {static_cast<std::int32_t>(child), childBegin[si][k], end};
                if (childrenAreLeaves && end > childBegin[si][k]) {
                    TFloatBox content = EmptyContent;
                    for (std::size_t i = firstItemOf[si]; i < firstItemOf[si + 1]; ++i)
                        content.Add(contents[i][k]);
                    SetContent(Cells[child], content);
                }
            }
            smallest[si] = least;
        });
        for (double side : smallest) HalfMinSide = std::min(HalfMinSide, side);
        NoteSteps(8 * splitting.size());
        ParallelFor(0, copies.size(), [&](std::size_t j) {
            const TLevelCell& lc = level[copies[j].first];
            std::copy(levelRefs.begin() + static_cast<std::ptrdiff_t>(lc.Begin),
                      levelRefs.begin() + static_cast<std::ptrdiff_t>(lc.End),
                      Refs_.begin() + static_cast<std::ptrdiff_t>(copies[j].second));
        });
        level = std::move(nextLevel);
        levelRefs = std::move(nextRefs);
    }
    HalfMinSide /= 2;
    BuildDescent();
    // While the index over the triangles may still be building.
    if (!IsCancelled()) BuildContents();
}

void TOctree::BuildDescent() {
    Descent.resize(Cells.size());
    ParallelFor(0, Cells.size(), [&](std::size_t i) {
        const TOctreeCell& cell = Cells[i];
        TDescentCell& d = Descent[i];
        d.Centre = cell.Centre;
        // A cell is split into all eight children at once, made one after the other.
        d.FirstChild = cell.IsLeaf ? TOctreeCell::None : cell.Children[0];
    });
}

void TOctree::BuildContents() {
    // Content boxes: each leaf's from its references, each inner cell's from its children
    // (which come after it in the array).
    // (A leaf whose box is already there got it while the tree was split.)
    ParallelFor(0, Cells.size(), [&](std::size_t i) {
        TOctreeCell& cell = Cells[i];
        if (!cell.IsLeaf || cell.RefCount() == 0 || cell.HasContent()) return;
        const TFloatBox region = ContentRegion(cell.Bounds);
        TFloatBox content = EmptyContent;
        const auto refs = Refs(cell);
        for (std::size_t r = 0; r < refs.size(); ++r) {
            Prefetch(Mesh_, refs, r);
            content.Add(Clip(TriangleBox(Mesh_[refs[r]]), region));
        }
        SetContent(cell, content);
    });
    for (std::size_t i = Cells.size(); i-- > 0;) {
        TOctreeCell& cell = Cells[i];
        if (cell.IsLeaf) continue;
        for (std::int32_t c : cell.Children) {
            if (c == TOctreeCell::None || !Cells[static_cast<std::size_t>(c)].HasContent()) continue;
            const TOctreeCell& child = Cells[static_cast<std::size_t>(c)];
            for (int a = 0; a < 3; ++a) {
                if (!cell.HasContent()) {
                    std::copy(child.ContentMin, child.ContentMin + 3, cell.ContentMin);
                    std::copy(child.ContentMax, child.ContentMax + 3, cell.ContentMax);
                    break;
                }
                cell.ContentMin[a] = std::min(cell.ContentMin[a], child.ContentMin[a]);
                cell.ContentMax[a] = std::max(cell.ContentMax[a], child.ContentMax[a]);
            }
        }
    }
}

// ---- the walk

const TOctreeCell* TOctree::LeafAt(const TOctreeCell* cell, const TVektor& p) const {
    if (!cell) return nullptr;
    std::size_t i = static_cast<std::size_t>(cell - Cells.data());
    for (std::int32_t first; (first = Descent[i].FirstChild) != TOctreeCell::None;)
        i = static_cast<std::size_t>(first + OctantOf(p, Descent[i].Centre));
    return Cells[i].Bounds.Contains(p) ? &Cells[i] : nullptr;
}

const TOctreeCell* TOctree::FirstCell(const TOctreeCell* root, TRay& ray) const {
    if (!root) return nullptr;
    const TCellBox& b = root->Bounds;
    TVektor& o = ray.Origin;
    const TVektor& d = ray.Direction;
    if (b.Contains(o)) return LeafAt(root, o);

    const double lo[3] = {b.XMin, b.YMin, b.ZMin}, hi[3] = {b.XMax, b.YMax, b.ZMax};
    const double oc[3] = {o.a, o.b, o.c}, dc[3] = {d.a, d.b, d.c};
    bool found = false;
    double tmin = 0;
    for (int a = 0; a < 3; ++a) {
        if (std::fabs(dc[a]) <= Eps) continue;
        for (double plane : {lo[a], hi[a]}) {
            double t = (plane - oc[a]) / dc[a];
            if (!(t > Eps)) continue;
            bool within = true;
            for (int other = 0; other < 3; ++other) {
                if (other == a) continue;
                double x = oc[other] + t * dc[other];
                if (!(x + Eps >= lo[other] && x - Eps <= hi[other])) within = false;
            }
            if (within && (!found || t < tmin)) {
                tmin = t;
                found = true;
            }
        }
    }
    if (!found) return nullptr;
    o = o + d * tmin;
    o = o + d * Eps;
    return LeafAt(root, o);
}

const TOctreeCell* TOctree::NextCell(const TOctreeCell* leaf, TRay& ray) const {
    if (!leaf) return nullptr;
    const TCellBox& b = leaf->Bounds;
    TVektor& o = ray.Origin;
    const TVektor& d = ray.Direction;
    struct TCandidate {
        double T;
        int Face; // 0 x-min, 1 x-max, 2 y-min, 3 y-max, 4 z-min, 5 z-max
    };
    TCandidate list[6];
    int count = 0;
    const double planes[6] = {b.XMin, b.XMax, b.YMin, b.YMax, b.ZMin, b.ZMax};
    const double oc[3] = {o.a, o.b, o.c}, dc[3] = {d.a, d.b, d.c};
    for (int f = 0; f < 6; ++f) {
        int a = f / 2;
        if (std::fabs(dc[a]) <= Eps) continue;
        double t = (planes[f] - oc[a]) / dc[a];
        if (t > Eps) list[count++] = {t, f};
    }
    if (count == 0) return nullptr;
    double tmin = list[0].T;
    for (int i = 1; i < count; ++i) tmin = std::min(tmin, list[i].T);
    o = o + d * tmin;
    o = o + d * Eps;
    TVektor p = o;
    // An exit through an edge or a corner steps into the diagonal neighbour.
    for (int i = 1; i < count; ++i) {
        if (std::fabs(list[i].T - tmin) > Eps) continue;
        double h = HalfMinSide;
        switch (list[i].Face) {
        case 0:
            p.a -= h;
            break;
        case 1:
            p.a += h;
            break;
        case 2:
            p.b -= h;
            break;
        case 3:
            p.b += h;
            break;
        case 4:
            p.c -= h;
            break;
        default:
            p.c += h;
            break;
        }
    }
    return LeafAt(Root(), p);
}

} // namespace ot
