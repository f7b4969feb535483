#pragma once
// TMappingHandle: the geometry of the handle that places the texture mapping of one net in the
// front view - a circle around the net whose centre is the mapping's origin and whose radius line
// points along the mapping's first axis. Dragging the centre moves the origin; dragging the end of
// the line turns the axis and sets the handle's scale. The placement's origin is measured from
// the centre of the net's bounding box.

#include "designer/views/view_mapping.h"

namespace ot {

class TNetz;

enum class TMappingDrag { None, Origin, Axis };

class TMappingHandle {
public:
    // Added to the net's largest half extent for the radius; the hit tolerance in world units.
    static constexpr double RadiusMargin = 5.0, HitTolerance = 5.0;
    // The line's end lies this far beyond the axis in both coordinates.
    static constexpr double EndOffset = 0.5;

    explicit TMappingHandle(TNetz& net);

    // The handle's centre, the radius of the circle (its base radius times the scale) and the end
    // of the radius line, in the front view's coordinates.
    TVektor2D Centre() const;
    double BaseRadius() const;
    double Radius() const { return BaseRadius() * Scale; }
    TVektor2D LineEnd() const;

    TMappingDrag PressTarget(const TVektor2D& p) const;
    // The mouse of a drag moved from `from` to `to`.
    void Step(TMappingDrag drag, const TVektor2D& from, const TVektor2D& to);

    TNetz& Net() const { return *Target; }
    double Scale = 1.0;

private:
    TNetz* Target;
};

} // namespace ot
