// Lumidrac as a user meets it: opening the sample scene, previewing it, rendering pictures and
// an animation, stopping a render, options kept across starts, damaged files.

#include "core/animation/anim_event_list.h"
#include "core/dialogs/platform_hosts.h"
#include "core/image/bmp_file.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "platform/gui/qt_bridge.h"
#include "platform/gui/string_table.h"
#include "platform/system/file_io.h"
#include "platform/system/win_ini.h"
#include "resources/lumidrac/lumidrac_resources.h"
#include "tests/render/ffmpeg_decode.h"
#include "tests/support/journey.h"
#include "tracer/tracer_app.h"
#include "viewer/picture_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;
namespace fs = std::filesystem;

const fs::path DataDir = fs::path(OT_SOURCE_DIR) / "tests" / "data";

class LumidracJourney : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        Dir = J.TempDir();
        // No real WIN.INI is touched.
        ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
        // Blanks and shell characters are part of the path, nothing more.
        Scenes = Dir / "Meine Szenen & $(Bilder); 'alt'";
        fs::create_directories(Scenes);
        for (const char* name : {"stillleben.szn", "stillleben.scr"})
            fs::copy_file(DataDir / name, Scenes / name);
        // The viewer notes the arguments it was started with, one per line.
        Viewer = Dir / "viewer";
        std::ofstream(Viewer) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
                              << Dir.string() << "/args.part'\nmv '" << Dir.string() << "/args.part' '"
                              << Dir.string() << "/args'\n";
        fs::permissions(Viewer, fs::perms::owner_all);
        TWinIni ini(TWinIni::DefaultPath());
        ini.Set(ProfileSection, "Bitmapviewer", Viewer.string());
        ASSERT_TRUE(ini.Save());
    }
    void TearDown() override {
        App.reset();
        ::unsetenv("XDG_CONFIG_HOME");
    }

    TTraceAnimWindow& Start() {
        App = std::make_unique<TTracerApp>(TWinIni::DefaultPath());
        auto& w = App->InitMainWindow();
        J.Show(w);
        return w;
    }
    void Restart() {
        App.reset();
        Start();
    }
    // Opens the scene by typing its path into the file dialog.
    void Open(TTraceAnimWindow& w, const fs::path& scene) {
        J.Expect("Datei öffnen", [scene](TDialogDriver& d) { d.TypePath(scene); });
        J.MenuByKeys(w, "ds");
        EXPECT_TRUE(J.AllExpectationsMet());
    }
    // Renders the scene and answers the completion message; returns the viewer's arguments.
    std::vector<std::string> RenderAndView(TTraceAnimWindow& w) {
        fs::remove(Dir / "args");
        J.ExpectMessage("Lumidrac", "Bildberechnung fertig!");
        J.Menu(w, {"Rendering", "Start", "Rendere Szene"});
        EXPECT_TRUE(J.AllExpectationsMet());
        std::vector<std::string> args;
        if (!J.WaitUntil([&] { return fs::exists(Dir / "args"); }, 10000)) {
            ADD_FAILURE() << "the viewer was not started";
            return args;
        }
        std::ifstream in(Dir / "args");
        for (std::string line; std::getline(in, line);) args.push_back(line);
        return args;
    }
    void SetOptions(TTraceAnimWindow& w, const std::function<void(TDialogDriver&)>& change) {
        J.Expect("Renderingoptionen", [change](TDialogDriver& d) {
            change(d);
            d.Click(1);
        });
        J.Menu(w, {"Rendering", "Parameter"});
        EXPECT_TRUE(J.AllExpectationsMet());
    }
    // Pixoram opened on the picture as the raytracer starts it.
    std::string ViewerTitle(const std::vector<std::string>& args) {
        auto& viewer = pixoram::StartPixoram(args);
        J.Show(viewer);
        std::string title = viewer.Title();
        viewer.Destroy();
        J.Settle();
        SetProgramStrings(lumidrac::Strings());
        return title;
    }

    TJourney J;
    fs::path Dir, Scenes, Viewer;
    std::unique_ptr<TTracerApp> App;
};

// The status dialog of a render tells that its pixel loop runs.
bool PixelsUnderWay() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Bildgenerierung") {
            TDialogDriver status(w);
            return status.Text(102).starts_with("Generiere Bild");
        }
    return false;
}

