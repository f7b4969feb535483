/*
 * Builds a cuboid from two opposite corners, half an edge either side of the centre on each axis.
 */
#include "designer/generators/primitives/quader.h"

namespace ot {

TQuader::TQuader(double cx, double cy, double cz, double sx, double sy, double sz) {
    auto net = std::make_unique<TNetz>();
    net->AddBox({cx + sx / 2, cy + sy / 2, cz + sz / 2}, {cx - sx / 2, cy - sy / 2, cz - sz / 2}, true);
    AppendNets(std::move(net));
}

} // namespace ot
