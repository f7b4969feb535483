// A cube minus a sphere as a user makes it in Scenova: both bodies from the new-body dialog,
// marked with a rubber band, "Boolsche Operationen ..." from the body menu, the difference with
// the sources deleted, named, saved with the project and read back.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "resources/scenova/boolean_resources.h"
#include "tests/journeys/scenova_journey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ot {
namespace {

using test::TDialogDriver;
using namespace scenova::BoolControl;

constexpr int Ok = 1;
constexpr int Quader = 103, Kugel = 108;

double Volume(const TKoerper& body) {
    double v = 0;
    for (const TNetz& net : static_cast<const TNetzKoerper&>(body).Nets)
        for (const TDreieck& t : net.Triangles())
            v += Dot(t.Position(0), CrossProduct(t.Position(1), t.Position(2))) / 6.0;
    return v;
}

class BooleanJourney : public test::ScenovaJourney {
protected:
    void SetUp() override {
        ScenovaJourney::SetUp();
        View = SceneWindow();
    }
    void NewBody(int type, const char* value) {
        J.Expect("Körpertyp", [=](TDialogDriver& d) {
            d.Click(type);
            d.Fill(182, value);
            d.Click(Ok);
        });
        J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
        J.Menu(*Main, {"Körper", "Neu"});
        J.Settle();
    }

    TSZNWindow* View = nullptr;
};

TEST_F(BooleanJourney, CubeMinusSphereFromTheMenuIsSavedAndReadBack) {
    View->SetClientSize(700, 500);
    View->Send(TToOriginMsg{});
    NewBody(Quader, "100");
    NewBody(Kugel, "65");
    TSzene& scene = *Main->Scene();
    ASSERT_EQ(scene.Bodies.Size(), 2u);
    TKoerper* sphere = scene.Bodies.First();
    TKoerper* cube = TChain<TKoerper>::NextOf(sphere);
    const double cubeVolume = Volume(*cube);

    // Both marked by a band around them.
    const TVektor centre = View->GetViewCenter3D();
    J.Drag(*View, View->WorldToScreen({centre.a - 150, centre.b - 150}),
           View->WorldToScreen({centre.a + 150, centre.b + 150}));
    J.Settle();
    ASSERT_EQ(View->Marks().Iterate().size(), 2u);
    Main->SetModified(false);

    ASSERT_TRUE(J.MenuItemEnabled(*Main, {"Körper", "Boolsche Operationen ..."}));
    J.Expect("Boolsche Operationen", [](TDialogDriver& d) {
        // The marked bodies are preset; the user turns them round: the cube minus the sphere.
        const std::vector<std::string> names = d.Items(Body1);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_NE(d.SelectedIndex(Body1), d.SelectedIndex(Body2));
        d.Select(Body1, 1);
        d.Select(Body2, 0);
        d.Click(Subtraktion);
        d.Click(DeleteSources);
        d.Click(Ok);
    });
    J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
    J.Menu(*Main, {"Körper", "Boolsche Operationen ..."});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_TRUE(Main->IsModified());
    EXPECT_TRUE(View->Marks().Iterate().empty());
    ASSERT_EQ(scene.Bodies.Size(), 1u);
    const TKoerper& result = *scene.Bodies.First();
    EXPECT_EQ(result.Name, "Subtraktion 1");
    const double carved = Volume(result);
    // The sphere reaches through the faces but not to the corners: a good part of the cube is gone.
    EXPECT_LT(carved, 0.4 * cubeVolume);
    EXPECT_GT(carved, 0.05 * cubeVolume);

    J.Expect("Datei speichern als", [this](TDialogDriver& d) { d.TypePath(Dir / "wuerfel"); });
    J.Menu(*Main, {"Datei", "Projekt speichern unter..."});
    ASSERT_TRUE(J.AllExpectationsMet());
    ASSERT_TRUE(Main->LoadScene(Dir / "wuerfel.szn"));
    J.Settle();
    const TKoerper* again = Main->Scene()->FindBody("Subtraktion 1");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Main->Scene()->Bodies.Size(), 1u);
    EXPECT_NEAR(Volume(*again), carved, 1e-6 * cubeVolume);
}

} // namespace
} // namespace ot
