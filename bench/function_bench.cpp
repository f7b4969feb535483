// function-bench: builds the largest function body (249 x 249 steps, 124,002 triangles) several
// times and prints the best and the median build time, then saves it in a scene, reads the scene
// back and checks that every triangle returned.
// function-bench templates DIR: writes one scene per template of the function-body dialog into
// DIR (NN_name.szn), each body centred before a camera that sees all of it, for render-bench.
// Exit 0, or 1 with a message.

#include "core/scene/kamera.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/generators/formula/formula.h"
#include "designer/generators/function/funktions_koerper_eingabe.h"
#include "platform/gui/string_table.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace Field = ot::scenova::FunctionField;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The cast to a reference throws std::bad_cast for a body that is not a mesh, so callers must pass
// a TNetzKoerper.
std::size_t Triangles(const ot::TKoerper& body) {
    std::size_t n = 0;
    for (const ot::TNetz& net : dynamic_cast<const ot::TNetzKoerper&>(body).Nets) n += net.Triangles().Size();
    return n;
}

// The largest body the dialog can make: a free parametric surface with four formulas per point.
ot::TFunktionsKoerperEingabe Largest() {
    auto in = ot::TFunktionsKoerperEingabe::Defaults(3);
    in[Field::F] = "sin(v1)*cos(v2)";
    in[Field::X] = "v1";
    in[Field::Y] = "F*2+sqrt(abs(v1-v2))";
    in[Field::Z] = "v2";
    // Two triangles per step cell: 249 * 249 * 2 = 124,002.
    in[Field::Steps1] = "249";
    in[Field::Steps2] = "249";
    return in;
}

// Returns the exit status for main: 0 only if the reloaded body has as many triangles as the one
// built.
int Measure() {
    std::vector<double> times;
    std::unique_ptr<ot::TFunktionsKoerper> body;
    // An odd number of runs leaves one middle value after sorting: with 7 times, index 7 / 2 = 3
    // has three on either side.
    for (int run = 0; run < 7; ++run) {
        const auto start = Clock::now();
        auto built = ot::BuildFunktionsKoerper(Largest());
        times.push_back(Seconds(start));
        // The comma operator drops the result of fprintf and returns 1.
        if (!built.Body) return std::fprintf(stderr, "function-bench: %s\n", built.Error.data()), 1;
        // Keeps the last body for the save test. The body of the run before is freed here, outside
        // the timed span.
        body = std::move(built.Body);
    }
    std::sort(times.begin(), times.end());
    // Counted now because the body moves into the scene below, which leaves this pointer null.
    const std::size_t triangles = Triangles(*body);
    std::printf("largest body: %zu triangles over %zu vertices, built in %.3f s (best), %.3f s (median)\n",
                triangles, body->Nets.First()->Vertices().Size(), times.front(), times[times.size() / 2]);

    const auto path = std::filesystem::temp_directory_path() / "function-bench.szn";
    ot::TSzene scene;
    scene.AddBody(std::move(body));
    auto start = Clock::now();
    if (scene.Save(path) != ot::TSaveResult::Ok)
        return std::fprintf(stderr, "function-bench: save failed\n"), 1;
    const double save = Seconds(start);
    start = Clock::now();
    auto back = ot::TSzene::Load(path);
    const double load = Seconds(start);
    if (!back || !back->Bodies.First()) return std::fprintf(stderr, "function-bench: reload failed\n"), 1;
    const std::size_t reloaded = Triangles(*back->Bodies.First());
    // The cast of the reloaded body cannot give null, since Triangles has already cast the same
    // object by reference. The file size is read here, so the file may be removed only afterwards.
    std::printf("saved in %.3f s (%ju bytes), reloaded in %.3f s: %zu triangles in %zu nets (%s)\n", save,
                std::uintmax_t(std::filesystem::file_size(path)), load, reloaded,
                dynamic_cast<ot::TNetzKoerper*>(back->Bodies.First())->Nets.Size(),
                reloaded == triangles ? "all back" : "TRIANGLES LOST");
    std::filesystem::remove(path);
    return reloaded == triangles ? 0 : 1;
}

int WriteTemplates(const std::filesystem::path& dir) {
    // Must come before the LoadString calls below, which turn the numbers in t.Name into text.
    ot::SetProgramStrings(ot::scenova::FunctionBodyStrings());
    std::filesystem::create_directories(dir);
    int number = 0;
    for (const auto& t : ot::scenova::FunctionTemplates()) {
        auto built = ot::BuildFunktionsKoerper(ot::TFunktionsKoerperEingabe::FromTemplate(t));
        if (!built.Body)
            return std::fprintf(stderr, "function-bench: template %d: %s\n", t.Name, built.Error.data()), 1;
        ot::TSzene scene;
        // Moves the centre of the body to the origin, the point at which the camera is aimed
        // below.
        const ot::TVektor c = built.Body->GetCenter();
        built.Body->Translate(-c.a, -c.b, -c.c, false);
        ot::TVektor min, max;
        built.Body->GetBoundingBox(min, max);
        // Half the diagonal of the box is the radius of a sphere around it: a box of 6 x 2 x 3 has
        // the diagonal 7 and the radius 3.5. The lower bound of 1 keeps the camera off the origin
        // when the body is tiny or empty.
        const double radius = std::max(0.5 * (max - min).Length(), 1.0);
        built.Body->Name = ot::LoadString(t.Name);
        scene.AddBody(std::move(built.Body));

        constexpr double ViewAngle = 46.0, Margin = 1.15;
        // A sphere touches the edge of a view cone at radius / sin(half the angle); dividing by
        // 360 instead of 180 halves the angle while converting it to radians. For radius 10, 10 /
        // sin(23°) is about 25.6, and the margin makes it 29.4.
        const double distance = Margin * radius / std::sin(ViewAngle * ot::geom::Pi / 360.0);
        const ot::TVektor direction = ot::TVektor(0.55, 0.6, 0.9).Normalized();
        const ot::TVektor eye = direction * distance;
        scene.Camera.SetPosition(eye.a, eye.b, eye.c);
        // The eye negated is the vector from the camera to the origin, where the body now lies.
        scene.Camera.SetAimVector(-eye.a, -eye.b, -eye.c);
        scene.Camera.SetViewAngle(ViewAngle);
        scene.Camera.SetResolution(240, 180);
        scene.Camera.UpdateViewPlane();
        // Without a first light, or with one of another type, the cast gives null and the lights
        // stay as they are.
        if (auto* light = dynamic_cast<ot::TLichtquelle*>(scene.Lights.First())) {
            const ot::TVektor l = ot::TVektor(0.3, 1.0, 0.6).Normalized() * (3 * distance);
            light->SetPosition(l.a, l.b, l.c);
        }
        char name[64];
        // The counter is raised before use, so the files start at 01; two digits keep them in
        // order when sorted by name. The second number is the string number, whose text is printed
        // beside the file name.
        std::snprintf(name, sizeof name, "%02d_%d.szn", ++number, t.Name);
        if (scene.Save(dir / name) != ot::TSaveResult::Ok)
            return std::fprintf(stderr, "function-bench: %s not saved\n", name), 1;
        std::printf("%s %s\n", name, ot::LoadString(t.Name).c_str());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The word "templates" without a directory does not match here and ends in the usage message.
    if (argc == 3 && std::string(argv[1]) == "templates") return WriteTemplates(argv[2]);
    if (argc != 1) {
        std::fprintf(stderr, "usage: function-bench | function-bench templates DIR\n");
        return 1;
    }
    return Measure();
}
