#pragma once
// TIkosaeder: the regular icosahedron with two corners on the y axis and two rings of five
// between them.

#include "core/mesh/netz_koerper.h"

namespace ot {

class TIkosaeder : public TNetzKoerper {
public:
    // a is the distance of every corner from the centre.
    explicit TIkosaeder(double a);
};

} // namespace ot
