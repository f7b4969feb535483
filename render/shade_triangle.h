#pragma once
// ShadeTriangle: the flat colour of one triangle seen from the scene's camera, for the painter's
// displays - own colour, diffuse and specular light of every switched-on light and the ambient
// term, without shadows, mirrors or transparency.
//
// TPainterShader gives the same colours for many triangles of one scene: the switched-on lights,
// the camera and each material's terms are read once, and a highlight's power is taken once for
// channels of equal exponent and not at all where the cosine is zero.

#include "core/geometry/vektor.h"

#include <cmath>
#include <vector>

namespace ot {

class TDreieck;
class TMaterial;
class TNetz;
class TSzene;

// The exponent of a highlight is the focus plus this.
inline constexpr double PainterSpecularOffset = 0.1;

TVektor ShadeTriangle(const TSzene& scene, const TNetz& net, const TDreieck& triangle);

// The base raised to each of the three exponents, taken once for exponents that are equal: a
// highlight's power per colour channel, as the painter and the tracer shade it.
inline TVektor PowersOf(double base, const TVektor& e) {
    TVektor p;
    p.a = std::pow(base, e.a);
    p.b = e.b == e.a ? p.a : std::pow(base, e.b);
    p.c = e.c == e.a ? p.a : e.c == e.b ? p.b : std::pow(base, e.c);
    return p;
}

class TPainterShader {
public:
    // A material's terms as the shading uses them.
    struct TSurface {
        bool Own = false, Diffuse = false, Highlight = false;
        // Every exponent above zero, so that a zero cosine gives a zero power.
        bool PositiveExponents = false;
        TVektor OwnColor, DiffuseColor, SpecularColor, Exponent, AmbientTerm;
    };

    // Reads the scene's camera, ambient colour and switched-on lights as they are now.
    explicit TPainterShader(const TSzene& scene);

    TSurface Surface(const TMaterial& material) const;

    // What ShadeTriangle gives for a triangle of a net of this material with this face normal.
    TVektor Shade(const TSurface& surface, const TDreieck& triangle, const TVektor& normal) const;

private:
    struct TLight {
        TVektor Position, Color;
    };
    TVektor Eye, Ambient;
    std::vector<TLight> Lights;
};

} // namespace ot
