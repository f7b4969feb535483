#pragma once
// TLightHandle: the geometry of a light's handle in one view - the light's position, reference
// point, range point and the two edges of its spot cone in view coordinates, which of them the
// mouse hits, and how a drag step changes the light. The handle points lie where the light is,
// without the oblique shift of the 3D display.

#include "designer/views/handle_marks.h"
#include "designer/views/view_mapping.h"

#include <optional>

namespace ot {

class TLichtquelle;

enum class TLightDrag { None = 0, Position = 1, Reference = 2, Range = 3, BeamMinus = 4, BeamPlus = 5 };

struct TLightPoints {
    TVektor2D Position, Reference, Range, BeamPlus, BeamMinus;
};

class TLightHandle {
public:
    // The range point starts on the aim line at the light's range.
    explicit TLightHandle(TLichtquelle& light);

    TLightPoints Points(TView view) const;
    // The drag a press starts: reference point, position, range point (with the range limit on),
    // the edges (with the spot on), the first that is hit.
    TLightDrag PressTarget(const TVektor2D& p, const TViewMapping& view) const;
    // The point under a hovering mouse: position, reference point, range point, then the edges,
    // whatever the switches of the light.
    TLightDrag HoverTarget(const TVektor2D& p, const TViewMapping& view) const;

    // The mouse of a drag moved from `from` to `to`; false, the light as it was, for a step that
    // cannot be taken (a beam edge on the position, a light that aims at nothing).
    bool Step(TLightDrag drag, const TVektor2D& from, const TVektor2D& to, TView view);
    // After a drag of the reference or the range point the range point returns onto the aim line.
    void SettleRange();

    TLichtquelle& Light() const { return *Source; }
    const TVektor& RangeVector() const { return RangeVec; }

private:
    TLichtquelle* Source;
    TVektor RangeVec;
};

// The light's fields that a drag may change, copied without the light's links, hierarchy or
// events: both frames, colour, spot, range and the switch.
void CopyLightState(const TLichtquelle& from, TLichtquelle& to);

} // namespace ot
