// The main window: window modes with their menus and bars, command routing, the status line,
// and the project commands with the scene file on disk.

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/shell/doc_window.h"
#include "designer/shell/kamera_window.h"
#include "designer/shell/main_window.h"
#include "designer/shell/status_line.h"
#include "designer/shell/tool_bars.h"
#include "platform/gui/qt_bridge.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <sys/resource.h>

namespace ot {
namespace {

using namespace scenova;
using test::TDialogDriver;
using test::TJourney;

// A document window that reports the scene mode as a scene window does and notes what reaches it.
class TNoteWindow : public TDocWindow {
public:
    TNoteWindow(TMainWindow& frame, std::vector<std::string>& notes)
        : TDocWindow(&frame, "Szene", true, &frame), Notes(notes) {
        // The two messages and the command write to the same list, so the order of the notes tells
        // a test which route reached the window first.
        On<TToOriginMsg>(&TNoteWindow::Origin);
        On<TCameraChangedMsg>(&TNoteWindow::Camera);
        // One choice of this command leaves two notes, the message's and this one. The handler
        // keeps a text of its own so the two can be told apart.
        OnCommand(Cmd::ToOrigin, [this] { Notes.push_back("command 132"); });
    }
    // The window sets the frame's mode itself, before the base class handles the change. On losing
    // the activation it reports None, so a switch between two document windows passes through the
    // mode without a menu of its own before the next window sets another.
    void Activated(bool active) override {
        Workspace()->SetWindowMode(active ? TWindowMode::Scene : TWindowMode::None);
        TDocWindow::Activated(active);
    }
    // Read at each call, so a test can let the same window refuse one command and agree to the
    // next.
    bool CanClose() override { return !Refuse; }
    void Origin(const TToOriginMsg&) { Notes.push_back("to origin"); }
    void Camera(const TCameraChangedMsg&) { Notes.push_back("camera changed"); }
    bool Refuse = false;
    std::vector<std::string>& Notes;
};

// Each test starts with a frame in mode 1 and no project, in a temporary folder of its own. The
// scene window appears only when a project is made or loaded, through the factory that SetUp
// passes in the parts.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(Strings());
        RegisterArtwork();
        Dir = J.TempDir();
        TMainWindowParts parts;
        // The factory captures the fixture and runs later, when a project starts. It therefore
        // sees the value WithSceneWindow has then, and a test may change the flag after SetUp.
        parts.SceneWindow = [this](TMainWindow& frame, TSzene&) -> TWindow* {
            if (!WithSceneWindow) return nullptr;
            auto& w = MakeWindow<TNoteWindow>(frame, Notes);
            Last = &w;
            w.Show();
            // Activating the child runs TNoteWindow::Activated, which sets the scene mode. This is
            // how a new project ends in mode 2 rather than in mode 1.
            frame.ActivateChild(w);
            return &w;
        };
        // These parts carry no DXF export, so the export item stays grey in tests that use this
        // frame, even in scene mode.
        Frame = &MakeWindow<TMainWindow>("Scenova", Settings, Dir / "WIN.INI", parts);
        J.Show(*Frame);
    }
    // The bodies a and b, b hung under a.
    void AddTwoBodies() {
        auto a = std::make_unique<TNetzKoerper>();
        a->Name = "Körper a";
        auto b = std::make_unique<TNetzKoerper>();
        b->Name = "Körper b";
        // The link joins nodes that lie inside the two bodies. The bodies are on the heap, so
        // handing the pointers to the scene below moves neither, and the link holds.
        a->Hierarchy.AddChild(&b->Hierarchy);
        Frame->Scene()->AddBody(std::move(a));
        Frame->Scene()->AddBody(std::move(b));
        // The bodies went straight into the scene and not through a command of the frame, so the
        // change flag is set by hand. A project must be open, since Scene() is null without one.
        Frame->SetModified();
    }
    // Reads the bytes unchanged. A file that cannot be opened gives an empty string, so comparing
    // two such texts proves nothing about whether the files exist.
    std::string Text(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Before the journey, which closes the windows that use them.
    TDesignerSettings Settings;
    TJourney J;
    std::filesystem::path Dir;
    TMainWindow* Frame = nullptr;
    // Set by the factory in SetUp alone and not reset when the window closes, so use it only while
    // that project is open. The DXF test's own factory leaves it null.
    TNoteWindow* Last = nullptr;
    bool WithSceneWindow = true;
    std::vector<std::string> Notes;
};

TEST_F(MainWindowTest, NoProjectShowsModeOneWithTheProjectCommandsGrey) {
    EXPECT_EQ(Frame->WindowModeShown(), 1);
    EXPECT_TRUE(dynamic_cast<TMainBar*>(Frame->SpeedBar()));
    for (auto id : {Cmd::CreateChild, Cmd::SaveProject, Cmd::SaveProjectAs, Cmd::CloseProject})
        EXPECT_FALSE(Frame->IsCommandEnabled(id)) << id.Value;
    EXPECT_TRUE(Frame->IsCommandEnabled(Cmd::NewProject));
    EXPECT_EQ(Frame->Title(), "Scenova");

    // Without a scene window the new project still shows its commands.
    WithSceneWindow = false;
    // With no window to activate, nothing reports the scene mode, so the commands must become
    // enabled through the project itself.
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    EXPECT_TRUE(Frame->Scene());
    for (auto id : {Cmd::SaveProject, Cmd::SaveProjectAs, Cmd::CloseProject})
        EXPECT_TRUE(Frame->IsCommandEnabled(id)) << id.Value;
    // The menu was loaded anew: the popup at the right end is the new menu's own.
    Frame->EnableCommand(Cmd::About, false);
    // The command is switched off through the frame but read from the menu on show. If the frame
    // still wrote to the popup of the replaced menu, this item would stay enabled.
    EXPECT_FALSE(J.MenuItemEnabled(*Frame, {"Info", "Über Scenova..."}));
}

TEST_F(MainWindowTest, LeavingFromAnimationModeAsksTheScriptWindowThenAboutTheScene) {
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    auto& script = MakeWindow<TNoteWindow>(*Frame, Notes);
    Frame->SetScriptWindow(&script);
    Frame->SetModified();

    // The scene is already modified, but no answer to its question is prepared. The script
    // window's refusal has to end the closing before that question comes up.
    script.Refuse = true;
    EXPECT_FALSE(Frame->CanClose()) << "the script window keeps its unsaved script";
    EXPECT_TRUE(J.AllExpectationsMet());

    script.Refuse = false;
    // Button 2 is Cancel. The expectation must stand before CanClose is called, because the
    // message box opens inside that call.
    J.Expect(
        "Achtung", [](TDialogDriver& d) { d.Click(2); }, "Szene verwerfen?");
    EXPECT_FALSE(Frame->CanClose()) << "the changed scene is asked about once the script window agreed";
    EXPECT_TRUE(J.AllExpectationsMet());
    Frame->SetModified(false);
    EXPECT_TRUE(Frame->CanClose());
}

TEST_F(MainWindowTest, TheActiveWindowsModeBringsItsMenuAndBar) {
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    EXPECT_EQ(Frame->WindowModeShown(), 2);
    EXPECT_TRUE(dynamic_cast<TSceneBar*>(Frame->SpeedBar()));
    EXPECT_TRUE(J.MenuItemEnabled(*Frame, {"Körper", "Verschieben"}));
    EXPECT_FALSE(J.MenuItemEnabled(*Frame, {"Körper", "Boolsche Operationen ..."}));
    // Grey in spite of the open scene, because the fixture passes no export function.
    EXPECT_FALSE(J.MenuItemEnabled(*Frame, {"Datei", "DXF-Exportieren ..."}));
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::MarkStandard));
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::DisplayFull)) << "the window's display mode";

    J.Menu(*Frame, {"Optionen", "Markierungsmodus", "Pivot"});
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::MarkPivot));
    EXPECT_FALSE(Frame->IsCommandChecked(Cmd::MarkStandard));

    // The camera window: mode 6 after passing through mode 1.
    J.Menu(*Frame, {"Kamera", "Kamerafenster öffnen"});
    // Switching windows works through posted messages and window system events, so the checks wait
    // until these have been handled.
    J.Settle(50);
    ASSERT_TRUE(Frame->CameraWindow());
    // It opens at a size that shows the camera's view, not as a bare title bar.
    const TPoint room = Frame->ClientSize(), size = Frame->CameraWindow()->ClientSize();
    EXPECT_GE(size.X, room.X / 3);
    EXPECT_GE(size.Y, room.Y / 3);
    // QRect::right() is the last column inside the rectangle, hence the 1 added below: a window at
    // 0 with width 300 has right() 299, and its edge at 300 is what must not pass the frame's
    // width.
    const QRect inFrame = OuterWidget(*Frame->CameraWindow())->geometry();
    EXPECT_GE(inFrame.left(), 0);
    EXPECT_LE(inFrame.right() + 1, room.X) << "wholly inside the frame";
    EXPECT_EQ(Frame->WindowModeShown(), 6);
    EXPECT_TRUE(dynamic_cast<TCameraWindowBar*>(Frame->SpeedBar()));
    J.Menu(*Frame, {"Optionen", "Anzeigegenauigkeit", "Zeichne Umgebungsrahmen"});
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::DisplayBox));
    // The frame was given the fixture's Settings object by reference, so the choice made in the
    // menu can be read here directly.
    EXPECT_EQ(Settings.Cameramode, TDisplayMode::BoundingBoxes) << "the camera window's mode is kept";

    // The focus leaving for another window, of this program or another one, and coming back
    // changes none of it: the document window stays current meanwhile. Also when one of the
    // program's own windows (an editor's dialog) had the focus and goes before the frame is back.
    auto expectCameraMode = [&](const char* when) {
        EXPECT_EQ(Frame->WindowModeShown(), 6) << when;
        EXPECT_TRUE(dynamic_cast<TCameraWindowBar*>(Frame->SpeedBar())) << when;
        EXPECT_EQ(Frame->ActiveChild(), Frame->CameraWindow()) << when;
    };
    QWidget other;
    other.show();
    other.activateWindow();
    J.Settle(50);
    // An ASSERT, because if the focus stayed in the frame, the checks that follow would pass
    // without having tested anything.
    ASSERT_FALSE(OuterWidget(*Frame)->isActiveWindow()) << "the focus must really leave the frame";
    expectCameraMode("another window of the program has the focus");
    // The program losing the focus as a whole, as the desktop tells it.
    auto programFocus = [&](bool has) {
        // Qt sends these events to the application object when the whole program gains or loses
        // the focus. Sending them by hand makes the case repeatable without a second program.
        QEvent change(has ? QEvent::ApplicationActivate : QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &change);
        J.Settle(50);
    };
    programFocus(false);
    expectCameraMode("another program has the focus");
    programFocus(true);
    // On the heap so that it can be destroyed in the middle of the test, while it is the window
    // that last had the focus. Whatever was remembered of it must not be used afterwards.
    auto dialog = std::make_unique<QWidget>();
    dialog->show();
    dialog->activateWindow();
    J.Settle(50);
    programFocus(false);
    expectCameraMode("another program has the focus after a dialog");
    programFocus(true);
    dialog.reset();
    J.Settle(50);
    expectCameraMode("the dialog gone");
    other.hide();
    OuterWidget(*Frame)->activateWindow();
    J.Settle(50);
    expectCameraMode("the frame back");
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::DisplayBox));
    EXPECT_TRUE(J.MenuItemEnabled(*Frame, {"Kamera", "Parameter"}));

    // Back to the scene window: its own display mode, the scene bar, the pivot mark.
    Frame->ActivateChild(*Last);
    // The display mode belongs to each window: the scene window is back at full display while the
    // camera window was set to boxes. The marking mode is shared, so the pivot chosen before the
    // camera window opened is still checked.
    J.Settle(50);
    EXPECT_EQ(Frame->WindowModeShown(), 2);
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::DisplayFull));
    EXPECT_FALSE(Frame->IsCommandChecked(Cmd::DisplayBox));
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::MarkPivot));
}

