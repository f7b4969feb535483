// The mouse tools inside a coordinate window: what the transform frame hands to the window's
// hooks and how its palette switches it, and how the light and camera handles are activated,
// dragged, recorded in animation mode and restored when a recording is refused.

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz.h"
#include "core/scene/kamera.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/shell/doc_messages.h"
#include "designer/views/camera_interaction.h"
#include "designer/views/frame_interaction.h"
#include "designer/views/koo_window.h"
#include "designer/views/light_interaction.h"
#include "designer/views/map_interaction.h"
#include "platform/gui/artwork.h"
#include "platform/gui/string_table.h"
#include "platform/system/numbers.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ot {
namespace {

using test::TJourney;
using Notes = std::vector<std::string>;

// These are the raw numbers that go into Command. 241 also reaches the workspace's EnableCommand
// as text, so a new number for ScalingGroup means new "gray 241" and "enable 241" expectations in
// the palette test.
constexpr TCommandId ScalingGroup{241}, Scale2D{242}, MoveMode{244}, RotateMode{245}, EndEditor{166};
constexpr TCommandId RangeLimitOn{172}, SpotOn{169}, DepthOfFieldOff{165};

// The main window as the views see it: it notes hints, recordings, graying and the modified flag.
class TToolWorkspace : public TWorkspace {
public:
    TToolWorkspace() : Main(nullptr, "Hauptfenster", TWindowStyle::MdiFrame) {}
    TSzene* Scene() override { return &World; }
    void SetModified() override { ++Modified; }
    TWindow& Frame() override { return Main; }
    // The view and any TListener are children of Main, so they count as receivers of the
    // broadcasts a tool sends through this workspace.
    std::vector<TWindow*> BroadcastReceivers() override { return Main.Children(); }
    TWindow* ToolBar() override { return nullptr; }
    void SetWindowMode(TWindowMode) override {}
    void EnableCommand(TCommandId c, bool on) override {
        Log.push_back((on ? "enable " : "gray ") + std::to_string(c.Value));
    }
    void ShowCoordinates(const TVektor&) override {}
    void ShowStatusText(std::string_view) override {}
    void ShowHint(std::string_view text) override { Hint = text; }
    bool InAnimationMode() override { return Animation; }
    // The note and the vector are stored before the answer is given, so a test can read what was
    // offered for recording even when Refuse turns it down. A false result is what makes a handle
    // put its object back.
    bool RecordTranslation(TKoerper& o, const TVektor& d) override {
        Log.push_back("move " + o.Name);
        LastVector = d;
        return !Refuse;
    }
    bool RecordScaling(TKoerper& o, double, double, double) override {
        Log.push_back("scale " + o.Name);
        return !Refuse;
    }
    // The three angles arrive in radians and share LastVector with RecordTranslation, so a test
    // must read them before the next recording overwrites them.
    bool RecordRotation(TKoerper& o, double ax, double ay, double az) override {
        Log.push_back("rotate " + o.Name);
        LastVector = {ax, ay, az};
        return !Refuse;
    }
    void OpenMeshEditor(TNetzKoerper&) override {}
    void CameraWindowClosed(TKamera&) override {}

