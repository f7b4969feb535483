// The new-body dialog's "Funktionskörper": offered with the function-body dialog behind it, the
// body named after its type and centred on the insertion point; a cancelled function-body dialog
// adds nothing.

#include "core/dialogs/platform_hosts.h"
#include "core/scene/szene.h"
#include "core/scene/user_prompt.h"
#include "designer/generators/function/funktions_koerper_dialog.h"
#include "designer/generators/new_body/neuer_koerper_dialog.h"
#include "platform/gui/string_table.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/function_body_resources.h"
#include "resources/scenova/new_body_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// FunctionType is a control of the new-body dialog, Templates the list in the function-body
// dialog, and Torus an index into that list.
constexpr int Ok = 1, Cancel = 2, FunctionType = 113, Templates = 131, Torus = 10;

// Accepts whatever name is proposed, so a test sees the preset itself as the body's name and no
// prompt has to be answered.
class TAcceptingPrompt : public TUserPrompt {
public:
    std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view preset) override {
        return std::string(preset);
    }
    void ShowMessage(std::string_view, std::string_view, TMessageIcon) override {}
};

class NewFunctionBodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        TStringTable strings = CommonStrings();
        strings.Merge(scenova::NewBodyStrings());
        strings.Merge(scenova::FunctionBodyStrings());
        SetProgramStrings(strings);
        RegisterCommonArtwork();
        // Stands in for the program's own hook. The result of Execute can be ignored because
        // TakeResult is null after Cancel, and that null tells the new-body dialog that there is
        // nothing to add.
        Generators.FunctionBody = [this](TWindow& parent) -> std::unique_ptr<TKoerper> {
            TFunktionsKoerperDialog dialog(&parent, Remembered);
            dialog.Execute();
            return dialog.TakeResult();
        };
    }

    // Both answers are queued before the first dialog runs, since its OK opens the second one from
    // within. The outer dialog returns Ok even if the inner one is cancelled; only the null result
    // shows the difference. The pointer returned does not own the body, which lives in Scene.
    TKoerper* Run(std::function<void(TDialogDriver&)> answer) {
        J.Expect("Körpertyp", [](TDialogDriver& d) {
            EXPECT_TRUE(d.IsEnabled(FunctionType));
            d.Click(FunctionType);
            d.Click(Ok);
        });
        J.Expect("Funktionskörper", std::move(answer));
        TNeuerKoerperDialog dialog(nullptr, Scene, Insertion, Prompt, Generators);
        EXPECT_EQ(dialog.Execute(), Ok);
        EXPECT_TRUE(J.AllExpectationsMet());
        return dialog.Result();
    }

    TJourney J;
    TSzene Scene;
    TAcceptingPrompt Prompt;
    TNewBodyGenerators Generators;
    std::optional<TFunktionsKoerperEingabe> Remembered;
    // Three different values, none of them zero, so that a missing shift or a swapped axis cannot
    // pass unnoticed.
    const TVektor Insertion{10, -20, 30};
};

TEST_F(NewFunctionBodyTest, TheBodyIsNamedAndCentredOnTheInsertionPoint) {
    TKoerper* body = Run([](TDialogDriver& d) {
        d.Select(Templates, Torus);
        d.Click(Ok);
    });
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Name, "Funktionskörper 1");
    EXPECT_EQ(Scene.Bodies.First(), body);
    const TVektor c = body->GetCenter();
    // Compared with a tolerance because moving the body to the point adds rounding to its
    // coordinates.
    EXPECT_NEAR((c - Insertion).Length(), 0, 1e-9);
    EXPECT_NEAR((body->Frame.Origin - Insertion).Length(), 0, 1e-9) << "the frame travels with the body";
}

TEST_F(NewFunctionBodyTest, CancelInTheFunctionBodyDialogAddsNothing) {
    // Run also checks that the outer dialog ended with Ok, so this covers an accepted type whose
    // generator delivered no body.
    EXPECT_EQ(Run([](TDialogDriver& d) { d.Click(Cancel); }), nullptr);
    EXPECT_TRUE(Scene.Bodies.Empty());
}

} // namespace
} // namespace ot
