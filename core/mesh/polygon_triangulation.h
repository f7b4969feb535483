#pragma once
// Triangulation of a closed planar outline (concave allowed, not self-crossing) into a net, by
// recursive splitting along valid diagonals of its 2D projection, and the extrusion of such an
// outline into a closed prism. The text generator uses the reference-level operations directly
// to join holes to their outlines.

#include "core/geometry/vektor.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace ot {

class TNetz;

// A projected outline point; Source is the 3D position it came from, owned by the caller.
struct TPolygonPoint {
    const TVektor* Source = nullptr;
    TVektor2D Projected;
};

// One corner of a polygon being triangulated. Polygons are vectors of references; references
// are compared by identity (their address), so the same point may occur twice in a polygon.
struct TPolygonRef {
    const TPolygonPoint* Point = nullptr;
};
using TPolygonRefs = std::vector<TPolygonRef>;

// 0 when the projected outline runs counter-clockwise, 1 when clockwise.
enum class TPolygonOrientation : std::int16_t { CounterClockwise = 0, Clockwise = 1 };

struct TProjectedPolygon {
    std::vector<TPolygonPoint> Points;
    // Twice the area times the unit normal of the side from which the outline runs clockwise.
    TVektor Normal;
};

// The axis that a projection drops.
enum class TProjectionAxis : std::int16_t { X = 1, Y = 2, Z = 3 };

TVektor2D ProjectToPlane(TProjectionAxis axis, const TVektor& p);
// One point per outline position, in order, projected along the normal's largest component.
TProjectedPolygon ProjectPolygon(std::span<const TVektor> outline);
TPolygonRefs MakePolygonRefs(std::span<const TPolygonPoint> points);

// Triangulates the outline into the net with vertex sharing, the triangles facing `facing`.
// False, and nothing added, for fewer than three points, a self-crossing outline or one that
// cannot be split completely into triangles.
bool TriangulatePolygon(TNetz& net, std::span<const TVektor> outline, const TVektor& facing);
// The prism of the outline along `extrusion`: bottom cap, side wall and top cap, wound alike
// seen from outside. The nets may be one and the same. False as above, and nothing added.
bool ExtrudePolygon(std::span<const TVektor> outline, const TVektor& facing, const TVektor& extrusion,
                    TNetz& bottom, TNetz& sides, TNetz& top);

// Splits the polygon recursively and adds each triangle (its sources plus offset, reversed
// when `reverse`) to the net. False, and nothing added, when a part has no valid diagonal
// under either orientation.
bool TriangulatePolygonRefs(const TPolygonRefs& polygon, TNetz& net, const TVektor& offset, bool reverse,
                            TPolygonOrientation orientation);
// The shortest valid diagonal of the most even split, as two parts that both hold its ends;
// when none is found the orientation is inverted (and stays inverted) and the search repeated.
std::optional<std::pair<TPolygonRefs, TPolygonRefs>> SplitPolygon(std::span<const TPolygonRef> polygon,
                                                                  TPolygonOrientation& orientation);
// The references from `from` to `to`, both elements of the polygon, continuing cyclically.
TPolygonRefs CopyPolygonPart(const TPolygonRef& from, const TPolygonRef& to,
                             std::span<const TPolygonRef> polygon);

// Whether the direction v -> w lies inside the interior angle at v (v an element of the
// polygon); a direction along one of v's edges counts as inside.
bool IsDiagonalInsideAngle(const TPolygonRef& v, const TPolygonRef& w, std::span<const TPolygonRef> polygon,
                           TPolygonOrientation orientation);
// Whether segment a-b crosses an edge of the polygon that does not start or end at a or b.
bool DiagonalCrossesPolygon(const TPolygonRef& a, const TPolygonRef& b, std::span<const TPolygonRef> polygon);
bool PolygonSelfIntersects(std::span<const TPolygonRef> polygon);
// Whether segment A-B crosses C-D. Segments meeting at an end point do not cross, unless they
// are parallel; parallel segments cross only when they share an end point.
bool SegmentsIntersect2D(const TVektor2D& a, const TVektor2D& b, const TVektor2D& c, const TVektor2D& d);
// True unless the boxes lie apart by more than the tolerance.
bool BoxesOverlap2D(const TVektor2D& min1, const TVektor2D& max1, const TVektor2D& min2,
                    const TVektor2D& max2);

} // namespace ot
