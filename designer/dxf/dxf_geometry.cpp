/*
 * Stateless helpers that build an entity's axes, test four-corner faces, turn a body's vertices in
 * place and gather extents. The extents go through by reference: the scene call seeds them, and
 * the call per body only widens them.
 */
#include "designer/dxf/dxf_geometry.h"

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"

#include <algorithm>
#include <cmath>

namespace ot {

TDxfTransform DxfArbitraryAxes(const TVektor& direction) {
    TVektor d = direction;
    if (d.Length() == 0) d = TVektor(0, 0, 1);
    d.Normalize();
    const TVektor worldY(0, 1, 0), worldZ(0, 0, 1);
    // For a direction along z, the cross product with world z would vanish; with world y, (0, 0,
    // 1) gives x and y axes of (1, 0, 0) and (0, 1, 0).
    const bool nearZ = std::fabs(d.a) < DxfArbitraryAxisLimit && std::fabs(d.b) < DxfArbitraryAxisLimit;
    const TVektor ax = CrossProduct(nearZ ? worldY : worldZ, d).Normalized();
    const TVektor ay = CrossProduct(d, ax).Normalized();
    return TDxfTransform::Axes(ax, ay, d);
}

bool DxfIsConvexQuad(const TVektor& p1, const TVektor& p2, const TVektor& p3, const TVektor& p4) {
    const TVektor corners[4] = {p1, p2, p3, p4};
    for (int k = 0; k < 4; ++k) {
        const TVektor& p = corners[k];
        const TVektor& a = corners[(k + 1) % 4];
        const TVektor& b = corners[(k + 2) % 4];
        const TVektor& c = corners[(k + 3) % 4];
        const TVektor u = CrossProduct(a - p, b - p);
        const TVektor w = CrossProduct(b - p, c - p);
        // Strictly positive, so four collinear corners, whose cross products are zero, give false.
        if (Dot(u, w) > 0) return true;
    }
    return false;
}

// A quarter turn about x, not a mirror, so triangle winding survives. Not its own inverse: (1, 2,
// 3) becomes (1, 3, -2), then (1, -2, -3).
void DxfSwapYZ(TNetzKoerper& body) {
    for (TNetz& net : body.Nets)
        for (TPunkt& v : net.EditVertices()) v.Position = TVektor(v.Position.a, v.Position.c, -v.Position.b);
    body.SetAllChanged();
}

void DxfWidenExtents(const TKoerper& body, TVektor& min, TVektor& max) {
    const auto* mesh = dynamic_cast<const TNetzKoerper*>(&body);
    if (!mesh) return;
    for (const TNetz& net : mesh->Nets) {
        if (net.Triangles().Empty()) continue;
        const auto [lo, hi] = net.ComputeBoundingBox();
        min = TVektor(std::min(min.a, lo.a), std::min(min.b, lo.b), std::min(min.c, lo.c));
        max = TVektor(std::max(max.a, hi.a), std::max(max.b, hi.b), std::max(max.c, hi.c));
    }
}

void DxfSceneExtents(const TSzene& scene, TVektor& min, TVektor& max) {
    min = TVektor(DxfExtentsSeed, DxfExtentsSeed, DxfExtentsSeed);
    // Inverted on purpose, so the first box replaces both.
    max = -min;
    for (const TKoerper& body : scene.Bodies) DxfWidenExtents(body, min, max);
}

} // namespace ot
