/*
 * Generates a sphere's vertices and triangles as a single net and restores a sphere from its old
 * record. Reading reuses the generator: Build makes the sphere at the origin, TranslateSelf
 * carries it to the stored position, and the material is then read into the net that Build made.
 */
#include "core/scene/kugel.h"

#include <cmath>
#include <vector>

namespace ot {

void TKugel::Build(double r, int n) {
    Nets.Clear();
    Centre = {0, 0, 0};
    Radius = r;
    auto net = std::make_unique<TNetz>();
    if (n >= 1) {
        TChain<TPunkt>& vertices = net->EditVertices();
        TChain<TDreieck>& triangles = net->EditTriangles();
        const auto count = static_cast<std::size_t>(n);
        std::vector<TPunkt*> v((count + 1) * count);
        // Ring i, place j; the triangles below look their corners up here, so neighbours share
        // vertices.
        auto at = [&v, count](std::size_t i, std::size_t j) -> TPunkt*& { return v[i * count + j]; };
        // The poles lie on the x axis; the vertices of the first and last ring coincide there.
        for (std::size_t i = 0; i <= count; ++i) {
            double theta = static_cast<double>(i) * geom::Pi / n;
            for (std::size_t j = 0; j < count; ++j) {
                double psi = static_cast<double>(j) * geom::TwoPi / n;
                TVektor p = Centre + TVektor(r * std::cos(theta), r * std::sin(theta) * std::cos(psi),
                                             r * std::sin(theta) * std::sin(psi));
                at(i, j) = vertices.PushBack(std::make_unique<TPunkt>(p));
            }
        }
        for (std::size_t i = 1; i <= count; ++i)
            for (std::size_t j = 0; j < count; ++j) {
                // Place 0 pairs with the last place, which closes the ring: for n = 10, j = 0
                // gives 9.
                std::size_t before = j == 0 ? count - 1 : j - 1;
                // At the first ring this triangle, and at the last ring the next one, has two
                // corners at one pole.
                triangles.PushBack(std::make_unique<TDreieck>(at(i - 1, j), at(i - 1, before), at(i, j)));
                triangles.PushBack(std::make_unique<TDreieck>(at(i - 1, before), at(i, before), at(i, j)));
            }
    }
    // Appended even when n is below 1, then without vertices, so that Nets.First() exists after
    // each Build.
    AppendNets(std::move(net));
    SetAllChanged();
}

bool TKugel::Read(TBinaryReader& in) {
    // The old sphere record is the body record and its own fields, with no nets of a mesh body.
    if (!TKoerper::Read(in)) return false; // NOLINT(bugprone-parent-virtual-call)
    StoredKind = kind::Mesh;
    TVektor position;
    double radius = 0;
    in >> position.a >> position.b >> position.c >> radius;
    if (in && (!position.IsFinite() || !std::isfinite(radius))) in.Fail();
    if (!in) return false;
    Build(radius, OldRecordSteps);
    TranslateSelf(position.a, position.b, position.c);
    return Nets.First()->Material.ReadOldFormat(in);
}

} // namespace ot
