// The raytracer's rendering options dialog and its window's handling of scenes, scripts and
// paths, without rendering.

#include "core/dialogs/platform_hosts.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "platform/gui/string_table.h"
#include "resources/lumidrac/lumidrac_resources.h"
#include "tests/support/journey.h"
#include "tracer/rendering_optionen_dialog.h"
#include "tracer/trace_anim_window.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;
namespace fs = std::filesystem;

const fs::path DataDir = fs::path(OT_SOURCE_DIR) / "tests" / "data";

// The hosts, strings and artwork are installed before a test body creates its first window or
// dialog. Those windows are locals of the test bodies, so they are gone before J and its dialog
// watch are destroyed.
class TracerTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(lumidrac::Strings());
        lumidrac::RegisterArtwork();
        Dir = J.TempDir();
    }
    TJourney J;
    fs::path Dir;
};

// ---- rendering options

void FillSample(TRenderSettings& s) {
    s.SetWriteBack(false);
    // The refusal test picks 8 bits and turns shadows on, so depth and shadows must start out
    // different here, or its checks that Cancel puts them back would prove nothing.
    s.Colordepth = TColorDepth::Bits24;
    s.Color = true;
    s.Priority = TRenderPriority::High;
    s.Shadows = false;
    s.Mirrors = true;
    s.Transparency = true;
    s.MaxRecDepth = 8;
    s.MaxOctDepth = 5;
    s.MaxIntersections = 3;
    s.Luminositylimit = 0.01;
    s.ResolutionX = 80;
    s.ResolutionY = 60;
}

TEST_F(TracerTest, OptionsShowTheSettings) {
    TRenderSettings s;
    FillSample(s);
    // Queued before Execute, which blocks until the dialog closes; the answer runs inside that
    // call.
    J.Expect("Renderingoptionen", [](TDialogDriver& d) {
        for (int id : {103, 104, 108, 111, 112}) EXPECT_TRUE(d.IsChecked(id)) << id;
        // These are 8 bits (102), Low and Medium priority (106, 107), shadows (110) and texturing
        // (118). The last is unchecked even though s.Texturing is already true when the dialog
        // opens.
        for (int id : {102, 106, 107, 110, 118}) EXPECT_FALSE(d.IsChecked(id)) << id;
        EXPECT_FALSE(d.IsEnabled(118)) << "texturing is never offered";
        EXPECT_EQ(d.Text(114), "8");
        EXPECT_EQ(d.Text(115), "5");
        EXPECT_EQ(d.Text(116), "3");
        EXPECT_EQ(d.Text(117), "0.01");
        EXPECT_EQ(d.Text(119), "80");
        EXPECT_EQ(d.Text(120), "60");
        d.Click(1);
    });
    s.Texturing = true;
    EXPECT_EQ(TRenderingOptionenDialog(nullptr, s, false).Execute(), 1);
    EXPECT_FALSE(s.Texturing) << "OK switches texturing off";
}

