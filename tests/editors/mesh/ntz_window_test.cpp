// The mesh editor window inside the designer's main window: what it lets go of when another
// window frees part of its body or the body itself, the net menu, the modes and their switches,
// the info dialog, the prism's vector dialog and the modified flag of its commands.

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/editors/mesh/krp_file.h"
#include "designer/editors/mesh/mesh_edits.h"
#include "designer/editors/mesh/ntz_window.h"
#include "designer/generators/primitives/quader.h"
#include "designer/shell/main_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;
namespace Cmd = scenova::Cmd;

class MeshWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        TMainWindowParts parts;
        parts.MeshEditor = [this](TMainWindow& frame, TNetzKoerper& body) {
            auto& w = MakeWindow<TNTZWindow>(&frame, &frame, *frame.Scene(), body, frame.Settings(), Parts);
            w.Show();
            frame.ActivateChild(w);
        };
        Frame = &MakeWindow<TMainWindow>("Scenova", Settings, J.TempDir() / "WIN.INI", parts);
        Frame->SetClientSize(900, 600);
        J.Show(*Frame);
        J.Menu(*Frame, {"Datei", "Neues Projekt"});
        auto cube = std::make_unique<TQuader>(0, 0, 0, 40, 40, 40);
        cube->Name = "Würfel";
        Cube = cube.get();
        Frame->Scene()->AddBody(std::move(cube));
        // The project's own scene window goes; the editors are tested alone.
        for (TWindow* w : Frame->DocumentWindows()) w->CloseWindow();
        J.Settle();
    }
    void TearDown() override {
        Frame->SetModified(false);
        Frame->Destroy();
        J.Settle();
    }
    TNTZWindow& Open(TNetzKoerper& body) {
        Frame->OpenMeshEditor(body);
        J.Settle();
        auto docs = Frame->DocumentWindows();
        return dynamic_cast<TNTZWindow&>(*docs.back());
    }
    // A click on the vertex in the window (pointer mode marks it).
    void ClickVertex(TNTZWindow& w, const TVektor& p) { J.Click(w, w.ProjectPoint(p)); }

    TJourney J;
    TDesignerSettings Settings;
    TMeshEditorParts Parts;
    TMainWindow* Frame = nullptr;
    TQuader* Cube = nullptr;
};

TEST_F(MeshWindowTest, AnEditorLetsGoOfWhatAnotherEditorFrees) {
    TNTZWindow& a = Open(*Cube);
    TNTZWindow& b = Open(*Cube);
    ASSERT_NE(&a, &b);
    // B marks a corner and puts the frame on it; A deletes that corner.
    Frame->ActivateChild(b);
    ClickVertex(b, {20, 20, 20});
    ASSERT_FALSE(b.Marks().Empty());
    Frame->CommandArrived(Cmd::MarkingFrame);
    J.Settle();
    ASSERT_NE(b.Frame(), nullptr);
    Frame->ActivateChild(a);
    ClickVertex(a, {20, 20, 20});
    ASSERT_FALSE(a.Marks().Empty());
    Frame->CommandArrived(Cmd::Delete);
    J.Settle();
    EXPECT_TRUE(a.Marks().Empty());
    EXPECT_TRUE(b.Marks().Empty());
    EXPECT_EQ(b.Frame(), nullptr);
    // B paints and works on what is left.
    J.Grab(b);
    EXPECT_LT(Cube->Nets.First()->Vertices().Size(), 8u);

    // A deletes its current (and only) net: B's current net is the new one.
    Frame->CommandArrived(Cmd::DeleteNet);
    J.Settle();
    EXPECT_EQ(&b.CurrentNet(), Cube->Nets.First());
    EXPECT_EQ(b.CurrentIndex(), 0);
    J.Grab(b);
}

