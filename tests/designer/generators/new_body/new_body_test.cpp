// The new-body dialog: the inputs each type offers, the values it refuses, and the bodies it
// names, adds and places.

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "core/scene/user_prompt.h"
#include "designer/generators/new_body/neuer_koerper_dialog.h"
#include "platform/gui/string_table.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/new_body_resources.h"
#include "resources/shell/shell_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// These two ids double as the values Execute returns, so the tests compare Result with them.
constexpr int Ok = 1, Cancel = 2;
// Value inputs: the frame's text is the caption, and the second id is the field the user types in.
constexpr int V1Frame = 181, V1 = 182, V2Frame = 185, V2 = 186;
// Step inputs: the edit shows the bar's position as text, and Min and Max label the ends of the
// range, 3 and 100.
constexpr int S1Frame = 145, S1Edit = 141, S1Bar = 144, S1Min = 142, S1Max = 143;
constexpr int S2Frame = 155, S2Edit = 151, S2Bar = 154, S2Min = 152, S2Max = 153;

// Confirms every name it is shown, or cancels; notes what it was asked.
class TNamePrompt : public TUserPrompt {
public:
    // The preset is noted before the decision, so a refused name counts in Asked as well. On
    // acceptance it comes back unchanged, which lets a test compare the body's name with the
    // proposed one.
    std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view preset) override {
        Asked.emplace_back(preset);
        if (!Accept) return std::nullopt;
        return std::string(preset);
    }
    void ShowMessage(std::string_view, std::string_view text, TMessageIcon) override {
        Messages.emplace_back(text);
    }
    // One prompt serves all dialogs of a test, so flipping this between two runs decides the later
    // one, while Asked keeps the names of both.
    bool Accept = true;
    std::vector<std::string> Asked, Messages;
};

class NewBodyTest : public ::testing::Test {
protected:
    // The three string sets are merged before they become the program's table, and that happens
    // before a dialog exists. The tests recognise the dialog and its captions by their German
    // texts.
    void SetUp() override {
        InstallPlatformHosts();
        TStringTable strings = CommonStrings();
        strings.Merge(ShellStrings());
        strings.Merge(scenova::NewBodyStrings());
        SetProgramStrings(strings);
        RegisterCommonArtwork();
    }

    // Runs the dialog with the answer and returns the body it added.
    TKoerper* Run(std::function<void(TDialogDriver&)> answer, const TVektor& at = {},
                  const TNewBodyGenerators& generators = {}) {
        // The answer is queued before Execute, which comes back only after the answer has closed
        // the dialog.
        J.Expect("Körpertyp", std::move(answer));
        // Scene and Prompt belong to the fixture, so bodies and asked names pile up when a test
        // calls this more than once.
        TNeuerKoerperDialog dialog(nullptr, Scene, at, Prompt, generators);
        // The member keeps the closing button, whereas the function returns the body, null if none
        // was made. That pointer is still used after the dialog is destroyed, because an added
        // body lives on in Scene.Bodies.
        Result = dialog.Execute();
        EXPECT_TRUE(J.AllExpectationsMet());
        return dialog.Result();
    }

    TJourney J;
    TSzene Scene;
    TNamePrompt Prompt;
    int Result = 0;
};

TEST_F(NewBodyTest, OpensWithNoTypeAndEveryInputResetAndGreyed) {
    TNewBodyGenerators some;
    // Having a generator is what makes type 116 selectable. This one yields nothing, but the
    // dialog is cancelled before it would matter.
    some.Maze = [](TWindow&) { return std::unique_ptr<TKoerper>(); };
    Run(
        [](TDialogDriver& d) {
            // The type buttons have the consecutive ids 102 to 117.
            for (int id = 102; id <= 117; ++id) EXPECT_FALSE(d.IsChecked(id)) << id;
            for (int id : {V1Frame, V1, V2Frame, V2, S1Frame, S2Frame}) {
                EXPECT_EQ(d.Text(id), " ---") << id;
                EXPECT_FALSE(d.IsEnabled(id)) << id;
            }
            for (int id : {S1Edit, S1Bar, S2Edit, S2Bar}) EXPECT_FALSE(d.IsEnabled(id)) << id;
            // A reset bar stands at 3, the low end of its range, not at 0.
            EXPECT_EQ(d.ScrollPos(S1Bar), 3);
            EXPECT_EQ(d.ScrollPos(S2Bar), 3);
            EXPECT_EQ(d.Text(S1Min), "3");
            EXPECT_EQ(d.Text(S2Max), "100");
            // Types whose generators the designer lacks are greyed; the others offered.
            for (int id : {112, 113, 114, 117}) EXPECT_FALSE(d.IsEnabled(id)) << id;
            for (int id : {102, 103, 108, 110, 111, 115, 116}) EXPECT_TRUE(d.IsEnabled(id)) << id;
            d.Click(Cancel);
        },
        {}, some);
    EXPECT_EQ(Result, Cancel);
}

