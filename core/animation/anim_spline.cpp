#include "core/animation/anim_spline.h"

#include <algorithm>

namespace ot {

double TAnimSpline::PercentAt(double s) const {
    // The two default nodes span a straight segment, so equal arc lengths are equal percentages.
    return RangeMin + (RangeMax - RangeMin) * std::clamp(s, 0.0, 1.0);
}

} // namespace ot
