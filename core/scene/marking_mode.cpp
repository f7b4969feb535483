#include "core/scene/marking_mode.h"

namespace ot {

bool PositionMovesChildren() { return false; }

} // namespace ot
