#pragma once
// TPyramide: the square pyramid, a four-sided cone whose base corners lie on the x and z axes.

#include "designer/generators/primitives/kegel.h"

namespace ot {

class TPyramide : public TKegel {
public:
    static constexpr int SideCount = 4;

    // A pyramid of height h whose base corners lie at distance r from the axis.
    TPyramide(double h, double r) : TKegel(h, r, r, SideCount) {}
};

} // namespace ot
