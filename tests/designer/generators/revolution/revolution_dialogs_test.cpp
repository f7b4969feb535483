// The step dialog of the surface of revolution and the pull parameter dialog.

#include "core/dialogs/platform_hosts.h"
#include "designer/generators/revolution/pull_parameter_dialog.h"
#include "designer/generators/revolution/sor_generierung_dialog.h"
#include "platform/gui/string_table.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

class RevolutionDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        // Strings and artwork are in place before a test creates a dialog, and the expectations
        // find each window by its title.
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
    }
    TJourney J;
};

TEST_F(RevolutionDialogs, StepsShowTheCallersValuesAndOkWritesThemBack) {
    // 20 lies inside the range of 3 to 99 and 150 above it, which covers both the plain and the
    // clamped case.
    std::int16_t total = 20, support = 150;
    bool keep = true;
    J.Expect("SOR-Generierung", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(101), "20");
        EXPECT_EQ(d.Text(111), "99"); // clamped to the range
        EXPECT_EQ(d.Text(112), "3");
        EXPECT_EQ(d.Text(114), "99");
        EXPECT_TRUE(d.IsChecked(120));
        d.Fill(101, "42");
        d.Click(120);
        d.Click(1);
    });
    EXPECT_EQ(TSorGenerierungDialog(nullptr, total, support, keep).Execute(), IdOk);
    EXPECT_EQ(total, 42);
    // Nobody typed in this field, yet OK replaces the caller's 150 with the clamped value it
    // showed.
    EXPECT_EQ(support, 99);
    EXPECT_FALSE(keep);

    // Cancel leaves the values alone.
    J.Expect("SOR-Generierung", [](TDialogDriver& d) {
        d.Fill(101, "7");
        d.Escape();
    });
    EXPECT_EQ(TSorGenerierungDialog(nullptr, total, support, keep).Execute(), IdCancel);
    // The 7 typed before Escape is dropped, and the 42 from the first run stays.
    EXPECT_EQ(total, 42);
}

TEST_F(RevolutionDialogs, PullParameterRefusesNoNumberAndZero) {
    float value = 1.0f;
    J.Expect("Pull-Parameter", [this](TDialogDriver& d) {
        // The opening text is not the caller's 1.0.
        EXPECT_EQ(d.Text(213), "10.00");
        // -0.000001 is refused like 0, so values very close to zero count as zero.
        for (const char* refused : {"0", "-0.000001"}) {
            J.Expect("Falscher Parameter", [](TDialogDriver& m) { m.Enter(); });
            d.Fill(213, refused);
            d.Click(1);
        }
        // Text that is no number gets a message of its own, apart from the one for zero.
        J.Expect("Eingabefehler", [](TDialogDriver& m) { m.Enter(); });
        d.Fill(213, "");
        d.Click(1);
        d.Fill(213, "-3.5");
        d.Click(1);
    });
    // A single Execute spans all four clicks on OK: three are refused with the dialog still open,
    // and the fourth closes it.
    EXPECT_EQ(TPullParameterDialog(nullptr, value).Execute(), IdOk);
    EXPECT_TRUE(J.AllExpectationsMet());
    // -3.5 is exact in a float, so plain equality holds.
    EXPECT_EQ(value, -3.5f);
}

} // namespace
} // namespace ot
