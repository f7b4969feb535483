/*
 * Runs one render from a prepared scene to a finished image file. Prepare builds what tracing
 * needs (bodies, camera plane, octree, tracer, temporary bitmap), and Render traces bands of
 * pixels in parallel, then stores them in row order on the calling thread. Finish turns the
 * temporary file into the output. Cleanup is shared by the failure, abort and success paths and by
 * the destructor, so it relies on null pointers and the flags TempMade and StatusOpen to know what
 * is left to release. Abort may come from another thread and works through AbortFlag and, during
 * the octree build, through Building under its lock.
 */
#include "render/render_job.h"

#include "core/base/wait_cursor.h"
#include "core/image/bmp_file.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "platform/system/file_io.h"
#include "render/color_octree.h"
#include "render/octree.h"
#include "render/parallel.h"
#include "render/render_host.h"
#include "render/render_texts.h"
#include "render/tracer.h"
#include "render/triangle_intersection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace ot {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// A band of rows is traced in about this time, so that stored pixels and handled messages
// follow each other closely.
constexpr double BandSeconds = 0.03;
// Size of the first band, before any speed has been measured; Render sizes the later ones from the
// time the previous band took.
constexpr std::int64_t FirstBandPixels = 256;
constexpr std::int64_t PixelGrain = 32;
constexpr double ChannelScale = 255.0;

// A colour component as the file stores it: scaled, truncated toward zero and kept in 0..255
// (NaN gives 0).
std::uint8_t ToByte(double c) {
    double v = c * ChannelScale;
    // Written as a negation because NaN fails every comparison and so lands here too. The
    // conversion below then sees only values above 0 and below 255, for example 0.5 becomes 127.5
    // and is stored as 127.
    if (!(v > 0)) return 0;
    if (v >= ChannelScale) return 255;
    return static_cast<std::uint8_t>(v);
}

// Only the first %s is replaced; a pattern without one comes back unchanged.
std::string Format(std::string_view pattern, const std::string& value) {
    std::string out(pattern);
    auto at = out.find("%s");
    if (at != std::string::npos) out.replace(at, 2, value);
    return out;
}

// Whether the camera, with the image plane it has just computed, holds only values the render
// can represent. Triangles and lights beyond the range are absent from the render (the octree
// and the tracer leave them out); without a camera there is no picture.
bool CameraUsable(TKamera& camera, int halfWidth, int halfHeight) {
    bool ok = camera.HoldsRepresentableGeometry() && camera.ViewPlaneCentre.IsRepresentable() &&
              camera.StepX.IsRepresentable() && camera.StepY.IsRepresentable() &&
              IsRepresentable(camera.PixelScaleX) && IsRepresentable(camera.PixelScaleY);
    const TVektor centre = camera.GetPosition() + camera.ViewPlaneCentre;
    // The four corners of the image are tested as well, since a sum of representable parts can
    // itself leave the range.
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0})
            ok = ok && (centre + camera.StepX * (sx * halfWidth * camera.PixelScaleX) +
                        camera.StepY * (sy * halfHeight * camera.PixelScaleY))
                           .IsRepresentable();
    return ok;
}

template <class F>
void ForEachNet(TSzene& scene, F f) {
    for (TKoerper& body : scene.Bodies)
        if (auto* mesh = dynamic_cast<TNetzKoerper*>(&body))
            for (TNetz& net : mesh->Nets) f(*mesh, net);
}

} // namespace

TRenderJob::TRenderJob(TRenderHost* host, TSzene& scene, TRenderSettings& settings, bool showStatus,
                       bool interactive, fs::path outputFile, fs::path mappingDirectory, int frame)
    : Host(host), Scene(scene), Settings(settings), ShowStatus(showStatus), Interactive(interactive),
      Output(SaveTarget(outputFile)), MappingDirectory(std::move(mappingDirectory)), Frame(frame) {
    // Gives Temp a name before any file exists; CreateTempImage replaces it with a free one. Stem,
    // five digits and the terminator take 9 of the 16 characters.
    char name[16];
    std::snprintf(name, sizeof name, "%s%0*d", TempStem, TempDigits, 1);
    Temp = Output.parent_path() / (name + Output.extension().string());
}

// Cleanup still uses the host and the scene's nets, so both must outlive the job.
TRenderJob::~TRenderJob() { Cleanup(); }

void TRenderJob::SetStatus(std::string_view text) {
    if (StatusOpen && Host) Host->SetStatusText(std::string(text));
}

