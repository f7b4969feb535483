// The scene window: picking and band marking, the marking's frame, delete, the commands on the
// marked bodies by dialog and by the frame's hooks, animation mode, the clipboard between
// windows, and what its picture shows after changes.

#include "core/scene/lichtquelle.h"
#include "platform/gui/qt_bridge.h"
#include "platform/system/win_ini.h"
#include "tests/designer/views/views_support.h"

#include <QImage>

#include <cmath>
#include <fstream>
#include <numbers>

namespace ot::test {
namespace {

using namespace scenova;

// The result keeps the order in which Iterate gives the bodies. The tests compare whole vectors,
// so a change in marking order fails them just as a missing body does.
std::vector<TKoerper*> Marked(TSZNWindow& w) { return w.Marks().Iterate(); }

// Compares axis by axis with the bound included. A NaN in either vector makes the comparison
// false, so a broken coordinate cannot pass as near.
bool Near(const TVektor& a, const TVektor& b, double eps = 1e-9) {
    return std::fabs(a.a - b.a) <= eps && std::fabs(a.b - b.b) <= eps && std::fabs(a.c - b.c) <= eps;
}

// The vertex positions of a mesh, in list order.
std::vector<TVektor> Points(TKoerper& body) {
    std::vector<TVektor> p;
    // The cast is unchecked, so the body passed in must be a mesh body. The nets are run through
    // in list order, which lets two bodies built alike be compared index by index.
    for (const TNetz& net : static_cast<TNetzKoerper&>(body).Nets)
        for (const TPunkt& v : net.Vertices()) p.push_back(v.Position);
    return p;
}

// How many pixels of the window's picture are not white inside the rectangle.
int Ink(const TKooWindow& w, TRect r) {
    // Right and Bottom are exclusive, so a rectangle with Bottom = Top + 1 counts a single row.
    // The count reads the picture as it was last painted, which is why the tests call Grab before
    // they ask for it.
    int n = 0;
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (w.Picture().Pixel(x, y) != 0xFFFFFFu) ++n;
    return n;
}

// Answers the input dialog with a text.
void Answer(TJourney& j, const char* title, const std::string& text) {
    // Must be called before the command that opens the dialog, because the expectation has to be
    // waiting by then. The lambda captures the text by value, since it runs after this function
    // has returned and the caller's string may be gone. Button 1 accepts the dialog.
    j.Expect(title, [text](TDialogDriver& d) {
        d.Fill(111, text);
        d.Click(1);
    });
}

TEST_F(ViewsTest, AClickMarksTheNewestBodyUnderItWithinTwoUnitsAtEveryZoom) {
    AddCube("alt", {0, 0, 0}, 20);
    TKoerper& young = AddCube("neu", {5, 0, 0}, 20);
    // The old cube spans x from -10 to 10 and the new one from -5 to 15, so a click at x = 5 lies
    // inside both and age has to decide.
    J.Click(*W, At(*W, {5, 0, 0}));
    EXPECT_EQ(Marked(*W), (std::vector<TKoerper*>{&young}));
    EXPECT_EQ(Log, (Notes{"new", "extend", "view pivot", "show"}));
    EXPECT_TRUE(Frame->IsCommandEnabled(Cmd::Delete));
    EXPECT_TRUE(Frame->IsCommandEnabled(Cmd::Cut));

    // Each ZoomIn doubles the zoom, so the inner loop takes no step at 1, two steps to reach 4 and
    // two more to reach 16. Two world units are 2 pixels at zoom 1 but 32 at zoom 16, so a
    // tolerance counted in pixels could not satisfy all three rounds.
    for (double zoom : {1.0, 4.0, 16.0}) {
        while (W->Zoom() < zoom) Command(*W, Cmd::ZoomIn);
        // Centring on the edge at x = 15 keeps both click points inside the window at zoom 16 as
        // well.
        W->CenterOn({15.0, 0.0});
        // The extent ends at x = 15: 1.9 units beyond still hits, 2.1 does not.
        J.Click(*W, W->WorldToScreen(16.9, 0));
        EXPECT_EQ(Marked(*W), (std::vector<TKoerper*>{&young})) << zoom;
        J.Click(*W, W->WorldToScreen(17.1, 0));
        // The miss also resets the state for the next round, whose first click must then mark the
        // body from nothing.
        EXPECT_FALSE(W->Marks().HasMarks()) << "empty space clears the marking";
        EXPECT_FALSE(W->Frame());
        EXPECT_FALSE(Frame->IsCommandEnabled(Cmd::Delete));
    }
}

TEST_F(ViewsTest, ABandMarksWhatItEnclosesAndOnlyOneBodyInPivotMode) {
    TKoerper& left = AddCube("links", {-50, 0, 0});
    TKoerper& middle = AddCube("mitte", {0, 0, 0});
    TKoerper& right = AddCube("rechts", {50, 0, 0});
    AddCube("halb", {0, 20, 0}, 20); // cut by the band's edge
    // The three cubes reach from y = -5 to 5 and lie inside the band, which runs from y = 10 down
    // to -10. The fourth spans y from 10 to 30, so the band does not enclose it.
    J.Drag(*W, W->WorldToScreen(-70, 10), W->WorldToScreen(70, -10));
    EXPECT_EQ(Marked(*W), (std::vector<TKoerper*>{&left, &middle, &right})) << "the newest marked last";
    // Three bodies marked by one band share one marking frame: it is made for the first and
    // extended for the others.
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "new"), 1);

