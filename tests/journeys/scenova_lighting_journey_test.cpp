// Lighting a new scene as a user of the designer does: a second light added, named (a taken
// name refused first), coloured and switched on; the ambient light and the background coloured;
// the scene saved and read back as it was left.

#include "core/dialogs/platform_hosts.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/shell/ambient_dialog.h"
#include "designer/shell/lichtquellen_dialog.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// Runs the light dialog and the ambient dialog directly on a scene, without a main window, and
// then checks what reached the file. Each handler is queued before Execute, which returns only
// when the handler has closed the dialog. The scene lives in an inner block and is gone before the
// file is loaded, so the final checks can see nothing but saved values.
TEST(ScenovaJourney, LightAndColourANewScene) {
    InstallPlatformHosts();
    SetProgramStrings(scenova::Strings());
    scenova::RegisterArtwork();
    TJourney j;
    auto dir = j.TempDir();
    const auto file = dir / "hof.szn";
    {
        TSzene scene("Scenova", dir / "WIN.INI");
        j.Expect("Lichtquellen", [&](TDialogDriver& d) {
            EXPECT_EQ(d.Text(131), "Lichtquelle 1");
            d.Click(102); // "Neu"
            j.Settle();
            EXPECT_EQ(d.Text(121), "2");
            EXPECT_EQ(d.Text(131), "Lichtquelle 2");
            // The new light starts switched off, so the single click on 107 further down turns it
            // on.
            EXPECT_FALSE(d.IsChecked(107));

            d.Fill(131, "Lichtquelle 1");
            // The message is expected before Enter provokes it. The dialog must survive the
            // refusal, since the same handler goes on to type a free name.
            j.ExpectMessage("Fehler", "Bezeichnung existiert bereits!");
            d.Enter();
            EXPECT_TRUE(d.Widget()->isVisible());

            d.Fill(131, "Gegenlicht");
            d.Fill(108, "-50");
            d.Fill(110, "12.25");
            // The swatch shows each bar as a share of 255: 80 gives 204, 60 gives 153 and 20 gives
            // 51.
            d.ScrollTo(11101, 80);
            d.ScrollTo(11102, 60);
            d.ScrollTo(11103, 20);
            EXPECT_EQ(d.FillColor(11107), (TColor{204, 153, 51})) << "the swatch shows the colour";
            d.Click(107); // "Aktiv"
            d.Enter();
        });
        EXPECT_EQ(TLichtquellenDialog(nullptr, scene).Execute(), IdOk);

        j.Expect("Ambientes Licht / Hintergrund", [](TDialogDriver& d) {
            EXPECT_EQ(d.ScrollPos(10101), 25) << "the new scene's ambient light";
            for (int bar : {10101, 10102, 10103}) d.ScrollTo(bar, 40);
            d.ScrollTo(10201, 10);
            d.ScrollTo(10202, 20);
            d.ScrollTo(10203, 30);
            d.Click(1);
        });
        EXPECT_EQ(TAmbientDialog(nullptr, scene).Execute(), IdOk);
        EXPECT_TRUE(j.AllExpectationsMet());
        ASSERT_EQ(scene.Save(file), TSaveResult::Ok);
    }

    auto loaded = TSzene::Load(file);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->Lights.Size(), 2u);
    // The added light is the last in the list; the cast reaches the position and the Active flag
    // of a TLichtquelle.
    auto* light = dynamic_cast<TLichtquelle*>(loaded->Lights.Last());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->Name, "Gegenlicht");
    EXPECT_TRUE(light->Active);
    EXPECT_DOUBLE_EQ(light->GetPosition().a, -50);
    EXPECT_DOUBLE_EQ(light->GetPosition().c, 12.25);
    // A light's bar comes back as its hundredth plus 0.005, so 80 is read as 0.805. The ambient
    // and background bars below have no such addition: 40 is read as 0.4.
    EXPECT_DOUBLE_EQ(light->Color.a, 0.805);
    EXPECT_DOUBLE_EQ(light->Color.b, 0.605);
    EXPECT_DOUBLE_EQ(light->Color.c, 0.205);
    // The refused name must have left the first light untouched.
    EXPECT_EQ(loaded->Lights.First()->Name, "Lichtquelle 1");
    EXPECT_DOUBLE_EQ(loaded->AmbientColor.a, 0.4);
    EXPECT_DOUBLE_EQ(loaded->AmbientColor.c, 0.4);
    EXPECT_DOUBLE_EQ(loaded->World.GetColor().a, 0.1);
    EXPECT_DOUBLE_EQ(loaded->World.GetColor().b, 0.2);
    EXPECT_DOUBLE_EQ(loaded->World.GetColor().c, 0.3);
}

} // namespace
} // namespace ot