void TRenderJob::Fail(std::string_view text) {
    if (Host) Host->ShowMessage(render_text::ErrorCaption, text, TMessageIcon::Stop);
}

void TRenderJob::ShowProgress(int percent) {
    if (!StatusOpen) return;
    std::string text(render_text::MakingImage);
    if (Frame >= 0) text += " " + std::to_string(Frame);
    SetStatus(text + ": " + std::to_string(percent) + "%");
}

void TRenderJob::Abort() {
    {
        // The lock keeps Prepare from clearing Building between the test and the call.
        std::lock_guard lock(BuildingLock);
        if (Building) Building->Cancel();
    }
    AbortFlag.store(true, std::memory_order_relaxed);
}

void TRenderJob::PrepareBodies() {
    // Collected as pointers so that ParallelFor can reach each body by its index.
    std::vector<TKoerper*> bodies;
    for (TKoerper& body : Scene.Bodies) bodies.push_back(&body);
    RunParallel(Threads, [&] {
        ParallelFor(0, bodies.size(), [&](std::size_t i) { bodies[i]->PrepareForRendering(); });
    });
}

bool TRenderJob::LoadMappingBitmap(TMapping& mapping, TKoerper& body) {
    // A bitmap that is already open counts as loaded, and its mapping is not placed again.
    if (mapping.Bitmap()) return true;
    if (!mapping.OpenBitmap(MappingDirectory, TBitmapSearch::DirectoryFirst)) {
        if (Host)
            Host->ShowMessage(render_text::ErrorCaption,
                              Format(render_text::BitmapNotLoaded, mapping.BareBitmapName()),
                              TMessageIcon::Exclamation);
        return false;
    }
    TVektor min, max;
    body.GetBoundingBox(min, max);
    auto* mesh = dynamic_cast<TNetzKoerper*>(&body);
    // Through the callback PlaceOnBody can ask for the body's box in another coordinate system.
    // Only a mesh computes one; other bodies hand back the default box.
    return mapping.PlaceOnBody({min, max}, body.Frame, [&](const TKoordSystem& frame) {
        TMapping::TBox box;
        if (mesh) mesh->GetTransformedBoundingBox(box.first, box.second, frame);
        return box;
    });
}

// Returns the first unused name numbered above after, in the output's own directory, or an empty
// path when the numbers run out. The output's own name is passed over even if no such file exists
// yet: for tmp00001.bmp the search starts giving names at tmp00002.bmp. A name whose existence
// cannot be determined is not taken either.
fs::path TRenderJob::FreeTempName(int after) const {
    for (int n = after + 1; n <= MaxTempNumber; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "%s%0*d", TempStem, TempDigits, n);
        fs::path candidate = Output.parent_path() / (name + Output.extension().string());
        std::error_code ec;
        if (candidate != Output && !fs::exists(candidate, ec) && !ec) return candidate;
    }
    return {};
}

bool TRenderJob::CreateTempImage() {
    fs::path name = FreeTempName(0);
    if (name.empty()) return false;
    Temp = name;
    Bitmap = TBmpFile::Create(Temp, Settings.ResolutionX, Settings.ResolutionY, 24);
    // Set only once the file has been created, so Cleanup never deletes one this job did not make.
    TempMade = Bitmap != nullptr;
    return TempMade;
}

