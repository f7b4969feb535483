/*
 * Turns planar 3D outlines into triangles, and into the caps and walls of prisms. An outline is
 * first projected to 2D and given one reference per corner, and one that crosses itself is turned
 * away. The references are then split recursively along diagonals until three are left, with every
 * test made on the projected points and every triangle built from the 3D sources. Points refer to
 * the caller's outline and references to the points, so each layer must outlive the next.
 * Triangles gather in a local list and reach the net only when the whole polygon has been split.
 */
#include "core/mesh/polygon_triangulation.h"

#include "core/mesh/netz.h"

#include <array>
#include <cmath>

namespace ot {

namespace {

// Angle sums, coincident points, box overlap and parallel segments.
constexpr double Tolerance = 1e-5;
// The length a found diagonal has to undercut first (a single-precision constant).
constexpr double NoDiagonalYet = static_cast<double>(1e10f);

using TTriangle = std::array<TVektor, 3>;

const TVektor2D& At(const TPolygonRef& r) { return r.Point->Projected; }

// Takes the index from the address, so r must be the element inside this very polygon. A copy of
// the reference would give a meaningless number; callers check with IsElementOf first.
std::size_t IndexIn(const TPolygonRef& r, std::span<const TPolygonRef> polygon) {
    return static_cast<std::size_t>(&r - polygon.data());
}

bool IsElementOf(const TPolygonRef& r, std::span<const TPolygonRef> polygon) {
    return !polygon.empty() && &r >= polygon.data() && &r < polygon.data() + polygon.size();
}

TPolygonOrientation Inverted(TPolygonOrientation o) {
    return o == TPolygonOrientation::Clockwise ? TPolygonOrientation::CounterClockwise
                                               : TPolygonOrientation::Clockwise;
}

// The triangles of a polygon, gathered before any reaches the net so that a polygon that cannot
// be split completely adds nothing.
bool CollectTriangles(const TPolygonRefs& polygon, const TVektor& offset, bool reverse,
                      TPolygonOrientation orientation, std::vector<TTriangle>& out) {
    if (polygon.size() > 3) {
        // The split takes the orientation by reference, so an inversion made there holds for both
        // parts below, while the caller's own value stays as it was. Both parts are smaller than
        // the polygon, which ends the recursion: 5 corners give parts of 4 and 3.
        auto parts = SplitPolygon(polygon, orientation);
        if (!parts) return false;
        return CollectTriangles(parts->first, offset, reverse, orientation, out) &&
               CollectTriangles(parts->second, offset, reverse, orientation, out);
    }
    if (polygon.size() == 3) {
        TVektor p1 = *polygon[0].Point->Source + offset;
        TVektor p2 = *polygon[1].Point->Source + offset;
        TVektor p3 = *polygon[2].Point->Source + offset;
        out.push_back(reverse ? TTriangle{p3, p2, p1} : TTriangle{p1, p2, p3});
    }
    // Fewer than three references make no triangle and still count as success.
    return true;
}

void AddAll(TNetz& net, const std::vector<TTriangle>& triangles) {
    for (const TTriangle& t : triangles) net.AddTriangle(t[0], t[1], t[2], true);
}

// The outline's projection and references, unless it is too short or crosses itself.
struct TPreparedOutline {
    TProjectedPolygon Projection;
    // These point into Projection.Points. A move hands over that vector's buffer and keeps them
    // valid, but the references of a copied struct would still name the points of the struct it
    // was copied from.
    TPolygonRefs Refs;
};

std::optional<TPreparedOutline> Prepare(std::span<const TVektor> outline) {
    if (outline.size() < 3) return std::nullopt;
    TPreparedOutline prepared{ProjectPolygon(outline), {}};
    prepared.Refs = MakePolygonRefs(prepared.Projection.Points);
    if (PolygonSelfIntersects(prepared.Refs)) return std::nullopt;
    return prepared;
}

// Gives only the orientation that the search for diagonals begins with, since SplitPolygon inverts
// it when no diagonal fits. A dot product of zero counts as counter-clockwise.
TPolygonOrientation OrientationFor(const TVektor& facing, const TVektor& normal) {
    return Dot(facing, normal) > 0 ? TPolygonOrientation::Clockwise : TPolygonOrientation::CounterClockwise;
}

} // namespace

TVektor2D ProjectToPlane(TProjectionAxis axis, const TVektor& p) {
    switch (axis) {
    case TProjectionAxis::X:
        return {p.b, p.c};
    case TProjectionAxis::Y:
        return {p.a, p.c};
    default:
        return {p.a, p.b};
    }
}

TProjectedPolygon ProjectPolygon(std::span<const TVektor> outline) {
    TProjectedPolygon result;
    result.Normal = OutlineNormal(outline);
    const TVektor& n = result.Normal;
    // Dropping the axis of the largest normal component keeps the projected area from collapsing.
    // A normal of (3, -5, 4) drops Y, as 5 is the largest size. On ties Z wins over X and Y, and Y
    // wins over X; a zero normal drops Z.
    TProjectionAxis axis = TProjectionAxis::Y;
    if (std::fabs(n.a) > std::max(std::fabs(n.b), std::fabs(n.c)))
        axis = TProjectionAxis::X;
    else if (std::fabs(n.c) >= std::fabs(n.b))
        axis = TProjectionAxis::Z;
    result.Points.reserve(outline.size());
    // Source is the address of the caller's own element, so the outline must neither move nor go
    // away while the result is in use.
    for (const TVektor& p : outline) result.Points.push_back({&p, ProjectToPlane(axis, p)});
    return result;
}

// The references hold addresses of the given points, so a vector behind the span must not
// reallocate while they are in use.
TPolygonRefs MakePolygonRefs(std::span<const TPolygonPoint> points) {
    TPolygonRefs refs;
    refs.reserve(points.size());
    for (const TPolygonPoint& p : points) refs.push_back({&p});
    return refs;
}

bool TriangulatePolygon(TNetz& net, std::span<const TVektor> outline, const TVektor& facing) {
    auto prepared = Prepare(outline);
    if (!prepared) return false;
    return TriangulatePolygonRefs(prepared->Refs, net, {}, true,
                                  OrientationFor(facing, prepared->Projection.Normal));
}

bool ExtrudePolygon(std::span<const TVektor> outline, const TVektor& facing, const TVektor& extrusion,
                    TNetz& bottom, TNetz& sides, TNetz& top) {
    auto prepared = Prepare(outline);
    if (!prepared) return false;
    const TVektor& n = prepared->Projection.Normal;
    const TPolygonOrientation orientation = OrientationFor(facing, n);
    // The sign decides the winding of the whole prism. The caps always get opposite values of
    // reverse, so that both face away from the body, and the walls below follow the same flag.
    const bool alongNormal = Dot(extrusion, n) >= 0;
    std::vector<TTriangle> bottomCap, topCap;
    // Both caps are collected before either is added, so a failure leaves all three nets
    // untouched. They start from the same references and orientation and therefore split along the
    // same diagonals.
    if (!CollectTriangles(prepared->Refs, {}, !alongNormal, orientation, bottomCap) ||
        !CollectTriangles(prepared->Refs, extrusion, alongNormal, orientation, topCap))
        return false;
    AddAll(bottom, bottomCap);
    AddAll(top, topCap);
    // Each outline edge, the closing one included, gives a wall of two triangles that share the
    // diagonal from p to q + extrusion. A square outline gets 8 wall triangles and 2 in each cap,
    // 12 in all.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const TVektor& p = outline[i];
        const TVektor& q = outline[(i + 1) % outline.size()];
        if (!alongNormal) {
            sides.AddTriangle(p, q, q + extrusion, true);
            sides.AddTriangle(p, q + extrusion, p + extrusion, true);
        } else {
            sides.AddTriangle(q, p, q + extrusion, true);
            sides.AddTriangle(q + extrusion, p, p + extrusion, true);
        }
    }
    return true;
}

