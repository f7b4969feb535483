/*
 * Runs whole render jobs on small scenes in a temporary folder and checks what they leave behind:
 * the picture, the other files, the host's messages and the job's state. A test builds a scene and
 * settings, creates a job on them, calls Prepare and then Render, and reads the output back from
 * disk. The scene and settings are declared before the job, so they outlive it. Comparisons
 * between renders work on the bytes of the files, which makes a difference in a single pixel
 * visible.
 */
#include "render/render_job.h"

#include "core/image/bmp_file.h"
#include "core/scene/lichtquelle.h"
#include "platform/system/file_io.h"
#include "render/render_host.h"
#include "render/render_texts.h"
#include "render/tracer.h"

#include "scene_builder.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

namespace ot {
namespace {

namespace fs = std::filesystem;
using test::TSceneBuilder;
using test::TTestDir;

// Stands in for the user interface: it keeps the texts it is given, follows whether the status
// window is open and can abort a job at a chosen pump. Job has to be set by the test after the job
// is built, because the job's constructor already needs the host.
struct TRecordingHost : TRenderHost {
    std::vector<std::string> Texts;
    std::vector<std::string> Messages;
    int Pumps = 0;
    int AbortAtPump = -1;
    TRenderJob* Job = nullptr;
    bool Open = false;

    void OpenStatus() override { Open = true; }
    void SetStatusText(const std::string& text) override { Texts.push_back(text); }
    void CloseStatus() override { Open = false; }
    void ShowMessage(std::string_view, std::string_view text, TMessageIcon) override {
        Messages.emplace_back(text);
    }
    bool PumpMessage() override {
        // Counting before comparing makes AbortAtPump one-based: 5 aborts during the fifth call.
        // The default -1 never matches, as the count starts at 0 and rises. The stop request goes
        // through Abort alone; the return value is false either way.
        if (++Pumps == AbortAtPump && Job) Job->Abort();
        return false;
    }
    bool Has(std::string_view text) const {
        return std::find(Texts.begin(), Texts.end(), text) != Texts.end();
    }
};

// Binary mode keeps the bytes as given, and the temporary stream closes at the end of the
// statement, so the file is complete when the function returns.
void WriteText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
// A file that cannot be read gives the same empty string as an empty one, so the tests compare
// with non-empty text.
std::string ReadText(const fs::path& p) {
    auto bytes = ReadFileBytes(p);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A lit red box before a grey wall, seen from the front.
TSceneBuilder BoxScene() {
    TSceneBuilder b;
    b.AddBox({-1, -1, -1}, {1, 1, 1}, test::Matte({0.8, 0.1, 0.1}));
    b.AddSquare(5, -3, test::Matte({0.5, 0.5, 0.5}));
    b.AddLight({3, 4, 8}, {1, 1, 1});
    b.Look({2, 3, 9}, {0, 0, 0});
    return b;
}

TEST(RenderJob, RendersEveryRowInOrderAndLeavesOnlyTheOutput) {
    TTestDir dir;
    TSceneBuilder b = BoxScene();
    auto settings = test::SmallSettings(5, 3);
    TRecordingHost host;
    fs::path out = dir.Path / "HAUS.BMP";
    TRenderJob job(&host, *b.Scene, *settings, true, true, out, dir.Path, 7);
    // The temporary name takes over the extension of the output as it is written, capitals
    // included.
    EXPECT_EQ(job.TempFile(), dir.Path / "tmp00001.BMP");
    ASSERT_TRUE(job.Prepare());
    EXPECT_EQ(host.Texts.back(), "Generiere Bild 7: 0%");
    // Prepare has already shown 0%. Clearing the list leaves just the texts of Start and Render
    // for the comparison below.
    host.Texts.clear();
    job.Start();
    auto result = job.Render();
    EXPECT_TRUE(result.WriteOk);
    EXPECT_TRUE(result.Done);
    // Three rows give three steps: row 0 is 0%, row 1 is 50% and row 2 is 100%, followed by the
    // closing text.
    EXPECT_EQ(host.Texts, (std::vector<std::string>{"Generiere Bild 7: 0%", "Generiere Bild 7: 50%",
                                                    "Generiere Bild 7: 100%", "Beenden des Raytracers!"}));
    EXPECT_FALSE(host.Open);
    EXPECT_EQ(dir.Entries(), 1u);
    auto image = TBmpFile::Open(out);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 5);
    EXPECT_EQ(image->GetHeight(), 3);
    EXPECT_EQ(image->GetBitsPerPixel(), 24);
    // The middle pixel shows the red box.
    auto centre = image->GetPixel24(2, 1);
    ASSERT_TRUE(centre);
    // The box reflects 0.8 red against 0.1 green, so a factor of two leaves ample room for shading
    // and rounding.
    EXPECT_GT(centre->r, 2 * centre->g);
    // Textures, bumps and the background bitmap stay off.
    EXPECT_FALSE(settings->Texturing);
    EXPECT_FALSE(settings->Bumping);
    EXPECT_FALSE(b.Scene->World.BitmapSwitch.Active);
    // Cleanup has to bear being called twice in a row.
    job.Cleanup();
    job.Cleanup();
}

TEST(RenderJob, ReplacesAnEarlierOutputButNeverATakenTemporaryName) {
    TTestDir dir;
    TSceneBuilder b = BoxScene();
    auto settings = test::SmallSettings(8, 6);
    fs::path out = dir.Path / "bild.bmp";
    WriteText(out, "old picture");
    WriteText(dir.Path / "tmp00001.bmp", "someone's file");
    WriteText(dir.Path / "tmp00002.bmp", "another one");
    TRenderJob job(nullptr, *b.Scene, *settings, false, false, out, dir.Path);
    ASSERT_TRUE(job.Prepare());
    // The first two numbers are taken by files of other owners, so the search moves on to 3
    // instead of overwriting them.
    EXPECT_EQ(job.TempFile(), dir.Path / "tmp00003.bmp");
    EXPECT_TRUE(job.Render().Done);
    EXPECT_EQ(ReadText(dir.Path / "tmp00001.bmp"), "someone's file");
    EXPECT_EQ(ReadText(dir.Path / "tmp00002.bmp"), "another one");
    // The two foreign files and the new output remain; the temporary file must be gone.
    EXPECT_EQ(dir.Entries(), 3u);
    auto image = TBmpFile::Open(out);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetWidth(), 8);
}

TEST(RenderJob, EightBitOutputReplacesTheTemporaryImage) {
    TTestDir dir;
    TSceneBuilder b = BoxScene();
    auto settings = test::SmallSettings(16, 12);
    settings->Colordepth = TColorDepth::Bits8;
    fs::path out = dir.Path / "bild.bmp";
    TRenderJob job(nullptr, *b.Scene, *settings, false, false, out, dir.Path);
    ASSERT_TRUE(job.Prepare());
    EXPECT_TRUE(job.Render().Done);
    EXPECT_EQ(dir.Entries(), 1u);
    auto image = TBmpFile::Open(out);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetBitsPerPixel(), 8);
}

