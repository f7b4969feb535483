#pragma once
// TKegel: the cone body over an elliptic base in the x-z plane, its apex on +y; a net of the
// side and a net of the base.

#include "core/mesh/netz_koerper.h"

namespace ot {

class TKegel : public TNetzKoerper {
public:
    // A cone of height h over the ellipse of semi-axes rx (along x) and rz (along z), with n
    // segments around the axis.
    TKegel(double h, double rx, double rz, int n);
};

} // namespace ot