    TWindow Main;
    TSzene World;
    Notes Log;
    std::string Hint;
    TVektor LastVector;
    int Modified = 0;
    bool Animation = false, Refuse = false;
};

// A view that notes what its tools hand to it.
class TToolView : public TKooWindow {
public:
    explicit TToolView(TToolWorkspace& ws) : TKooWindow(&ws.Main, &ws) {
        On(&TToolView::Ended);
        On(&TToolView::Changing);
    }
    // This hook and the three below note their arguments and do not call the base class. A drag of
    // the frame therefore changes no object, and what follows in a test rests on the frame's own
    // state alone.
    void SetPivot(const TKoordSystem& p) override { Log.push_back("pivot " + Text(p.Origin)); }
    void Translate(const TVektor2D& d, const TKoordSystem& p) override {
        Log.push_back("translate " + Text({d.a, d.b, 0}) + " pivot " + Text(p.Origin));
    }
    void Scale(double fu, double fv, double fd, bool centre, const TVektor& anchor,
               const TKoordSystem&) override {
        // A scaling about the centre leaves the anchor out of the note, since it plays no part
        // there: factors of 2 give "scale (2.0000 2.0000 2.0000) centre".
        Log.push_back("scale " + Text({fu, fv, fd}) + (centre ? " centre" : " anchor ") +
                      (centre ? "" : Text(anchor)));
    }
    void Rotate(double angle, const TVektor& pivot, const TKoordSystem&) override {
        // The angle comes in radians and is noted in whole degrees, so the small error of a mouse
        // on whole pixels disappears: 89.7 degrees is noted as 90.
        Log.push_back("rotate " + std::to_string(std::lround(angle * 180 / geom::Pi)) + " about " +
                      Text(pivot));
    }
    void Ended(const TToolEndedMsg&) { Log.push_back("tool ended"); }
    void Changing(const TObjectChangingMsg& m) { Log.push_back("changing " + m.Object->Name); }
    static std::string Text(const TVektor& v) {
        // Rounds to hundredths and cuts the six decimals of to_string to six characters, so 10
        // becomes "10.000", 0 becomes "0.0000" and -40 becomes "-40.00". Because lround yields an
        // integer, a tiny negative value becomes plain 0 and no "-0" turns up in a note. A number
        // with more than six characters before its point would lose digits.
        auto n = [](double x) { return std::to_string(std::lround(x * 100) / 100.0).substr(0, 6); };
        return "(" + n(v.a) + " " + n(v.b) + " " + n(v.c) + ")";
    }
    Notes Log;
};

// Another document window, which notes the camera changes it hears of.
class TListener : public TWindow {
public:
    explicit TListener(TWindow& main) : TWindow(&main, "Kamera", TWindowStyle::MdiChild) {
        On(&TListener::Camera);
        On(&TListener::Start);
        On(&TListener::End);
        On(&TListener::Lights);
    }
    // Camera changes are counted and not logged, so that Log holds just the order of the start and
    // end messages.
    void Camera(const TCameraChangedMsg&) { ++Changes; }
    void Start(const TCameraDragStartMsg&) { Log.push_back("boxes"); }
    void End(const TCameraDragEndMsg&) { Log.push_back("full"); }
    void Lights(const TLightsChangedMsg&) { ++LightsRebuilt; }
    int Changes = 0, LightsRebuilt = 0;
    Notes Log;
};

// Members are destroyed in reverse order, so the workspace goes before J. View and Palette are
// plain pointers that own nothing: the view belongs to Main and goes with Main's children. Tools
// are locals of the test bodies, hence already gone when TearDown destroys the windows they refer
// to.
class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Hosts, strings and pictures are in place before the first window is shown. The tests
        // compare finished hint texts and look pictures up by name, so both tables have to be
        // filled by then.
        InstallPlatformHosts();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        Ws.Main.SetClientSize(900, 700);
        J.Show(Ws.Main);
        View = &MakeWindow<TToolView>(Ws);
        J.Show(*View);
        View->SetClientSize(600, 400);
        View->Send(TToOriginMsg{});
        J.Settle();
    }
    void TearDown() override {
        // The children go while the workspace, its scene and its log still exist, because the view
        // holds a pointer to the workspace. Settle then lets outstanding messages run before the
        // fixture itself is taken down.
        Ws.Main.DestroyChildren();
        J.Settle();
    }
    // Takes a point in the plane of the current view and converts it at the time of the call, so
    // an event must be built after a change of view, not before. LeftDown follows the button
    // alone: it is also true in the event that Drag uses for the release.
    TMouseEvent At(TVektor2D p, TMouseButton b = TMouseButton::Left) {
        TMouseEvent e;
        e.Pos = View->WorldToScreen(p);
        e.Button = b;
        e.LeftDown = b == TMouseButton::Left;
        return e;
    }
    // Press at the first point, move through the others, release at the last.
    void Drag(TInteraction& tool, std::vector<TVektor2D> path) {
        tool.LButtonDown(At(path.front()));
        // The first move repeats the press point and so has no displacement. A path of three
        // points thus makes two real steps, which is why the tests expect a count of 2 for it. The
        // path must not be empty.
        for (const auto& p : path) tool.MouseMove(At(p));
        tool.LButtonUp(At(path.back()));
    }
    // The answer is false as well when Palette is null, is no speed bar or lacks the button.
    // Asking for a disabled button therefore cannot succeed just because the button is absent.
    bool PaletteShows(TCommandId command, bool enabled) {
        auto* bar = dynamic_cast<TSpeedBar*>(Palette);
        if (!bar) return false;
        int i = bar->FindCommand(command);
        return i >= 0 && bar->Button(i).Enabled == enabled;
    }

    TJourney J;
    TToolWorkspace Ws;
    TToolView* View = nullptr;
    // Filled by the palette test alone, from the frame's GetPalette; until then PaletteShows
    // answers false.
    TWindow* Palette = nullptr;
};

