// The two small dialogs that no command opens: the step count with its option, and the scene
// name of a script.

#include "designer/editors/events/rotations_parameter_dialog.h"
#include "designer/editors/events/script_szene_dialog.h"
#include "tests/designer/shell/dialog_checks.h"

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// Runs the rotation parameter dialog and the script scene dialog and checks what they show, refuse
// and hand back. The first writes its step count and option into the caller's variables on Ok and
// leaves them alone on Cancel. The second just shows a name and reports whether it has been set
// up.
constexpr int Ok = 1, Cancel = 2, StepsEdit = 101, OptionBox = 102, Text = 101;

class SmallDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { test::UseDesignerResources(); }
    TJourney J;
};

TEST_F(SmallDialogsTest, StepsFromTwoToHundredAndTheOption) {
    // Neither value is a normal result, so a write by the dialog is easy to see. The dialog shows
    // 10 steps and a checked box regardless.
    std::int16_t steps = 0, option = 7;
    J.Expect("Rotationsparameter", [&](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Text(StepsEdit), "10");
        EXPECT_TRUE(d.IsChecked(OptionBox));
        struct TCase {
            const char* Text;
            // The title tells the two refusals apart: text without a number, or a number outside 2
            // to 100. 99999999999 does not fit 32 bits and still has to count as out of range.
            const char* Title; // of the refusal
        } const refused[] = {{"", "Eingabefehler"},
                             {"viele", "Eingabefehler"},
                             {"1", "Falsche Schrittzahl"},
                             {"101", "Falsche Schrittzahl"},
                             {"99999999999", "Falsche Schrittzahl"}};
        for (const auto& c : refused) {
            d.Fill(StepsEdit, c.Text);
            J.Expect(c.Title, [](TDialogDriver& m) { m.Click(Ok); });
            d.Click(Ok);
            EXPECT_TRUE(d.Widget()->isVisible()) << c.Text;
        }
        EXPECT_EQ(steps, 0) << "nothing stored while refused";
        d.Fill(StepsEdit, "100");
        d.Click(OptionBox);
        d.Click(Ok);
    });
    EXPECT_EQ(TRotationsParameterDialog(nullptr, steps, option).Execute(), Ok);
    EXPECT_EQ(steps, 100);
    EXPECT_EQ(option, 0);

    J.Expect("Rotationsparameter", [&](TDialogDriver& d) {
        d.Fill(StepsEdit, "2");
        d.Click(Cancel);
    });
    EXPECT_EQ(TRotationsParameterDialog(nullptr, steps, option).Execute(), Cancel);
    EXPECT_EQ(steps, 100);
    J.Expect("Rotationsparameter", [&](TDialogDriver& d) {
        // The leading number counts and the rest is ignored, so this is 2, the lower limit.
        d.Fill(StepsEdit, "2 Schritte");
        d.Click(Ok);
    });
    TRotationsParameterDialog(nullptr, steps, option).Execute();
    EXPECT_EQ(steps, 2);
    // option was 0 before this run and the box was not touched: it starts checked whatever the
    // variable holds.
    EXPECT_EQ(option, 1);
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(SmallDialogsTest, TheScriptSceneShowsItsNameOrNoEntry) {
    for (const char* name : {"würfel.szn", ""}) {
        // A named object, because its state is asked both before and after Execute.
        TScriptSzeneDialog dialog(nullptr, name);
        EXPECT_FALSE(dialog.IsSetUp());
        J.Expect("Szene des Scripts", [&](TDialogDriver& d) {
            test::ExpectNothingClipped(d);
            EXPECT_EQ(d.Text(Text), *name ? name : "<Kein Eintrag>");
            d.Click(Ok);
        });
        EXPECT_EQ(dialog.Execute(), Ok);
        EXPECT_TRUE(dialog.IsSetUp());
    }
}

} // namespace
} // namespace ot
