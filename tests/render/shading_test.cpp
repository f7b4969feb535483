#include "render/render_job.h"
#include "render/shade_triangle.h"
#include "render/trace_mesh.h"
#include "render/tracer.h"

#include "scene_builder.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

namespace ot {
namespace {

using test::Matte;
using test::TSceneBuilder;

// Traces one ray through a prepared job and returns its colour.
TVektor TraceOnce(TSceneBuilder& b, TRenderSettings& settings, const TVektor& origin,
                  const TVektor& direction) {
    test::TTestDir dir;
    TRenderJob job(nullptr, *b.Scene, settings, false, false, dir.Path / "b.bmp", dir.Path);
    EXPECT_TRUE(job.Prepare());
    TRay ray;
    ray.Origin = origin;
    ray.Direction = direction;
    THitInfo hit;
    job.Trace(*b.Scene, ray, hit);
    EXPECT_EQ(job.RecursionDepth(), 0);
    return hit.Colour;
}

TEST(Shading, LightsShadowsMirrorsAndTheirLimits) {
    const TVektor background(0.2, 0.4, 0.6);
    struct TCase {
        const char* Name;
        std::function<void(TSceneBuilder&, TRenderSettings&)> Setup;
        TVektor Expected;
    } cases[] = {
        // Diffuse 0.5 under a white light along the normal: D plus the ambient 0.25 times D.
        {"diffuse", [](TSceneBuilder&, TRenderSettings&) {}, {0.625, 0.625, 0.625}},
        {"spot beside the point",
         [](TSceneBuilder& b, TRenderSettings&) {
             auto& l = static_cast<TLichtquelle&>(*b.Scene->Lights.First());
             l.Spot = true;
             l.BeamAngle = 0.1;
             l.SetAimVector(1, 0, -1);
         },
         {0.125, 0.125, 0.125}},
        {"range reached",
         [](TSceneBuilder& b, TRenderSettings&) {
             auto& l = static_cast<TLichtquelle&>(*b.Scene->Lights.First());
             l.SetPosition(0, 0, 30);
             l.RangeLimit = true;
             l.Range = 30;
         },
         {0.625, 0.625, 0.625}},
        {"range exceeded",
         [](TSceneBuilder& b, TRenderSettings&) {
             auto& l = static_cast<TLichtquelle&>(*b.Scene->Lights.First());
             l.SetPosition(0, 0, 30.01);
             l.RangeLimit = true;
             l.Range = 30;
         },
         {0.125, 0.125, 0.125}},
        {"blocker without shadows",
         [](TSceneBuilder& b, TRenderSettings&) {
             b.AddSquare(1, 5, Matte({1, 1, 1}));
         },
         {0.625, 0.625, 0.625}},
        {"blocker with shadows",
         [](TSceneBuilder& b, TRenderSettings& s) {
             b.AddSquare(1, 5, Matte({1, 1, 1}));
             s.Shadows = true;
         },
         {0.125, 0.125, 0.125}},
        {"blocker beyond the light",
         [](TSceneBuilder& b, TRenderSettings& s) {
             b.AddSquare(1, 12, Matte({1, 1, 1}));
             s.Shadows = true;
         },
         {0.625, 0.625, 0.625}},
        // A mirror adds the background it sees, once the depth allows a second ray.
        {"mirror",
         [](TSceneBuilder& b, TRenderSettings&) {
             auto& floor = static_cast<TNetzKoerper&>(*b.Scene->Bodies.First());
             floor.Nets.First()->Material.Component(TMaterial::Mirror) = {true, {0.5, 0.5, 0.5}};
         },
         TVektor(0.625, 0.625, 0.625) + background * 0.5},
        {"mirror at depth 1",
         [](TSceneBuilder& b, TRenderSettings& s) {
             auto& floor = static_cast<TNetzKoerper&>(*b.Scene->Bodies.First());
             floor.Nets.First()->Material.Component(TMaterial::Mirror) = {true, {0.5, 0.5, 0.5}};
             s.MaxRecDepth = 1;
         },
         {0.625, 0.625, 0.625}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSceneBuilder b;
        b.Scene->World.SetColor(background.a, background.b, background.c);
        b.AddSquare(4, 0, Matte({0.5, 0.5, 0.5}));
        b.AddLight({0, 0, 10}, {1, 1, 1});
        auto settings = test::SmallSettings(4, 4);
        c.Setup(b, *settings);
        TVektor colour = TraceOnce(b, *settings, {0, 0, 4}, {0, 0, -1});
        EXPECT_NEAR(colour.a, c.Expected.a, 1e-12);
        EXPECT_NEAR(colour.b, c.Expected.b, 1e-12);
        EXPECT_NEAR(colour.c, c.Expected.c, 1e-12);
    }
}

TEST(Shading, AChainOfMirrorsStopsAtTheLuminosityLimit) {
    // Mirrors 0.5 facing each other; the upper one has an own colour of 0.2. With a limit of
    // 0.25 the ray up (weight 0.5) is traced, the one down again (weight 0.25) is not; with
    // 0.1 two more are (0.25 and 0.125).
    for (double limit : {0.25, 0.1}) {
        TSceneBuilder b;
        TMaterial lower;
        for (auto& c : lower.Components) c.Active = false;
        lower.Component(TMaterial::Mirror) = {true, {0.5, 0.5, 0.5}};
        TMaterial upper = lower;
        upper.Component(TMaterial::OwnColor) = {true, {0.2, 0.2, 0.2}};
        b.AddSquare(4, 0, lower);
        b.AddBox({-4, -4, 4}, {4, 4, 4.5}, upper);
        auto settings = test::SmallSettings(4, 4);
        settings->Luminositylimit = limit;
        TVektor colour = TraceOnce(b, *settings, {0, 0, 2}, {0, 0, -1});
        if (limit == 0.25)
            EXPECT_DOUBLE_EQ(colour.a, 0.1);
        else
            EXPECT_DOUBLE_EQ(colour.a, 0.5 * (0.2 + 0.5 * 0.5 * 0.2));
    }
}

TEST(Shading, LightPassesThroughGlassAtNormalIncidence) {
    // A glass slab (transmitting half) before a wall of own colour 0.8: entering and leaving
    // halve the colour twice; the ray inside collects no light.
    TSceneBuilder b;
    TMaterial glass;
    for (auto& c : glass.Components) c.Active = false;
    glass.Component(TMaterial::Transparency) = {true, {0.5, 0.5, 0.5}};
    glass.RefractionIndex = 1.5;
    TMaterial wall;
    for (auto& c : wall.Components) c.Active = false;
    wall.Component(TMaterial::OwnColor) = {true, {0.8, 0.8, 0.8}};
    b.AddBox({-2, -2, 1}, {2, 2, 2}, glass);
    b.AddSquare(4, 0, wall);
    b.AddLight({0, 0, 10}, {1, 1, 1});
    auto settings = test::SmallSettings(4, 4);
    TVektor colour = TraceOnce(b, *settings, {0, 0, 4}, {0, 0, -1});
    EXPECT_NEAR(colour.a, 0.2, 1e-12);
}

TEST(Shading, ATotallyReflectedRayStaysInside) {
    // A ray inside a wide glass slab meets its faces at 60 degrees, beyond the critical angle,
    // and is reflected back and forth. Inside the body no light reaches it, however bright the
    // light within: each bounce adds the ambient term 0.25 x 0.5 and passes on half of the next,
    // until the transmitted weight 0.5^7 falls below the limit.
    TSceneBuilder b;
    TMaterial glass;
    for (auto& c : glass.Components) c.Active = false;
    glass.Component(TMaterial::Diffuse) = {true, {0.5, 0.5, 0.5}};
    glass.Component(TMaterial::Transparency) = {true, {0.5, 0.5, 0.5}};
    glass.RefractionIndex = 1.5;
    TNetzKoerper& slab = b.AddBox({-100, -1, -100}, {100, 1, 100}, glass);
    b.AddLight({0.3, 0, 0.2}, {1, 1, 1});
    auto settings = test::SmallSettings(4, 4);
    test::TTestDir dir;
    TRenderJob job(nullptr, *b.Scene, *settings, false, false, dir.Path / "b.bmp", dir.Path);
    ASSERT_TRUE(job.Prepare());
    TRay ray;
    ray.Origin = {0, 0, 0};
    ray.Direction = {std::sqrt(0.75), 0.5, 0};
    ray.FromBody = &slab;
    ray.Outside = false;
    THitInfo hit;
    job.Trace(*b.Scene, ray, hit);
    EXPECT_NEAR(hit.Colour.a, 0.125 * (2 - std::pow(0.5, 6)), 1e-12);
}

TEST(Shading, FlatTrianglesOfThePainterUseTheirOwnHighlight) {
    TSceneBuilder b;
    TMaterial m;
    for (auto& c : m.Components) c.Active = false;
    m.Component(TMaterial::Specular) = {true, {0.5, 0.5, 0.5}};
    m.Component(TMaterial::Focus) = {true, {0.5, 0.5, 0.5}};
    b.AddSquare(4, 0, m);
    b.AddLight({10, 0, 10}, {1, 1, 1});
    b.Look({0, 0, 10}, {0, 0, 0});
    auto settings = test::SmallSettings(4, 4);
    // The tracer raises the cosine 0.7071 to 10 x 0.5 + 0.1.
    TVektor traced = TraceOnce(b, *settings, {0, 0, 10}, {0, 0, -1});
    EXPECT_NEAR(traced.a, 0.5 * std::pow(std::sqrt(0.5), 5.1), 1e-9);

    // The painter raises it to 0.5 + 0.1, for a triangle whose centroid lies below the camera.
    TNetz net;
    net.Material = m;
    net.AddTriangle({-1, -1, 0}, {2, -1, 0}, {-1, 2, 0}, false);
    TDreieck& t = *net.EditTriangles().First();
    t.FaceNormal = {0, 0, 1};
    EXPECT_NEAR(ShadeTriangle(*b.Scene, net, t).a, 0.5 * std::pow(std::sqrt(0.5), 0.6), 1e-9);

    // A light at the centroid ends the shading: own colour plus what the lights before it
    // added, neither clamped nor with the ambient term.
    net.Material.Component(TMaterial::OwnColor) = {true, {0.9, 0.9, 0.9}};
    net.Material.Component(TMaterial::Specular).Active = false;
    net.Material.Component(TMaterial::Diffuse) = {true, {0.5, 0.5, 0.5}};
    b.Scene->Lights.Clear();
    b.AddLight({0, 0, 10}, {1, 1, 1});
    EXPECT_DOUBLE_EQ(ShadeTriangle(*b.Scene, net, t).a, 1.0); // 0.9 + 0.5 + 0.125, clamped
    b.AddLight({0, 0, 0}, {1, 1, 1});
    EXPECT_DOUBLE_EQ(ShadeTriangle(*b.Scene, net, t).a, 1.4);
}

// The painter's flat shading written out term by term, light by light and channel by channel.
TVektor ShadeTermByTerm(const TSzene& scene, const TMaterial& m, const TDreieck& t, const TVektor& n) {
    const TMaterialComponent& own = m.Component(TMaterial::OwnColor);
    const TMaterialComponent& diffuse = m.Component(TMaterial::Diffuse);
    const TMaterialComponent& specular = m.Component(TMaterial::Specular);
    const TMaterialComponent& focus = m.Component(TMaterial::Focus);
    auto nearZero = [](const TVektor& v) {
        return std::fabs(v.a) <= trace::Epsilon && std::fabs(v.b) <= trace::Epsilon &&
               std::fabs(v.c) <= trace::Epsilon;
    };
    TVektor acc;
    if (own.Active) acc = own.Color;
    const TVektor centroid = (t.Position(0) + t.Position(1) + t.Position(2)) / 3.0;
    const TVektor v = centroid - scene.Camera.GetPosition();
    if (nearZero(v)) return acc;
    const TVektor u = (-v).Normalized();
    const bool highlight = focus.Active && specular.Active;
    for (const TKoerper& light : scene.Lights) {
        if (!light.IsLightOn()) continue;
        TVektor l = light.GetLightPosition() - centroid;
        if (nearZero(l)) return acc;
        l.Normalize();
        const TVektor r = Reflect(n, l).Normalized();
        double cd = 0, cs = 0;
        if (diffuse.Active) cd = std::max(0.0, Dot(n, l) / std::sqrt(n.SquaredLength() * l.SquaredLength()));
        if (highlight) cs = std::max(0.0, Dot(r, u) / std::sqrt(r.SquaredLength() * u.SquaredLength()));
        const TVektor lc = light.GetLightColor();
        for (double TVektor::*c : {&TVektor::a, &TVektor::b, &TVektor::c}) {
            const double power = std::pow(cs, focus.Color.*c + PainterSpecularOffset);
            if (highlight && diffuse.Active)
                acc.*c += lc.*c * (power * specular.Color.*c + diffuse.Color.*c * cd);
            else if (highlight)
                acc.*c += power * specular.Color.*c * lc.*c;
            else if (diffuse.Active)
                acc.*c += diffuse.Color.*c * cd * lc.*c;
        }
    }
    if (diffuse.Active) acc += Mul(scene.AmbientColor, diffuse.Color);
    return {std::clamp(acc.a, 0.0, 1.0), std::clamp(acc.b, 0.0, 1.0), std::clamp(acc.c, 0.0, 1.0)};
}

bool SameBits(const TVektor& x, const TVektor& y) {
    return std::bit_cast<std::uint64_t>(x.a) == std::bit_cast<std::uint64_t>(y.a) &&
           std::bit_cast<std::uint64_t>(x.b) == std::bit_cast<std::uint64_t>(y.b) &&
           std::bit_cast<std::uint64_t>(x.c) == std::bit_cast<std::uint64_t>(y.c);
}

TEST(Shading, ThePaintersShaderGivesEveryTriangleTheColourOfItsTermsToTheLastBit) {
    TSceneBuilder b;
    b.Look({1, -2, 9}, {0, 0, 0});
    b.Scene->AmbientColor = {0.2, 0.1, 0.3};
    b.AddLight({8, 3, 6}, {1, 1, 1});
    b.AddLight({-6, -5, 2}, {0.9, 0.4, 0.2});
    b.AddLight({0, 9, -7}, {1, 1, 1}).Active = false;
    b.AddLight({2, -8, -4}, {0.3, 0.6, 1});
    b.AddLight({3, 1, 2}, {0.5, 0.5, 0.5}); // at the centroid of the last triangle

    // Own colour, diffuse, specular and focus on and off; focus grey, by channel, giving an
    // exponent of zero and a negative one.
    struct TCase {
        bool Own, Diffuse, Specular, Focus;
        TVektor FocusColor;
    } cases[] = {
        {true, true, true, true, {0.5, 0.5, 0.5}},     {false, true, true, true, {0.2, 0.7, 1.3}},
        {true, false, true, true, {0.9, 0.9, 0.9}},    {false, true, false, true, {0.5, 0.5, 0.5}},
        {true, true, true, false, {0.5, 0.5, 0.5}},    {false, false, false, false, {0, 0, 0}},
        {false, true, true, true, {-0.1, -0.1, -0.1}}, {true, false, true, true, {-0.6, 0.4, -0.1}},
    };
    TNetz net;
    // Faces turned every way, toward the lights and away from them.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) % 2001) / 200.0 - 5.0;
    };
    for (int i = 0; i < 300; ++i)
        net.AddTriangle({next(), next(), next()}, {next(), next(), next()}, {next(), next(), next()}, false);
    net.AddTriangle({2, 1, 2}, {4, 0, 2}, {3, 2, 2}, false);

    int differing = 0, shaded = 0;
    for (const TCase& c : cases) {
        TMaterial& m = net.Material;
        m.Component(TMaterial::OwnColor) = {c.Own, {0.1, 0.2, 0.05}};
        m.Component(TMaterial::Diffuse) = {c.Diffuse, {0.6, 0.3, 0.8}};
        m.Component(TMaterial::Specular) = {c.Specular, {0.7, 0.0, 0.4}};
        m.Component(TMaterial::Focus) = {c.Focus, c.FocusColor};
        const TPainterShader shader(*b.Scene);
        const TPainterShader::TSurface surface = shader.Surface(m);
        for (TDreieck& t : net.EditTriangles()) {
            t.FaceNormal = t.NewellNormal();
            const TVektor expected = ShadeTermByTerm(*b.Scene, m, t, t.FaceNormal);
            if (!SameBits(shader.Shade(surface, t, t.FaceNormal), expected)) ++differing;
            if (!SameBits(ShadeTriangle(*b.Scene, net, t), expected)) ++differing;
            ++shaded;
        }
    }
    EXPECT_EQ(differing, 0) << "of " << shaded;
}

TEST(Shading, ReflectMirrorsAboutTheNormal) { EXPECT_EQ(Reflect({0, 0, 1}, {1, 0, 1}), TVektor(-1, 0, 1)); }

} // namespace
} // namespace ot