TEST_F(MainWindowTest, AModeOutsideTheTableIsRefused) {
    for (int mode : {0, 7, 10}) {
        // The message box is modal and opens within SetWindowMode or soon after, so its answer is
        // prepared first. A fresh frame is in mode 1, and each refused number must leave it there
        // with the main bar.
        J.Expect(
            "Fehler!", [](TDialogDriver& d) { d.Enter(); }, "Undefinierter Zustandsmodus!");
        Frame->SetWindowMode(mode);
        J.Settle();
        EXPECT_EQ(Frame->WindowModeShown(), 1) << mode;
        EXPECT_TRUE(dynamic_cast<TMainBar*>(Frame->SpeedBar()));
    }
}

TEST_F(MainWindowTest, ACommandRunsInTheFrameThenInTheActiveWindow) {
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    // Drops whatever came in while the project was set up, so that only the menu choice is left to
    // compare.
    Notes.clear();
    J.Menu(*Frame, {"Fenster", "Zum Ursprung"});
    J.Settle();
    EXPECT_EQ(Notes, (std::vector<std::string>{"to origin", "command 132"}));
}

TEST_F(MainWindowTest, HintsAndCoordinatesReachTheStatusLine) {
    // The 100 characters must exceed HintLimit, or the text would arrive uncut and the comparison
    // would fail. The empty message further down clears the line.
    Frame->Post(TShowHintMsg{std::string(100, 'x')});
    J.Settle();
    EXPECT_EQ(Frame->StatusLine()->Hint(), std::string(TStatusLine::HintLimit, 'x'));
    Frame->Post(TShowHintMsg{});
    J.Settle();
    EXPECT_EQ(Frame->StatusLine()->Hint(), "");
    // Neither literal is exact in binary. 1.005 is held slightly below its decimal value and gives
    // 1.00, while 12.345 is held slightly above and gives 12.35, with the sign kept.
    EXPECT_EQ(TStatusLine::FormatCoordinate(1.005), "1.00");
    EXPECT_EQ(TStatusLine::FormatCoordinate(-12.345), "-12.35");
    // The limit counts bytes. In UTF-8 the K takes one and the ö two, so a cut at 2 would split
    // the ö, and only the K remains.
    EXPECT_EQ(CutText("Körper", 2), "K") << "never inside a character";
}

