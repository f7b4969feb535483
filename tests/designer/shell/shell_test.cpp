// The document window base, the camera window and the camera and animation parameter dialogs,
// inside a main window that stands in for the designer's.

#include "core/dialogs/platform_hosts.h"
#include "core/scene/szene.h"
#include "designer/shell/doc_commands.h"
#include "designer/shell/doc_messages.h"
#include "designer/shell/doc_window.h"
#include "designer/shell/kamera_parameter_dialog.h"
#include "designer/shell/kamera_window.h"
#include "designer/shell/script_preview_dialog.h"
#include "platform/gui/string_table.h"
#include "resources/common/common_resources.h"
#include "resources/shell/shell_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

using Log = std::vector<std::string>;

// The designer's main window as far as the document windows see it.
class TFakeWorkspace : public TWorkspace {
public:
    // Main has no parent and is created as an MDI frame. The windows in these tests that are built
    // with &ws.Main as parent become its children, which is all BroadcastReceivers needs in order
    // to find them.
    TFakeWorkspace() : Main(nullptr, "Hauptfenster", TWindowStyle::MdiFrame) {}

    TSzene* Scene() override { return &World; }
    void SetModified() override { ++Modified; }
    TWindow& Frame() override { return Main; }
    std::vector<TWindow*> BroadcastReceivers() override { return Main.Children(); }
    TWindow* ToolBar() override { return Bar; }
    // Each switch is appended as a plain int rather than stored as the latest value, so a test can
    // compare a whole sequence of modes with numbers.
    void SetWindowMode(TWindowMode mode) override { Modes.push_back(static_cast<int>(mode)); }
    void EnableCommand(TCommandId, bool) override {}
    void ShowCoordinates(const TVektor&) override {}
    void ShowStatusText(std::string_view) override {}
    void ShowHint(std::string_view) override {}
    bool InAnimationMode() override { return Animation; }
    bool RecordTranslation(TKoerper&, const TVektor&) override { return true; }
    bool RecordScaling(TKoerper&, double, double, double) override { return true; }
    bool RecordRotation(TKoerper&, double, double, double) override { return true; }
    void OpenMeshEditor(TNetzKoerper&) override {}
    void CameraWindowClosed(TKamera& camera) override { Closed.push_back(&camera); }

    // Members are destroyed in reverse order, so World, Modes and Closed are gone before Main. A
    // camera window, which points to World and reports to Closed, has to be closed before the
    // workspace goes out of scope.
    TWindow Main;
    TSzene World;
    // Not owned. It is null until a test points it at a window of its own.
    TWindow* Bar = nullptr;
    std::vector<int> Modes;
    std::vector<TKamera*> Closed;
    // Counts calls instead of holding a flag, so a test can tell one modification from two.
    int Modified = 0;
    bool Animation = false;
};

// A document window that notes the messages it hears, and broadcasts one on request.
class TNoteWindow : public TDocWindow {
public:
    // The base class is initialised before Name, so name is still intact when the base reads it
    // and is moved from only afterwards. Notes is a reference: the log must be declared before the
    // window and outlive it.
    TNoteWindow(TFakeWorkspace& ws, std::string name, Log& log, bool broadcast = true)
        : TDocWindow(&ws.Main, name, broadcast, &ws), Name(std::move(name)), Notes(log) {
        On(&TNoteWindow::Changing);
        On(&TNoteWindow::CameraChanged);
        On(&TNoteWindow::Opened);
        On(&TNoteWindow::Lights);
    }
    void Changing(const TObjectChangingMsg& m) {
        // A message without an object is written as "-", as with the default TObjectChangingMsg
        // that Lights sends.
        Notes.push_back(Name + " changing " + (m.Object ? m.Object->Name : "-"));
    }
    void CameraChanged(const TCameraChangedMsg&) { Notes.push_back(Name + " camera"); }
    void Opened(const TCameraWindowOpenedMsg&) { Notes.push_back(Name + " opened"); }
    // Answers a light change by broadcasting in its turn.
    void Lights(const TLightsChangedMsg&) {
        Notes.push_back(Name + " lights");
        // Only the window named "b" answers, and with a message whose handler broadcasts nothing,
        // so the nesting ends after one level.
        if (Name == "b") BroadcastToOthers(TObjectChangingMsg{});
    }
    std::string Name;
    Log& Notes;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        // The tables are joined first and handed to the program in one piece. A text that a new
        // test needs has to be merged in before SetProgramStrings.
        TStringTable strings = CommonStrings();
        strings.Merge(ShellStrings());
        strings.Merge({{1468, "Kamera"}});
        SetProgramStrings(strings);
        RegisterCommonArtwork();
    }
    // GoogleTest builds a new fixture object for each test, so dialog expectations do not carry
    // over from one test to the next.
    TJourney J;
};