    J.Menu(*Frame, {"Optionen", "Markierungsmodus", "Pivot"});
    EXPECT_FALSE(W->Marks().HasMarks()) << "the mode change drops the marking";
    Log.clear();
    // The same band as before, so the different result comes from the mode alone: of the three
    // enclosed bodies the newest is kept, and the frame takes its pivot from that body's own
    // origin.
    J.Drag(*W, W->WorldToScreen(-70, 10), W->WorldToScreen(70, -10));
    EXPECT_EQ(Marked(*W), (std::vector<TKoerper*>{&right}));
    EXPECT_EQ(Log, (Notes{"new", "extend", "pivot frame", "show"}));
    EXPECT_EQ(W->NoteFrame()->Pivot, right.Frame.Origin);
}

TEST_F(ViewsTest, TheMarkingFitsItsFrameByTheMarkingMode) {
    TKoerper& a = AddCube("a", {0, 0, 0});
    TKoerper& b = AddCube("b", {40, 0, 0});
    TMarkierung& m = W->Marks();
    EXPECT_TRUE(m.Add(a));
    // Adding a body that is already marked returns false, and the log checked below shows that it
    // does not touch the frame either.
    EXPECT_FALSE(m.Add(a));
    EXPECT_TRUE(m.Add(b));
    EXPECT_EQ(m.Iterate().size(), 2u);
    EXPECT_EQ(Log, (Notes{"new", "extend", "view pivot", "show", "extend"}))
        << "a second body keeps the pivot";
    Log.clear();
    m.Update();
    // Update refits the existing frame from scratch instead of making a new one, so "clear" and
    // "box" take the place of "new" and "extend". The pivot is set again here, unlike when a
    // second body is added.
    EXPECT_EQ(Log, (Notes{"clear", "box", "view pivot", "show"}));
    // The box is the union of both cubes: a spans x from -5 to 5 and b from 35 to 45, which gives
    // -5 to 45 in x and -5 to 5 in the other axes.
    EXPECT_EQ(W->NoteFrame()->Min, (TVektor{-5, -5, -5}));
    EXPECT_EQ(W->NoteFrame()->Max, (TVektor{45, 5, 5}));

    // The scaling flavours leave the pivot alone and tell the frame.
    Log.clear();
    Command(*W, Cmd::ScaleAboutAnchor);
    EXPECT_EQ(Settings.Markierungsweise, TMarkierungsweise::ScaleAboutAnchor);
    // The check mark is demanded only if the frame handles the command at all; a frame without it
    // passes through the second half.
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::ScaleAboutAnchor) ||
                !Frame->HandlesCommand(Cmd::ScaleAboutAnchor));
    m.Update();
    // The first note comes from the command, the other three from Update. No "view pivot" stands
    // between "box" and "show", which is how the log proves that the pivot was left alone.
    EXPECT_EQ(Log, (Notes{"about anchor", "clear", "box", "show"}));
    // The return value tells whether there was a marking to drop, so a second call gives false.
    EXPECT_TRUE(m.Clear());
    EXPECT_FALSE(m.Clear());
    EXPECT_FALSE(W->Frame());
}