// The share of pixels within the tolerance of the expected picture in every channel.
double Agreement(const fs::path& got, const std::function<TRgb(TRgb)>& expect, int tolerance) {
    auto a = TBmpFile::Open(got);
    auto b = TBmpFile::Open(DataDir / "stillleben.expected.bmp");
    if (!a || !b || a->GetWidth() != b->GetWidth() || a->GetHeight() != b->GetHeight()) return 0;
    int agreeing = 0;
    for (int y = 0; y < b->GetHeight(); ++y)
        for (int x = 0; x < b->GetWidth(); ++x) {
            TRgb p =
                a->GetBitsPerPixel() == 8 ? *a->GetPaletteEntry(*a->GetPixel8(x, y)) : *a->GetPixel24(x, y);
            TRgb q = expect(*b->GetPixel24(x, y));
            agreeing += std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
                        std::abs(p.b - q.b) <= tolerance;
        }
    return double(agreeing) / (b->GetWidth() * b->GetHeight());
}

TRgb AsItIs(TRgb c) { return c; }
TRgb InGrey(TRgb c) {
    auto g = static_cast<std::uint8_t>((c.r + c.g + c.b) / 3);
    return {g, g, g};
}

// The names of the files in the folder.
std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// While it lives, no file of this process grows beyond a few bytes, as on a full disk.
class TFullDisk {
public:
    TFullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &Before);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit full = Before;
        full.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~TFullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &Before);
        std::signal(SIGXFSZ, OldHandler);
    }
    TFullDisk(const TFullDisk&) = delete;
    TFullDisk& operator=(const TFullDisk&) = delete;

private:
    rlimit Before{};
    void (*OldHandler)(int) = SIG_DFL;
};

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

TEST_F(LumidracJourney, PreviewsInEveryModeRendersAndShowsThePicture) {
    auto& w = Start();
    EXPECT_EQ(w.Title(), "Lumidrac");
    const fs::path scene = Scenes / "stillleben.szn";
    Open(w, scene);
    EXPECT_EQ(w.Title(), "Lumidrac [" + scene.string() + "]");

    // Each display mode draws its own picture; the shaded one fills the image with the scene's
    // background colour.
    const std::vector<std::pair<const char*, TDisplayMode>> modes{
        {"Flächendarstellung (schattiert)", TDisplayMode::PainterShaded},
        {"Flächendarstellung (weiß)", TDisplayMode::PainterWhite},
        {"Vollständige Netzdarstellung", TDisplayMode::FullWireFrame},
        {"Liniendarstellung 1/3", TDisplayMode::EveryThirdLine},
        {"Umgebungsrahmen", TDisplayMode::BoundingBoxes}};
    std::vector<QImage> pictures;
    for (const auto& [text, mode] : modes) {
        J.Menu(w, {"Optionen", "Anzeigegenauigkeit", text});
        EXPECT_EQ(w.DisplayMode(), mode) << text;
        EXPECT_TRUE(w.IsCommandChecked(TCommandId{static_cast<int>(mode)})) << text;
        pictures.push_back(J.Grab(w));
        int dark = 0;
        for (int y = 0; y < pictures.back().height(); y += 2)
            for (int x = 0; x < pictures.back().width(); x += 2)
                dark += qGray(pictures.back().pixel(x, y)) < 128;
        EXPECT_GT(dark, 200) << text << " draws the scene";
    }
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t k = i + 1; k < pictures.size(); ++k)
            EXPECT_NE(pictures[i], pictures[k]) << i << " " << k;
    TVektor sky = w.LoadedScene()->World.GetColor();
    QRgb corner = pictures[0].pixel(pictures[0].width() / 2, 3);
    EXPECT_NEAR(qRed(corner), sky.a * 255, 2) << "the shaded preview shows the background";

    // The picture agrees with the expected one, and the viewer gets its path as one argument.
    auto args = RenderAndView(w);
    const fs::path bmp = Scenes / "stillleben.bmp";
    EXPECT_EQ(args, (std::vector<std::string>{bmp.string()}));
    EXPECT_GE(Agreement(bmp, AsItIs, 2), 0.995);
    EXPECT_EQ(ViewerTitle(args), "Pixoram - " + Lower(bmp.string()) + " [320 x 240 x 24 / 225KB]");

    // The same at 8 bits: a palette picture close to the expected one.
    SetOptions(w, [](TDialogDriver& d) { d.Click(102); });
    args = RenderAndView(w);
    auto eight = TBmpFile::Open(bmp);
    ASSERT_TRUE(eight);
    EXPECT_EQ(eight->GetBitsPerPixel(), 8);
    EXPECT_GE(Agreement(bmp, AsItIs, 12), 0.99);
    EXPECT_EQ(ViewerTitle(args), "Pixoram - " + Lower(bmp.string()) + " [320 x 240 x 8 / 75KB]");

    // And in grey.
    SetOptions(w, [](TDialogDriver& d) {
        d.Click(103);
        d.Click(104);
    });
    args = RenderAndView(w);
    EXPECT_GE(Agreement(bmp, InGrey, 1), 0.995);
}

