// The surface of revolution: its splines, the surface point and the grid mesh.

#include "designer/generators/revolution/rotations_koerper.h"

#include "core/mesh/netz.h"

#include <algorithm>
#include <cmath>

namespace ot {

// Makes a path of two nodes whose handles pull to opposite sides, so it starts as an S-shaped
// curve.
TRotationsKoerper::TRotationsKoerper() : PathSpline(std::make_unique<TSpline3D>()) {
    TSplineNode3D* first = PathSpline->AppendNode({-50, 0, 0});
    TSplineNode3D* last = PathSpline->AppendNode({50, 0, 0});
    first->SetHandleTip(spline::HandleOut, -40, 30, 0);
    last->SetHandleTip(spline::HandleIn, 40, -30, 0);
}

TRotationsKoerper::~TRotationsKoerper() = default;

// A node holds only a plain pointer to its profile, while Supports owns the object. The old
// profile is therefore found by its address and destroyed, and the node's pointer cleared, before
// a new one is stored.
void TRotationsKoerper::SetSupportSpline(TSplineNode3D& node, std::unique_ptr<TSpline2D> profile) {
    if (node.SupportSpline) {
        std::erase_if(Supports, [&](const auto& s) { return s.get() == node.SupportSpline; });
        node.SupportSpline = nullptr;
    }
    if (profile) {
        node.SupportSpline = profile.get();
        Supports.push_back(std::move(profile));
    }
}

// Must run before PointAt, and the path comes first because the twist nodes copy the arc lengths
// that its rebuild computes. An existing twist spline is kept as it is.
void TRotationsKoerper::Prepare() {
    PathSpline->RebuildTables();
    for (const auto& support : Supports) support->RebuildTables();
    if (Twist) return;
    // One twist node per path node, at the node's arc length, with no twist.
    Twist = std::make_unique<TSpline2D>();
    for (TSplineNode3D& node : *PathSpline) {
        TSplineNode2D* twist = Twist->AppendNode({node.CumulativeLength, 0.0});
        twist->CumulativeLength = node.CumulativeLength;
        node.TwistNode = twist;
    }
    Twist->RebuildTables();
}

// Blends the profiles of two support nodes at the same u, turns the result into radius and angle,
// adds the twist and lays it into the path's frame at v.
TVektor TRotationsKoerper::PointAt(double u, double v) {
    const double twist = Twist ? Twist->PointAt(v).b : 0.0;
    const TVektor p = PathSpline->PointAt(v);

    // The support nodes around v, both searched from the node that ends v's segment: towards the
    // first node and towards the last, each including that node.
    const TSplineNode3D* current = PathSpline->CurrentNode();
    // CurrentNode depends on the path evaluation just above, so that call must stay before it.
    const TSplineNode3D* a = current;
    while (a && !a->SupportSpline) a = a->PrevNode();
    const TSplineNode3D* b = current;
    while (b && !b->SupportSpline) b = b->NextNode();
    // With no support node on the first side, the section grows from the path itself, starting at
    // arc length 0. With none on either side the radius is 0 and the surface collapses onto the
    // path.
    const TVektor2D pa = a ? a->SupportSpline->PointAt(u) : TVektor2D(0.0, 0.0);
    const double sa = a ? a->CumulativeLength : 0.0;
    const TVektor2D pb = b ? b->SupportSpline->PointAt(u) : KeepLastSupport ? pa : TVektor2D(0.0, 0.0);
    const double sb = b ? b->CumulativeLength : 1.0;
    // Arc lengths share the 0..1 scale of v: sa = 0.2, sb = 0.6 and v = 0.3 give w = 0.25. If both
    // searches stop at the same node the span is 0, and w = 1 takes its profile without a
    // division.
    const double w = sb - sa > SpanFloor ? (v - sa) / (sb - sa) : 1.0;
    const TVektor2D q = pa + (pb - pa) * w;

    const double r = std::sqrt(q.a * q.a + q.b * q.b);
    double phi;
    // acos covers only the upper half circle, so a negative q.b is mirrored: q = (0, -2) gives 2π
    // - π/2 = 3π/2. Near the centre the division by r is avoided and u supplies the angle.
    if (r > CentreTolerance)
        phi = q.b >= 0.0 ? std::acos(q.a / r) : geom::TwoPi - std::acos(q.a / r);
    else
        phi = u * geom::TwoPi;
    phi += twist;
    const TSplineFrame frame = PathSpline->GetFrameAt(v);
    return p + r * (std::cos(phi) * frame.Normal + std::sin(phi) * frame.Side);
}

// Samples the surface row by row along the path and joins each row to the one before. Steps of 10
// along the path and 300 around the profile are held to 10 and 200, giving 11 · 201 = 2211
// vertices and 4000 triangles.
void TRotationsKoerper::BuildMesh(int pathSteps, int profileSteps) {
    Nets.Clear();
    TNetz& net = *AppendNets(std::make_unique<TNetz>());
    Prepare();
    const int nu = std::clamp(profileSteps, 1, MaxSteps), nv = std::clamp(pathSteps, 1, MaxSteps);
    const double du = 1.0 / nu, dv = 1.0 / nv;

    auto& vertices = net.EditVertices();
    auto& triangles = net.EditTriangles();
    // PushFront reverses the order in the chain, so the returned vector is what keeps the vertices
    // of a row in order of u.
    const auto row = [&](double v) {
        std::vector<TPunkt*> out;
        out.reserve(static_cast<std::size_t>(nu) + 1);
        for (int i = 0; i <= nu; ++i)
            out.push_back(vertices.PushFront(std::make_unique<TPunkt>(PointAt(i * du, v))));
        return out;
    };
    std::vector<TPunkt*> previous = row(0.0);
    for (int j = 1; j <= nv; ++j) {
        std::vector<TPunkt*> next = row(j * dv);
        for (std::size_t i = 0; i < static_cast<std::size_t>(nu); ++i) {
            triangles.PushFront(std::make_unique<TDreieck>(next[i], previous[i + 1], next[i + 1]));
            triangles.PushFront(std::make_unique<TDreieck>(next[i], previous[i], previous[i + 1]));
        }
        previous = std::move(next);
    }
    SetAllChanged();

    // The closing nodes that the rebuild appended go again.
    PathSpline->RemoveClosingNode();
    // Removal waits until every row is sampled, since PointAt works on the splines as Prepare left
    // them.
    for (const auto& support : Supports) support->RemoveClosingNode();
}

} // namespace ot
