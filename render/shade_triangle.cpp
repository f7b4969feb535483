/*
 * Computes a triangle's flat colour at its centroid in three steps: the constructor copies the
 * eye, ambient colour and lit lights, Surface condenses a material, and Shade sums the light over
 * both. Shade reads neither scene nor material, so later changes to them need a new shader or
 * surface.
 */
#include "render/shade_triangle.h"

#include "core/mesh/netz.h"
#include "core/scene/szene.h"
#include "render/trace_mesh.h"
#include "render/tracer.h"

#include <algorithm>
#include <cmath>

namespace ot {

namespace {

// Tests each component by itself, not the length; it guards the normalisations in Shade against
// vectors without a direction.
bool NearZero(const TVektor& v) {
    return std::fabs(v.a) <= trace::Epsilon && std::fabs(v.b) <= trace::Epsilon &&
           std::fabs(v.c) <= trace::Epsilon;
}

} // namespace

TPainterShader::TPainterShader(const TSzene& scene)
    : Eye(scene.Camera.GetPosition()), Ambient(scene.AmbientColor) {
    for (const TKoerper& light : scene.Lights)
        if (light.IsLightOn()) Lights.push_back({light.GetLightPosition(), light.GetLightColor()});
}

TPainterShader::TSurface TPainterShader::Surface(const TMaterial& m) const {
    const TMaterialComponent& own = m.Component(TMaterial::OwnColor);
    const TMaterialComponent& diffuse = m.Component(TMaterial::Diffuse);
    const TMaterialComponent& specular = m.Component(TMaterial::Specular);
    const TMaterialComponent& focus = m.Component(TMaterial::Focus);
    TSurface s;
    s.Own = own.Active;
    s.Diffuse = diffuse.Active;
    // A highlight needs both components: focus supplies the exponent, specular the colour.
    s.Highlight = focus.Active && specular.Active;
    s.OwnColor = own.Color;
    s.DiffuseColor = diffuse.Color;
    s.SpecularColor = specular.Color;
    const TVektor& F = focus.Color;
    s.Exponent = {F.a + PainterSpecularOffset, F.b + PainterSpecularOffset, F.c + PainterSpecularOffset};
    // Zero to the power zero is one, and to a negative power infinite, so Shade may skip the power
    // at a zero cosine only when this holds. A focus of -0.1 gives exponent 0 and clears it.
    s.PositiveExponents = s.Exponent.a > 0 && s.Exponent.b > 0 && s.Exponent.c > 0;
    // Filled in even when diffuse is off; Shade then leaves it out.
    s.AmbientTerm = Mul(Ambient, s.DiffuseColor);
    return s;
}

TVektor TPainterShader::Shade(const TSurface& s, const TDreieck& triangle, const TVektor& n) const {
    TVektor acc;
    if (s.Own) acc = s.OwnColor;

    const TVektor centroid = (triangle.Position(0) + triangle.Position(1) + triangle.Position(2)) / 3.0;
    const TVektor v = centroid - Eye;
    // With the eye on the centroid there is no view direction, so only the own colour, or black,
    // comes back.
    if (NearZero(v)) return acc;
    const TVektor u = (-v).Normalized();
    // The normal need not have unit length: the cosines divide by the lengths. These two squares
    // are the same for every light.
    const double nn = n.SquaredLength(), uu = u.SquaredLength();
    const TVektor& S = s.SpecularColor;
    const TVektor& D = s.DiffuseColor;
    const TVektor& E = s.Exponent;

    for (const TLight& light : Lights) {
        TVektor l = light.Position - centroid;
        // A light at the centroid ends the shading as it stands: no ambient term, no clamping.
        if (NearZero(l)) return acc;
        l.Normalize();
        const TVektor& lc = light.Color;
        // A cosine whose dot product is not above zero is zero, whatever it is divided by.
        double cd = 0;
        if (s.Diffuse) {
            const double d = Dot(n, l);
            // For n = (0, 0, 2) and l = (0, 0, 1), d is 2 and the root of 4 * 1 is 2, giving
            // cosine 1.
            if (d > 0) cd = std::max(0.0, d / std::sqrt(nn * l.SquaredLength()));
        }
        // Not tied to cd: a light whose diffuse cosine is zero may still add a highlight.
        if (s.Highlight) {
            const TVektor r = Reflect(n, l).Normalized();
            const double d = Dot(r, u);
            const double cs = d > 0 ? std::max(0.0, d / std::sqrt(r.SquaredLength() * uu)) : 0.0;
            // The cosine is never negative: raised to a positive power, zero stays zero.
            const TVektor p = cs != 0 || !s.PositiveExponents ? PowersOf(cs, E) : TVektor();
            if (s.Diffuse) {
                acc.a += lc.a * (p.a * S.a + D.a * cd);
                acc.b += lc.b * (p.b * S.b + D.b * cd);
                acc.c += lc.c * (p.c * S.c + D.c * cd);
            } else {
                acc.a += p.a * S.a * lc.a;
                acc.b += p.b * S.b * lc.b;
                acc.c += p.c * S.c * lc.c;
            }
        } else if (s.Diffuse) {
            acc.a += D.a * cd * lc.a;
            acc.b += D.b * cd * lc.b;
            acc.c += D.c * cd * lc.c;
        }
    }
    // Added once after the loop, not per light, so it remains when no light is on.
    if (s.Diffuse) acc += s.AmbientTerm;
    // Sums may pass one: 0.3 own colour plus 0.9 diffuse light gives 1.2, cut to 1.
    return {std::clamp(acc.a, 0.0, 1.0), std::clamp(acc.b, 0.0, 1.0), std::clamp(acc.c, 0.0, 1.0)};
}

TVektor ShadeTriangle(const TSzene& scene, const TNetz& net, const TDreieck& triangle) {
    const TPainterShader shader(scene);
    return shader.Shade(shader.Surface(net.Material), triangle, triangle.FaceNormal);
}

} // namespace ot