TEST_F(ShellTest, BroadcastReachesEveryOtherWindowAndNests) {
    TFakeWorkspace ws;
    Log log;
    TNoteWindow a(ws, "a", log), b(ws, "b", log), c(ws, "c", log);
    // Delivery is immediate and follows the order in which the windows were created. b's answer
    // therefore runs to its end inside a's broadcast: c notes the nested change before the light
    // change that was sent first. Queued delivery, or another order of children, would alter the
    // log.
    a.BroadcastToOthers(TLightsChangedMsg{});
    // b broadcasts while a's broadcast runs: a hears it, b does not, c hears both in order.
    EXPECT_EQ(log, (Log{"b lights", "a changing -", "c changing -", "c lights"}));

    log.clear();
    // a, b and c are still alive and listening here, so an empty log means that nothing was sent,
    // not that nobody could hear it.
    TNoteWindow quiet(ws, "quiet", log, false);
    quiet.BroadcastToOthers(TLightsChangedMsg{});
    EXPECT_TRUE(log.empty()) << "a window without the broadcast flag sends nothing";

    // Without a workspace (the raytracer) there is nobody to tell.
    TDocWindow alone(nullptr, "allein", true, nullptr, TWindowStyle::TopLevel);
    // This window has its broadcast flag set, so it is the null workspace alone that keeps the
    // message from going out.
    alone.BroadcastToOthers(TLightsChangedMsg{});
    EXPECT_TRUE(log.empty());
}

TEST_F(ShellTest, DisplayModeMarksFollowTheWindowAndSkipMissingItems) {
    TFakeWorkspace ws;
    auto allFive = TMenuDef{{MenuPopup(
        "&Optionen", {MenuItem(doc_cmd::DisplayShaded, "schattiert"), MenuItem(doc_cmd::DisplayWhite, "weiß"),
                      MenuItem(doc_cmd::DisplayFull, "voll"), MenuItem(doc_cmd::DisplayThird, "1/3"),
                      MenuItem(doc_cmd::DisplayBox, "Rahmen")})}};
    ws.Main.SetMenu(allFive);
    J.Show(ws.Main);
    Log log;
    TNoteWindow w(ws, "w", log);
    w.Show();
    J.Settle();
    // Collects every ticked mode instead of stopping at the first, so a stale tick beside the
    // right one fails the comparison too. It looks at the menu installed at the time of the call,
    // which lets it serve for the shorter menu further down.
    auto checked = [&] {
        std::vector<int> ids;
        for (TDisplayMode m : TDocWindow::DisplayModes)
            if (ws.Main.IsCommandChecked(doc_cmd::Of(m))) ids.push_back(static_cast<int>(m));
        return ids;
    };
    EXPECT_EQ(checked(), (std::vector<int>{175})) << "a new window shows the full wire frame";
    // Besides ticking 177, the command must clear the tick at 175, because the list below holds
    // one entry.
    w.Command(doc_cmd::DisplayBox);
    EXPECT_EQ(w.DisplayMode(), TDisplayMode::BoundingBoxes);
    EXPECT_EQ(checked(), (std::vector<int>{177}));

    // The mesh window's menu holds only 175 and 176: mode 177 leaves both unchecked.
    ws.Main.SetMenu(TMenuDef{{MenuPopup(
        "&Optionen", {MenuItem(doc_cmd::DisplayFull, "voll"), MenuItem(doc_cmd::DisplayThird, "1/3")})}});
    // The window is still in mode 177 from the command above. The call applies the marks to the
    // new menu directly, with no switch of windows.
    w.CheckDisplayModeMenu();
    EXPECT_TRUE(checked().empty());
    w.Destroy();
}