TEST_F(TracerTest, OptionsRefuseTheFirstBadValueAndCancelPutsEverythingBack) {
    struct TCase {
        int Field;
        const char* Text;
        const char* Message; // null: accepted
    };
    // Each row changes one field of an otherwise valid sample, so the message can only come from
    // that field. The resolution has two messages: an empty width is no number at all, while 801
    // is a number just above the 800 limit and a height of 1 just below the minimum of 2.
    const TCase cases[] = {
        {114, "0", "Ungültige Rekursionstiefe!"},
        {115, "", "Ungültige Octreetiefe!"},
        {116, "x", "Ungültige Schnittzahl!"},
        {117, "abc", "Ungültige Grenzhelligkeit!"},
        {117, "1.5", "Ungültige Grenzhelligkeit!"},
        {117, "0.005", nullptr},
        {119, "", "Ungültige Auflösung!"},
        {119, "801", "Auflösung muß zwischen 2x2 und 800x600 liegen!"},
        {120, "1", "Auflösung muß zwischen 2x2 und 800x600 liegen!"},
        {114, "12abc", nullptr},
    };
    for (const auto& c : cases) {
        TRenderSettings s;
        FillSample(s);
        // s is captured by reference because the answer looks at it while the dialog is still
        // open: the dialog writes into the caller's settings, not into a copy.
        J.Expect("Renderingoptionen", [&](TDialogDriver& d) {
            d.Click(102); // 8 bits
            d.Click(110); // shadows on
            d.Fill(c.Field, c.Text);
            if (!c.Message) return d.Click(1);
            // Queued from inside the answer, so that it is in place before the click that brings
            // the message up. The options dialog stays open behind the message and still has to be
            // cancelled.
            J.ExpectMessage("Fehler", c.Message);
            d.Click(1);
            EXPECT_EQ(s.Colordepth, TColorDepth::Bits8) << "stored before the refused field";
            EXPECT_TRUE(s.Shadows);
            d.Click(2);
        });
        const int result = TRenderingOptionenDialog(nullptr, s, false).Execute();
        // Checked for each row, since an expectation left over from one row would otherwise be
        // held against the next row's dialog.
        EXPECT_TRUE(J.AllExpectationsMet()) << c.Field << " " << c.Text;
        if (c.Message) {
            EXPECT_EQ(result, 2);
            EXPECT_EQ(s.Colordepth, TColorDepth::Bits24) << "Cancel puts back " << c.Text;
            EXPECT_FALSE(s.Shadows);
            EXPECT_EQ(s.ResolutionX, 80);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(s.Colordepth, TColorDepth::Bits8);
        }
    }
    TRenderSettings s;
    FillSample(s);
    J.Expect("Renderingoptionen", [](TDialogDriver& d) {
        d.Fill(117, "0.005");
        d.Fill(114, "12abc");
        d.Click(1);
    });
    TRenderingOptionenDialog(nullptr, s, false).Execute();
    EXPECT_EQ(s.MaxRecDepth, 12) << "the leading number counts";
    // 0.005f widened to double is about 0.00499999989, too far from the double 0.005 for
    // EXPECT_DOUBLE_EQ, hence the cast from float.
    EXPECT_DOUBLE_EQ(s.Luminositylimit, double(0.005f)) << "read in single precision";

    // A limit that the file held below what two decimals show reads back as 0.00 and is refused.
    s.Luminositylimit = 0.001;
    J.Expect("Renderingoptionen", [&](TDialogDriver& d) {
        EXPECT_EQ(d.Text(117), "0.00");
        J.ExpectMessage("Fehler", "Ungültige Grenzhelligkeit!");
        d.Click(1);
        d.Click(2);
    });
    EXPECT_EQ(TRenderingOptionenDialog(nullptr, s, false).Execute(), 2);
    // The exact 0.001 must survive, not the 0.00 that the field showed.
    EXPECT_DOUBLE_EQ(s.Luminositylimit, 0.001);
}

TEST_F(TracerTest, OptionsDuringARenderChangeOnlyThePriority) {
    TRenderSettings s;
    FillSample(s);
    // The last constructor argument says that a render is running. It locks every field listed
    // first and leaves the three priorities, OK (1) and Cancel (2) usable.
    J.Expect("Renderingoptionen", [](TDialogDriver& d) {
        for (int id : {102, 103, 104, 110, 111, 112, 114, 115, 116, 117, 119, 120})
            EXPECT_FALSE(d.IsEnabled(id)) << id;
        for (int id : {106, 107, 108, 1, 2}) EXPECT_TRUE(d.IsEnabled(id)) << id;
        d.Click(106);
        d.Click(1);
    });
    EXPECT_EQ(TRenderingOptionenDialog(nullptr, s, true).Execute(), 1);
    EXPECT_EQ(s.Priority, TRenderPriority::Low);
    EXPECT_EQ(s.MaxRecDepth, 8);
    EXPECT_EQ(s.ResolutionX, 80);

    // A brightness limit that the locked field shows as 0.00 neither blocks the priority nor
    // changes: the user could not have touched it.
    s.Luminositylimit = 0.001;
    J.Expect("Renderingoptionen", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(117), "0.00");
        d.Click(107);
        d.Click(1);
    });
    // The same 0.001 makes OK fail in an unlocked dialog, so a result of 1 shows that the locked
    // field is not validated, and the unchanged limit below that it is not stored either.
    EXPECT_EQ(TRenderingOptionenDialog(nullptr, s, true).Execute(), 1);
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(s.Priority, TRenderPriority::Medium);
    EXPECT_DOUBLE_EQ(s.Luminositylimit, 0.001);
}

