// A seeded random user in Scenova: menu items, clicks and drags in the document windows, keys,
// and improvised answers to every dialog (buttons, typed values, list choices, file names in a
// scratch folder), in whatever windows are open. Nothing may crash or hang, and every file it
// saved must load again.
//
// OT_MONKEY_ACTIONS (default 300) and OT_MONKEY_SEED (default 1) set the length and the run.

#include "core/dialogs/platform_hosts.h"
#include "core/image/bmp_file.h"
#include "core/material/material_library.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/dxf/dxf_import.h"
#include "designer/dxf/dxf_reporter.h"
#include "designer/editors/mesh/krp_file.h"
#include "designer/generators/primitives/quader.h"
#include "designer/shell/main_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/bmp_maker.h"
#include "tests/support/journey.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <random>
#include <set>
#include <string>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// An unset variable gives the fallback. A set one goes through strtol, which stops at the first
// character that is no digit: "12x" gives 12, and an empty or non-numeric text gives 0, not the
// fallback.
long FromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

// What the monkey types into edits: ordinary values, edges and nonsense.
constexpr std::array<const char*, 14> TypedValues = {"0",   "1", "2",   "-5", "3.5", "100",     "1e9",
                                                     "abc", "",  "NaN", "-0", "12",  "0.00001", "Kiste"};
constexpr std::array<const char*, 6> Extensions = {".szn", ".scr", ".krp", ".ofb", ".dxf", ".bmp"};
// Menu items that end the program; the run would end with them.
constexpr std::array<const char*, 1> Leaving = {"Beenden"};

// Choices are drawn from one generator, so a seed repeats its run only while the windows offer the
// same menus and controls. One more or one fewer draw shifts every later choice.
class TMonkey {
public:
    TMonkey(TJourney& journey, TMainWindow& main, std::filesystem::path dir, std::uint64_t seed)
        : J(journey), Main(main), Dir(std::move(dir)), Random(seed) {}

    // Gives 0 to bound - 1. For a bound of 0 it returns 0 without drawing, since bound - 1 would
    // wrap around; the 0 is then no valid index, so code that picks from a list must check for an
    // empty one first.
    std::size_t Below(std::size_t bound) {
        return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(Random);
    }

    // Makes one move in the open dialog: a file dialog is cancelled once in six times and
    // otherwise gets a path, other dialogs get a key or an action on one random control.
    void Answer(TDialogDriver& d) {
        ++Answers;
        Titles.insert(d.Title());
        if (d.IsFileDialog()) {
            if (Below(6) == 0) {
                d.Escape();
                return;
            }
            // Eight stems and six extensions make only 48 names, such as m3.krp, so later dialogs
            // often hit a file that already exists. The extension ignores what the dialog is for,
            // so a file's name does not tell its kind.
            std::string name = "m" + std::to_string(Below(8)) + Extensions[Below(Extensions.size())];
            d.TypePath(Dir / name);
            return;
        }
        auto controls = d.Controls();
        // One time in ten the dialog is cancelled and one time in ten confirmed as it stands; the
        // other eight go on to a control.
        switch (Below(10)) {
        case 0:
            d.Escape();
            return;
        case 1:
            d.Enter();
            return;
        default:
            break;
        }
        if (controls.empty()) {
            d.Enter();
            return;
        }
        int id = controls[Below(controls.size())];
        switch (d.Kind(id)) {
        case TDialogDriver::TKind::Button:
        case TDialogDriver::TKind::Check:
            d.Click(id);
            break;
        case TDialogDriver::TKind::Edit:
            d.Fill(id, TypedValues[Below(TypedValues.size())]);
            // Half of the typed values are confirmed at once, the others stay in the field while
            // the dialog is still open.
            if (Below(2)) d.Enter();
            break;
        case TDialogDriver::TKind::List:
            // An empty list is left alone, because Below(0) would return 0 and name an item that
            // is not there.
            if (auto items = d.Items(id); !items.empty()) d.Select(id, static_cast<int>(Below(items.size())));
            break;
        case TDialogDriver::TKind::Scroll:
            d.ScrollTo(id, static_cast<int>(Below(101)));
            break;
        default:
            d.Enter();
            break;
        }
    }

