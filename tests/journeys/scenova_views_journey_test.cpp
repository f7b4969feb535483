// Scenova's scene windows as a user meets them: two windows on one scene side by side; bodies
// marked with a band, cut, pasted and deleted in one of them while the other follows.

#include "core/dialogs/platform_hosts.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/generators/primitives/quader.h"
#include "designer/shell/main_window.h"
#include "designer/views/szn_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <QImage>

#include <gtest/gtest.h>

namespace ot {
namespace {

using namespace scenova;
using test::TDialogDriver;
using test::TJourney;

// How many pixels of the window's grab are not white inside the rectangle.
int Ink(TJourney& j, TWindow& w, TRect r) {
    const QImage shot = j.Grab(w);
    int n = 0;
    for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, shot.height()); ++y)
        for (int x = std::max(r.Left, 0); x < std::min(r.Right, shot.width()); ++x)
            n += (shot.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

class ScenovaViewsJourney : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(Strings());
        RegisterArtwork();
        const auto dir = J.TempDir();
        // A scene of three cubes in a row, saved as a user would have it.
        TSzene scene;
        for (int i = 0; i < 3; ++i) {
            auto cube = std::make_unique<TQuader>(-60.0 + 60 * i, 0, 0, 20, 20, 20);
            cube->Name = "Würfel " + std::to_string(i + 1);
            scene.AddBody(std::move(cube));
        }
        ASSERT_EQ(scene.Save(dir / "reihe.szn"), TSaveResult::Ok);

        Frame = &MakeWindow<TMainWindow>("Scenova", Settings, dir / "WIN.INI", DesignerParts());
        Frame->SetClientSize(1000, 500);
        J.Show(*Frame);
        ASSERT_TRUE(Frame->LoadScene(dir / "reihe.szn"));
        J.Menu(*Frame, {"Fenster", "Neues Szenenfenster"});
        J.Menu(*Frame, {"Fenster", "Nebeneinander"});
        J.Settle(50);
        auto docs = Frame->DocumentWindows();
        ASSERT_EQ(docs.size(), 2u);
        A = dynamic_cast<TSZNWindow*>(docs[0]);
        B = dynamic_cast<TSZNWindow*>(docs[1]);
        ASSERT_TRUE(A && B);
        for (TSZNWindow* w : {A, B}) w->Send(TToOriginMsg{});
        Frame->ActivateChild(*A);
        J.Settle();
    }
    void TearDown() override {
        Frame->SetModified(false);
        Frame->Destroy();
        J.Settle();
    }
    TKoerper* Body(const std::string& name) { return Frame->Scene()->FindBody(name); }
    // Where the window draws the body, widened a little.
    TRect Area(TSZNWindow& w, TKoerper& body) {
        const TRect r = w.ScreenRect(body);
        return {r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
    }

    TJourney J;
    TDesignerSettings Settings;
    TMainWindow* Frame = nullptr;
    TSZNWindow *A = nullptr, *B = nullptr;
};

TEST_F(ScenovaViewsJourney, CutPasteAndDeleteInOneWindowAndTheOtherFollows) {
    TKoerper* left = Body("Würfel 1");
    TKoerper* middle = Body("Würfel 2");
    ASSERT_TRUE(left && middle && Body("Würfel 3"));
    const TRect leftInB = Area(*B, *left), middleInB = Area(*B, *middle);
    EXPECT_GT(Ink(J, *B, leftInB), 0);

    // A band around the left two cubes in A marks them; B marks nothing.
    J.Drag(*A, A->WorldToScreen(-80, 20), A->WorldToScreen(20, -20));
    EXPECT_EQ(A->Marks().Iterate().size(), 2u);
    EXPECT_TRUE(J.MenuItemEnabled(*Frame, {"Körper", "Zwischenablage", "Ausschneiden"}));
    B->Marks().Add(*middle); // the other window has a mark on one of them as well

    J.Menu(*Frame, {"Körper", "Zwischenablage", "Ausschneiden"});
    EXPECT_EQ(Frame->Scene()->Bodies.Size(), 1u);
    EXPECT_FALSE(B->Marks().HasMarks());
    EXPECT_EQ(Ink(J, *B, leftInB), 0) << "the other window shows the cut";
    EXPECT_EQ(Ink(J, *B, middleInB), 0);
    EXPECT_TRUE(Frame->IsModified());

    // Pasted in A they come back around A's middle, named anew, and B shows them.
    A->CenterOn({0.0, 100.0});
    J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Click(1); });
    J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Click(1); });
    J.Menu(*Frame, {"Körper", "Zwischenablage", "Einfuegen"});
    ASSERT_TRUE(J.AllExpectationsMet());
    ASSERT_EQ(Frame->Scene()->Bodies.Size(), 3u);
    TKoerper* first = Body("Netzkörper 1");
    TKoerper* second = Body("Netzkörper 2");
    ASSERT_TRUE(first && second);
    EXPECT_NEAR((first->GetCenter().b + second->GetCenter().b) / 2, A->GetViewCenter().b, 1e-9);
    EXPECT_GT(Ink(J, *B, Area(*B, *first)), 0);

    // Marked with a band and deleted after the question, they are gone in both windows.
    const TRect firstInB = Area(*B, *first), secondInB = Area(*B, *second);
    J.Drag(*A, A->WorldToScreen(-80, 140), A->WorldToScreen(80, 60));
    EXPECT_EQ(A->Marks().Iterate().size(), 2u);
    J.Expect(
        "Achtung", [](TDialogDriver& d) { d.Click(1); }, "Körper löschen?");
    J.Menu(*Frame, {"Körper", "Löschen"});
    ASSERT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Frame->Scene()->Bodies.Size(), 1u);
    EXPECT_EQ(Ink(J, *B, firstInB), 0);
    EXPECT_EQ(Ink(J, *B, secondInB), 0);
    EXPECT_GT(Ink(J, *B, Area(*B, *Body("Würfel 3"))), 0) << "the cube left stays";
    EXPECT_FALSE(J.MenuItemEnabled(*Frame, {"Körper", "Löschen"}));
}

} // namespace
} // namespace ot