// ---- the window

bool Enabled(TWindow& w, TCommandId id) { return w.IsCommandEnabled(id); }

fs::path WriteScene(const fs::path& path, std::int16_t width, std::int16_t height) {
    TSzene scene;
    scene.Camera.ImageWidth = width;
    scene.Camera.ImageHeight = height;
    // EXPECT rather than ASSERT, because ASSERT can only be used in functions returning void. The
    // path is returned so that a call can stand directly inside LoadScene.
    EXPECT_EQ(scene.Save(path), TSaveResult::Ok);
    return path;
}

// One window goes through all the steps, and later checks rely on what earlier ones left behind,
// so steps cannot be reordered or dropped on their own.
TEST_F(TracerTest, WindowFollowsSceneAndScript) {
    using namespace lumidrac;
    TTraceAnimWindow w(Dir / "WIN.INI");
    J.Show(w);
    EXPECT_EQ(w.Title(), "Lumidrac");
    for (auto id : {Cmd::RenderScene, Cmd::Stop, Cmd::LoadScript, Cmd::RenderAnimation})
        EXPECT_FALSE(Enabled(w, id)) << id.Value;
    EXPECT_TRUE(Enabled(w, Cmd::OpenScene));
    EXPECT_TRUE(w.IsCommandChecked(TCommandId{175}));

    fs::create_directories(Dir / "Szenen mit Leerzeichen");
    auto haus = WriteScene(Dir / "Szenen mit Leerzeichen" / "HAUS.SZN", 320, 200);
    J.Expect("Datei öffnen", [&](TDialogDriver& d) { d.TypePath(haus); });
    // D opens the Datei menu and S picks its scene command, the entry that the end of this test
    // picks by its text.
    J.MenuByKeys(w, "ds");
    EXPECT_EQ(w.Title(), "Lumidrac [" + haus.string() + "]");
    // Both output paths come from the scene's folder and stem, with the extension replaced, here
    // an upper-case one.
    EXPECT_EQ(w.BitmapPath(), Dir / "Szenen mit Leerzeichen" / "HAUS.bmp");
    EXPECT_EQ(w.AviPath(), Dir / "Szenen mit Leerzeichen" / "HAUS.avi");
    EXPECT_EQ(w.Settings().ResolutionX, 320);
    EXPECT_EQ(w.Settings().ResolutionY, 200);
    EXPECT_TRUE(Enabled(w, Cmd::RenderScene));
    EXPECT_TRUE(Enabled(w, Cmd::LoadScript));
    // A scene alone is enough to render a picture or load a script; the animation also needs the
    // script.
    EXPECT_FALSE(Enabled(w, Cmd::RenderAnimation));
    EXPECT_FALSE(Enabled(w, Cmd::Stop));

    // Paths of any length.
    fs::path deep = Dir;
    // Eight folders of 40 letters add 8 * 41 = 328 characters with their separators, which passes
    // the 300 asserted below while each single name stays short enough for common file systems.
    for (int i = 0; i < 8; ++i) deep /= std::string(40, char('a' + i));
    fs::create_directories(deep);
    auto longScene = WriteScene(deep / "lang.szn", 320, 200);
    ASSERT_GT(longScene.string().size(), 300u);
    ASSERT_TRUE(w.LoadScene(longScene));
    EXPECT_EQ(w.Title(), "Lumidrac [" + longScene.string() + "]");
    EXPECT_EQ(w.AviPath(), deep / "lang.avi");

    // A camera size the renderer cannot make does not reach the settings.
    ASSERT_TRUE(w.LoadScene(WriteScene(Dir / "riesig.szn", 1000, 50)));
    // Width and height are judged separately: 1000 is above 800, so the 320 of the scene before
    // stays, while 50 is in range and is taken.
    EXPECT_EQ(w.Settings().ResolutionX, 320);
    EXPECT_EQ(w.Settings().ResolutionY, 50);

    // A damaged scene is reported; the one shown so far stays.
    auto bytes = std::vector<char>(200, 'x');
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before LoadScene reads it.
    std::ofstream(Dir / "kaputt.szn", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    // Kept to compare addresses: a failed load must leave the very same scene object in place, not
    // an equal or empty one.
    TSzene* before = w.LoadedScene();
    J.ExpectMessage("Fehler", "Fehler bei Dateizugriff!");
    EXPECT_FALSE(w.LoadScene(Dir / "kaputt.szn"));
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(w.LoadedScene(), before);
    EXPECT_EQ(w.Title(), "Lumidrac [" + (Dir / "riesig.szn").string() + "]");

    // Scripts: the sample one works on the sample scene; a broken one leaves no events behind.
    ASSERT_TRUE(w.LoadScene(DataDir / "stillleben.szn"));
    ASSERT_TRUE(w.LoadScript(DataDir / "stillleben.scr"));
    EXPECT_TRUE(Enabled(w, Cmd::RenderAnimation));
    EXPECT_EQ(w.LoadedScene()->FrameCount, 10);
    auto script = ReadFileBytes(DataDir / "stillleben.scr").value();
    // Three bytes short, the file matches the working script up to its end, so the load fails
    // late, when events may already hang on the scene's objects.
    script.resize(script.size() - 3);
    std::ofstream(Dir / "kurz.scr", std::ios::binary)
        .write(reinterpret_cast<const char*>(script.data()), std::streamsize(script.size()));
    J.ExpectMessage("Fehler", "Fehler bei Dateizugriff!");
    EXPECT_FALSE(w.LoadScript(Dir / "kurz.scr"));
    // The good script loaded before is given up as well, unlike a failed scene load, which keeps
    // the old scene.
    EXPECT_FALSE(Enabled(w, Cmd::RenderAnimation));
    for (TKoerper* object : w.LoadedScene()->Objects()) EXPECT_EQ(object->Animation, nullptr) << object->Name;

    // Cancelling the file dialog keeps the scene; a loaded scene offers scripts again.
    ASSERT_TRUE(w.LoadScript(DataDir / "stillleben.scr"));
    J.Expect("Datei öffnen", [](TDialogDriver& d) { d.Escape(); });
    J.Menu(w, {"Datei", "Szene laden..."});
    EXPECT_NE(w.LoadedScene(), nullptr);
    EXPECT_TRUE(Enabled(w, Cmd::LoadScript));
    // The script loaded just above had enabled the command again, so it is the cancelled scene
    // command that turns it off here.
    EXPECT_FALSE(Enabled(w, Cmd::RenderAnimation)) << "107 is grayed after the scene command";
}

// The reverse of loading a scene, where the camera's size goes into the settings: here the numbers
// typed into the dialog reach the loaded scene's camera and the renderer. 200 x 100 lies within
// the limits, so OK is not refused.
TEST_F(TracerTest, OptionsOkGivesTheCameraTheResolution) {
    TTraceAnimWindow w(Dir / "WIN.INI");
    J.Show(w);
    ASSERT_TRUE(w.LoadScene(DataDir / "stillleben.szn"));
    J.Expect("Renderingoptionen", [](TDialogDriver& d) {
        d.Fill(119, "200");
        d.Fill(120, "100");
        d.Click(1);
    });
    J.Menu(w, {"Rendering", "Parameter"});
    EXPECT_EQ(w.LoadedScene()->Camera.GetResolution().Width, 200);
    EXPECT_EQ(w.LoadedScene()->Camera.GetResolution().Height, 100);
    EXPECT_EQ(w.Renderer().GetWidth(), 200) << "the preview follows";
}

} // namespace
} // namespace ot