TEST_F(LumidracJourney, RendersTheAnimationIntoAnAviAndLeavesThePictureAsItWas) {
    if (!test::FfmpegAvailable()) GTEST_SKIP() << "no ffmpeg";
    auto& w = Start();
    Open(w, Scenes / "stillleben.szn");
    EXPECT_FALSE(J.MenuItemEnabled(w, {"Rendering", "Start", "Rendere Animation"}));

    // The picture of the scene first, at the size of the film to come.
    SetOptions(w, [](TDialogDriver& d) {
        d.Fill(119, "160");
        d.Fill(120, "120");
    });
    const fs::path bmp = Scenes / "stillleben.bmp";
    RenderAndView(w);
    const auto still = ReadFileBytes(bmp);
    ASSERT_TRUE(still);
    const auto stillPixels = test::DecodeRgb24(bmp);
    ASSERT_TRUE(stillPixels);
    ASSERT_EQ(stillPixels->size(), std::size_t{160} * 120 * 3);

    J.Expect("Datei öffnen", [&](TDialogDriver& d) { d.TypePath(Scenes / "stillleben.scr"); });
    J.MenuByKeys(w, "da");
    ASSERT_TRUE(J.MenuItemEnabled(w, {"Rendering", "Start", "Rendere Animation"}));
    std::set<std::string> whenDone;
    J.Expect("Animation", [&](TDialogDriver& d) {
        EXPECT_EQ(d.Text(102), "0");
        EXPECT_EQ(d.Text(112), "9");
        d.Fill(131, "160");
        d.Fill(132, "120");
        J.Expect(
            "Lumidrac",
            [&](TDialogDriver& done) {
                whenDone = FileNames(Scenes);
                done.Click(1);
            },
            "Bildberechnung fertig!");
        d.Click(1);
    });
    fs::remove(Dir / "args");
    J.MenuByKeys(w, "rsa"); // "&Rendering", "&Start", "Rendere &Animation"
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(w.LoadedScene()->CurrentFrame, 0) << "the scene is back at its first frame";
    EXPECT_FALSE(fs::exists(Dir / "args")) << "no viewer after an animation";

    // The film's frames passed by the picture of the scene, which is byte for byte as it was,
    // and left nothing of theirs behind by the time the animation was reported done.
    EXPECT_TRUE(ReadFileBytes(bmp) == still) << "the picture changed";
    const std::set<std::string> expected{"stillleben.szn", "stillleben.scr", "stillleben.bmp",
                                         "stillleben.avi"};
    EXPECT_EQ(whenDone, expected);
    EXPECT_EQ(FileNames(Scenes), expected);
    auto video = test::DecodeRgb24(Scenes / "stillleben.avi");
    ASSERT_TRUE(video);
    const std::size_t frameBytes = std::size_t{160} * 120 * 3;
    ASSERT_EQ(video->size(), 10 * frameBytes);
    std::set<std::vector<std::uint8_t>> frames;
    for (std::size_t i = 0; i < 10; ++i)
        frames.emplace(video->begin() + std::ptrdiff_t(i * frameBytes),
                       video->begin() + std::ptrdiff_t((i + 1) * frameBytes));
    EXPECT_EQ(frames.size(), 10u) << "every frame shows the scene moved on";
    EXPECT_TRUE(std::equal(stillPixels->begin(), stillPixels->end(), video->begin()))
        << "the first frame is the scene as it was loaded";
    EXPECT_FALSE(
        std::equal(stillPixels->begin(), stillPixels->end(), video->end() - std::ptrdiff_t(frameBytes)));
}

