// The inside test of a boolean operation's pieces: signed ray crossings over a box tree.

#include "designer/generators/boolean/bool_solid.h"

#include "core/mesh/netz_koerper.h"

#include <array>
#include <cmath>

namespace ot {

namespace {

// Directions that no axis-parallel or diagonal face of a generated body contains.
const std::array<TVektor, 4> RayDirections{
    TVektor(0.5771, 0.6257, 0.5249).Normalized(), TVektor(-0.7071, 0.3013, 0.6397).Normalized(),
    TVektor(0.2313, -0.8117, 0.5362).Normalized(), TVektor(-0.4421, -0.5113, -0.7370).Normalized()};
// Barycentric coordinates this close to an edge of the triangle, or a crossing this close
// to the ray's start (relative to the triangle's size), make a ray untrusted.
constexpr double EdgeMargin = 1e-9;
constexpr double StartMargin = 1e-12;

std::vector<TCutTriangle> Flatten(const TNetzKoerper& body) { return CollectTriangles(body).Triangles; }

std::vector<TAxisBox> BoxesOf(const std::vector<TCutTriangle>& triangles) {
    std::vector<TAxisBox> boxes;
    boxes.reserve(triangles.size());
    for (const TCutTriangle& t : triangles) boxes.push_back(TriangleBoundingBox(t.Corners));
    return boxes;
}

} // namespace

TBoolSolid::TBoolSolid(const TNetzKoerper& body) : Triangles(Flatten(body)), Tree(BoxesOf(Triangles)) {}

std::optional<int> TBoolSolid::Crossings(const TVektor& origin, const TVektor& direction) const {
    int count = 0;
    bool trusted = true;
    Tree.ForRay(origin, direction, [&](std::size_t i) {
        if (!trusted) return;
        const TTriangleCorners& c = Triangles[i].Corners;
        const TVektor e1 = c[1] - c[0], e2 = c[2] - c[0];
        const double size = e1.SquaredLength() + e2.SquaredLength();
        if (size == 0.0) return;
        const TVektor p = CrossProduct(direction, e2);
        const double det = Dot(e1, p);
        const TVektor s = origin - c[0];
        if (std::fabs(det) <= EdgeMargin * size) {
            // In the triangle's plane: trusted only when the ray keeps off that plane.
            const TVektor n = CrossProduct(e1, e2);
            if (std::fabs(Dot(n, s)) <= EdgeMargin * size * std::sqrt(size)) trusted = false;
            return;
        }
        const double u = Dot(s, p) / det;
        if (u < -EdgeMargin || u > 1.0 + EdgeMargin) return;
        const TVektor q = CrossProduct(s, e1);
        const double v = Dot(direction, q) / det;
        if (v < -EdgeMargin || u + v > 1.0 + EdgeMargin) return;
        const double t = Dot(e2, q) / det;
        const double start = StartMargin * std::sqrt(size);
        if (t < -start) return;
        if (t <= start || u <= EdgeMargin || v <= EdgeMargin || u + v >= 1.0 - EdgeMargin ||
            u >= 1.0 - EdgeMargin) {
            trusted = false;
            return;
        }
        count += Dot(direction, Triangles[i].Normal) > 0.0 ? 1 : -1;
    });
    if (!trusted) return std::nullopt;
    return count;
}

TBoolClass TBoolSolid::Classify(const TVektor& point) const {
    for (const TVektor& d : RayDirections) {
        const auto n = Crossings(point, d);
        if (n) return *n > 0 ? TBoolClass::Inside : TBoolClass::Outside;
    }
    // Every ray grazed something: the point lies on the surface, where either answer is as good.
    return TBoolClass::Outside;
}

} // namespace ot