TEST_F(ShellTest, ToolPaletteOfADocumentWindowIsTheCurrentBar) {
    TFakeWorkspace ws;
    Log log;
    TNoteWindow w(ws, "w", log);
    TWindow first(nullptr, "Leiste 1"), second(nullptr, "Leiste 2");
    ws.Bar = &first;
    EXPECT_EQ(w.GetToolPalette(), &first);
    // The window has to ask the workspace at every call; a pointer kept from the first call would
    // still name the old bar.
    ws.Bar = &second; // a mode switch replaced the bar
    EXPECT_EQ(w.GetToolPalette(), &second);
    EXPECT_EQ(w.SetToolPalette(&first), nullptr) << "an MDI child keeps no palette of its own";
    EXPECT_EQ(w.GetToolPalette(), &second);

    // This window gets the same workspace but is top level. It starts with no palette although
    // ws.Bar is set, and it keeps the one it is given.
    TDocWindow floating(nullptr, "frei", true, &ws, TWindowStyle::TopLevel);
    EXPECT_EQ(floating.GetToolPalette(), nullptr);
    floating.SetToolPalette(&first);
    EXPECT_EQ(floating.GetToolPalette(), &first);
}

// ---- camera window

struct TStepCase {
    TCommandId Command;
    // Mode and Coarse are set through commands before Command itself is sent. Expected is a plain
    // function pointer, so its lambdas cannot capture anything and take step sizes from literals
    // or from the constants of TKameraWindow.
    TKameraWindow::TCameraMode Mode;
    bool Coarse;
    // What the step does to a copy of the camera.
    void (*Expected)(TKamera&);
};

// Moves the camera by d along its own X or Y axis. The axis is normalised in a local copy, so d is
// a true distance whatever length the axis has, and a negative d goes the opposite way: -5 on X is
// one fine step to the left.
void MoveAlong(TKamera& k, bool yAxis, double d) {
    TVektor axis = yAxis ? k.GetKoordSystem().Y : k.GetKoordSystem().X;
    axis.Normalize();
    TVektor p = k.GetPosition() + axis * d;
    k.SetPosition(p.a, p.b, p.c);
}

// Compares position and all three view axes, because a roll or a turn can leave the position
// untouched. Components may differ by less than 1e-9, an absolute bound, which absorbs rounding
// from computing the same step in two ways.
void ExpectSameCamera(const TKamera& got, const TKamera& want, const std::string& what) {
    auto near = [](const TVektor& a, const TVektor& b) {
        return std::fabs(a.a - b.a) < 1e-9 && std::fabs(a.b - b.b) < 1e-9 && std::fabs(a.c - b.c) < 1e-9;
    };
    EXPECT_TRUE(near(got.GetPosition(), want.GetPosition())) << what;
    EXPECT_TRUE(near(got.ViewFrame.X, want.ViewFrame.X)) << what;
    EXPECT_TRUE(near(got.ViewFrame.Y, want.ViewFrame.Y)) << what;
    EXPECT_TRUE(near(got.ViewFrame.Z, want.ViewFrame.Z)) << what;
    EXPECT_DOUBLE_EQ(got.GetViewAngle(), want.GetViewAngle()) << what;
}

