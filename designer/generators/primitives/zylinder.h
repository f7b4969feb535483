#pragma once
// TZylinder: the cylinder body about the y axis, a mantle net and a net of both caps.

#include "core/mesh/netz_koerper.h"

namespace ot {

class TZylinder : public TNetzKoerper {
public:
    // A cylinder of height h (from -h/2 to h/2) and radius r with n segments around the axis.
    TZylinder(double h, double r, int n);
};

} // namespace ot