// ---- the transform frame

TEST_F(ToolsTest, FrameHandsEachDragToItsHook) {
    TFrameInteraction frame(*View);
    frame.SetBox({0, 0, 0}, {100, 50, 20}, false);
    // The pivot is now the middle of the box, (50, 25, 10). The later notes build on it: the first
    // drag by (10, 10) takes it to (60, 35, 10).
    frame.SetViewPivot();
    frame.Show();

    frame.LButtonDown(At({150.0, 150.0}));
    EXPECT_TRUE(frame.PassesEvent()) << "a press beside the frame is the window's";
    EXPECT_FALSE(frame.IsDragging());
    frame.LButtonUp(At({150.0, 150.0}));

    // This point is inside the box but away from its edges and from the pivot at (50, 25), so the
    // press takes hold of the frame as a whole and starts a move.
    frame.LButtonDown(At({80.0, 10.0}));
    EXPECT_FALSE(frame.PassesEvent());
    EXPECT_FALSE(View->LeftBandEnabled()) << "no rubber band during a drag";
    frame.MouseMove(At({90.0, 20.0}));
    EXPECT_TRUE(frame.PassesEvent()) << "a move passes on while moving";
    frame.LButtonUp(At({90.0, 20.0}));
    EXPECT_TRUE(View->LeftBandEnabled());

    // The corner lies 50 to the right of the pivot and is pulled to 100, which gives the factor 2.
    // The mouse does not move vertically, yet the height and the depth get the same factor, as the
    // default mode scales all directions alike.
    Drag(frame, {{110.0, 60.0}, {160.0, 60.0}}); // corner 0, now at (110, 60), by half the width
    EXPECT_EQ(Ws.Hint, "Faktor: L: 2.00 H: 2.00");
    Drag(frame, {{60.0, 35.0}, {70.0, 45.0}}); // the pivot, moved along to (60, 35)
    frame.Command(RotateMode);
    // Scaling by 2 about (60, 35) made the frame reach from -40 to 160 across, so the middle of
    // its right edge is now at (160, 35). Seen from the pivot (70, 45) the mouse goes from (90,
    // -10) to (10, 90). These two directions are perpendicular, hence a positive quarter turn.
    Drag(frame, {{160.0, 35.0}, {80.0, 135.0}}); // the right edge, a quarter turn about the pivot (70, 45)
    ASSERT_EQ(Ws.Hint.substr(0, 8), "Winkel: ");
    EXPECT_NEAR(ParseDouble(Ws.Hint.substr(8)).value_or(0), 90, 0.5) << "the mouse lies on whole pixels";
    const Notes want{"translate (10.000 10.000 0.0000) pivot (60.000 35.000 10.000)",
                     "scale (2.0000 2.0000 2.0000) centre", "pivot (70.000 45.000 10.000)",
                     "rotate 90 about (70.000 45.000 10.000)"};
    // Comparing the whole log also proves that the press beside the frame handed on nothing and
    // that each drag reached its hook once, with its total and not step by step.
    EXPECT_EQ(View->Log, want);
}

