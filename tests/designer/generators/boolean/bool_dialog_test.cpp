// The boolean operations dialog: what it offers, when OK refuses, and what it does to the scene.

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "core/scene/user_prompt.h"
#include "designer/generators/boolean/bool_dialog.h"
#include "platform/gui/string_table.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/boolean_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;
using namespace scenova::BoolControl;

// Plays a user's answers into the boolean operations dialog and checks what becomes of the scene.
// Each test passes Run a callback that works the controls; Run registers it, executes the dialog
// over the fixture's three cubes and returns the end code, after which Result and Names() show the
// outcome. The prompt double answers the question for the new body's name without a window: it
// returns the suggested name, or nothing when Accept is false.
class TNamePrompt : public TUserPrompt {
public:
    std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view preset) override {
        // Recorded before Accept is looked at, so a refused prompt counts too, and an empty list
        // means that no name was asked for.
        Asked.emplace_back(preset);
        if (!Accept) return std::nullopt;
        return std::string(preset);
    }
    void ShowMessage(std::string_view, std::string_view, TMessageIcon) override {}
    bool Accept = true;
    std::vector<std::string> Asked;
};

class BoolDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        TStringTable strings = CommonStrings();
        strings.Merge(scenova::BooleanStrings());
        SetProgramStrings(strings);
        RegisterCommonArtwork();
        // Scene order: "C" far away, then "B", then "A" (bodies enter at the front).
        A = AddCube("A", {0, 0, 0}, 100);
        // Overlaps A in a block of 50 x 60 x 70, so union, difference and intersection of the two
        // all have volume.
        B = AddCube("B", {50, 40, 30}, 100);
        // Starts at 1000 while A ends at 100, so the intersection of the two is empty.
        Far = AddCube("C", {1000, 0, 0}, 10);
    }

    TKoerper* AddCube(const char* name, const TVektor& low, double edge) {
        auto body = std::make_unique<TNetzKoerper>();
        auto net = std::make_unique<TNetz>();
        net->AddBox(low, low + TVektor(edge, edge, edge), true);
        body->AppendNets(std::move(net));
        body->Name = name;
        // Taken before the move empties body. The scene owns the body from then on, so the pointer
        // is good only while the body stays there.
        TKoerper* raw = body.get();
        Scene.AddBody(std::move(body));
        return raw;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const TKoerper& body : Scene.Bodies) out.push_back(body.Name);
        return out;
    }

    // Runs the dialog with the answer; the code it ended with.
    int Run(std::function<void(TDialogDriver&)> answer, TKoerper* preset1, TKoerper* preset2) {
        // The answer has to be waiting before Execute, which returns only once the dialog has
        // ended.
        J.Expect("Boolsche Operationen", std::move(answer));
        TBoolDialog dialog(nullptr, nullptr, Scene, preset1, preset2, Prompt);
        const int code = dialog.Execute();
        // Without this check, a dialog that never ran its answer would skip the expectations
        // inside the callback unnoticed.
        EXPECT_TRUE(J.AllExpectationsMet());
        Result = dialog.Result();
        return code;
    }

    TJourney J;
    TSzene Scene;
    TNamePrompt Prompt;
    TKoerper *A = nullptr, *B = nullptr, *Far = nullptr, *Result = nullptr;
};

