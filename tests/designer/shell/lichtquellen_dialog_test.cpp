// The light sources dialog: stepping through the lights, storing on every switch, adding and
// deleting lights, and what it refuses.

#include "core/mesh/netz_koerper.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/shell/lichtquellen_dialog.h"
#include "tests/designer/shell/dialog_checks.h"

#include <algorithm>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// The literal 1 in the clicks below is the OK button, and 2 would be Cancel.
constexpr int New = 102, Delete = 103, Active = 107, X = 108, Y = 109, Name = 131;
constexpr int Number = 121, Bar = 122, Low = 123, High = 124, Red = 11101, Green = 11102;
constexpr const char* Title = "Lichtquellen";

class LightsDialog : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDesignerResources();
        // Cleared first so that the scene holds exactly the three lights made here, whatever it
        // started with.
        Scene.Lights.Clear();
        // Counting from 1 makes Light[i] the light the dialog shows as number i; Light[0] stays
        // null. The x position of 10 * i tells the lights apart even when their names change.
        for (int i = 1; i <= 3; ++i) {
            auto light = std::make_unique<TLichtquelle>(TVektor{10.0 * i, 0, 0}, TVektor{1, 1, 1});
            light->Name = "Lichtquelle " + std::to_string(i);
            // The pointer is taken before the move, since the list owns the light afterwards. It
            // must not be dereferenced once that light has been deleted or the list cleared.
            Light[i] = light.get();
            Scene.Lights.PushBack(std::move(light));
        }
        // A body with a name of its own, to show that a light's name is compared with those of
        // other lights and not of bodies.
        auto body = std::make_unique<TNetzKoerper>();
        body->Name = "Tisch";
        Scene.AddBody(std::move(body));
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (TKoerper& l : Scene.Lights) names.push_back(l.Name);
        return names;
    }
    TJourney J;
    TSzene Scene;
    TLichtquelle* Light[4] = {};
};

TEST_F(LightsDialog, OpensOnTheLastLightAndStoresTheShownOneOnEverySwitch) {
    // 0.29 * 100 comes out just below 29 in floating point, so cutting off the fraction would show
    // 28. The slider must stand at 29.
    Light[1]->SetColor(0.29, 0.5, 1);
    Light[1]->Active = true;
    J.Expect(Title, [&](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Text(Number), "3");
        EXPECT_EQ(d.Text(Low), "1");
        EXPECT_EQ(d.Text(High), "3");
        EXPECT_EQ(d.Text(Name), "Lichtquelle 3");
        EXPECT_EQ(d.Text(X), "30.00");
        EXPECT_EQ(d.ScrollPos(Red), 100);
        EXPECT_FALSE(d.IsChecked(Active));
        EXPECT_FALSE(d.Has(2)) << "no Cancel button";

        d.Fill(Name, "Decke");
        d.Fill(Y, "2.5");
        d.ScrollTo(Green, 50);
        d.Click(Active);
        // Leaving light 3 stores its fields, which is why the checks on Light[3] can follow while
        // the dialog is still open.
        d.ScrollTo(Bar, 1);
        J.Settle();
        EXPECT_EQ(Light[3]->Name, "Decke") << "stored on the switch";
        EXPECT_DOUBLE_EQ(Light[3]->GetPosition().b, 2.5);
        EXPECT_DOUBLE_EQ(Light[3]->Color.b, 0.505) << "(50 + 0.5) / 100";
        EXPECT_DOUBLE_EQ(Light[3]->Color.a, 1.0) << "100 is stored as 1, not 1.005";
        EXPECT_TRUE(Light[3]->Active);

        EXPECT_EQ(d.Text(Number), "1");
        EXPECT_EQ(d.Text(Name), "Lichtquelle 1");
        EXPECT_TRUE(d.IsChecked(Active));
        EXPECT_EQ(d.ScrollPos(Red), 29) << "shown alike however the light was reached";
        d.Escape();
    });
    // Escape returns IdCancel but does not take back what a switch has stored: the changes to
    // light 3 remain.
    EXPECT_EQ(TLichtquellenDialog(nullptr, Scene).Execute(), IdCancel);
    // Storing the slider at 29 would have made it (29 + 0.5) / 100 = 0.295, so an unchanged 0.29
    // proves that nothing was written.
    EXPECT_DOUBLE_EQ(Light[1]->Color.a, 0.29) << "Escape stores nothing of the light shown";
}

