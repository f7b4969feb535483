#pragma once
// TOktaeder: the regular octahedron about the y axis, its square belt in the x-z plane.

#include "core/mesh/netz_koerper.h"

namespace ot {

class TOktaeder : public TNetzKoerper {
public:
    // r is the distance of every corner from the centre.
    explicit TOktaeder(double r);
};

} // namespace ot
