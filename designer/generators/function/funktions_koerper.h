#pragma once
// TFunktionsKoerper: a mesh body whose single net is a regular grid of points computed from two
// parameters: a height field y = F(x, z), a surface in spherical coordinates with radius
// F(w1, w2), a tube of radius F(s, w) around a space curve, a free parametric surface, or the
// built-in snail shell, which uses no formula.

#include "core/geometry/vektor.h"
#include "core/mesh/netz_koerper.h"

#include <cstdint>
#include <memory>

namespace ot {

class TFormula;

enum class TFunctionKind : std::int16_t {
    HeightField = 0, // u = x, v = z; F(x, z, r, w)
    Spherical = 1,   // u = w1 (longitude), v = w2 (latitude); F(w1, w2, 0, 0)
    Tube = 2,        // u = s along the curve, v = w around it; F(s, w, 0, 0), X, Y, Z (s, 0, 0, 0)
    Parametric = 3,  // u = v1, v = v2; F(v1, v2, r, 0), X, Y, Z (v1, v2, F, 0)
    Snail = 10,      // no formula
};

// The formulas a kind reads; those it does not use may be null. Borrowed for the construction only.
struct TFunctionFormulas {
    TFormula* F = nullptr;
    TFormula* X = nullptr;
    TFormula* Y = nullptr;
    TFormula* Z = nullptr;
};

class TFunktionsKoerper : public TNetzKoerper {
public:
    // At most this many steps per parameter: 250 x 250 vertices, 2 x 249 x 249 triangles.
    static constexpr int MaxSteps = 249;
    // Every stored coordinate lies within +-this; a coordinate that is not a number becomes 0.
    static constexpr double CoordinateLimit = 15000.0;

    // Builds the whole grid: (steps + 1) points per parameter, from start to end, each point
    // the kind's point times scale. Steps are clamped to 1 .. MaxSteps.
    TFunktionsKoerper(double uStart, double uEnd, double vStart, double vEnd, int nu, int nv, double scale,
                      TFunctionKind kind, const TFunctionFormulas& formulas);
};

// The snail of the new-body dialog: u from 0.1 to 2 pi times the windings, v from -pi/2 to pi/2,
// scale 1. Its triangles face inward, as the shell has always been built.
std::unique_ptr<TFunktionsKoerper> MakeSnail(double windings, int steps1, int steps2);

} // namespace ot
