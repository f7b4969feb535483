// drag-bench SCENE.szn: opens the scene in a scene window of the designer (offscreen unless a
// display is set), 800 x 600 pixels at zoom 1, with the camera window beside it, and prints what
// one mouse move costs during a drag - the tool's handling and the repaints of the view and of
// the windows that follow it - when
// moving a marked body with the transform frame, scaling it by a corner, rotating it, and
// dragging a light and the camera: the median and the largest of the steps, after a warm-up.

#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/views/camera_interaction.h"
#include "designer/views/light_interaction.h"
#include "designer/views/szn_window.h"
#include "resources/scenova/scenova_commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Steps = 60;
constexpr int Width = 800, Height = 600;

ot::TMouseEvent Event(ot::TPoint p, ot::TMouseButton b = ot::TMouseButton::None) {
    ot::TMouseEvent e;
    e.Pos = p;
    e.Button = b;
    e.LeftDown = true;
    return e;
}

// Presses at `from`, moves in Steps steps along `step`, releases; the times of the moves.
std::vector<double> TimeDrag(ot::TApplication& app, ot::TSZNWindow& w, ot::TPoint from,
                             const std::function<ot::TPoint(int)>& step) {
    w.MouseDown(Event(from, ot::TMouseButton::Left));
    w.RepaintNow();
    std::vector<double> times;
    for (int i = 1; i <= Steps; ++i) {
        const auto start = Clock::now();
        w.MouseMove(Event(step(i)));
        // Every window that heard of the step paints before the next one: the camera window too.
        app.PumpMessages();
        w.RepaintNow();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    w.MouseUp(Event(step(Steps), ot::TMouseButton::Left));
    app.PumpMessages();
    w.RepaintNow();
    return times;
}

void Report(const char* what, std::vector<double> t) {
    std::sort(t.begin(), t.end());
    std::printf("%-28s median %7.2f ms   max %7.2f ms\n", what, t[t.size() / 2], t.back());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: drag-bench SCENE.szn\n");
        return 1;
    }
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A profile of its own: nothing of the user's settings is read or written.
    const auto profile = std::filesystem::temp_directory_path() / "drag-bench.ini";
    int qtArgc = 1;
    ot::TDesignerApp app(qtArgc, argv, profile);
    // Nobody answers a dialog here: one that asks ends the bench with a line and status 1.
    app.Application().SetUnattended("drag-bench");
    ot::TMainWindow& main = app.InitMainWindow();
    main.SetClientSize(2 * Width + 100, Height + 100);
    main.Show();
    if (!main.LoadScene(argv[1])) {
        std::fprintf(stderr, "drag-bench: %s cannot be read as a scene\n", argv[1]);
        return 1;
    }
    auto docs = main.DocumentWindows();
    auto* w = docs.empty() ? nullptr : dynamic_cast<ot::TSZNWindow*>(docs.back());
    if (!w || w->Scene().Bodies.Empty()) {
        std::fprintf(stderr, "drag-bench: %s holds no body to drag\n", argv[1]);
        return 1;
    }
    main.CommandArrived(ot::scenova::Cmd::OpenCameraWindow);
    main.TileChildren();
    main.ActivateChild(*w);
    w->SetClientSize(Width, Height);
    app.Application().PumpMessages();
    w->Send(ot::TToOriginMsg{});
    w->RepaintNow();
    std::printf("%s: %zu bodies, %d x %d pixels\n", argv[1], w->Scene().Bodies.Size(), w->ClientSize().X,
                w->ClientSize().Y);

    // The frame around the first body, in the middle of the window.
    ot::TKoerper& body = *w->Scene().Bodies.First();
    w->CenterOn3D(body.GetCenter());
    w->Marks().Add(body);
    w->RepaintNow();
    auto* frame = w->Frame();
    if (!frame) {
        std::fprintf(stderr, "drag-bench: the first body has no frame\n");
        return 1;
    }
    const auto lo = body.GetMinimum(), hi = body.GetMaximum();
    const ot::TPoint centre = w->ProjectPoint((lo + hi) / 2);
    const ot::TPoint corner = w->WorldToScreen(ot::ViewPlanePoint(w->View(), hi));
    // Inside the frame, away from the pivot mark.
    const ot::TPoint inside{centre.X + (corner.X - centre.X) / 2, centre.Y + (corner.Y - centre.Y) / 2};
    auto& a = app.Application();
    Report("move a body", TimeDrag(a, *w, inside, [&](int i) {
               return ot::TPoint{inside.X + i, inside.Y + i / 2};
           }));
    const ot::TPoint c0 = w->WorldToScreen(ot::ViewPlanePoint(w->View(), body.GetMaximum()));
    Report("scale it by a corner", TimeDrag(a, *w, c0, [&](int i) { return ot::TPoint{c0.X + i, c0.Y}; }));
    frame = w->Frame();
    if (frame) frame->Command(ot::scenova::Cmd::RotateMode);
    const ot::TPoint c1 = w->WorldToScreen(ot::ViewPlanePoint(w->View(), body.GetMaximum()));
    Report("rotate it", TimeDrag(a, *w, c1, [&](int i) { return ot::TPoint{c1.X - i, c1.Y - i}; }));

    // A light and the camera, activated by a click on their marks.
    w->Marks().Clear();
    if (auto* light = dynamic_cast<ot::TLightInteraction*>(w->LightHandle(0))) {
        w->CenterOn(ot::ViewPlanePoint(w->View(), light->Light().GetPosition()));
        const ot::TPoint m = w->WorldToScreen(ot::ViewPlanePoint(w->View(), light->Light().GetPosition()));
        w->MouseDown(Event(m, ot::TMouseButton::Left));
        w->MouseUp(Event(m, ot::TMouseButton::Left));
        Report("drag a light", TimeDrag(a, *w, m, [&](int i) { return ot::TPoint{m.X + i, m.Y + i}; }));
        light->End();
    }
    if (auto* camera = dynamic_cast<ot::TCameraInteraction*>(w->CameraHandle())) {
        w->CenterOn(ot::ViewPlanePoint(w->View(), camera->Camera().GetPosition()));
        const ot::TPoint m = w->WorldToScreen(ot::ViewPlanePoint(w->View(), camera->Camera().GetPosition()));
        w->MouseDown(Event(m, ot::TMouseButton::Left));
        w->MouseUp(Event(m, ot::TMouseButton::Left));
        Report("drag the camera", TimeDrag(a, *w, m, [&](int i) { return ot::TPoint{m.X - i, m.Y + i}; }));
        camera->End();
    }
    main.SetModified(false);
    main.Destroy();
    app.Application().PumpMessages();
    std::filesystem::remove(profile);
    return 0;
}
