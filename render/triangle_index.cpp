#include "render/triangle_index.h"

#include "render/octree.h"
#include "render/trace_mesh.h"

#include "render/parallel.h"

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
// Nodes of more triangles are split at the middle of their centres, which is quicker.
constexpr std::size_t AreaSplitMaximum = 1 << 16;
// Below this depth the tree splits by surface area or at the middle of its nodes; deeper it
// halves them, so that its depth (and the tracer's stack) stays bounded whatever the triangles:
// at most this plus the binary logarithm of their number.
constexpr int AreaSplitDepth = 40;
// Subtrees of more triangles are built as tasks of their own, with their bounds and bins
// gathered in parallel.
constexpr std::size_t ParallelMinimum = 8192;
constexpr std::size_t Grain = 4096;
// Widening of every box beyond the rounding of its corners: relative to the coordinates, more
// than a float's rounding (2^-24), and absolute, for coordinates near zero.
constexpr double OutwardRelative = 1.0 / (1 << 21);
constexpr double OutwardAbsolute = 1e-9;
// The widening of every node for rays in single precision, relative to the largest coordinate
// of the tree: sixteen times the rounding of an origin inside it.
constexpr double OriginRounding = 1.0 / (1 << 20);
constexpr float Huge = std::numeric_limits<float>::max();