TEST_F(ViewsTest, TheScalingFlavoursAreNotWrittenToTheProfile) {
    const auto profile = J.TempDir() / "WIN.INI";
    {
        // Each block ends the life of its settings object before the next one opens the same
        // profile, so the values read below come from the file and not from a live object.
        TDesignerSettings s(profile);
        s.Markierungsweise = TMarkierungsweise::Pivot;
    }
    {
        TDesignerSettings s(profile);
        EXPECT_EQ(s.Markierungsweise, TMarkierungsweise::Pivot);
        s.Markierungsweise = TMarkierungsweise::ScaleAboutCentre;
    }
    TDesignerSettings s(profile);
    // The flavour set in the second block is not just left out: the mode stored before it must
    // still be there, not erased or replaced by a default.
    EXPECT_EQ(s.Markierungsweise, TMarkierungsweise::Pivot);
}

TEST_F(ViewsTest, DeleteAsksFirstAndTellsTheOtherWindows) {
    TKoerper& a = AddCube("a", {0, 0, 0});
    auto& other = static_cast<TTestSceneWindow&>(W->Clone(Frame));
    other.Show();
    J.Settle();
    other.Marks().Add(a);
    W->Marks().Add(a);
    // Button 2 declines. The question has to be registered before the command, and after the
    // refusal the body, the marking and the modified flag must all be as they were.
    J.Expect(
        "Achtung", [](TDialogDriver& d) { d.Click(2); }, "Körper löschen?");
    Command(*W, Cmd::Delete);
    EXPECT_EQ(Scene().Bodies.Size(), 1u);
    EXPECT_TRUE(W->Marks().HasMarks());
    EXPECT_FALSE(Frame->IsModified());

    J.Expect("Achtung", [](TDialogDriver& d) { d.Click(1); });
    Command(*W, Cmd::Delete);
    EXPECT_TRUE(Scene().Bodies.Empty());
    EXPECT_FALSE(W->Marks().HasMarks());
    // The second window had marked the same body by pointer. Had it kept the mark, it would now
    // refer to a body that no longer exists.
    EXPECT_FALSE(other.Marks().HasMarks());
    EXPECT_TRUE(Frame->IsModified());
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(ViewsTest, CutClearsTheOtherWindowsMarksAndPasteBringsNumberedCopiesToTheMiddle) {
    TKoerper& a = AddCube("a", {-30, 0, 0});
    TKoerper& b = AddCube("b", {30, 0, 0});
    auto& other = static_cast<TTestSceneWindow&>(W->Clone(Frame));
    other.Show();
    J.Settle();
    other.Marks().Add(a);
    other.Marks().Add(b);
    // Only b is marked here while the other window marks both, so the cut frees one of that
    // window's two bodies. Its whole marking is expected to go, including the mark on a, which
    // stays in the scene.
    W->Marks().Add(b);

    Command(*W, Cmd::Cut);
    EXPECT_EQ(Scene().Bodies.Size(), 1u);
    EXPECT_FALSE(other.Marks().HasMarks()) << "no marks on freed bodies";
    ASSERT_EQ(BodyClipboard().Count(), 1u);
    // Clipboard items count from 1. Index 0 and an index past the last item both give null.
    EXPECT_EQ(BodyClipboard().ItemAt(1)->Name, "b");
    EXPECT_EQ(BodyClipboard().ItemAt(0), nullptr);
    EXPECT_EQ(BodyClipboard().ItemAt(2), nullptr);
    EXPECT_TRUE(Frame->IsCommandEnabled(Cmd::Paste));

    // Two pastes in the other window: two numbered copies, centred under its middle.
    other.CenterOn({100.0, 40.0});
    // The dialog already proposes the numbered name and is merely accepted. A pasted body is found
    // with First because new bodies stand at the front of the scene's list.
    for (const char* name : {"Netzkörper 1", "Netzkörper 2"}) {
        J.Expect("Körperbezeichnung", [name](TDialogDriver& d) {
            EXPECT_EQ(d.Text(111), name);
            d.Click(1);
        });
        Command(other, Cmd::Paste);
        ASSERT_EQ(Scene().Bodies.First()->Name, name);
        EXPECT_TRUE(Near(Scene().Bodies.First()->GetCenter(), other.GetViewCenter3D(), 1e-9));
    }
    EXPECT_EQ(BodyClipboard().Count(), 1u) << "the clipboard keeps its bodies";

    // The first window shows what the other pasted.
    J.Grab(*W);
    EXPECT_GT(Ink(*W, W->ScreenRect(*Scene().Bodies.First())), 0);

    // Copying two and pasting with one name refused leaves that one out.
    W->Marks().Clear();
    W->Marks().Add(a);
    W->Marks().Add(*Scene().Bodies.First());
    Command(*W, Cmd::Copy);
    EXPECT_EQ(BodyClipboard().Count(), 2u);
    // The two copies are asked for one after the other: the first question is declined, the second
    // accepted. Declining one name must not end the paste.
    J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Click(2); });
    J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Click(1); });
    Command(*W, Cmd::Paste);
    // The cut left one body and the two pastes made it three. Of the last two copies one was
    // refused, so the total is four.
    EXPECT_EQ(Scene().Bodies.Size(), 4u);
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(ViewsTest, CopyWithNothingMarkedKeepsTheClipboardAndCutStillCountsAsAnEdit) {
    AddCube("a", {0, 0, 0});
    W->Marks().Add(*Scene().Bodies.First());
    Command(*W, Cmd::Copy);
    W->Marks().Clear();
    // With nothing marked, the copy must not replace the clipboard's content with an empty one.
    // Copying never sets the modified flag, as the check below shows for both copies.
    Command(*W, Cmd::Copy);
    EXPECT_EQ(BodyClipboard().Count(), 1u);
    EXPECT_FALSE(Frame->IsModified());
    // Nothing is marked here either: the clipboard keeps its body and the scene loses none, yet
    // the scene counts as modified.
    Command(*W, Cmd::Cut);
    EXPECT_EQ(BodyClipboard().Count(), 1u);
    EXPECT_TRUE(Frame->IsModified());
    Command(*W, Cmd::ClearClipboard);
    EXPECT_TRUE(BodyClipboard().Empty());
    EXPECT_FALSE(Frame->IsCommandEnabled(Cmd::Paste));
}

