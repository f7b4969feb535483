/*
 * Derives the mapping handle's points from the net's bounding box and its texture placement on
 * every call, so they follow changes to either. Only Scale is kept in the handle itself; dragging
 * writes the origin and axis straight into the net's material.
 */
#include "designer/views/mapping_handle.h"

#include "core/mesh/netz.h"

#include <algorithm>
#include <cmath>

namespace ot {

TMappingHandle::TMappingHandle(TNetz& net) : Target(&net) {}

TVektor2D TMappingHandle::Centre() const {
    Target->UpdateBoundingBox();
    const TVektor& o = Target->Material.Texture.Placement.Frame.Origin;
    // A box from 0 to 10 with an origin of 2 puts the centre at 7.
    return {(Target->BoxMin.a + Target->BoxMax.a) / 2.0 + o.a,
            (Target->BoxMin.b + Target->BoxMax.b) / 2.0 + o.b};
}

double TMappingHandle::BaseRadius() const {
    Target->UpdateBoundingBox();
    const TVektor e = Target->BoxMax - Target->BoxMin;
    // The depth counts as well, although the circle lies in the front plane.
    return std::max({e.a / 2.0, e.b / 2.0, e.c / 2.0}) + RadiusMargin;
}

TVektor2D TMappingHandle::LineEnd() const {
    const TVektor2D m = Centre();
    const TVektor& axis = Target->Material.Texture.Placement.Frame.X;
    const double r = Radius();
    return {m.a + axis.a * r + EndOffset, m.b + axis.b * r + EndOffset};
}

TMappingDrag TMappingHandle::PressTarget(const TVektor2D& p) const {
    auto hits = [&p](const TVektor2D& q) {
        // The hit area is a square with its border excluded: a distance of exactly 5 misses.
        return std::fabs(p.a - q.a) < HitTolerance && std::fabs(p.b - q.b) < HitTolerance;
    };
    if (hits(Centre())) return TMappingDrag::Origin;
    if (hits(LineEnd())) return TMappingDrag::Axis;
    return TMappingDrag::None;
}

void TMappingHandle::Step(TMappingDrag drag, const TVektor2D& from, const TVektor2D& to) {
    TKoordSystem& frame = Target->Material.Texture.Placement.Frame;
    if (drag == TMappingDrag::Origin) {
        frame.Origin.a += to.a - from.a;
        frame.Origin.b += to.b - from.b;
    } else if (drag == TMappingDrag::Axis) {
        const TVektor2D m = Centre();
        const TVektor2D d = to - m;
        // A mouse 30 from the centre with a base radius of 15 gives a scale of 2. The distance
        // goes into Scale alone, as the axis is normalized below.
        Scale = std::sqrt(d.SquaredLength()) / BaseRadius();
        frame.X.a = d.a;
        frame.X.b = d.b;
        frame.X.Normalize();
    }
}

} // namespace ot
