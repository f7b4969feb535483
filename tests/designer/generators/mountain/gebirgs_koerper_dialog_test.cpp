// The mountain dialog: its defaults, the fields it refuses with their messages and defaults, the
// preview and the body that OK leaves.

#include "designer/generators/mountain/gebirgs_koerper_dialog.h"

#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "platform/gui/string_table.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/mountain_resources.h"
#include "resources/shell/shell_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// The mnemonic letters of a dialog table, in reading order.
void CollectMnemonics(const TControlDef& def, std::string& letters) {
    const std::size_t amp = def.Text.find('&');
    // An ampersand at the very end marks no letter. The cast to unsigned char is needed because
    // tolower is undefined for negative values, which a plain char can have for letters outside
    // ASCII.
    if (amp != std::string::npos && amp + 1 < def.Text.size())
        letters += static_cast<char>(std::tolower(static_cast<unsigned char>(def.Text[amp + 1])));
    // The control's own letter comes before those of its children, which keeps the reading order.
    for (const TControlDef& child : def.Children) CollectMnemonics(child, letters);
}

// Ok and Cancel are both the button ids and the values Execute returns. The input fields are 101
// subdivisions, 102 sea level, 103 snow line, 104 steepness, 105 height distribution and 106 start
// number.
constexpr int Ok = 1, Cancel = 2, PreviewButton = 109, Net = 107, Painter = 108;

class MountainDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        TStringTable strings = CommonStrings();
        strings.Merge(ShellStrings());
        strings.Merge(scenova::MountainStrings());
        // The tables are merged before they are installed, so that the dialog finds its own texts
        // as well as the common ones it shares with the shell.
        SetProgramStrings(strings);
        RegisterCommonArtwork();
    }

    // Runs one dialog from opening to closing. The answer plays the user and has to end with a
    // click that closes the dialog, since Execute does not return before that. The body is empty
    // after Cancel.
    std::unique_ptr<TNetzKoerper> Run(std::function<void(TDialogDriver&, TGebirgsKoerperDialog&)> answer) {
        TGebirgsKoerperDialog dialog(nullptr);
        // The expectation must be in place before Execute, which blocks until the dialog is
        // closed. Capturing by reference works because the answer runs while this call is still
        // active.
        J.Expect("Gebirgskörper", [&](TDialogDriver& d) { answer(d, dialog); });
        Result = dialog.Execute();
        EXPECT_TRUE(J.AllExpectationsMet());
        // The dialog is local, so the body is taken out of it before it goes.
        return dialog.TakeResult();
    }

    TJourney J;
    // Keeps what Execute returned, for the checks a test makes after Run.
    int Result = 0;
};

TEST_F(MountainDialogTest, OkWithTheDefaultsBuildsTheSharedMountainDirectly) {
    auto body = Run([](TDialogDriver& d, TGebirgsKoerperDialog& dialog) {
        const char* defaults[] = {"5", "0", "30", "5.0", "0.5", "42"};
        for (int id = 101; id <= 106; ++id) EXPECT_EQ(d.Text(id), defaults[id - 101]) << id;
        EXPECT_TRUE(d.IsChecked(Net));
        EXPECT_FALSE(d.IsChecked(Painter));
        // No preview was asked for, so the body that OK leaves cannot come from one.
        EXPECT_EQ(dialog.PreviewBody(), nullptr);
        d.Click(Ok);
    });
    EXPECT_EQ(Result, Ok);
    ASSERT_TRUE(body);
    std::size_t triangles = 0, vertices = 0;
    for (const TNetz& n : body->Nets) triangles += n.Triangles().Size(), vertices += n.Vertices().Size();
    // Five subdivisions give 32 x 32 cells with two triangles each, 2048 in all. Without sharing
    // there would be 6144 vertices.
    EXPECT_EQ(triangles, 2u * 32 * 32);
    EXPECT_LT(vertices, triangles) << "the final body shares its vertices";
}

TEST_F(MountainDialogTest, RefusedFieldsShowTheirMessageAndGetTheirDefaultBack) {
    struct TCase {
        int Field;
        const char* Text;
        const char* Title;
        const char* Message;
        const char* Default;
    };
    // The title tells the two kinds of refusal apart: "Fehler!" for a number out of range,
    // "Fehler" for a text that is not accepted as a number. The value 1e308 falls under the second
    // kind although it is written as a number.
    const TCase cases[] = {
        {101, "0", "Fehler!", "Die Zahl der Unterteilungen muß zwischen 1 und 6 liegen!", "5"},
        {101, "7", "Fehler!", "Die Zahl der Unterteilungen muß zwischen 1 und 6 liegen!", "5"},
        {101, "", "Fehler", "Fehlerhafte Eingabe!", "5"},
        {102, "128", "Fehler!", "Meereshöhe muß zwischen -128 und +127 liegen!", "0"},
        {103, "-129", "Fehler!", "Schneegrenze muß zwischen -128 und +127 liegen!", "30"},
        {104, "0", "Fehler!", "Steilheit muß größer 0.0 sein!", "5.0"},
        {104, "abc", "Fehler", "Fehlerhafte Eingabe!", "5.0"},
        {104, "1e308", "Fehler", "Fehlerhafte Eingabe!", "5.0"},
        {105, "1.01", "Fehler!", "Höhenverteilung muß zwischen 0.0 und 1.0 liegen!", "0.5"},
        {106, "32768", "Fehler!", "Startzahl muß zwischen 0 und 32767 liegen!", "42"},
    };
    for (const TCase& c : cases) {
        auto body = Run([&](TDialogDriver& d, TGebirgsKoerperDialog& dialog) {
            d.Fill(102, "-5"); // accepted before the refused field, and kept
            d.Fill(c.Field, c.Text);
            // The message appears during the click, so it has to be expected beforehand.
            J.ExpectMessage(c.Title, c.Message);
            d.Click(PreviewButton);
            EXPECT_EQ(dialog.PreviewBody(), nullptr) << c.Text;
            EXPECT_EQ(d.Text(c.Field), c.Default) << c.Text;
            // When the sea level itself is the refused field, its -5 has been overwritten and the
            // default 0 stands there instead.
            if (c.Field != 102) {
                EXPECT_EQ(d.Text(102), "-5");
            }
            // The refused text was replaced by the default, so it is entered again to send OK
            // through the same check as the preview button.
            J.ExpectMessage(c.Title, c.Message);
            d.Fill(c.Field, c.Text);
            d.Click(Ok);
            EXPECT_TRUE(d.Widget()->isVisible()) << "a refused OK keeps the dialog open";
            // The refused OK left the dialog open; without this click Execute would not return.
            d.Click(Cancel);
        });
        EXPECT_EQ(Result, Cancel);
        EXPECT_FALSE(body);
    }
}