    void Act() {
        // The cases are weights out of 20: 7 for menus, 5 for clicks, 5 for drags, 1 for changing
        // the document and the remaining 2 for a key.
        switch (Below(20)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
        case 6:
            PickMenuItem();
            break;
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            ClickSomewhere();
            break;
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
            DragSomewhere();
            break;
        case 17:
            ActivateAnother();
            break;
        default:
            PressKey();
            break;
        }
        J.Settle();
    }

private:
    void PickMenuItem() {
        auto items = J.EnabledMenuItems(Main);
        // Only the last part of a path is compared, so the item is dropped whichever menu holds
        // it. This must happen before the draw, or the run could end early.
        std::erase_if(items, [](const std::vector<std::string>& path) {
            for (const char* leaving : Leaving)
                if (path.back() == leaving) return true;
            return false;
        });
        if (items.empty()) return;
        const auto& path = items[Below(items.size())];
        Picked.insert(path.front() + " > " + path.back());
        J.Menu(Main, path);
    }

    TWindow* SomeDocument() {
        auto windows = Main.DocumentWindows();
        return windows.empty() ? nullptr : windows[Below(windows.size())];
    }

    // A client area of zero width or height still gives coordinate 0, as the bound is raised to 1.
    // A width of 300 gives 0 to 299.
    TPoint SomePoint(TWindow& window) {
        TPoint size = window.ClientSize();
        return {static_cast<int>(Below(static_cast<std::size_t>(std::max(size.X, 1)))),
                static_cast<int>(Below(static_cast<std::size_t>(std::max(size.Y, 1))))};
    }

    TMouseButton SomeButton() { return Below(4) == 0 ? TMouseButton::Right : TMouseButton::Left; }

    void ClickSomewhere() {
        if (TWindow* w = SomeDocument()) J.Click(*w, SomePoint(*w), SomeButton());
    }

    void DragSomewhere() {
        if (TWindow* w = SomeDocument()) J.Drag(*w, SomePoint(*w), SomePoint(*w), SomeButton());
    }

    void ActivateAnother() {
        if (TWindow* w = SomeDocument()) Main.ActivateChild(*w);
    }

    void PressKey() {
        constexpr std::array<Qt::Key, 6> keys = {Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Return,
                                                 Qt::Key_Left,   Qt::Key_Up,     Qt::Key_Tab};
        // Without a focused widget no key is sent and nothing is drawn from the generator.
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, keys[Below(keys.size())]);
    }

public:
    long Answers = 0;
    std::set<std::string> Titles, Picked;

private:
    TJourney& J;
    TMainWindow& Main;
    std::filesystem::path Dir;
    std::mt19937_64 Random;
};

// Swallows progress and messages, so that a failed import shows only in what Import returns.
class TQuietReporter : public TDxfReporter {
public:
    void SetStatusText(std::string_view) override {}
    void SetLineCount(std::uint32_t) override {}
    void ShowMessage(const TDxfText&, const TDxfText&, TMessageIcon) override {}
};

