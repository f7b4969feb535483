#pragma once
// Copies of speed curves: the event dialogs edit a copy of an event's curve and hand the result
// back into the event's own curve object, which others may hold on to.

#include "core/animation/anim_spline.h"

#include <memory>

namespace ot {

// Makes the target's nodes, handles and closed flag those of the source; the copy of the first
// node that evaluation appends to a closed curve is left out.
void AssignSpeedCurve(TAnimSpline& target, const TAnimSpline& source);
std::unique_ptr<TAnimSpline> CopySpeedCurve(const TAnimSpline& source);

} // namespace ot
