#include "designer/generators/primitives/dodekaeder.h"

#include "designer/generators/primitives/circle_point.h"

#include <array>
#include <cmath>

namespace ot {

namespace {

constexpr int RingSize = 5;
constexpr double RingStep = geom::TwoPi / RingSize; // 72°
constexpr double HalfRingStep = RingStep / 2;       // 36°

// Corner numbers: four rings of five from the top, T, M, N, B.
constexpr int T(int k) { return k % RingSize; }
constexpr int M(int k) { return RingSize + k % RingSize; }
constexpr int N(int k) { return 2 * RingSize + k % RingSize; }
constexpr int B(int k) { return 3 * RingSize + k % RingSize; }

using TFace = std::array<int, RingSize>;

// The twelve faces, corners counter-clockwise seen from outside: top, bottom, the five lower
// and the five upper faces of the belt.
constexpr std::array<TFace, 12> Faces = [] {
    std::array<TFace, 12> f{};
    f[0] = {T(3), T(4), T(0), T(1), T(2)};
    f[1] = {B(0), B(4), B(3), B(2), B(1)};
    constexpr int belt[RingSize] = {4, 0, 1, 2, 3};
    for (int i = 0; i < RingSize; ++i) {
        const int k = belt[i];
        f[2 + i] = {B(k), B(k + 1), N(k + 1), M(k), N(k)};
        f[2 + RingSize + i] = {T(k + 1), T(k), M(k), N(k + 1), M(k + 1)};
    }
    return f;
}();

} // namespace

TDodekaeder::TDodekaeder(double r, double p) {
    const double root5 = std::sqrt(5.0);
    // y1 is also the distance of every face from the centre.
    const double y1 = r * std::sqrt((5 + 2 * root5) / 15);
    const double y2 = r * std::sqrt((5 - 2 * root5) / 15);
    const double r1 = r * std::sqrt((10 - 2 * root5) / 15);
    const double r2 = r * std::sqrt((10 + 2 * root5) / 15);
    std::array<TVektor, std::size_t{4} * RingSize> corners;
    for (int k = 0; k < RingSize; ++k) {
        corners[T(k)] = CirclePoint(r1, HalfRingStep + RingStep * k, y1);
        corners[M(k)] = CirclePoint(r2, HalfRingStep + RingStep * k, y2);
        corners[N(k)] = CirclePoint(r2, RingStep * k, -y2);
        corners[B(k)] = CirclePoint(r1, RingStep * k, -y1);
    }
    auto net = std::make_unique<TNetz>();
    for (const TFace& f : Faces) {
        TVektor centre;
        for (int c : f) centre += corners[c];
        const TVektor apex = centre.Normalized() * (y1 + p);
        net->AddPentagonFan(apex, corners[f[0]], corners[f[1]], corners[f[2]], corners[f[3]], corners[f[4]],
                            true);
    }
    AppendNets(std::move(net));
}

} // namespace ot
