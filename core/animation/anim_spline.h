#pragma once
// TAnimSpline: the speed curve of an animation event, which says how many percent of the event
// are done at a share of its frame range: a planar spline over 0..100 whose y is the percentage.
// A new curve is the identity, two nodes (0, 0) and (100, 100) with default handles.

#include "core/geometry/spline_2d.h"

namespace ot {

class TAnimSpline : public TSpline2D {
public:
    static constexpr double RangeMin = 0.0;
    static constexpr double RangeMax = 100.0;

    TAnimSpline();

    double GetMin() const { return RangeMin; }
    double GetMax() const { return RangeMax; }

    // The percentage done at the normalised arc length s (clamped to 0..1): the y of the curve
    // there, with the tables rebuilt first so that edited nodes count.
    double PercentAt(double s);
};

} // namespace ot
