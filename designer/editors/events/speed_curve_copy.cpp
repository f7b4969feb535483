/*
 * Rebuilds one spline node by node from another, so the target object keeps its identity while its
 * content is replaced.
 */
#include "designer/editors/events/speed_curve_copy.h"

namespace ot {

void AssignSpeedCurve(TAnimSpline& target, const TAnimSpline& source) {
    // Without this test ClearNodes would empty the source as well when both are the same object.
    if (&target == &source) return;
    target.ClearNodes();
    target.Closed = source.Closed;
    const TSplineNode2D* closing = source.HasClosingNode() ? source.LastNode() : nullptr;
    for (const TSplineNode2D& node : source) {
        if (&node == closing) break;
        target.AppendNode(node.GetPoint())->CopyShape(node);
    }
}

std::unique_ptr<TAnimSpline> CopySpeedCurve(const TAnimSpline& source) {
    auto copy = std::make_unique<TAnimSpline>();
    AssignSpeedCurve(*copy, source);
    return copy;
}

} // namespace ot
