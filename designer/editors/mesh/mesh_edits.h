#pragma once
// The mesh editor's operations on its body and its marked vertices, apart from the window: what
// the commands and the transform frame's hooks change. Each runs in time proportional to the
// size of the body, so that editing a large net stays quick.

#include "core/geometry/vektor.h"
#include "designer/views/view_mapping.h"

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

namespace ot {

class TMarkedPointList;
class TNetz;
class TNetzKoerper;

// The net at the 0-based position of the body's net list, null when there is none.
TNetz* NetAt(TNetzKoerper& body, int index);
// The position of the net in the body's net list; none when it is not there.
std::optional<int> IndexOfNet(const TNetzKoerper& body, const TNetz* net);
// A body without nets gets one empty net; returns the first net.
TNetz& EnsureNet(TNetzKoerper& body);
int NetCount(const TNetzKoerper& body);

// Removes every triangle that has a marked vertex as a corner, then the marked vertices.
void DeleteMarkedPoints(TNetzKoerper& body, const TMarkedPointList& marks);
// Triangles of the marks taken three at a time in marking order; one or two left over are
// ignored. Returns how many triangles were added (refused ones are not).
int MakeTrianglesFromMarks(TNetz& net, const TMarkedPointList& marks);
// The triangles whose three corners are marked (counts set by CountMarkedCorners) go; the
// vertices stay. Returns how many went.
std::size_t DeleteMarkedTriangles(TNetzKoerper& body);
// The triangles of the other nets whose three corners are marked move into the net; their
// corners leave their old net unless another triangle there still uses them.
void AssignMarkedTriangles(TNetzKoerper& body, TNetz& target);
// Unlinks and deletes the net; a body left without nets gets one empty net.
void DeleteNet(TNetzKoerper& body, TNetz& net);
// Exchanges the first and second corner of every triangle.
void FlipAllTriangles(TNetzKoerper& body);
// The pivot frame back to the identity axes at the centre of the bounding box.
void ResetPivotFrame(TNetzKoerper& body);

// The box of the marked vertices; none without marks.
std::optional<std::pair<TVektor, TVektor>> MarksBox(const TMarkedPointList& marks);
// Moves, scales (about the centre of their box) or turns (in the view plane about the pivot,
// counter-clockwise on the screen for a positive angle) the marked vertices, once each; the
// nets they belong to are marked changed.
void TranslateMarks(const TMarkedPointList& marks, const TVektor& offset);
void ScaleMarks(const TMarkedPointList& marks, const TVektor& factors);
void RotateMarks(const TMarkedPointList& marks, TView view, double angle, const TVektor& pivot);

// Whether the view point lies within 3 pixels of the edge a-b as the view shows it (depth shift
// included) and not beyond its ends by more than that.
bool IsNearEdge(const TViewMapping& map, const TVektor2D& p, const TVektor& a, const TVektor& b);
// The four corners of the quad a rubber band spans from a to b (world points of the band's
// corners): a, the point with b's horizontal coordinate, b, the point with b's vertical one.
std::array<TVektor, 4> BandQuad(TView view, const TVektor& a, const TVektor& b);

} // namespace ot
