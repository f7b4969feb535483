/*
 * Changes the nets of a mesh body and the positions of its marked vertices, and holds the geometry
 * tests that need only a view mapping. Deleting and reassigning walk the linked lists and compare
 * corners by address, while moving, scaling and turning share one helper that visits a vertex once
 * however often it is marked. The triangle operations rely on corner counts stored in the
 * triangles beforehand. Marks that point at erased vertices must not be used afterwards.
 */
#include "designer/editors/mesh/mesh_edits.h"

#include "core/mesh/netz_koerper.h"
#include "designer/editors/mesh/marked_point_list.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace ot {
namespace {

// 3 pixels, squared in world units at zoom 1.
constexpr double EdgePickPixelsSquared = 9.0;
// Edges shorter than this on both view axes are points and never picked.
constexpr double PointEdge = 1e-5;

// A set makes the test of a corner take constant time on average, and repeated marks fall together
// in it.
std::unordered_set<const TPunkt*> MarkedSet(const TMarkedPointList& marks) {
    std::unordered_set<const TPunkt*> set;
    set.reserve(marks.Size());
    for (const TMarkedPoint& m : marks) set.insert(m.Vertex);
    return set;
}

// The corners that the triangles leaving the net no longer share with a triangle of the net go
// with them: one pass over the net's vertices for every triangle that left, in place of a
// search of the net for each corner.
void RemoveUnusedVertex(TNetz& net, const std::unordered_set<const TPunkt*>& unused) {
    auto& vertices = net.EditVertices();
    // Erase returns the element that followed, so the loop goes on without reading the erased
    // vertex.
    for (TPunkt* p = vertices.First(); p;)
        p = unused.count(p) ? vertices.Erase(p) : TChain<TPunkt>::NextOf(p);
}

// Runs f once on each marked vertex, then marks the nets changed (which also drops their
// vertex-sharing index, as the positions moved).
template <class F>
void ForEachMarkedOnce(const TMarkedPointList& marks, F f) {
    std::unordered_set<const TPunkt*> done;
    std::unordered_set<TNetz*> nets;
    done.reserve(marks.Size());
    for (const TMarkedPoint& m : marks) {
        // A vertex marked twice would otherwise be moved twice, for example by 10 instead of 5.
        if (!done.insert(m.Vertex).second) continue;
        f(*m.Vertex);
        nets.insert(m.Net);
    }
    // The nets are reported after all positions have moved, and once each, however many of their
    // vertices were marked.
    for (TNetz* net : nets) {
        net->ReleaseSharingIndex();
        net->SetChanged();
    }
}

} // namespace

TNetz* NetAt(TNetzKoerper& body, int index) {
    if (index < 0) return nullptr;
    // The index counts down as the nets pass: for index 2, the first two nets lower it to 0 and
    // the third is returned.
    for (TNetz& net : body.Nets)
        if (index-- == 0) return &net;
    return nullptr;
}

// Only addresses are compared and the given pointer is never followed, so it may belong to a net
// that has already been deleted.
std::optional<int> IndexOfNet(const TNetzKoerper& body, const TNetz* net) {
    int i = 0;
    for (const TNetz& n : body.Nets) {
        if (&n == net) return i;
        ++i;
    }
    return std::nullopt;
}

TNetz& EnsureNet(TNetzKoerper& body) {
    if (body.Nets.Empty()) body.AppendNets(std::make_unique<TNetz>());
    return *body.Nets.First();
}

int NetCount(const TNetzKoerper& body) { return static_cast<int>(body.Nets.Size()); }

void DeleteMarkedPoints(TNetzKoerper& body, const TMarkedPointList& marks) {
    if (marks.Empty()) return;
    const auto marked = MarkedSet(marks);
    for (TNetz& net : body.Nets) {
        // Triangles go before vertices because they point to their corners; the other order would
        // leave triangles with erased corners to be read here.
        auto& triangles = net.EditTriangles();
        bool changed = false;
        for (TDreieck* t = triangles.First(); t;) {
            if (marked.count(t->Corner(0)) || marked.count(t->Corner(1)) || marked.count(t->Corner(2))) {
                t = triangles.Erase(t);
                changed = true;
            } else {
                t = TChain<TDreieck>::NextOf(t);
            }
        }
        auto& vertices = net.EditVertices();
        for (TPunkt* p = vertices.First(); p;) {
            if (marked.count(p)) {
                p = vertices.Erase(p);
                changed = true;
            } else {
                p = TChain<TPunkt>::NextOf(p);
            }
        }
        if (changed) net.SetChanged();
    }
    body.Edited = true;
    body.SetChanged();
}

