#include "render/octree.h"

namespace ot {

bool TOctree::GatherScene(TCellBox&) { return false; }

} // namespace ot