TEST(RenderJob, AFailedMoveOrReductionIsReportedAndKeepsTheEarlierOutput) {
    for (TColorDepth depth : {TColorDepth::Bits24, TColorDepth::Bits8}) {
        TTestDir dir;
        TSceneBuilder b = BoxScene();
        auto settings = test::SmallSettings(8, 6);
        settings->Colordepth = depth;
        // An output name taken by a folder that holds a file cannot be replaced.
        fs::path out = dir.Path / "bild.bmp";
        fs::create_directory(out);
        WriteText(out / "inside", "kept");
        TRecordingHost host;
        TRenderJob job(&host, *b.Scene, *settings, false, false, out, dir.Path);
        ASSERT_TRUE(job.Prepare());
        auto result = job.Render();
        EXPECT_FALSE(result.Done);
        // Exactly one message is expected, in both depths, although the last step differs: a move
        // for 24 bits, a colour reduction for 8.
        EXPECT_EQ(host.Messages, std::vector<std::string>{std::string(render_text::WriteError)});
        EXPECT_EQ(ReadText(out / "inside"), "kept");
        EXPECT_EQ(dir.Entries(), 1u); // no temporary file remains
    }
}

// A picture rendered through a symbolic link goes to the file the link names, in both depths;
// the link stays a link.
TEST(RenderJob, AnOutputThroughASymbolicLinkWritesItsTarget) {
    for (TColorDepth depth : {TColorDepth::Bits24, TColorDepth::Bits8}) {
        TTestDir dir;
        TSceneBuilder b = BoxScene();
        auto settings = test::SmallSettings(8, 6);
        settings->Colordepth = depth;
        fs::create_directory(dir.Path / "bilder");
        const fs::path link = dir.Path / "bild.bmp";
        // The target is relative, so it is resolved from the folder of the link and not from the
        // working directory. The file does not exist yet; the render has to create it behind the
        // link.
        fs::create_symlink("bilder/echt.bmp", link);
        TRecordingHost host;
        TRenderJob job(&host, *b.Scene, *settings, false, false, link, dir.Path);
        ASSERT_TRUE(job.Prepare());
        EXPECT_TRUE(job.Render().Done);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_TRUE(TBmpFile::Open(dir.Path / "bilder" / "echt.bmp"));
        // The folder and the link are the two entries; the picture inside the folder is not
        // counted.
        EXPECT_EQ(dir.Entries(), 2u); // no temporary file remains
    }
}

