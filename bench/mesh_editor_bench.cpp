// mesh-editor-bench [N]: opens the mesh editor of the designer (offscreen unless a display is set)
// on a flat net of 2 N^2 triangles (N = 100: 20,000) and prints what a user's step costs there,
// the window's repaint included: marking half of the vertices with a rubber band, marking one by
// a click, moving the marks by the transform frame's hook, and deleting them; then the
// orientation correction of a closed body of about as many triangles, a third of them flipped.
// Each figure is the median of a few runs and the largest of them.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/editors/mesh/ntz_window.h"
#include "designer/editors/mesh/orientation_correction.h"
#include "resources/scenova/scenova_commands.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int Runs = 5;
constexpr int Width = 800, Height = 600;

double Milliseconds(const std::function<void()>& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Report(const char* what, std::vector<double> t) {
    std::sort(t.begin(), t.end());
    std::printf("%-36s median %8.2f ms   max %8.2f ms\n", what, t[t.size() / 2], t.back());
}

ot::TMouseEvent Event(ot::TPoint p, ot::TMouseButton b, bool down) {
    ot::TMouseEvent e;
    e.Pos = p;
    e.Button = b;
    e.LeftDown = down;
    return e;
}

// A flat grid of n x n quads in the front view, 2 units apart, centred on the origin.
std::unique_ptr<ot::TNetzKoerper> Grid(int n) {
    auto body = std::make_unique<ot::TNetzKoerper>();
    body->Name = "Gitter";
    ot::TNetz& net = *body->AppendNets(std::make_unique<ot::TNetz>());
    const double h = n;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const double x = 2.0 * i - h, y = 2.0 * j - h;
            net.AddQuad({x, y, 0}, {x + 2, y, 0}, {x + 2, y + 2, 0}, {x, y + 2, 0}, true);
        }
    net.ReleaseSharingIndex();
    return body;
}

// A closed box whose faces are grids of n x n quads, every third triangle turned.
std::unique_ptr<ot::TNetzKoerper> ScrambledBox(int n) {
    auto body = std::make_unique<ot::TNetzKoerper>();
    ot::TNetz& net = *body->AppendNets(std::make_unique<ot::TNetz>());
    auto face = [&](const ot::TVektor& o, const ot::TVektor& u, const ot::TVektor& v) {
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const ot::TVektor p = o + u * double(i) + v * double(j);
                net.AddQuad(p, p + u, p + u + v, p + v, true);
            }
    };
    const ot::TVektor X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
    const double s = n;
    face({0, 0, 0}, Y, X);
    face({0, 0, s}, X, Y);
    face({0, 0, 0}, X, Z);
    face({0, s, 0}, Z, X);
    face({0, 0, 0}, Z, Y);
    face({s, 0, 0}, Y, Z);
    int k = 0;
    for (ot::TDreieck& t : net.EditTriangles())
        if (k++ % 3 == 0) {
            ot::TPunkt* p = t.Corner(0);
            t.SetCorner(0, t.Corner(1));
            t.SetCorner(1, p);
        }
    return body;
}

