#pragma once
// Random triangle soups for the octree and walk tests: mixed sizes, some triangles lying in the
// centre planes of the cells, some nearly touching each other.

#include "render/trace_mesh.h"

#include <random>

namespace ot::testing {

inline TTraceMesh RandomMesh(unsigned seed, int count, double extent = 10) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> pos(-extent, extent), unit(-1, 1), size(0.01, 1);
    std::uniform_int_distribution<int> kind(0, 9);
    TTraceMesh mesh;
    std::uint32_t body = mesh.AddBody(nullptr);
    std::uint32_t net = mesh.AddNet(body, nullptr);
    for (int i = 0; i < count; ++i) {
        TVektor c(pos(rng), pos(rng), pos(rng));
        double s = size(rng) * (kind(rng) == 0 ? extent : 1);
        TVektor p1 = c + TVektor(unit(rng), unit(rng), unit(rng)) * s;
        TVektor p2 = c + TVektor(unit(rng), unit(rng), unit(rng)) * s;
        TVektor p3 = c + TVektor(unit(rng), unit(rng), unit(rng)) * s;
        switch (kind(rng)) {
        case 1: // in the plane z = 0, which is a centre plane of the root
            p1.c = p2.c = p3.c = 0;
            break;
        case 2: // in a plane x = const
            p2.a = p3.a = p1.a;
            break;
        default:
            break;
        }
        mesh.AddTriangle(net, p1, p2, p3, CrossProduct(p2 - p1, p3 - p1).Normalized());
    }
    return mesh;
}

} // namespace ot::testing