TEST_F(NewBodyTest, EachTypeShowsItsCaptionsAndDefaults) {
    struct TCase {
        int Type;
        const char *V1Caption, *V1Text, *V2Caption, *V2Text, *S1Caption;
        int S1;
        const char* S2Caption;
        int S2;
    };
    // The checks for greyed inputs below compare this pointer and not its text, so a row must name
    // this variable for an unused input. A literal " ---" written into a row could count as a
    // caption in use.
    const char* none = " ---";
    // An unused step is expected at 3. Type 109, for example, starts with height 120.0, radius
    // 40.0 and step 12, and its second step is back at 3.
    const TCase cases[] = {
        {102, "Höhe", "100.0", none, none, none, 3, none, 3},
        {103, "Höhe", "100.0", none, none, none, 3, none, 3},
        {104, "Radius", "100.0", none, none, none, 3, none, 3},
        {105, "Radius", "100.0", "Höhe", "0.0", none, 3, none, 3},
        {106, "Radius", "100.0", none, none, none, 3, none, 3},
        {107, "Höhe", "200.0", "Radius", "100.0", "Schrittweite", 10, "-", 3},
        {108, "Radius", "50.0", none, none, "Schrittweite", 10, none, 3},
        {109, "Höhe", "120.0", "Radius", "40.0", "Schrittweite", 12, none, 3},
        {110, "Radius 1", "60.0", "Radius 2", "20.0", "Schrittweite 1", 24, "Schrittweite 2", 12},
        {111, "Höhe", "200.0", "Radius", "100.0", none, 3, none, 3},
        {112, "Windungszahl", "3.0", none, none, "Schrittweite 1", 70, "Schrittweite 2", 10},
        {115, none, none, none, none, none, 3, none, 3},
    };
    TNewBodyGenerators all;
    // Type 112 is the one row that depends on a generator; without it the button would be greyed
    // and could not be chosen.
    all.Snail = [](double, int, int) { return std::unique_ptr<TKoerper>(); };
    Run(
        [&](TDialogDriver& d) {
            // Walk from a type with every input to each of the others, so that leftovers show.
            for (const auto& c : cases) {
                // Type 110 leaves 60.0, 20.0, 24 and 12 in the four inputs. If the change to type
                // 102 missed the first bar, it would still read 24 where the row wants 3.
                d.Click(110);
                d.Click(c.Type);
                for (int id = 102; id <= 117; ++id)
                    EXPECT_EQ(d.IsChecked(id), id == c.Type) << c.Type << " " << id;
                std::string what = "type " + std::to_string(c.Type);
                EXPECT_EQ(d.Text(V1Frame), c.V1Caption) << what;
                EXPECT_EQ(d.Text(V1), c.V1Text) << what;
                EXPECT_EQ(d.IsEnabled(V1), c.V1Caption != none) << what;
                EXPECT_EQ(d.Text(V2Frame), c.V2Caption) << what;
                EXPECT_EQ(d.Text(V2), c.V2Text) << what;
                EXPECT_EQ(d.IsEnabled(V2), c.V2Caption != none) << what;
                EXPECT_EQ(d.Text(S1Frame), c.S1Caption) << what;
                EXPECT_EQ(d.ScrollPos(S1Bar), c.S1) << what;
                EXPECT_EQ(d.Text(S1Edit), std::to_string(c.S1)) << what;
                EXPECT_EQ(d.IsEnabled(S1Bar), c.S1Caption != none) << what;
                EXPECT_EQ(d.Text(S2Frame), c.S2Caption) << what;
                EXPECT_EQ(d.ScrollPos(S2Bar), c.S2) << what;
                // The caption "-" is a label without a usable input. Type 107 has it and gives
                // false here, type 108 has the placeholder and gives false too, and type 110 gives
                // true.
                const bool s2 = c.S2Caption != none && std::string(c.S2Caption) != "-";
                EXPECT_EQ(d.IsEnabled(S2Bar), s2) << what << ": the cone's second step stays greyed";
                EXPECT_EQ(d.IsEnabled(S2Frame), s2) << what;
            }
            d.Click(Cancel);
        },
        {}, all);
}

