// Scenova's mesh editor as a user meets it: an empty mesh from the new-body dialog, four points
// placed and marked in order, a prism made, saved as a body file, deleted and loaded back; a
// triangle dragged off an edge, a quad, an N-gon and a rotation net that follows its profile;
// and a cube with flipped faces, opened from the scene window, mended by the correction.

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/editors/mesh/ntz_window.h"
#include "designer/generators/primitives/quader.h"
#include "designer/shell/main_window.h"
#include "designer/views/szn_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace ot {
namespace {

using namespace scenova;
using test::TDialogDriver;
using test::TJourney;

// Works the mesh editor through menus, tool-bar commands and mouse actions given in the view's own
// coordinates, and judges the result mainly by counting triangles. The first test is one long
// chain: each step adds a known number to the total left by the step before, so changing an early
// step shifts the later figures. The second damages a cube on purpose, puts it straight into the
// scene and lets the correction command repair it. Both end by examining the body object that the
// editor works on.
constexpr int MeshEditorType = 115;
constexpr int StepsBar = 103;

std::size_t Triangles(const TNetzKoerper& body) {
    std::size_t n = 0;
    for (const TNetz& net : body.Nets) n += net.Triangles().Size();
    return n;
}

// Every edge of the closed mesh is run once in each direction.
bool ConsistentlyWound(const TNetzKoerper& body) {
    // The keys are the corner points' addresses, so triangles must share the same TPunkt objects;
    // equal positions in separate points would not match. A triangle ABC enters AB, BC and CA, and
    // its neighbour across AB must enter BA.
    std::map<std::pair<const TPunkt*, const TPunkt*>, int> directed;
    for (const TNetz& net : body.Nets)
        for (const TDreieck& t : net.Triangles())
            for (int i = 0; i < 3; ++i) ++directed[{t.Corner(i), t.Corner((i + 1) % 3)}];
    // A count above 1 means two triangles run an edge the same way; a missing reverse means an
    // open border or a flipped neighbour. A body without triangles is refused as well.
    for (const auto& [edge, n] : directed)
        if (n != 1 || !directed.count({edge.second, edge.first})) return false;
    return !directed.empty();
}

int RedPixels(const QImage& shot) {
    int n = 0;
    // The mask drops the alpha byte, and only pure red counts, not blended shades.
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) n += (shot.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    return n;
}

class MeshJourney : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(Strings());
        RegisterArtwork();
        Dir = J.TempDir();
        Main = &MakeWindow<TMainWindow>("Scenova", Settings, Dir / "WIN.INI", DesignerParts());
        Main->SetClientSize(1000, 700);
        J.Show(*Main);
        J.Menu(*Main, {"Datei", "Neues Projekt"});
        J.Settle();
    }
    void TearDown() override {
        // An unmodified window closes without asking to save.
        Main->SetModified(false);
        Main->Destroy();
        J.Settle();
    }
    // Null when the active child is another kind of window, so callers check the result.
    TNTZWindow* Editor() {
        TWindow* active = Main->ActiveChild();
        return dynamic_cast<TNTZWindow*>(active);
    }
    // Takes a point in the view's plane and turns it into the screen position the click needs.
    void Click(TKooWindow& w, double u, double v) { J.Click(w, w.WorldToScreen(u, v)); }
    // Tool-bar buttons post their command to the frame as a click on them does.
    void Button(TCommandId id) {
        Main->CommandArrived(id);
        J.Settle();
    }

    TJourney J;
    TDesignerSettings Settings;
    std::filesystem::path Dir;
    TMainWindow* Main = nullptr;
};

