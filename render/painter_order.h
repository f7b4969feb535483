#pragma once
// The order of the painter's displays over many nets, computed on all cores: each net's
// triangles sorted by the mesh's own list sort, then the nets' lists merged so that the next
// triangle is the first by its key and, of equal keys, the one of the net met last, each net
// keeping its own order. The result equals the merge with one cursor per net; the buffers are
// kept from one repaint to the next.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ot {

class TNetz;
class TNetzKoerper;

// One triangle of a painter's display.
struct TPainterEntry {
    double Key;
    std::uint32_t Net;  // index of the net in the order the nets were met
    std::uint32_t Slot; // where the triangle stands among all of them
};

class TPainterOrder {
public:
    // A net's part of the entries: First the first slot, Count how many of its slots are used.
    struct TRun {
        std::uint32_t First = 0, Count = 0;
    };

    // Room for this many slots; the runs' entries are written by the caller.
    std::vector<TPainterEntry>& Prepare(std::size_t count) {
        Entries.resize(count);
        Scratch.resize(count);
        return Entries;
    }

    // Sorts every run by key, ascending or descending (the first entry is drawn first), then
    // merges the runs. Returns the entries in drawing order.
    const std::vector<TPainterEntry>& Order(const std::vector<TRun>& runs, bool descending);

private:
    std::vector<TPainterEntry> Entries, Scratch;
    std::vector<std::size_t> Bounds, Next;
};

// A net's triangles among the slots of a bulk drawing: its first slot, how many it has, and how
// many of them a pass uses.
struct TNetRun {
    const TNetz* Net;
    std::uint32_t First, Size, Count;
};

// Appends a run for each of the body's nets that holds triangles, their slots following the
// `slots` already given out; returns the slots given out then.
std::uint32_t AppendNetRuns(std::vector<TNetRun>& runs, const TNetzKoerper& mesh, std::uint32_t slots);

} // namespace ot