inline TLanes Load(const float* p) {
    TLanes v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store(float* p, TLanes v) { std::memcpy(p, &v, sizeof v); }
inline TLanes Min(TLanes a, TLanes b) { return a < b ? a : b; }
inline TLanes Max(TLanes a, TLanes b) { return a > b ? a : b; }

// A float at or below (above) x: x moved away by more than the rounding of a float can bring
// it back (2^-24 of it), which also covers the rounding of the hits.
float RoundDown(double x) {
    return static_cast<float>(x - (std::fabs(x) * OutwardRelative + OutwardAbsolute));
}
float RoundUp(double x) { return static_cast<float>(x + (std::fabs(x) * OutwardRelative + OutwardAbsolute)); }

// While the tree is built, a triangle's box carries its number in the lane of the minimum that
// no box uses.
using TPrim = TFloatBox;

inline TLanes MinOf(const TPrim& p) { return Load(p.Min); }
inline TLanes MaxOf(const TPrim& p) { return Load(p.Max); }
inline TLanes CentreOf(const TPrim& p) {
    return (Load(p.Min) + Load(p.Max)) * TLanes{0.5f, 0.5f, 0.5f, 0.5f};
}
inline float CentreOf(const TPrim& p, int axis) { return (p.Min[axis] + p.Max[axis]) * 0.5f; }
inline std::uint32_t TriangleOf(const TPrim& p) {
    std::uint32_t t;
    std::memcpy(&t, &p.Min[3], sizeof t);
    return t;
}
inline void SetTriangle(TPrim& p, std::uint32_t t) { std::memcpy(&p.Min[3], &t, sizeof t); }

struct TBounds {
    TLanes Min = {Huge, Huge, Huge, Huge};
    TLanes Max = {-Huge, -Huge, -Huge, -Huge};

    void Add(TLanes lo, TLanes hi) {
        Min = ot::Min(Min, lo);
        Max = ot::Max(Max, hi);
    }
    void Add(const TBounds& b) { Add(b.Min, b.Max); }
    float HalfArea() const {
        TLanes d = Max - Min;
        d = d > 0 ? d : TLanes{0, 0, 0, 0};
        return d[0] * d[1] + d[1] * d[2] + d[2] * d[0];
    }
};

// The boxes of a range of triangles and of their centres.
struct TRangeBounds {
    TBounds Box, Centres;
    void Add(const TPrim& p) {
        Box.Add(MinOf(p), MaxOf(p));
        TLanes c = CentreOf(p);
        Centres.Add(c, c);
    }
    void Join(const TRangeBounds& o) {
        Box.Add(o.Box);
        Centres.Add(o.Centres);
    }
};

// Triangles binned by their centres along one axis.
struct TBinning {
    std::array<TBounds, Bins> Box;
    std::array<std::uint32_t, Bins> Count{};
    void Add(const TPrim& p, int axis, float lo, float scale) {
        auto b =
            static_cast<std::size_t>(std::min(Bins - 1, static_cast<int>((CentreOf(p, axis) - lo) * scale)));
        ++Count[b];
        Box[b].Add(MinOf(p), MaxOf(p));
    }
    void Join(const TBinning& o) {
        for (std::size_t b = 0; b < Bins; ++b) {
            Count[b] += o.Count[b];
            Box[b].Add(o.Box[b]);
        }
    }
};

// A node while the tree is built: a box, and either two children or a run of triangles.
struct TBuildNode {
    float Min[3], Max[3];
    std::uint32_t Offset; // inner: the second child (the first follows); leaf: first position
    std::uint32_t Count;  // 0 for an inner node
};

// A part of the tree while it is built: a piece of nodes, or a split into two parts.
struct TPart {
    std::vector<TBuildNode> Nodes;
    TBounds Box;
    std::unique_ptr<TPart> Left, Right;
    // The number of index nodes its root gives (0 until counted).
    std::uint32_t Emitted = 0;
};

class TBuilder {
public:
    explicit TBuilder(TBulkVector<TPrim>& prims) : Prims(prims) {}

    // The subtree over Prims[begin, end): above ParallelMinimum a split whose two parts are
    // built side by side, below it one piece numbered from 0 (runs keep their global positions).
    std::unique_ptr<TPart> Build(std::size_t begin, std::size_t end, int depth) {
        auto part = std::make_unique<TPart>();
        if (end - begin <= ParallelMinimum) {
            part->Nodes = BuildHere(begin, end, depth);
            return part;
        }
        TRangeBounds bounds = ParallelReduce(
            begin, end, Grain, TRangeBounds{},
            [&](std::size_t first, std::size_t last, TRangeBounds acc) {
                for (std::size_t i = first; i != last; ++i) acc.Add(Prims[i]);
                return acc;
            },
            [](TRangeBounds x, const TRangeBounds& y) {
                x.Join(y);
                return x;
            });
        part->Box = bounds.Box;
        std::size_t mid = Split(begin, end, depth, bounds, true);
        ParallelInvoke([&] { part->Left = Build(begin, mid, depth + 1); },
                       [&] { part->Right = Build(mid, end, depth + 1); });
        return part;
    }

private:
    static TBuildNode Node(const TBounds& box) {
        TBuildNode n{};
        for (int a = 0; a < 3; ++a) n.Min[a] = box.Min[a], n.Max[a] = box.Max[a];
        return n;
    }

    std::vector<TBuildNode> BuildHere(std::size_t first, std::size_t last, int firstDepth) {
        struct TTask {
            std::size_t Begin, End;
            std::size_t Parent; // node whose Offset this subtree fills, or none
            int Depth;
        };
        constexpr std::size_t NoParent = static_cast<std::size_t>(-1);
        std::vector<TBuildNode> nodes;
        nodes.reserve((last - first) / 2 + 1);
        std::vector<TTask> stack{{first, last, NoParent, firstDepth}};
        while (!stack.empty()) {
            TTask task = stack.back();
            stack.pop_back();
            std::size_t index = nodes.size();
            if (task.Parent != NoParent) nodes[task.Parent].Offset = static_cast<std::uint32_t>(index);
            TRangeBounds bounds;
            for (std::size_t i = task.Begin; i < task.End; ++i) bounds.Add(Prims[i]);
            nodes.push_back(Node(bounds.Box));
            if (task.End - task.Begin <= TTriangleIndex::MaxLeafTriangles) {
                nodes[index].Offset = static_cast<std::uint32_t>(task.Begin);
                nodes[index].Count = static_cast<std::uint32_t>(task.End - task.Begin);
                continue;
            }
            std::size_t mid = Split(task.Begin, task.End, task.Depth, bounds, false);
            stack.push_back({mid, task.End, index, task.Depth + 1});
            stack.push_back({task.Begin, mid, NoParent, task.Depth + 1});
        }
        // The pieces live until the whole tree is numbered: none keeps more room than it uses.
        nodes.shrink_to_fit();
        return nodes;
    }

    // Partitions the range and returns where its second part starts; neither part is empty.
    std::size_t Split(std::size_t begin, std::size_t end, int depth, const TRangeBounds& bounds,
                      bool parallel) {
        const std::size_t n = end - begin;
        const TLanes extent = bounds.Centres.Max - bounds.Centres.Min;
        TPrim* b = Prims.data() + begin;
        TPrim* e = Prims.data() + end;
        // The widest extent of the centres.
        int axis = 0;
        for (int a = 1; a < 3; ++a)
            if (extent[a] > extent[axis]) axis = a;
        if (depth < AreaSplitDepth && n >= AreaSplitMinimum && n <= AreaSplitMaximum && extent[axis] > 0) {
            // Surface-area split among bins of the centres along that axis.
            const float lo = bounds.Centres.Min[axis], scale = Bins / extent[axis];
            TBinning bins;
            if (parallel) {
                bins = ParallelReduce(
                    begin, end, Grain, TBinning{},
                    [&](std::size_t first, std::size_t last, TBinning acc) {
                        for (std::size_t i = first; i != last; ++i) acc.Add(Prims[i], axis, lo, scale);
                        return acc;
                    },
                    [](TBinning x, const TBinning& y) {
                        x.Join(y);
                        return x;
                    });
            } else {
                for (std::size_t i = begin; i < end; ++i) bins.Add(Prims[i], axis, lo, scale);
            }
            std::array<float, Bins> rightArea{};
            std::array<std::uint32_t, Bins> rightCount{};
            TBounds acc;
            std::uint32_t count = 0;
            for (std::size_t k = Bins - 1; k > 0; --k) {
                acc.Add(bins.Box[k]);
                count += bins.Count[k];
                rightArea[k] = acc.HalfArea();
                rightCount[k] = count;
            }
            int bestBin = -1;
            float bestCost = std::numeric_limits<float>::infinity();
            TBounds left;
            std::uint32_t leftCount = 0;
            for (std::size_t k = 0; k + 1 < Bins; ++k) {
                left.Add(bins.Box[k]);
                leftCount += bins.Count[k];
                if (leftCount == 0 || rightCount[k + 1] == 0) continue;
                float cost = static_cast<float>(leftCount) * left.HalfArea() +
                             static_cast<float>(rightCount[k + 1]) * rightArea[k + 1];
                if (cost < bestCost) {
                    bestCost = cost;
                    bestBin = static_cast<int>(k);
                }
            }
            if (bestBin >= 0) {
                // The same arithmetic as the binning, so that neither part is empty.
                TPrim* split = std::partition(b, e, [&](const TPrim& p) {
                    return std::min(Bins - 1, static_cast<int>((CentreOf(p, axis) - lo) * scale)) <= bestBin;
                });
                return static_cast<std::size_t>(split - Prims.data());
            }
        }
        // Otherwise split at the middle of that extent; halved by position when that leaves one
        // part empty, and always from the depth on where the tree must stop growing deeper.
        std::size_t mid = begin;
        if (depth < AreaSplitDepth) {
            const float middle = (bounds.Centres.Min[axis] + bounds.Centres.Max[axis]) * 0.5f;
            mid = static_cast<std::size_t>(
                std::partition(b, e, [&](const TPrim& p) { return CentreOf(p, axis) < middle; }) -
                Prims.data());
        }
        if (mid == begin || mid == end) {
            mid = begin + n / 2;
            std::nth_element(b, Prims.data() + mid, e, [axis](const TPrim& p, const TPrim& q) {
                float pc = CentreOf(p, axis), qc = CentreOf(q, axis);
                return pc < qc || (pc == qc && TriangleOf(p) < TriangleOf(q));
            });
        }
        return mid;
    }

    TBulkVector<TPrim>& Prims;
};

} // namespace

