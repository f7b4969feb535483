// The function-body dialog: the defaults of its modes, its templates, the input it refuses with
// its messages, the body it builds and the input it remembers; and the input model apart from
// the dialog, over all 22 templates.

#include "core/dialogs/platform_hosts.h"
#include "designer/generators/function/funktions_koerper_dialog.h"
#include "platform/gui/string_table.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/function_body_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <string>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;
using namespace scenova::FunctionBodyControl;
namespace Field = scenova::FunctionField;

// The button ids double as the values Execute returns, which is why Result can be compared with Ok
// and Cancel.
constexpr int Ok = 1, Cancel = 2;
constexpr const char* Caption = "Funktionskörper";

// Counts the first net only. That is the whole body as long as the grid sits in one net, which the
// (steps + 1) products below rely on.
std::size_t VertexCount(const TNetzKoerper& body) { return body.Nets.First()->Vertices().Size(); }

// Each test gets a fresh fixture, so Remembered starts empty. Within a test it outlives the single
// dialogs and carries accepted input from one Run to the next.
class FunktionsKoerperDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        TStringTable strings = CommonStrings();
        strings.Merge(scenova::FunctionBodyStrings());
        SetProgramStrings(strings);
        RegisterCommonArtwork();
    }

    // Runs the dialog with the answer; the body it built, null after Cancel.
    std::unique_ptr<TFunktionsKoerper> Run(std::function<void(TDialogDriver&)> answer) {
        // The answer has to be registered before Execute, because it runs while the dialog is open
        // and Execute returns only after the answer has closed it.
        J.Expect(Caption, std::move(answer));
        TFunktionsKoerperDialog dialog(nullptr, Remembered);
        Result = dialog.Execute();
        EXPECT_TRUE(J.AllExpectationsMet());
        // The body has to be taken out here, before the local dialog is destroyed. The caller then
        // owns it.
        return dialog.TakeResult();
    }

    // Relies on FieldControls and the input sharing one index order. The printed index tells which
    // field differs.
    static void ExpectTexts(TDialogDriver& d, const TFunktionsKoerperEingabe& in, const std::string& what) {
        for (std::size_t i = 0; i < Field::Count; ++i)
            EXPECT_EQ(d.Text(FieldControls[i]), in[i]) << what << " " << i;
    }

    TJourney J;
    // The dialog writes here only when OK accepts the input. Empty means that nothing has been
    // accepted yet.
    std::optional<TFunktionsKoerperEingabe> Remembered;
    int Result = 0;
};

TEST_F(FunktionsKoerperDialogTest, OpensOnTheHeightFieldAndEachModeWritesItsDefaults) {
    Run([](TDialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(101));
        ExpectTexts(d, TFunktionsKoerperEingabe::Defaults(0), "first open");
        EXPECT_EQ(d.Text(105), "0");
        EXPECT_EQ(d.Text(107), "F");
        EXPECT_EQ(d.Items(Templates).size(), 22u);
        EXPECT_EQ(d.Items(Templates).front(), "Welle1");
        EXPECT_EQ(d.Items(Templates).back(), "Strudel");
        EXPECT_EQ(d.SelectedIndex(Templates), -1);
        // The dialog opens in 101, and the order 103, 102, 104, 101 makes every click a real
        // change of mode, including the way back to the first one.
        struct {
            int Radio;
            const char *Name1, *Name2;
            bool Coordinates;
        } const modes[] = {
            {103, "s", "w", true}, {102, "w1", "w2", false}, {104, "v1", "v2", true}, {101, "x", "z", false}};
        for (const auto& m : modes) {
            // A text that is no default proves that the click rewrites the field and does not
            // merely leave it alone.
            d.Fill(105, "stale");
            d.Click(m.Radio);
            const std::string what = "mode " + std::to_string(m.Radio);
            for (int id = FirstMode; id <= LastMode; ++id) EXPECT_EQ(d.IsChecked(id), id == m.Radio) << what;
            // The mode is the radio's distance from FirstMode: 101 stands for mode 0 and 104 for
            // mode 3.
            ExpectTexts(d, TFunktionsKoerperEingabe::Defaults(m.Radio - FirstMode), what);
            EXPECT_EQ(d.Text(Name1), m.Name1) << what;
            EXPECT_EQ(d.Text(Name2), m.Name2) << what;
            // The three coordinate formulas can be edited in modes 103 and 104 only, while F in
            // 105 is open in all four.
            for (int id : {106, 107, 108}) EXPECT_EQ(d.IsEnabled(id), m.Coordinates) << what;
            EXPECT_TRUE(d.IsEnabled(105)) << what;
        }
        d.Click(Cancel);
    });
    EXPECT_EQ(Result, Cancel);
    EXPECT_FALSE(Remembered);
}