TEST_F(LightsDialog, ARefusedFieldKeepsTheLightOnShow) {
    // The member Title is the caption of the message box. The plain Title used inside the loop is
    // still the constant with the dialog's caption.
    struct TCase {
        int Field;
        const char* Text;
        const char* Title;
        const char* Message;
    };
    const TCase cases[] = {
        {X, "", "Eingabefehler", "gültige Zahl"},
        {Y, "abc", "Eingabefehler", "gültige Zahl"},
        {Name, "", "Fehler", "Leere Eingabe!"},
        {Name, "Lichtquelle 1", "Fehler", "Bezeichnung existiert bereits!"},
    };
    // The cases share one scene and open a new dialog each, so a refused entry that reached light
    // 3 would spoil the cases after it. The names and the position are therefore checked at the
    // end of each round.
    for (const auto& c : cases) {
        J.Expect(Title, [&](TDialogDriver& d) {
            d.Fill(c.Field, c.Text);
            J.ExpectMessage(c.Title, c.Message);
            d.ScrollTo(Bar, 1); // two steps, two notices: refused once
            J.Settle();
            // The first notice must be used up here, before the same one is announced again for
            // the OK button.
            EXPECT_TRUE(J.AllExpectationsMet());
            EXPECT_EQ(d.Text(Number), "3") << c.Text;
            // The refused switch puts the bar back from 1 to the light still shown.
            EXPECT_EQ(d.ScrollPos(Bar), 3);
            EXPECT_EQ(d.Text(c.Field), c.Text) << "the fields stay as typed";
            J.ExpectMessage(c.Title, c.Message);
            d.Click(1);
            EXPECT_TRUE(d.Widget()->isVisible()) << "OK refused alike";
            d.Escape();
        });
        TLichtquellenDialog(nullptr, Scene).Execute();
        EXPECT_TRUE(J.AllExpectationsMet());
        EXPECT_EQ(Names(), (std::vector<std::string>{"Lichtquelle 1", "Lichtquelle 2", "Lichtquelle 3"}));
        EXPECT_DOUBLE_EQ(Light[3]->GetPosition().a, 30);
    }

    J.Expect(Title, [](TDialogDriver& d) {
        d.Fill(Name, "Tisch");
        d.Click(1);
    });
    EXPECT_EQ(TLichtquellenDialog(nullptr, Scene).Execute(), IdOk);
    EXPECT_EQ(Light[3]->Name, "Tisch") << "a light may carry a body's name";
}

TEST_F(LightsDialog, NewAddsASwitchedOffLightAndDeleteTellsAtOnce) {
    // Kept to compare addresses only; a deleted light must not be reached through this list after
    // the callback.
    std::vector<TLichtquelle*> told;
    std::vector<std::string> toldNames; // read when told: the light is still alive
    bool inSceneWhenTold = false;
    TLichtquellenDialog dialog(nullptr, Scene, nullptr, [&](TLichtquelle& light) {
        told.push_back(&light);
        toldNames.push_back(light.Name);
        // Gathered with |= over all deletions, so a single light still found in the list is enough
        // to fail the check at the end.
        inSceneWhenTold |= std::any_of(Scene.Lights.begin(), Scene.Lights.end(),
                                       [&](const TKoerper& l) { return &l == &light; });
    });
    J.Expect(Title, [&](TDialogDriver& d) {
        d.Fill(Name, "Vorne"); // stored into light 3 before the new one is shown
        d.Click(New);
        J.Settle();
        // Named before the fields shown are stored: "Lichtquelle 3" was still taken then.
        EXPECT_EQ(Names(),
                  (std::vector<std::string>{"Lichtquelle 1", "Lichtquelle 2", "Vorne", "Lichtquelle 4"}));
        EXPECT_EQ(d.Text(Number), "4");
        EXPECT_EQ(d.Text(High), "4");
        EXPECT_EQ(d.Text(Name), "Lichtquelle 4");
        EXPECT_FALSE(d.IsChecked(Active)) << "a new light starts switched off";

        // Leaving the new light stores it unchanged. After light 1 is deleted, the list is
        // "Lichtquelle 2", "Vorne", "Lichtquelle 4", and the number stays 1.
        d.ScrollTo(Bar, 1);
        J.Settle();
        d.Click(Delete);
        J.Settle();
        EXPECT_EQ(told, std::vector<TLichtquelle*>{Light[1]}) << "told at once";
        EXPECT_EQ(d.Text(Number), "1");
        EXPECT_EQ(d.Text(Name), "Lichtquelle 2") << "the former light 2 is light 1";
        EXPECT_EQ(d.Text(High), "3");

        // Number 3 is now "Lichtquelle 4", the last one. With no light after it, deleting it moves
        // the dialog back to number 2.
        d.ScrollTo(Bar, 3);
        J.Settle();
        d.Click(Delete);
        J.Settle();
        EXPECT_EQ(d.Text(Number), "2");
        EXPECT_EQ(d.Text(Name), "Vorne");
        d.Click(Delete);
        J.Settle();
        d.Click(Delete); // the only light stays
        J.Settle();
        EXPECT_EQ(Names(), std::vector<std::string>{"Lichtquelle 2"});
        d.Click(1);
    });
    EXPECT_EQ(dialog.Execute(), IdOk);
    // Three names for four clicks on Delete: the last click, on the only light left, told nothing.
    EXPECT_EQ(toldNames, (std::vector<std::string>{"Lichtquelle 1", "Lichtquelle 4", "Vorne"}));
    EXPECT_FALSE(inSceneWhenTold) << "told once it has left the scene";
}

