#include "render/octree.h"

#include "render/parallel.h"
#include "render/render_host.h"

#include <oneapi/tbb/parallel_for.h>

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
    const bool in[3] = {box.Contains(c0), box.Contains(c1), box.Contains(c2)};
    if (in[0] && in[1] && in[2]) return true;
    // An edge from a corner inside to one outside leaves through a face beyond which the outer
    // corner lies; that crossing alone decides, as the test is true when any crossing is.
    if (in[0] || in[1] || in[2]) {
        const TVektor* c[3] = {&c0, &c1, &c2};
        TVektor lo = Lo(box), hi = Hi(box);
        TVektor dx(box.XMax - box.XMin, 0, 0), dy(0, box.YMax - box.YMin, 0), dz(0, 0, box.ZMax - box.ZMin);
        const int edges[3][2] = {{0, 1}, {0, 2}, {1, 2}};
        for (const auto& e : edges) {
            if (in[e[0]] == in[e[1]]) continue;
            const TVektor& o = *c[e[0]];
            const TVektor d = *c[e[1]] - o;
            const TVektor& out = in[e[0]] ? *c[e[1]] : o;
            if (out.a < box.XMin && SegmentCrossesPatch(o, d, lo, dy, dz, false)) return true;
            if (out.c < box.ZMin && SegmentCrossesPatch(o, d, lo, dx, dy, false)) return true;
            if (out.b < box.YMin && SegmentCrossesPatch(o, d, lo, dx, dz, false)) return true;
            if (out.c > box.ZMax && SegmentCrossesPatch(o, d, hi, -dx, -dy, false)) return true;
            if (out.a > box.XMax && SegmentCrossesPatch(o, d, hi, -dy, -dz, false)) return true;
            if (out.b > box.YMax && SegmentCrossesPatch(o, d, hi, -dx, -dz, false)) return true;
        }
    } else if (PlaneMissesBox(c0, c1, c2, box)) {
        return false;
    }
    return EdgesCross(c0, c1, c2, box);
}

// ---- the tree

TOctree::TOctree(TTraceMesh mesh, int maxOctDepth, int maxIntersections)
    : MaxDepth(std::clamp(maxOctDepth, 1, octree::DepthBound)),
      MaxIntersections(std::max(1, maxIntersections)), Mesh_(std::move(mesh)) {}

TOctree::~TOctree() = default;

void TOctree::NoteStep() { Steps.fetch_add(1, std::memory_order_relaxed); }