TEST_F(FunktionsKoerperDialogTest, TemplatesSetTheirModeWithItsDefaultsAndThenTheirTexts) {
    Run([](TDialogDriver& d) {
        // Kugel must replace this text too, which shows that a template resets the fields of its
        // mode and not only the radio button.
        d.Fill(122, "stale");
        d.Select(Templates, 6); // Kugel: mode 1 and all of its defaults
        EXPECT_TRUE(d.IsChecked(102));
        EXPECT_FALSE(d.IsChecked(101));
        ExpectTexts(d, TFunktionsKoerperEingabe::Defaults(1), "Kugel");
        EXPECT_EQ(d.Text(Name1), "w1");

        d.Select(Templates, 10); // Torus keeps mode 2's second range
        EXPECT_TRUE(d.IsChecked(103));
        EXPECT_EQ(d.Text(105), "5");
        EXPECT_EQ(d.Text(106), "20*sin(s)");
        EXPECT_EQ(d.Text(121), "0");
        EXPECT_EQ(d.Text(123), "2*pi");
        EXPECT_EQ(d.Text(122), "0");
        EXPECT_EQ(d.Text(124), "2*pi");
        EXPECT_EQ(d.Text(126), "30");
        EXPECT_EQ(d.Text(127), "8");
        // Kugel's mode had disabled this field, so choosing a template has to update the enabled
        // states just as a click on the radio does.
        EXPECT_TRUE(d.IsEnabled(106));
        d.Click(Cancel);
    });
}

// Each refusal names the first input that fails, in the order of the checks, and keeps the
// dialog open with the user's texts.
TEST_F(FunktionsKoerperDialogTest, RefusedInputShowsItsMessageAndKeepsTheDialogOpen) {
    // A formula knows only the names of its mode: "x" is fine for F in mode 101 but refused in
    // 102, where the parameters are w1 and w2. "0.5" fails as a scale because only the whole part
    // counts, which is 0.
    struct {
        int Mode;
        int Edit;
        const char* Text;
        const char* Message;
    } const cases[] = {
        {101, 111, "0.5", "bei Skalierung"},
        {101, 111, "abc", "bei Skalierung"},
        {101, 111, "-3", "bei Skalierung"},
        {101, 126, "0", "bei Schritte v1"},
        {101, 127, "", "bei Schritte v2"},
        {101, 121, "sqrt(-1)", "bei Startwerte"},
        {101, 122, "2x", "bei Startwerte"},
        {101, 123, "w", "bei Endwerte"},
        {101, 124, "1/0", "bei Endwerte"},
        {101, 105, "sin (x)", "bei F"},
        {102, 105, "x", "bei F"},
        {103, 106, "x)+1", "bei x"},
        {104, 107, "2*-v1", "bei y"},
        {104, 108, "v1+v5", "bei z"},
    };
    Run([&](TDialogDriver& d) {
        for (const auto& c : cases) {
            // The click restores the mode's defaults and so clears the bad text of the previous
            // case. Exactly one field is wrong each time, and the message can be pinned to it.
            d.Click(c.Mode);
            d.Fill(c.Edit, c.Text);
            // The box opens from inside the click on OK, so its answer must be waiting before that
            // click.
            J.Expect(
                "Fehler!", [](TDialogDriver& box) { box.Enter(); }, c.Message);
            d.Click(Ok);
            J.Settle();
            EXPECT_TRUE(J.AllExpectationsMet()) << c.Text;
            EXPECT_TRUE(d.Widget()->isVisible()) << c.Text;
            EXPECT_EQ(d.Text(c.Edit), c.Text);
        }
        d.Click(Cancel);
    });
    EXPECT_EQ(Result, Cancel);
    EXPECT_FALSE(Remembered) << "refused input is not remembered";
}

