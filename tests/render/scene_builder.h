/*
 * Builds scenes step by step for tests: nets are filled with triangles, given a material, wrapped
 * in a body and handed to the scene. The builder owns the scene, and the references it returns
 * point to objects inside it, so they are valid only while the scene keeps them.
 */
#pragma once
// Small scenes built in code for the tests of the tracer and the render job.

#include "core/mesh/netz_koerper.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"

#include <cmath>
#include <memory>

namespace ot::test {

// Starts with all components off, so a test sees plain diffuse shading unless it switches more on.
inline TMaterial Matte(const TVektor& diffuse) {
    TMaterial m;
    for (auto& c : m.Components) c.Active = false;
    m.Component(TMaterial::Diffuse) = {true, diffuse};
    return m;
}

class TSceneBuilder {
public:
    TSceneBuilder() : Scene(std::make_unique<TSzene>()) {
        // No default light: each test places its own.
        Scene->Lights.Clear();
        Look({0, 0, 10}, {0, 0, 0});
    }

    void Look(const TVektor& eye, const TVektor& target) {
        Scene->Camera.SetPosition(eye.a, eye.b, eye.c);
        // The camera takes a direction, not a point: eye (0, 0, 10) and target (0, 0, 0) give (0,
        // 0, -10). The two points must differ.
        TVektor aim = target - eye;
        Scene->Camera.SetAimVector(aim.a, aim.b, aim.c);
    }

    TLichtquelle& AddLight(const TVektor& position, const TVektor& colour) {
        auto light = std::make_unique<TLichtquelle>(position, colour);
        light->Active = true;
        return static_cast<TLichtquelle&>(*Scene->Lights.PushBack(std::move(light)));
    }

    TNetzKoerper& AddBody(std::unique_ptr<TNetz> net) {
        auto body = std::make_unique<TNetzKoerper>();
        body->AppendNets(std::move(net));
        // The reference is taken before the move, which leaves body null; the object itself stays
        // at its address.
        TNetzKoerper& ref = *body;
        Scene->AddBody(std::move(body));
        return ref;
    }

    TNetzKoerper& AddBox(const TVektor& a, const TVektor& b, const TMaterial& m) {
        auto net = std::make_unique<TNetz>();
        net->AddBox(a, b, true);
        net->Material = m;
        return AddBody(std::move(net));
    }

    // A square in the plane z = height, facing +z.
    TNetzKoerper& AddSquare(double half, double height, const TMaterial& m) {
        auto net = std::make_unique<TNetz>();
        // The corners run counterclockwise as seen from +z, which turns the face that way.
        net->AddQuad({-half, -half, height}, {half, -half, height}, {half, half, height},
                     {-half, half, height}, true);
        net->Material = m;
        return AddBody(std::move(net));
    }

    TNetzKoerper& AddSphere(const TVektor& centre, double radius, int steps, const TMaterial& m) {
        auto net = std::make_unique<TNetz>();
        // Gives the grid point i steps around the y axis and j steps down from the top pole. With
        // steps = 4, at(2, 2) has both angles at a quarter turn and lies at centre + (0, 0,
        // radius).
        auto at = [&](int i, int j) {
            double a = 2 * geom::Pi * i / (2 * steps), b = geom::Pi * j / steps;
            return centre +
                   TVektor(std::sin(b) * std::cos(a), std::cos(b), std::sin(b) * std::sin(a)) * radius;
        };
        for (int j = 0; j < steps; ++j)
            for (int i = 0; i < 2 * steps; ++i) {
                net->AddTriangle(at(i, j), at(i, j + 1), at(i + 1, j), true);
                net->AddTriangle(at(i + 1, j), at(i, j + 1), at(i + 1, j + 1), true);
            }
        net->Material = m;
        return AddBody(std::move(net));
    }

    std::unique_ptr<TSzene> Scene;
};

// The built-in render settings at a small size, writing nothing back.
inline std::unique_ptr<TRenderSettings> SmallSettings(int width, int height) {
    auto s = std::make_unique<TRenderSettings>();
    // The settings hold 16-bit sizes, so width and height must not exceed 32767.
    s->ResolutionX = static_cast<std::int16_t>(width);
    s->ResolutionY = static_cast<std::int16_t>(height);
    return s;
}

} // namespace ot::test