TEST_F(ToolsTest, FrameCursorsFollowTheHandleAndTheView) {
    struct TCase {
        TCommandId View;
        TVektor2D At;
        TViewCursor Cursor;
    };
    // The same two corners are tried in views 102 and 104 because their diagonals are swapped:
    // (100, 50) wants the first diagonal cursor in one view and the second in the other. The edges
    // are checked in view 102.
    const TCase cases[] = {
        {TCommandId{102}, {100.0, 50.0}, TViewCursor::MoveDiagonal1},
        {TCommandId{102}, {100.0, 0.0}, TViewCursor::MoveDiagonal2},
        {TCommandId{102}, {100.0, 25.0}, TViewCursor::MoveHorizontal},
        {TCommandId{102}, {50.0, 50.0}, TViewCursor::MoveVertikal},
        {TCommandId{104}, {100.0, 50.0}, TViewCursor::MoveDiagonal2},
        {TCommandId{104}, {100.0, 0.0}, TViewCursor::MoveDiagonal1},
    };
    // The loop below compares cursor values and would not notice an absent picture, so the
    // pictures are looked up by name here.
    for (const char* picture : {"CURSOR_MOVE", "CURSOR_MOVEDIAGONAL1", "CURSOR_MOVEDIAGONAL2",
                                "CURSOR_MOVEHORIZONTAL", "CURSOR_MOVEVERTIKAL"})
        EXPECT_TRUE(HasArtwork(picture)) << picture;
    for (const auto& c : cases) {
        View->Command(c.View);
        TFrameInteraction frame(*View);
        frame.SetBox({0, 0, 0}, {100, 50, 50}, false); // (0..100, 0..50) in both views
        frame.Show();
        // Clearing the flag first makes sure that a true result comes from this move and not from
        // the case before. No button was pressed, so this is the cursor for hovering over a
        // handle.
        View->SetCursorSet(false);
        frame.MouseMove(At(c.At));
        EXPECT_FALSE(frame.PassesEvent());
        EXPECT_TRUE(View->CursorSet());
        EXPECT_EQ(View->ViewCursor(), c.Cursor) << c.At.a << "," << c.At.b;
    }
}

TEST_F(ToolsTest, FramePaletteOpensOnceAndSwitchesTheModes) {
    TFrameInteraction frame(*View);
    frame.SetBox({0, 0, 0}, {100, 50, 20}, false);
    frame.Show();
    frame.RButtonDown(At({150.0, 20.0}, TMouseButton::Right));
    EXPECT_TRUE(frame.PassesEvent());
    EXPECT_EQ(frame.GetPalette(), nullptr) << "only a right click inside opens it";
    frame.RButtonDown(At({50.0, 20.0}, TMouseButton::Right));
    // Kept in the fixture because PaletteShows looks there. The next right click has to leave this
    // same window in place.
    Palette = frame.GetPalette();
    ASSERT_NE(Palette, nullptr);
    EXPECT_FALSE(frame.PassesEvent());
    frame.RButtonDown(At({50.0, 20.0}, TMouseButton::Right));
    EXPECT_TRUE(frame.PassesEvent()) << "with the palette open the click is the window's";
    EXPECT_EQ(frame.GetPalette(), Palette);

    frame.Command(RotateMode);
    EXPECT_EQ(frame.Frame().Mode, TFrameMode::Rotate);
    EXPECT_TRUE(PaletteShows(ScalingGroup, false)) << "no scaling choice while rotating";
    frame.Command(MoveMode);
    EXPECT_TRUE(PaletteShows(ScalingGroup, true));
    // One note for each change of mode and none from opening the palette. The state of the button
    // and the call to the workspace are checked separately, since either could change without the
    // other.
    EXPECT_EQ(Ws.Log, (Notes{"gray 241", "enable 241"}));
    frame.Command(Scale2D);
    EXPECT_EQ(frame.Frame().Scaling, TScalingMode::TwoD);
    frame.Command(EndEditor);
    // Messages still under way are handled here, so the palette is checked after the editor has
    // really ended. Ending it closes the palette but leaves the box in the frame.
    J.Settle();
    EXPECT_EQ(frame.GetPalette(), nullptr);
    EXPECT_TRUE(frame.Frame().HasBox()) << "the frame stays";
}

// ---- the light handles

TEST_F(ToolsTest, LightIsActivatedOnItsMarkAndDraggedWithItsPalette) {
    // The tests rely on the light a new scene already contains: it stands at (90, 90, 90) and aims
    // along (-40, -40, -40), so its reference point is at (50, 50, 50).
    auto& light = static_cast<TLichtquelle&>(*Ws.World.Lights.First());
    light.Name = "Licht";
    TLightInteraction tool(Ws.World, light, *View);
    tool.Activate(At({80.0, 80.0}));
    EXPECT_FALSE(tool.IsActive()) << "a click beside the mark";
    EXPECT_TRUE(tool.PassesEvent());
    tool.Activate(At({90.0, 90.0}));
    EXPECT_TRUE(tool.IsActive());
    EXPECT_FALSE(tool.PassesEvent());
    ASSERT_NE(tool.GetPalette(), nullptr);

    tool.LButtonDown(At({0.0, 0.0}));
    EXPECT_TRUE(tool.PassesEvent()) << "a press on none of its points is the window's";
    Drag(tool, {{90.0, 90.0}, {100.0, 95.0}, {110.0, 100.0}});
    // The aim vector is relative to the position. It stays the same while the light moves by (20,
    // 10), so the reference point goes from (50, 50, 50) to (70, 60, 50).
    const TVektor p = light.GetPosition(), a = light.GetAimVector();
    EXPECT_NEAR((p - TVektor{110, 100, 90}).Length(), 0, 1e-9);
    EXPECT_NEAR((a - TVektor{-40, -40, -40}).Length(), 0, 1e-9) << "the reference point moves along";
    EXPECT_EQ(Ws.Hint, "Lichtquellenposition: +0110 : +0100 : +0090");
    EXPECT_EQ(Ws.Modified, 2) << "every step outside animation mode";

    tool.Command(RangeLimitOn);
    tool.Command(SpotOn);
    EXPECT_TRUE(light.RangeLimit && light.Spot);
    // Each of the two switches counts as one change, on top of the two steps of the drag.
    EXPECT_EQ(Ws.Modified, 4);
    tool.Command(EndEditor);
    J.Settle();
    EXPECT_FALSE(tool.IsActive());
    EXPECT_EQ(tool.GetPalette(), nullptr);
    EXPECT_EQ(View->Log, Notes{"tool ended"});
}

