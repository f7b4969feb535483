#pragma once
// TRotationsKoerper: the surface of revolution, a mesh body swept along a space path. Nodes of
// the path may carry a planar profile (support spline); between them the cross-section is
// interpolated, laid across the path by its polar form, and turned by a twist along the path.

#include "core/geometry/spline_2d.h"
#include "core/geometry/spline_3d.h"
#include "core/mesh/netz_koerper.h"

#include <memory>
#include <vector>

namespace ot {

class TRotationsKoerper : public TNetzKoerper {
public:
    // At most this many grid cells along each parameter.
    static constexpr int MaxSteps = 200;
    // A cross-section point this close to the path has no angle of its own.
    static constexpr double CentreTolerance = 0.00001;
    // Two support nodes closer than this in arc length do not interpolate.
    static constexpr double SpanFloor = 1e-37;

    // The path from (-50, 0, 0) to (50, 0, 0), bent by the handles (-40, 30, 0) and
    // (40, -30, 0); no support splines, no twist yet, the last cross-section not kept.
    TRotationsKoerper();
    ~TRotationsKoerper() override;

    // The body owns the path, the support splines and the twist spline.
    TSpline3D& Path() { return *PathSpline; }
    // Gives the node of the path a support spline (null removes it); the body owns it.
    void SetSupportSpline(TSplineNode3D& node, std::unique_ptr<TSpline2D> profile);
    TSpline2D* TwistSpline() { return Twist.get(); }

    // Beyond the last node with a support spline the cross-section stays that node's (true) or
    // shrinks to the path (false).
    bool KeepLastSupport = false;

    // Rebuilds the tables of the path and of every support spline; makes the twist spline on
    // first use, 0 along the whole path.
    void Prepare();
    // The surface point at profile parameter u and path parameter v, both 0..1. Needs Prepare.
    TVektor PointAt(double u, double v);
    // Replaces the nets by one grid of (nu + 1) x (nv + 1) vertices and 2 nu nv triangles, with
    // nu = min(profileSteps, MaxSteps) and nv = min(pathSteps, MaxSteps), each at least 1; the
    // vertices on the seams are not shared.
    void BuildMesh(int pathSteps, int profileSteps);

private:
    std::unique_ptr<TSpline3D> PathSpline;
    std::unique_ptr<TSpline2D> Twist;
    std::vector<std::unique_ptr<TSpline2D>> Supports;
};

} // namespace ot
