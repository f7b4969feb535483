// A Scenova project as a user keeps it: made new, two bodies linked as parent and child, saved
// under a name typed without extension, saved again over the old file, closed with a change
// discarded and opened again; the camera moved and turned in its window from the menu and the
// tool bar and the moves found in the saved file.

#include "core/scene/kamera.h"
#include "core/scene/szene.h"
#include "designer/shell/kamera_window.h"
#include "designer/shell/speed_bar.h"
#include "resources/scenova/scenova_commands.h"
#include "tests/journeys/scenova_journey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace ot {
namespace {

using test::TDialogDriver;

constexpr int Ok = 1;
constexpr int CubeType = 103, SphereType = 104;
constexpr int TopLevelList = 101, SecondLevelList = 102, FreeList = 104, InsertButton = 107;
constexpr double Tolerance = 1e-9;

int IndexOf(const std::vector<std::string>& items, const std::string& text) {
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

class ProjectJourney : public test::ScenovaJourney {
protected:
    // Makes a body of the type with the new-body dialog and keeps the name it offers.
    std::string NewBody(int type) {
        J.Expect("Körpertyp", [=](TDialogDriver& d) {
            d.Click(type);
            d.Click(Ok);
        });
        J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
        J.Menu(*Main, {"Körper", "Neu"});
        J.Settle();
        EXPECT_TRUE(J.AllExpectationsMet());
        return Main->Scene()->Bodies.First()->Name;
    }
    void SaveAs(const std::filesystem::path& typed) {
        J.Expect("Datei speichern als", [typed](TDialogDriver& d) { d.TypePath(typed); });
        J.Menu(*Main, {"Datei", "Projekt speichern unter..."});
        J.Settle();
        ASSERT_TRUE(J.AllExpectationsMet());
    }
};

TEST_F(ProjectJourney, HierarchySavedWithBackupSurvivesCloseAndReopen) {
    const std::string parent = NewBody(CubeType);
    const std::string child = NewBody(SphereType);
    ASSERT_NE(parent, child);

    // The sphere becomes the cube's child: the cube chosen on the top level, the sphere among
    // the free objects, "Einfügen".
    J.Expect("Körperhierarchie", [&](TDialogDriver& d) {
        const int at = IndexOf(d.Items(TopLevelList), parent);
        ASSERT_GE(at, 0);
        d.Select(TopLevelList, at);
        J.Settle();
        const int free = IndexOf(d.Items(FreeList), child);
        ASSERT_GE(free, 0) << "the sphere is free to be linked";
        EXPECT_LT(IndexOf(d.Items(FreeList), parent), 0) << "the cube is no candidate for itself";
        d.Select(FreeList, free);
        J.Settle();
        ASSERT_TRUE(d.IsEnabled(InsertButton));
        d.Click(InsertButton);
        J.Settle();
        EXPECT_GE(IndexOf(d.Items(SecondLevelList), child), 0) << "the next level shows the child";
        EXPECT_LT(IndexOf(d.Items(TopLevelList), child), 0) << "the child left the top level";
        d.Click(Ok);
    });
    J.Menu(*Main, {"Szene", "Körperhierarchie"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_TRUE(Main->IsModified());

    // Saved under a name without extension: the file gets the scene's.
    const auto file = Dir / "turm.szn", backup = Dir / "turm.bak";
    SaveAs(Dir / "turm");
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(backup)) << "nothing was there to keep";
    EXPECT_FALSE(Main->IsModified());
    const auto firstSize = std::filesystem::file_size(file);

    // A third body and "Projekt speichern": the old file is kept as the backup.
    const std::string third = NewBody(CubeType);
    EXPECT_TRUE(Main->IsModified());
    J.Menu(*Main, {"Datei", "Projekt speichern"});
    J.Settle();
    ASSERT_TRUE(std::filesystem::exists(backup));
    EXPECT_EQ(std::filesystem::file_size(backup), firstSize);
    EXPECT_GT(std::filesystem::file_size(file), firstSize);
    EXPECT_FALSE(Main->IsModified());

    // One more body, not saved: closing asks whether to drop it.
    NewBody(SphereType);
    J.Expect(
        "Achtung", [](TDialogDriver& d) { d.Click(Ok); }, "Szene verwerfen?");
    J.Menu(*Main, {"Datei", "Projekt schließen"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Main->Scene(), nullptr);
    EXPECT_TRUE(Main->DocumentWindows().empty());

    J.Expect("Datei öffnen", [&](TDialogDriver& d) { d.TypePath(file); });
    J.Menu(*Main, {"Datei", "Projekt Öffnen..."});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    TSzene* scene = Main->Scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Bodies.Size(), 3u) << "the unsaved body was dropped";
    TKoerper* p = scene->FindBody(parent);
    TKoerper* c = scene->FindBody(child);
    TKoerper* t = scene->FindBody(third);
    ASSERT_TRUE(p && c && t);
    EXPECT_EQ(c->Hierarchy.Parent(), &p->Hierarchy);
    EXPECT_EQ(p->Hierarchy.Parent(), nullptr);
    EXPECT_EQ(t->Hierarchy.Parent(), nullptr);
    EXPECT_NE(SceneWindow(), nullptr) << "the opened project shows a scene window";

    // The backup holds the project as first saved: the link, but not the third body.
    auto old = TSzene::Load(backup);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Bodies.Size(), 2u);
    ASSERT_TRUE(old->FindBody(child) && old->FindBody(parent));
    EXPECT_EQ(old->FindBody(child)->Hierarchy.Parent(), &old->FindBody(parent)->Hierarchy);
}

TEST_F(ProjectJourney, CameraMovedAndTurnedFromMenuAndToolBarIsSaved) {
    NewBody(CubeType); // something for the camera to look at
    const TKamera& camera0 = Main->Scene()->Camera;
    const TVektor startPosition = camera0.GetPosition(), startAim = camera0.GetAimVector();
    const TLinksKoordSystem f0 = camera0.GetKoordSystem();
    J.Menu(*Main, {"Kamera", "Kamerafenster öffnen"});
    J.Settle(50);
    auto* window = dynamic_cast<TKameraWindow*>(Main->CameraWindow());
    ASSERT_NE(window, nullptr);
    Main->ActivateChild(*window);
    J.Settle(50);
    auto* bar = Main->SpeedBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(window->CameraMode(), TKameraWindow::TCameraMode::Position);
    ASSERT_FALSE(window->CoarseSteps());

    // A bar button clicked as the user does.
    auto clickButton = [&](TCommandId command) {
        const int index = bar->FindCommand(command);
        ASSERT_GE(index, 0) << command.Value;
        const int columns = std::max(bar->Columns(), 1);
        J.Click(*bar, {(index % columns) * TSpeedBar::CellSize + TSpeedBar::CellSize / 2,
                       (index / columns) * TSpeedBar::CellSize + TSpeedBar::CellSize / 2});
        J.Settle();
    };

    // From the menu, in fine steps: two steps left and one up along the camera's own axes.
    J.Menu(*Main, {"Kamera", "Bewegen", "Horizontal", "Links"});
    J.Menu(*Main, {"Kamera", "Bewegen", "Horizontal", "Links"});
    J.Menu(*Main, {"Kamera", "Bewegen", "Vertikal", "Oben"});
    J.Settle();
    const TKamera& camera = Main->Scene()->Camera;
    TVektor x = f0.X, y = f0.Y;
    x.Normalize();
    y.Normalize();
    const TVektor moved = startPosition - x * (2 * TKameraWindow::FineMove) + y * TKameraWindow::FineMove;
    EXPECT_NEAR((camera.GetPosition() - moved).Length(), 0, Tolerance);
    EXPECT_NEAR((camera.GetAimVector() - startAim).Length(), 0, Tolerance) << "moving does not turn";
    EXPECT_TRUE(Main->IsModified());

    // From the tool bar: three steps down.
    clickButton(scenova::Cmd::CameraDown);
    clickButton(scenova::Cmd::CameraDown);
    clickButton(scenova::Cmd::CameraDown);
    EXPECT_NEAR((camera.GetPosition() - (moved - y * (3 * TKameraWindow::FineMove))).Length(), 0, Tolerance);

    // The bar's mode group switched to turning, then its "left" button turns the view about the
    // camera's own Y axis.
    const TVektor p1 = camera.GetPosition();
    const TVektor aim1 = camera.GetAimVector();
    const TVektor up1 = camera.GetKoordSystem().Y;
    Main->PostCommand(scenova::Cmd::CameraDirection); // the mode group's "turn" alternative
    J.Settle();
    ASSERT_EQ(window->CameraMode(), TKameraWindow::TCameraMode::Direction);
    clickButton(scenova::Cmd::CameraLeft);
    clickButton(scenova::Cmd::CameraLeft);
    const TVektor aim2 = camera.GetAimVector();
    EXPECT_NEAR((camera.GetPosition() - p1).Length(), 0, Tolerance) << "turning does not move";
    const double turned = std::acos(std::clamp(Dot(aim1, aim2) / (aim1.Length() * aim2.Length()), -1.0, 1.0));
    EXPECT_NEAR(turned, 2 * TKameraWindow::FineTurn, 1e-6) << "two fine turns";
    EXPECT_NEAR(aim2.Length(), aim1.Length(), 1e-6) << "the point looked at stays as far";
    // A turn about the own Y axis keeps the aim at the same angle to it.
    TVektor u = up1;
    u.Normalize();
    EXPECT_NEAR(Dot(aim2, u), Dot(aim1, u), 1e-6);

    const auto file = Dir / "blick.szn";
    SaveAs(Dir / "blick");
    auto loaded = TSzene::Load(file);
    ASSERT_TRUE(loaded);
    const TKamera& saved = loaded->Camera;
    EXPECT_GT((saved.GetPosition() - startPosition).Length(), 1.0) << "the camera moved";
    EXPECT_NEAR((saved.GetPosition() - p1).Length(), 0, 1e-6);
    EXPECT_NEAR((saved.GetAimVector() - aim2).Length(), 0, 1e-6) << "the view turned as shown";
    EXPECT_GT((saved.GetAimVector() - startAim).Length(), 1.0);
}

} // namespace
} // namespace ot