TEST_F(ShellTest, CameraStepsMoveTurnZoomAndRoll) {
    using M = TKameraWindow::TCameraMode;
    using K = TKameraWindow;
    // Sideways and vertical moves are 5 fine and 100 coarse. In direction mode, back and forward
    // change the view angle by 10 with either step size, hence one fine and one coarse row for
    // them.
    const TStepCase cases[] = {
        {doc_cmd::CameraLeft, M::Position, false, [](TKamera& k) { MoveAlong(k, false, -5); }},
        {doc_cmd::CameraRight, M::Position, true, [](TKamera& k) { MoveAlong(k, false, 100); }},
        {doc_cmd::CameraUp, M::Position, false, [](TKamera& k) { MoveAlong(k, true, 5); }},
        {doc_cmd::CameraDown, M::Position, true, [](TKamera& k) { MoveAlong(k, true, -100); }},
        {doc_cmd::CameraBack, M::Position, false,
         [](TKamera& k) {
             // The step is a tenth of the aim vector, not a fixed length: with an aim vector of
             // (-10, 20, -5) the camera backs off by (-1, 2, -0.5).
             TVektor p = k.GetPosition() - k.GetAimVector() / 10;
             k.SetPosition(p.a, p.b, p.c);
         }},
        {doc_cmd::CameraForward, M::Position, false,
         [](TKamera& k) {
             TVektor p = k.GetPosition() + k.GetAimVector() / 10;
             k.SetPosition(p.a, p.b, p.c);
         }},
        {doc_cmd::CameraLeft, M::Direction, false, [](TKamera& k) { k.TurnView(0, K::FineTurn, 0); }},
        {doc_cmd::CameraRight, M::Direction, true, [](TKamera& k) { k.TurnView(0, -K::CoarseTurn, 0); }},
        {doc_cmd::CameraUp, M::Direction, true, [](TKamera& k) { k.TurnView(K::CoarseTurn, 0, 0); }},
        {doc_cmd::CameraDown, M::Direction, false, [](TKamera& k) { k.TurnView(-K::FineTurn, 0, 0); }},
        {doc_cmd::CameraBack, M::Direction, false, [](TKamera& k) { k.SetViewAngle(k.GetViewAngle() + 10); }},
        {doc_cmd::CameraForward, M::Direction, true,
         [](TKamera& k) { k.SetViewAngle(k.GetViewAngle() - 10); }},
        {doc_cmd::CameraRollLeft, M::Position, false, [](TKamera& k) { k.Roll(K::FineRoll); }},
        {doc_cmd::CameraRollRight, M::Direction, true, [](TKamera& k) { k.Roll(-K::CoarseRoll); }},
    };
    for (const auto& c : cases) {
        // A new workspace for each row gives every step the same starting camera and a
        // modification count of zero.
        TFakeWorkspace ws;
        TKameraWindow w(&ws.Main, &ws, &ws.World, &ws.World.Camera);
        // Mode and step size are chosen before the camera is copied. Neither command may count as
        // an edit, since the count is expected to be 1 after all three commands.
        w.Command(c.Mode == M::Position ? doc_cmd::CameraPosition : doc_cmd::CameraDirection);
        w.Command(c.Coarse ? doc_cmd::CoarseSteps : doc_cmd::FineSteps);
        TKamera want;
        // The copy is taken before the step, so the expected change and the command start from the
        // same state.
        want.Assign(ws.World.Camera);
        c.Expected(want);
        w.Command(c.Command);
        const std::string what = "command " + std::to_string(c.Command.Value) + " mode " +
                                 std::to_string(static_cast<int>(c.Mode)) + (c.Coarse ? " coarse" : " fine");
        ExpectSameCamera(ws.World.Camera, want, what);
        EXPECT_EQ(ws.Modified, 1) << what << ": a camera step changes the scene";
    }
}

TEST_F(ShellTest, CameraStepTellsTheOthersBeforeAndAfter) {
    TFakeWorkspace ws;
    ws.World.Camera.Name = "Kamera";
    Log log;
    // Has to exist before the camera window, whose constructor sends the opening message.
    TNoteWindow view(ws, "view", log);
    TKameraWindow w(&ws.Main, &ws, &ws.World, &ws.World.Camera);
    EXPECT_EQ(log, (Log{"view opened"})) << "the scene windows hear of a new camera window";

    log.clear();
    TVektor before = ws.World.Camera.GetPosition();
    w.Command(doc_cmd::CameraLeft);
    EXPECT_EQ(log, (Log{"view changing Kamera", "view camera"}));
    // Makes sure that the two messages come with an actual move.
    EXPECT_NE(ws.World.Camera.GetPosition(), before);

    // In animation mode a step is no edit of the saved scene.
    ws.Modified = 0;
    ws.Animation = true;
    w.Command(doc_cmd::CameraRight);
    EXPECT_EQ(ws.Modified, 0);
}

TEST_F(ShellTest, AViewAngleStepOutOfRangeIsIgnored) {
    TFakeWorkspace ws;
    Log log;
    TNoteWindow view(ws, "view", log);
    TKameraWindow w(&ws.Main, &ws, &ws.World, &ws.World.Camera);
    // In direction mode, back and forward change the view angle; in position mode they would move
    // the camera.
    w.Command(doc_cmd::CameraDirection);
    struct TCase {
        double Angle;
        TCommandId Command;
        double After; // equal to Angle: the step is ignored
    };
    // The result must lie strictly between 0 and 180. 169 + 10 = 179 is taken and 170 + 10 = 180
    // is not; 10.5 - 10 = 0.5 is taken and 10 - 10 = 0 is not. A refused step leaves the angle
    // alone instead of clamping it to the limit.
    for (auto c : {TCase{175, doc_cmd::CameraBack, 175}, TCase{170, doc_cmd::CameraBack, 170},
                   TCase{169, doc_cmd::CameraBack, 179}, TCase{10, doc_cmd::CameraForward, 10},
                   TCase{10.5, doc_cmd::CameraForward, 0.5}}) {
        ws.World.Camera.SetViewAngle(c.Angle);
        log.clear();
        ws.Modified = 0;
        w.Command(c.Command);
        // An exact comparison is fine here, as both values are literals from the table and not
        // computed.
        const bool ignored = c.After == c.Angle;
        EXPECT_DOUBLE_EQ(ws.World.Camera.GetViewAngle(), c.After) << c.Angle;
        EXPECT_EQ(log.empty(), ignored) << c.Angle << ": an ignored step tells nobody";
        EXPECT_EQ(ws.Modified, ignored ? 0 : 1) << c.Angle;
    }
}

