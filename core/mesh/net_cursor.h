#pragma once
// TNetCursor: the per-net cursor with which the painter's displays walk each net's sorted
// triangle list while they merge the lists of all nets.

#include "core/base/chain.h"

namespace ot {

class TDreieck;
class TNetz;

struct TNetCursor : TListNode {
    const TDreieck* Triangle = nullptr; // the current triangle
    const TNetz* Net = nullptr;
};

} // namespace ot
