/*
 * Counts nested pushes and pops, keeping a cursor token for each of the first ten levels.
 */
#include "core/base/wait_cursor.h"

#include <array>

namespace ot {
namespace {

constexpr int SavedLevels = 10;
TCursorHost* Host = nullptr;
int Depth = 0;
std::array<int, SavedLevels> Saved{};

} // namespace

void SetCursorHost(TCursorHost* host) { Host = host; }
int WaitCursorDepth() { return Depth; }

void PushWaitCursor() {
    if (Depth >= 0 && Depth < SavedLevels)
        Saved[static_cast<std::size_t>(Depth)] = Host ? Host->ShowWait() : 0;
    ++Depth;
}

void PopWaitCursor() {
    // Lowered first, so that a pop from depth 1 reads Saved[0], the slot its push filled.
    --Depth;
    if (Depth >= 0 && Depth < SavedLevels && Host) Host->Restore(Saved[static_cast<std::size_t>(Depth)]);
}

} // namespace ot