TEST(RenderJob, AnUnwritableFolderFailsThePreparation) {
    TSceneBuilder b = BoxScene();
    auto settings = test::SmallSettings(8, 6);
    TRecordingHost host;
    TRenderJob job(&host, *b.Scene, *settings, true, false, "/nonexistent-folder/bild.bmp", "");
    // The output folder does not exist, so the failure must show up here, before any tracing, and
    // leave neither an open status window nor an octree.
    EXPECT_FALSE(job.Prepare());
    EXPECT_EQ(host.Messages, std::vector<std::string>{std::string(render_text::WriteError)});
    EXPECT_FALSE(host.Open);
    EXPECT_EQ(job.Octree(), nullptr);
}

TEST(RenderJob, PumpsAsOftenAsThePrioritySays) {
    struct TCase {
        TRenderPriority Priority;
        // The image has 80 x 60 = 4800 pixels. Low therefore means one pump per pixel, Medium one
        // for ten pixels and High one per row, which makes 60.
        int Pumps;
    } cases[] = {{TRenderPriority::Low, 4800}, {TRenderPriority::Medium, 480}, {TRenderPriority::High, 60}};
    for (const TCase& c : cases) {
        TTestDir dir;
        TSceneBuilder b = BoxScene();
        auto settings = test::SmallSettings(80, 60);
        settings->Priority = c.Priority;
        TRecordingHost host;
        TRenderJob job(&host, *b.Scene, *settings, false, true, dir.Path / "b.bmp", dir.Path);
        ASSERT_TRUE(job.Prepare());
        // Building the octree in Prepare can pump as well, so the count restarts to cover the
        // render alone.
        host.Pumps = 0;
        EXPECT_TRUE(job.Render().Done);
        EXPECT_EQ(host.Pumps, c.Pumps);
    }
}

TEST(RenderJob, AnAbortAtAPumpPointEndsTheRenderWithoutOutput) {
    TTestDir dir;
    TSceneBuilder b = BoxScene();
    auto settings = test::SmallSettings(40, 30);
    settings->Priority = TRenderPriority::Medium;
    fs::path out = dir.Path / "bild.bmp";
    WriteText(out, "old picture");
    TRecordingHost host;
    TRenderJob job(&host, *b.Scene, *settings, true, true, out, dir.Path);
    // Without this pointer the host would count the pumps but have no job to abort.
    host.Job = &job;
    ASSERT_TRUE(job.Prepare());
    host.Pumps = 0;
    host.AbortAtPump = 5;
    auto result = job.Render();
    // An abort is not a write error: WriteOk stays true and only Done tells that no picture was
    // finished.
    EXPECT_TRUE(result.WriteOk);
    EXPECT_FALSE(result.Done);
    EXPECT_EQ(host.Pumps, 5); // it takes effect at the next pump point
    // The old picture is gone too. In the next test, where Abort comes before Render, it survives.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_EQ(dir.Entries(), 0u);
    EXPECT_FALSE(host.Open);
}

TEST(RenderJob, AnAbortBeforeTheRenderEndsItAtOnceAndBeforeThePreparationFailsIt) {
    TTestDir dir;
    TSceneBuilder b = BoxScene();
    auto settings = test::SmallSettings(8, 6);
    fs::path out = dir.Path / "bild.bmp";
    WriteText(out, "old picture");
    {
        // The inner block destroys this job before the folder is counted, so a temporary file left
        // by it would show up as a second entry.
        TRenderJob job(nullptr, *b.Scene, *settings, false, true, out, dir.Path);
        ASSERT_TRUE(job.Prepare());
        job.Abort();
        auto result = job.Render();
        EXPECT_TRUE(result.WriteOk);
        EXPECT_FALSE(result.Done);
        EXPECT_EQ(ReadText(out), "old picture");
    }
    EXPECT_EQ(dir.Entries(), 1u);
    TRecordingHost host;
    TRenderJob job(&host, *b.Scene, *settings, false, true, out, dir.Path);
    job.Abort();
    EXPECT_FALSE(job.Prepare());
    // Prepare returns false here as it does for an error, but an abort wanted by the user must not
    // raise a message.
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_EQ(dir.Entries(), 1u);
}