// OK builds the body (7.9 scales by 7, 300 steps build 249), frames it at its centre, and
// remembers the input; a later Cancel changes nothing of it.
TEST_F(FunktionsKoerperDialogTest, OkBuildsTheBodyAndTheDialogRemembersTheAcceptedInput) {
    auto body = Run([](TDialogDriver& d) {
        // The mode comes first, since choosing it overwrites the texts filled in below.
        d.Click(104);
        d.Fill(105, "v1+v2");
        d.Fill(106, "v1");
        d.Fill(107, "F");
        d.Fill(108, "v2");
        d.Fill(126, "300");
        d.Fill(127, "2");
        d.Fill(111, "7.9");
        d.Click(Ok);
    });
    EXPECT_EQ(Result, Ok);
    ASSERT_TRUE(body);
    // 300 steps are cut to 249, giving 250 points, and 2 steps give 3, so 750 vertices in all.
    EXPECT_EQ(VertexCount(*body), 250u * 3u);
    TVektor min, max;
    body->GetBoundingBox(min, max);
    EXPECT_EQ(min, TVektor(0, 0, 0));
    // With a scale of 7, x = v1 ends at 10 * 7 = 70 and y = v1 + v2 at (10 + 10) * 7 = 140.
    EXPECT_NEAR(max.a, 70, 1e-9);
    EXPECT_NEAR(max.b, 140, 1e-9);
    EXPECT_EQ(body->Frame.Origin, body->GetCenter());
    EXPECT_EQ(body->Frame.X, TVektor(1, 0, 0));
    ASSERT_TRUE(Remembered);
    EXPECT_EQ(Remembered->Mode, 3);
    // The text is remembered as typed, not as the 7 that was used.
    EXPECT_EQ((*Remembered)[Field::Scaling], "7.9");

    // A copy is needed because the next dialogs work on Remembered itself; comparing it with
    // itself would prove nothing.
    const TFunktionsKoerperEingabe accepted = *Remembered;
    auto cancelled = Run([&](TDialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(104));
        EXPECT_FALSE(d.IsChecked(101));
        ExpectTexts(d, accepted, "reopened");
        EXPECT_TRUE(d.IsEnabled(106));
        // These edits must be lost with Cancel. The third dialog checks that they never reached
        // Remembered.
        d.Click(101);
        d.Fill(105, "1");
        d.Click(Cancel);
    });
    EXPECT_FALSE(cancelled);
    Run([&](TDialogDriver& d) {
        EXPECT_TRUE(d.IsChecked(104));
        ExpectTexts(d, accepted, "after Cancel");
        d.Click(Cancel);
    });
}

// Every template builds without the dialog, with (steps + 1) points per parameter, at most 250.
TEST(FunktionsKoerperEingabeTest, EveryTemplateBuilds) {
    for (const auto& t : scenova::FunctionTemplates()) {
        const auto in = TFunktionsKoerperEingabe::FromTemplate(t);
        auto built = BuildFunktionsKoerper(in);
        ASSERT_TRUE(built.Body) << t.Name << ": " << built.Error;
        // The cut comes before the + 1. Torus with 30 and 8 steps needs 31 * 9 = 279 vertices.
        const auto points = [](const std::string& steps) { return std::min(std::stoul(steps), 249ul) + 1; };
        EXPECT_EQ(VertexCount(*built.Body), points(in[Field::Steps1]) * points(in[Field::Steps2])) << t.Name;
        TVektor min, max;
        built.Body->GetBoundingBox(min, max);
        EXPECT_TRUE(min.IsFinite() && max.IsFinite()) << t.Name;
        // Catches a template whose points all collapse into one spot, which would still pass the
        // vertex count.
        EXPECT_GT((max - min).Length(), 1.0) << t.Name;
    }
}

} // namespace
} // namespace ot