TCellBox TOctree::SceneBoxOfMesh() const {
    TCellBox b;
    bool first = true;
    for (const TTraceTriangle& t : Mesh_.Triangles)
        for (const TVektor* p : {&t.P1, &t.P2, &t.P3}) {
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
    Refs_.clear();
    Indexes.clear();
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
            BuildCells(box);
            if (!IsCancelled()) BuildIndexes();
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
}

void TOctree::BuildCells(const TCellBox& sceneBox) {
    HalfMinSide = sceneBox.SmallestSide();
    const std::size_t refBudget =
        std::max(octree::ReferenceBudgetMinimum, octree::ReferenceBudgetPerTriangle * Mesh_.Size());

    auto makeCell = [&](const TCellBox& box, int depth) {
        TOctreeCell cell;
        cell.Box = box;
        cell.Bounds = box.Grown(octree::Grow);
        cell.Centre = box.Centre();
        cell.Depth = static_cast<std::int16_t>(depth);
        HalfMinSide = std::min(HalfMinSide, box.SmallestSide());
        NoteStep();
        return cell;
    };

    TriangleBoxes.resize(Mesh_.Size());
    tbb::parallel_for(std::size_t{0}, Mesh_.Size(),
                      [&](std::size_t i) { TriangleBoxes[i] = TriangleBox(Mesh_[i]); });

    // The root references every triangle that overlaps it, in mesh order.
    Cells.push_back(makeCell(sceneBox, 1));
    std::vector<std::vector<std::uint32_t>> levelRefs(1);
    {
        const TCellBox g = Cells[0].Bounds;
        std::size_t chunks = (Mesh_.Size() + FilterChunk - 1) / FilterChunk;
        std::vector<std::vector<std::uint32_t>> parts(chunks);
        tbb::parallel_for(std::size_t{0}, chunks, [&](std::size_t c) {
            if (IsCancelled()) return;
            std::size_t end = std::min(Mesh_.Size(), (c + 1) * FilterChunk);
            for (std::size_t i = c * FilterChunk; i < end; ++i) {
                const TTraceTriangle& t = Mesh_[i];
                if (TriangleOverlapsBoxFast(t.P1, t.P2, t.P3, g))
                    parts[c].push_back(static_cast<std::uint32_t>(i));
            }
        });
        for (auto& p : parts) levelRefs[0].insert(levelRefs[0].end(), p.begin(), p.end());
    }
    std::vector<std::int32_t> level{0};

    while (!level.empty() && !IsCancelled()) {
        // Which cells of this level split.
        std::vector<std::size_t> splitting;
        for (std::size_t i = 0; i < level.size(); ++i) {
            const TOctreeCell& cell = Cells[static_cast<std::size_t>(level[i])];
            bool hasLimit = cell.Depth < MaxDepth;
            bool tooSmall = cell.Box.SmallestSide() <= octree::MinSplitSide;
            if (hasLimit && !tooSmall && levelRefs[i].size() > static_cast<std::size_t>(MaxIntersections))
                splitting.push_back(i);
        }
        if (Cells.size() + 8 * splitting.size() > octree::CellBudget) splitting.clear();

        // The children's references, filtered from their parent's in order.
        struct TItem {
            std::size_t Parent, Begin, End;
        };
        std::vector<TItem> items;
        for (std::size_t s : splitting)
            for (std::size_t b = 0; b < levelRefs[s].size(); b += FilterChunk)
                items.push_back({s, b, std::min(levelRefs[s].size(), b + FilterChunk)});
        std::vector<std::array<std::vector<std::uint32_t>, 8>> out(items.size());
        tbb::parallel_for(std::size_t{0}, items.size(), [&](std::size_t w) {
            if (IsCancelled()) return;
            const TItem& item = items[w];
            const TOctreeCell& parent = Cells[static_cast<std::size_t>(level[item.Parent])];
            const TVektor c = parent.Centre;
            TCellBox grown[8];
            for (int k = 0; k < 8; ++k) grown[k] = parent.Box.Octant(k, c).Grown(octree::Grow);
            const double g = octree::Grow;
            for (std::size_t r = item.Begin; r < item.End; ++r) {
                std::uint32_t ti = levelRefs[item.Parent][r];
                const TFloatBox& b = TriangleBoxes[ti];
                // The octants the triangle's box reaches (bit 0 of an octant: upper x; bits 1
                // and 2: lower y and z); the box is rounded outwards, so none is missed.
                unsigned mask = (b.Min[0] <= c.a + g ? 0x55u : 0) | (b.Max[0] >= c.a - g ? 0xAAu : 0);
                mask &= (b.Max[1] >= c.b - g ? 0x33u : 0) | (b.Min[1] <= c.b + g ? 0xCCu : 0);
                mask &= (b.Max[2] >= c.c - g ? 0x0Fu : 0) | (b.Min[2] <= c.c + g ? 0xF0u : 0);
                const TTraceTriangle& t = Mesh_[ti];
                for (; mask; mask &= mask - 1) {
                    int k = __builtin_ctz(mask);
                    if (TriangleOverlapsBoxFast(t.P1, t.P2, t.P3, grown[k]))
                        out[w][static_cast<std::size_t>(k)].push_back(ti);
                }
            }
        });
        if (IsCancelled()) break;

        std::vector<std::vector<std::uint32_t>> nextRefs(splitting.size() * 8);
        {
            std::vector<std::size_t> firstItem(splitting.size() + 1, 0);
            std::size_t w = 0;
            for (std::size_t s = 0; s < splitting.size(); ++s) {
                firstItem[s] = w;
                while (w < items.size() && items[w].Parent == splitting[s]) ++w;
            }
            firstItem[splitting.size()] = w;
            tbb::parallel_for(std::size_t{0}, nextRefs.size(), [&](std::size_t n) {
                std::size_t s = n / 8, k = n % 8;
                std::size_t total = 0;
                for (std::size_t i = firstItem[s]; i < firstItem[s + 1]; ++i) total += out[i][k].size();
                nextRefs[n].reserve(total);
                for (std::size_t i = firstItem[s]; i < firstItem[s + 1]; ++i)
                    nextRefs[n].insert(nextRefs[n].end(), out[i][k].begin(), out[i][k].end());
            });
        }
        out.clear();
        std::size_t nextTotal = Refs_.size();
        for (const auto& r : nextRefs) nextTotal += r.size();
        {
            std::vector<bool> splits(level.size(), false);
            for (std::size_t s : splitting) splits[s] = true;
            for (std::size_t i = 0; i < level.size(); ++i)
                if (!splits[i]) nextTotal += levelRefs[i].size();
        }
        if (nextTotal > refBudget) {
            splitting.clear();
            nextRefs.clear();
        }

        // This level's leaves keep their references; the splitting cells get their children.
        std::vector<std::int32_t> nextLevel;
        std::size_t si = 0;
        for (std::size_t i = 0; i < level.size(); ++i) {
            std::size_t ci = static_cast<std::size_t>(level[i]);
            if (si < splitting.size() && splitting[si] == i) {
                Cells[ci].IsLeaf = false;
                TCellBox box = Cells[ci].Box;
                TVektor c = Cells[ci].Centre;
                int depth = Cells[ci].Depth + 1;
                for (int k = 0; k < 8; ++k) {
                    auto child = static_cast<std::int32_t>(Cells.size());
                    Cells.push_back(makeCell(box.Octant(k, c), depth));
                    Cells[ci].Children[k] = child;
                    nextLevel.push_back(child);
                }
                ++si;
            } else {
                Cells[ci].RefBegin = static_cast<std::uint32_t>(Refs_.size());
                Refs_.insert(Refs_.end(), levelRefs[i].begin(), levelRefs[i].end());
                Cells[ci].RefEnd = static_cast<std::uint32_t>(Refs_.size());
            }
            std::vector<std::uint32_t>().swap(levelRefs[i]);
        }
        level = std::move(nextLevel);
        levelRefs = std::move(nextRefs);
    }
    HalfMinSide /= 2;
}

void TOctree::BuildIndexes() {
    // Content boxes: each leaf's from its references, each inner cell's from its children
    // (which come after it in the array).
    tbb::parallel_for(std::size_t{0}, Cells.size(), [&](std::size_t i) {
        TOctreeCell& cell = Cells[i];
        if (!cell.IsLeaf || cell.RefCount() == 0) return;
        const TFloatBox region = OutwardBox(cell.Bounds.Grown(Eps));
        TFloatBox content{{Huge, Huge, Huge, Huge}, {-Huge, -Huge, -Huge, -Huge}};
        for (std::uint32_t t : Refs(cell)) content.Add(Clip(TriangleBoxes[t], region));
        std::copy(content.Min, content.Min + 3, cell.ContentMin);
        std::copy(content.Max, content.Max + 3, cell.ContentMax);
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

    std::vector<std::size_t> crowded;
    for (std::size_t i = 0; i < Cells.size(); ++i)
        if (Cells[i].IsLeaf && Cells[i].RefCount() > TLeafIndex::MinTriangles) crowded.push_back(i);
    std::vector<std::unique_ptr<TLeafIndex>> built(crowded.size());
    tbb::parallel_for(std::size_t{0}, crowded.size(), [&](std::size_t j) {
        if (IsCancelled()) return;
        const TOctreeCell& cell = Cells[crowded[j]];
        built[j] =
            std::make_unique<TLeafIndex>(Refs(cell), TriangleBoxes, OutwardBox(cell.Bounds.Grown(Eps)));
    });
    std::vector<TFloatBox>().swap(TriangleBoxes);
    if (IsCancelled()) return;
    Indexes.reserve(crowded.size());
    for (std::size_t j = 0; j < crowded.size(); ++j) {
        Cells[crowded[j]].Index = static_cast<std::int32_t>(Indexes.size());
        Indexes.push_back(std::move(*built[j]));
    }
}

// ---- the walk

const TOctreeCell* TOctree::LeafAt(const TOctreeCell* cell, const TVektor& p) const {
    while (cell && !cell->IsLeaf) cell = Child(*cell, OctantOf(p, cell->Centre));
    if (!cell) return nullptr;
    return cell->Bounds.Contains(p) ? cell : nullptr;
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
