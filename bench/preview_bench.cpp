// preview-bench SCENE.szn [WIDTH HEIGHT]: draws the scene through its camera as the raytracer's
// and the designer's camera windows do, into a picture of the window's size (default 640 x 480),
// in every display mode, and prints how long one drawing takes (the best of five).

#include "core/dialogs/surface_canvas.h"
#include "core/scene/szene.h"
#include "platform/gui/application.h"
#include "platform/gui/surface.h"
#include "render/kam_out.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Runs = 5;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: preview-bench SCENE.szn [WIDTH HEIGHT]\n");
        return 1;
    }
    ot::TApplication app(argc, argv, "preview-bench");
    // Nobody answers a dialog here: one that asks ends the bench with a line and status 1.
    app.SetUnattended("preview-bench");
    const int width = argc == 4 ? std::atoi(argv[2]) : 640, height = argc == 4 ? std::atoi(argv[3]) : 480;
    auto scene = ot::TSzene::Load(argv[1]);
    if (!scene) {
        std::fprintf(stderr, "preview-bench: %s cannot be read as a scene\n", argv[1]);
        return 1;
    }
    ot::TKamOut view(scene.get(), &scene->Camera);
    scene->Camera.UpdateViewPlane();
    view.SetupFromCamera();
    const std::pair<const char*, ot::TDisplayMode> modes[] = {
        {"full wire frame", ot::TDisplayMode::FullWireFrame},
        {"every third line", ot::TDisplayMode::EveryThirdLine},
        {"bounding boxes", ot::TDisplayMode::BoundingBoxes},
        {"painter white", ot::TDisplayMode::PainterWhite},
        {"painter shaded", ot::TDisplayMode::PainterShaded}};
    const ot::TKamera::TResolution size = scene->Camera.GetResolution();
    std::printf("%s: %d x %d window, camera %d x %d\n", argv[1], width, height, size.Width, size.Height);
    for (const auto& [name, mode] : modes) {
        double best = 1e9;
        for (int run = 0; run < Runs; ++run) {
            ot::TImage picture(width, height);
            ot::TImagePainter painter(picture);
            auto started = Clock::now();
            painter.Surface().Clear(ot::Colors::White);
            painter.Surface().SetPen(ot::Colors::Black);
            ot::TSurfaceCanvas canvas(painter.Surface());
            view.SetDisplayMode(mode);
            view.Paint(canvas, {0, 0, width, height});
            best = std::min(best, std::chrono::duration<double>(Clock::now() - started).count());
        }
        std::printf("  %-17s %.3f s\n", name, best);
    }
    return 0;
}
