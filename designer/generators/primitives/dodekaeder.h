#pragma once
// TDodekaeder: the regular dodecahedron with one face centred on +y, every pentagon raised
// into a five-sided pyramid, left flat or sunk in.

#include "core/mesh/netz_koerper.h"

namespace ot {

class TDodekaeder : public TNetzKoerper {
public:
    // r is the distance of every corner from the centre, p the height of the pyramid on every
    // face (0 flat, negative sunk towards the centre).
    TDodekaeder(double r, double p);
};

} // namespace ot
