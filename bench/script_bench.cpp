// script-bench [OBJECTS FRAMES]: opens the designer's script window (offscreen unless a display
// is set), 800 x 600 pixels, on a scene of OBJECTS cubes (200) whose script runs over FRAMES frames
// (1000), every object with translations, scalings and turns of a few frames each all along
// it and every other row opened to show its three kinds; then prints what one scroll step
// costs, handling and repaint, across the timeline and down the rows: the median and the largest.

#include "core/animation/anim_event_list.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/editors/script/scr_window.h"
#include "designer/generators/primitives/quader.h"
#include "resources/scenova/scenova_commands.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Width = 800, Height = 600;

void Report(const char* what, std::vector<double> t) {
    std::sort(t.begin(), t.end());
    std::printf("%-34s %4zu steps   median %7.2f ms   max %7.2f ms\n", what, t.size(), t[t.size() / 2],
                t.back());
}

// Moves the scroll bar as a user does and paints the window before the next step.
std::vector<double> TimeScroll(ot::TSCRWindow& w, ot::TScrollAxis axis, int to, int step) {
    std::vector<double> times;
    for (int pos = 0; pos <= to; pos += step) {
        const auto start = Clock::now();
        w.SetScrollPos(axis, pos);
        w.Scrolled(axis, pos);
        w.RepaintNow();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    w.SetScrollPos(axis, 0);
    return times;
}

} // namespace

int main(int argc, char** argv) {
    const int objects = argc > 1 ? std::atoi(argv[1]) : 200;
    const int frames = argc > 2 ? std::atoi(argv[2]) : 1000;
    if (objects < 1 || frames < 2 || frames > 32767) {
        std::fprintf(stderr, "usage: script-bench [OBJECTS FRAMES]\n");
        return 1;
    }
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A profile of its own: nothing of the user's settings is read or written.
    const auto profile = std::filesystem::temp_directory_path() / "script-bench.ini";
    int qtArgc = 1;
    ot::TDesignerApp app(qtArgc, argv, profile);
    // Nobody answers a dialog here: one that asks ends the bench with a line and status 1.
    app.Application().SetUnattended("script-bench");
    ot::TMainWindow& main = app.InitMainWindow();
    main.SetClientSize(Width + 100, Height + 100);
    main.Show();
    main.CommandArrived(ot::scenova::Cmd::NewProject);
    app.Application().PumpMessages();
    ot::TSzene& scene = *main.Scene();
    for (int i = 0; i < objects; ++i) {
        auto cube = std::make_unique<ot::TQuader>(i * 3.0, 0, 0, 2, 2, 2);
        cube->Name = "Würfel " + std::to_string(i + 1);
        scene.AddBody(std::move(cube));
    }
    main.SetModified(false);
    main.CommandArrived(ot::scenova::Cmd::AnimationMode);
    app.Application().PumpMessages();
    auto* w = dynamic_cast<ot::TSCRWindow*>(main.ScriptWindow());
    if (!w) {
        std::fprintf(stderr, "script-bench: the script window did not open\n");
        return 1;
    }

    // The script: per object, events of 3 to 7 frames with gaps between, in all three kinds.
    scene.SetFrame(0);
    scene.FrameCount = static_cast<std::int16_t>(frames);
    int events = 0;
    for (ot::TKoerper& body : scene.Bodies) {
        body.Animation = new ot::TAnimEventList;
        for (ot::TAnimEventKind kind : ot::TAnimEventList::Kinds) {
            const int length = 3 + static_cast<int>(kind) % 5;
            for (int s = static_cast<int>(kind); s + length < frames; s += length + 2) {
                auto event = ot::MakeAnimEvent(kind);
                event->SetFrames(static_cast<std::int16_t>(s), static_cast<std::int16_t>(s + length));
                body.Animation->Append(std::move(event));
                ++events;
            }
        }
    }
    w->Relayout();
    int row = 0;
    for (ot::TKoerper& body : scene.Bodies) w->RowOf(body)->Expanded = row++ % 2 == 0;
    w->UpdateScrollRange();
    main.ActivateChild(*w);
    w->SetClientSize(Width, Height);
    app.Application().PumpMessages();
    w->RepaintNow();
    std::printf("%d objects, %d frames, %d events, %d lines, %d x %d pixels\n", objects, frames, events,
                w->TotalLines(), w->ClientSize().X, w->ClientSize().Y);

    Report("scroll along the frames", TimeScroll(*w, ot::TScrollAxis::Horizontal, frames, 10));
    Report("scroll down the rows", TimeScroll(*w, ot::TScrollAxis::Vertical, w->TotalLines(), 4));
    // The far corner: the last frames of the last rows.
    w->SetScrollPos(ot::TScrollAxis::Vertical, w->TotalLines() - 10);
    Report("scroll along the last rows", TimeScroll(*w, ot::TScrollAxis::Horizontal, frames, 25));

    w->SetModified(false);
    main.SetModified(false);
    main.Destroy();
    app.Application().PumpMessages();
    std::filesystem::remove(profile);
    return 0;
}