void TFloatBox::Add(const TFloatBox& b) {
    Store(Min, ot::Min(Load(Min), Load(b.Min)));
    Store(Max, ot::Max(Load(Max), Load(b.Max)));
}

TFloatBox OutwardBox(const double lo[3], const double hi[3]) {
    TFloatBox b;
    for (int a = 0; a < 3; ++a) {
        b.Min[a] = RoundDown(lo[a]);
        b.Max[a] = RoundUp(hi[a]);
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

TFloatBox Clip(const TFloatBox& box, const TFloatBox& region) {
    TFloatBox b;
    Store(b.Min, Max(Load(box.Min), Load(region.Min)));
    Store(b.Max, Min(Load(box.Max), Load(region.Max)));
    return b;
}

namespace {

std::uint32_t Run(const TBuildNode& n) {
    return TIndexNode::LeafFlag | (n.Count - 1) << TIndexNode::CountShift | n.Offset;
}

// A node of the binary tree as the builder leaves it: a split part, or a node of a piece.
struct TBinaryRef {
    const TPart* Part = nullptr;
    const std::vector<TBuildNode>* Piece = nullptr;
    std::size_t Index = 0;
    TPart* Owner = nullptr; // the part whose root this is; null inside a piece

    static TBinaryRef Of(TPart& part) {
        if (part.Left == nullptr) return {nullptr, &part.Nodes, 0, &part};
        return {&part, nullptr, 0, &part};
    }
    const TBuildNode* Node() const { return Part ? nullptr : &(*Piece)[Index]; }
    bool IsRun() const { return !Part && Node()->Count != 0; }
    void Box(float min[3], float max[3]) const {
        for (int a = 0; a < 3; ++a) {
            min[a] = Part ? Part->Box.Min[a] : Node()->Min[a];
            max[a] = Part ? Part->Box.Max[a] : Node()->Max[a];
        }
    }
    TBinaryRef Child(int k) const {
        if (Part) return Of(k == 0 ? *Part->Left : *Part->Right);
        return {nullptr, Piece, k == 0 ? Index + 1 : Node()->Offset, nullptr};
    }
    // The children of an index node for this inner node: its own children where they are runs,
    // their children where they are inner nodes.
    int Children(TBinaryRef out[TIndexNode::Width]) const {
        int count = 0;
        for (int k = 0; k < 2; ++k) {
            TBinaryRef c = Child(k);
            if (c.IsRun()) {
                out[count++] = c;
            } else {
                out[count++] = c.Child(0);
                out[count++] = c.Child(1);
            }
        }
        return count;
    }
};

// For each octant of directions a node's occupied slots nearest first along it (by the centres
// of their boxes, of equal ones the first), then the empty ones.
void SetOrder(TIndexNode& node) {
    int count = 0;
    while (count < TIndexNode::Width && node.Child[count] != TIndexNode::Empty) ++count;
    for (int octant = 0; octant < 8; ++octant) {
        float key[TIndexNode::Width];
        int slot[TIndexNode::Width] = {0, 1, 2, 3};
        for (int k = 0; k < count; ++k) {
            key[k] = 0;
            for (int a = 0; a < 3; ++a) {
                const float c = node.ChildMin[a][k] * 0.5f + node.ChildMax[a][k] * 0.5f;
                key[k] += octant >> a & 1 ? -c : c;
            }
        }
        for (int i = 1; i < count; ++i)
            for (int j = i; j > 0 && key[slot[j]] < key[slot[j - 1]]; --j) std::swap(slot[j], slot[j - 1]);
        std::uint8_t code = 0;
        for (int i = 0; i < TIndexNode::Width; ++i) code |= static_cast<std::uint8_t>(slot[i] << 2 * i);
        node.Order[octant] = code;
    }
}

// Numbers the nodes of four children depth first (the root 0), each holding the grandchildren
// of a binary node where its children are inner nodes. The nodes are counted first, so that the
// parts of the tree that were built side by side are written side by side too, each into its
// own range of the same numbering.
class TEmitter {
public:
    explicit TEmitter(TBulkVector<TIndexNode>& nodes) : Nodes(nodes) {}

    // The number of index nodes an inner node gives.
    static std::uint32_t Count(const TBinaryRef& inner) {
        if (inner.Owner && inner.Owner->Emitted != 0) return inner.Owner->Emitted;
        TBinaryRef children[TIndexNode::Width];
        const int count = inner.Children(children);
        std::uint32_t n = 1;
        for (int k = 0; k < count; ++k)
            if (!children[k].IsRun()) n += Count(children[k]);
        if (inner.Owner) inner.Owner->Emitted = n;
        return n;
    }

    // Writes the nodes of an inner node from the given number on.
    void Emit(const TBinaryRef& inner, std::uint32_t number) {
        if (!inner.Part) {
            std::uint32_t next = number;
            EmitPiece(inner, next);
            return;
        }
        TBinaryRef children[TIndexNode::Width];
        const int count = inner.Children(children);
        std::uint32_t numbers[TIndexNode::Width];
        std::uint32_t next = number + 1;
        for (int k = 0; k < TIndexNode::Width; ++k) {
            if (k >= count) {
                SetEmpty(number, k);
                continue;
            }
            float min[3], max[3];
            children[k].Box(min, max);
            std::uint32_t child = children[k].IsRun() ? Run(*children[k].Node()) : next;
            if (!children[k].IsRun()) next += Count(children[k]);
            numbers[k] = child;
            Set(number, k, child, min, max);
        }
        ParallelFor(0, static_cast<std::size_t>(count), [&](std::size_t k) {
            if (!children[k].IsRun()) Emit(children[k], numbers[k]);
        });
    }

    void Set(std::uint32_t number, int k, std::uint32_t child, const float min[3], const float max[3]) {
        TIndexNode& node = Nodes[number];
        for (int a = 0; a < 3; ++a) node.ChildMin[a][k] = min[a], node.ChildMax[a][k] = max[a];
        node.Child[k] = child;
    }
    void SetEmpty(std::uint32_t number, int k) {
        const float min[3] = {Huge, Huge, Huge}, max[3] = {-Huge, -Huge, -Huge};
        Set(number, k, TIndexNode::Empty, min, max);
    }

private:
    // Within a piece, one node after the other.
    std::uint32_t EmitPiece(const TBinaryRef& inner, std::uint32_t& next) {
        const std::uint32_t number = next++;
        TBinaryRef children[TIndexNode::Width];
        const int count = inner.Children(children);
        for (int k = 0; k < TIndexNode::Width; ++k) {
            if (k >= count) {
                SetEmpty(number, k);
                continue;
            }
            float min[3], max[3];
            children[k].Box(min, max);
            std::uint32_t child =
                children[k].IsRun() ? Run(*children[k].Node()) : EmitPiece(children[k], next);
            Set(number, k, child, min, max);
        }
        return number;
    }

    TBulkVector<TIndexNode>& Nodes;
};

} // namespace

TTriangleIndex::TTriangleIndex(TBulkVector<TFloatBox> boxes) {
    if (boxes.empty()) return;
    TBulkVector<TPrim>& prims = boxes;
    ParallelForRanges(0, prims.size(), Grain, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i != last; ++i) SetTriangle(prims[i], static_cast<std::uint32_t>(i));
    });
    std::unique_ptr<TPart> tree = TBuilder(prims).Build(0, prims.size(), 0);
    Order.resize(prims.size());
    ParallelForRanges(0, prims.size(), Grain, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i != last; ++i) Order[i] = TriangleOf(prims[i]);
    });
    TBulkVector<TPrim>().swap(prims);

    TEmitter emitter(Nodes);
    const TBinaryRef root = TBinaryRef::Of(*tree);
    if (root.IsRun()) {
        // A single run: the root's other slots are empty.
        Nodes.resize(1);
        float min[3], max[3];
        root.Box(min, max);
        emitter.Set(0, 0, Run(*root.Node()), min, max);
        for (int k = 1; k < TIndexNode::Width; ++k) emitter.SetEmpty(0, k);
    } else {
        Nodes.resize(TEmitter::Count(root));
        emitter.Emit(root, 0);
    }
    tree.reset();

    // The widening for rays that round their origin: more than the rounding of any coordinate
    // of the root's box.
    double magnitude = 0;
    for (int a = 0; a < 3; ++a) {
        RootMin[a] = Huge, RootMax[a] = -Huge;
        for (int k = 0; k < TIndexNode::Width; ++k) {
            if (Nodes[0].Child[k] == TIndexNode::Empty) continue;
            RootMin[a] = std::min(RootMin[a], static_cast<double>(Nodes[0].ChildMin[a][k]));
            RootMax[a] = std::max(RootMax[a], static_cast<double>(Nodes[0].ChildMax[a][k]));
        }
        magnitude = std::max({magnitude, std::fabs(RootMin[a]), std::fabs(RootMax[a])});
    }
    Pad = magnitude * OriginRounding + OutwardAbsolute;
    ParallelForRanges(0, Nodes.size(), Grain / 8, [&](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i != last; ++i) {
            TIndexNode& n = Nodes[i];
            for (int k = 0; k < TIndexNode::Width; ++k) {
                if (n.Child[k] == TIndexNode::Empty) continue;
                for (int a = 0; a < 3; ++a) {
                    n.ChildMin[a][k] = RoundDown(n.ChildMin[a][k] - Pad);
                    n.ChildMax[a][k] = RoundUp(n.ChildMax[a][k] + Pad);
                }
            }
            SetOrder(n);
        }
    });
    for (int a = 0; a < 3; ++a) {
        RootMin[a] = RoundDown(RootMin[a] - Pad);
        RootMax[a] = RoundUp(RootMax[a] + Pad);
    }
}

} // namespace ot