TEST_F(LumidracJourney, AFailedFrameOrVideoEndsTheAnimationWithoutCompletion) {
    auto& w = Start();
    Open(w, Scenes / "stillleben.szn");
    ASSERT_TRUE(w.LoadScript(Scenes / "stillleben.scr"));
    // Renders the animation; the one message that follows is the write error.
    auto render = [&] {
        J.Expect("Animation", [&](TDialogDriver& d) {
            d.Fill(131, "80");
            d.Fill(132, "60");
            J.ExpectMessage("Fehler", "Fehler beim Schreiben (evtl. voller Datenträger)!");
            d.Click(1);
        });
        J.Menu(w, {"Rendering", "Start", "Rendere Animation"});
        EXPECT_TRUE(J.AllExpectationsMet());
        EXPECT_EQ(w.LoadedScene()->CurrentFrame, 0);
    };

    const std::set<std::string> scene{"stillleben.szn", "stillleben.scr"};
    // No frame can be stored: the first failure is told once and ends the animation, and the
    // frames' picture goes with it.
    {
        TFullDisk full;
        render();
    }
    EXPECT_EQ(FileNames(Scenes), scene);

    // The video cannot take its place: told, and no completion either.
    fs::create_directories(Scenes / "stillleben.avi" / "belegt");
    render();
    fs::remove_all(Scenes / "stillleben.avi");
    EXPECT_EQ(FileNames(Scenes), scene);
}

TEST_F(LumidracJourney, AFrameBeyondTheRepresentableRangeEndsTheAnimationAndLeavesNoTemporaryFile) {
    // Each script applies its event over frames 0 to 1 and again over 1 to 2; the value of each
    // is one a script may hold, the second step would carry the bodies beyond what the render
    // and the views can hold. A script that holds a value beyond the range does not load.
    struct TCase {
        const char* Name;
        TAnimEventKind Kind;
        bool EveryBody;
        double Value;
    } const cases[] = {
        {"weg.scr", TAnimEventKind::Translation, false, 6e6},
        {"gross.scr", TAnimEventKind::Scaling, true, 1e3},
        {"weit.scr", TAnimEventKind::Translation, false, 1e308},
        {"riesig.scr", TAnimEventKind::Scaling, true, 1e200},
    };
    const double mark = 4321.5625; // stands for the value in the file until it is written
    for (const TCase& c : cases) {
        auto scene = TSzene::Load(Scenes / "stillleben.szn");
        ASSERT_TRUE(scene);
        for (TKoerper& body : scene->Bodies) {
            body.Animation = new TAnimEventList;
            for (int start : {0, 1}) {
                auto e = MakeAnimEvent(c.Kind);
                e->SetFrames(static_cast<std::int16_t>(start), static_cast<std::int16_t>(start + 1));
                e->Value =
                    c.Kind == TAnimEventKind::Translation ? TVektor{mark, 0, 0} : TVektor{mark, mark, mark};
                body.Animation->Append(std::move(e));
            }
            if (!c.EveryBody) break;
        }
        scene->FrameCount = 4;
        auto bytes = scene->ScriptBytes();
        scene->ClearAnimation();
        std::uint8_t from[8], to[8];
        std::memcpy(from, &mark, 8);
        std::memcpy(to, &c.Value, 8);
        for (auto at = bytes.begin(); (at = std::search(at, bytes.end(), from, from + 8)) != bytes.end();)
            at = std::copy(to, to + 8, at);
        std::ofstream(Scenes / c.Name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    auto& w = Start();
    Open(w, Scenes / "stillleben.szn");
    std::set<fs::path> before;
    for (const auto& entry : fs::directory_iterator(Scenes)) before.insert(entry.path().filename());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!IsRepresentable(c.Value)) {
            J.ExpectMessage("Fehler", "Fehler bei Dateizugriff!");
            EXPECT_FALSE(w.LoadScript(Scenes / c.Name));
            EXPECT_TRUE(J.AllExpectationsMet());
            EXPECT_FALSE(J.MenuItemEnabled(w, {"Rendering", "Start", "Rendere Animation"}));
            continue;
        }
        ASSERT_TRUE(w.LoadScript(Scenes / c.Name));
        J.Expect("Animation", [&](TDialogDriver& d) {
            d.Fill(131, "40");
            d.Fill(132, "30");
            J.ExpectMessage("Fehler", "Werte außerhalb des darstellbaren Bereichs!");
            d.Click(1);
        });
        J.Menu(w, {"Rendering", "Start", "Rendere Animation"});
        EXPECT_TRUE(J.AllExpectationsMet());
        EXPECT_EQ(w.LoadedScene()->CurrentFrame, 0);
        // The frames rendered before it are the video; nothing else is left beside the scene.
        for (const auto& entry : fs::directory_iterator(Scenes)) {
            const auto name = entry.path().filename();
            EXPECT_TRUE(before.contains(name) || name == "stillleben.avi" || name == "stillleben.bmp")
                << name;
        }
        if (test::FfmpegAvailable()) {
            auto video = test::DecodeRgb24(Scenes / "stillleben.avi");
            ASSERT_TRUE(video);
            EXPECT_EQ(video->size(), 2u * 40 * 30 * 3);
        }
        fs::remove(Scenes / "stillleben.avi");
    }
}