std::size_t TriangleCount(const ot::TNetzKoerper& body) {
    std::size_t n = 0;
    for (const ot::TNetz& net : body.Nets) n += net.Triangles().Size();
    return n;
}

} // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::max(2, std::atoi(argv[1])) : 100;
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto dir = std::filesystem::temp_directory_path() / "mesh-editor-bench";
    std::filesystem::create_directories(dir);
    {
        ot::TSzene scene;
        scene.AddBody(Grid(n));
        if (scene.Save(dir / "grid.szn") != ot::TSaveResult::Ok) {
            std::fprintf(stderr, "mesh-editor-bench: %s cannot be written\n", (dir / "grid.szn").c_str());
            return 1;
        }
    }
    int qtArgc = 1;
    ot::TDesignerApp app(qtArgc, argv, dir / "WIN.INI");
    // Nobody answers a dialog here: one that asks ends the bench with a line and status 1.
    app.Application().SetUnattended("mesh-editor-bench");
    ot::TMainWindow& main = app.InitMainWindow();
    main.SetClientSize(Width + 100, Height + 100);
    main.Show();
    if (!main.LoadScene(dir / "grid.szn")) {
        std::fprintf(stderr, "mesh-editor-bench: the grid scene cannot be read\n");
        return 1;
    }
    auto& body = static_cast<ot::TNetzKoerper&>(*main.Scene()->Bodies.First());
    main.OpenMeshEditor(body);
    auto docs = main.DocumentWindows();
    auto* w = dynamic_cast<ot::TNTZWindow*>(docs.back());
    if (!w) {
        std::fprintf(stderr, "mesh-editor-bench: the mesh editor did not open\n");
        return 1;
    }
    main.ActivateChild(*w);
    w->SetClientSize(Width, Height);
    auto& a = app.Application();
    a.PumpMessages();
    // The whole grid on screen: a pixel per unit.
    w->CenterOn({0.0, 0.0});
    w->CmZoomNormal();
    for (double span = 2.0 * n; span > Height; span /= 2) w->CmZoomOut();
    w->RepaintNow();
    std::printf("mesh editor on %zu triangles, %zu vertices, %d x %d pixels\n", TriangleCount(body),
                body.Nets.First()->Vertices().Size(), w->ClientSize().X, w->ClientSize().Y);

    std::vector<double> band, click, move, erase;
    const ot::TPoint lo = w->WorldToScreen(-n - 1.0, -n - 1.0), hi = w->WorldToScreen(1.0, n + 1.0);
    for (int run = 0; run < Runs; ++run) {
        main.CommandArrived(ot::scenova::Cmd::ClearMarks);
        a.PumpMessages();
        w->RepaintNow();
        band.push_back(Milliseconds([&] {
            w->MouseDown(Event(lo, ot::TMouseButton::Left, true));
            w->MouseMove(Event(hi, ot::TMouseButton::None, true));
            w->MouseUp(Event(hi, ot::TMouseButton::Left, false));
            w->RepaintNow();
        }));
        const ot::TPoint vertex = w->WorldToScreen(2.0, 2.0);
        click.push_back(Milliseconds([&] {
            w->MouseDown(Event(vertex, ot::TMouseButton::Left, true));
            w->MouseUp(Event(vertex, ot::TMouseButton::Left, false));
            w->RepaintNow();
        }));
        const double d = run % 2 ? -1.0 : 1.0;
        move.push_back(Milliseconds([&] {
            w->Translate({d, 0.0}, ot::TRechtsKoordSystem{});
            a.PumpMessages();
            w->RepaintNow();
        }));
    }
    std::printf("marked: %zu vertices\n", w->Marks().Size());
    Report("mark half by a rubber band", band);
    Report("mark one by a click", click);
    Report("move the marks", move);

    // Each delete on a fresh copy of the grid.
    for (int run = 0; run < Runs; ++run) {
        auto copy = Grid(n);
        body.Nets = std::move(copy->Nets);
        main.CommandArrived(ot::scenova::Cmd::ClearMarks);
        a.PumpMessages();
        w->MouseDown(Event(lo, ot::TMouseButton::Left, true));
        w->MouseMove(Event(hi, ot::TMouseButton::None, true));
        w->MouseUp(Event(hi, ot::TMouseButton::Left, false));
        w->RepaintNow();
        erase.push_back(Milliseconds([&] {
            w->CmDeletePoints();
            a.PumpMessages();
            w->RepaintNow();
        }));
    }
    std::printf("left after the delete: %zu triangles\n", TriangleCount(body));
    Report("delete the marked points", erase);

    // The correction of a closed box of about 2 N^2 triangles.
    const int side = std::max(2, static_cast<int>(std::lround(n / 2.45)));
    std::vector<double> correct;
    std::size_t boxTriangles = 0;
    for (int run = 0; run < Runs; ++run) {
        auto box = ScrambledBox(side);
        boxTriangles = TriangleCount(*box);
        int questions = 0;
        correct.push_back(Milliseconds(
            [&] { ot::CorrectOrientation(*box, [&](ot::TDreieck&) { return ++questions, true; }); }));
        if (questions != 1) std::printf("the box asked %d questions\n", questions);
    }
    std::printf("closed box of %zu triangles\n", boxTriangles);
    Report("correct the orientation", correct);

    main.SetModified(false);
    main.Destroy();
    a.PumpMessages();
    std::filesystem::remove_all(dir);
    return 0;
}
