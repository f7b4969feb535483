// Measures loading and saving a scene: file-bench IN OUT loads IN and saves it as OUT, each by
// its extension (a scene ".szn" or a drawing ".dxf", imported into a new scene and exported),
// and prints the counts of bodies, nets and triangles and the time of each step.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/dxf/dxf_export.h"
#include "designer/dxf/dxf_import.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using TClock = std::chrono::steady_clock;

// The steady clock never steps back, so a change of the system time during a run cannot distort
// the figure.
double Seconds(TClock::time_point since) {
    return std::chrono::duration<double>(TClock::now() - since).count();
}

// Returns the extension with its dot in lower case, so "A.SZN" gives ".szn" and compares equal
// below; a name without an extension gives an empty string, which main turns away.
std::string Extension(const std::filesystem::path& path) {
    std::string e = path.extension().string();
    // The detour through unsigned char is needed because tolower is undefined for negative values
    // other than EOF, which bytes above 127 become where char is signed.
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

struct TCounts {
    std::size_t Bodies = 0, Nets = 0, Triangles = 0;
};

// Tallies mesh objects only: an object that is no TNetzKoerper adds to none of the three counts.
// Lights pass through the same lambda, so a light that is a mesh counts as a body here.
TCounts Count(const ot::TSzene& scene) {
    TCounts n;
    auto add = [&n](const ot::TKoerper& object) {
        auto* mesh = dynamic_cast<const ot::TNetzKoerper*>(&object);
        if (!mesh) return;
        ++n.Bodies;
        for (const ot::TNetz& net : mesh->Nets) {
            ++n.Nets;
            n.Triangles += net.Triangles().Size();
        }
    };
    for (const ot::TKoerper& b : scene.Bodies) add(b);
    for (const ot::TKoerper& l : scene.Lights) add(l);
    return n;
}

// Prints the messages of the DXF exchange; the progress is not shown.
struct TConsoleReporter : ot::TDxfReporter {
    void SetStatusText(std::string_view) override {}
    void SetLineCount(std::uint32_t) override {}
    void ShowMessage(const ot::TDxfText& caption, const ot::TDxfText& text, ot::TMessageIcon) override {
        // The precision in %.*s bounds the output by the length of the text, so it need not end in
        // a null; printf wants that precision as an int, hence the casts.
        std::fprintf(stderr, "file-bench: %.*s: %.*s\n", static_cast<int>(caption.Text.size()),
                     caption.Text.data(), static_cast<int>(text.Text.size()), text.Text.data());
    }
};

// Returns null when no scene came out. For a DXF the pointer that the import fills is the only
// sign of success consulted here.
std::unique_ptr<ot::TSzene> Load(const std::filesystem::path& path) {
    if (Extension(path) == ".szn") return ot::TSzene::Load(path);
    TConsoleReporter reporter;
    std::unique_ptr<ot::TSzene> scene;
    ot::TDxfImport(reporter).Import(scene, path);
    return scene;
}

// Takes every extension but .szn for DXF; main has already narrowed the choice to these two. Both
// branches reduce their result to a bool.
bool Save(const ot::TSzene& scene, const std::filesystem::path& path) {
    if (Extension(path) == ".szn") return scene.Save(path) == ot::TSaveResult::Ok;
    TConsoleReporter reporter;
    return ot::TDxfExport(reporter).Export(&scene, path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: file-bench IN OUT   (.szn or .dxf)\n");
        return 1;
    }
    const std::filesystem::path in = argv[1], out = argv[2];
    // Both names are checked before anything is loaded, so an unusable OUT is reported without
    // first waiting for a long load.
    for (const auto& p : {in, out})
        if (Extension(p) != ".szn" && Extension(p) != ".dxf") {
            std::fprintf(stderr, "file-bench: %s: unknown file type\n", p.c_str());
            return 1;
        }

    auto start = TClock::now();
    std::unique_ptr<ot::TSzene> scene = Load(in);
    // Read directly after the load, so that neither the count nor the printing enters the figure.
    double loadTime = Seconds(start);
    if (!scene) {
        std::fprintf(stderr, "file-bench: %s cannot be loaded\n", in.c_str());
        return 1;
    }
    TCounts n = Count(*scene);
    std::printf("bodies: %zu\nnets: %zu\ntriangles: %zu\n", n.Bodies, n.Nets, n.Triangles);
    std::printf("load: %.3f s\n", loadTime);

    start = TClock::now();
    const bool saved = Save(*scene, out);
    double saveTime = Seconds(start);
    if (!saved) {
        std::fprintf(stderr, "file-bench: %s cannot be saved\n", out.c_str());
        return 1;
    }
    std::printf("save: %.3f s\n", saveTime);
    // The sum of the two measured spans; the time for counting and printing between them is left
    // out.
    std::printf("total: %.3f s\n", loadTime + saveTime);
    return 0;
}