TEST_F(MeshWindowTest, AnEditorToldToCloseLetsGoOfItsBodyAtOnce) {
    auto other = std::make_unique<TQuader>(100, 0, 0, 10, 10, 10);
    TNetzKoerper* second = other.get();
    Frame->Scene()->AddBody(std::move(other));
    TNTZWindow& a = Open(*Cube);
    TNTZWindow& b = Open(*second);
    ClickVertex(b, {105, 5, 5});
    // Another body's close request leaves the editor alone.
    Frame->BroadcastToChildren(TCloseMeshEditorsMsg{Cube});
    EXPECT_EQ(a.Body(), nullptr);
    EXPECT_EQ(b.Body(), second);
    // The body may go at once: the editor no longer looks at it, not even to paint.
    Frame->Scene()->DeleteBody(Cube);
    J.Grab(a);
    J.Settle(50);
    EXPECT_EQ(Frame->DocumentWindows().size(), 1u);
    // A request for all closes every editor.
    Frame->BroadcastToChildren(TCloseMeshEditorsMsg{});
    EXPECT_EQ(b.Body(), nullptr);
    EXPECT_TRUE(b.Marks().Empty());
    J.Settle(50);
    EXPECT_TRUE(Frame->DocumentWindows().empty());
}

TEST_F(MeshWindowTest, TheNetMenuListsFiveNetsAndThenMore) {
    for (int i = 0; i < 6; ++i) Cube->AppendNets(std::make_unique<TNetz>());
    TNTZWindow& w = Open(*Cube);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(J.MenuItemEnabled(*Frame, {"Netz", "Wähle aktuelles Netz", "Netz " + std::to_string(i)}));
    EXPECT_TRUE(J.MenuItemEnabled(*Frame, {"Netz", "Wähle aktuelles Netz", "Weitere ..."}));
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::SelectNet1));
    // Net 7 through "Weitere ...": the more-entry carries the check.
    J.Expect("Netzwahl", [](TDialogDriver& d) {
        d.ScrollTo(103, 7);
        d.Enter();
    });
    J.Menu(*Frame, {"Netz", "Wähle aktuelles Netz", "Weitere ..."});
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(w.CurrentIndex(), 6);
    EXPECT_TRUE(Frame->IsCommandChecked(TCommandId{149}));
    EXPECT_FALSE(Frame->IsCommandChecked(Cmd::SelectNet1));
    // A new net shows at once; selecting net 2 checks it.
    J.Menu(*Frame, {"Netz", "Wähle aktuelles Netz", "Netz 2"});
    EXPECT_EQ(w.CurrentIndex(), 1);
    EXPECT_TRUE(Frame->IsCommandChecked(TCommandId{142}));
}

TEST_F(MeshWindowTest, ModeCommandsSwitchOnAndOff) {
    TNTZWindow& w = Open(*Cube);
    EXPECT_EQ(w.Mode(), TMeshMode::Pointer);
    struct TCase {
        TCommandId Command;
        TMeshMode Mode;
        bool BandsOn;
    } cases[] = {{Cmd::DragTriangles, TMeshMode::DragTriangle, false},
                 {Cmd::NewQuads, TMeshMode::Quads, true},
                 {Cmd::NewPolygons, TMeshMode::NGon, false},
                 {Cmd::RotationNet, TMeshMode::RotationNet, false}};
    for (const TCase& c : cases) {
        w.Command(c.Command);
        EXPECT_EQ(w.Mode(), c.Mode);
        EXPECT_EQ(w.LeftBandEnabled(), c.BandsOn);
        // Chosen again, the mode switches off.
        w.Command(c.Command);
        EXPECT_EQ(w.Mode(), TMeshMode::Pointer);
        EXPECT_TRUE(w.LeftBandEnabled());
    }
    w.Command(Cmd::NewPoints);
    w.Command(Cmd::NewPoints);
    EXPECT_EQ(w.Mode(), TMeshMode::NewPoints);
    // A display mode chosen meanwhile leaves the mode's rubber bands off.
    Frame->CommandArrived(Cmd::DisplayThird);
    J.Settle();
    EXPECT_EQ(w.DisplayMode(), TDisplayMode::EveryThirdLine);
    EXPECT_FALSE(w.LeftBandEnabled());
}

TEST_F(MeshWindowTest, AClickMarksCoincidentVerticesOfEveryNetUnlessOnlyTheCurrentOne) {
    TNetz& second = *Cube->AppendNets(std::make_unique<TNetz>());
    second.AddTriangle({20, 20, 20}, {30, 20, 20}, {20, 30, 20}, true);
    TNTZWindow& w = Open(*Cube);
    // The front view shows the cube's corners (20, 20, 20) and (20, 20, -20) on one point.
    ClickVertex(w, {20, 20, 20});
    EXPECT_EQ(w.Marks().Size(), 3u);
    ClickVertex(w, {20, 20, 20});
    EXPECT_EQ(w.Marks().Size(), 6u) << "a vertex clicked twice is listed twice";
    Frame->CommandArrived(Cmd::ClearMarks);
    J.Menu(*Frame, {"Netz", "Nur aktuelles Netz markieren"});
    ClickVertex(w, {20, 20, 20});
    ASSERT_EQ(w.Marks().Size(), 2u);
    for (const TMarkedPoint& m : w.Marks()) EXPECT_EQ(m.Net, Cube->Nets.First());
}