bool TriangulatePolygonRefs(const TPolygonRefs& polygon, TNetz& net, const TVektor& offset, bool reverse,
                            TPolygonOrientation orientation) {
    std::vector<TTriangle> triangles;
    if (!CollectTriangles(polygon, offset, reverse, orientation, triangles)) return false;
    AddAll(net, triangles);
    return true;
}

std::optional<std::pair<TPolygonRefs, TPolygonRefs>> SplitPolygon(std::span<const TPolygonRef> polygon,
                                                                  TPolygonOrientation& orientation) {
    const std::size_t n = polygon.size();
    if (n < 4) return std::nullopt;
    // k is the number of steps from one end of the diagonal to the other, and the parts get k + 1
    // and n - k + 1 references. For n = 7 the search tries k = 4 (parts of 5 and 4) and then k = 5
    // (6 and 3). Smaller values would only give the same diagonals from their other ends.
    const std::size_t k0 = (n + 1) / 2;
    // Passes from the most even split on; the first pass that finds a valid diagonal decides,
    // and within it the shortest one (the first of equal lengths).
    auto search = [&](std::size_t& bestA, std::size_t& bestB) {
        for (std::size_t k = k0; k == k0 || k <= n - 2; ++k) {
            double best = NoDiagonalYet;
            bool found = false;
            for (std::size_t i = 0; i < n; ++i) {
                const TPolygonRef& r = polygon[i];
                const TPolygonRef& s = polygon[(i + k) % n];
                if (!IsDiagonalInsideAngle(r, s, polygon, orientation) ||
                    !IsDiagonalInsideAngle(s, r, polygon, orientation) ||
                    DiagonalCrossesPolygon(r, s, polygon))
                    continue;
                double length = (At(s) - At(r)).Length();
                if (length < best) {
                    best = length;
                    bestA = i;
                    bestB = (i + k) % n;
                    found = true;
                }
            }
            if (found) return true;
        }
        return false;
    };
    std::size_t a = 0, b = 0;
    if (!search(a, b)) {
        orientation = Inverted(orientation);
        if (!search(a, b)) return std::nullopt;
    }
    return std::pair{CopyPolygonPart(polygon[a], polygon[b], polygon),
                     CopyPolygonPart(polygon[b], polygon[a], polygon)};
}

