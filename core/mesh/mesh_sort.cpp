/*
 * Orders the triangle and vertex lists by computing one number per node and merging on those
 * numbers alone. The direction acts twice for triangles: TriangleSortKey picks the number that
 * stands for a triangle and TakeAByKey decides which of two numbers goes first, so the two must
 * change together. Mode, eye point and view direction are kept per thread and have to be set on
 * the sorting thread before the sort.
 */
#include "core/mesh/mesh_sort.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace ot {

TTriangleSortParameters& SortParameters() {
    thread_local TTriangleSortParameters parameters;
    return parameters;
}

// The mode keeps its value. With a zero direction every depth is 0, so a depth sort then meets
// only equal keys.
void ResetSortParameters() {
    SortParameters().EyePoint = {};
    SortParameters().ViewDirection = {};
}

namespace {

// The projection on the view direction, scaled by its length: eye (0, 0, 0), direction (0, 0, 2)
// and corner (0, 0, 3) give 6. Points behind the eye come out negative.
double Depth(const TVektor& q, const TTriangleSortParameters& p) {
    return Dot(q - p.EyePoint, p.ViewDirection);
}

double Coordinate(const TVektor& v, TTriangleSortMode mode) {
    switch (mode) {
    case TTriangleSortMode::ByX:
        return v.a;
    case TTriangleSortMode::ByY:
        return v.b;
    default:
        return v.c;
    }
}

bool IsCoordinateMode(TTriangleSortMode mode) {
    return mode == TTriangleSortMode::ByX || mode == TTriangleSortMode::ByY || mode == TTriangleSortMode::ByZ;
}

// Whether A's key wins over B's: smaller first for the ascending coordinate sort, larger first
// for every other case (largest coordinate, mean depth, smallest depth). An unknown mode never
// takes A.
bool TakeAByKey(double a, double b, TSortDirection direction, TTriangleSortMode mode) {
    if (!IsCoordinateMode(mode) && mode != TTriangleSortMode::ByDepth) return false;
    // Depth falls through to the larger key even when ascending, so a mean depth of 9 goes before
    // one of 4. Equal keys answer false both ways, which leaves their order to the merge.
    if (direction == TSortDirection::Ascending && IsCoordinateMode(mode)) return a < b;
    return a > b;
}

// Sorts by precomputed keys with the list sort; the same comparisons as on the nodes, without
// reaching the corners again for every one of them.
template <class T, class KeyOf, class TakeA>
void SortByKey(TChain<T>& chain, KeyOf keyOf, TakeA takeA) {
    if (chain.Size() < 2) return;
    using TEntry = std::pair<double, T*>;
    std::vector<TEntry> entries;
    entries.reserve(chain.Size());
    // Each key stays paired with its node's address, so the merge moves only these small entries
    // and the nodes are relinked once at the end.
    for (T& node : chain) entries.emplace_back(keyOf(node), &node);
    std::vector<TEntry> scratch(entries.size());
    auto take = [&takeA](const TEntry& a, const TEntry& b) { return takeA(a.first, b.first); };
    DealMergeSort(entries.data(), scratch.data(), entries.size(), take);
    std::vector<T*> order(entries.size());
    std::transform(entries.begin(), entries.end(), order.begin(), [](const TEntry& e) { return e.second; });
    chain.Relink(order);
}

template <class T>
void SortByIdentity(TChain<T>& chain, TSortDirection direction) {
    // std::less and std::greater order unrelated addresses consistently, which the built-in
    // comparison does not promise.
    if (direction == TSortDirection::Ascending)
        chain.Sort([](const T& a, const T& b) { return std::less<const T*>()(&a, &b); });
    else
        chain.Sort([](const T& a, const T& b) { return std::greater<const T*>()(&a, &b); });
}

} // namespace

double TriangleSortKey(const TDreieck& t, TSortDirection direction, const TTriangleSortParameters& p) {
    const TVektor& p1 = t.Position(0);
    const TVektor& p2 = t.Position(1);
    const TVektor& p3 = t.Position(2);
    const bool ascending = direction == TSortDirection::Ascending;
    if (IsCoordinateMode(p.Mode)) {
        double c1 = Coordinate(p1, p.Mode), c2 = Coordinate(p2, p.Mode), c3 = Coordinate(p3, p.Mode);
        return ascending ? std::min({c1, c2, c3}) : std::max({c1, c2, c3});
    }
    // Corner depths 2, 4 and 9 give 5 ascending and 2 descending.
    double d1 = Depth(p1, p), d2 = Depth(p2, p), d3 = Depth(p3, p);
    return ascending ? (d1 + d2 + d3) / 3.0 : std::min({d1, d2, d3});
}

// True means that this triangle goes first, not that its key is smaller: by depth the deeper one
// is Less.
bool TDreieck::Less(const TDreieck& other) const {
    const auto& p = SortParameters();
    return TakeAByKey(TriangleSortKey(*this, TSortDirection::Ascending, p),
                      TriangleSortKey(other, TSortDirection::Ascending, p), TSortDirection::Ascending,
                      p.Mode);
}

bool TDreieck::Greater(const TDreieck& other) const {
    const auto& p = SortParameters();
    return TakeAByKey(TriangleSortKey(*this, TSortDirection::Descending, p),
                      TriangleSortKey(other, TSortDirection::Descending, p), TSortDirection::Descending,
                      p.Mode);
}

void SortTriangleChain(TChain<TDreieck>& chain, const TSortContext& context) {
    if (context.Mode == TSortCompare::ByIdentity) return SortByIdentity(chain, context.Direction);
    const TTriangleSortParameters p = SortParameters();
    SortByKey(
        chain, [&](const TDreieck& t) { return TriangleSortKey(t, context.Direction, p); },
        [&](double a, double b) { return TakeAByKey(a, b, context.Direction, p.Mode); });
}

void SortVertexChain(TChain<TPunkt>& chain, const TSortContext& context) {
    if (context.Mode == TSortCompare::ByIdentity) return SortByIdentity(chain, context.Direction);
    // Vertices go by x whatever mode the triangle parameters hold.
    if (context.Direction == TSortDirection::Ascending)
        SortByKey(
            chain, [](const TPunkt& v) { return v.Position.a; }, [](double a, double b) { return a < b; });
    else
        SortByKey(
            chain, [](const TPunkt& v) { return v.Position.a; }, [](double a, double b) { return a > b; });
}

} // namespace ot
