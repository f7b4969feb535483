/*
 * Turns rays into colours. The constructor copies what shading needs from the nets and lights into
 * tables, which the const methods then only read. Trace looks up the nearest hit and takes either
 * the background's colour or ShadeMesh, which calls Trace again for refracted and mirrored rays
 * before it adds the lights, the ambient light and the net's own colour. The recursion ends by the
 * weight a ray still carries or by its depth. The scene and the octree are held by reference and
 * must outlive the tracer.
 */
#include "render/tracer.h"

#include "core/mesh/netz.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "render/octree.h"
#include "render/octree_walk.h"
#include "render/shade_triangle.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace ot {

TTracer::TTracer(const TSzene& scene, const TRenderSettings& settings, const TOctree* octree)
    : Scene(scene), Octree(octree && octree->Root() ? octree : nullptr), Shadows(settings.Shadows),
      Mirrors(settings.Mirrors), Transparency(settings.Transparency),
      MaxDepth(std::clamp<int>(settings.MaxRecDepth, 1, DepthBound)), Limit(settings.Luminositylimit),
      AirIndex(scene.Refraction.Get()), Ambient(scene.AmbientColor) {
    if (Octree) {
        const TTraceMesh& mesh = Octree->Mesh();
        // The table has an entry for each net of the mesh, in the same order, so the number from
        // NetOf indexes both. A net without body or mesh keeps the defaults instead of being left
        // out, which would shift the later numbers.
        Nets.resize(mesh.Nets.size());
        for (std::size_t i = 0; i < mesh.Nets.size(); ++i) {
            const TTraceNet& n = mesh.Nets[i];
            const TKoerper* body = mesh.Bodies[n.Body];
            if (!body || !n.Net) continue;
            // The queries answer for the hit net; ask them once per net.
            TRay ray;
            THitInfo hit;
            hit.Body = body;
            hit.Net = n.Net;
            TSurface& s = Nets[i];
            s.OwnColor = body->HasOwnColorAt(ray, hit);
            s.Own = body->GetOwnColorAt(ray, hit);
            s.Diffuse = body->IsDiffuseAt(ray, hit);
            s.DiffuseColor = body->GetDiffuseColorAt(ray, hit);
            s.Specular = body->IsSpecularAt(ray, hit);
            s.SpecularColor = body->GetSpecularColorAt(ray, hit);
            s.Focus = body->HasFocusAt(ray, hit);
            s.FocusColor = body->GetFocusAt(ray, hit);
            s.Mirror = body->IsMirrorAt(ray, hit);
            s.MirrorColor = body->GetMirrorColorAt(ray, hit);
            s.Transparent = body->IsTransparentAt(ray, hit);
            s.TransparencyColor = body->GetTransparencyAt(ray, hit);
            s.RefractionIndex = body->GetRefractionIndexAt(ray, hit);
            const TMaterial& m = n.Net->Material;
            s.Texture = m.TextureSwitch.Active;
            s.TextureColor = m.TextureSwitch.Color;
            s.TextureMapping = m.Texture.Bitmap() ? &m.Texture : nullptr;
        }
    }
    for (const TKoerper& object : scene.Lights) {
        if (!object.IsLightOn()) continue;
        TLightSource l;
        l.Object = &object;
        l.Position = object.GetLightPosition();
        l.Color = object.GetLightColor();
        // A shining object that is no TLichtquelle keeps the defaults: no range limit and no spot,
        // so it lights in all directions at any distance.
        if (const auto* light = dynamic_cast<const TLichtquelle*>(&object)) {
            l.RangeLimit = light->GetRangeLimit();
            l.Range = light->GetRange();
            l.Spot = light->IsSpot();
            l.BeamAngle = light->GetBeamAngle();
            l.Direction = light->GetDirection();
        }
        // A light beyond the representable range is absent, as a triangle there is.
        if (!l.Position.IsRepresentable() || !l.Color.IsRepresentable() || !IsRepresentable(l.Range) ||
            !IsRepresentable(l.BeamAngle))
            continue;
        Lights.push_back(l);
    }
}

// Searches the nets one by one, unlike FindNearestHit, which has the triangle's number to go by.
// The result 0 stands for the first net and also for a net that is not found.
std::uint32_t TTracer::NetIndex(const THitInfo& hit) const {
    if (!Octree) return 0;
    const auto& nets = Octree->Mesh().Nets;
    for (std::uint32_t i = 0; i < nets.size(); ++i)
        if (nets[i].Net == hit.Net) return i;
    return 0;
}

