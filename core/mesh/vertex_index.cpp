#include "core/mesh/vertex_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ot {

namespace {
// Cells are a few tolerances wide, so that a query usually stays inside one cell per axis.
constexpr double CellsPerTolerance = 16;
// The smallest tolerance the cells are sized for; smaller ones (and 0) get cells of this one.
constexpr double MinCellTolerance = 1e-9;
// Cell numbers are clamped here; a clamped cell only holds more points, it never loses one.
constexpr double CellLimit = 4.0e18;
// A query widens the tolerance by this relative margin, and its bounds by one step of the number
// grid, so that a point that passes Coincide is never outside the cells looked at.
constexpr double QueryMargin = 1e-9;
constexpr std::size_t MinBuckets = 64;
} // namespace

TVertexIndex::TVertexIndex(double tolerance)
    : Tolerance(tolerance),
      InverseCellSize(1.0 / (CellsPerTolerance * std::max(tolerance, MinCellTolerance))) {}

TVertexIndex::TCell TVertexIndex::CellOf(double x) const {
    double c = std::floor(x * InverseCellSize);
    if (std::isnan(c)) return 0; // only with a tolerance that is not a number
    return static_cast<TCell>(std::clamp(c, -CellLimit, CellLimit));
}

std::size_t TVertexIndex::HashCell(TCell x, TCell y, TCell z) {
    auto h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full;
    h ^= static_cast<std::uint64_t>(z) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return static_cast<std::size_t>(h);
}

void TVertexIndex::Reset() {
    std::vector<std::int32_t>().swap(Buckets);
    std::vector<TEntry>().swap(Entries);
    HeadRank = 0;
    IsValid = false;
}

void TVertexIndex::Start(std::size_t expectedCount) {
    Reset();
    std::size_t buckets = MinBuckets;
    while (buckets < 2 * expectedCount) buckets *= 2;
    Buckets.assign(buckets, -1);
    Entries.reserve(expectedCount);
    IsValid = true;
}

void TVertexIndex::Build(TChain<TPunkt>& vertices) {
    Start(vertices.Size());
    std::int64_t rank = 0;
    for (TPunkt& v : vertices) Insert(&v, rank++);
    HeadRank = 0;
}

std::size_t TVertexIndex::BucketOf(const TVektor& p) const {
    return HashCell(CellOf(p.a), CellOf(p.b), CellOf(p.c)) & (Buckets.size() - 1);
}

void TVertexIndex::AddAtHead(TPunkt* vertex) {
    if (!IsValid) return;
    Insert(vertex, --HeadRank);
}

void TVertexIndex::Insert(TPunkt* vertex, std::int64_t rank) {
    const TVektor& p = vertex->Position;
    // A point with a coordinate that is not finite coincides with nothing.
    if (!p.IsFinite()) return;
    if (Entries.size() + 1 > Buckets.size() / 2) Rehash(std::max(MinBuckets, Buckets.size() * 2));
    std::size_t b = BucketOf(p);
    Entries.push_back({p, vertex, rank, Buckets[b]});
    Buckets[b] = static_cast<std::int32_t>(Entries.size() - 1);
}

void TVertexIndex::Rehash(std::size_t buckets) {
    Buckets.assign(buckets, -1);
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        std::size_t b = BucketOf(Entries[i].Position);
        Entries[i].Next = Buckets[b];
        Buckets[b] = static_cast<std::int32_t>(i);
    }
}

void TVertexIndex::FindCoinciding(const TVektor& p, std::vector<TMatch>& out) const {
    out.clear();
    // Nothing coincides under a negative tolerance or one that is not a number.
    if (!IsValid || Entries.empty() || !p.IsFinite() || !(Tolerance >= 0)) return;
    auto range = [this](double x, TCell& lo, TCell& hi) {
        const double margin = Tolerance * (1 + QueryMargin);
        constexpr double inf = std::numeric_limits<double>::infinity();
        lo = CellOf(std::nextafter(x - margin, -inf));
        hi = CellOf(std::nextafter(x + margin, inf));
    };
    TCell x0, x1, y0, y1, z0, z1;
    range(p.a, x0, x1);
    range(p.b, y0, y1);
    range(p.c, z0, z1);
    if (x1 - x0 > 1 || y1 - y0 > 1 || z1 - z0 > 1) {
        // Coordinates so large that the number grid is coarser than the cells: look at all.
        for (const TEntry& entry : Entries)
            if (Coincide(entry.Position, p, Tolerance)) out.push_back({entry.Vertex, entry.Rank});
        return;
    }
    const std::size_t mask = Buckets.size() - 1;
    std::size_t seen[8];
    std::size_t seenCount = 0;
    for (TCell x = x0; x <= x1; ++x)
        for (TCell y = y0; y <= y1; ++y)
            for (TCell z = z0; z <= z1; ++z) {
                std::size_t b = HashCell(x, y, z) & mask;
                // Two cells of the query may share a bucket; walk each bucket once.
                if (std::find(seen, seen + seenCount, b) != seen + seenCount) continue;
                if (seenCount < std::size(seen)) seen[seenCount++] = b;
                for (std::int32_t e = Buckets[b]; e >= 0; e = Entries[static_cast<std::size_t>(e)].Next) {
                    const TEntry& entry = Entries[static_cast<std::size_t>(e)];
                    if (Coincide(entry.Position, p, Tolerance)) out.push_back({entry.Vertex, entry.Rank});
                }
            }
}

} // namespace ot
