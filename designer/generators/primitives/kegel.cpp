/*
 * Builds a cone as two nets: each step adds a side triangle up to the apex and a base triangle
 * with its rim reversed, so both face outwards. Four segments with equal semi-axes give a square
 * pyramid.
 */
#include "designer/generators/primitives/kegel.h"

#include "designer/generators/primitives/circle_point.h"

namespace ot {

TKegel::TKegel(double h, double rx, double rz, int n) {
    auto side = std::make_unique<TNetz>();
    auto base = std::make_unique<TNetz>();
    const TVektor apex{0, h, 0}, baseCentre{0, 0, 0};
    TVektor p = EllipsePoint(rx, rz, 0, 0);
    for (int i = 1; i <= n; ++i) {
        const TVektor prev = p;
        p = EllipsePoint(rx, rz, i * geom::TwoPi / n, 0);
        side->AddTriangle(prev, p, apex, true);
        base->AddTriangle(p, prev, baseCentre, true);
    }
    AppendNets(std::move(side));
    AppendNets(std::move(base));
}

} // namespace ot
