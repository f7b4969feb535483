#include "render/leaf_index.h"

#include "render/octree.h"
#include "render/trace_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ot {

namespace {

constexpr int Bins = 16;
// Below this depth the tree splits by surface area; deeper it halves, so that its depth (and
// the tracer's stack) stays bounded whatever the triangles.
constexpr int AreaSplitDepth = 40;
// Widening of every box beyond the rounding of its corners, relative to the coordinates.
constexpr double RelativePad = 1e-9;

struct TPrim {
    double Min[3], Max[3];
    double Centre[3];
    std::uint32_t Triangle;
};

struct TBounds {
    double Min[3] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::infinity()};
    double Max[3] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()};

    void Add(const double* lo, const double* hi) {
        for (int a = 0; a < 3; ++a) {
            Min[a] = std::min(Min[a], lo[a]);
            Max[a] = std::max(Max[a], hi[a]);
        }
    }
    void AddPoint(const double* p) { Add(p, p); }
    double HalfArea() const {
        double d[3];
        for (int a = 0; a < 3; ++a) d[a] = std::max(0.0, Max[a] - Min[a]);
        return d[0] * d[1] + d[1] * d[2] + d[2] * d[0];
    }
};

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

void SetBox(TIndexNode& node, const TBounds& b) {
    for (int a = 0; a < 3; ++a) {
        double pad = RelativePad * (1 + std::max(std::fabs(b.Min[a]), std::fabs(b.Max[a])));
        node.Min[a] = RoundDown(b.Min[a] - pad);
        node.Max[a] = RoundUp(b.Max[a] + pad);
    }
}

struct TTask {
    std::size_t Begin, End;
    std::size_t Parent; // node whose Offset this subtree fills, or npos
    int Depth;
};

} // namespace

