#pragma once
// TQuader: the cuboid body, one net of six shared quads around a centre.

#include "core/mesh/netz_koerper.h"

namespace ot {

class TQuader : public TNetzKoerper {
public:
    // A cuboid of centre (cx, cy, cz) and edge lengths sx, sy, sz.
    TQuader(double cx, double cy, double cz, double sx, double sy, double sz);
};

} // namespace ot
