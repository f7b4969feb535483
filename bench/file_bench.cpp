// Measures loading and saving a scene: file-bench IN OUT loads IN and saves it as OUT, each by
// its extension, and prints the counts of bodies, nets and triangles and the time of each step.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point since) {
    return std::chrono::duration<double>(TClock::now() - since).count();
}

std::string Extension(const std::filesystem::path& path) {
    std::string e = path.extension().string();
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e;
}

struct TCounts {
    std::size_t Bodies = 0, Nets = 0, Triangles = 0;
};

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

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: file-bench IN OUT   (.szn)\n");
        return 1;
    }
    const std::filesystem::path in = argv[1], out = argv[2];
    for (const auto& p : {in, out})
        if (Extension(p) != ".szn") {
            std::fprintf(stderr, "file-bench: %s: unknown file type\n", p.c_str());
            return 1;
        }

    auto start = TClock::now();
    std::unique_ptr<ot::TSzene> scene = ot::TSzene::Load(in);
    double loadTime = Seconds(start);
    if (!scene) {
        std::fprintf(stderr, "file-bench: %s cannot be loaded\n", in.c_str());
        return 1;
    }
    TCounts n = Count(*scene);
    std::printf("bodies: %zu\nnets: %zu\ntriangles: %zu\n", n.Bodies, n.Nets, n.Triangles);
    std::printf("load: %.3f s\n", loadTime);

    start = TClock::now();
    ot::TSaveResult saved = scene->Save(out);
    double saveTime = Seconds(start);
    if (saved != ot::TSaveResult::Ok) {
        std::fprintf(stderr, "file-bench: %s cannot be saved\n", out.c_str());
        return 1;
    }
    std::printf("save: %.3f s\n", saveTime);
    std::printf("total: %.3f s\n", loadTime + saveTime);
    return 0;
}
