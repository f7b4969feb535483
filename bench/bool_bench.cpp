// bool-bench [STEPS]: the boolean operations on two overlapping spheres of 2 STEPS² triangles
// each (STEPS 100 by default: 20,000 triangles), and on the two cubes of edge 100 offset by
// (50, 40, 30), and on a sphere and its exact copy; prints the time, the triangles and the volume of every
// result.

#include "core/mesh/netz.h"
#include "core/scene/kugel.h"
#include "designer/generators/boolean/bool_operation.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

double Volume(const ot::TNetzKoerper& body, std::size_t& triangles) {
    double v = 0;
    triangles = 0;
    for (const ot::TNetz& net : body.Nets)
        for (const ot::TDreieck& t : net.Triangles()) {
            v += ot::Dot(t.Position(0), ot::CrossProduct(t.Position(1), t.Position(2))) / 6.0;
            ++triangles;
        }
    return v;
}

void Run(const char* what, const ot::TNetzKoerper& a, const ot::TNetzKoerper& b) {
    constexpr struct {
        ot::TBoolOperationType Op;
        const char* Name;
    } ops[] = {{ot::TBoolOperationType::Addition, "union"},
               {ot::TBoolOperationType::Subtraktion, "difference"},
               {ot::TBoolOperationType::Schnittmenge, "intersection"}};
    for (const auto& op : ops) {
        const auto started = Clock::now();
        const auto c = ot::BoolOperation(a, b, op.Op, false);
        const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        std::size_t triangles = 0;
        const double volume = Volume(*c, triangles);
        std::printf("%-8s %-13s %8.3f s %8zu triangles  volume %.1f\n", what, op.Name, seconds, triangles,
                    volume);
    }
}

std::unique_ptr<ot::TNetzKoerper> Cube(const ot::TVektor& low) {
    auto body = std::make_unique<ot::TNetzKoerper>();
    auto net = std::make_unique<ot::TNetz>();
    net->AddBox(low, low + ot::TVektor(100, 100, 100), true);
    body->AppendNets(std::move(net));
    return body;
}

} // namespace

int main(int argc, char** argv) {
    const int steps = argc > 1 ? std::atoi(argv[1]) : 100;
    if (steps < 3) {
        std::fprintf(stderr, "usage: bool-bench [STEPS >= 3]\n");
        return 1;
    }
    ot::TKugel a(100, steps), b(100, steps);
    b.TranslateSelf(60, 30, 20);
    std::size_t triangles = 0;
    Volume(a, triangles);
    std::printf("spheres of %zu triangles each\n", triangles);
    Run("spheres", a, b);
    ot::TKugel same(100, steps);
    Run("same", a, same);
    Run("cubes", *Cube({0, 0, 0}), *Cube({50, 40, 30}));
    return 0;
}