// Whatever the run saved, under whichever name the monkey typed, loads again with one of the
// readers: a scene, a picture, a material library, a drawing, a mesh body, or a script (which
// loads into any scene, also one without the objects it names).
void ExpectSavedFilesLoad(const std::filesystem::path& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::filesystem::path& path = entry.path();
        // The iterator does not descend, so the config and data folders are passed over here as
        // non-files. WIN.INI is the settings file of the main window and not a document.
        if (!entry.is_regular_file() || path.filename() == "WIN.INI") continue;
        // The first reader that accepts the file settles it. The extension is not consulted: a
        // mesh body named kiste.szn has to get past the scene reader and be taken by ReadKrpFile.
        if (TSzene::Load(path) || TBmpFile::Open(path) || ReadKrpFile(path)) continue;
        if (TMaterialLibrary library; library.Load(path)) continue;
        TQuietReporter reporter;
        TDxfImport import(reporter);
        if (std::unique_ptr<TSzene> scene; import.Import(scene, path)) continue;
        // The script reader comes last, so its refusal means that none of them took the file.
        // EXPECT lets the loop go on, and one run names every file that fails.
        EXPECT_TRUE(TSzene().LoadScript(path)) << path << " was saved and does not load";
    }
}

// The check itself: a mesh body saved under a scene's name and a script saved without its scene
// are files the program wrote and reads again; a damaged file is not.
TEST(ScenovaMonkey, TheCheckOfSavedFilesKnowsEveryKindTheProgramWrites) {
    TJourney J;
    const auto dir = J.TempDir();
    TQuader box(0, 0, 0, 1, 2, 3);
    box.Name = "Kiste";
    ASSERT_TRUE(SaveKrpFile(box, dir / "kiste.szn"));
    TSzene scene;
    scene.AddBody(std::make_unique<TQuader>(0, 0, 0, 1, 2, 3));
    scene.FrameCount = 20;
    ASSERT_TRUE(scene.SaveScript(dir / "allein.scr"));
    ExpectSavedFilesLoad(dir);

    // Written only after the first check, since each check covers the whole folder.
    test::WriteFile(dir / "kaputt.szn", {'S', 'Z', 'N', ' ', '2'});
    // The macro demands exactly one failure, so this also shows that the two good files still load
    // beside the damaged one. The quote after the name comes from streaming a path, which puts it
    // in quotes.
    EXPECT_NONFATAL_FAILURE(ExpectSavedFilesLoad(dir), "kaputt.szn\" was saved and does not load");
}

TEST(ScenovaMonkey, RandomUserNeitherCrashesNorHangsAndItsFilesLoad) {
    InstallPlatformHosts();
    SetProgramStrings(scenova::Strings());
    scenova::RegisterArtwork();
    TJourney J;
    // The two XDG variables are pointed into the scratch folder before the main window is made, so
    // that code honouring them stays out of the user's own folders.
    const auto dir = J.TempDir();
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    TDesignerSettings settings;
    auto& main = MakeWindow<TMainWindow>(scenova::ProgramName, settings, dir / "WIN.INI", DesignerParts());
    main.SetClientSize(1000, 740);
    J.Show(main);

    const long actions = FromEnvironment("OT_MONKEY_ACTIONS", 300);
    const auto seed = static_cast<std::uint64_t>(FromEnvironment("OT_MONKEY_SEED", 1));
    TMonkey monkey(J, main, dir, seed);
    // Set before the first action, because a menu item may already open a dialog. The lambda holds
    // a reference, so the monkey must live as long as dialogs can appear.
    J.SetImprovisedAnswer([&](TDialogDriver& d) { monkey.Answer(d); });
    // A count of zero or less skips the loop, and the checks below still run.
    for (long i = 0; i < actions; ++i) monkey.Act();

    std::printf("%ld actions, %zu menu items, %ld dialog answers in %zu dialogs, %zu files left\n", actions,
                monkey.Picked.size(), monkey.Answers, monkey.Titles.size(),
                static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(dir), {})));
    // Only the variable's presence counts; a value of 0 prints the titles too.
    if (std::getenv("OT_MONKEY_VERBOSE"))
        for (const auto& t : monkey.Titles) std::printf("  dialog: %s\n", t.c_str());
    ExpectSavedFilesLoad(dir);
    main.SetModified(false);
    main.Destroy();
    // Destroy does not delete the window on the spot; the loop has to run for that.
    J.Settle();
}

} // namespace
} // namespace ot
