// A scene animated in Scenova as a user does it: saved, a move added in animation mode and
// watched half done, a turn and a scaling recorded with the mouse, an occupied frame refused,
// a speed curve bent, the script saved and previewed into "preview.avi", and back in scene mode
// the scene as it was saved. The same script rendered in Lumidrac moves as the preview does.

#include "core/animation/anim_event_list.h"
#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/editors/events/anim_spline_dialog.h"
#include "designer/editors/script/scr_window.h"
#include "designer/editors/spline/anim_spline_window.h"
#include "designer/shell/tool_bars.h"
#include "designer/views/szn_window.h"
#include "platform/gui/string_table.h"
#include "platform/system/win_ini.h"
#include "resources/scenova/scenova_commands.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/render/ffmpeg_decode.h"
#include "tests/support/journey.h"
#include "tracer/tracer_app.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <cstdlib>
#include <filesystem>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;
namespace fs = std::filesystem;

// Control ids count only within their own dialog, so 101 can be the start frame in one and the
// choice list in another.
constexpr int Ok = 1, CubeType = 103;
constexpr int StartFrame = 101, EndFrame = 102, SplineEditor = 103, ValueA = 111, ValueB = 112, ValueC = 113;
constexpr int ChoiceList = 101, PreviewWidth = 131, PreviewHeight = 132;
// The preview and the rendering are both made at this size, because InkOf finds its pixels from
// these constants. One frame takes 160 * 120 * 3 = 57600 bytes.
constexpr int Width = 160, Height = 120;
constexpr std::size_t FrameBytes = std::size_t{Width} * Height * 3;

// Copies the positions, so a list taken earlier keeps its pose while the body moves on. The cast
// is unchecked: the body must be a TNetzKoerper. The order is net by net, so equal indices in two
// lists of one body mean the same vertex.
std::vector<TVektor> Vertices(TKoerper& body) {
    std::vector<TVektor> v;
    for (const TNetz& net : static_cast<TNetzKoerper&>(body).Nets)
        for (const TPunkt& p : net.Vertices()) v.push_back(p.Position);
    return v;
}

// The largest distance between points of the same index. Lists of different length start at 1e300,
// so a check for closeness fails instead of comparing only the common part.
double Apart(const std::vector<TVektor>& a, const std::vector<TVektor>& b) {
    double worst = a.size() == b.size() ? 0.0 : 1e300;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        worst = std::max(worst, (a[i] - b[i]).Length());
    return worst;
}

// The box of the pixels of a frame that differ from the background, leaving out the corner
// where the preview writes the frame's number.
struct TInk {
    // The box starts inside out, so the first pixel found sets all four sides. A frame without ink
    // keeps Right at -1, which callers test before they use the centre.
    int Left = Width, Top = Height, Right = -1, Bottom = -1;
    // Both sides belong to the box, so columns 10 to 15 have their centre at 12.5.
    double CentreX() const { return (Left + Right) / 2.0; }
    double CentreY() const { return (Top + Bottom) / 2.0; }
};

// Reads without a bounds check: the video must hold at least frame + 1 whole frames, which the
// caller asserts by its size.
TInk InkOf(const std::vector<std::uint8_t>& video, std::size_t frame) {
    const std::uint8_t* f = video.data() + frame * FrameBytes;
    auto at = [f](int x, int y) { return f + (std::size_t(y) * Width + std::size_t(x)) * 3; };
    // The background is taken anew from each frame, at (158, 118) near the lower right corner. The
    // cube must not reach that pixel, or cube and background change places.
    const std::uint8_t* background = at(Width - 2, Height - 2);
    TInk ink;
    constexpr int NumberWidth = 30, NumberHeight = 18, Edge = 2;
    for (int y = Edge; y < Height - Edge; ++y)
        for (int x = Edge; x < Width - Edge; ++x) {
            // Only pixels inside both limits are left out: (10, 17) is skipped, (10, 18) counts.
            // The same corner is left out of either film, which keeps their boxes comparable.
            if (x < NumberWidth && y < NumberHeight) continue;
            const std::uint8_t* p = at(x, y);
            // The three channel differences are added up: 19 in each makes 57 and passes for
            // background, 20 in each makes 60 and counts as ink.
            if (std::abs(p[0] - background[0]) + std::abs(p[1] - background[1]) +
                    std::abs(p[2] - background[2]) <
                60)
                continue;
            ink.Left = std::min(ink.Left, x), ink.Right = std::max(ink.Right, x);
            ink.Top = std::min(ink.Top, y), ink.Bottom = std::max(ink.Bottom, y);
        }
    return ink;
}

