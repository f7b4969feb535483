#pragma once
// The ray and hit records that the tracer passes to the bodies' surface queries.

#include "core/geometry/vektor.h"

#include <cstdint>

namespace ot {

class TKoerper;
class TNetz;
class TDreieck;

struct TRay {
    TVektor Origin;
    TVektor Direction; // not necessarily of unit length
    const TKoerper* FromBody = nullptr;
    bool Outside = true; // travelling outside transparent bodies
};

struct THitInfo {
    double Distance = 0;
    const TKoerper* Body = nullptr;
    const TNetz* Net = nullptr;
    const TDreieck* Triangle = nullptr;
    bool NormalReady = false;
    TVektor Normal;
    TVektor Point;
    TVektor MirrorWeight{1, 1, 1};
    TVektor TransmitWeight{1, 1, 1};
    TVektor Colour;
    std::int16_t X = 0, Y = 0;
    std::int16_t Column = 0, Row = 0;

    void Reset() {
        Distance = 0;
        Body = nullptr;
        Net = nullptr;
        Triangle = nullptr;
        NormalReady = false;
        MirrorWeight = TransmitWeight = TVektor(1, 1, 1);
    }
};

} // namespace ot