TLeafIndex::TLeafIndex(const TTraceMesh& mesh, std::span<const std::uint32_t> triangles,
                       const TCellBox& region) {
    const double rlo[3] = {region.XMin, region.YMin, region.ZMin};
    const double rhi[3] = {region.XMax, region.YMax, region.ZMax};
    std::vector<TPrim> prims(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const TTraceTriangle& t = mesh[triangles[i]];
        TPrim& p = prims[i];
        p.Triangle = triangles[i];
        const double xs[3] = {t.P1.a, t.P2.a, t.P3.a}, ys[3] = {t.P1.b, t.P2.b, t.P3.b},
                     zs[3] = {t.P1.c, t.P2.c, t.P3.c};
        const double* cs[3] = {xs, ys, zs};
        for (int a = 0; a < 3; ++a) {
            double lo = std::min({cs[a][0], cs[a][1], cs[a][2]});
            double hi = std::max({cs[a][0], cs[a][1], cs[a][2]});
            // A hit counts only inside the region, so the box may be clipped to it.
            lo = std::clamp(lo, rlo[a], rhi[a]);
            hi = std::clamp(hi, rlo[a], rhi[a]);
            p.Min[a] = lo;
            p.Max[a] = hi;
            p.Centre[a] = (lo + hi) / 2;
        }
    }

    Nodes.reserve(prims.size() / 2 + 1);
    Order.reserve(prims.size());
    constexpr std::size_t NoParent = static_cast<std::size_t>(-1);
    std::vector<TTask> stack{{0, prims.size(), NoParent, 0}};
    while (!stack.empty()) {
        TTask task = stack.back();
        stack.pop_back();
        std::size_t index = Nodes.size();
        if (task.Parent != NoParent) Nodes[task.Parent].Offset = static_cast<std::uint32_t>(index);
        Nodes.push_back({});
        TBounds box, centres;
        for (std::size_t i = task.Begin; i < task.End; ++i) {
            box.Add(prims[i].Min, prims[i].Max);
            centres.AddPoint(prims[i].Centre);
        }
        SetBox(Nodes[index], box);
        std::size_t n = task.End - task.Begin;

        auto makeLeaf = [&] {
            Nodes[index].Offset = static_cast<std::uint32_t>(Order.size());
            Nodes[index].Count = static_cast<std::uint16_t>(n);
            for (std::size_t i = task.Begin; i < task.End; ++i) Order.push_back(prims[i].Triangle);
        };
        if (n <= MaxLeafTriangles) {
            makeLeaf();
            continue;
        }

        int bestAxis = -1;
        int bestBin = 0;
        double bestCost = std::numeric_limits<double>::infinity();
        if (task.Depth < AreaSplitDepth) {
            for (int a = 0; a < 3; ++a) {
                double extent = centres.Max[a] - centres.Min[a];
                if (!(extent > 0)) continue;
                double scale = Bins / extent;
                std::array<TBounds, Bins> binBox;
                std::array<std::size_t, Bins> binCount{};
                for (std::size_t i = task.Begin; i < task.End; ++i) {
                    int b =
                        std::min(Bins - 1, static_cast<int>((prims[i].Centre[a] - centres.Min[a]) * scale));
                    ++binCount[static_cast<std::size_t>(b)];
                    binBox[static_cast<std::size_t>(b)].Add(prims[i].Min, prims[i].Max);
                }
                std::array<double, Bins> rightArea{};
                std::array<std::size_t, Bins> rightCount{};
                TBounds acc;
                std::size_t count = 0;
                for (int b = Bins - 1; b > 0; --b) {
                    acc.Add(binBox[static_cast<std::size_t>(b)].Min, binBox[static_cast<std::size_t>(b)].Max);
                    count += binCount[static_cast<std::size_t>(b)];
                    rightArea[static_cast<std::size_t>(b)] = acc.HalfArea();
                    rightCount[static_cast<std::size_t>(b)] = count;
                }
                TBounds left;
                std::size_t leftCount = 0;
                for (int b = 0; b < Bins - 1; ++b) {
                    left.Add(binBox[static_cast<std::size_t>(b)].Min,
                             binBox[static_cast<std::size_t>(b)].Max);
                    leftCount += binCount[static_cast<std::size_t>(b)];
                    std::size_t rc = rightCount[static_cast<std::size_t>(b + 1)];
                    if (leftCount == 0 || rc == 0) continue;
                    double cost = static_cast<double>(leftCount) * left.HalfArea() +
                                  static_cast<double>(rc) * rightArea[static_cast<std::size_t>(b + 1)];
                    if (cost < bestCost) {
                        bestCost = cost;
                        bestAxis = a;
                        bestBin = b;
                    }
                }
            }
        }

        std::size_t mid;
        if (bestAxis >= 0) {
            double extent = centres.Max[bestAxis] - centres.Min[bestAxis];
            double scale = Bins / extent;
            double lo = centres.Min[bestAxis];
            auto* split =
                std::partition(prims.data() + task.Begin, prims.data() + task.End, [&](const TPrim& p) {
                    return std::min(Bins - 1, static_cast<int>((p.Centre[bestAxis] - lo) * scale)) <= bestBin;
                });
            mid = static_cast<std::size_t>(split - prims.data());
        } else {
            // Halve along the widest extent of the centres (or by position when they coincide).
            int axis = 0;
            for (int a = 1; a < 3; ++a)
                if (centres.Max[a] - centres.Min[a] > centres.Max[axis] - centres.Min[axis]) axis = a;
            mid = task.Begin + n / 2;
            std::nth_element(prims.data() + task.Begin, prims.data() + mid, prims.data() + task.End,
                             [axis](const TPrim& p, const TPrim& q) {
                                 return p.Centre[axis] < q.Centre[axis] ||
                                        (p.Centre[axis] == q.Centre[axis] && p.Triangle < q.Triangle);
                             });
            bestAxis = axis;
        }
        Nodes[index].Count = 0;
        Nodes[index].Axis = static_cast<std::uint16_t>(bestAxis);
        stack.push_back({mid, task.End, index, task.Depth + 1});
        stack.push_back({task.Begin, mid, NoParent, task.Depth + 1});
    }
}

} // namespace ot