TEST_F(ShellTest, CameraWindowAnswersOnlyItsOwnCameraAndReportsItsMode) {
    TFakeWorkspace ws;
    J.Show(ws.Main);
    Log log;
    TNoteWindow view(ws, "view", log);
    view.Show();
    TWindow bar(nullptr, "Leiste");
    Log barLog;
    bar.OnCommand(doc_cmd::CameraPosition, [&] { barLog.push_back("159"); });
    bar.OnCommand(doc_cmd::CameraDirection, [&] { barLog.push_back("186"); });
    ws.Bar = &bar;
    // Created through MakeWindow and ended by Destroy, unlike the local windows elsewhere. The
    // reference w is not used after that.
    auto& w = MakeWindow<TKameraWindow>(&ws.Main, &ws, &ws.World, &ws.World.Camera);
    w.Show();
    J.Settle();
    EXPECT_EQ(w.Title(), "Kamera");
    ws.Main.ActivateChild(w);
    J.Settle();
    EXPECT_TRUE(w.IsCurrent());
    EXPECT_EQ(barLog, (Log{"159"})) << "the bar shows the camera mode";
    w.Command(doc_cmd::CameraDirection);
    // Going to the other window and back makes the camera window current again. Over the command
    // and both activations the bar may receive exactly one further entry, 186.
    ws.Main.ActivateChild(view);
    J.Settle();
    ws.Main.ActivateChild(w);
    J.Settle();
    EXPECT_EQ(barLog, (Log{"159", "186"}));
    // Guards the iterator arithmetic below, which is undefined with fewer than three entries. Only
    // the last three are compared: camera window, plain document window, camera window again.
    ASSERT_GE(ws.Modes.size(), 3u);
    EXPECT_EQ(std::vector<int>(ws.Modes.end() - 3, ws.Modes.end()), (std::vector<int>{6, 1, 6}));

    // A change of another camera, or of none, leaves the view as it is.
    TKamera other;
    // The width is written straight into the camera with no message, so the renderer stays at 160
    // until a message naming this very camera arrives.
    ws.World.Camera.ImageWidth = 320;
    w.Send(TCameraChangedMsg{&other});
    w.Send(TCameraChangedMsg{nullptr});
    EXPECT_EQ(w.Renderer().GetWidth(), 160);
    w.Send(TCameraChangedMsg{&ws.World.Camera});
    EXPECT_EQ(w.Renderer().GetWidth(), 320);

    // During a camera drag in a view only the boxes are drawn.
    w.Send(TCameraDragStartMsg{&ws.World.Camera});
    EXPECT_TRUE(w.Dragging());
    w.Send(TCameraDragEndMsg{&ws.World.Camera});
    EXPECT_FALSE(w.Dragging());

    TKamera* camera = &ws.World.Camera;
    w.Destroy();
    J.Settle();
    EXPECT_EQ(ws.Closed, (std::vector<TKamera*>{camera})) << "the main window forgets the camera window";
}

// ---- camera parameters