TEST_F(LumidracJourney, StopEndsARenderAndClosingWaits) {
    if (!test::FfmpegAvailable()) GTEST_SKIP() << "no ffmpeg";
    auto& w = Start();
    Open(w, Scenes / "stillleben.szn");
    ASSERT_TRUE(w.LoadScript(Scenes / "stillleben.scr"));

    // During the animation: closing is refused; a Cancel to the stop question goes on; OK stops.
    int step = 0;
    bool closeRefused = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const int frame = w.LoadedScene()->CurrentFrame;
        if (step == 0 && frame >= 1) {
            step = 1;
            closeRefused = !w.CloseWindow() && w.IsBusy();
            J.Expect(
                "Abbruch", [](TDialogDriver& d) { d.Click(2); }, "Wollen Sie die Bildgenerierung abbrechen?");
            J.Menu(w, {"Rendering", "Stop"});
        } else if (step == 1 && frame >= 3) {
            step = 2;
            J.Expect("Abbruch", [](TDialogDriver& d) { d.Click(1); });
            J.Menu(w, {"Rendering", "Stop"});
        }
    });
    poll.start(5);
    J.Expect("Animation", [](TDialogDriver& d) { d.Click(1); });
    J.Menu(w, {"Rendering", "Start", "Rendere Animation"});
    poll.stop();
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_TRUE(closeRefused);
    EXPECT_EQ(step, 2);
    EXPECT_FALSE(w.IsBusy());
    EXPECT_TRUE(J.MenuItemEnabled(w, {"Rendering", "Start", "Rendere Szene"}));
    EXPECT_FALSE(J.MenuItemEnabled(w, {"Rendering", "Stop"}));
    auto video = test::DecodeRgb24(Scenes / "stillleben.avi");
    ASSERT_TRUE(video);
    const std::size_t frames = video->size() / (std::size_t{320} * 240 * 3);
    EXPECT_GE(frames, 3u) << "the frames finished before the stop stay";
    EXPECT_LT(frames, 10u);
    EXPECT_EQ(FileNames(Scenes),
              (std::set<std::string>{"stillleben.szn", "stillleben.scr", "stillleben.avi"}))
        << "the stopped frame's picture is gone";

    // A single picture stopped in its pixel loop leaves no picture of that name and no viewer.
    SetOptions(w, [](TDialogDriver& d) {
        d.Fill(119, "800");
        d.Fill(120, "600");
    });
    const fs::path bmp = Scenes / "stillleben.bmp";
    std::ofstream(bmp) << "alt";
    bool stopped = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (stopped || !PixelsUnderWay()) return;
        stopped = true;
        J.Expect("Abbruch", [](TDialogDriver& d) { d.Click(1); });
        J.Menu(w, {"Rendering", "Stop"});
    });
    watch.start(1);
    J.Menu(w, {"Rendering", "Start", "Rendere Szene"});
    watch.stop();
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(fs::exists(bmp));
    J.Settle(50);
    EXPECT_FALSE(fs::exists(Dir / "args"));

    // Once the render is over the window closes.
    EXPECT_TRUE(w.CloseWindow());
}

TEST_F(LumidracJourney, OptionsSurviveARestart) {
    auto& w = Start();
    SetOptions(w, [](TDialogDriver& d) {
        d.Click(102);
        d.Click(104);
        d.Click(106);
        d.Fill(114, "4");
        d.Fill(117, "0.05");
        d.Fill(119, "200");
        d.Fill(120, "150");
    });
    Restart();
    auto& again = *App->MainWindow();
    J.Expect("Renderingoptionen", [](TDialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(102));
        EXPECT_FALSE(d.IsChecked(104));
        EXPECT_TRUE(d.IsChecked(106));
        EXPECT_EQ(d.Text(114), "4");
        EXPECT_EQ(d.Text(117), "0.05");
        EXPECT_EQ(d.Text(119), "200");
        EXPECT_EQ(d.Text(120), "150");
        d.Click(2);
    });
    J.MenuByKeys(again, "rp");
    EXPECT_TRUE(J.AllExpectationsMet());
    TWinIni ini(TWinIni::DefaultPath());
    EXPECT_EQ(ini.Get(ProfileSection, "Bitmapviewer", ""), Viewer.string()) << "foreign keys stay";
}