TEST_F(MainWindowTest, CameraParametersRecomputeTheCameraWindow) {
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    Notes.clear();
    // OK is clicked without changing a field. Even so the windows are told of the camera and the
    // project counts as modified.
    J.Expect("Kameraparameter", [](TDialogDriver& d) { d.Click(1); });
    J.Menu(*Frame, {"Kamera", "Parameter"});
    J.Settle();
    EXPECT_EQ(Notes, (std::vector<std::string>{"camera changed"}));
    EXPECT_TRUE(Frame->IsModified());
}

TEST_F(MainWindowTest, NewOpenAndCloseStopWhenADocumentWindowRefuses) {
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    TSzene* scene = Frame->Scene();
    Last->Refuse = true;
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    J.Menu(*Frame, {"Datei", "Projekt schließen"});
    EXPECT_EQ(Frame->Scene(), scene);
    // One window means that the refused New opened no second one and the refused Close did not
    // remove the first.
    EXPECT_EQ(Frame->DocumentWindows().size(), 1u);
    Last->Refuse = false;
    J.Menu(*Frame, {"Datei", "Projekt schließen"});
    EXPECT_FALSE(Frame->Scene());
    EXPECT_TRUE(Frame->DocumentWindows().empty());
    EXPECT_EQ(Frame->WindowModeShown(), 1);
}