// A test first calls SavedCube, then AnimationMode; NewMove, Preview, SaveScript and SceneMode
// need the script window that AnimationMode opens.
class ScriptJourney : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        Dir = J.TempDir();
        // "preview.avi" lands in the current folder.
        Before = fs::current_path();
        // The current folder belongs to the whole process, so TearDown has to put the old one back
        // for the tests that follow.
        fs::current_path(Dir);
        Main = &MakeWindow<TMainWindow>(scenova::ProgramName, Settings, Dir / "WIN.INI", DesignerParts());
        Main->SetClientSize(1100, 760);
        J.Show(*Main);
        J.Menu(*Main, {"Datei", "Neues Projekt"});
        J.Settle();
        View = SceneWindow();
        ASSERT_NE(View, nullptr);
        View->SetClientSize(600, 450);
        View->Send(TToOriginMsg{});
        J.Settle();
    }
    void TearDown() override {
        // Main is null when a test has closed Scenova itself. Otherwise the modified marks of
        // script and scene are cleared first, so that the window goes with no unsaved change left.
        if (Main) {
            if (auto* s = Script()) s->SetModified(false);
            Main->SetModified(false);
            Main->Destroy();
            J.Settle();
        }
        fs::current_path(Before);
    }
    TSZNWindow* SceneWindow() {
        for (TWindow* w : Main->DocumentWindows())
            if (auto* s = dynamic_cast<TSZNWindow*>(w)) return s;
        return nullptr;
    }
    // Null outside animation mode as well as after Main is gone, so TearDown can call it at any
    // stage and SceneMode can use it to see that the script window has closed.
    TSCRWindow* Script() { return Main ? dynamic_cast<TSCRWindow*>(Main->ScriptWindow()) : nullptr; }
    // A cube of the edge at the middle of the view, saved as the project "szene".
    TKoerper& SavedCube(const char* edge) {
        // The answers are registered before the menu item is chosen, because the dialogs come up
        // while the command runs.
        J.Expect("Körpertyp", [edge](TDialogDriver& d) {
            d.Click(CubeType);
            d.Fill(182, edge);
            d.Click(Ok);
        });
        J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
        J.Menu(*Main, {"Körper", "Neu"});
        J.Expect("Datei speichern als", [this](TDialogDriver& d) { d.TypePath(Dir / "szene"); });
        J.Menu(*Main, {"Datei", "Projekt speichern unter..."});
        J.Settle();
        EXPECT_TRUE(J.AllExpectationsMet());
        EXPECT_TRUE(fs::exists(Dir / "szene.szn"));
        // The scene keeps the body; the reference is good only as long as that scene lives. With
        // one body made, the first is the cube.
        return *Main->Scene()->Bodies.First();
    }
    TSCRWindow& AnimationMode() {
        J.Menu(*Main, {"Datei", "-> Animationsmodus"});
        J.Settle();
        TSCRWindow* s = Script();
        EXPECT_NE(s, nullptr);
        s->SetClientSize(700, 260);
        J.Settle();
        return *s;
    }
    // "Aktion", "Neu", "Verschieben" on the body, with the frames and the vector typed in.
    void NewMove(TSCRWindow& s, const std::string& body, const char* start, const char* end, const char* a,
                 const char* b) {
        Main->ActivateChild(s);
        // The body is found by its name, not by a fixed place in the list. A failed ASSERT leaves
        // only this lambda, not the test.
        J.Expect("Körperwahl", [body](TDialogDriver& d) {
            const auto items = d.Items(ChoiceList);
            const auto it = std::find(items.begin(), items.end(), body);
            ASSERT_NE(it, items.end());
            d.Select(ChoiceList, int(it - items.begin()));
            d.Click(Ok);
        });
        J.Expect("Animationsparameter: Translation", [=](TDialogDriver& d) {
            d.Fill(StartFrame, start);
            d.Fill(EndFrame, end);
            d.Fill(ValueA, a);
            d.Fill(ValueB, b);
            d.Fill(ValueC, "0");
            d.Click(Ok);
        });
        J.Menu(*Main, {"Aktion", "Neu", "Verschieben"});
        J.Settle();
        EXPECT_TRUE(J.AllExpectationsMet());
    }
    // Clicks the frame's number in the script's header. Poses are read after this call, since the
    // bodies stand as the current frame has them.
    void ChooseFrame(TSCRWindow& s, int frame) {
        J.Click(s, s.HeaderPoint(frame));
        J.Settle();
        EXPECT_EQ(Main->Scene()->CurrentFrame, frame);
    }
    TPoint At(TVektor2D p) { return View->WorldToScreen(p); }
    // Takes scene coordinates and turns them into window points just before the drag, so the tests
    // can aim at corners and centres of the cube.
    void Drag(TVektor2D from, TVektor2D to) {
        J.Drag(*View, At(from), At(to));
        J.Settle();
    }
    // Needs an open script window. The size typed in has to be Width by Height, or the decoded
    // bytes no longer fit FrameBytes.
    void Preview() {
        Main->ActivateChild(*Script());
        J.Expect("Preview-Animation", [](TDialogDriver& d) {
            d.Fill(PreviewWidth, std::to_string(Width));
            d.Fill(PreviewHeight, std::to_string(Height));
            d.Click(Ok);
        });
        J.Menu(*Main, {"Script", "Preview/preview.avi erstellen"});
        J.Settle();
        EXPECT_TRUE(J.AllExpectationsMet());
    }
    // The name may be typed with or without its extension: "film" and "film.scr" both end up as
    // film.scr.
    void SaveScript(const fs::path& typed) {
        Main->ActivateChild(*Script());
        J.Expect("Datei speichern als", [typed](TDialogDriver& d) { d.TypePath(typed); });
        J.Menu(*Main, {"Datei", "Skript speichern"});
        J.Settle();
        EXPECT_TRUE(J.AllExpectationsMet());
    }
    // A TSCRWindow reference from AnimationMode must not be used after this. No question is
    // answered here, so the script is to be saved beforehand.
    void SceneMode() {
        Main->ActivateChild(*Script());
        J.Menu(*Main, {"Datei", "->Szenenmodus"});
        J.Settle();
        EXPECT_EQ(Script(), nullptr);
    }

    // Members are destroyed in reverse order, so J, declared first, outlives the settings and
    // paths.
    TJourney J;
    TDesignerSettings Settings;
    fs::path Dir, Before;
    TMainWindow* Main = nullptr;
    TSZNWindow* View = nullptr;
};