TEST_F(ShellTest, CameraParametersRefuseTheFirstBadField) {
    TKamera camera;
    camera.SetPosition(10, 0, 5);
    camera.SetAimVector(-10, 20, -5); // reference point (0, 20, 0)
    // Registered before Execute, because Execute returns only when the dialog is closed. The
    // callback drives the dialog and has to close it by a click; Execute then returns the number
    // of the button, here 2.
    J.Expect("Kameraparameter", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(101), "10.00");
        EXPECT_EQ(d.Text(104), "0.00") << "a zero component has no minus sign";
        EXPECT_EQ(d.Text(105), "20.00");
        EXPECT_EQ(d.Text(106), "0.00");
        EXPECT_EQ(d.Text(107), "43");
        EXPECT_EQ(d.Text(108), "160");
        d.Click(2);
    });
    EXPECT_EQ(TKameraParameterDialog(nullptr, camera).Execute(), 2);

    struct TCase {
        int Field;
        const char* Text;
        const char* Message; // null: accepted
    };
    // Each row spoils or sets one field and leaves the other defaults in place. 10 and 1000 are
    // accepted, so both ends belong to the range.
    const TCase cases[] = {
        {107, "9", "Brennweite muß im Bereich [10..1000] liegen!!"},
        {107, "1001", "Brennweite muß im Bereich [10..1000] liegen!!"},
        {105, "", "Fehlerhafte Eingabe!"},
        {109, "abc", "Fehlerhafte Eingabe!"},
        {108, "801", "Auflösung muß zwischen 2x2 und 800x600 liegen!"},
        {107, "10", nullptr},
        {107, "1000", nullptr},
    };
    for (const auto& c : cases) {
        TKamera k;
        J.Expect("Kameraparameter", [&](TDialogDriver& d) {
            // The leading digits are enough for a number, whereas "abc" and an empty field have
            // none and are refused. This valid entry also acts as a probe: it must not reach the
            // camera when another field fails.
            d.Fill(101, "12abc"); // read as 12
            d.Fill(c.Field, c.Text);
            if (c.Message) {
                // Announced before the click, since the message box opens while the click is being
                // handled.
                J.ExpectMessage("Fehler", c.Message);
                d.Click(1);
                EXPECT_TRUE(d.Widget()->isVisible()) << "stays open after " << c.Message;
                d.Click(2);
            } else {
                d.Click(1);
            }
        });
        int result = TKameraParameterDialog(nullptr, k).Execute();
        // Fails if the dialog or the announced message did not appear, which the return value
        // alone would not show.
        EXPECT_TRUE(J.AllExpectationsMet());
        if (c.Message) {
            EXPECT_EQ(result, 2);
            // 100 is the position a new camera starts with; 12 here would mean that the first
            // field had been written before the bad one was found.
            EXPECT_DOUBLE_EQ(k.GetPosition().a, 100) << "nothing changes before every field passed";
            EXPECT_EQ(k.GetResolution().Width, 160);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_DOUBLE_EQ(k.GetPosition().a, 12);
            EXPECT_NEAR(k.GetFocalLength(), std::atof(c.Text), 1e-6);
        }
    }
}

// ---- animation parameters

TEST_F(ShellTest, AnimationParametersCheckRangeAndSize) {
    TSzene scene;
    // Differs from the width of 160 that a new camera has, so the fields show that the dialog
    // takes its size from the scene's camera.
    scene.Camera.SetResolution(320, 200);
    J.Expect("Animation", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(102), "0");
        EXPECT_EQ(d.Text(112), "14");
        EXPECT_EQ(d.Text(105), "14");
        EXPECT_EQ(d.Text(131), "320");
        EXPECT_EQ(d.Text(132), "200");
        d.Click(1);
    });
    // Confirming without any input gives back the full range passed in, 0 to 14, and the camera's
    // width.
    TScriptPreviewDialog all("Animation", nullptr, 0, 14, scene);
    ASSERT_EQ(all.Execute(), 1);
    EXPECT_EQ(all.Choice().Start, 0);
    EXPECT_EQ(all.Choice().End, 14);
    EXPECT_EQ(all.Choice().Width, 320);

    struct TCase {
        const char* Start;
        const char* End;
        const char* Width;
        const char* Message;
    };
    // A start after the end is refused, but equal values are allowed and pick a single frame. The
    // last three rows use the valid range 3 to 3, so the width is the only thing that can fail.
    const TCase cases[] = {
        {"5", "4", "320", "Unzulässiger Framewert"},
        {"0", "0", "320", nullptr},
        {"3", "3", "", "Fehlerhafte Eingabe!"},
        {"3", "3", "801", "Auflösung muß zwischen 2x2 und 800x600 liegen!"},
        {"3", "3", "1", "Auflösung muß zwischen 2x2 und 800x600 liegen!"},
    };
    for (const auto& c : cases) {
        J.Expect("Animation", [&](TDialogDriver& d) {
            d.Fill(102, c.Start);
            d.Fill(112, c.End);
            d.Fill(131, c.Width);
            if (c.Message) {
                J.ExpectMessage("Fehler", c.Message);
                d.Click(1);
                // The dialog is still open after the message and has to be cancelled, which is why
                // a refused row ends with 2.
                d.Click(2);
            } else {
                d.Click(1);
            }
        });
        TScriptPreviewDialog dialog("Animation", nullptr, 0, 14, scene);
        EXPECT_EQ(dialog.Execute(), c.Message ? 2 : 1) << c.Start << " " << c.End << " " << c.Width;
        EXPECT_TRUE(J.AllExpectationsMet());
    }
}

} // namespace
} // namespace ot