TPolygonRefs CopyPolygonPart(const TPolygonRef& from, const TPolygonRef& to,
                             std::span<const TPolygonRef> polygon) {
    TPolygonRefs part;
    if (!IsElementOf(from, polygon) || !IsElementOf(to, polygon)) return part;
    const std::size_t n = polygon.size();
    // The walk goes by index and wraps past the end; from 5 to 1 in a polygon of 6 it copies 5, 0,
    // 1. It stops by address, which is sure to be met because both ends were checked to be
    // elements.
    for (std::size_t i = IndexIn(from, polygon);; i = (i + 1) % n) {
        part.push_back(polygon[i]);
        if (&polygon[i] == &to) break;
    }
    return part;
}

// The angles from one edge to w and from w to the other edge must add up to the angle between the
// two edges. In a corner of 90 degrees a direction at 30 degrees gives 30 + 60 and passes. The
// orientation decides from which edge the angles are taken.
bool IsDiagonalInsideAngle(const TPolygonRef& v, const TPolygonRef& w, std::span<const TPolygonRef> polygon,
                           TPolygonOrientation orientation) {
    if (!IsElementOf(v, polygon)) return false;
    const std::size_t n = polygon.size();
    const std::size_t i = IndexIn(v, polygon);
    const TVektor2D& pv = At(v);
    const TVektor2D d1 = At(polygon[(i + n - 1) % n]) - pv;
    const TVektor2D d2 = At(polygon[(i + 1) % n]) - pv;
    const TVektor2D d3 = At(w) - pv;
    if (orientation == TPolygonOrientation::CounterClockwise)
        return std::fabs(Angle2D(d2, d1) - (Angle2D(d2, d3) + Angle2D(d3, d1))) < Tolerance;
    return std::fabs(Angle2D(d1, d2) - (Angle2D(d3, d2) + Angle2D(d1, d3))) < Tolerance;
}

bool DiagonalCrossesPolygon(const TPolygonRef& a, const TPolygonRef& b,
                            std::span<const TPolygonRef> polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TPolygonRef& p = polygon[i];
        // Edges are left out by the identity of their references, not by position. An edge at
        // another reference to the same point is still tested, and the shared end point is then
        // dealt with in SegmentsIntersect2D.
        if (&p == &a || &p == &b) continue;
        // The last reference has no successor to compare, but its edge still closes the polygon.
        if (i + 1 < n && (&polygon[i + 1] == &a || &polygon[i + 1] == &b)) continue;
        const TPolygonRef& q = polygon[(i + 1) % n];
        if (SegmentsIntersect2D(At(a), At(b), At(p), At(q))) return true;
    }
    return false;
}

bool PolygonSelfIntersects(std::span<const TPolygonRef> polygon) {
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i)
        if (DiagonalCrossesPolygon(polygon[i], polygon[(i + 1) % n], polygon)) return true;
    return false;
}

bool SegmentsIntersect2D(const TVektor2D& a, const TVektor2D& b, const TVektor2D& c, const TVektor2D& d) {
    auto same = [](const TVektor2D& p, const TVektor2D& q) {
        return std::fabs(p.a - q.a) <= Tolerance && std::fabs(p.b - q.b) <= Tolerance;
    };
    const bool shared = same(a, c) || same(a, d) || same(b, c) || same(b, d);
    const TVektor2D min1{std::min(a.a, b.a), std::min(a.b, b.b)},
        max1{std::max(a.a, b.a), std::max(a.b, b.b)};
    const TVektor2D min2{std::min(c.a, d.a), std::min(c.b, d.b)},
        max2{std::max(c.a, d.a), std::max(c.b, d.b)};
    if (!BoxesOverlap2D(min1, max1, min2, max2)) return false;
    // Solves s * f + t * g = e, where s runs along c-d and t along a-b. For (0,0)-(2,2) against
    // (0,2)-(2,0), den is -8 and both s and t are 0.5, so the segments cross in their middles.
    const TVektor2D f = d - c, g = a - b, e = a - c;
    const double den = f.a * g.b - f.b * g.a;
    if (std::fabs(den) < Tolerance) return shared;
    if (shared) return false;
    const double s = (e.a * g.b - e.b * g.a) / den;
    const double t = (f.a * e.b - f.b * e.a) / den;
    return s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

bool BoxesOverlap2D(const TVektor2D& min1, const TVektor2D& max1, const TVektor2D& min2,
                    const TVektor2D& max2) {
    return !(min1.a - max2.a > Tolerance || min1.b - max2.b > Tolerance || min2.a - max1.a > Tolerance ||
             min2.b - max1.b > Tolerance);
}

} // namespace ot
