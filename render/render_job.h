#pragma once
// TRenderJob: one render of a scene into a BMP file. It prepares the scene (bodies, background,
// camera, the ray octree), traces one primary ray per pixel, writes the pixels into a temporary
// 24-bit image and at the end moves it to the output name or reduces it to an 8-bit palette
// image. Pixels are traced in bands on every core while the calling thread takes part; between
// bands they are stored and the host's messages handled pixel by pixel in row order, so seen
// from outside the job runs on one thread and no handler runs while a ray is under way.

#include "core/geometry/canvas.h"
#include "core/mesh/hit_info.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace ot {

class TBmpFile;
class TDreieck;
class TKoerper;
class TMapping;
class TOctree;
class TRenderHost;
class TRenderSettings;
class TSzene;
class TTracer;

class TRenderJob {
public:
    // The name of the temporary image, before its number and the output's extension.
    static constexpr const char* TempStem = "tmp";
    static constexpr int TempDigits = 5;
    static constexpr int MaxTempNumber = 99999;
    // Mapping bitmaps and the job's own files together may use at most this many handles.
    static constexpr int MaxFileHandles = 255;
    static constexpr int OwnFileHandles = 10;

    struct TResult {
        bool WriteOk = true; // no pixel or file write failed
        bool Done = false;   // every pixel was traced and the output file is complete
    };
    // How long the phases of the last render took (the measuring tools print them).
    struct TPhaseTimes {
        std::chrono::duration<double> Bodies{}, Octree{}, Pixels{}, Output{};
    };

    // frame: -1 for a single image, else the animation frame shown in the progress text. The
    // host may be null (nothing is shown, nothing pumped); scene and settings are borrowed. An
    // output that is a symbolic link is written to the file the link names.
    TRenderJob(TRenderHost* host, TSzene& scene, TRenderSettings& settings, bool showStatus, bool interactive,
               std::filesystem::path outputFile, std::filesystem::path mappingDirectory, int frame = -1);
    TRenderJob(const TRenderJob&) = delete;
    TRenderJob& operator=(const TRenderJob&) = delete;
    ~TRenderJob();

    // Prepares everything; false after a failure (reported) or an abort, with everything the
    // preparation made released again.
    bool Prepare();
    // A hook between Prepare and Render; does nothing.
    void Start() {}
    // The pixel loop and the end of the job.
    TResult Render();
    // From a message handler (or any thread): the job stops at its next pump point.
    void Abort();
    bool IsAborted() const { return AbortFlag.load(std::memory_order_relaxed); }
    // Releases everything the job holds; may be called any number of times.
    void Cleanup();
    void ShowProgress(int percent);

    // The tracing operations on the calling thread, counting the recursion in Depth; the scene
    // must be prepared.
    void Trace(TSzene& scene, const TRay& ray, THitInfo& hit);
    const TKoerper* FindNearestHit(const TRay& ray, THitInfo& hit);
    bool IntersectTriangle(const TRay& ray, const TDreieck& triangle, THitInfo& hit) const;
    void ShadeObjectColor(const TRay& ray, THitInfo& hit, const TKoerper& object) const;
    void ShadeMesh(const TRay& ray, THitInfo& hit, const TKoerper& body);
    TVektor TextureColorAt(const TRay& ray, const THitInfo& hit, const TMapping& mapping) const;

    // Opens a mapping's bitmap (from the mapping directory first) and lays the mapping onto the
    // body; false, after telling the user, when no bitmap opens or none can be placed. Renders
    // reach it only with texturing on, which the preparation switches off.
    bool LoadMappingBitmap(TMapping& mapping, TKoerper& body);

    // The threads that build and trace; 0 (the default) for every core. The picture is the same
    // for any number.
    void SetThreads(int n) { Threads = n; }
    const std::filesystem::path& OutputFile() const { return Output; }
    const std::filesystem::path& TempFile() const { return Temp; }
    const TOctree* Octree() const { return OctreePtr.get(); }
    const TPhaseTimes& PhaseTimes() const { return Times; }
    int RecursionDepth() const { return Depth; }

private:
    void Fail(std::string_view text);
    void SetStatus(std::string_view text);
    void PrepareBodies();
    bool CreateTempImage();
    // The colour of the pixel at the centred position (x, y), as the file stores it.
    TRgb TracePixel(int x, int y) const;
    bool Finish();
    std::filesystem::path FreeTempName(int after) const;

    TRenderHost* Host;
    TSzene& Scene;
    TRenderSettings& Settings;
    bool ShowStatus;
    bool Interactive;
    bool StatusOpen = false;
    TVektor PlaneCentre;
    int HalfWidth = 0, HalfHeight = 0;
    int XEnd = 0, YEnd = 0;
    int PumpInterval = 1;
    std::unique_ptr<TBmpFile> Bitmap;
    std::filesystem::path Output;
    std::filesystem::path Temp;
    bool TempMade = false;
    std::atomic<bool> AbortFlag{false};
    std::filesystem::path MappingDirectory;
    int Frame;
    int Depth = 0;
    int Threads = 0;
    std::unique_ptr<TOctree> OctreePtr;
    // The octree while it is built, for Abort from another thread.
    std::mutex BuildingLock;
    TOctree* Building = nullptr;
    std::unique_ptr<TTracer> Tracer;
    TPhaseTimes Times;
};

} // namespace ot
