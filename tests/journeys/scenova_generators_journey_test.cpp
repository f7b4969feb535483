// Scenova's generated landscapes and letters as a user makes them: the new-body dialog's
// "Gebirge" and "Textkörper" through their own dialogs, named, placed on the view's centre,
// saved with the project and read back with the same nets.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "platform/gui/font_dialog.h"
#include "platform/system/win_ini.h"
#include "tests/journeys/scenova_journey.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <vector>

namespace ot {
namespace {

using test::TDialogDriver;

// Drives the new-body command twice, once for a landscape and once for letters, and follows each
// body from the menu through saving to the scene read back. The dialog handlers are queued with
// Expect before the menu command that opens the dialogs, and AllExpectationsMet then proves that
// each of them ran. The view's centre, taken before the body exists, is the yardstick for its
// position both when made and when reloaded. Triangle counts per net, collected by CountsOf, stand
// for the shape when the two states are compared.
constexpr int Ok = 1;
constexpr int TextBody = 114, Mountain = 117;

class GeneratorsJourney : public test::ScenovaJourney {
protected:
    // Saves the project under the name and reads it back.
    void SaveAndReload(const char* name) {
        // The path is typed without an extension, while the load below asks for the name with
        // ".szn", so this also proves that saving appends it.
        J.Expect("Datei speichern als", [this, name](TDialogDriver& d) { d.TypePath(Dir / name); });
        J.Menu(*Main, {"Datei", "Projekt speichern unter..."});
        ASSERT_TRUE(J.AllExpectationsMet());
        ASSERT_TRUE(Main->LoadScene(Dir / (std::string(name) + ".szn")));
        J.Settle();
    }
};

// Triangle counts in net order. Equality compares element by element, so the same total divided
// differently among the nets counts as a difference.
struct TNetCounts {
    std::vector<std::size_t> Triangles;
    bool operator==(const TNetCounts&) const = default;
};
// The body must be a TNetzKoerper: the static_cast does not check it.
TNetCounts CountsOf(const TKoerper& body) {
    TNetCounts c;
    for (const TNetz& n : static_cast<const TNetzKoerper&>(body).Nets)
        c.Triangles.push_back(n.Triangles().Size());
    return c;
}

TEST_F(GeneratorsJourney, MountainFromTheMenuIsPlacedSavedAndReadBack) {
    TSZNWindow* view = SceneWindow();
    ASSERT_NE(view, nullptr);
    const TVektor centre = view->GetViewCenter3D();
    J.Expect("Körpertyp", [](TDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(Mountain));
        d.Click(Mountain);
        d.Click(Ok);
    });
    J.Expect("Gebirgskörper", [](TDialogDriver& d) {
        d.Fill(101, "4");
        d.Fill(106, "7");
        d.Click(109); // the preview first, as a user would
        d.Click(Ok);
    });
    // Enter takes the proposed name unchanged; the checks on "Gebirge 1" depend on that proposal.
    J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
    J.Menu(*Main, {"Körper", "Neu"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    TSzene& scene = *Main->Scene();
    ASSERT_EQ(scene.Bodies.Size(), 1u);
    TKoerper& mountain = *scene.Bodies.First();
    EXPECT_EQ(mountain.Name, "Gebirge 1");
    EXPECT_NEAR((mountain.GetCenter() - centre).Length(), 0, 1e-9);
    EXPECT_TRUE(Main->IsModified());
    const TNetCounts counts = CountsOf(mountain);
    ASSERT_EQ(counts.Triangles.size(), 3u);
    // Only the sum is fixed at 512, not its division among the three nets; the comparison after
    // reloading holds the division too.
    EXPECT_EQ(counts.Triangles[0] + counts.Triangles[1] + counts.Triangles[2], 512u);

    SaveAndReload("gebirge");
    // The body is looked up afresh by name, because loading builds new objects and the earlier
    // reference belongs to the scene before it.
    TKoerper* again = Main->Scene()->FindBody("Gebirge 1");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(CountsOf(*again), counts);
    EXPECT_NEAR((again->GetCenter() - centre).Length(), 0, 1e-9);
}

TEST_F(GeneratorsJourney, TextBodyFromTheMenuIsPlacedSavedAndReadBack) {
    TSZNWindow* view = SceneWindow();
    ASSERT_NE(view, nullptr);
    const TVektor centre = view->GetViewCenter3D();
    J.Expect("Körpertyp", [](TDialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(TextBody));
        d.Click(TextBody);
        d.Click(Ok);
    });
    // The font dialog opens at once; its first choice is the built-in black Arial.
    J.Expect(std::string(FontDialogTitle),
             [](TDialogDriver& d) { static_cast<QDialog*>(d.Widget())->accept(); });
    J.Expect("Textkörper", [](TDialogDriver& d) {
        d.Fill(101, "Größe 8B");
        // The 15 typed here must come back as the body's extent along c, which the bounding box
        // shows below.
        d.Fill(131, "15");
        d.Click(Ok);
    });
    J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
    J.Menu(*Main, {"Körper", "Neu"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    TSzene& scene = *Main->Scene();
    ASSERT_EQ(scene.Bodies.Size(), 1u);
    TKoerper& text = *scene.Bodies.First();
    EXPECT_EQ(text.Name, "Textkörper 1");
    EXPECT_NEAR((text.GetCenter() - centre).Length(), 0, 1e-9);
    EXPECT_NEAR((text.Frame.Origin - centre).Length(), 0, 1e-9) << "the origin moved with the body";
    TVektor min, max;
    text.GetBoundingBox(min, max);
    EXPECT_NEAR(max.c - min.c, 15.0, 1e-5);
    EXPECT_GT(max.a - min.a, 4 * (max.b - min.b)) << "a line of eight characters";
    const TNetCounts counts = CountsOf(text);
    ASSERT_EQ(counts.Triangles.size(), 3u);
    // The first and last nets must match in count; the middle one is only held to its own count
    // after reloading.
    EXPECT_EQ(counts.Triangles[0], counts.Triangles[2]) << "front and back alike";
    // The designer's own section keeps the font for the next time.
    EXPECT_NE(TWinIni(Dir / "WIN.INI").Get("Scenova", "LastFontData", "").find("Liberation Sans"),
              std::string::npos);

    SaveAndReload("text");
    TKoerper* again = Main->Scene()->FindBody("Textkörper 1");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(CountsOf(*again), counts);
    EXPECT_NEAR((again->GetCenter() - centre).Length(), 0, 1e-9);
}

} // namespace
} // namespace ot
