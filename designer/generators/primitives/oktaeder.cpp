/*
 * Builds eight triangles from a square belt and two poles, all in one net.
 */
#include "designer/generators/primitives/oktaeder.h"

#include <cmath>

namespace ot {

TOktaeder::TOktaeder(double r) {
    // Belt corners lie at (±s, 0, ±s), so dividing by √2 puts them at distance r: r = 10 gives s ≈
    // 7.07.
    const double s = r / std::sqrt(2.0);
    const TVektor q1{-s, 0, s}, q2{s, 0, s}, q3{s, 0, -s}, q4{-s, 0, -s};
    const TVektor top{0, r, 0}, bottom{0, -r, 0};
    auto net = std::make_unique<TNetz>();
    net->AddTriangle(q1, q2, top, true);
    net->AddTriangle(q2, q3, top, true);
    net->AddTriangle(q3, q4, top, true);
    net->AddTriangle(q4, q1, top, true);
    net->AddTriangle(bottom, q2, q1, true);
    net->AddTriangle(bottom, q3, q2, true);
    net->AddTriangle(bottom, q4, q3, true);
    net->AddTriangle(bottom, q1, q4, true);
    AppendNets(std::move(net));
}

} // namespace ot