TEST_F(MeshWindowTest, TheInfoDialogRefusesAnotherBodysNameAndARenameCounts) {
    auto other = std::make_unique<TQuader>(100, 0, 0, 10, 10, 10);
    other->Name = "Kiste";
    Frame->Scene()->AddBody(std::move(other));
    Cube->AppendNets(std::make_unique<TNetz>());
    TNTZWindow& w = Open(*Cube);
    Frame->SetModified(false);
    J.Expect("Netzkörperinfo", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(102), "2");
        EXPECT_EQ(d.Text(103), "12");
        EXPECT_EQ(d.Text(104), "8");
        d.Fill(101, "Kiste");
        d.Click(1);
        // Refused, the dialog stays; Cancel leaves the name.
        d.Click(2);
    });
    J.ExpectMessage("Fehler", "Bezeichnung existiert bereits!");
    J.Menu(*Frame, {"Körper", "Körperinfo"});
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Cube->Name, "Würfel");
    EXPECT_FALSE(Frame->IsModified());

    J.Expect("Netzkörperinfo", [](TDialogDriver& d) {
        d.Fill(101, "würfel"); // another case is another name
        d.Click(1);
    });
    J.Menu(*Frame, {"Körper", "Körperinfo"});
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Cube->Name, "würfel");
    EXPECT_TRUE(Frame->IsModified());
    EXPECT_EQ(w.Title().rfind("würfel / ", 0), 0u);
}

TEST_F(MeshWindowTest, ALoadedBodyNeverTakesTheNameOfAnotherObject) {
    auto other = std::make_unique<TQuader>(100, 0, 0, 10, 10, 10);
    other->Name = "Kiste";
    Frame->Scene()->AddBody(std::move(other));
    const std::string light = Frame->Scene()->Lights.First()->Name;
    TNTZWindow& w = Open(*Cube);
    const struct {
        std::string InFile, Loaded;
    } cases[] = {
        {"Kiste", "Kiste 1"},  // another body's
        {light, light + " 1"}, // a light's: scripts find every object by name
        {"", "Körper 1"},      // none at all
        {"Würfel", "Würfel"},  // its own
        {"Kugel", "Kugel"},    // a free one
    };
    for (const auto& c : cases) {
        TQuader saved(0, 0, 0, 5, 5, 5);
        saved.Name = c.InFile;
        const auto path = J.TempDir() / "name.krp";
        ASSERT_TRUE(SaveKrpFile(saved, path));
        J.Expect("Datei öffnen", [&](TDialogDriver& d) { d.TypePath(path); });
        J.Menu(*Frame, {"Körper", "Körper Laden"});
        ASSERT_TRUE(J.AllExpectationsMet());
        EXPECT_EQ(Cube->Name, c.Loaded) << "from \"" << c.InFile << "\"";
        EXPECT_EQ(w.Title().rfind(c.Loaded + " / ", 0), 0u);
        Cube->Name = "Würfel";
    }
}

TEST_F(MeshWindowTest, ResettingThePivotFrameCountsAsAChange) {
    Open(*Cube);
    Frame->SetModified(false);
    Cube->Frame.Origin = {9, 9, 9};
    J.Menu(*Frame, {"Körper", "Pivotsystem zurücksetzen"});
    EXPECT_NEAR(Cube->Frame.Origin.a, 0, 1e-12);
    EXPECT_TRUE(Frame->IsModified());
}