TEST_F(ScriptJourney, AnimatedRecordedBentPreviewedAndBackToTheSavedScene) {
    TKoerper& cube = SavedCube("30");
    // Taken before any animation exists; the pose in scene mode is measured against this copy at
    // the end.
    const std::vector<TVektor> saved = Vertices(cube);
    const TVektor home = cube.GetCenter();
    TSCRWindow& s = AnimationMode();
    EXPECT_EQ(Main->WindowModeShown(), int(TWindowMode::Script));

    // A move over frames 0 to 10 by 100: half of it at frame 5.
    NewMove(s, cube.Name, "0", "10", "100", "0");
    ASSERT_NE(cube.Animation, nullptr);
    ChooseFrame(s, 5);
    EXPECT_NEAR(cube.GetCenter().a - home.a, 50.0, 1e-9);
    ChooseFrame(s, 10);
    EXPECT_NEAR(cube.GetCenter().a - home.a, 100.0, 1e-9);

    // At frame 10, in the front view: a corner dragged out scales, a turn of the frame rotates.
    J.Click(*View, View->ProjectPoint(cube.GetCenter()));
    J.Settle();
    ASSERT_NE(View->Frame(), nullptr) << "the cube is marked";
    const TVektor hi = cube.GetMaximum();
    Drag({hi.a, hi.b}, {hi.a + 15, hi.b});
    EXPECT_EQ(cube.Animation->Scalings().Size(), 1u);
    const std::vector<TVektor> scaled = Vertices(cube);
    EXPECT_GT(Apart(scaled, saved), 10);
    ASSERT_NE(View->Frame(), nullptr);
    View->Frame()->Command(scenova::Cmd::RotateMode);
    // Centre and corner are read again because the scaling has just changed them. The drag runs
    // from straight right of the centre to straight above it, a quarter turn as seen from there.
    const TVektor c = cube.GetCenter(), top = cube.GetMaximum();
    Drag({top.a, c.b}, {c.a, top.b + 20});
    ASSERT_EQ(cube.Animation->Rotations().Size(), 1u);
    EXPECT_EQ(cube.Animation->Rotations().First()->End, 10);
    EXPECT_EQ(cube.Animation->Scalings().First()->End, 10);

    // A move at frame 10 again: that frame is taken, and the cube stays.
    ASSERT_NE(View->Frame(), nullptr);
    View->Frame()->Command(scenova::Cmd::MoveMode);
    const std::vector<TVektor> recorded = Vertices(cube);
    // Pressed inside the frame, away from the pivot mark in its middle.
    const TVektor mid = cube.GetCenter(), corner = cube.GetMaximum();
    // Halfway from centre to corner: a centre at 100 and a corner at 120 would give 110.
    const TVektor2D inside{(mid.a + corner.a) / 2, (mid.b + corner.b) / 2};
    // The move typed in covers frames 0 to 10, so frame 10 already belongs to it and a second move
    // recorded there is turned down.
    J.ExpectMessage("Fehler", "Dieses Frame ist bereits von einer anderen Translation besetzt!");
    Drag(inside, {inside.a + 30, inside.b});
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_LT(Apart(Vertices(cube), recorded), 1e-9);
    EXPECT_FALSE(Main->IsModified()) << "animation mode changes the script, not the scene";
    EXPECT_TRUE(s.IsModified());

    // The move's speed curve bent up in the middle: frame 5 shows the cube further along.
    ChooseFrame(s, 5);
    const std::vector<TVektor> straight = Vertices(cube);
    const double straightX = cube.GetCenter().a;
    Main->ActivateChild(s);
    // Frame 2 lies on the move's bar from 0 to 10. The click selects that event, which "Editieren"
    // then opens.
    J.Click(s, s.BarPoint(2, s.TranslationLine(*s.RowOf(cube))));
    ASSERT_EQ(s.SelectedEvent(), cube.Animation->Translations().First());
    J.Expect("Animationsparameter: Translation", [&](TDialogDriver& d) {
        // The inner answer is registered while the outer dialog is already open, and before the
        // click on SplineEditor below brings up the curve's dialog.
        J.Expect("Animationsspline", [&](TDialogDriver& sd) {
            // The property holds the window as a bare pointer, so it is first cast back to
            // TWindow. The dynamic_cast to a reference then throws if another kind of dialog came
            // up.
            auto* w = static_cast<TWindow*>(sd.Widget()->property("otWindow").value<void*>());
            auto& dialog = dynamic_cast<TAnimSplineDialog&>(*w);
            TAnimSplineWindow& curve = *dialog.CurveWindow();
            J.Click(curve, curve.WorldToScreen(0, 0));
            J.Settle();
            TAnimSplineBar& bar = *dialog.Bar();
            const int i = bar.FindCommand(scenova::Cmd::InsertSupportPoint);
            ASSERT_GE(i, 0);
            J.Click(bar, {i * TSpeedBar::CellSize + TSpeedBar::CellSize / 2, TSpeedBar::CellSize / 2});
            J.Settle();
            J.Click(curve, curve.WorldToScreen(50.0, 50.0));
            J.Settle();
            // The straight curve has its middle at (50, 50). Pulled up to 95 there, it brings the
            // cube further along its way by half time.
            J.Drag(curve, curve.WorldToScreen(50.0, 50.0), curve.WorldToScreen(50.0, 95.0));
            J.Settle();
            sd.Click(Ok);
        });
        d.Click(SplineEditor);
        d.Click(Ok);
    });
    J.Menu(*Main, {"Aktion", "Editieren"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    // The frame must still be 5, or the comparison with the straight pose below would measure a
    // change of frame instead of the bent curve.
    EXPECT_EQ(Main->Scene()->CurrentFrame, 5);
    EXPECT_GT(Apart(Vertices(cube), straight), 5) << "the pose at frame 5 changed";
    EXPECT_GT(cube.GetCenter().a, straightX + 5);

    // Saved, previewed: 15 frames that another program decodes.
    SaveScript(Dir / "film");
    EXPECT_TRUE(fs::exists(Dir / "film.scr"));
    EXPECT_FALSE(s.IsModified());
    Preview();
    EXPECT_EQ(Main->Scene()->CurrentFrame, 5) << "the preview returns to the frame shown";
    ASSERT_TRUE(fs::exists(Dir / "preview.avi"));
    if (test::FfmpegAvailable()) {
        const auto video = test::DecodeRgb24(Dir / "preview.avi");
        ASSERT_TRUE(video);
        // The events end at frame 10, yet the film has 15 frames: 15 * 57600 = 864000 bytes.
        // Without ffmpeg only the file's presence is checked.
        EXPECT_EQ(video->size(), 15 * FrameBytes);
    }

    // Back in scene mode the cube is where the saved scene has it, and nothing asks to be saved.
    SceneMode();
    EXPECT_EQ(cube.Animation, nullptr);
    EXPECT_LT(Apart(Vertices(cube), saved), 1e-6);
    EXPECT_FALSE(Main->IsModified());
    // Read afresh from the disk, to show that the saved file, too, holds the cube without its
    // animation.
    auto reread = TSzene::Load(Dir / "szene.szn");
    ASSERT_NE(reread, nullptr);
    EXPECT_LT(Apart(Vertices(*reread->Bodies.First()), Vertices(cube)), 1e-6);
}

TEST_F(ScriptJourney, LumidracRendersTheScriptMovingAsThePreviewDoes) {
    if (!test::FfmpegAvailable()) GTEST_SKIP() << "no ffmpeg";
    TKoerper& cube = SavedCube("20");
    TSCRWindow& s = AnimationMode();
    // Frames 0 to 14 are all 15 of the film, so the cube is under way from the first picture to
    // the last.
    NewMove(s, cube.Name, "0", "14", "50", "-20");
    SaveScript(Dir / "film.scr");
    Preview();
    SceneMode();
    Main->Destroy();
    // Tells TearDown that there is no window left to close. The cube belonged to this window's
    // scene and is not used from here on.
    Main = nullptr;
    J.Settle();

    // Lumidrac on the saved scene and script, at the preview's size.
    ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
    {
        // The block ends the application's life before Scenova's strings are put back and the
        // films are read.
        TTracerApp app(TWinIni::DefaultPath());
        auto& w = app.InitMainWindow();
        J.Show(w);
        ASSERT_TRUE(w.LoadScene(Dir / "szene.szn"));
        ASSERT_TRUE(w.LoadScript(Dir / "film.scr"));
        J.Expect("Animation", [](TDialogDriver& d) {
            d.Fill(PreviewWidth, std::to_string(Width));
            d.Fill(PreviewHeight, std::to_string(Height));
            d.Click(Ok);
        });
        J.ExpectMessage("Lumidrac", "Bildberechnung fertig!");
        J.Menu(w, {"Rendering", "Start", "Rendere Animation"});
        J.Settle();
        EXPECT_TRUE(J.AllExpectationsMet());
        w.Destroy();
        J.Settle();
    }
    ::unsetenv("XDG_CONFIG_HOME");
    SetProgramStrings(scenova::Strings());

    const auto preview = test::DecodeRgb24(Dir / "preview.avi");
    // The film carries the name of the scene, not that of the script.
    const auto film = test::DecodeRgb24(Dir / "szene.avi");
    ASSERT_TRUE(preview && film);
    // InkOf relies on these sizes, so a film that is too short has to stop the test here.
    ASSERT_EQ(preview->size(), 15 * FrameBytes);
    ASSERT_EQ(film->size(), 15 * FrameBytes);
    // Frame by frame the cube lies in the same place of both pictures.
    for (std::size_t i = 0; i < 15; ++i) {
        const TInk a = InkOf(*preview, i), b = InkOf(*film, i);
        ASSERT_GE(a.Right, 0) << "frame " << i << " of the preview shows the cube";
        ASSERT_GE(b.Right, 0) << "frame " << i << " of the film shows the cube";
        // Centres are compared rather than sides, so an outline that comes out wider all round
        // does no harm: columns 10 to 20 and 9 to 21 both have their centre at 15.
        EXPECT_NEAR(a.CentreX(), b.CentreX(), 3.0) << "frame " << i;
        EXPECT_NEAR(a.CentreY(), b.CentreY(), 3.0) << "frame " << i;
    }
    const TInk first = InkOf(*film, 0), last = InkOf(*film, 14);
    // Two films of a cube standing still would pass the loop above; this check rules that out.
    EXPECT_GT(std::abs(last.CentreX() - first.CentreX()), 10) << "and it moves";
}

} // namespace
} // namespace ot