bool TRenderJob::Prepare() {
    auto started = Clock::now();
    // Textures, bumps and the background bitmap stay off at every render.
    Settings.Texturing = false;
    // Settings and Scene are borrowed, so the caller finds these switches still off after the job.
    Settings.Bumping = false;
    Scene.World.BitmapSwitch.Active = false;

    if (ShowStatus && Host) {
        Host->OpenStatus();
        // From here on SetStatus reaches the host, and Cleanup knows there is a dialog to close.
        StatusOpen = true;
    }
    SetStatus(render_text::PreparingBodies);
    PrepareBodies();

    int handles = 0;
    ForEachNet(Scene, [&](TNetzKoerper&, TNetz& net) {
        if (Settings.Texturing && net.Material.TextureSwitch.Active) ++handles;
        if (Settings.Bumping && net.Material.BumpSwitch.Active) ++handles;
    });
    // One handle is counted per active map: 245 maps plus the job's own 10 make 255 and pass, 246
    // fail.
    if (handles + OwnFileHandles > MaxFileHandles) {
        Fail(render_text::TooManyHandles);
        Cleanup();
        return false;
    }

    Scene.World.PrepareImage(Host, Settings.ResolutionX, Settings.ResolutionY, MappingDirectory);

    SetStatus(render_text::CameraParameters);
    TKamera& camera = Scene.Camera;
    camera.ImageWidth = Settings.ResolutionX;
    camera.ImageHeight = Settings.ResolutionY;
    // Must come before CameraUsable and the PlaneCentre computation below, which read the plane
    // this call sets up.
    camera.UpdateViewPlane();
    if (!CameraUsable(camera, Settings.ResolutionX / 2, Settings.ResolutionY / 2)) {
        Fail(render_text::OutOfRange);
        Cleanup();
        return false;
    }

    SetStatus(render_text::LoadingBitmaps);
    if (Settings.Texturing || Settings.Bumping)
        ForEachNet(Scene, [&](TNetzKoerper& body, TNetz& net) {
            TMaterial& m = net.Material;
            // A map that cannot be loaded is switched off in its material, and the preparation
            // goes on without it.
            if (Settings.Texturing && m.TextureSwitch.Active)
                m.TextureSwitch.Active = LoadMappingBitmap(m.Texture, body);
            if (Settings.Texturing && m.BumpSwitch.Active)
                m.BumpSwitch.Active = LoadMappingBitmap(m.Bump, body);
        });
    Times.Bodies = Clock::now() - started;

    started = Clock::now();
    SetStatus(render_text::BuildingOctree);
    OctreePtr = std::make_unique<TOctree>(&Scene, &Settings, Interactive);
    OctreePtr->SetThreads(Threads);
    {
        std::lock_guard lock(BuildingLock);
        Building = OctreePtr.get();
        // An abort that finished before Building was set could only leave its flag, so it is
        // passed on to the octree here.
        if (IsAborted()) Building->Cancel();
    }
    OctreePtr->Build(Interactive ? Host : nullptr);
    {
        // Cleared under the lock before the octree can be released, so a later Abort does not call
        // Cancel on a destroyed object.
        std::lock_guard lock(BuildingLock);
        Building = nullptr;
    }
    Times.Octree = Clock::now() - started;
    if (IsAborted()) {
        Cleanup();
        return false;
    }
    Tracer = std::make_unique<TTracer>(Scene, Settings, OctreePtr.get());

    PlaneCentre = camera.GetPosition() + camera.ViewPlaneCentre;
    HalfWidth = Settings.ResolutionX / 2;
    HalfHeight = Settings.ResolutionY / 2;
    Depth = 0;
    // The centred coordinates run from -HalfWidth up to, but not including, XEnd. A width of 5
    // gives -2..2 and a width of 4 gives -2..1, so an odd size keeps its last column.
    XEnd = HalfWidth + Settings.ResolutionX % 2;
    YEnd = HalfHeight + Settings.ResolutionY % 2;
    // The number of pixels between two pump points: every pixel, every tenth, or one row's worth.
    switch (Settings.Priority) {
    case TRenderPriority::Low:
        PumpInterval = 1;
        break;
    case TRenderPriority::Medium:
        PumpInterval = 10;
        break;
    default:
        PumpInterval = Settings.ResolutionX;
        break;
    }

    // Created last, so the earlier failure exits have no temporary file to remove.
    if (!CreateTempImage()) {
        Fail(render_text::WriteError);
        Cleanup();
        return false;
    }
    ShowProgress(0);
    return true;
}

// Runs on several threads at once, so the ray and the hit are locals and shared state is only
// read. The recursion level is passed as a fixed 1 instead of the member Depth, which belongs to
// the calling thread's Trace.
TRgb TRenderJob::TracePixel(int x, int y) const {
    const TKamera& camera = Scene.Camera;
    THitInfo hit;
    hit.X = static_cast<std::int16_t>(x);
    hit.Y = static_cast<std::int16_t>(y);
    hit.Column = static_cast<std::int16_t>(x + HalfWidth);
    hit.Row = static_cast<std::int16_t>(y + HalfHeight);
    TRay ray;
    ray.Origin =
        PlaneCentre + camera.StepX * (x * camera.PixelScaleX) + camera.StepY * (y * camera.PixelScaleY);
    // The ray starts on the image plane, not at the camera, and points away from the camera. Its
    // length is not normalised here.
    ray.Direction = ray.Origin - camera.GetPosition();
    ray.FromBody = nullptr;
    ray.Outside = true;
    Tracer->Trace(ray, hit, 1);
    TVektor c = hit.Colour;
    if (!Settings.Color) {
        // The mean of the three components, rounded to float before ToByte truncates it; (1, 0.5,
        // 0) gives 0.5 and is stored as 127. Dropping the rounding could move values next to a
        // byte boundary.
        double grey = static_cast<float>((c.a + c.b + c.c) / 3.0);
        c = {grey, grey, grey};
    }
    return {ToByte(c.a), ToByte(c.b), ToByte(c.c)};
}