TEST_F(MeshWindowTest, APrismVectorWithTwoNumbersIsAskedForAgain) {
    TNetzKoerper* empty = nullptr;
    {
        auto body = std::make_unique<TNetzKoerper>();
        empty = body.get();
        Frame->Scene()->AddBody(std::move(body));
    }
    TNTZWindow& w = Open(*empty);
    TNetz& net = w.CurrentNet();
    for (const TVektor& p : {TVektor{0, 0, 0}, TVektor{10, 0, 0}, TVektor{10, 10, 0}})
        w.AddMark(net, *net.EditVertices().EmplaceBack(p));
    std::string shown;
    J.Expect("Prisma erzeugen", [&](TDialogDriver& d) {
        shown = d.Text(111);
        d.Fill(111, "1 2");
        d.Enter();
    });
    J.ExpectMessage("Fehler", "Fehlerhafte Eingabe!");
    J.Expect("Prisma erzeugen", [&](TDialogDriver& d) {
        EXPECT_EQ(d.Text(111), "1 2");
        d.Fill(111, "0 0 5");
        d.Enter();
    });
    J.Menu(*Frame, {"Netz", "Prisma erzeugen"});
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(shown, "0.00 0.00 10.00 ");
    // Two caps of one triangle and three walls of two.
    EXPECT_EQ(net.Triangles().Size(), 8u);
}

TEST_F(MeshWindowTest, TooFewMarksAreReported) {
    TNTZWindow& w = Open(*Cube);
    ClickVertex(w, {20, 20, 20});
    J.ExpectMessage("Fehler", "Zuwenig Punkte markiert!");
    J.Menu(*Frame, {"Netz", "Polygone erzeugen"});
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(MeshWindowTest, TheCommandsWithoutAWayInWork) {
    for (int i = 0; i < 6; ++i) Cube->AppendNets(std::make_unique<TNetz>());
    TNTZWindow& w = Open(*Cube);
    // 146 selects the sixth net, which the menu does not list.
    w.Command(TCommandId{146});
    EXPECT_EQ(w.CurrentIndex(), 5);
    EXPECT_TRUE(Frame->IsCommandChecked(TNTZWindow::MoreNetsCommand));
    // 156 puts the mapping placement handle on the current net and takes it off again; the
    // rubber bands are off while it is there.
    w.Command(TNTZWindow::MappingHandleCommand);
    ASSERT_NE(w.MappingHandle(), nullptr);
    EXPECT_FALSE(w.LeftBandEnabled());
    w.Command(TNTZWindow::MappingHandleCommand);
    EXPECT_EQ(w.MappingHandle(), nullptr);
    EXPECT_TRUE(w.LeftBandEnabled());
    // 222 and 223 choose how a new frame scales; an existing frame stays as it is.
    w.Command(Cmd::ScaleAboutCentre);
    EXPECT_EQ(Settings.Markierungsweise, TMarkierungsweise::ScaleAboutCentre);
    w.Command(Cmd::ScaleAboutAnchor);
    EXPECT_EQ(Settings.Markierungsweise, TMarkierungsweise::ScaleAboutAnchor);
    Settings.Markierungsweise = TMarkierungsweise::Standard;
}

TEST_F(MeshWindowTest, TheRotationNetTurnsAboutTheViewsVerticalLineInTheTopView) {
    auto body = std::make_unique<TNetzKoerper>();
    TNetzKoerper* empty = body.get();
    Frame->Scene()->AddBody(std::move(body));
    TNTZWindow& w = Open(*empty);
    w.Command(Cmd::ViewXZ);
    TNetz& net = w.CurrentNet();
    for (const TVektor& p : {TVektor{10, 0, 0}, TVektor{15, 0, 5}, TVektor{10, 0, 10}})
        w.AddMark(net, *net.EditVertices().EmplaceBack(p));
    w.Command(Cmd::RotationNet);
    J.Expect("Rotation", [](TDialogDriver& d) { d.Enter(); });
    // The line near x = 0 (where its pixel lies): the axis runs along z through it at y = 0.
    const TPoint line = w.WorldToScreen(0.0, 5.0);
    const double cx = w.ScreenToWorld(line).a;
    J.Click(w, line);
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(net.Triangles().Size(), 2u * 2u * TNTZWindow::DefaultSteps);
    for (const TPunkt& v : net.Vertices()) {
        const double r = std::hypot(v.Position.a - cx, v.Position.b), z = v.Position.c;
        EXPECT_TRUE((std::fabs(z) < 1e-9 || std::fabs(z - 10) < 1e-9)
                        ? std::fabs(r - (10 - cx)) < 1e-9
                        : std::fabs(z - 5) < 1e-9 && std::fabs(r - (15 - cx)) < 1e-9)
            << v.Position.a << " " << v.Position.b << " " << z;
    }
}

} // namespace
} // namespace ot
