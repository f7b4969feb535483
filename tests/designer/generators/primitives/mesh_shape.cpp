/*
 * Reduces a generated body to facts a test can assert. SurfaceOf gives the corners of all nets
 * common point numbers, and IsClosed counts directed edges between those numbers, so a seam
 * between two nets closes like an inner edge. The volume and the counts read the nets directly,
 * without merging, so a corner present in two nets counts once in each.
 */
#include "tests/designer/generators/primitives/mesh_shape.h"

#include <cmath>
#include <map>
#include <utility>

namespace ot::test {

namespace {

// The limit is inclusive, so a tolerance of 0 asks for equal coordinates.
bool Near(const TVektor& p, const TVektor& q, double tolerance) {
    return std::fabs(p.a - q.a) <= tolerance && std::fabs(p.b - q.b) <= tolerance &&
           std::fabs(p.c - q.c) <= tolerance;
}

} // namespace

TSurface SurfaceOf(const TNetzKoerper& body) {
    TSurface s;
    // The first corner seen stands for its point, and later ones within the tolerance get its
    // number.
    auto number = [&s](const TVektor& p) {
        for (std::size_t i = 0; i < s.Points.size(); ++i)
            if (Near(s.Points[i], p, SamePointTolerance)) return i;
        s.Points.push_back(p);
        return s.Points.size() - 1;
    };
    for (const TNetz& net : body.Nets)
        for (const TDreieck& t : net.Triangles())
            s.Triangles.push_back({number(t.Position(0)), number(t.Position(1)), number(t.Position(2))});
    return s;
}

testing::AssertionResult IsClosed(const TNetzKoerper& body) {
    const TSurface s = SurfaceOf(body);
    // With no triangles the edge loop would find nothing wrong and an empty body would pass.
    if (s.Triangles.empty()) return testing::AssertionFailure() << "no triangles";
    std::map<std::pair<std::size_t, std::size_t>, int> uses;
    for (const auto& t : s.Triangles) {
        if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2])
            return testing::AssertionFailure()
                   << "a triangle repeats point " << t[0] << ", " << t[1] << ", " << t[2];
        // Triangle 0, 1, 2 counts the edges 0 to 1, 1 to 2 and 2 to 0.
        for (int i = 0; i < 3; ++i)
            ++uses[{t[static_cast<std::size_t>(i)], t[static_cast<std::size_t>((i + 1) % 3)]}];
    }
    for (const auto& [edge, count] : uses) {
        // Looking up with [] would insert missing reverse edges while the loop walks the map.
        auto reverse = uses.find({edge.second, edge.first});
        const int back = reverse == uses.end() ? 0 : reverse->second;
        if (count != 1 || back != 1) {
            const TVektor& p = s.Points[edge.first];
            const TVektor& q = s.Points[edge.second];
            return testing::AssertionFailure()
                   << "edge (" << p.a << ", " << p.b << ", " << p.c << ") -> (" << q.a << ", " << q.b << ", "
                   << q.c << ") used " << count << " times this way and " << back << " times back";
        }
    }
    return testing::AssertionSuccess();
}

double SignedVolume(const TNetzKoerper& body) {
    double sixfold = 0;
    // Each term is six times the signed volume of the tetrahedron between triangle and origin. On
    // a closed surface the parts outside cancel, so the origin may lie anywhere.
    for (const TNetz& net : body.Nets)
        for (const TDreieck& t : net.Triangles())
            sixfold += Dot(t.Position(0), CrossProduct(t.Position(1), t.Position(2)));
    return sixfold / 6;
}

std::size_t TriangleCount(const TNetzKoerper& body) {
    std::size_t n = 0;
    for (const TNetz& net : body.Nets) n += net.Triangles().Size();
    return n;
}

std::size_t VertexCount(const TNetz& net) { return net.Vertices().Size(); }

std::vector<TVektor> Positions(const TNetz& net) {
    std::vector<TVektor> out;
    for (const TPunkt& p : net.Vertices()) out.push_back(p.Position);
    return out;
}

bool Contains(const std::vector<TVektor>& points, const TVektor& p, double tolerance) {
    for (const TVektor& q : points)
        if (Near(p, q, tolerance)) return true;
    return false;
}

} // namespace ot::test
