/*
 * Projects a light's position, aim and range vector into the plane of a view, tests the mouse
 * against the resulting points and turns mouse movement into changes of the light. The light is
 * reached through a plain pointer and changed directly. The range vector lives in the handle,
 * apart from the light's aim, so the range point can leave the aim line during a drag until
 * SettleRange puts it back.
 */
#include "designer/views/light_handle.h"

#include "core/scene/lichtquelle.h"

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

// A length in view units below this makes an angle at the light undefined.
constexpr double DegenerateLength = 1e-9;

// Rotates a by h radians: (1, 0) turned by pi/2 becomes (0, 1).
TVektor2D Turned(const TVektor2D& a, double h) {
    return {a.a * std::cos(h) - a.b * std::sin(h), a.a * std::sin(h) + a.b * std::cos(h)};
}

} // namespace

void CopyLightState(const TLichtquelle& from, TLichtquelle& to) {
    // The casts limit the assignment to the coordinate system part; whatever else the target's
    // frame holds stays its own.
    static_cast<TKoordSystem&>(to.Frame) = from.Frame;
    static_cast<TKoordSystem&>(to.LightFrame) = from.LightFrame;
    to.Color = from.Color;
    to.Spot = from.Spot;
    to.BeamAngle = from.BeamAngle;
    to.RangeLimit = from.RangeLimit;
    to.Range = from.Range;
    to.Active = from.Active;
}

TLightHandle::TLightHandle(TLichtquelle& light)
    : Source(&light), RangeVec(light.GetAimVector().Normalized() * light.Range) {}

// The cone edges are the projected aim turned within the view plane, so they are as long as it is.
// With a projected aim of (10, 0) and a BeamAngle of pi/6 they end at about (8.66, 5) and (8.66,
// -5) from the position.
TLightPoints TLightHandle::Points(TView view) const {
    const TVektor2D s = ViewPlanePoint(view, Source->GetPosition());
    const TVektor2D a = ViewPlanePoint(view, Source->GetAimVector());
    const double h = Source->BeamAngle;
    return {s, s + a, s + ViewPlanePoint(view, RangeVec), s + Turned(a, h), s + Turned(a, -h)};
}

TLightDrag TLightHandle::PressTarget(const TVektor2D& p, const TViewMapping& view) const {
    const TLightPoints pt = Points(view.View);
    const double z = view.Zoom;
    // Where the aim runs along the line of sight, reference point and position coincide; this
    // order then lets the press take the reference point.
    if (HitsHandlePoint(p, pt.Reference, z)) return TLightDrag::Reference;
    if (HitsHandlePoint(p, pt.Position, z)) return TLightDrag::Position;
    if (Source->RangeLimit && HitsHandlePoint(p, pt.Range, z)) return TLightDrag::Range;
    if (Source->Spot && HitsHandlePoint(p, pt.BeamMinus, z)) return TLightDrag::BeamMinus;
    if (Source->Spot && HitsHandlePoint(p, pt.BeamPlus, z)) return TLightDrag::BeamPlus;
    return TLightDrag::None;
}

TLightDrag TLightHandle::HoverTarget(const TVektor2D& p, const TViewMapping& view) const {
    const TLightPoints pt = Points(view.View);
    const double z = view.Zoom;
    if (HitsHandlePoint(p, pt.Position, z)) return TLightDrag::Position;
    if (HitsHandlePoint(p, pt.Reference, z)) return TLightDrag::Reference;
    if (HitsHandlePoint(p, pt.Range, z)) return TLightDrag::Range;
    if (HitsHandlePoint(p, pt.BeamPlus, z)) return TLightDrag::BeamPlus;
    if (HitsHandlePoint(p, pt.BeamMinus, z)) return TLightDrag::BeamMinus;
    return TLightDrag::None;
}

bool TLightHandle::Step(TLightDrag drag, const TVektor2D& from, const TVektor2D& to, TView view) {
    const TVektor d = ViewVectorToWorld(view, to - from);
    switch (drag) {
    case TLightDrag::Position: {
        const TVektor p = Source->GetPosition() + d;
        Source->SetPosition(p.a, p.b, p.c);
        return true;
    }
    case TLightDrag::Reference: {
        const TVektor a = Source->GetAimVector() + d;
        if (a.Length() <= TLichtquelle::AimFloor) return false;
        Source->SetAimVector(a.a, a.b, a.c);
        return true;
    }
    case TLightDrag::Range:
        // The vector follows the mouse freely and only its length becomes the range: (3, 0, 0)
        // moved by (0, 4, 0) gives 5.
        RangeVec += d;
        Source->Range = RangeVec.Length();
        return true;
    case TLightDrag::BeamMinus:
    case TLightDrag::BeamPlus: {
        // The half angle at the position between the reference point and the mouse.
        const TLightPoints pt = Points(view);
        const TVektor2D ps = to - pt.Position, as = pt.Reference - pt.Position, pa = to - pt.Reference;
        const double lp = std::sqrt(ps.SquaredLength()), la = std::sqrt(as.SquaredLength());
        if (lp < DegenerateLength || la < DegenerateLength) return false;
        // Law of cosines: for ps = (0, 2) and as = (2, 0) it gives (4 + 4 - 8) / 8 = 0, a half
        // angle of pi/2. The result has no sign, so both edges share this case.
        const double c = (ps.SquaredLength() + as.SquaredLength() - pa.SquaredLength()) / (2 * lp * la);
        // Rounding can push c slightly past 1 or -1, where acos would return NaN.
        Source->BeamAngle = std::acos(std::clamp(c, -1.0, 1.0));
        return true;
    }
    case TLightDrag::None:
        break;
    }
    return false;
}

void TLightHandle::SettleRange() { RangeVec = Source->GetAimVector().Normalized() * RangeVec.Length(); }

} // namespace ot