TEST(RenderJob, PixelsAreClampedAndASceneWithoutBodiesShowsItsBackground) {
    TTestDir dir;
    for (bool colour : {true, false}) {
        TSceneBuilder b;
        // In colour, 1.2 is clamped to 255, -0.3 to 0, and 0.5 * 255 = 127.5 is cut to 127. Grey
        // is averaged before clamping: 1.4 / 3 * 255 = 119. Clamping first would average 1, 0 and
        // 0.5 and give 127.
        b.Scene->World.SetColor(1.2, -0.3, 0.5);
        auto settings = test::SmallSettings(4, 4);
        settings->Color = colour;
        fs::path out = dir.Path / "bild.bmp";
        TRenderJob job(nullptr, *b.Scene, *settings, false, false, out, dir.Path);
        ASSERT_TRUE(job.Prepare());
        ASSERT_TRUE(job.Render().Done);
        auto image = TBmpFile::Open(out);
        ASSERT_TRUE(image);
        TRgb expected = colour ? TRgb{255, 0, 127} : TRgb{119, 119, 119}; // grey (1.2 - 0.3 + 0.5) / 3
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) EXPECT_EQ(image->GetPixel24(x, y), expected);
    }
}

TEST(RenderJob, TrianglesAndLightsBeyondTheRangeAreAbsentAndACameraThereFailsTheJob) {
    TTestDir dir;
    fs::path out = dir.Path / "bild.bmp";
    auto settings = test::SmallSettings(16, 12);
    // Renders to the same output name each time and returns the file's bytes. It also demands an
    // empty message list, so a dropped body or light has to go unreported.
    auto render = [&](TSceneBuilder& b) {
        TRecordingHost host;
        TRenderJob job(&host, *b.Scene, *settings, false, false, out, dir.Path);
        EXPECT_TRUE(job.Prepare());
        EXPECT_TRUE(job.Render().Done);
        EXPECT_TRUE(host.Messages.empty());
        return ReadFileBytes(out).value_or(std::vector<std::uint8_t>{});
    };
    TSceneBuilder plain = BoxScene();
    const auto reference = render(plain);
    // A body whose vertices went beyond the range (a changed byte gives about 1e308, a step
    // twice 1e308 gives infinity) is left out; the rest of the scene renders as before.
    for (double far : {1e308, std::numeric_limits<double>::infinity(), 2e7, -1.7e308}) {
        // A fresh scene for each value keeps the shifts from adding up. The value 2e7 is far from
        // overflowing a double, so it tests the range limit itself, while the others test huge and
        // infinite coordinates on both sides.
        TSceneBuilder b = BoxScene();
        // Enough triangles for the search structure to bin them by their centres.
        TNetzKoerper& stray = b.AddSphere({0, 0, 0}, 1, 12, test::Matte({0, 1, 0}));
        for (TNetz& net : stray.Nets)
            for (TPunkt& v : net.EditVertices()) v.Position.a += far;
        // The positions were written directly into the vertices, so the body has to be told about
        // the change before it is rendered.
        stray.SetAllChanged();
        EXPECT_EQ(render(b), reference) << far;
    }
    // So is a second light beyond the range: the picture is that of the scene without it.
    for (int which = 0; which < 3; ++which) {
        TSceneBuilder b = BoxScene();
        TLichtquelle& light = b.AddLight({-3, 4, 8}, {0, 0, 1});
        if (which == 0) light.TranslateSelf(0, 3e7, 0);
        if (which == 1) light.TranslateSelf(1e308, 0, 0);
        // Here the position stays in range and the colour alone is too large; the light must be
        // dropped just the same.
        if (which == 2) light.SetColor(1e300, 1, 1);
        EXPECT_EQ(render(b), reference) << which;
    }
    // A camera beyond the range gives the job's error and no picture.
    for (double far : {1e308, 3e7}) {
        TSceneBuilder b = BoxScene();
        b.Scene->Camera.TranslateSelf(far, 0, 0);
        TRecordingHost host;
        // A name of its own is needed, because bild.bmp already exists from the renders above and
        // would hide whether a picture was written.
        fs::path other = dir.Path / "anders.bmp";
        TRenderJob job(&host, *b.Scene, *settings, false, false, other, dir.Path);
        EXPECT_FALSE(job.Prepare()) << far;
        EXPECT_EQ(host.Messages, std::vector<std::string>{"Werte außerhalb des darstellbaren Bereichs!"})
            << far;
        EXPECT_FALSE(fs::exists(other));
    }
}