// New project, two bodies, one the other's child; save as without an extension, save again,
// close, reopen: the hierarchy is there.
TEST_F(MainWindowTest, JourneySaveAndReopenKeepsTheHierarchy) {
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    AddTwoBodies();
    J.Expect("Datei speichern als", [this](TDialogDriver& d) { d.TypePath(Dir / "welt"); });
    J.Menu(*Frame, {"Datei", "Projekt speichern unter..."});
    EXPECT_TRUE(std::filesystem::exists(Dir / "welt.szn"));
    // A backup arises only when a save replaces an existing file, and this was the first save
    // under the name.
    EXPECT_FALSE(std::filesystem::exists(Dir / "welt.bak"));
    EXPECT_EQ(Frame->Title(), "Scenova / " + (Dir / "welt.szn").string());
    EXPECT_FALSE(Frame->IsModified());

    const std::string first = Text(Dir / "welt.szn");
    // The new name makes the second file differ from the first. Without it, the comparisons below
    // could not tell the backup from the new file.
    Frame->Scene()->Name = "Garten";
    Frame->SetModified();
    J.Menu(*Frame, {"Datei", "Projekt speichern"});
    EXPECT_EQ(Text(Dir / "welt.bak"), first);
    EXPECT_NE(Text(Dir / "welt.szn"), first);

    Frame->SetModified();
    J.Expect(
        "Achtung", [](TDialogDriver& d) { d.Click(2); }, "Szene verwerfen?");
    J.Menu(*Frame, {"Datei", "Projekt schließen"});
    EXPECT_TRUE(Frame->Scene()) << "Cancel keeps the project";
    J.ExpectMessage("Achtung", "Szene verwerfen?");
    J.Menu(*Frame, {"Datei", "Projekt schließen"});
    EXPECT_FALSE(Frame->Scene());

    J.Expect("Datei öffnen", [this](TDialogDriver& d) { d.TypePath(Dir / "welt.szn"); });
    J.Menu(*Frame, {"Datei", "Projekt Öffnen..."});
    ASSERT_TRUE(Frame->Scene());
    EXPECT_EQ(Frame->Scene()->Name, "Garten");
    // Loading builds new objects, so the bodies are looked up by name again. Pointers from before
    // the closing would no longer be valid.
    TKoerper* a = Frame->Scene()->FindBody("Körper a");
    TKoerper* b = Frame->Scene()->FindBody("Körper b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->Hierarchy.Parent(), &a->Hierarchy);
    EXPECT_EQ(Frame->WindowModeShown(), 2);
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(MainWindowTest, AFailedSaveLeavesTheFileAndItsBackup) {
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    AddTwoBodies();
    J.Expect("Datei speichern als", [this](TDialogDriver& d) { d.TypePath(Dir / "welt.szn"); });
    J.Menu(*Frame, {"Datei", "Projekt speichern unter..."});
    Frame->SetModified();
    // This second save creates the backup, so that both files exist and can be compared after the
    // failures.
    J.Menu(*Frame, {"Datei", "Projekt speichern"});
    const std::string file = Text(Dir / "welt.szn"), backup = Text(Dir / "welt.bak");

    // A full disk: no file may grow beyond a few bytes. Twice, so that a second failure would
    // find no good copy left if the first one had rotated the files.
    Frame->Scene()->Name = "Anders";
    Frame->SetModified();
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead, and the program can report it.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again without privileges.
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);
    for (int i = 0; i < 2; ++i) {
        J.Expect(
            "Fehler", [](TDialogDriver& d) { d.Click(1); },
            "Fehler beim Schreiben (evtl. voller Datenträger)!\nDer Datenträger ist voll.");
        J.Menu(*Frame, {"Datei", "Projekt speichern"});
    }
    // The limit holds for the whole process, so it is lifted before anything else has to write a
    // file, and only then does the signal get its former handler back.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(Text(Dir / "welt.szn"), file);
    EXPECT_EQ(Text(Dir / "welt.bak"), backup);
    // A failed save must leave the project marked as changed, or closing it would drop the work
    // without a question.
    EXPECT_TRUE(Frame->IsModified());
    EXPECT_TRUE(J.AllExpectationsMet());
}

// A name as long as the file system allows is saved, and saved again with its ".bak".
TEST_F(MainWindowTest, TheLongestNameIsSavedWithItsBackup) {
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    AddTwoBodies();
    const std::size_t limit = static_cast<std::size_t>(::pathconf(Dir.c_str(), _PC_NAME_MAX));
    // Four characters go to the extension: where the limit is 255, that makes 251 letters and
    // ".szn". The backup replaces the extension instead of adding one, so its name is just as
    // long. A save that needed a longer name on the way would fail here.
    const std::filesystem::path longest = Dir / (std::string(limit - 4, 'w') + ".szn");
    J.Expect("Datei speichern als", [&](TDialogDriver& d) { d.TypePath(longest); });
    J.Menu(*Frame, {"Datei", "Projekt speichern unter..."});
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_FALSE(Frame->IsModified());
    EXPECT_TRUE(std::filesystem::is_regular_file(longest));
    Frame->SetModified();
    J.Menu(*Frame, {"Datei", "Projekt speichern"});
    EXPECT_FALSE(Frame->IsModified());
    EXPECT_TRUE(std::filesystem::is_regular_file(Dir / (std::string(limit - 4, 'w') + ".bak")));
}

TEST_F(MainWindowTest, TooManyBodiesAreNamedAsTheReason) {
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    // The condition is <=, so the scene gets one body more than a file may hold.
    for (std::size_t i = 0; i <= TSzene::MaxFileObjects; ++i) {
        auto body = std::make_unique<TNetzKoerper>();
        body->Name = "K" + std::to_string(i);
        Frame->Scene()->AddBody(std::move(body));
    }
    J.Expect("Datei speichern als", [this](TDialogDriver& d) { d.TypePath(Dir / "viele"); });
    J.Expect(
        "Fehler", [](TDialogDriver& d) { d.Click(1); }, "höchstens 255 Körper");
    // The project has no file yet, so the plain save asks for a name first. The refusal comes
    // after that, and the check below makes sure that no file was left behind.
    J.Menu(*Frame, {"Datei", "Projekt speichern"});
    EXPECT_FALSE(std::filesystem::exists(Dir / "viele.szn"));
}

TEST_F(MainWindowTest, OpeningANonSceneEndsTheProject) {
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before LoadScene reads it.
    std::ofstream(Dir / "kaputt.szn") << "no scene at all";
    J.ExpectMessage("Fehler", "Fehler bei Dateizugriff!");
    EXPECT_FALSE(Frame->LoadScene(Dir / "kaputt.szn"));
    // The old project is gone although the new file could not be read, so a caller cannot go on
    // with the former scene after LoadScene returns false.
    EXPECT_FALSE(Frame->Scene());
    EXPECT_TRUE(Frame->DocumentWindows().empty());
    EXPECT_EQ(Frame->WindowModeShown(), 1);
    EXPECT_EQ(Frame->Title(), "Scenova");
}

// Item 148 asks for a file with the save dialog, offering the project's name, and hands the
// chosen path to the export; gray without the export or without a scene window.
TEST_F(MainWindowTest, DxfExportAsksForAFileInSceneMode) {
    std::vector<std::filesystem::path> exported;
    TMainWindowParts parts;
    parts.SceneWindow = [this](TMainWindow& frame, TSzene&) -> TWindow* {
        auto& w = MakeWindow<TNoteWindow>(frame, Notes);
        w.Show();
        frame.ActivateChild(w);
        return &w;
    };
    parts.ExportDxf = [&](TMainWindow&, const TSzene&, const std::filesystem::path& path) {
        exported.push_back(path);
    };
    // The parts are fixed when a frame is made, so the export needs a new frame. The fixture's
    // goes first, because both use the same Settings and WIN.INI.
    Frame->Destroy();
    J.Settle();
    Frame = &MakeWindow<TMainWindow>("Scenova", Settings, Dir / "WIN.INI", parts);
    J.Show(*Frame);
    EXPECT_FALSE(Frame->IsCommandEnabled(Cmd::ExportDxf)) << "mode 1";
    J.Menu(*Frame, {"Datei", "Neues Projekt"});
    ASSERT_EQ(Frame->WindowModeShown(), 2);
    EXPECT_TRUE(J.MenuItemEnabled(*Frame, {"Datei", "DXF-Exportieren ..."}));

    J.Expect("Datei speichern als", [](TDialogDriver& d) { d.Escape(); });
    J.Menu(*Frame, {"Datei", "DXF-Exportieren ..."});
    EXPECT_TRUE(exported.empty()) << "cancelled";

    // A name typed without an extension gets ".dxf".
    J.Expect("Datei speichern als", [this](TDialogDriver& d) { d.TypePath(Dir / "zeichnung"); });
    J.Menu(*Frame, {"Datei", "DXF-Exportieren ..."});
    ASSERT_EQ(exported.size(), 1u);
    EXPECT_EQ(exported.back(), Dir / "zeichnung.dxf");
    EXPECT_FALSE(Frame->IsModified()) << "exporting changes nothing in the project";

    // Once the project has a file, its name is offered.
    J.Expect("Datei speichern als", [this](TDialogDriver& d) { d.TypePath(Dir / "garten.szn"); });
    J.Menu(*Frame, {"Datei", "Projekt speichern"});
    QString offered;
    J.Expect("Datei speichern als", [&](TDialogDriver& d) {
        // Qt's own file dialog gives its name field this object name. If the field were not found,
        // offered would stay empty and the comparison below would fail.
        if (auto* name = d.Widget()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
            offered = name->text();
            QTest::keyClick(name, Qt::Key_Return);
        }
    });
    J.Menu(*Frame, {"Datei", "DXF-Exportieren ..."});
    EXPECT_EQ(offered, QStringLiteral("garten.dxf"));
    ASSERT_EQ(exported.size(), 2u);
    EXPECT_EQ(exported.back(), Dir / "garten.dxf");
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(MainWindowTest, MenuHelpTexts) {
    EXPECT_EQ(Frame->MenuHelp(0, true, false, 0, false), "Open and close files");
    // The last argument alone changes the answer for the popup at position 0. With it set, the
    // window list's text belongs to position 2.
    EXPECT_EQ(Frame->MenuHelp(0, true, false, 0, true), "Child menu active");
    EXPECT_EQ(Frame->MenuHelp(0, true, false, 2, true), "Arrange and activate windows");
    EXPECT_EQ(Frame->MenuHelp(3842, false, false, 1, false), "Activate this window");
    EXPECT_EQ(Frame->MenuHelp(1, false, true, 0, false), "System menu item");
}

} // namespace
} // namespace ot