TEST_F(NewBodyTest, RefusedValuesKeepTheDialogOpenWithTheirMessage) {
    struct TCase {
        int Type, Field;
        const char* Text;
        const char* Message; // null: accepted
    };
    const char* range = "Wert muss  größer 0 und kleiner 1000 sein!";
    const char* bad = "Fehlerhafte Eingabe!";
    // The rows sit on both sides of each limit. For type 103 the limit 1000 itself is refused and
    // 999.99 passes, while at the low end 0.00001 still counts as zero and 0.00002 does not. Type
    // 105 keeps its default radius of 100, so a height of -100 is refused and -99 passes. Type 112
    // includes both of its limits, 1 and 5.
    const TCase cases[] = {
        {103, V1, "1000", range},
        {103, V1, "999.99", nullptr},
        {103, V1, "0.00001", range},
        {103, V1, "0.00002", nullptr},
        {103, V1, "0", range},
        {103, V1, "-5", range},
        {103, V1, "abc", bad},
        {103, V1, "", bad},
        {109, V2, "1000", range},
        {109, V2, "x", bad},
        {105, V2, "-100", "Höhe muß größer (-Radius) und kleiner 1000 sein !"},
        {105, V2, "-99", nullptr},
        {105, V2, "1000", "Höhe muß größer (-Radius) und kleiner 1000 sein !"},
        {112, V1, "0.5", "Eingabe muss zwischen 1 und 5 liegen!"},
        {112, V1, "5.01", "Eingabe muss zwischen 1 und 5 liegen!"},
        {112, V1, "1", nullptr},
        {112, V1, "5", nullptr},
        {110, V2, "200", nullptr}, // a tube wider than the ring is built as it is
    };
    TNewBodyGenerators gen;
    std::vector<double> windings;
    // Noting the winding count shows which entries get as far as the generator. An empty mesh is
    // enough of a body to be named and added.
    gen.Snail = [&](double w, int, int) {
        windings.push_back(w);
        return std::make_unique<TNetzKoerper>();
    };
    for (const auto& c : cases) {
        // The scene keeps the bodies of earlier accepted rows, so each row is measured against the
        // size at its own start.
        const std::size_t before = Scene.Bodies.Size();
        TKoerper* body = Run(
            [&](TDialogDriver& d) {
                d.Click(c.Type);
                d.Fill(c.Field, c.Text);
                if (c.Message) {
                    // The message must be expected before the click that raises it.
                    J.ExpectMessage("Fehler", c.Message);
                    d.Click(Ok);
                    // The refusal must leave the dialog usable, and the Cancel click that follows
                    // is what ends the run and gives the Result checked below.
                    EXPECT_TRUE(d.Widget()->isVisible()) << c.Text;
                    EXPECT_EQ(d.Text(c.Field), c.Text) << "the user's text stays";
                    d.Click(Cancel);
                } else {
                    d.Click(Ok);
                }
            },
            {}, gen);
        std::string what = std::to_string(c.Type) + " " + c.Text;
        if (c.Message) {
            EXPECT_EQ(Result, Cancel) << what;
            EXPECT_EQ(body, nullptr) << what;
            EXPECT_EQ(Scene.Bodies.Size(), before) << what;
        } else {
            EXPECT_EQ(Result, Ok) << what;
            ASSERT_NE(body, nullptr) << what;
            EXPECT_EQ(Scene.Bodies.Size(), before + 1) << what;
        }
    }
    // Of the four rows of type 112 just the two accepted ones arrive here, in table order; 0.5 and
    // 5.01 were stopped before the generator ran.
    EXPECT_EQ(windings, (std::vector<double>{1.0, 5.0}));
}