// One channel above the limit is enough to go on. The depth is that of the ray already on the
// stack, so with MaxDepth 3 rays of depth 1 and 2 may send another and one of depth 3 may not.
bool TTracer::Passes(const TVektor& w, int depth) const {
    return (w.a > Limit || w.b > Limit || w.c > Limit) && depth < MaxDepth;
}

const TKoerper* TTracer::FindNearestHit(const TRay& ray, THitInfo& hit, std::uint32_t* net) const {
    TWalkHit found;
    if (!Octree || !FindNearest(*Octree, ray.Origin, ray.Direction, found)) return &Scene.World;
    const TTraceMesh& mesh = Octree->Mesh();
    const std::uint32_t netIndex = mesh.NetOf(found.Triangle);
    const TTraceNet& n = mesh.Nets[netIndex];
    hit.Distance = found.Distance;
    hit.Point = found.Point;
    hit.Body = mesh.Bodies[n.Body];
    hit.Net = n.Net;
    hit.Triangle = mesh.Sources[found.Triangle];
    // The normal is left to ShadeMesh, which asks the body for it; the reset keeps a reused record
    // from passing on the normal of an earlier hit.
    hit.NormalReady = false;
    if (net) *net = netIndex;
    return hit.Body;
}

bool TTracer::LightVisible(const TVektor& point, const TVektor& toLight, double distance) const {
    return !Octree || !FindBlocker(*Octree, point, toLight, distance);
}

void TTracer::Trace(const TRay& ray, THitInfo& hit, int depth) const {
    std::uint32_t net = 0;
    const TKoerper* object = FindNearestHit(ray, hit, &net);
    switch (object->Kind()) {
    case kind::Plain:
    case kind::OldSphere: // the background's stored kind
        hit.Colour = object->GetColorAt(ray, hit);
        break;
    case kind::Mesh:
        ShadeMesh(ray, hit, *object, net, depth);
        break;
    default:
        break;
    }
}