int MakeTrianglesFromMarks(TNetz& net, const TMarkedPointList& marks) {
    int added = 0;
    const auto& m = marks.Items();
    // With 7 marks, i takes the values 0 and 3; at 6 the test 8 < 7 fails and the last mark is
    // left over.
    for (std::size_t i = 0; i + 2 < m.size(); i += 3) {
        // Copies: the new triangle may share the very vertices whose positions are passed.
        const TVektor a = m[i].Vertex->Position, b = m[i + 1].Vertex->Position, c = m[i + 2].Vertex->Position;
        if (net.AddTriangle(a, b, c, true)) ++added;
    }
    return added;
}

std::size_t DeleteMarkedTriangles(TNetzKoerper& body) {
    std::size_t gone = 0;
    for (TNetz& net : body.Nets) {
        auto& triangles = net.EditTriangles();
        for (TDreieck* t = triangles.First(); t;) {
            // The stored count decides, not the marks themselves, so CountMarkedCorners must have
            // run since the marking last changed.
            if (t->MarkedCorners == TDreieck::CornerCount) {
                t = triangles.Erase(t);
                ++gone;
                net.SetChanged();
            } else {
                t = TChain<TDreieck>::NextOf(t);
            }
        }
    }
    if (gone) body.SetChanged();
    body.Edited = true;
    return gone;
}

void AssignMarkedTriangles(TNetzKoerper& body, TNetz& target) {
    for (TNetz& net : body.Nets) {
        // Triangles already in the target stay there; moving them would append to the list being
        // walked.
        if (&net == &target) continue;
        // How many triangles of this net use each vertex, so that a corner goes once unused.
        std::unordered_map<const TPunkt*, int> uses;
        bool any = false;
        // All triangles are counted before the first one leaves. A vertex used by three triangles,
        // two of which move, ends at 1 and stays; it is listed as unused only when its count
        // reaches 0.
        for (const TDreieck& t : net.Triangles()) {
            if (t.MarkedCorners == TDreieck::CornerCount) any = true;
            for (int i = 0; i < TDreieck::CornerCount; ++i) ++uses[t.Corner(i)];
        }
        if (!any) continue;
        std::unordered_set<const TPunkt*> unused;
        auto& triangles = net.EditTriangles();
        for (TDreieck* t = triangles.First(); t;) {
            if (t->MarkedCorners != TDreieck::CornerCount) {
                t = TChain<TDreieck>::NextOf(t);
                continue;
            }
            // The target is given positions rather than vertex pointers, so its triangles do not
            // depend on corners that the old net is about to lose.
            const TVektor a = t->Position(0), b = t->Position(1), c = t->Position(2);
            target.AddTriangle(a, b, c, true);
            // The corners are read before the triangle is erased in the step below.
            for (int i = 0; i < TDreieck::CornerCount; ++i)
                if (--uses[t->Corner(i)] == 0) unused.insert(t->Corner(i));
            t = triangles.Erase(t);
        }
        // The vertices go last, when no remaining triangle of the net points to them.
        RemoveUnusedVertex(net, unused);
        net.SetChanged();
    }
    body.SetAllChanged();
    body.Edited = true;
}

void DeleteNet(TNetzKoerper& body, TNetz& net) {
    // The reference to the net is invalid from here on; a caller that kept a pointer to it has to
    // choose another net.
    body.Nets.Erase(&net);
    EnsureNet(body);
    body.SetChanged();
}

void FlipAllTriangles(TNetzKoerper& body) {
    for (TNetz& net : body.Nets) {
        for (TDreieck& t : net.EditTriangles()) {
            // Corners (0, 1, 2) become (1, 0, 2), which reverses the winding and so the direction
            // of the normal.
            TPunkt* first = t.Corner(0);
            t.SetCorner(0, t.Corner(1));
            t.SetCorner(1, first);
        }
        net.SetChanged();
    }
    body.SetChanged();
}

void ResetPivotFrame(TNetzKoerper& body) {
    body.SetAllChanged();
    body.ResetCoordSystem();
    const TVektor centre = body.GetCenter();
    body.Frame.SetOrigin(centre);
    body.SetAllChanged();
}

std::optional<std::pair<TVektor, TVektor>> MarksBox(const TMarkedPointList& marks) {
    if (marks.Empty()) return std::nullopt;
    // The box starts at the first mark and not at zero, which would stretch it to the origin.
    TVektor lo = marks.begin()->Vertex->Position, hi = lo;
    for (const TMarkedPoint& m : marks) {
        const TVektor& p = m.Vertex->Position;
        lo = {std::min(lo.a, p.a), std::min(lo.b, p.b), std::min(lo.c, p.c)};
        hi = {std::max(hi.a, p.a), std::max(hi.b, p.b), std::max(hi.c, p.c)};
    }
    return std::pair{lo, hi};
}

