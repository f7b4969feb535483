#pragma once
// The triangle geometry under the boolean operations and the orientation correction: boxes,
// edge crossings, overlapping collinear segments and slivers, and the cutting of every triangle
// of one body along the places where the other body's triangles cross it.

#include "core/base/chain.h"
#include "core/geometry/vektor.h"
#include "core/mesh/box_tree.h"
#include "core/mesh/dreieck.h"

#include <array>
#include <cstdint>
#include <optional>

namespace ot {

class TNetz;
class TNetzKoerper;

namespace cutting {
// Boxes overlap unless they lie farther apart than this on some axis; the x scans use it too.
inline constexpr double BoxTolerance = 0.01;
// Two face normals whose cross product is shorter than this are parallel: no cut.
inline constexpr double ParallelTolerance = 1e-5;
// An edge direction this close to parallel to a plane does not cross it; parameters and
// barycentric coordinates this close to a limit count as on it.
inline constexpr double PlaneTolerance = 1e-5;
// A crossing just behind an edge's end is found again from a start moved this far on.
inline constexpr double EdgeNudge = 0.001;
// Two edges are the same when their end points agree this closely on every axis.
inline constexpr double EdgeMatchTolerance = 0.01;
// A triangle is a sliver unless its two shorter edges exceed the longest by more than this.
inline constexpr double SliverTolerance = 0.01;
// Axis components and projection determinants below this count as 0.
inline constexpr double AxisTolerance = 1e-5;
} // namespace cutting

using TTriangleCorners = std::array<TVektor, 3>;

TTriangleCorners CornersOf(const TDreieck& t);

// Per coordinate the least and the greatest corner.
TAxisBox TriangleBoundingBox(const TTriangleCorners& corners);
TAxisBox TriangleBoundingBox(const TDreieck& t);
// False when on some axis one box begins more than BoxTolerance behind the other's end.
bool BoxesOverlap(const TVektor& min1, const TVektor& max1, const TVektor& min2, const TVektor& max2);
bool BoxesOverlap(const TAxisBox& a, const TAxisBox& b);

// For a segment a-b and two points c, e on its line: whether c-e shares more than an end point
// with a-b. Measured along the axis on which a-b moves most; false for a segment without length.
bool CollinearSegmentsOverlap(const TVektor& a, const TVektor& b, const TVektor& c, const TVektor& e);

// The two shorter edges exceed the longest by more than SliverTolerance.
bool IsNonSliverTriangle(const TVektor& c1, const TVektor& c2, const TVektor& c3);
bool IsNonSliverTriangle(const TTriangleCorners& corners);

// The three edge lines of a triangle c1, c2, c3, in this order: (c3, c1 - c3), (c1, c2 - c1),
// (c2, c3 - c2); edge k runs from its point at parameter 0 to the next corner at 1.
std::array<TGerade, 3> EdgeLines(const TTriangleCorners& corners);
// The same edges as segments: c3-c1, c1-c2, c2-c3.
std::array<TStrecke, 3> EdgeSegments(const TTriangleCorners& corners);

// Where a crossing lies in the triangle it crosses.
enum class TEdgePosition : std::int16_t { OnBoundary = 0, Outside = 1, Inside = 2 };

struct TEdgeHit {
    TVektor Point;
    TEdgePosition Position = TEdgePosition::Outside;
};

// Where the edge (parameters 0..1 of its line) crosses the plane of the triangle with the given
// unit face normal, and whether that point lies inside, on or outside the triangle; none when
// the edge is parallel to the plane or does not reach it. An edge that ends on the plane within
// PlaneTolerance crosses it; one that starts there does not.
std::optional<TEdgeHit> EdgeTriangleIntersection(const TGerade& edge, const TTriangleCorners& corners,
                                                 const TVektor& normal);

// On which side of the other body a piece lies: on the side to which the other body's face
// normals point, or behind them.
enum class TBoolClass : std::int16_t { Unknown = 0, Outside = 1, Inside = 2 };

// TBoolFragment: one piece of a triangle during a boolean operation. It starts as a copy of a
// triangle of a body and is replaced and joined by the pieces that cuts make of it.
struct TBoolFragment : TListNode {
    TTriangleCorners Corners;
    TVektor Normal;             // the unit face normal of the triangle it was cut from
    const TNetz* Net = nullptr; // the net of that triangle
    TBoolClass Class = TBoolClass::Unknown;
    bool MadeByCut = false;
    bool CutEdge = false; // the edge from the second to the third corner lies on a cut curve

    double MinX() const;
    double MaxX() const;
};

using TFragmentList = TChain<TBoolFragment>;

// A triangle of the cutting body, as the cuts need it.
struct TCutTriangle {
    TTriangleCorners Corners;
    TVektor Normal; // unit face normal
};

// Whether p and q share an edge, in either direction, leaving out the cut edge of each.
bool FragmentsShareEdge(const TBoolFragment& p, const TBoolFragment& q);

// Adds a piece with new corners a, b, c and the face normal of the current fragment. Without
// insert it replaces the current fragment's corners; with insert it becomes a new fragment
// behind the current one and the current one from then on.
void BoolAddPiece(TFragmentList& list, TBoolFragment*& current, const TVektor& a, const TVektor& b,
                  const TVektor& c, TBoolClass cls, bool insert, bool cutEdge);

// The crossings of one fragment t with one triangle u: u's edges against t (U) and t's edges
// against u (T), by edge number.
struct TChordHits {
    std::array<std::optional<TEdgeHit>, 3> U, T;
};

// Cuts the current fragment along the line where u's plane crosses it, when u really crosses
// it there: the corner alone on one side becomes one piece, the quadrilateral on the other two.
// The pieces take their class from the side of u's plane they lie on. True when it cut; the
// current fragment is then the last new piece.
bool BoolSplitAlongChord(TFragmentList& list, TBoolFragment*& current, const TVektor& otherNormal,
                         const TChordHits& hits);
// Box test, parallel test and the six crossings, then BoolSplitAlongChord.
bool BoolSplitFragment(TFragmentList& list, TBoolFragment*& current, const TCutTriangle& u);

// The triangles of a body in net and list order, with their nets; face normals as stored.
struct TBodyTriangles {
    std::vector<TCutTriangle> Triangles;
    std::vector<const TNetz*> Nets;
};
TBodyTriangles CollectTriangles(const TNetzKoerper& body);

// Every triangle of X, net after net in list order, as fragments, each cut by the triangles
// of Y that reach it (in Y's order). Both bodies need current face normals.
TFragmentList BoolCutBody(const TNetzKoerper& x, const TNetzKoerper& y);

// Sorts ascending by the least corner x with the list sort of the mesh code (of equal keys the
// fragment from the second half comes first).
void SortFragments(TFragmentList& list);

} // namespace ot
