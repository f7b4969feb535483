#pragma once
// TTracer: traces rays through a prepared scene and shades their hits - transparency with
// refraction, mirror reflection, direct light with shadow rays, ambient light and own colour.
// What the shading asks of the bodies and lights is gathered once, so tracing reads only
// constant data and runs on any number of threads at once.

#include "core/mesh/hit_info.h"

#include <cstdint>
#include <vector>

namespace ot {

class TKoerper;
class TMapping;
class TOctree;
class TRenderSettings;
class TSzene;

// The answers of a body's surface queries for one of its nets.
struct TSurface {
    bool OwnColor = false, Diffuse = false, Specular = false, Focus = false, Mirror = false,
         Transparent = false, Texture = false;
    TVektor Own, DiffuseColor, SpecularColor, FocusColor, MirrorColor, TransparencyColor, TextureColor;
    double RefractionIndex = 1;
    const TMapping* TextureMapping = nullptr; // the texture mapping while it has an open bitmap
};

// A switched-on light with what the shading asks of it.
struct TLightSource {
    const TKoerper* Object = nullptr;
    TVektor Position, Color, Direction;
    bool RangeLimit = false, Spot = false;
    double Range = 0, BeamAngle = 0;
};

class TTracer {
public:
    // The most rays stacked on one another, whatever MaxRecDepth says: beyond it a chain of
    // mirrors can add nothing visible, and the stack of every thread stays small.
    static constexpr int DepthBound = 256;
    // The exponent of a highlight is this times the focus, plus the offset.
    static constexpr double FocusScale = 10.0;
    static constexpr double SpecularOffset = 0.1;

    // The octree may be null (a scene without bodies): every ray then takes the background.
    TTracer(const TSzene& scene, const TRenderSettings& settings, const TOctree* octree);

    // Traces a ray that is the depth-th on the stack (a primary ray has depth 1) and leaves its
    // colour in the hit's Colour.
    void Trace(const TRay& ray, THitInfo& hit, int depth) const;
    // The nearest hit along the ray, or the background when nothing is hit (the hit record
    // then stays as it was). The index of the hit net goes to *net when given.
    const TKoerper* FindNearestHit(const TRay& ray, THitInfo& hit, std::uint32_t* net = nullptr) const;
    // The shading of a hit on a mesh body; every component of the colour within [0, 1].
    void ShadeMesh(const TRay& ray, THitInfo& hit, const TKoerper& body, std::uint32_t net, int depth) const;
    // The index of a net in the octree's mesh, for callers that hold only the hit record.
    std::uint32_t NetIndex(const THitInfo& hit) const;

private:
    bool Passes(const TVektor& weight, int depth) const;
    bool LightVisible(const TVektor& point, const TVektor& toLight, double distance) const;

    const TSzene& Scene;
    const TOctree* Octree;
    bool Shadows, Mirrors, Transparency;
    int MaxDepth;
    double Limit;
    double AirIndex;
    TVektor Ambient;
    std::vector<TSurface> Nets;
    std::vector<TLightSource> Lights;
};

// 2 (n . l) n - l, with n of unit length: l mirrored about n.
inline TVektor Reflect(const TVektor& n, const TVektor& l) {
    double s = Dot(l, n);
    return {2 * s * n.a - l.a, 2 * s * n.b - l.b, 2 * s * n.c - l.c};
}

} // namespace ot