TEST_F(MeshJourney, APrismFromFourPointsSurvivesTheBodyFileAndEveryModeDoesItsJob) {
    J.Expect("Körpertyp", [](TDialogDriver& d) {
        d.Click(MeshEditorType);
        d.Click(IdOk);
    });
    J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
    J.Menu(*Main, {"Körper", "Neu"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    TNTZWindow* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // Read again after the body file is loaded, so loading must refill this same object.
    TNetzKoerper& body = *editor->Body();
    EXPECT_EQ(editor->Title(), body.Name + " / XY-Ansicht (Vorne)");

    // Four points placed, then marked in order.
    J.Menu(*Main, {"Netz", "Neue Elemente", "Punkte"});
    // The corners go round the outline, and the marking below follows the same order.
    const double square[4][2] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    for (const auto& p : square) Click(*editor, p[0], p[1]);
    EXPECT_EQ(editor->CurrentNet().Vertices().Size(), 4u);
    // Back to the pointer first: in point mode the second round of clicks would not mark the
    // points.
    Button(Cmd::PointerMode);
    for (const auto& p : square) Click(*editor, p[0], p[1]);
    ASSERT_EQ(editor->Marks().Size(), 4u);
    EXPECT_TRUE(J.MenuItemEnabled(*Main, {"Markierung", "Markierungsrahmen aktivieren"}));

    J.Expect("Prisma erzeugen", [](TDialogDriver& d) { d.Enter(); });
    J.Menu(*Main, {"Netz", "Prisma erzeugen"});
    ASSERT_TRUE(J.AllExpectationsMet());
    // Two triangles for each of the two end faces and two for each of the four sides: 4 + 8 = 12.
    EXPECT_EQ(Triangles(body), 12u);
    EXPECT_GT(RedPixels(J.Grab(*editor)), 100) << "the current net is drawn red";

    // Saved, every point deleted, loaded back.
    J.Expect("Datei speichern als", [this](TDialogDriver& d) { d.TypePath(Dir / "prisma"); });
    J.Menu(*Main, {"Körper", "Körper Speichern"});
    ASSERT_TRUE(J.AllExpectationsMet());
    ASSERT_TRUE(std::filesystem::exists(Dir / "prisma.krp"));
    // The old marks are cleared so that the next count comes from the frame alone. It encloses the
    // square from 0 to 40 and catches the four front points and the four behind them.
    Button(Cmd::ClearMarks);
    J.Drag(*editor, editor->WorldToScreen(-10, 50), editor->WorldToScreen(50, -10));
    EXPECT_EQ(editor->Marks().Size(), 8u);
    J.Menu(*Main, {"Netz", "Punkte löschen"});
    // Deleting the points takes the triangles that use them along.
    EXPECT_EQ(Triangles(body), 0u);
    EXPECT_TRUE(editor->CurrentNet().Vertices().Empty());
    J.Expect("Datei öffnen", [this](TDialogDriver& d) { d.TypePath(Dir / "prisma.krp"); });
    J.Menu(*Main, {"Körper", "Körper Laden"});
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Triangles(body), 12u);
    EXPECT_TRUE(editor->Marks().Empty());

    // A triangle dragged off the bottom edge.
    J.Menu(*Main, {"Netz", "Dreiecke ziehen"});
    EXPECT_EQ(editor->Mode(), TMeshMode::DragTriangle);
    // The drag starts in the middle of the edge from (0, 0) to (40, 0) and adds one triangle: 12 +
    // 1 = 13.
    J.Drag(*editor, editor->WorldToScreen(20, 0), editor->WorldToScreen(20, -30));
    EXPECT_EQ(Triangles(body), 13u);

    // A quad spanned by the rubber band.
    J.Menu(*Main, {"Netz", "Neue Elemente", "Vierecke"});
    J.Drag(*editor, editor->WorldToScreen(60, 0), editor->WorldToScreen(90, 30));
    // The quad counts as two triangles: 13 + 2 = 15.
    EXPECT_EQ(Triangles(body), 15u);

    // A hexagon drawn as a circle.
    J.Menu(*Main, {"Netz", "Neue Elemente", "N-Ecke"});
    // Queued before the drag, which opens the dialog. Six steps give six triangles: 15 + 6 = 21.
    J.Expect("N-Eck", [](TDialogDriver& d) {
        d.ScrollTo(StepsBar, 6);
        d.Enter();
    });
    J.Drag(*editor, editor->WorldToScreen(130, 20), editor->WorldToScreen(150, 20));
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Triangles(body), 21u);

    // A rotation net in a net of its own: a zigzag profile swept about a vertical line.
    J.Menu(*Main, {"Netz", "Neu"});
    // The menu counts nets from 1 and CurrentIndex from 0, so "Netz 2" has index 1.
    J.Menu(*Main, {"Netz", "Wähle aktuelles Netz", "Netz 2"});
    ASSERT_EQ(editor->CurrentIndex(), 1);
    J.Menu(*Main, {"Netz", "Neue Elemente", "Punkte"});
    const double profile[3][2] = {{-40, 0}, {-30, 10}, {-40, 20}};
    for (const auto& p : profile) Click(*editor, p[0], p[1]);
    Button(Cmd::PointerMode);
    for (const auto& p : profile) Click(*editor, p[0], p[1]);
    ASSERT_EQ(editor->Marks().Size(), 3u);
    J.Menu(*Main, {"Netz", "Rotationsnetz"});
    EXPECT_EQ(editor->Mode(), TMeshMode::RotationNet);
    J.Expect("Rotation", [](TDialogDriver& d) {
        d.ScrollTo(StepsBar, 8);
        d.Enter();
    });
    // The click sets the axis at -60, clear of the profile, which lies between -40 and -30.
    Click(*editor, -60, 10);
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(editor->Mode(), TMeshMode::Pointer);
    const TNetz& sweep = editor->CurrentNet();
    // Three points form two segments; each is swept in 8 steps of two triangles, which gives 32.
    // Only the current net is counted here.
    EXPECT_EQ(sweep.Triangles().Size(), 2u * 2u * 8u);
    // The net follows the profile in marking order: every triangle spans one segment of it.
    for (const TDreieck& t : sweep.Triangles()) {
        // Each segment rises by 10. A triangle joining the first and third points would span 20
        // and fail; the small allowance is for rounding.
        double lo = t.Position(0).b, hi = lo;
        for (int i = 1; i < 3; ++i) lo = std::min(lo, t.Position(i).b), hi = std::max(hi, t.Position(i).b);
        EXPECT_LE(hi - lo, 10.0 + 1e-6);
    }
    EXPECT_TRUE(Main->IsModified());
}

