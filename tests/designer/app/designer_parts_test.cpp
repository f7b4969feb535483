// The designer's dialogs over the scene that the main window opens from its menus: each menu item
// is offered with a scene and opens its dialog, and what the dialog chose reaches the views.

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/views/szn_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

class DesignerPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        Dir = J.TempDir();
        Main = &MakeWindow<TMainWindow>(scenova::ProgramName, Settings, Dir / "WIN.INI", DesignerParts());
        Main->SetClientSize(1000, 760);
        J.Show(*Main);
        J.Menu(*Main, {"Datei", "Neues Projekt"});
        J.Settle();
        ASSERT_NE(Main->Scene(), nullptr);
    }
    void TearDown() override {
        Main->SetModified(false);
        Main->Destroy();
        J.Settle();
    }
    TSZNWindow* SceneWindow() {
        for (TWindow* w : Main->DocumentWindows())
            if (auto* s = dynamic_cast<TSZNWindow*>(w)) return s;
        return nullptr;
    }

    TDesignerSettings Settings;
    TJourney J;
    std::filesystem::path Dir;
    TMainWindow* Main = nullptr;
};

TEST_F(DesignerPartsTest, EveryDialogOverTheSceneOpensFromItsMenu) {
    struct TCase {
        std::vector<std::string> Menu;
        std::string Title;
    };
    const std::vector<TCase> cases{
        {{"Szene", "Parameter"}, "Szeneninfo"},
        {{"Szene", "Körperwahl..."}, "Körperwahl"},
        {{"Beleuchtung", "Ambientes Licht / Hintergrund"}, "Ambientes Licht / Hintergrund"},
        {{"Beleuchtung", "Lichtquellen"}, "Lichtquellen"},
    };
    for (const TCase& c : cases) {
        EXPECT_TRUE(J.MenuItemEnabled(*Main, c.Menu)) << c.Title;
        J.Expect(c.Title, [](TDialogDriver& d) { d.Escape(); });
        J.Menu(*Main, c.Menu);
        J.Settle();
        EXPECT_TRUE(J.AllExpectationsMet()) << c.Title << " did not open";
    }
}

TEST_F(DesignerPartsTest, TheBodyChosenByNameIsMarkedInTheView) {
    auto body = std::make_unique<TNetzKoerper>();
    body->Name = "Gesucht";
    Main->Scene()->AddBody(std::move(body));
    J.Expect("Körperwahl", [](TDialogDriver& d) { d.Click(IdOk); });
    J.Menu(*Main, {"Szene", "Körperwahl..."});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    ASSERT_NE(SceneWindow(), nullptr);
    ASSERT_EQ(SceneWindow()->Marks().Bodies().size(), 1u);
    EXPECT_EQ(SceneWindow()->Marks().Bodies().front()->Name, "Gesucht");
}

} // namespace
} // namespace ot
