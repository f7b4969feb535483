/*
 * Builds a torus in two passes: first all vertices, ring segment by ring segment, then two
 * triangles per grid cell that point at those vertices. A count below 1 leaves the net empty, but
 * it is still appended.
 */
#include "designer/generators/primitives/torus.h"

#include <cmath>
#include <vector>

namespace ot {

TTorus::TTorus(double r1, double r2, int n, int m) {
    auto net = std::make_unique<TNetz>();
    if (n >= 1 && m >= 1) {
        // The grid closes on itself, so vertices are built without sharing tests.
        TChain<TPunkt>& vertices = net->EditVertices();
        TChain<TDreieck>& triangles = net->EditTriangles();
        std::vector<TPunkt*> grid;
        grid.reserve(static_cast<std::size_t>(n) * static_cast<std::size_t>(m));
        for (int i = 0; i < n; ++i) {
            const double theta = geom::TwoPi * i / n;
            for (int j = 0; j < m; ++j) {
                const double psi = geom::TwoPi * j / m;
                const double ring = r1 + r2 * std::cos(psi);
                grid.push_back(vertices.EmplaceBack(
                    TVektor(ring * std::cos(theta), ring * std::sin(theta), r2 * std::sin(psi))));
            }
        }
        // The remainders wrap the last segment onto the first, which closes both directions
        // without duplicate vertices. With n = 4 and m = 3, at(4, 3) is grid[0].
        auto at = [&grid, n, m](int i, int j) {
            return grid[static_cast<std::size_t>(i % n) * static_cast<std::size_t>(m) +
                        static_cast<std::size_t>(j % m)];
        };
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j) {
                TPunkt* a = at(i, j);
                TPunkt* b = at(i + 1, j);
                TPunkt* c = at(i, j + 1);
                TPunkt* d = at(i + 1, j + 1);
                // Both halves share the diagonal b-c and run counter-clockwise seen from outside.
                triangles.EmplaceBack(a, b, c);
                triangles.EmplaceBack(d, c, b);
            }
    }
    AppendNets(std::move(net));
}

} // namespace ot
