#pragma once
// TKugel: the sphere body, a mesh body whose one net is built ring by ring around the x axis;
// scenes of the oldest layout store spheres by centre and radius alone.

#include "core/mesh/netz_koerper.h"

namespace ot {

class TKugel : public TNetzKoerper {
public:
    // A sphere read from an old scene always gets this many steps.
    static constexpr int OldRecordSteps = 10;

    // An empty sphere (no nets) for the old scene reader, which reads its record next.
    TKugel() = default;
    // A sphere of radius r around the origin with n steps: n + 1 rings of n vertices, 2 n² triangles.
    TKugel(double r, int n) { Build(r, n); }

    // Replaces the nets by the sphere of radius r with n steps around the origin.
    void Build(double r, int n);
    // The old sphere record: the old header, centre and radius, and the old material record.
    bool Read(TBinaryReader& in) override;

    TVektor Centre;
    double Radius = 0;
};

} // namespace ot
