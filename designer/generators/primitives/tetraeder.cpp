/*
 * Builds four outward-facing triangles from one base height.
 */
#include "designer/generators/primitives/tetraeder.h"

#include <cmath>

namespace ot {

TTetraeder::TTetraeder(double a) {
    const double edge = 2 * a / std::sqrt(3.0);
    // The origin sits a third of this height above the base. For a = 3 the edge is about 3.46 and
    // the height 2.58, so the apex is at z ≈ 1.72 and the base at -0.86.
    const double height = std::sqrt(5.0) * edge / 3;
    const TVektor apex{0, 0, 2 * height / 3};
    const TVektor b1{2 * a / 3, 0, -height / 3};
    const TVektor b2{-a / 3, edge / 2, -height / 3};
    const TVektor b3{-a / 3, -edge / 2, -height / 3};
    auto net = std::make_unique<TNetz>();
    net->AddTriangle(apex, b1, b2, true);
    net->AddTriangle(apex, b3, b1, true);
    net->AddTriangle(apex, b2, b3, true);
    net->AddTriangle(b3, b2, b1, true);
    AppendNets(std::move(net));
}

} // namespace ot
