/*
 * Builds the default curve from two end nodes and evaluates it by arc length.
 */
#include "core/animation/anim_spline.h"

namespace ot {

TAnimSpline::TAnimSpline() {
    AppendNode(TVektor2D(RangeMin, RangeMin));
    AppendNode(TVektor2D(RangeMax, RangeMax));
}

double TAnimSpline::PercentAt(double s) {
    RebuildTables();
    return PointAt(s).b;
}

} // namespace ot
