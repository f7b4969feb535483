#pragma once
// The sorts of a net's triangle and vertex lists: triangles by their smallest (or largest)
// coordinate or by their depth along a view direction, vertices by x or by identity. Both use
// the deal-and-merge list sort, whose order of equal keys is part of the results.

#include "core/base/chain.h"
#include "core/geometry/vektor.h"
#include "core/mesh/dreieck.h"
#include "core/mesh/punkt.h"

#include <cstdint>

namespace ot {

enum class TTriangleSortMode : std::int16_t { ByX = 1, ByY = 2, ByZ = 3, ByDepth = 4 };

// Direction Ascending takes A's head when Less holds, Descending when Greater holds.
enum class TSortDirection : std::int16_t { Ascending = 1, Descending = 2 };
// Compare with the nodes' Less/Greater, or by node identity (any fixed order of the nodes).
enum class TSortCompare : std::int16_t { ByValue = 1, ByIdentity = 2 };

struct TSortContext {
    TSortDirection Direction = TSortDirection::Ascending;
    TSortCompare Mode = TSortCompare::ByValue;
};

// The parameters of the triangle comparison. They stay set between sorts (a sort that is given
// no eye point keeps the previous one) and belong to the thread that sorts.
struct TTriangleSortParameters {
    TTriangleSortMode Mode = TTriangleSortMode::ByX;
    TVektor EyePoint;
    TVektor ViewDirection;
};

TTriangleSortParameters& SortParameters();
// Eye point and view direction back to (0, 0, 0).
void ResetSortParameters();

// The keys that TDreieck::Less (ascending) and TDreieck::Greater (descending) compare: for the
// coordinate modes the smallest / largest corner coordinate, for depth the mean / smallest depth.
double TriangleSortKey(const TDreieck& t, TSortDirection direction, const TTriangleSortParameters& p);

void SortTriangleChain(TChain<TDreieck>& chain, const TSortContext& context);
void SortVertexChain(TChain<TPunkt>& chain, const TSortContext& context);

} // namespace ot