TEST_F(BoolDialogTest, OffersTheScenesBodiesWithThePresetsAndAddition) {
    EXPECT_EQ(
        Run(
            [](TDialogDriver& d) {
                EXPECT_EQ(d.Items(Body1), (std::vector<std::string>{"C", "B", "A"}));
                EXPECT_EQ(d.Items(Body2), (std::vector<std::string>{"C", "B", "A"}));
                // A went in first and was pushed back by B and C, so it sits at index 2 and B at
                // 1.
                EXPECT_EQ(d.SelectedIndex(Body1), 2);
                EXPECT_EQ(d.SelectedIndex(Body2), 1);
                EXPECT_TRUE(d.IsChecked(Addition));
                EXPECT_FALSE(d.IsChecked(Subtraktion) || d.IsChecked(Schnittmenge));
                EXPECT_FALSE(d.IsChecked(DeleteSources));
                for (const char* text : {"Körper 1", "Körper 2", "Operationstyp", "Ursprungskörper löschen"})
                    EXPECT_NE(d.AllText().find(text), std::string::npos) << text;
                d.Escape();
            },
            A, B),
        IdCancel);
    // Cancel changes nothing.
    EXPECT_EQ(Names(), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(Result, nullptr);
}

TEST_F(BoolDialogTest, OkWithOneBodyTwiceStaysOpenAndDoesNothing) {
    EXPECT_EQ(Run(
                  [](TDialogDriver& d) {
                      // Index 2 is A, which the preset has already chosen as body 1.
                      d.Select(Body2, 2);
                      d.Click(IdOk);
                      EXPECT_TRUE(d.Widget()->isVisible());
                      // A refused OK leaves the dialog running, so the callback has to end it
                      // itself; hence IdCancel below.
                      d.Escape();
                  },
                  A, B),
              IdCancel);
    EXPECT_EQ(Names(), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(BoolDialogTest, WithoutPresetsNothingIsSelectedAndOkWaitsForAChoice) {
    EXPECT_EQ(Run(
                  [](TDialogDriver& d) {
                      EXPECT_EQ(d.SelectedIndex(Body1), -1);
                      EXPECT_EQ(d.SelectedIndex(Body2), -1);
                      d.Click(IdOk);
                      EXPECT_TRUE(d.Widget()->isVisible());
                      // One body chosen is not enough either.
                      d.Select(Body1, 2);
                      d.Click(IdOk);
                      EXPECT_TRUE(d.Widget()->isVisible());
                      d.Escape();
                  },
                  nullptr, nullptr),
              IdCancel);
    EXPECT_EQ(Names(), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(Result, nullptr);
}

TEST_F(BoolDialogTest, DeletingTheSourcesLeavesTheNamedResultAlone) {
    EXPECT_EQ(Run(
                  [](TDialogDriver& d) {
                      d.Click(Subtraktion);
                      d.Click(DeleteSources);
                      d.Click(IdOk);
                  },
                  A, B),
              IdOk);
    ASSERT_NE(Result, nullptr);
    EXPECT_EQ(Prompt.Asked, (std::vector<std::string>{"Subtraktion 1"}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Subtraktion 1", "C"}));
    // Without the sources kept, the result lies where they were.
    TVektor min, max;
    Result->GetBoundingBox(min, max);
    // B cuts away only the corner of A beyond (50, 40, 30), so the result still spans A's full
    // width of 0 to 100, moved by 0.001.
    EXPECT_NEAR(min.a, 0.001, 1e-9);
    EXPECT_NEAR(max.a, 100.001, 1e-9);
}

TEST_F(BoolDialogTest, ACancelledNameStillLeavesAUniqueName) {
    // Occupies the first number, so the new body has to become "Addition 2".
    AddCube("Addition 1", {2000, 0, 0}, 1);
    Prompt.Accept = false;
    EXPECT_EQ(Run([](TDialogDriver& d) { d.Click(IdOk); }, A, B), IdOk);
    ASSERT_NE(Result, nullptr);
    EXPECT_EQ(Result->Name, "Addition 2");
    // The sources stay and the result lies beside them.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Addition 2", "Addition 1", "C", "B", "A"}));
    TVektor min, max;
    Result->GetBoundingBox(min, max);
    // A's low edge at 0, plus the 0.001 shift, plus the 200 that sets the result apart from kept
    // sources.
    EXPECT_NEAR(min.a, 200.001, 1e-9);
}

TEST_F(BoolDialogTest, AnEmptyResultKeepsTheSourcesAndAddsNothing) {
    EXPECT_EQ(Run(
                  [](TDialogDriver& d) {
                      d.Click(Schnittmenge);
                      d.Click(DeleteSources);
                      d.Click(IdOk);
                  },
                  A, Far),
              IdOk);
    // The dialog still ends with IdOk here, so only the null Result tells that no body was made.
    // The ticked DeleteSources has no effect in this case.
    EXPECT_EQ(Result, nullptr);
    EXPECT_TRUE(Prompt.Asked.empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"C", "B", "A"}));
}

} // namespace
} // namespace ot
