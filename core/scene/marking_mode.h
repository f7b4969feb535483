#pragma once
// Whether moving a light or the camera to a point takes its descendants along: so it is in the
// Pivot marking mode of the designer's settings.

namespace ot {

bool PositionMovesChildren();

} // namespace ot