TEST_F(ViewsTest, ADisplayModeChangeDropsTheMarkingWithItsFrame) {
    W->Marks().Add(AddCube("a", {0, 0, 0}));
    // Adding the mark made the frame at once. Without this check, the later test for a missing
    // frame could pass although none had ever existed.
    ASSERT_TRUE(W->Frame());
    J.Menu(*Frame, {"Optionen", "Anzeigegenauigkeit", "Painterdarstellung (weiß)"});
    EXPECT_EQ(W->DisplayMode(), TDisplayMode::PainterWhite);
    EXPECT_FALSE(W->Marks().HasMarks());
    EXPECT_FALSE(W->Frame());
    EXPECT_FALSE(Frame->IsCommandEnabled(Cmd::Cut));
}

TEST_F(ViewsTest, MoveByDialogNeedsThreeFiniteNumbersAndMovesTheBodyAlone) {
    TKoerper& parent = AddCube("Eltern", {0, 0, 0});
    TKoerper& child = AddCube("Kind", {30, 0, 0});
    // The child is linked and the mode is set to Pivot before the move, so that a move which did
    // carry descendants along would show in the child's position.
    parent.Hierarchy.AddChild(&child.Hierarchy);
    Settings.Markierungsweise = TMarkierungsweise::Pivot;
    W->Marks().Add(parent);
    // The bad inputs cover too few numbers, a NaN, a number too large for a double, an infinity
    // and text without a number. Each must bring the message and leave the body exactly at the
    // origin.
    for (const char* bad : {"1 2", "nan 0 0", "1e999 0 0", "1 inf 0", "x"}) {
        Answer(J, "Verschieben", bad);
        J.ExpectMessage("Fehler", "Fehlerhafte Eingabe!");
        Command(*W, Cmd::Move);
        EXPECT_EQ(parent.GetCenter(), TVektor{}) << bad;
    }
    Answer(J, "Verschieben", "1 2 3");
    Command(*W, Cmd::Move);
    EXPECT_TRUE(Near(parent.GetCenter(), {1, 2, 3}));
    EXPECT_TRUE(Near(parent.Frame.Origin, {1, 2, 3}));
    EXPECT_TRUE(Near(child.GetCenter(), {30, 0, 0})) << "not the children, even in Pivot mode";
    EXPECT_TRUE(Frame->IsModified());
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(ViewsTest, AChangeThatWouldLeaveTheRepresentableRangeIsRefused) {
    TKoerper& body = AddCube("weit", {0, 0, 0});
    W->Marks().Add(body);
    Answer(J, "Verschieben", "6e6 0 0");
    Command(*W, Cmd::Move);
    EXPECT_TRUE(Near(body.GetCenter(), {6e6, 0, 0}));
    // Twice is beyond the range: the body stays where the first move put it.
    for (const char* text : {"6e6 0 0", "0 -2e7 0"}) {
        Answer(J, "Verschieben", text);
        // The two texts fail at different stages. 6e6 is accepted as a number, as the first move
        // showed, but the sum 6e6 + 6e6 = 1.2e7 is out of range. -2e7 is refused as input already.
        J.ExpectMessage("Fehler", text[0] == '6' ? "Werte außerhalb des darstellbaren Bereichs!"
                                                 : "Fehlerhafte Eingabe!");
        Command(*W, Cmd::Move);
        EXPECT_TRUE(Near(body.GetCenter(), {6e6, 0, 0})) << text;
    }
    // Scaled about its own centre, the cube of edge 10 would become 1e7 wide and reach x = 6e6 +
    // 5e6 = 1.1e7. The centre would not move, so the size is checked below as well.
    Answer(J, "Skalieren", "1e6 1e6 1e6");
    J.ExpectMessage("Fehler", "Werte außerhalb des darstellbaren Bereichs!");
    Command(*W, Cmd::Scale);
    EXPECT_TRUE(Near(body.GetCenter(), {6e6, 0, 0}));
    TVektor lo, hi;
    body.GetBoundingBox(lo, hi);
    EXPECT_TRUE(Near(hi - lo, {10, 10, 10}));
    // The frame's hook as well.
    J.ExpectMessage("Fehler", "Werte außerhalb des darstellbaren Bereichs!");
    // The hook adds 5e6 to 6e6 and would also end at 1.1e7. It has to apply the same limit as the
    // dialog, with the same message.
    W->Translate({5e6, 0}, TRechtsKoordSystem{});
    EXPECT_TRUE(Near(body.GetCenter(), {6e6, 0, 0}));
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(ViewsTest, ScaleByDialogKeepsTheGroupsCentreAndRefusesFactorsNotAboveZero) {
    TKoerper& a = AddCube("a", {-20, 0, 0});
    TKoerper& b = AddCube("b", {20, 10, 0});
    W->Marks().Add(a);
    W->Marks().Add(b);
    Answer(J, "Skalieren", "1 0 1");
    J.ExpectMessage("Fehler", "Faktoren müssen größer als 0 sein!");
    Command(*W, Cmd::Scale);
    EXPECT_TRUE(Near(a.GetCenter(), {-20, 0, 0}));

    // Cube a spans x from -25 to -15 and y from -5 to 5, cube b x from 15 to 25 and y from 5 to
    // 15. For a, the offset (-20, -5) from the union's centre becomes (-40, -10), which puts it at
    // (-40, -5).
    Answer(J, "Skalieren", "2 2 2");
    Command(*W, Cmd::Scale);
    // The union's centre (0, 5, 0) stays; the distance doubles in every axis, each body doubles.
    EXPECT_TRUE(Near(a.GetCenter(), {-40, -5, 0}));
    EXPECT_TRUE(Near(b.GetCenter(), {40, 15, 0}));
    TVektor lo, hi;
    a.GetBoundingBox(lo, hi);
    EXPECT_TRUE(Near(hi - lo, {20, 20, 20}));
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(ViewsTest, TheFramesHooksWorkInViewTerms) {
    TKoerper& a = AddCube("a", {0, 10, 0});
    // Built with the same centre and edges as the marked cube but never added to the scene. It is
    // turned directly in world terms, so it gives the expected vertices independently of the
    // window.
    TQuader reference(0, 10, 0, 10, 10, 10);
    W->Marks().Add(a);
    Command(*W, Cmd::ViewYZ);
    // A turn of +0.5 counter-clockwise in the left view is -0.5 about x.
    W->Rotate(0.5, {0, 0, 0}, TRechtsKoordSystem{});
    // In the left view u is z and v is y, so a counter-clockwise turn carries z towards y. A
    // positive turn about x carries y towards z, hence the changed sign.
    reference.RotateSelfAbout(-0.5, 0, 0, {0, 0, 0});
    const auto got = Points(a), want = Points(reference);
    // The sizes are asserted first because the loop below indexes both lists by the length of one.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(Near(got[i], want[i], 1e-9));

    // A move of (du, dv) in the left view is (0, dv, du); a scale's factors follow the axes.
    const TVektor c = a.GetCenter();
    W->Translate({3.0, 4.0}, TRechtsKoordSystem{});
    EXPECT_TRUE(Near(a.GetCenter(), c + TVektor{0, 4, 3}));
    TVektor lo, hi;
    a.GetBoundingBox(lo, hi);
    const TVektor size = hi - lo;
    // Factor 2 belongs to u and so to z, factor 3 to v and so to y, and factor 1 to the depth axis
    // x. The box after the turn serves as the base, since a turned cube's box is larger than its
    // edges.
    W->Scale(2, 3, 1, true, {}, TRechtsKoordSystem{});
    a.GetBoundingBox(lo, hi);
    EXPECT_TRUE(Near(hi - lo, {size.a, size.b * 3, size.c * 2}, 1e-9));

    // The pivot is set only in Pivot mode.
    TRechtsKoordSystem pivot;
    pivot.Origin = {7, 7, 7};
    const TVektor before = a.Frame.Origin;
    W->SetPivot(pivot);
    EXPECT_EQ(a.Frame.Origin, before);
    Settings.Markierungsweise = TMarkierungsweise::Pivot;
    W->SetPivot(pivot);
    EXPECT_EQ(a.Frame.Origin, (TVektor{7, 7, 7}));
}

TEST_F(ViewsTest, InAnimationModeAChangeIsRecordedFirstAndDoneAsItsEventReplays) {
    TKoerper& parent = AddCube("Eltern", {10, 0, 0});
    TKoerper& child = AddCube("Kind", {40, 0, 0});
    parent.Hierarchy.AddChild(&child.Hierarchy);
    // The origin is set 10 units away from the cube's centre, so a turn about the centre and a
    // turn about the origin give different vertices. The reference pair below gets the same offset
    // and the same hierarchy.
    parent.Frame.Origin = {0, 0, 0};
    TQuader refParent(10, 0, 0, 10, 10, 10), refChild(40, 0, 0, 10, 10, 10);
    refParent.Hierarchy.AddChild(&refChild.Hierarchy);
    refParent.Frame.Origin = {0, 0, 0};
    // Cleared before the changes, so that the check at the end speaks for them alone.
    Frame->SetModified(false);
    TWindow script(nullptr, "Script", TWindowStyle::Child);
    // Giving the frame a script window is what puts this test into animation mode.
    Frame->SetScriptWindow(&script);
    W->Marks().Add(parent);

    // The dialog's turn goes about the body's own origin, its descendants with it, as replaying
    // the recorded event does.
    Answer(J, "Rotieren", "90");
    Command(*W, Cmd::Rotate);
    EXPECT_EQ(Frame->Recorded, (Notes{"rotate Eltern"}));
    // The reference is turned by the recorded angles, not by the typed 90, so the comparison ties
    // the scene to the event as recorded. The last argument takes the descendants along.
    refParent.RotateInPlace(Frame->LastRotation.a, Frame->LastRotation.b, Frame->LastRotation.c, true);
    EXPECT_TRUE(Near(Frame->LastRotation, {0, 0, std::numbers::pi / 2}));
    const auto p = Points(parent), rp = Points(refParent), c = Points(child), rc = Points(refChild);
    for (std::size_t i = 0; i < p.size(); ++i) EXPECT_TRUE(Near(p[i], rp[i], 1e-9));
    for (std::size_t i = 0; i < c.size(); ++i) EXPECT_TRUE(Near(c[i], rc[i], 1e-9));

    // A refused recording leaves the body, and the marking goes.
    Frame->Refuse = true;
    const TVektor at = parent.GetCenter();
    W->Translate({5.0, 0.0}, TRechtsKoordSystem{});
    EXPECT_TRUE(Near(parent.GetCenter(), at));
    J.Settle();
    EXPECT_FALSE(W->Marks().HasMarks());
    EXPECT_FALSE(Frame->IsModified()) << "animation mode edits the script, not the scene";
    // The script window is local to this test while the frame belongs to the fixture and outlives
    // it, so the frame must let go of the pointer first.
    Frame->SetScriptWindow(nullptr);
}

TEST_F(ViewsTest, ThreeDimensionalViewsDrawAndRepaintBodiesWhereTheirShiftPutsThem) {
    TKoerper& far = AddCube("fern", {0, 0, -200});
    AddCube("nah", {0, 0, 200});
    Command(*W, Cmd::Dimension3D);
    ASSERT_TRUE(W->Is3D());
    J.Grab(*W);
    // Shifted by half its depth below the scene's middle: its nearest face 97.5 units right.
    const TRect drawn = W->ScreenRect(far);
    // The cube's faces lie at z = -195 and z = -205 and shift by 97.5 and 102.5. The nearer face
    // therefore sets the left edge, at -5 + 97.5 = 92.5.
    EXPECT_EQ(drawn.Left, W->WorldToScreen(-5 + 97.5, 0).X);
    EXPECT_GT(Ink(*W, drawn), 0);
    // Kept as an object of its own, because the partial repaint below changes the window's
    // picture.
    const TImage whole = W->Picture();
    // A repaint of only that area draws the body there again.
    W->InvalidateSceneRect(drawn);
    J.Grab(*W);
    // The whole picture is compared, not just the repainted area, so drawing that spills over its
    // border would count as well as a gap inside it.
    int differing = 0;
    for (int y = 0; y < whole.Height(); ++y)
        for (int x = 0; x < whole.Width(); ++x) differing += whole.Pixel(x, y) != W->Picture().Pixel(x, y);
    EXPECT_EQ(differing, 0);
    // A click on the body where it is drawn marks it.
    J.Click(*W, W->ProjectPoint(far.GetCenter()));
    // The other cube is shifted the opposite way, so it does not lie under this click.
    EXPECT_EQ(Marked(*W), (std::vector<TKoerper*>{&far}));
}

TEST_F(ViewsTest, ALightOrTheCameraIsShownAnewByItsHandle) {
    ASSERT_FALSE(Scene().Lights.Empty());
    auto* light = static_cast<TNoteHandle*>(W->LightHandle(0));
    auto* camera = static_cast<TNoteHandle*>(W->CameraHandle());
    ASSERT_TRUE(light && camera);
    const int lightBefore = light->Invalidated, cameraBefore = camera->Invalidated;
    Frame->BroadcastToChildren(TObjectChangingMsg{Scene().Lights.First()});
    Frame->BroadcastToChildren(TObjectChangedMsg{Scene().Lights.First()});
    // One call for the message before the change and one for the message after it.
    EXPECT_EQ(light->Invalidated, lightBefore + 2);
    Frame->BroadcastToChildren(TObjectChangedMsg{&Scene().Camera});
    EXPECT_EQ(camera->Invalidated, cameraBefore + 1);
    // The camera's message must not reach the light's handle, so its count stays where the two
    // light messages left it.
    EXPECT_EQ(light->Invalidated, lightBefore + 2);
    // The light dialog's broadcast makes the handles anew.
    Frame->BroadcastToChildren(TLightsChangedMsg{});
    // The handle is fetched again because the old pointer belongs to a handle that has been
    // replaced. A count of 0 shows that this one is new.
    EXPECT_EQ(static_cast<TNoteHandle*>(W->LightHandle(0))->Invalidated, 0);
}

TEST_F(ViewsTest, GeometryFarBeyondThirtyTwoBitsIsClippedInEveryModeAndView) {
    // A triangle spanning +-1e10 units: its corners lie far beyond 32-bit pixels, yet its base
    // runs through the middle of the view and is drawn there.
    auto body = std::make_unique<TNetzKoerper>();
    auto net = std::make_unique<TNetz>();
    net->AddTriangle({-1e10, 0, 0}, {1e10, 0, 0}, {0, 1e10, 0}, false);
    body->AppendNets(std::move(net));
    TKoerper& huge = *body;
    Scene().AddBody(std::move(body));
    Frame->BroadcastToChildren(TObjectChangingMsg{&huge});
    const TRect r = W->ScreenRect(huge);
    // The rectangle of the huge body has to be clamped to the device limit on both sides instead
    // of wrapping round to small numbers.
    EXPECT_LE(r.Right, DeviceLimit + 1);
    EXPECT_GE(r.Left, -DeviceLimit);
    // Thirty combinations of view, dimension and mode are painted. No picture is compared here:
    // each paint just has to come to its end with coordinates of this size.
    for (TCommandId view : {Cmd::ViewXY, Cmd::ViewYZ, Cmd::ViewXZ})
        for (TCommandId dim : {Cmd::Dimension2D, Cmd::Dimension3D})
            for (TDisplayMode mode :
                 {TDisplayMode::FullWireFrame, TDisplayMode::EveryThirdLine, TDisplayMode::BoundingBoxes,
                  TDisplayMode::PainterWhite, TDisplayMode::PainterShaded}) {
                Command(*W, view);
                Command(*W, dim);
                W->SetDisplayMode(mode);
                W->InvalidateScene();
                J.Grab(*W);
            }
    // The loops end in the top view, in 3D and shaded, so view, dimension and mode are set back
    // before the line is measured.
    Command(*W, Cmd::ViewXY);
    Command(*W, Cmd::Dimension2D);
    W->SetDisplayMode(TDisplayMode::FullWireFrame);
    W->InvalidateScene();
    J.Grab(*W);
    const int y = W->WorldToScreen(0, 0).Y;
    // The rectangle is the single pixel row of the triangle's base. The base runs far past both
    // sides of the window, so not one pixel of that row may be white.
    EXPECT_EQ(Ink(*W, {0, y, W->ClientSize().X, y + 1}), W->ClientSize().X);
}

TEST_F(ViewsTest, RebuiltLightHandlesOfferTheLightsDialogAgain) {
    // A light handle that was editing grayed the command; the lights dialog made them all anew.
    ASSERT_TRUE(W->IsActiveView());
    // Greyed by hand to stand for a handle in the middle of editing. The handles made by the
    // broadcast know nothing of that edit, so the rebuild itself has to enable the command again.
    Frame->EnableCommand(Cmd::Lights, false);
    Frame->BroadcastToChildren(TLightsChangedMsg{});
    EXPECT_TRUE(Frame->IsCommandEnabled(Cmd::Lights));
}

} // namespace
} // namespace ot::test