// Mirror and glass spheres on a mirror floor, with shadows and two lights.
TSceneBuilder GlassScene() {
    TSceneBuilder b;
    TMaterial chrome = test::Matte({0.1, 0.1, 0.1});
    chrome.Component(TMaterial::Mirror) = {true, {0.8, 0.8, 0.8}};
    chrome.Component(TMaterial::Specular) = {true, {0.7, 0.7, 0.7}};
    chrome.Component(TMaterial::Focus) = {true, {0.6, 0.6, 0.6}};
    chrome.Shading = TShading::Phong;
    TMaterial glass = test::Matte({0.05, 0.05, 0.05});
    glass.Component(TMaterial::Transparency) = {true, {0.9, 0.95, 0.9}};
    glass.RefractionIndex = 1.5;
    glass.Shading = TShading::Phong;
    TMaterial floor = test::Matte({0.6, 0.6, 0.5});
    floor.Component(TMaterial::Mirror) = {true, {0.3, 0.3, 0.3}};
    b.AddSphere({-1.2, 0, 0}, 1, 10, chrome);
    b.AddSphere({1.2, 0, 0.5}, 1, 10, glass);
    // The top of the floor is at y = -1.2 and the spheres reach down to -1, so they hover 0.2
    // above it and nothing touches.
    b.AddBox({-6, -1.5, -6}, {6, -1.2, 6}, floor);
    b.AddLight({4, 6, 5}, {0.8, 0.8, 0.8});
    b.AddLight({-5, 3, 4}, {0.3, 0.3, 0.4});
    b.Look({0, 2, 7}, {0, 0, 0});
    return b;
}

// Renders in a folder of its own and returns the bytes of the picture, or an empty vector if it
// cannot be read. The thread count is set before Prepare.
std::vector<std::uint8_t> RenderBytes(TSzene& scene, TRenderSettings& settings, int threads) {
    TTestDir dir;
    fs::path out = dir.Path / "bild.bmp";
    TRenderJob job(nullptr, scene, settings, false, false, out, dir.Path);
    job.SetThreads(threads);
    EXPECT_TRUE(job.Prepare());
    EXPECT_TRUE(job.Render().Done);
    return ReadFileBytes(out).value_or(std::vector<std::uint8_t>{});
}

TEST(RenderJob, ThePictureIsTheSameOnAnyNumberOfThreads) {
    TSceneBuilder b = GlassScene();
    auto settings = test::SmallSettings(64, 48);
    settings->Shadows = true;
    auto one = RenderBytes(*b.Scene, *settings, 1);
    // Two failed renders would both return empty vectors and compare as equal, so the reference is
    // checked first.
    ASSERT_FALSE(one.empty());
    for (int threads : {2, 5, 0}) EXPECT_EQ(RenderBytes(*b.Scene, *settings, threads), one) << threads;
    // The priority changes how often messages are handled, and the pixels must not depend on that
    // either.
    settings->Priority = TRenderPriority::Low;
    EXPECT_EQ(RenderBytes(*b.Scene, *settings, 3), one);
}

TEST(RenderJob, AnyRecursionOrOctreeDepthTheSettingsAcceptIsBounded) {
    // Two perfect mirrors facing each other: every chain of reflections keeps its full weight.
    TSceneBuilder b;
    TMaterial mirror = test::Matte({0.2, 0.2, 0.2});
    mirror.Component(TMaterial::Mirror) = {true, {1, 1, 1}};
    b.AddBox({-3, -3, -3.2}, {3, 3, -3}, mirror);
    b.AddBox({-3, -3, 3}, {3, 3, 3.2}, mirror);
    b.AddSphere({0, 0, 0}, 1, 8, test::Matte({0.9, 0.2, 0.2}));
    b.AddLight({0, 2.5, 0}, {1, 1, 1});
    b.Look({0.5, 0.3, 2.5}, {0, 0, -3});
    auto settings = test::SmallSettings(16, 12);
    settings->MaxOctDepth = 32767;
    settings->MaxRecDepth = 32767;
    auto deep = RenderBytes(*b.Scene, *settings, 0);
    // The second render asks for exactly the tracer's own bound and a modest octree depth. Equal
    // bytes show that a recursion depth of 32767 goes no deeper than the bound, and that the
    // deeper octree finds the same hits.
    settings->MaxRecDepth = TTracer::DepthBound;
    settings->MaxOctDepth = 6;
    EXPECT_EQ(RenderBytes(*b.Scene, *settings, 0), deep);
}

