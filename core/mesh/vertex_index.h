#pragma once
// TVertexIndex: the spatial hash over a net's vertices through which TNetz::AddTriangle finds,
// for a corner, the vertices that coincide with it and their order in the net's vertex list.

#include "core/base/chain.h"
#include "core/geometry/vektor.h"
#include "core/mesh/punkt.h"

#include <cstdint>
#include <vector>

namespace ot {

class TVertexIndex {
public:
    // Two points coincide when each coordinate differs by at most this.
    static constexpr double Tolerance = 1e-5;

    struct TMatch {
        TPunkt* Vertex;
        std::int64_t Rank; // smaller ranks lie nearer the head of the list
    };

    static bool Coincide(const TVektor& p, const TVektor& q) {
        return std::fabs(p.a - q.a) <= Tolerance && std::fabs(p.b - q.b) <= Tolerance &&
               std::fabs(p.c - q.c) <= Tolerance;
    }

    bool Valid() const { return IsValid; }
    // Forgets every vertex and frees the table.
    void Reset();
    // Indexes every vertex of the list, ranked in list order.
    void Build(TChain<TPunkt>& vertices);
    // The vertex was put at the head of the list.
    void AddAtHead(TPunkt* vertex);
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

    static TCell CellOf(double x);
    static std::size_t HashCell(TCell x, TCell y, TCell z);
    void Insert(TPunkt* vertex, std::int64_t rank);
    void Rehash(std::size_t buckets);

    std::vector<std::int32_t> Buckets; // head entry per bucket, -1 when empty; size a power of 2
    std::vector<TEntry> Entries;
    std::int64_t HeadRank = 0;
    bool IsValid = false;
};

} // namespace ot
