// render-bench SCENE.szn OUT.bmp: loads the scene and renders it through the render job at the
// camera's resolution with the settings of WIN.INI (writing none back), then prints how long
// each phase took, the teardown after the picture is written (the job and the scene let go)
// among them. Exit 0, or 1 with a message.

#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "platform/system/win_ini.h"
#include "render/octree.h"
#include "render/render_host.h"
#include "render/render_job.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Sends the job's messages to stderr. A string_view need not end in a zero byte, so caption and
// text are printed with their lengths; the icon is dropped.
struct TConsoleHost : ot::TRenderHost {
    void ShowMessage(std::string_view caption, std::string_view text, ot::TMessageIcon) override {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(caption.size()), caption.data(),
                     static_cast<int>(text.size()), text.data());
    }
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render-bench SCENE.szn OUT.bmp\n");
        return 1;
    }
    // The clock starts before the scene is read, so the total below also covers reading the
    // settings and counting the octree, which no single phase shows.
    auto started = Clock::now();
    auto scene = ot::TSzene::Load(argv[1]);
    if (!scene) {
        std::fprintf(stderr, "render-bench: %s cannot be read as a scene\n", argv[1]);
        return 1;
    }
    auto loaded = Clock::now();

    ot::TRenderSettings settings(ot::TWinIni::DefaultPath());
    // Comes before the resolution is set, so that the camera's size is not written to the user's
    // WIN.INI.
    settings.SetWriteBack(false);
    const ot::TKamera::TResolution size = scene->Camera.GetResolution();
    // A setter returns false for a size it does not accept; the bench then ends instead of timing
    // another resolution.
    if (!settings.SetResolutionX(size.Width) || !settings.SetResolutionY(size.Height)) {
        std::fprintf(stderr,
                     "render-bench: the camera's resolution %d x %d lies outside 2 x 2 .. 800 x 600\n",
                     size.Width, size.Height);
        return 1;
    }

    // Declared before the job, which gets its address: on an early return locals go in reverse
    // order, so the job is destroyed before the host and the scene.
    TConsoleHost host;
    auto job = std::make_unique<ot::TRenderJob>(&host, *scene, settings, false, true, argv[2],
                                                settings.MappingbitmapsPfad);
    if (!job->Prepare()) {
        std::fprintf(stderr, "render-bench: the render could not be prepared\n");
        return 1;
    }
    // Counted while the job still exists, because the tree is reached through it. Without an
    // octree all three stay 0.
    std::size_t triangles = 0, cells = 0, references = 0;
    if (const ot::TOctree* tree = job->Octree()) {
        triangles = tree->Mesh().Size();
        cells = tree->AllCells().size();
        for (const ot::TOctreeCell& c : tree->AllCells()) {
            references += c.RefCount();
        }
    }
    job->Start();
    auto result = job->Render();
    if (!result.Done) {
        std::fprintf(stderr, "render-bench: the render did not complete\n");
        return 1;
    }
    // Copied out of the job, since the line with the times is printed after the job is gone.
    const ot::TRenderJob::TPhaseTimes t = job->PhaseTimes();
    auto written = Clock::now();
    // The job goes first because it was built on a reference to the scene.
    job.reset();
    scene.reset();
    auto finished = Clock::now();
    std::printf("%s: %d x %d, %zu triangles, %zu octree cells, %zu references\n", argv[1],
                settings.ResolutionX, settings.ResolutionY, triangles, cells, references);
    std::printf("load %.3f s, bodies %.3f s, octree %.3f s, pixels %.3f s, output %.3f s, teardown %.3f s, "
                "total %.3f s\n",
                Seconds(loaded - started), t.Bodies.count(), t.Octree.count(), t.Pixels.count(),
                t.Output.count(), Seconds(finished - written), Seconds(finished - started));
    return 0;
}
