/*
 * Projects a camera into a view's plane as six points, finds the one under the mouse and turns
 * mouse steps into new camera values. Besides the camera pointer it keeps only NearVec and FarVec,
 * offsets from the camera position, so moving the camera carries the limits along. A drag runs
 * from PressTarget through repeated Step calls to SettleLimits, because in between a limit may lie
 * off the line of sight. When aim or depths change outside Step, ResetLimits must run or the
 * offsets go stale.
 */
#include "designer/views/camera_handle.h"

#include "core/scene/kamera.h"

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

// A length in view units below this makes an angle at the camera undefined.
constexpr double DegenerateLength = 1e-9;
constexpr double DegreesPerRadian = 180.0 / geom::Pi;

TVektor2D Turned(const TVektor2D& a, double h) {
    return {a.a * std::cos(h) - a.b * std::sin(h), a.a * std::sin(h) + a.b * std::cos(h)};
}

} // namespace

TCameraHandle::TCameraHandle(TKamera& camera) : Cam(&camera) { ResetLimits(); }

void TCameraHandle::ResetLimits() {
    const TVektor unit = Cam->GetAimVector().Normalized();
    NearVec = unit * Cam->DepthNear;
    FarVec = unit * Cam->DepthFar;
}

// The edges are the projected aim vector turned by half the view angle both ways, 30 degrees each
// for an angle of 60. In a view straight along the line of sight that projection has no length, so
// reference and edges fall on the position.
TCameraPoints TCameraHandle::Points(TView view) const {
    const TVektor2D p = ViewPlanePoint(view, Cam->GetPosition());
    const TVektor2D a = ViewPlanePoint(view, Cam->GetAimVector());
    const double h = Cam->GetViewAngle() / 2 / DegreesPerRadian;
    return {p,
            p + a,
            p + Turned(a, h),
            p + Turned(a, -h),
            p + ViewPlanePoint(view, NearVec),
            p + ViewPlanePoint(view, FarVec)};
}

// The reference point is tested first, so where it coincides with the position a press drags the
// aim, not the camera.
TCameraDrag TCameraHandle::PressTarget(const TVektor2D& p, const TViewMapping& view) const {
    const TCameraPoints pt = Points(view.View);
    const double z = view.Zoom;
    const bool dof = Cam->DepthOfField;
    if (HitsHandlePoint(p, pt.Reference, z)) return TCameraDrag::Reference;
    if (HitsHandlePoint(p, pt.Position, z)) return TCameraDrag::Position;
    if (dof && HitsHandlePoint(p, pt.Far, z)) return TCameraDrag::Far;
    if (dof && HitsHandlePoint(p, pt.Near, z)) return TCameraDrag::Near;
    if (HitsHandlePoint(p, pt.Edge1, z)) return TCameraDrag::Edge1;
    if (HitsHandlePoint(p, pt.Edge2, z)) return TCameraDrag::Edge2;
    return TCameraDrag::None;
}

TCameraDrag TCameraHandle::HoverTarget(const TVektor2D& p, const TViewMapping& view) const {
    const TCameraPoints pt = Points(view.View);
    const double z = view.Zoom;
    const bool dof = Cam->DepthOfField;
    if (HitsHandlePoint(p, pt.Position, z)) return TCameraDrag::Position;
    if (HitsHandlePoint(p, pt.Reference, z)) return TCameraDrag::Reference;
    if (dof && HitsHandlePoint(p, pt.Near, z)) return TCameraDrag::Near;
    if (dof && HitsHandlePoint(p, pt.Far, z)) return TCameraDrag::Far;
    if (HitsHandlePoint(p, pt.Edge1, z)) return TCameraDrag::Edge1;
    if (HitsHandlePoint(p, pt.Edge2, z)) return TCameraDrag::Edge2;
    return TCameraDrag::None;
}

bool TCameraHandle::HitsAny(const TVektor2D& p, const TViewMapping& view) const {
    const TCameraPoints pt = Points(view.View);
    for (const TVektor2D& x : {pt.Position, pt.Reference, pt.Near, pt.Far, pt.Edge1, pt.Edge2})
        if (HitsHandlePoint(p, x, view.Zoom)) return true;
    return false;
}

bool TCameraHandle::Step(TCameraDrag drag, const TVektor2D& from, const TVektor2D& to, TView view) {
    const TVektor d = ViewVectorToWorld(view, to - from);
    switch (drag) {
    case TCameraDrag::Position: {
        const TVektor p = Cam->GetPosition() + d;
        Cam->SetPosition(p.a, p.b, p.c);
        return true;
    }
    case TCameraDrag::Reference: {
        const TVektor a = Cam->GetAimVector() + d;
        if (a.Length() <= TKamera::AimFloor) return false;
        Cam->SetAimVector(a.a, a.b, a.c);
        return true;
    }
    case TCameraDrag::Near: {
        // Only the length of the moved offset becomes the depth: an offset of length 3 dragged 4
        // at right angles gets length 5, accepted if the far limit is beyond 5. The negated test
        // also refuses equal lengths and NaN.
        const TVektor candidate = NearVec + d;
        if (!(candidate.Length() < FarVec.Length())) return false;
        NearVec = candidate;
        Cam->DepthNear = candidate.Length();
        return true;
    }
    case TCameraDrag::Far: {
        const TVektor candidate = FarVec + d;
        if (!(NearVec.Length() < candidate.Length())) return false;
        FarVec = candidate;
        Cam->DepthFar = candidate.Length();
        return true;
    }
    case TCameraDrag::Edge1:
    case TCameraDrag::Edge2: {
        // Half the view angle: the angle at the camera between the line of sight and the mouse.
        const TCameraPoints pt = Points(view);
        // Law of cosines on the mouse's absolute position: with a = (1, 0) and b = (1, 1), e is
        // (0, 1), c is 0.707 and half the angle 45 degrees, so the view angle becomes 90. Either
        // edge gives the same result.
        const TVektor2D b = to - pt.Position, a = pt.Reference - pt.Position, e = to - pt.Reference;
        const double lb = std::sqrt(b.SquaredLength()), la = std::sqrt(a.SquaredLength());
        if (lb < DegenerateLength || la < DegenerateLength) return false;
        const double c = (b.SquaredLength() + a.SquaredLength() - e.SquaredLength()) / (2 * lb * la);
        // Rounding can push c just past 1, where acos would yield NaN.
        const double angle = 2 * std::acos(std::clamp(c, -1.0, 1.0)) * DegreesPerRadian;
        if (!(angle > MinViewAngle && angle < MaxViewAngle)) return false;
        Cam->SetViewAngle(angle);
        return true;
    }
    case TCameraDrag::None:
        break;
    }
    return false;
}

// After a reference drag both offsets still point along the old aim and are turned to the new one.
// The lengths stay, so DepthNear and DepthFar need no update.
void TCameraHandle::SettleLimits(TCameraDrag drag) {
    const TVektor unit = Cam->GetAimVector().Normalized();
    if (drag == TCameraDrag::Reference || drag == TCameraDrag::Near) NearVec = unit * NearVec.Length();
    if (drag == TCameraDrag::Reference || drag == TCameraDrag::Far) FarVec = unit * FarVec.Length();
}

} // namespace ot
