// view-bench SCENE.szn: opens the scene in a scene window of the designer (offscreen unless a
// display is set), 800 x 600 pixels at zoom 1, and prints how long a full repaint takes in each
// view and display mode, flat and in 3D: the median of five, after one to warm up. Then the same
// for the camera window at 800 x 600, in each display mode and while a drag is under way.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/shell/kamera_window.h"
#include "designer/views/szn_window.h"
#include "platform/system/win_ini.h"
#include "resources/scenova/scenova_commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Runs = 5;
constexpr int Width = 800, Height = 600;

template <class Invalidate>
double MedianRepaint(ot::TWindow& w, Invalidate invalidate) {
    std::vector<double> times;
    for (int i = 0; i <= Runs; ++i) {
        invalidate();
        const auto start = Clock::now();
        w.RepaintNow();
        const double s = std::chrono::duration<double>(Clock::now() - start).count();
        if (i > 0) times.push_back(s);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: view-bench SCENE.szn\n");
        return 1;
    }
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A profile of its own: nothing of the user's settings is read or written.
    const auto profile = std::filesystem::temp_directory_path() / "view-bench.ini";
    int qtArgc = 1;
    ot::TDesignerApp app(qtArgc, argv, profile);
    // Nobody answers a dialog here: one that asks ends the bench with a line and status 1.
    app.Application().SetUnattended("view-bench");
    ot::TMainWindow& main = app.InitMainWindow();
    main.SetClientSize(Width + 100, Height + 100);
    main.Show();
    if (!main.LoadScene(argv[1])) {
        std::fprintf(stderr, "view-bench: %s cannot be read as a scene\n", argv[1]);
        return 1;
    }
    auto docs = main.DocumentWindows();
    auto* w = docs.empty() ? nullptr : dynamic_cast<ot::TSZNWindow*>(docs.back());
    if (!w) {
        std::fprintf(stderr, "view-bench: the scene window did not open\n");
        return 1;
    }
    w->SetClientSize(Width, Height);
    app.Application().PumpMessages();
    w->Send(ot::TToOriginMsg{});

    std::size_t triangles = 0;
    for (ot::TKoerper& b : w->Scene().Bodies)
        if (auto* m = dynamic_cast<ot::TNetzKoerper*>(&b))
            for (const ot::TNetz& n : m->Nets) triangles += n.Triangles().Size();
    std::printf("%s: %zu bodies, %zu triangles, %d x %d pixels\n", argv[1], w->Scene().Bodies.Size(),
                triangles, w->ClientSize().X, w->ClientSize().Y);
    std::printf("%-6s %-4s %10s %10s %10s %10s %10s\n", "view", "dim", "full 175", "third 176", "boxes 177",
                "white 199", "shaded 200");
    const ot::TDisplayMode modes[] = {ot::TDisplayMode::FullWireFrame, ot::TDisplayMode::EveryThirdLine,
                                      ot::TDisplayMode::BoundingBoxes, ot::TDisplayMode::PainterWhite,
                                      ot::TDisplayMode::PainterShaded};
    const char* names[] = {"XY", "YZ", "XZ"};
    for (int view = 0; view < 3; ++view) {
        if (view == 0) w->CmViewXY();
        if (view == 1) w->CmViewYZ();
        if (view == 2) w->CmViewXZ();
        for (bool three : {false, true}) {
            if (three) {
                w->UpdateDepthReference();
                w->CmView3D();
            } else {
                w->CmView2D();
            }
            std::printf("%-6s %-4s", names[view], three ? "3D" : "2D");
            for (ot::TDisplayMode mode : modes) {
                w->SetDisplayMode(mode);
                std::printf(" %9.3fs", MedianRepaint(*w, [w] { w->InvalidateScene(); }));
            }
            std::printf("\n");
        }
    }

    // The camera window: the scene through its camera, scaled to fit the window.
    main.CommandArrived(ot::scenova::Cmd::OpenCameraWindow);
    auto* camera = dynamic_cast<ot::TKameraWindow*>(main.CameraWindow());
    if (!camera) return 1;
    camera->SetClientSize(Width, Height);
    app.Application().PumpMessages();
    std::printf("%-11s %10s %10s %10s %10s %10s %10s\n", "camera", "full 175", "third 176", "boxes 177",
                "white 199", "shaded 200", "drag");
    std::printf("%-11s", "");
    for (ot::TDisplayMode mode : modes) {
        camera->SetDisplayMode(mode);
        std::printf(" %9.3fs", MedianRepaint(*camera, [camera] { camera->Invalidate(); }));
    }
    camera->SetDisplayMode(ot::TDisplayMode::PainterShaded);
    camera->Send(ot::TCameraDragStartMsg{});
    std::printf(" %9.3fs\n", MedianRepaint(*camera, [camera] { camera->Invalidate(); }));
    camera->Send(ot::TCameraDragEndMsg{});
    main.Destroy();
    app.Application().PumpMessages();
    std::filesystem::remove(profile);
    return 0;
}
