#pragma once
// The geometry that the DXF import and export share: the arbitrary-axis system of an entity,
// the convexity test of a four-corner face, the exchange of the y and z axes and the extents
// of a scene.

#include "core/geometry/vektor.h"
#include "designer/dxf/dxf_transform.h"

namespace ot {

class TKoerper;
class TNetzKoerper;
class TSzene;

// Below this in both x and y, a direction takes its x axis from the world y axis.
inline constexpr double DxfArbitraryAxisLimit = 1.0 / 64.0;
// The seeds of the extents: a scene without triangles keeps them.
inline constexpr double DxfExtentsSeed = 3.37e38;

// The map from the coordinate system of an entity with the extrusion direction to the world:
// x to Ax, y to Ay, z to the unit direction. A direction of no length is the default (0, 0, 1).
TDxfTransform DxfArbitraryAxes(const TVektor& direction);

// Whether some corner, with the next three corners in cyclic order, sees the two triangles it
// spans turn the same way; false for a crossed corner order.
bool DxfIsConvexQuad(const TVektor& p1, const TVektor& p2, const TVektor& p3, const TVektor& p4);

// Every vertex (x, y, z) becomes (x, z, -y): the drawing's z axis is the scene's y axis.
void DxfSwapYZ(TNetzKoerper& body);

// Widens min and max by the triangle corners of a mesh body; other bodies have no extent.
void DxfWidenExtents(const TKoerper& body, TVektor& min, TVektor& max);
// The per-axis extremes of every body's triangles; the seeds when there are none.
void DxfSceneExtents(const TSzene& scene, TVektor& min, TVektor& max);

} // namespace ot
