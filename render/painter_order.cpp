/*
 * Turns the entries of many nets into one drawing order with two buffers that swap roles. The
 * caller first fills the buffer from Prepare; Order then sorts each run in place, packs the runs
 * together in Scratch and merges neighbours until one is left. AppendNetRuns separately hands out
 * consecutive slots to nets.
 */
#include "render/painter_order.h"

#include "core/base/chain.h"
#include "core/mesh/netz_koerper.h"
#include "render/parallel.h"

#include <algorithm>

namespace ot {
namespace {

// Below this many elements a sort runs on one core.
constexpr std::size_t SerialSort = 16384;

// The mesh code's deal-and-merge sort (DealMergeSort), its two halves sorted on two cores while
// they are large: the same order, equal keys included.
template <class E, class TakeA>
void ParallelDealMergeSort(E* v, E* scratch, std::size_t n, const TakeA& takeA) {
    if (n < SerialSort) {
        DealMergeSort(v, scratch, n, takeA);
        return;
    }
    // Dealing reverses each half: 0 1 2 3 4 becomes 4 2 0 and 3 1. This decides where equal keys
    // end up, so it must match DealMergeSort.
    const std::size_t na = (n + 1) / 2, nb = n / 2;
    for (std::size_t i = 0; i < na; ++i) scratch[na - 1 - i] = v[2 * i];
    for (std::size_t i = 0; i < nb; ++i) scratch[na + nb - 1 - i] = v[2 * i + 1];
    // The buffers swap roles here; the halves use disjoint ranges of both, so the two tasks never
    // share an element.
    ParallelInvoke([&] { ParallelDealMergeSort(scratch, v, na, takeA); },
                   [&] { ParallelDealMergeSort(scratch + na, v + na, nb, takeA); });
    const E* a = scratch;
    const E* b = scratch + na;
    std::size_t i = 0, j = 0, k = 0;
    while (i < na && j < nb) v[k++] = takeA(a[i], b[j]) ? a[i++] : b[j++];
    while (i < na) v[k++] = a[i++];
    while (j < nb) v[k++] = b[j++];
}

} // namespace

const std::vector<TPainterEntry>& TPainterOrder::Order(const std::vector<TRun>& runs, bool descending) {
    auto before = [descending](double a, double b) { return descending ? a > b : a < b; };
    auto take = [&before](const TPainterEntry& a, const TPainterEntry& b) { return before(a.Key, b.Key); };
    ParallelFor(0, runs.size(), [&](std::size_t r) {
        ParallelDealMergeSort(Entries.data() + runs[r].First, Scratch.data() + runs[r].First, runs[r].Count,
                              take);
    });
    // The runs one after another without gaps, then merged pairwise, each pass on all cores.
    Bounds.assign(runs.size() + 1, 0);
    for (std::size_t r = 0; r < runs.size(); ++r) Bounds[r + 1] = Bounds[r] + runs[r].Count;
    // Packing goes into the other buffer because moving runs within Entries could overwrite one
    // not yet copied.
    ParallelFor(0, runs.size(), [&](std::size_t r) {
        std::copy_n(Entries.begin() + runs[r].First, runs[r].Count,
                    Scratch.begin() + static_cast<std::ptrdiff_t>(Bounds[r]));
    });
    const std::size_t total = Bounds.back();
    // Shrinks only after the copy, since a run's source may lie beyond the packed total.
    Scratch.resize(total);
    Entries.resize(total);
    // Of equal keys the net met last goes first; a net's entries never meet one another here.
    auto first = [&before](const TPainterEntry& a, const TPainterEntry& b) {
        if (a.Key != b.Key) return before(a.Key, b.Key);
        return a.Net > b.Net;
    };
    auto at = [](std::vector<TPainterEntry>& v, std::size_t i) {
        return v.begin() + static_cast<std::ptrdiff_t>(i);
    };
    // Scratch holds the current runs at the top of each pass. Counts 3, 2, 4 give Bounds 0 3 5 9,
    // then 0 5 9, then 0 9.
    while (Bounds.size() > 2) {
        const std::size_t runCount = Bounds.size() - 1, pairs = runCount / 2;
        ParallelFor(0, (runCount + 1) / 2, [&](std::size_t p) {
            const std::size_t b0 = Bounds[2 * p], b1 = Bounds[2 * p + 1];
            // An odd last run has no partner and is copied, so that Entries is complete before the
            // swap.
            if (p == pairs) {
                std::copy(at(Scratch, b0), at(Scratch, b1), at(Entries, b0));
                return;
            }
            const std::size_t b2 = Bounds[2 * p + 2];
            std::merge(at(Scratch, b0), at(Scratch, b1), at(Scratch, b1), at(Scratch, b2), at(Entries, b0),
                       first);
        });
        Next.clear();
        for (std::size_t i = 0; i < Bounds.size(); i += 2) Next.push_back(Bounds[i]);
        // With an odd number of runs the step of two misses the end bound, so it is added here.
        if (Next.back() != total) Next.push_back(total);
        Bounds.swap(Next);
        Entries.swap(Scratch);
    }
    Entries.swap(Scratch);
    return Entries;
}

std::uint32_t AppendNetRuns(std::vector<TNetRun>& runs, const TNetzKoerper& mesh, std::uint32_t slots) {
    for (const TNetz& net : mesh.Nets) {
        const auto size = static_cast<std::uint32_t>(net.Triangles().Size());
        if (size == 0) continue;
        // Keeps the net's address, so the runs hold only while the mesh's nets stay in place. From
        // slot 10, sizes 4, 0, 3 start at 10 and 14 and return 17.
        runs.push_back({&net, slots, size, size});
        slots += size;
    }
    return slots;
}

} // namespace ot