TEST_F(ToolsTest, LightPaletteOpensTheLightsDialogOnItsOwnLight) {
    auto& light = static_cast<TLichtquelle&>(*Ws.World.Lights.First());
    light.Name = "Licht";
    auto other = std::make_unique<TLichtquelle>();
    other->Name = "Andere";
    // The scene now owns a second light. Without it the dialog would have nothing else to reach
    // and the check would prove little.
    Ws.World.Lights.PushBack(std::move(other));
    TListener& listener = MakeWindow<TListener>(Ws.Main);
    TLightInteraction tool(Ws.World, light, *View);
    tool.Activate(At({90.0, 90.0}));
    ASSERT_TRUE(tool.IsActive());

    // The dialog shows the handle's light alone, after the palette's command has returned; then
    // every window builds its light handles anew and the scene counts as changed.
    std::string shown;
    // Starts as true so that the test fails if the dialog does not open and the callback never
    // runs.
    bool otherReachable = true;
    // The expectation has to stand before the command is given. The callback writes to locals by
    // reference and runs during the Settle below, so they must live until then. The numbers 102
    // and 103 are controls of the dialog here, not the view commands of the other tests.
    J.Expect("Lichtquellen", [&](test::TDialogDriver& d) {
        shown = d.Text(131);
        otherReachable = d.IsEnabled(102) || d.IsEnabled(103);
        d.Click(IdOk);
    });
    const int modified = Ws.Modified;
    tool.Command(TCommandId{256});
    EXPECT_EQ(listener.LightsRebuilt, 0) << "nothing before the command has returned";
    J.Settle(200);
    EXPECT_TRUE(J.AllExpectationsMet()) << "the palette's button opens the lights dialog";
    EXPECT_EQ(shown, "Licht");
    EXPECT_FALSE(otherReachable) << "no other light can be added, deleted or reached";
    EXPECT_EQ(listener.LightsRebuilt, 1);
    EXPECT_GT(Ws.Modified, modified);
}

