#include "render/shade_triangle.h"

#include "core/mesh/netz.h"
#include "core/scene/szene.h"
#include "render/trace_mesh.h"
#include "render/tracer.h"

#include <algorithm>
#include <cmath>

namespace ot {

namespace {

bool NearZero(const TVektor& v) {
    return std::fabs(v.a) <= trace::Epsilon && std::fabs(v.b) <= trace::Epsilon &&
           std::fabs(v.c) <= trace::Epsilon;
}

} // namespace

TVektor ShadeTriangle(const TSzene& scene, const TNetz& net, const TDreieck& triangle) {
    const TMaterial& m = net.Material;
    const TMaterialComponent& own = m.Component(TMaterial::OwnColor);
    const TMaterialComponent& diffuse = m.Component(TMaterial::Diffuse);
    const TMaterialComponent& specular = m.Component(TMaterial::Specular);
    const TMaterialComponent& focus = m.Component(TMaterial::Focus);
    TVektor acc;
    if (own.Active) acc = own.Color;

    const TVektor n = triangle.FaceNormal;
    const TVektor centroid = (triangle.Position(0) + triangle.Position(1) + triangle.Position(2)) / 3.0;
    const TVektor v = centroid - scene.Camera.GetPosition();
    if (NearZero(v)) return acc;
    const TVektor u = (-v).Normalized();
    const bool highlight = focus.Active && specular.Active;
    const TVektor& F = focus.Color;
    const TVektor& S = specular.Color;
    const TVektor& D = diffuse.Color;

    for (const TKoerper& light : scene.Lights) {
        if (!light.IsLightOn()) continue;
        TVektor l = light.GetLightPosition() - centroid;
        // A light at the centroid ends the shading as it stands: no ambient term, no clamping.
        if (NearZero(l)) return acc;
        l.Normalize();
        TVektor r = Reflect(n, l).Normalized();
        double cd = 0, cs = 0;
        if (diffuse.Active) cd = std::max(0.0, Dot(n, l) / std::sqrt(n.SquaredLength() * l.SquaredLength()));
        if (highlight) cs = std::max(0.0, Dot(r, u) / std::sqrt(r.SquaredLength() * u.SquaredLength()));
        const TVektor lc = light.GetLightColor();
        auto channel = [&](double TVektor::*c) {
            if (highlight && diffuse.Active)
                acc.*c += lc.*c * (std::pow(cs, F.*c + PainterSpecularOffset) * S.*c + D.*c * cd);
            else if (highlight)
                acc.*c += std::pow(cs, F.*c + PainterSpecularOffset) * S.*c * lc.*c;
            else if (diffuse.Active)
                acc.*c += D.*c * cd * lc.*c;
        };
        channel(&TVektor::a);
        channel(&TVektor::b);
        channel(&TVektor::c);
    }
    if (diffuse.Active) acc += Mul(scene.AmbientColor, D);
    return {std::clamp(acc.a, 0.0, 1.0), std::clamp(acc.b, 0.0, 1.0), std::clamp(acc.c, 0.0, 1.0)};
}

} // namespace ot
