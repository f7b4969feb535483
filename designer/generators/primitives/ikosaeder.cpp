#include "designer/generators/primitives/ikosaeder.h"

#include "designer/generators/primitives/circle_point.h"

#include <array>
#include <cmath>

namespace ot {

namespace {

constexpr int RingSize = 5;

// Corner numbers: 0 top, 1 bottom, 2 + k the upper ring, 7 + k the lower ring.
constexpr int Top = 0, Bottom = 1;
constexpr int U(int k) { return 2 + k; }
constexpr int L(int k) { return 2 + RingSize + k; }

// The caps first, then the belt, each corner triple counter-clockwise seen from outside.
constexpr std::array<std::array<int, 3>, 20> Faces{{
    {Top, U(3), U(4)},    {Top, U(4), U(0)},    {Top, U(0), U(1)},    {Top, U(1), U(2)},
    {Top, U(2), U(3)},    {Bottom, L(0), L(4)}, {Bottom, L(1), L(0)}, {Bottom, L(2), L(1)},
    {Bottom, L(3), L(2)}, {Bottom, L(4), L(3)}, {U(3), L(4), U(4)},   {L(4), L(0), U(4)},
    {U(4), L(0), U(0)},   {L(0), L(1), U(0)},   {L(1), U(1), U(0)},   {U(1), L(1), L(2)},
    {U(2), U(1), L(2)},   {U(2), L(2), L(3)},   {U(3), U(2), L(3)},   {U(3), L(3), L(4)},
}};

} // namespace

TIkosaeder::TIkosaeder(double a) {
    const double edge = 4 * a / std::sqrt(2 * (5 + std::sqrt(5.0)));
    // The latitude of the rings: the angle at the centre over one edge, measured from the pole.
    const double latitude = geom::Pi / 2 - std::acos(1 - edge * edge / (2 * a * a));
    const double ringHeight = a * std::sin(latitude);
    const double ringRadius = a * std::cos(latitude);
    std::array<TVektor, 2 + 2 * RingSize> corners;
    corners[Top] = {0, a, 0};
    corners[Bottom] = {0, -a, 0};
    for (int k = 0; k < RingSize; ++k) {
        corners[U(k)] = CirclePoint(ringRadius, geom::Pi / 5 + geom::TwoPi * k / 5, ringHeight);
        corners[L(k)] = CirclePoint(ringRadius, geom::TwoPi * k / 5, -ringHeight);
    }
    auto net = std::make_unique<TNetz>();
    for (const auto& f : Faces) net->AddTriangle(corners[f[0]], corners[f[1]], corners[f[2]], true);
    AppendNets(std::move(net));
}

} // namespace ot