TEST_F(MountainDialogTest, BoundsAreAcceptedAndThePreviewFollowsTheValues) {
    auto body = Run([](TDialogDriver& d, TGebirgsKoerperDialog& dialog) {
        // The values sit on the limits themselves: just one step further, 0 subdivisions or a
        // start number of 32768, is refused.
        d.Fill(101, "1");
        d.Fill(102, "-128");
        d.Fill(103, "127");
        d.Fill(105, "1.0");
        d.Fill(106, "32767");
        d.Click(PreviewButton);
        ASSERT_NE(dialog.PreviewBody(), nullptr);
        std::size_t triangles = 0, vertices = 0;
        for (const TNetz& n : dialog.PreviewBody()->Nets)
            triangles += n.Triangles().Size(), vertices += n.Vertices().Size();
        EXPECT_EQ(triangles, 8u);
        // 2 x 2 cells give 8 triangles, each with three vertices of its own.
        EXPECT_EQ(vertices, 24u) << "the preview does not share vertices";
        EXPECT_EQ(dialog.Values().StartNumber, 32767u);
        EXPECT_EQ(dialog.Values().Distribution, 1.0);
        // The display mode switches with the radios; the preview window draws in it.
        d.Click(Painter);
        EXPECT_EQ(dialog.PreviewMode(), TDisplayMode::PainterWhite);
        d.Click(Net);
        EXPECT_EQ(dialog.PreviewMode(), TDisplayMode::FullWireFrame);
        // Changed after the preview and not previewed again: the 2 * 4 * 4 = 32 triangles expected
        // below can come only from OK reading the fields anew, as the preview had 8.
        d.Fill(101, "2");
        d.Click(Ok);
    });
    ASSERT_TRUE(body);
    std::size_t triangles = 0;
    for (const TNetz& n : body->Nets) triangles += n.Triangles().Size();
    EXPECT_EQ(triangles, 32u) << "OK builds anew from the values at OK time";
}

TEST_F(MountainDialogTest, PreviewWindowShowsTheWholeLandscape) {
    Run([this](TDialogDriver& d, TGebirgsKoerperDialog& dialog) {
        d.Click(PreviewButton);
        J.Settle(50);
        TGebirgsVorschauWindow* view = dialog.PreviewWindow();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->Is3D());
        const TPoint size = view->ClientSize();
        EXPECT_GE(size.X, TGebirgsKoerperDialog::PreviewWidth - 40);
        TVektor min, max;
        const_cast<TNetzKoerper*>(dialog.PreviewBody())->GetBoundingBox(min, max);
        // The three bits of k choose the lower or upper bound on each axis, so k = 5 gives max.a,
        // min.b, max.c. With all eight corners of the box inside the window, the landscape between
        // them is inside too.
        for (int k = 0; k < 8; ++k) {
            const TVektor corner{k & 1 ? max.a : min.a, k & 2 ? max.b : min.b, k & 4 ? max.c : min.c};
            const TPoint p = view->ProjectPoint(corner);
            EXPECT_GE(p.X, 0);
            EXPECT_LE(p.X, size.X);
            EXPECT_GE(p.Y, 0);
            EXPECT_LE(p.Y, size.Y);
        }
        // Something was drawn into the picture: not every pixel is the background.
        const QImage shot = J.Grab(*view);
        int dark = 0;
        // Every second pixel in both directions is enough to find the dark lines of the wire
        // frame, the mode a new dialog starts in.
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) dark += qGray(shot.pixel(x, y)) < 128;
        EXPECT_GT(dark, 50);
        d.Click(Cancel);
    });
    EXPECT_EQ(Result, Cancel);
}

TEST(GebirgsKoerperDialog, MnemonicsAreDistinct) {
    std::string letters;
    CollectMnemonics(scenova::GebirgsKoerperDialogDef().Body, letters);
    // Finding a letter gives its first position, which equals i only when the letter has not
    // occurred before. In "aba" the last letter is found at 0 instead of 2. The letters are in
    // lower case, so A and a clash.
    for (std::size_t i = 0; i < letters.size(); ++i)
        EXPECT_EQ(letters.find(letters[i]), i) << "'" << letters[i] << "' in " << letters;
}

} // namespace
} // namespace ot