TRenderJob::TResult TRenderJob::Render() {
    TResult result;
    // Here WriteOk stays true, so only Done being false tells the caller that no image was made.
    if (IsAborted() || !Bitmap || !Tracer) return result;
    auto started = Clock::now();
    const int width = HalfWidth + XEnd, height = HalfHeight + YEnd;
    const std::int64_t total = static_cast<std::int64_t>(width) * height;
    // Pixels in row order; a band of them is traced at once, then stored and pumped for one by
    // one, each row written when its last pixel is.
    std::vector<TRgb> row(static_cast<std::size_t>(width));
    std::vector<TRgb> band;
    std::int64_t bandPixels = FirstBandPixels;
    int counter = 0;
    for (std::int64_t first = 0; first < total;) {
        const std::int64_t count = std::min(bandPixels, total - first);
        band.resize(static_cast<std::size_t>(count));
        auto bandStart = Clock::now();
        RunParallel(Threads, [&] {
            ParallelForRanges(0, static_cast<std::size_t>(count), PixelGrain,
                              [&](std::size_t from, std::size_t to) {
                                  for (std::size_t i = from; i != to; ++i) {
                                      // The position in the whole image, split into column and row
                                      // and then centred. In a 5 by 4 image p = 7 is column 2, row
                                      // 1, so x = 0 and y = -1. Each index writes its own slot of
                                      // band, so the threads need no lock.
                                      const std::int64_t p = first + static_cast<std::int64_t>(i);
                                      band[i] = TracePixel(static_cast<int>(p % width) - HalfWidth,
                                                           static_cast<int>(p / width) - HalfHeight);
                                  }
                              });
        });
        double seconds = std::chrono::duration<double>(Clock::now() - bandStart).count();
        // Scales the band to the target time: 256 pixels in 0.01 s give about 768 next. The lower
        // bound on seconds avoids a division by zero, and at least one pixel keeps the loop
        // moving.
        bandPixels = std::clamp(
            static_cast<std::int64_t>(static_cast<double>(count) * BandSeconds / std::max(seconds, 1e-6)),
            std::int64_t{1}, total);

        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t p = first + i;
            const int column = static_cast<int>(p % width), y = static_cast<int>(p / width);
            // The counter runs on across rows and bands. The flag is tested before pumping, so an
            // abort raised by a handler takes effect at the next pump point. A job that is not
            // interactive has no pump points and does not look at the flag in this loop.
            if (Interactive && ++counter >= PumpInterval) {
                if (IsAborted()) {
                    Cleanup();
                    std::error_code ec;
                    fs::remove(Output, ec); // an aborted render leaves no output of that name
                    return result;
                }
                if (Host) Host->PumpMessage();
                counter = 0;
            }
            // A band may end in the middle of a row, so row outlives the band and is written only
            // when its last column has arrived.
            row[static_cast<std::size_t>(column)] = band[static_cast<std::size_t>(i)];
            if (column + 1 < width) continue;
            if (!Bitmap->SetRow24(y, row)) result.WriteOk = false;
            if (!result.WriteOk) {
                Fail(render_text::WriteError);
                Cleanup();
                return result;
            }
            // In an image of 100 rows HalfHeight is 50, and row 50 shows 50%. A single row has
            // HalfHeight 0 and goes straight to 100.
            ShowProgress(HalfHeight > 0 ? static_cast<int>(y / 2.0 / HalfHeight * 100) : 100);
        }
        first += count;
    }
    Times.Pixels = Clock::now() - started;

    started = Clock::now();
    result.WriteOk = Bitmap->Save();
    // Released before Finish, which moves the temporary file or reads it again. The tracer goes
    // before the octree whose pointer it was given.
    Bitmap.reset();
    Tracer.reset();
    OctreePtr.reset();
    if (!result.WriteOk) {
        Fail(render_text::WriteError);
        Cleanup();
        return result;
    }
    result.Done = Finish();
    Cleanup();
    // An abort that arrives after the last pump point is dropped, and the finished output stays.
    AbortFlag = false;
    Times.Output = Clock::now() - started;
    return result;
}

