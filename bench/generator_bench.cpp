// generator-bench [DIR]: how long the text body takes for a line of 100 letters at each
// subdivision, and the largest mountain; with DIR it also writes text.szn ("Größe 8B") and
// gebirge.szn there, each body in front of the camera, for render-bench. Exit 0, or 1 with a message.

#include "core/mesh/netz_koerper.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/generators/mountain/gebirge.h"
#include "designer/generators/text/glyph_flattening.h"
#include "designer/generators/text/raw_text.h"
#include "designer/generators/text/text_koerper.h"
#include "platform/gui/application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Runs = 3;

template <class F>
double BestSeconds(F f) {
    double best = 1e9;
    for (int i = 0; i < Runs; ++i) {
        const auto start = Clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

std::size_t Triangles(const ot::TNetzKoerper& body) {
    std::size_t n = 0;
    for (const ot::TNetz& net : body.Nets) n += net.Triangles().Size();
    return n;
}

// The body centred on the origin, the camera at `eye` looking at it, the light beside the camera.
bool WriteScene(std::unique_ptr<ot::TKoerper> body, const ot::TVektor& eye,
                const std::filesystem::path& path) {
    ot::TSzene scene;
    const ot::TVektor c = body->GetCenter();
    body->Translate(-c.a, -c.b, -c.c, false);
    scene.AddBody(std::move(body));
    scene.Camera.SetPosition(eye.a, eye.b, eye.c);
    scene.Camera.SetAimVector(-eye.a, -eye.b, -eye.c);
    scene.Camera.SetResolution(640, 400);
    scene.Camera.UpdateViewPlane();
    if (auto* light = dynamic_cast<ot::TLichtquelle*>(scene.Lights.First()))
        light->SetPosition(eye.a + 0.6 * eye.c, eye.b + 0.4 * eye.c, eye.c);
    return scene.Save(path) == ot::TSaveResult::Ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: generator-bench [DIR]\n");
        return 1;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ot::TApplication app(argc, argv, "generator-bench");
    // Nobody answers a dialog here: one that asks ends the bench with a line and status 1.
    app.SetUnattended("generator-bench");

    const ot::TGlyphFont font({.Height = 60, .Weight = 900, .Face = "Arial"});
    std::string line;
    while (line.size() < 100) line += "Scenova";
    line.resize(100);
    std::printf("text body, 100 letters of %s, depth 20:\n", font.FaceName().c_str());
    for (int precision = ot::MinPrecision; precision <= ot::MaxPrecision; ++precision) {
        std::size_t triangles = 0;
        const double s = BestSeconds([&] {
            auto body = ot::MakeTextBody(ot::FlattenTextOutline(ot::ReadRawText(font, line), precision), 20.0,
                                         nullptr);
            triangles = Triangles(*body);
        });
        std::printf("  subdivision %d: %8.3f s, %zu triangles\n", precision, s, triangles);
    }
    std::size_t triangles = 0;
    const double mountain =
        BestSeconds([&] { triangles = Triangles(*ot::TGebirge({.Subdivisions = 6}).Generate(true)); });
    std::printf("mountain, 6 subdivisions, shared vertices: %.3f s, %zu triangles\n", mountain, triangles);

    if (argc == 2) {
        const std::filesystem::path dir = argv[1];
        auto text =
            ot::MakeTextBody(ot::FlattenTextOutline(ot::ReadRawText(font, "Größe 8B"), 3), 20.0, nullptr);
        auto land = ot::TGebirge({.Subdivisions = 6, .Steepness = 3.0}).Generate(true);
        if (!WriteScene(std::move(text), {-30, 40, 330}, dir / "text.szn") ||
            !WriteScene(std::move(land), {-200, 260, 400}, dir / "gebirge.szn")) {
            std::fprintf(stderr, "generator-bench: the scenes cannot be written to %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
