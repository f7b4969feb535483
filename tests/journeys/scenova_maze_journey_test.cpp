// A maze as a user makes it: "Labyrinth" chosen in the new-body dialog, its extents typed, a walk
// through it from the exit to the entrance, OK, the name confirmed; the scene saved, closed and
// opened again holds the maze as a mesh body with its walls, posts and plate.

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/generators/maze/labyrinth.h"
#include "designer/generators/maze/labyrinth_dialog.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/designer/generators/maze/maze_fixtures.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// Makes a maze through the menu, walks it by clicking the buttons of the walk dialog and compares
// the body's triangle counts before and after a round trip through the project file. Three dialogs
// are queued ahead of the menu command, with the naming dialog last, and the walk's outcome leaves
// its handler through a captured flag. The project is closed between saving and opening, so the
// second comparison rests on the file alone.
constexpr int Ok = 1, MazeType = 116;
constexpr int XEdit = 101, YEdit = 102, EnterButton = 103;
// Control ids count per dialog: 101 is the X field among the parameters and the forward button in
// the walk.
constexpr int ForwardButton = 101, LeftButton = 103, RightButton = 104;

// One count per net, in net order, so two bodies compare equal only if each net matches.
std::vector<int> NetTriangles(const TNetzKoerper& body) {
    std::vector<int> counts;
    for (const TNetz& net : body.Nets) {
        int n = 0;
        for ([[maybe_unused]] const TDreieck& t : net.Triangles()) ++n;
        counts.push_back(n);
    }
    return counts;
}

TEST(MazeJourney, MadeWalkedThroughSavedAndReopened) {
    InstallPlatformHosts();
    SetProgramStrings(scenova::Strings());
    scenova::RegisterArtwork();
    TJourney J;
    TDesignerSettings settings;
    const auto dir = J.TempDir();
    auto& main = MakeWindow<TMainWindow>(scenova::ProgramName, settings, dir / "WIN.INI", DesignerParts());
    main.SetClientSize(1000, 760);
    J.Show(main);
    J.Menu(main, {"Datei", "Neues Projekt"});
    J.Settle();
    ASSERT_NE(main.Scene(), nullptr);

    // Stays false unless the walk's handler reaches its end.
    bool walkedOut = false;
    J.Expect("Körpertyp", [&](TDialogDriver& d) {
        d.Click(MazeType);
        d.Click(Ok);
    });
    J.Expect("Labyrinthparameter", [&](TDialogDriver& p) {
        p.Fill(XEdit, "7");
        p.Fill(YEdit, "5");
        // This button opens the walk; the OK after it then takes the extents typed above.
        p.Click(EnterButton);
        p.Click(Ok);
    });
    J.Expect("Labyrinth", [&](TDialogDriver& walk) {
        // The Qt widget carries its TWindow as a void pointer in a property. It must first be cast
        // back to TWindow, because dynamic_cast cannot start from void; the cast to a reference
        // throws if it is another dialog.
        auto* window = static_cast<TWindow*>(walk.Widget()->property("otWindow").value<void*>());
        auto& dialog = dynamic_cast<TLabyrinthDialog&>(*window);
        for (int way : test::WayOut(dialog.Walk().Maze())) {
            // The direction is read anew for each step, since the turns before have changed it. A
            // result of -1 is one click left, 1 is one right, 2 passes both lower tests and turns
            // right twice, and 0 goes straight on.
            const int turns = test::TurnsBetween(dialog.Walk().Direction(), way);
            if (turns == -1) walk.Click(LeftButton);
            if (turns >= 1) walk.Click(RightButton);
            if (turns == 2) walk.Click(RightButton);
            walk.Click(ForwardButton);
        }
        // Read before Settle lets pending events run.
        walkedOut = dialog.Walk().Finished();
        J.Settle();
    });
    J.Expect("Körperbezeichnung", [](TDialogDriver& n) { n.Enter(); });
    J.Menu(main, {"Körper", "Neu"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_TRUE(walkedOut);
    ASSERT_EQ(main.Scene()->Bodies.Size(), 1u);
    auto* maze = dynamic_cast<TLabyrinth*>(main.Scene()->Bodies.First());
    ASSERT_NE(maze, nullptr);
    EXPECT_EQ(maze->Name, "Labyrinth 1");
    EXPECT_EQ(maze->XExtent(), 7);
    EXPECT_EQ(maze->YExtent(), 5);
    const std::vector<int> made = NetTriangles(*maze);
    ASSERT_EQ(made.size(), 3u);
    // 7 by 5 cells have 8 by 6 corners; with 12 triangles to a box-shaped post that makes 576.
    EXPECT_EQ(made[1], 12 * 8 * 6) << "a post at every cell corner";
    EXPECT_TRUE(main.IsModified());

    const auto file = dir / "irrgarten.szn";
    J.Expect("Datei speichern als", [&](TDialogDriver& d) { d.TypePath(file); });
    J.Menu(main, {"Datei", "Projekt speichern unter..."});
    J.Settle();
    ASSERT_TRUE(std::filesystem::exists(file));
    J.Menu(main, {"Datei", "Projekt schließen"});
    J.Settle();
    // With no scene left, whatever is found after opening must come from the file.
    ASSERT_EQ(main.Scene(), nullptr);

    J.Expect("Datei öffnen", [&](TDialogDriver& d) { d.TypePath(file); });
    J.Menu(main, {"Datei", "Projekt Öffnen..."});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    ASSERT_NE(main.Scene(), nullptr);
    ASSERT_EQ(main.Scene()->Bodies.Size(), 1u);
    // Only a general mesh body is asked for after loading, so the extents are not compared again,
    // just the name and the nets.
    auto* loaded = dynamic_cast<TNetzKoerper*>(main.Scene()->Bodies.First());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name, "Labyrinth 1");
    EXPECT_EQ(NetTriangles(*loaded), made);
    // The mark is cleared first so that the window closes without a question.
    main.SetModified(false);
    main.Destroy();
    J.Settle();
}

} // namespace
} // namespace ot