TEST_F(NewBodyTest, BodiesAreNamedAfterTheirTypeAndCentredOnTheInsertionPoint) {
    struct TCase {
        int Type;
        const char* Name;
    };
    // The order of the rows matters. The second cuboid becomes "Quader 2" although other types
    // came between, so numbers run per type. It also has to stay last, because the size check
    // after the loop measures the newest body.
    const TCase cases[] = {{102, "Tetraeder 1"},  {103, "Quader 1"},    {104, "Oktaeder 1"},
                           {105, "Dodekaeder 1"}, {106, "Ikosaeder 1"}, {107, "Kegel 1"},
                           {108, "Kugel 1"},      {109, "Zylinder 1"},  {110, "Torus 1"},
                           {111, "Pyramide 1"},   {103, "Quader 2"}};
    // Three different coordinates, one of them negative, expose swapped axes and lost signs.
    const TVektor at{12.5, -40, 7};
    for (const auto& c : cases) {
        TKoerper* body = Run(
            [&](TDialogDriver& d) {
                d.Click(c.Type);
                d.Click(Ok);
            },
            at);
        // The lines below dereference the body, so a missing one has to end the test here.
        ASSERT_NE(body, nullptr) << c.Name;
        EXPECT_EQ(body->Name, c.Name);
        EXPECT_EQ(Prompt.Asked.back(), c.Name) << "the user confirms the numbered name";
        EXPECT_EQ(Scene.Bodies.First(), body) << "the new body heads the body list";
        TVektor centre = body->GetCenter();
        EXPECT_NEAR(centre.a, at.a, 1e-9) << c.Name;
        EXPECT_NEAR(centre.b, at.b, 1e-9) << c.Name;
        EXPECT_NEAR(centre.c, at.c, 1e-9) << c.Name;
    }
    // The cube of value 100 has edges of 100.
    TVektor lo, hi;
    // First() is the cube from the last row, as new bodies go to the head. It is centred on the
    // insertion point and spans -37.5 to 62.5 on the first axis, hence the check of differences
    // and not of coordinates.
    Scene.Bodies.First()->GetBoundingBox(lo, hi);
    EXPECT_NEAR(hi.a - lo.a, 100, 1e-9);
    EXPECT_NEAR(hi.c - lo.c, 100, 1e-9);
}

TEST_F(NewBodyTest, NoBodyResultsWithoutTypeOnCancelledNameOrEmptySubDialog) {
    // OK with no type closes and makes nothing.
    EXPECT_EQ(Run([](TDialogDriver& d) { d.Click(Ok); }), nullptr);
    // OK is reported although nothing was made, so a caller has to look at the body pointer and
    // not at the button alone.
    EXPECT_EQ(Result, Ok);
    // A cancelled name drops the body.
    Prompt.Accept = false;
    EXPECT_EQ(Run([](TDialogDriver& d) {
                  d.Click(108);
                  d.Click(Ok);
              }),
              nullptr);
    EXPECT_EQ(Result, Ok);
    // The single entry also proves that the run without a type asked for no name.
    EXPECT_EQ(Prompt.Asked, std::vector<std::string>{"Kugel 1"});
    // A maze whose own dialog was cancelled: no name is asked.
    Prompt.Accept = true;
    TNewBodyGenerators gen;
    // A null body is how a generator reports that its own dialog was cancelled.
    gen.Maze = [](TWindow&) { return std::unique_ptr<TKoerper>(); };
    EXPECT_EQ(Run(
                  [](TDialogDriver& d) {
                      d.Click(116);
                      d.Click(Ok);
                  },
                  {}, gen),
              nullptr);
    EXPECT_EQ(Result, Ok);
    // Still the one name from the sphere's run.
    EXPECT_EQ(Prompt.Asked.size(), 1u);
    EXPECT_TRUE(Scene.Bodies.Empty());
}

TEST_F(NewBodyTest, MeshEditorOpensOnTheNamedBodyInTheScene) {
    TNewBodyGenerators gen;
    std::vector<std::string> opened;
    gen.MeshEditor = [&](TNetzKoerper& body, const TVektor& at) {
        bool inScene = false;
        // Comparing addresses shows that the editor gets the very body in the scene, not a copy,
        // and gets it after it was added.
        for (auto& b : Scene.Bodies) inScene = inScene || &b == &body;
        EXPECT_TRUE(inScene);
        EXPECT_EQ(at.b, 5);
        opened.push_back(body.Name);
    };
    // Run takes its answer by value, so this one lambda can serve both runs.
    auto makeMesh = [](TDialogDriver& d) {
        d.Click(115);
        d.Click(Ok);
    };
    TKoerper* body = Run(makeMesh, {0, 5, 0}, gen);
    ASSERT_NE(body, nullptr);
    // The name is read while the editor is being opened, so the body must have been named by then.
    EXPECT_EQ(opened, std::vector<std::string>{"Netzkörper 1"});
    // With the name refused no editor opens on a body that is gone.
    Prompt.Accept = false;
    EXPECT_EQ(Run(makeMesh, {0, 5, 0}, gen), nullptr);
    EXPECT_EQ(opened.size(), 1u);
    // The one body left is that of the first run; the refused one was not added.
    EXPECT_EQ(Scene.Bodies.Size(), 1u);
}

} // namespace
} // namespace ot