void TTracer::ShadeMesh(const TRay& ray, THitInfo& hit, const TKoerper& body, std::uint32_t net,
                        int depth) const {
    const TSurface& s = Nets[net];
    TVektor acc;
    if (!hit.NormalReady) body.GetNormalAt(ray, hit);
    const TVektor n = hit.Normal;

    if (Transparency && s.Transparent) {
        const TVektor T = s.TransparencyColor;
        THitInfo h;
        // Only the transmit weight is handed on; the mirror weight of the new record starts at its
        // default. The mirror branch does the reverse.
        h.TransmitWeight = Mul(hit.TransmitWeight, T);
        if (Passes(h.TransmitWeight, depth)) {
            double r;
            bool outside;
            // Only a ray that started on this body and runs inside it is leaving; any other one
            // enters. With an index of 1.5 in air of 1, r is 0.667 on entering and 1.5 on leaving.
            if (ray.FromBody == &body && !ray.Outside) { // leaving the body
                r = s.RefractionIndex / AirIndex;
                outside = true;
            } else {
                r = AirIndex / s.RefractionIndex;
                outside = false;
            }
            TVektor d = ray.Direction.Normalized();
            // The normal is turned against the ray, so that c, the cosine of the angle of
            // incidence, is not negative whichever side was hit.
            TVektor towards = Dot(n, d) > 0 ? -n : n;
            double c = -Dot(d, towards);
            // By Snell's law k is the squared cosine of the refracted angle. Leaving with r = 1.5
            // and c = 0.8 gives 0.19, a refracted ray; c = 0.5 gives -0.69, so no such angle
            // exists and the root below must not be taken.
            double k = 1 - r * r * (1 - c * c);
            TRay next;
            next.Origin = hit.Point;
            next.FromBody = &body;
            if (k < 0) {
                // Total reflection stays on the side the ray came from.
                next.Direction = Reflect(n, -ray.Direction);
                next.Outside = ray.Outside;
            } else {
                // A ray that meets the face head on has c = 1 and k = 1, so the sum is d * r - d *
                // (r - 1) = d and it goes straight on.
                next.Direction = d * r + towards * (r * c - std::sqrt(k));
                next.Outside = outside;
            }
            Trace(next, h, depth + 1);
            acc = Mul(h.Colour, T);
        }
    }

    if (Mirrors && ray.Outside && s.Mirror) {
        const TVektor M = s.MirrorColor;
        THitInfo h;
        h.MirrorWeight = Mul(hit.MirrorWeight, M);
        if (Passes(h.MirrorWeight, depth)) {
            TRay next;
            next.Origin = hit.Point;
            next.Direction = Reflect(n, (-ray.Direction).Normalized());
            next.FromBody = &body;
            next.Outside = true;
            Trace(next, h, depth + 1);
            acc += Mul(h.Colour, M);
        }
    }

    const TVektor D = s.DiffuseColor;
    // Inside a body neither mirrors nor lights count; such a ray gathers only what is transmitted,
    // the ambient light and the own colour.
    if (ray.Outside) {
        const bool specular = s.Focus && s.Specular;
        for (const TLightSource& light : Lights) {
            TVektor L = light.Position - hit.Point;
            // The distance is taken before L is normalized, since the range test and the shadow
            // ray both need the true length.
            double dist = L.Length();
            if (light.RangeLimit && dist > light.Range) continue;
            L.Normalize();
            // The angle is measured from the beam's axis, so the lit cone is twice BeamAngle wide;
            // a point exactly on its edge is still lit.
            if (light.Spot && Angle(-L, light.Direction) > light.BeamAngle) continue;
            TVektor R = Reflect(n, L);
            const TVektor C = light.Color;
            const TVektor F = s.FocusColor * FocusScale;
            const TVektor S = s.SpecularColor;
            double cd = 0, cs = 0;
            // A face turned away from the light gets 0. The 0.0 stands first because std::max
            // returns its first argument when the other is NaN, as the quotient is for a normal of
            // length zero.
            if (s.Diffuse) cd = std::max(0.0, Dot(n, L) / std::sqrt(n.SquaredLength() * L.SquaredLength()));
            if (specular) {
                TVektor V = -ray.Direction;
                cs = std::max(0.0, Dot(R, V) / std::sqrt(R.SquaredLength() * V.SquaredLength()));
            }
            // The specular power of each channel.
            const TVektor P =
                specular ? PowersOf(cs, {F.a + SpecularOffset, F.b + SpecularOffset, F.c + SpecularOffset})
                         : TVektor();
            // The member pointer lets one formula serve all three channels. With P = 0.5, S = 1, D
            // = 0.6, cd = 0.5 and C = 1 a channel gets 0.5 + 0.3 = 0.8.
            auto channel = [&](double TVektor::*c) {
                if (specular && s.Diffuse) return (P.*c * S.*c + D.*c * cd) * C.*c;
                if (specular) return P.*c * S.*c * C.*c;
                return D.*c * cd * C.*c;
            };
            const bool shaded = specular || s.Diffuse;
            const TVektor term =
                shaded ? TVektor(channel(&TVektor::a), channel(&TVektor::b), channel(&TVektor::c))
                       : TVektor();
            // The texture's share is not scaled by cd, so a light behind the face still adds it
            // unless a shadow ray finds the light blocked.
            const bool textured = s.Texture && s.TextureMapping;
            const TVektor texel =
                textured
                    ? Mul(Mul(s.TextureColor, s.TextureMapping->TextureColorAt(hit.Point, hit.Normal)), C)
                    : TVektor();
            // A light that would add nothing needs no shadow ray: seen or not, the colour stays.
            if (term == TVektor() && texel == TVektor()) continue;
            if (Shadows && !LightVisible(hit.Point, L, dist)) continue;
            if (shaded) acc += term;
            if (textured) acc += texel;
        }
    }

    if (s.Diffuse) acc += Mul(Ambient, D);
    hit.Colour = acc;
    if (s.OwnColor) hit.Colour += s.Own;
    // Clamped only after everything is summed, so 0.7 from the lights and 0.5 of own colour give
    // 1. A ray that called for this colour thus multiplies its mirror or transparency colour by at
    // most 1.
    hit.Colour = {std::clamp(hit.Colour.a, 0.0, 1.0), std::clamp(hit.Colour.b, 0.0, 1.0),
                  std::clamp(hit.Colour.c, 0.0, 1.0)};
}

} // namespace ot
