#pragma once
// TVertexIndex: the spatial hash over a net's vertices through which TNetz::AddTriangle finds,
// for a corner, the vertices that coincide with it and their order in the net's vertex list;
// the repair uses it with its own tolerance to find the vertices a vertex merges into.

#include "core/base/chain.h"
#include "core/geometry/vektor.h"
#include "core/mesh/punkt.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace ot {

class TVertexIndex {
public:
    // Two points coincide when each coordinate differs by at most the tolerance.
    static constexpr double DefaultTolerance = 1e-5;

    explicit TVertexIndex(double tolerance = DefaultTolerance);

    struct TMatch {
        TPunkt* Vertex;
        std::int64_t Rank; // smaller ranks lie nearer the head of the list
    };

    static bool Coincide(const TVektor& p, const TVektor& q, double tolerance = DefaultTolerance) {
        return std::fabs(p.a - q.a) <= tolerance && std::fabs(p.b - q.b) <= tolerance &&
               std::fabs(p.c - q.c) <= tolerance;
    }

    bool Valid() const { return IsValid; }
    // Forgets every vertex and frees the table.
    void Reset();
    // Indexes every vertex of the list, ranked in list order.
    void Build(TChain<TPunkt>& vertices);
    // An empty index, ready for Insert.
    void Start(std::size_t expectedCount);
    // The vertex was put at the head of the list.
    void AddAtHead(TPunkt* vertex);
    void Insert(TPunkt* vertex, std::int64_t rank);
    // Every indexed vertex that coincides with p, in no particular order.
    void FindCoinciding(const TVektor& p, std::vector<TMatch>& out) const;

private:
    struct TEntry {
        TVektor Position;
        TPunkt* Vertex;
        std::int64_t Rank;
        std::int32_t Next; // next entry of the bucket, -1 at its end
    };
    using TCell = std::int64_t;

    TCell CellOf(double x) const;
    static std::size_t HashCell(TCell x, TCell y, TCell z);
    std::size_t BucketOf(const TVektor& p) const;
    void Rehash(std::size_t buckets);

    double Tolerance;
    double InverseCellSize;
    std::vector<std::int32_t> Buckets; // head entry per bucket, -1 when empty; size a power of 2
    std::vector<TEntry> Entries;
    std::int64_t HeadRank = 0;
    bool IsValid = false;
};

} // namespace ot
