// Cutting the triangles of one body along the other body's triangles, and the small tests on
// triangles, boxes, edges and segments beneath it.

#include "core/mesh/triangle_cutting.h"

#include "core/mesh/netz.h"
#include "core/mesh/netz_koerper.h"

#include <algorithm>
#include <cmath>

namespace ot {

using namespace cutting;

TTriangleCorners CornersOf(const TDreieck& t) { return {t.Position(0), t.Position(1), t.Position(2)}; }

TAxisBox TriangleBoundingBox(const TTriangleCorners& c) {
    return {{std::min({c[0].a, c[1].a, c[2].a}), std::min({c[0].b, c[1].b, c[2].b}),
             std::min({c[0].c, c[1].c, c[2].c})},
            {std::max({c[0].a, c[1].a, c[2].a}), std::max({c[0].b, c[1].b, c[2].b}),
             std::max({c[0].c, c[1].c, c[2].c})}};
}

TAxisBox TriangleBoundingBox(const TDreieck& t) { return TriangleBoundingBox(CornersOf(t)); }

// Boxes are apart only when a gap on some axis is larger than BoxTolerance, so touching boxes
// overlap and flat ones can too.
bool BoxesOverlap(const TVektor& min1, const TVektor& max1, const TVektor& min2, const TVektor& max2) {
    return !(min1.a - max2.a > BoxTolerance || min2.a - max1.a > BoxTolerance ||
             min1.b - max2.b > BoxTolerance || min2.b - max1.b > BoxTolerance ||
             min1.c - max2.c > BoxTolerance || min2.c - max1.c > BoxTolerance);
}

bool BoxesOverlap(const TAxisBox& a, const TAxisBox& b) { return BoxesOverlap(a.Min, a.Max, b.Min, b.Max); }

// Expects four points on one line and doesn't check it. c and e are expressed as fractions of the
// way from a to b, read on the axis where a-b is longest so that the division stays well
// conditioned. For a = 0, b = 4, c = 3 and e = 6 on the x axis they are 0.75 and 1.5, an overlap;
// with c = 4 the smaller one is 1 and the segments merely touch, which doesn't count.
bool CollinearSegmentsOverlap(const TVektor& a, const TVektor& b, const TVektor& c, const TVektor& e) {
    const TVektor r = b - a;
    const double ax = std::fabs(r.a), ay = std::fabs(r.b), az = std::fabs(r.c);
    if (ax < AxisTolerance && ay < AxisTolerance && az < AxisTolerance) return false;
    double tc, te;
    if (az >= std::max(ax, ay)) {
        tc = (c.c - a.c) / r.c;
        te = (e.c - a.c) / r.c;
    } else if (ax <= ay) {
        tc = (c.b - a.b) / r.b;
        te = (e.b - a.b) / r.b;
    } else {
        tc = (c.a - a.a) / r.a;
        te = (e.a - a.a) / r.a;
    }
    if (std::min(tc, te) >= 1.0 - PlaneTolerance) return false;
    return std::max(tc, te) > PlaneTolerance;
}

// Measures by how much the two shorter sides together exceed the longest. Sides of 3, 4 and 5
// leave 2, while collinear or coinciding corners leave about 0. The limit is an absolute length,
// so it doesn't scale with the triangle.
bool IsNonSliverTriangle(const TVektor& c1, const TVektor& c2, const TVektor& c3) {
    std::array<double, 3> l{(c1 - c2).Length(), (c2 - c3).Length(), (c3 - c1).Length()};
    std::sort(l.begin(), l.end());
    return l[0] + l[1] - l[2] > SliverTolerance;
}

bool IsNonSliverTriangle(const TTriangleCorners& c) { return IsNonSliverTriangle(c[0], c[1], c[2]); }

// The order C-A, A-B, B-C is relied on by ChordOf and by the choice of the lone corner. Each
// direction is the full edge vector, so a parameter from 0 to 1 covers exactly the edge.
std::array<TGerade, 3> EdgeLines(const TTriangleCorners& c) {
    return {TGerade(c[2], c[0] - c[2]), TGerade(c[0], c[1] - c[0]), TGerade(c[1], c[2] - c[1])};
}

// In the same order as EdgeLines, which puts the side from the second to the third corner last,
// where FragmentsShareEdge can leave it out.
std::array<TStrecke, 3> EdgeSegments(const TTriangleCorners& c) {
    return {TStrecke(c[2], c[0]), TStrecke(c[0], c[1]), TStrecke(c[1], c[2])};
}

// An empty result means that the edge doesn't reach the triangle's plane, runs parallel to it, or
// that the triangle has no area. A crossing of the plane beside the triangle is still returned,
// marked Outside, because a chord needs such points as well.
std::optional<TEdgeHit> EdgeTriangleIntersection(const TGerade& edge, const TTriangleCorners& c,
                                                 const TVektor& n) {
    TVektor o = edge.Point;
    const TVektor& d = edge.Direction;
    const double s = Dot(d, n);
    if (std::fabs(s) <= PlaneTolerance) return std::nullopt;
    double t = Dot(n, c[0] - o) / s;
    if (t < 0.0 || t > 1.0) {
        if (t < -PlaneTolerance || t > 1.0 + PlaneTolerance) return std::nullopt;
        // Found again from a start moved on along the edge: a crossing just behind the end
        // lands inside the range at the same point, one just before the start falls further out.
        o += d * (EdgeNudge / d.Length());
        t = Dot(n, c[0] - o) / s;
        if (t < 0.0 || t > 1.0) return std::nullopt;
    }
    TEdgeHit hit;
    hit.Point = o + d * t;

    const TVektor e1 = c[1] - c[0], e2 = c[2] - c[0], w = hit.Point - c[0];
    // The triangle is projected on the first coordinate plane on which it keeps an area.
    struct TPlane {
        double TVektor::*I;
        double TVektor::*J;
    };
    constexpr TPlane planes[] = {
        {&TVektor::a, &TVektor::b}, {&TVektor::b, &TVektor::c}, {&TVektor::a, &TVektor::c}};
    const TPlane* plane = nullptr;
    double det = 0.0;
    for (const TPlane& p : planes) {
        det = e1.*p.I * (e2.*p.J) - e1.*p.J * (e2.*p.I);
        if (std::fabs(det) > AxisTolerance) {
            plane = &p;
            break;
        }
    }
    if (!plane) return std::nullopt;
    // Solves w = u * e1 + v * e2 by Cramer's rule in the chosen plane. With corners (0,0), (4,0)
    // and (0,4) det is 16; the point (1,1) gives u = v = 0.25 and lies inside, (2,2) gives a sum
    // of 1 and lies on the boundary, (3,3) gives 1.5 and lies outside.
    const double u = (w.*plane->I * (e2.*plane->J) - w.*plane->J * (e2.*plane->I)) / det;
    const double v = (e1.*plane->I * (w.*plane->J) - e1.*plane->J * (w.*plane->I)) / det;
    constexpr double tol = PlaneTolerance;
    if (u < -tol || u > 1.0 + tol || v < -tol || v > 1.0 + tol || u + v > 1.0 + tol)
        hit.Position = TEdgePosition::Outside;
    else if (u < tol || u > 1.0 - tol || v < tol || v > 1.0 - tol || u + v > 1.0 - tol)
        hit.Position = TEdgePosition::OnBoundary;
    else
        hit.Position = TEdgePosition::Inside;
    return hit;
}

double TBoolFragment::MinX() const { return std::min({Corners[0].a, Corners[1].a, Corners[2].a}); }
double TBoolFragment::MaxX() const { return std::max({Corners[0].a, Corners[1].a, Corners[2].a}); }

namespace {

bool SamePoint(const TVektor& p, const TVektor& q) {
    return std::fabs(p.a - q.a) < EdgeMatchTolerance && std::fabs(p.b - q.b) < EdgeMatchTolerance &&
           std::fabs(p.c - q.c) < EdgeMatchTolerance;
}

// Of the crossings of three edges, the two that end the chord, by edge number: with two
// crossings those two, with three (a corner on the plane gives two of them at one point) the two
// farthest apart.
struct TChordPair {
    int First, Second;
};

std::optional<TChordPair> ChordOf(const std::array<std::optional<TEdgeHit>, 3>& h) {
    // The pairs in the order in which the chord's ends are read: (0, 1), (2, 0), (1, 2).
    constexpr TChordPair pairs[] = {{0, 1}, {2, 0}, {1, 2}};
    const TChordPair* best = nullptr;
    // Starts below zero so that a pair of coinciding points can still be chosen when there is no
    // other. On equal lengths the earlier pair stays, and a length that is not a number is never
    // chosen.
    double bestLength = -1.0;
    for (const TChordPair& p : pairs) {
        const auto& a = h[static_cast<std::size_t>(p.First)];
        const auto& b = h[static_cast<std::size_t>(p.Second)];
        if (!a || !b) continue;
        const double length = (a->Point - b->Point).SquaredLength();
        if (length > bestLength) {
            best = &p;
            bestLength = length;
        }
    }
    if (!best) return std::nullopt;
    return *best;
}

} // namespace

bool FragmentsShareEdge(const TBoolFragment& p, const TBoolFragment& q) {
    if (!BoxesOverlap(TriangleBoundingBox(p.Corners), TriangleBoundingBox(q.Corners))) return false;
    const auto ep = EdgeSegments(p.Corners), eq = EdgeSegments(q.Corners);
    // A cut piece keeps its chord as the last edge, so two edges are compared instead of three and
    // pieces don't match along a cut. The remaining edges match in either direction.
    const int np = p.CutEdge ? 2 : 3, nq = q.CutEdge ? 2 : 3;
    for (int i = 0; i < np; ++i)
        for (int j = 0; j < nq; ++j) {
            const TStrecke& g = ep[static_cast<std::size_t>(i)];
            const TStrecke& e = eq[static_cast<std::size_t>(j)];
            if ((SamePoint(g.Start, e.Start) && SamePoint(g.End, e.End)) ||
                (SamePoint(g.Start, e.End) && SamePoint(g.End, e.Start)))
                return true;
        }
    return false;
}

// Without insert the current fragment is overwritten in place, so pointers to it stay valid. With
// insert a new fragment takes over its normal and net, goes in right behind it and becomes the
// current one. The caller's pointer thus ends on the last piece made.
void BoolAddPiece(TFragmentList& list, TBoolFragment*& current, const TVektor& a, const TVektor& b,
                  const TVektor& c, TBoolClass cls, bool insert, bool cutEdge) {
    if (insert) {
        auto piece = std::make_unique<TBoolFragment>();
        piece->Normal = current->Normal;
        piece->Net = current->Net;
        current = list.InsertAfter(current, std::move(piece));
    }
    current->Corners = {a, b, c};
    current->Class = cls;
    current->MadeByCut = true;
    current->CutEdge = cutEdge;
}

bool BoolSplitAlongChord(TFragmentList& list, TBoolFragment*& current, const TVektor& otherNormal,
                         const TChordHits& hits) {
    const auto count = [](const auto& h) {
        return std::count_if(h.begin(), h.end(), [](const auto& x) { return x.has_value(); });
    };
    const auto nU = count(hits.U), nT = count(hits.T);
    const auto nB = std::count_if(hits.U.begin(), hits.U.end(), [](const auto& x) {
        return x && x->Position == TEdgePosition::OnBoundary;
    });
    if (nU < 2 || nT < 2) return false;

    // t's chord runs from P on the edge C-A to Q on the edge A-B around the lone corner A.
    const auto tPair = ChordOf(hits.T);
    const auto uPair = ChordOf(hits.U);
    // Crossings at points that are not numbers span no chord.
    if (!tPair || !uPair) return false;
    // Has to be a copy: a, b and cc below refer into it, and the first BoolAddPiece overwrites the
    // fragment's corners before the other two pieces are built from them.
    const TTriangleCorners c = current->Corners;
    int lone; // 0-based corner index
    // The two edges that end the chord meet in the lone corner: edges 0 and 1 in A, 2 and 0 in C,
    // 1 and 2 in B. The corners are then renamed cyclically, which keeps the winding and puts p on
    // the edge cc-a and q on the edge a-b.
    if (tPair->First == 0 && tPair->Second == 1)
        lone = 0;
    else if (tPair->First == 2 && tPair->Second == 0)
        lone = 2;
    else
        lone = 1;
    const TVektor& a = c[static_cast<std::size_t>(lone)];
    const TVektor& b = c[static_cast<std::size_t>((lone + 1) % 3)];
    const TVektor& cc = c[static_cast<std::size_t>((lone + 2) % 3)];
    const TVektor p = hits.T[static_cast<std::size_t>(tPair->First)]->Point;
    const TVektor q = hits.T[static_cast<std::size_t>(tPair->Second)]->Point;
    const TVektor u0 = hits.U[static_cast<std::size_t>(uPair->First)]->Point;
    const TVektor u1 = hits.U[static_cast<std::size_t>(uPair->Second)]->Point;

    // A chord without length (t touches u's plane at a corner) cuts nothing.
    if ((p - q).Length() < PlaneTolerance) return false;
    // Both chords lie on the line in which the two planes meet, as CollinearSegmentsOverlap
    // requires. The test is skipped when exactly two of u's crossings lie on the outline of t.
    if (nB != 2 && !CollinearSegmentsOverlap(u0, u1, p, q)) return false;

    // The lone corner lies outside when it is on the side to which u's normal points.
    const TVektor& nt = current->Normal;
    // The vector 2a - b - cc points from the middle of b-cc towards a and lies in t's plane, so
    // the product has the sign of its dot product with u's normal. With that normal (0,0,1), nt =
    // (1,0,0), a = (0,0,2), b = (0,-1,-1) and cc = (0,1,-1) it is 6, and the lone corner is
    // Outside.
    const double side = Dot(CrossProduct(nt, otherNormal), CrossProduct(nt, 2.0 * a - b - cc));
    const TBoolClass loneClass = side <= 0.0 ? TBoolClass::Inside : TBoolClass::Outside;
    const TBoolClass otherClass = side <= 0.0 ? TBoolClass::Outside : TBoolClass::Inside;
    // Must be read before the first BoolAddPiece, which replaces the class.
    const bool hadClass = current->Class != TBoolClass::Unknown;
    BoolAddPiece(list, current, a, q, p, loneClass, false, true);
    BoolAddPiece(list, current, b, p, q, otherClass, true, true);
    // The part beyond the chord is a quadrilateral, divided from b to p. This half touches the
    // chord only at p, so it has no cut edge, and it stays Unknown unless the fragment already had
    // a class.
    BoolAddPiece(list, current, b, cc, p, hadClass ? otherClass : TBoolClass::Unknown, true, false);
    return true;
}

bool BoolSplitFragment(TFragmentList& list, TBoolFragment*& current, const TCutTriangle& u) {
    if (!BoxesOverlap(TriangleBoundingBox(current->Corners), TriangleBoundingBox(u.Corners))) return false;
    // Parallel planes, coplanar triangles among them, have no single line of intersection and cut
    // nothing. The length depends on both normals, so a zero normal ends here too.
    if (CrossProduct(current->Normal, u.Normal).Length() < ParallelTolerance) return false;
    // U holds the crossings of u's edges with the fragment and T those of the fragment's edges
    // with u; swapping them would cut along the wrong triangle.
    TChordHits hits;
    const auto uEdges = EdgeLines(u.Corners), tEdges = EdgeLines(current->Corners);
    for (std::size_t k = 0; k < 3; ++k) {
        hits.U[k] = EdgeTriangleIntersection(uEdges[k], current->Corners, current->Normal);
        hits.T[k] = EdgeTriangleIntersection(tEdges[k], u.Corners, u.Normal);
    }
    return BoolSplitAlongChord(list, current, u.Normal, hits);
}

// Nets[i] is the net of Triangles[i], so the two lists must grow together. The stored FaceNormal
// is taken as it is and has to be up to date, and the net pointers are valid only as long as the
// body.
TBodyTriangles CollectTriangles(const TNetzKoerper& body) {
    TBodyTriangles out;
    for (const TNetz& net : body.Nets)
        for (const TDreieck& t : net.Triangles()) {
            out.Triangles.push_back({CornersOf(t), t.FaceNormal});
            out.Nets.push_back(&net);
        }
    return out;
}

TFragmentList BoolCutBody(const TNetzKoerper& x, const TNetzKoerper& y) {
    const TBodyTriangles others = CollectTriangles(y);
    std::vector<TAxisBox> boxes;
    boxes.reserve(others.Triangles.size());
    for (const TCutTriangle& u : others.Triangles) boxes.push_back(TriangleBoundingBox(u.Corners));
    // The tree reports positions in boxes, which are also positions in others.Triangles because
    // both were filled in the same order.
    const TBoxTree tree(std::move(boxes));

    TFragmentList list;
    std::vector<std::size_t> reaching;
    for (const TNetz& net : x.Nets)
        for (const TDreieck& t : net.Triangles()) {
            auto fragment = std::make_unique<TBoolFragment>();
            fragment->Corners = CornersOf(t);
            fragment->Normal = t.FaceNormal;
            fragment->Net = &net;
            // The fragment goes to the end of the list and is cut completely before the next
            // triangle follows, so everything from first onwards is a piece of t. The first
            // pointer stays good because a cut reuses its fragment for the lone corner's piece.
            TBoolFragment* first = list.PushBack(std::move(fragment));
            // Only triangles whose boxes reach t's can cut t or a piece of it; they cut in the
            // order of Y's lists.
            reaching.clear();
            tree.ForOverlapping(TriangleBoundingBox(first->Corners), BoxTolerance,
                                [&](std::size_t i) { reaching.push_back(i); });
            std::sort(reaching.begin(), reaching.end());
            // Each triangle of Y meets all pieces left by those before it: one cut makes 3 pieces,
            // and a second that hits one of them makes 5. A split moves f to its last new piece,
            // so pieces just made are not tested against the same triangle again.
            for (std::size_t i : reaching)
                for (TBoolFragment* f = first; f; f = TFragmentList::NextOf(f))
                    BoolSplitFragment(list, f, others.Triangles[i]);
        }
    return list;
}

// Orders by the leftmost corner of each fragment. Afterwards the pieces of one triangle no longer
// need to be neighbours, so this has to follow the cutting.
void SortFragments(TFragmentList& list) {
    list.Sort([](const TBoolFragment& a, const TBoolFragment& b) { return a.MinX() < b.MinX(); });
}

} // namespace ot
