#pragma once
// TTorus: the torus body about the z axis, one net of a closed grid of quads split in two.

#include "core/mesh/netz_koerper.h"

namespace ot {

class TTorus : public TNetzKoerper {
public:
    // A torus of ring radius r1 and tube radius r2 with n segments along the ring and m around
    // the tube: n·m vertices and 2·n·m triangles. r2 > r1 intersects itself and is built as well.
    TTorus(double r1, double r2, int n, int m);
};

} // namespace ot