TEST_F(LightsDialog, AGivenLightIsShownAloneAndOtherEntriesOfTheListArePassedOver) {
    // A file may put a body into the light list; the dialog neither counts nor shows it.
    auto stray = std::make_unique<TNetzKoerper>();
    stray->Name = "Lichtquelle 2b";
    // The list now runs light 1, body, light 2, light 3. Its second entry is the body, yet number
    // 2 must be light 2, and the highest number stays 3 although there are four entries.
    Scene.Lights.InsertAfter(Light[1], std::move(stray));

    J.Expect(Title, [&](TDialogDriver& d) {
        EXPECT_EQ(d.Text(Number), "2");
        EXPECT_EQ(d.Text(High), "3");
        EXPECT_EQ(d.Text(Name), "Lichtquelle 2");
        // With a light given, the controls that would add, delete or switch lights are disabled,
        // while the fields and OK still work.
        for (int id : {New, Delete, Number, Bar}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        d.Fill(Name, "Lichtquelle 2b"); // the body's name is no light's
        d.Click(1);
    });
    EXPECT_EQ(TLichtquellenDialog(nullptr, Scene, Light[2]).Execute(), IdOk);
    EXPECT_EQ(Light[2]->Name, "Lichtquelle 2b");

    // Opened without a given light, the dialog can switch again. Light 2 and the body now share a
    // name, so the name alone no longer tells which was reached; the x position of 20 does.
    J.Expect(Title, [&](TDialogDriver& d) {
        d.ScrollTo(Bar, 2);
        J.Settle();
        EXPECT_EQ(d.Text(Name), "Lichtquelle 2b");
        EXPECT_EQ(d.Text(X), "20.00") << "the light, not the body";
        d.Escape();
    });
    TLichtquellenDialog(nullptr, Scene).Execute();
}

TEST_F(LightsDialog, ASceneWithoutLightsGetsOne) {
    // This destroys the lights made in SetUp, so the Light pointers must not be used in this test.
    Scene.Lights.Clear();
    J.Expect(Title, [&](TDialogDriver& d) {
        EXPECT_EQ(d.Text(Name), "Lichtquelle 1");
        EXPECT_EQ(d.Text(High), "1");
        EXPECT_FALSE(d.IsChecked(Active));
        d.Click(Delete); // nothing: the only light
        J.Settle();
        d.Escape();
    });
    TLichtquellenDialog(nullptr, Scene).Execute();
    // The light added on opening stays in the scene although the dialog was left with Escape.
    ASSERT_EQ(Scene.Lights.Size(), 1u);
    EXPECT_EQ(Scene.Lights.First()->Name, "Lichtquelle 1");
}

} // namespace
} // namespace ot