TEST_F(MeshJourney, TheCorrectionMendsACubeWithFlippedFacesOpenedFromTheSceneWindow) {
    auto cube = std::make_unique<TQuader>(0, 0, 0, 40, 40, 40);
    cube->Name = "Kiste";
    // Kept because ownership moves to the scene below, while the checks still need the body.
    TNetzKoerper* box = cube.get();
    int flipped = 0;
    // The cube is centred on the origin with edges of 40, so only the face at a = 20 has all
    // corners beyond 19: two triangles.
    for (TDreieck& t : cube->Nets.First()->EditTriangles())
        if (t.Position(0).a > 19 && t.Position(1).a > 19 && t.Position(2).a > 19) {
            // Exchanging two corners reverses the winding and leaves the shape as it was.
            TPunkt* p = t.Corner(0);
            t.SetCorner(0, t.Corner(1));
            t.SetCorner(1, p);
            ++flipped;
        }
    ASSERT_EQ(flipped, 2);
    ASSERT_FALSE(ConsistentlyWound(*box));
    Main->Scene()->AddBody(std::move(cube));
    auto* scene = dynamic_cast<TSZNWindow*>(Main->ActiveChild());
    ASSERT_NE(scene, nullptr);
    // The body was added directly to the scene and not by a command, so the view is told to
    // refresh before the click looks for it.
    scene->InvalidateScene();
    // The click at the origin hits the cube and marks it; the edit command then opens the marked
    // body.
    J.Click(*scene, scene->WorldToScreen(0, 0));
    ASSERT_EQ(scene->Marks().Iterate().size(), 1u);
    J.Menu(*Main, {"Körper", "Editieren"});
    TNTZWindow* editor = Editor();
    ASSERT_NE(editor, nullptr);
    // The editor works on the scene's own body and not on a copy, so the repair can be checked
    // through box.
    EXPECT_EQ(editor->Body(), box);

    // Switched on beforehand so that the last check can tell whether the correction restores this
    // display.
    J.Menu(*Main, {"Körper", "Oberflächennormalen", "Anzeigen"});
    EXPECT_EQ(editor->NormalsShown(), TNormalsDisplay::All);
    // While the question is open the display is switched to the one triangle being asked about; OK
    // confirms its orientation.
    J.Expect(
        "Normalenkorrektur",
        [&](TDialogDriver& d) {
            EXPECT_EQ(editor->NormalsShown(), TNormalsDisplay::Highlighted);
            EXPECT_NE(editor->HighlightedTriangle(), nullptr);
            d.Click(IdOk);
        },
        "Ist die Orientierung richtig?");
    J.Menu(*Main, {"Körper", "Oberflächennormalen", "Korrigieren"});
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_TRUE(ConsistentlyWound(*box));
    // The repair may turn triangles but not add or drop them: six faces of two remain 12.
    EXPECT_EQ(Triangles(*box), 12u);
    EXPECT_EQ(editor->NormalsShown(), TNormalsDisplay::All) << "the normals shown before stay shown";
}

} // namespace
} // namespace ot