bool TRenderJob::Finish() {
    std::error_code ec;
    if (Settings.Colordepth != TColorDepth::Bits8) {
        // The new image replaces an existing output in one step; a failed move leaves it.
        fs::rename(Temp, Output, ec);
        if (ec) {
            Fail(render_text::WriteError);
            return false;
        }
        // Temp has moved to the output name, so Cleanup must not delete a file that may have taken
        // the old name since.
        TempMade = false;
        return true;
    }
    SetStatus(render_text::Making8Bit);
    TWaitCursor wait;
    // Temp exists at this point, so the search passes over it and yields a second name, for
    // example tmp00002 beside tmp00001.
    fs::path reduced = FreeTempName(0);
    bool ok = !reduced.empty();
    if (ok) {
        // Temp is used twice, to build the colour tree and again to write the reduced image.
        // TempMade stays set on this path, so Cleanup removes the 24-bit file afterwards.
        TColorOctree tree(Temp, [this](const std::string& text) { SetStatus(text); });
        ok = !tree.Empty() && tree.WriteReduced(Temp, reduced);
    }
    if (ok) {
        // The output is replaced only once the reduced image is complete; a failure before this
        // leaves an existing output as it was.
        fs::rename(reduced, Output, ec);
        ok = !ec;
    }
    if (!ok) {
        if (!reduced.empty()) fs::remove(reduced, ec);
        Fail(render_text::WriteError);
        return false;
    }
    return true;
}

void TRenderJob::Cleanup() {
    TWaitCursor wait;
    SetStatus(render_text::Finishing);
    Tracer.reset();
    OctreePtr.reset();
    ForEachNet(Scene, [](TNetzKoerper&, TNetz& net) {
        TMaterial& m = net.Material;
        if (m.TextureSwitch.Active && m.Texture.Bitmap()) m.Texture.CloseBitmap();
        if (m.BumpSwitch.Active && m.Bump.Bitmap()) m.Bump.CloseBitmap();
    });
    // Let go of before the file is removed, since some systems refuse to delete an open file.
    Bitmap.reset();
    if (TempMade) {
        std::error_code ec;
        fs::remove(Temp, ec);
        TempMade = false;
    }
    if (StatusOpen) {
        if (Host) Host->CloseStatus();
        // Reset so that a second Cleanup, such as the destructor's, does not close the dialog
        // again.
        StatusOpen = false;
    }
}

// ---- the tracing operations on the calling thread

void TRenderJob::Trace(TSzene&, const TRay& ray, THitInfo& hit) {
    if (!Tracer) return;
    // Nested calls see levels 1, 2, 3 and so on, and Depth is back to its old value on return. It
    // is a plain int, so this is for one thread only. The scene argument is ignored in favour of
    // the job's own tracer.
    ++Depth;
    Tracer->Trace(ray, hit, Depth);
    --Depth;
}

const TKoerper* TRenderJob::FindNearestHit(const TRay& ray, THitInfo& hit) {
    // Without a tracer the answer is the scene's World, not null.
    return Tracer ? Tracer->FindNearestHit(ray, hit) : &Scene.World;
}

bool TRenderJob::IntersectTriangle(const TRay& ray, const TDreieck& triangle, THitInfo& hit) const {
    // A mesh of one triangle lets the plane and inside tests written for TTraceMesh serve a single
    // TDreieck.
    TTraceMesh one;
    one.AddTriangle(0, triangle.Position(0), triangle.Position(1), triangle.Position(2), triangle.FaceNormal);
    double t = 0;
    TVektor point;
    bool planeHit = IntersectPlane(ray.Origin, ray.Direction, one[0], t);
    // Distance is set even when the point then turns out to lie outside the triangle, unless the
    // ray is almost parallel to the plane. Point changes only on a hit.
    if (std::fabs(Dot(ray.Direction, triangle.FaceNormal)) > trace::Epsilon) hit.Distance = t;
    if (!planeHit || !InsideTriangle(ray.Origin, ray.Direction, one[0], t, point)) return false;
    hit.Point = point;
    return true;
}

void TRenderJob::ShadeObjectColor(const TRay& ray, THitInfo& hit, const TKoerper& object) const {
    hit.Colour = object.GetColorAt(ray, hit);
}

void TRenderJob::ShadeMesh(const TRay& ray, THitInfo& hit, const TKoerper& body) {
    // Outside Trace the Depth is 0, so a direct call shades at level 1, the level of a primary
    // ray.
    if (Tracer) Tracer->ShadeMesh(ray, hit, body, Tracer->NetIndex(hit), std::max(Depth, 1));
}

TVektor TRenderJob::TextureColorAt(const TRay&, const THitInfo& hit, const TMapping& mapping) const {
    return mapping.TextureColorAt(hit.Point, hit.Normal);
}

} // namespace ot