TEST_F(LumidracJourney, DamagedFilesAreReported) {
    auto& w = Start();
    auto bytes = ReadFileBytes(Scenes / "stillleben.szn").value();
    bytes.resize(bytes.size() / 2);
    std::ofstream(Scenes / "halb.szn", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    J.Expect("Datei öffnen", [&](TDialogDriver& d) {
        J.ExpectMessage("Fehler", "Fehler bei Dateizugriff!");
        d.TypePath(Scenes / "halb.szn");
    });
    J.MenuByKeys(w, "ds");
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(w.LoadedScene(), nullptr);
    EXPECT_FALSE(J.MenuItemEnabled(w, {"Rendering", "Start", "Rendere Szene"}));

    // A picture that cannot be written is reported by the render; no completion, no viewer.
    Open(w, Scenes / "stillleben.szn");
    fs::create_directories(Scenes / "stillleben.bmp" / "belegt");
    J.ExpectMessage("Fehler", "Fehler beim Schreiben (evtl. voller Datenträger)!");
    J.Menu(w, {"Rendering", "Start", "Rendere Szene"});
    EXPECT_TRUE(J.AllExpectationsMet());
    J.Settle(50);
    EXPECT_FALSE(fs::exists(Dir / "args"));

    // A viewer that cannot be found is reported after the completion; the picture stays.
    fs::remove_all(Scenes / "stillleben.bmp");
    w.Settings().Bitmapviewer = "gibt-es-nicht.exe";
    J.ExpectMessage("Lumidrac", "Bildberechnung fertig!");
    J.ExpectMessage("Fehler", "Applikation kann nicht gestartet werden!");
    J.Menu(w, {"Rendering", "Start", "Rendere Szene"});
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_TRUE(fs::exists(Scenes / "stillleben.bmp"));
}

TEST_F(LumidracJourney, EveryMenuWorksByItsMnemonicsAndTheInfoDialogsOpen) {
    auto& w = Start();
    QPointer<QMainWindow> main = qobject_cast<QMainWindow*>(OuterWidget(w));
    ASSERT_TRUE(main);
    std::function<void(const QList<QAction*>&)> check = [&](const QList<QAction*>& actions) {
        std::set<QChar> letters;
        for (QAction* a : actions) {
            if (a->isSeparator()) continue;
            QString t = a->text();
            auto at = t.indexOf('&');
            ASSERT_GE(at, 0) << test::WithoutMnemonics(t) << " has no mnemonic";
            EXPECT_TRUE(letters.insert(t[at + 1].toLower()).second)
                << test::WithoutMnemonics(t) << " repeats a letter";
            if (a->menu()) check(a->menu()->actions());
        }
    };
    QList<QAction*> top = main->menuBar()->actions();
    if (auto* corner = qobject_cast<QMenuBar*>(main->menuBar()->cornerWidget(Qt::TopRightCorner)))
        top += corner->actions();
    check(top);

    J.Expect("Ausgabegerätfähigkeiten", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(101), "Rasterbildschirm");
        d.Enter();
    });
    J.MenuByKeys(w, "ia");
    J.Expect("Über Lumidrac", [](TDialogDriver& d) {
        EXPECT_NE(d.AllText().find("Lumidrac 2.1 tavo vom 10.4.1994"), std::string::npos);
        d.Enter();
    });
    J.MenuByKeys(w, "hü");
    J.Expect("Renderingoptionen", [](TDialogDriver& d) { d.Escape(); });
    J.MenuByKeys(w, "rp");
    EXPECT_TRUE(J.AllExpectationsMet());
    J.MenuByKeys(w, "oaw"); // "&Optionen", "&Anzeigegenauigkeit", "Flächendarstellung (&weiß)"
    EXPECT_EQ(w.DisplayMode(), TDisplayMode::PainterWhite);

    J.Menu(w, {"Datei", "Exit"}); // closes the window
    J.Settle(30);
    EXPECT_TRUE(w.IsDestroyed());
}

} // namespace
} // namespace ot
