#pragma once
// TTetraeder: a tetrahedron over an equilateral base in the x-y plane, its apex on +z. It is
// a little flatter than the regular solid: its height is √5/3 of the base edge, not √6/3.

#include "core/mesh/netz_koerper.h"

namespace ot {

class TTetraeder : public TNetzKoerper {
public:
    // a is the height of the base triangle.
    explicit TTetraeder(double a);
};

} // namespace ot