TEST_F(ToolsTest, LightRecordingInAnimationModeAndItsRefusal) {
    auto& light = static_cast<TLichtquelle&>(*Ws.World.Lights.First());
    light.Name = "Licht";
    // At the origin and aiming along (100, 0, 0), the light has its reference point at (100, 0) in
    // the front view, where the first case presses.
    light.SetPosition(0, 0, 0);
    light.SetAimVector(100, 0, 0);
    auto child = std::make_unique<TLichtquelle>();
    child->Name = "Kind";
    ASSERT_TRUE(light.Hierarchy.AddChild(&child->Hierarchy));
    TLightInteraction tool(Ws.World, light, *View);
    tool.Activate(At({0.0, 0.0}));
    Ws.Animation = true;

    // A quarter turn of the reference point about the light, in each view: about the view's
    // depth axis, with the sign the camera's handle records too.
    struct TCase {
        TCommandId View;
        TVektor2D From, To;
        TVektor Angles;
    };
    const double q = geom::Pi / 2;
    // The cases form a chain and must keep their order, since each presses where the one before
    // left the reference point: (100, 0, 0) turns to (0, 100, 0), then to (0, 0, -100) and back to
    // (100, 0, 0). Another order would press beside it.
    const TCase cases[] = {
        {TCommandId{102}, {100.0, 0.0}, {0.0, 100.0}, {0, 0, q}},
        {TCommandId{103}, {0.0, 100.0}, {-100.0, 0.0}, {-q, 0, 0}},
        {TCommandId{104}, {0.0, -100.0}, {100.0, 0.0}, {0, -q, 0}},
    };
    for (const char* picture : {"CURSOR_MOVE", "CURSOR_MOVEDIAGONAL1", "CURSOR_MOVEDIAGONAL2",
                                "CURSOR_MOVEHORIZONTAL", "CURSOR_MOVEVERTIKAL"})
        EXPECT_TRUE(HasArtwork(picture)) << picture;
    for (const auto& c : cases) {
        View->Command(c.View);
        Drag(tool, {c.From, c.To});
        EXPECT_NEAR(Ws.LastVector.a, c.Angles.a, 1e-9);
        EXPECT_NEAR(Ws.LastVector.b, c.Angles.b, 1e-9);
        EXPECT_NEAR(Ws.LastVector.c, c.Angles.c, 1e-9);
    }
    EXPECT_EQ(Ws.Modified, 0) << "animation mode records, it does not modify";
    // The message names the light's child and not the light itself, and it comes once for each
    // drag, not for each step.
    EXPECT_EQ(View->Log, (Notes{"changing Kind", "changing Kind", "changing Kind"}));

    // Refused: the light is exactly as it was at the press.
    View->Command(TCommandId{102});
    // A copy by value, taken after the three recorded turns, so the comparison is with the state
    // at the press and not with the initial one.
    const TLinksKoordSystem before = light.LightFrame;
    const TVektor2D start = ViewPlanePoint(TView::XY, light.GetPosition());
    Ws.Refuse = true;
    // The press point is computed from the light's present position, so it hits the mark whatever
    // the turns before did. The full displacement (30, -20, 0) is offered for recording, and only
    // the refusal takes the light back.
    Drag(tool, {start, start + TVektor2D{30.0, -20.0}});
    EXPECT_EQ(Ws.Log.back(), "move Licht");
    EXPECT_EQ(Ws.LastVector, (TVektor{30, -20, 0}));
    EXPECT_TRUE(light.LightFrame.IsEqual(before));
    EXPECT_EQ(light.LightFrame.Origin, before.Origin);
}

// ---- the camera handle

TEST_F(ToolsTest, CameraDragTellsTheCameraWindowAndStaysInItsBounds) {
    TListener& other = MakeWindow<TListener>(Ws.Main);
    TKamera& camera = Ws.World.Camera;
    TCameraInteraction tool(camera, *View);
    tool.Activate(At({100.0, 100.0}));
    ASSERT_TRUE(tool.IsActive());
    // The start message goes out on activation, before any press. It stays the only one through
    // both drags below; its counterpart follows when the editor ends, so the log holds one pair
    // for the whole time the handle is active.
    EXPECT_EQ(other.Log, Notes{"boxes"});

    Drag(tool, {{100.0, 100.0}, {120.0, 100.0}, {140.0, 110.0}});
    EXPECT_EQ(camera.GetPosition(), (TVektor{140, 110, 100}));
    EXPECT_EQ(other.Changes, 2) << "each step";
    EXPECT_EQ(Ws.Modified, 2);
    EXPECT_EQ(Ws.Hint, "Kameraposition: +0140 : +0110 : +0100");

    // An edge dragged behind the camera stops below a half turn.
    const TCameraPoints pt = tool.Geometry().Points(TView::XY);
    // Mirrors the reference point through the camera's position: with the camera at (100, 100) and
    // the reference at (0, 0) this would be (200, 200). The drag aims one unit beside that point,
    // so the edge points almost, but not exactly, backwards.
    const TVektor2D behind = pt.Position - (pt.Reference - pt.Position);
    Drag(tool, {pt.Edge2, behind + TVektor2D{0.0, 1.0}});
    EXPECT_GT(camera.GetViewAngle(), 0);
    EXPECT_LT(camera.GetViewAngle(), 180);

    tool.Command(DepthOfFieldOff);
    EXPECT_FALSE(camera.DepthOfField);
    tool.Command(EndEditor);
    J.Settle();
    EXPECT_EQ(other.Log, (Notes{"boxes", "full"}));
    EXPECT_EQ(View->Log, Notes{"tool ended"});
}

