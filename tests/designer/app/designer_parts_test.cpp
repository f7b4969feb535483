// The designer's dialogs over the scene that the main window opens from its menus: each menu item
// is offered with a scene and opens its dialog, and what the dialog chose reaches the views.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "tests/journeys/scenova_journey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ot {
namespace {

using test::TDialogDriver;

class DesignerPartsTest : public test::ScenovaJourney {};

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
    ASSERT_EQ(SceneWindow()->Marks().Iterate().size(), 1u);
    EXPECT_EQ(SceneWindow()->Marks().Iterate().front()->Name, "Gesucht");
}

} // namespace
} // namespace ot