TEST(RenderJob, AnAbortWhileTheOctreeIsBuiltFailsThePreparationSilently) {
    // Enough cells for the build to handle messages; the first one asks to stop.
    TTestDir dir;
    TSceneBuilder b = GlassScene();
    auto settings = test::SmallSettings(8, 6);
    // Allowing one intersection per cell makes the octree split far more, which gives the build a
    // reason to pump messages at all.
    settings->MaxIntersections = 1;
    TRecordingHost host;
    TRenderJob job(&host, *b.Scene, *settings, true, true, dir.Path / "bild.bmp", dir.Path);
    host.Job = &job;
    host.AbortAtPump = 1;
    EXPECT_FALSE(job.Prepare());
    EXPECT_GE(host.Pumps, 1);
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_FALSE(host.Open);
    // A half-built octree must not stay visible after the abort.
    EXPECT_EQ(job.Octree(), nullptr);
    EXPECT_EQ(dir.Entries(), 0u);
}

TEST(RenderJob, MappingBitmapsLoadFromTheMappingFolderAndTextureTheirNet) {
    TTestDir dir;
    {
        // The block destroys the bitmap object after saving, so the file is no longer held when
        // the job loads it.
        auto red = TBmpFile::Create(dir.Path / "wolke.bmp", 4, 4, 24);
        ASSERT_TRUE(red);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) red->SetPixel24(x, y, {255, 0, 0});
        ASSERT_TRUE(red->Save());
    }
    TSceneBuilder b;
    TMaterial m;
    // With the components switched off, the texture is the only source of colour in the traced
    // hit.
    for (auto& c : m.Components) c.Active = false;
    m.TextureSwitch = {true, {1, 1, 1}};
    m.Texture.BitmapName = "X:\\ALT\\wolke.bmp"; // found by its bare name in the mapping folder
    TNetzKoerper& square = b.AddSquare(4, 0, m);
    b.AddLight({0, 0, 10}, {1, 1, 1});
    auto settings = test::SmallSettings(4, 4);
    TRecordingHost host;
    TRenderJob job(&host, *b.Scene, *settings, false, false, dir.Path / "b.bmp", dir.Path);
    // The net carries its own material, assigned from m, so the bitmap has to be loaded into and
    // checked on the net's mapping, not on m.
    TMapping& texture = square.Nets.First()->Material.Texture;
    ASSERT_TRUE(job.LoadMappingBitmap(texture, square));
    ASSERT_NE(texture.Bitmap(), nullptr);
    EXPECT_EQ(texture.Placement.Frame.Origin, TVektor(0, 0, 0)); // the centre of the body's box

    // The open bitmap colours the lit square: texture colour x texel x light.
    ASSERT_TRUE(job.Prepare());
    TRay ray;
    ray.Origin = {0.5, 0.5, 3};
    ray.Direction = {0, 0, -1};
    THitInfo hit;
    job.Trace(*b.Scene, ray, hit);
    // The ray meets the square at (0.5, 0.5, 0), on the side of the light. White texture colour
    // times a red texel times white light leaves pure red.
    EXPECT_EQ(hit.Colour, TVektor(1, 0, 0));
    job.Cleanup();
    // The mapping belongs to the scene and outlives the render, so Cleanup has to take the bitmap
    // out of it again.
    EXPECT_EQ(texture.Bitmap(), nullptr);

    TMapping missing;
    missing.BitmapName = "fehlt.bmp";
    EXPECT_FALSE(job.LoadMappingBitmap(missing, square));
    // The list holds this one message, which also proves that the successful load above reported
    // nothing.
    EXPECT_EQ(host.Messages, std::vector<std::string>{"Bitmap \"fehlt.bmp\" kann nicht geladen werden!"});
}

} // namespace
} // namespace ot