TEST_F(ToolsTest, HandlesFarBeyondThirtyTwoBitsDrawClipped) {
    // Marks, cones and circles of a camera and a light whose points lie beyond 32-bit pixels.
    TKamera& camera = Ws.World.Camera;
    auto& light = static_cast<TLichtquelle&>(*Ws.World.Lights.First());
    TCameraInteraction cameraTool(camera, *View);
    TLightInteraction lightTool(Ws.World, light, *View);
    // Both handles are activated while their objects stand in their initial places, since a click
    // has to hit the mark. Only afterwards are the objects moved out of reach.
    cameraTool.Activate(At({100.0, 100.0}));
    lightTool.Activate(At({90.0, 90.0}));
    ASSERT_TRUE(cameraTool.IsActive() && lightTool.IsActive());
    // Depth of field, range limit and spot are switched on so that their additional shapes are
    // drawn with extreme coordinates too.
    camera.DepthOfField = true;
    light.RangeLimit = light.Spot = true;
    TImage picture(600, 400);
    // 3e9 exceeds the largest signed 32-bit number, 2147483647. With 1e308 even a difference can
    // overflow, as 1e308 minus -1e308 is infinite in a double. The loop has no expectations of its
    // own: the test is that drawing returns.
    for (double far : {3e9, -3e9, 1e308, -1e308}) {
        camera.SetPosition(far, -far, far);
        light.SetPosition(-far, far, far);
        TImagePainter painter(picture);
        cameraTool.Draw(painter.Surface());
        lightTool.Draw(painter.Surface());
    }
    cameraTool.Command(EndEditor);
    lightTool.Command(EndEditor);
    J.Settle();
}

TEST_F(ToolsTest, CameraRefusedRecordingRestoresTheCameraValues) {
    TKamera& camera = Ws.World.Camera;
    camera.Name = "Kamera";
    TCameraInteraction tool(camera, *View);
    tool.Activate(At({100.0, 100.0}));
    Ws.Animation = true;
    Ws.Refuse = true;
    TKamera before;
    before.Assign(camera);
    // Pulling the reference point turns the camera about its position, so this drag is offered as
    // a rotation, while the next one, at the position itself, is offered as a translation.
    Drag(tool, {{0.0, 0.0}, {50.0, -30.0}}); // the reference point
    EXPECT_EQ(Ws.Log.back(), "rotate Kamera");
    EXPECT_TRUE(camera.ViewFrame.IsEqual(before.ViewFrame));
    // The press at (100, 100) hits only if the refused rotation left the position alone. The mouse
    // then goes to (60, 90), which gives the vector (-40, -10, 0).
    Drag(tool, {{100.0, 100.0}, {60.0, 90.0}});
    EXPECT_EQ(Ws.Log.back(), "move Kamera");
    EXPECT_EQ(Ws.LastVector, (TVektor{-40, -10, 0}));
    EXPECT_EQ(camera.GetPosition(), before.GetPosition());
    EXPECT_EQ(camera.DepthNear, before.DepthNear);
    EXPECT_EQ(Ws.Modified, 0);
    // The snapshot took values only: the camera keeps its place in the scene.
    EXPECT_EQ(camera.Hierarchy.Parent(), nullptr);
}

// ---- the mapping placement handle

TEST_F(ToolsTest, MappingHandleWorksInTheFrontViewOnly) {
    // The triangle spans 40 by 20 in the front view, so the handle's centre lies at (20, 10),
    // where the drag begins.
    TNetz net;
    net.AddTriangle({0, 0, 0}, {40, 0, 0}, {0, 20, 6}, false);
    TMapInteraction tool(net, *View);
    Drag(tool, {{20.0, 10.0}, {23.0, 8.0}}); // the centre
    // The frame's origin holds the displacement from the mesh's centre and not the centre itself:
    // (23, 8) minus (20, 10) is (3, -2), and the depth stays 0.
    EXPECT_EQ(net.Material.Texture.Placement.Frame.Origin, (TVektor{3, -2, 0}));
    EXPECT_EQ(Ws.Modified, 1);
    View->Command(TCommandId{103});
    // In the front view this point would now hit the moved centre. In the side view the press must
    // start no drag and leave the placement alone.
    tool.LButtonDown(At({23.0, 8.0}));
    EXPECT_TRUE(tool.PassesEvent()) << "the side view is the window's";
    EXPECT_EQ(tool.Drag(), TMappingDrag::None);
}

} // namespace
} // namespace ot