void TranslateMarks(const TMarkedPointList& marks, const TVektor& offset) {
    ForEachMarkedOnce(marks, [&](TPunkt& p) { p.Position = p.Position + offset; });
}

void ScaleMarks(const TMarkedPointList& marks, const TVektor& f) {
    const auto box = MarksBox(marks);
    if (!box) return;
    // The centre is fixed before any vertex moves. On one axis, marks at 2 and 6 have the centre
    // 4, and a factor of 0.5 takes them to 3 and 5.
    const TVektor c = (box->first + box->second) / 2.0;
    ForEachMarkedOnce(marks, [&](TPunkt& p) {
        const TVektor d = p.Position - c;
        p.Position = {c.a + d.a * f.a, c.b + d.b * f.b, c.c + d.c * f.c};
    });
}

void RotateMarks(const TMarkedPointList& marks, TView view, double angle, const TVektor& pivot) {
    ForEachMarkedOnce(marks, [&](TPunkt& p) {
        TVektor& q = p.Position;
        switch (view) {
        case TView::XY: {
            const TVektor2D r = RotateAboutCenter2D({q.a, q.b}, {pivot.a, pivot.b}, angle);
            q.a = r.a, q.b = r.b;
            break;
        }
        case TView::YZ: {
            // In this view z runs horizontally and y vertically, so z goes in as the first
            // coordinate and comes back from it.
            const TVektor2D r = RotateAboutCenter2D({q.c, q.b}, {pivot.c, pivot.b}, angle);
            q.c = r.a, q.b = r.b;
            break;
        }
        case TView::XZ: {
            // The top view shows z growing downwards: a turn that looks counter-clockwise
            // there is clockwise in (x, z).
            const TVektor2D r = RotateAboutCenter2D({q.a, q.c}, {pivot.a, pivot.c}, -angle);
            q.a = r.a, q.c = r.b;
            break;
        }
        }
    });
}

bool IsNearEdge(const TViewMapping& map, const TVektor2D& p, const TVektor& a, const TVektor& b) {
    const TVektor2D pa = ViewPlanePoint(map.View, map.ShiftToViewPlane(a));
    const TVektor2D pb = ViewPlanePoint(map.View, map.ShiftToViewPlane(b));
    const double du = pb.a - pa.a, dv = pb.b - pa.b;
    // Such an edge has no usable direction, and the divisions below could divide by zero.
    if (std::fabs(dv) < PointEdge && std::fabs(du) < PointEdge) return false;
    double m, d;
    // The slope is taken over the longer axis, which keeps it between -1 and 1 and the divisor
    // away from zero for steep and flat edges alike.
    if (std::fabs(dv) > std::fabs(du)) {
        m = du / dv;
        d = (p.a - pa.a) - (p.b - pa.b) * m;
    } else {
        m = dv / du;
        d = (p.b - pa.b) - (p.a - pa.a) * m;
    }
    // d is the offset along one axis, and this turns it into the squared perpendicular distance.
    // For an edge from (0, 0) to (4, 3) and the point (0, 5), m is 0.75 and d is 5, giving 25 /
    // 1.5625 = 16, a distance of 4.
    const double lineDistance = d * d / (m * m + 1.0);
    // The tolerance shrinks in world units as the zoom grows: at zoom 2 it is 9 / 4 = 2.25, or 1.5
    // units.
    const double t2 = EdgePickPixelsSquared / (map.Zoom * map.Zoom);
    const double length2 = du * du + dv * dv;
    auto dist2 = [&p](const TVektor2D& q) { return (p.a - q.a) * (p.a - q.a) + (p.b - q.b) * (p.b - q.b); };
    // The first test alone would accept the whole infinite line. The other two limit the distance
    // to either end: on an edge 10 long at zoom 1 a point on the line may lie up to the root of
    // 109, about 10.44, from the far end.
    return lineDistance <= t2 && dist2(pa) <= length2 + t2 && dist2(pb) <= length2 + t2;
}

// The corners run round the quad, and the two derived ones take their depth from a. In XY, a = (0,
// 0, 5) and b = (4, 3, 5) give (0, 0, 5), (4, 0, 5), (4, 3, 5), (0, 3, 5).
std::array<TVektor, 4> BandQuad(TView view, const TVektor& a, const TVektor& b) {
    switch (view) {
    case TView::YZ:
        return {a, TVektor{a.a, a.b, b.c}, b, TVektor{a.a, b.b, a.c}};
    case TView::XZ:
        return {a, TVektor{b.a, a.b, a.c}, b, TVektor{a.a, a.b, b.c}};
    case TView::XY:
        break;
    }
    return {a, TVektor{b.a, a.b, a.c}, b, TVektor{a.a, b.b, a.c}};
}

} // namespace ot
