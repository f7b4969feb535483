// The text body dialog: the font dialog it opens at once, the stored font, depth and
// subdivision, the inputs it refuses, and the body that OK builds from the text the edit holds.

#include "designer/generators/text/text_koerper_dialog.h"

#include "core/dialogs/platform_hosts.h"
#include "designer/generators/text/text_koerper.h"
#include "platform/gui/font_dialog.h"
#include "platform/gui/string_table.h"
#include "platform/system/win_ini.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/text_body_resources.h"
#include "resources/shell/shell_resources.h"
#include "tests/support/journey.h"
#include "tests/support/painted_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QFontDialog>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// The mnemonic letters of a dialog table, in reading order.
void CollectMnemonics(const TControlDef& def, std::string& letters) {
    // Takes the letter after the first '&' and lower-cases it, so that "&Ok" and "&Open" both give
    // 'o' and count as a clash.
    const std::size_t amp = def.Text.find('&');
    // A text without '&', or with one as its last character, adds nothing. The size test keeps amp
    // + 1 inside the text, and the cast to unsigned char is needed because tolower is undefined
    // for negative char values.
    if (amp != std::string::npos && amp + 1 < def.Text.size())
        letters += static_cast<char>(std::tolower(static_cast<unsigned char>(def.Text[amp + 1])));
    // The parent's letter comes before those of its children, and siblings follow in table order.
    for (const TControlDef& child : def.Children) CollectMnemonics(child, letters);
}

// Ok and Cancel serve twice: as the buttons to click and as the values that Execute returns, which
// the tests compare with Result.
constexpr int Ok = 1, Cancel = 2, TextEdit = 101, FaceName = 102, ChooseFont = 103, PrecisionEdit = 121,
              PrecisionBar = 123, DepthEdit = 131;
constexpr const char* Section = "Scenova";

// Both helpers end the font dialog through QDialog itself, without a button. The cast is
// unchecked, so they fit only a driver whose widget is a QDialog.
void AcceptFont(TDialogDriver& d) { static_cast<QDialog*>(d.Widget())->accept(); }
void CancelFont(TDialogDriver& d) { static_cast<QDialog*>(d.Widget())->reject(); }

class TextDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        // The three string tables are merged first and handed over as one, before a test creates a
        // dialog.
        TStringTable strings = CommonStrings();
        strings.Merge(ShellStrings());
        strings.Merge(scenova::TextBodyStrings());
        SetProgramStrings(strings);
        RegisterCommonArtwork();
        // The settings file lies in the journey's temporary directory. Two calls of Run in one
        // test share it, which is how the second dialog finds what the first one stored.
        Profile = J.TempDir() / "WIN.INI";
    }

    // The dialog with its first font dialog answered; then the answer.
    std::unique_ptr<TTextKoerper> Run(std::function<void(TDialogDriver&)> fontAnswer,
                                      std::function<void(TDialogDriver&, TTextKoerperDialog&)> answer) {
        TTextKoerperDialog dialog(nullptr, Profile);
        // The font dialog comes first, over the dialog.
        J.Expect(std::string(FontDialogTitle), std::move(fontAnswer));
        // The lambda holds answer and dialog by reference. Both live until Run returns, and
        // Execute comes back before that.
        J.Expect("Textkörper", [&](TDialogDriver& d) { answer(d, dialog); });
        Result = dialog.Execute();
        EXPECT_TRUE(J.AllExpectationsMet());
        // The body is moved out of the dialog before the dialog is destroyed at the end of Run, so
        // the caller owns it.
        return dialog.TakeResult();
    }

    TJourney J;
    std::filesystem::path Profile;
    // The value of the latest Execute, kept here because Run itself returns the body. A second Run
    // overwrites it.
    int Result = 0;
};

std::size_t Triangles(const TNetzKoerper& body) {
    std::size_t n = 0;
    for (const TNetz& net : body.Nets) n += net.Triangles().Size();
    return n;
}

TEST_F(TextDialogTest, OkBuildsTheTextTheEditHoldsAndKeepsTheSettings) {
    // The status dialog carries the dialog's caption; its text is control 102.
    test::TPaintedTexts painted("Textkörper");
    // No settings were written yet, so the values checked first are the built-in ones: depth 20.00
    // and precision 2.
    auto body = Run(AcceptFont, [this](TDialogDriver& d, TTextKoerperDialog& dialog) {
        EXPECT_EQ(d.Text(TextEdit), "Text");
        EXPECT_EQ(d.Text(DepthEdit), "20.00");
        EXPECT_EQ(d.ScrollPos(PrecisionBar), 2);
        EXPECT_NE(d.Text(FaceName), "-----") << "the face chosen in the font dialog";
        ASSERT_NE(dialog.PreviewFont(), nullptr);
        d.Fill(TextEdit, "Ab");
        EXPECT_EQ(dialog.PreviewText(), "Ab");
        // A paste changes the text without a key: OK still takes it.
        dialog.SetText(TextEdit, "OO");
        d.ScrollTo(PrecisionBar, 3);
        d.Fill(DepthEdit, "-5");
        J.Settle(20);
        d.Click(Ok);
    });
    EXPECT_EQ(Result, Ok);
    ASSERT_TRUE(body);
    // The recorder was created before Run, so it was there while the status dialog was painted.
    // The steps name "O" and not "A" or "b", which proves that OK read the edit's text and not the
    // last typed one.
    const auto shown = painted.Of(102);
    for (const char* step :
         {"Erzeuge Grundfläche von O", "Erzeuge Deckflächen", "Erzeuge Seitenfläche von O"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), step), shown.end()) << step;
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == "Textkörper") << "the status dialog is gone";
    auto nets = std::vector<const TNetz*>{};
    for (const TNetz& n : body->Nets) nets.push_back(&n);
    ASSERT_EQ(nets.size(), 3u);
    TVektor min, max;
    body->GetBoundingBox(min, max);
    // The depth of -5 shows as an extent of 5 along z, whichever side of the front the back lies
    // on.
    EXPECT_NEAR(max.c - min.c, 5.0, 1e-5) << "a negative depth is accepted";
    EXPECT_NEAR((body->Frame.Origin - body->GetCenter()).Length(), 0, 1e-9);
    // Two "O"s: two outer contours and two holes, each bridged, so no face covers a hole.
    body->ComputeFaceNormals();
    // The first net is the front. With a positive depth it looks towards +z; with a negative one
    // the back lies on the +z side, so the front must look towards -z to stay outward.
    for (const TDreieck& t : nets[0]->Triangles()) ASSERT_LT(t.FaceNormal.c, 0) << "turned with the depth";

    // Opened after Run has returned, so that it reads the file as the dialog left it. The typed
    // "-5" is stored with two decimals, as "-5.00".
    TWinIni ini(Profile);
    EXPECT_EQ(ini.Get(Section, "LastFontPrecision", ""), "3");
    EXPECT_EQ(ini.Get(Section, "LastFontDepth", ""), "-5.00");
    const std::string font = ini.Get(Section, "LastFontData", "");
    // Searching backwards from index 0 can match at index 0 alone, so this tests for a leading
    // '-': "-45,0,700,Arial" gives 0, "60,0,700,Arial" gives npos.
    EXPECT_EQ(font.rfind('-', 0), 0u) << font << ": the em height of the chosen font";
    // The built-in black Arial, as the face that stands in for it offers it.
    EXPECT_NE(font.find(",700,Liberation Sans"), std::string::npos) << font;

    // The next dialog starts from the stored values.
    Run(AcceptFont, [](TDialogDriver& d, TTextKoerperDialog& dialog) {
        EXPECT_EQ(d.Text(DepthEdit), "-5.00");
        EXPECT_EQ(dialog.Precision(), 3);
        d.Click(Cancel);
    });
    EXPECT_EQ(Result, Cancel);
}

TEST_F(TextDialogTest, RefusesOkWithoutFontOrWithAnUnreadableDepth) {
    auto body = Run(CancelFont, [this](TDialogDriver& d, TTextKoerperDialog& dialog) {
        EXPECT_EQ(d.Text(FaceName), "-----");
        EXPECT_EQ(dialog.PreviewFont(), nullptr);
        // The expected message is announced before the click that raises it, and likewise the font
        // dialog before the click on ChooseFont.
        J.ExpectMessage("Fehler", "Kein Font geladen!");
        d.Click(Ok);
        EXPECT_TRUE(d.Widget()->isVisible());
        J.Expect(std::string(FontDialogTitle), AcceptFont);
        d.Click(ChooseFont);
        ASSERT_NE(dialog.PreviewFont(), nullptr);
        d.Fill(DepthEdit, "abc");
        J.ExpectMessage("Fehler", "Fehlerhafte Eingabe!");
        d.Click(Ok);
        EXPECT_TRUE(d.Widget()->isVisible());
        // An empty depth keeps the one before.
        d.Fill(DepthEdit, "");
        d.Fill(TextEdit, "I");
        d.Click(Ok);
    });
    ASSERT_TRUE(body);
    TVektor min, max;
    body->GetBoundingBox(min, max);
    // Neither "abc" nor the empty text replaced the depth, so the initial 20.00 is used.
    EXPECT_NEAR(max.c - min.c, 20.0, 1e-5);
    // The letter is one rectangle: its 4 corners give 4 - 2 = 2 triangles for the front and as
    // many for the back, its 4 edges two side triangles apiece, 12 in all.
    EXPECT_EQ(Triangles(*body), 2u + 2u + 8u) << "an I: front and back of two triangles, four sides";
    // Cancel writes the keys too.
    std::filesystem::remove(Profile);
    // The OK above has already written the keys. With the file removed, a depth found afterwards
    // can come only from this cancelled dialog.
    Run(CancelFont, [](TDialogDriver& d, TTextKoerperDialog&) { d.Click(Cancel); });
    EXPECT_EQ(TWinIni(Profile).Get(Section, "LastFontDepth", ""), "20.00");
}

TEST(TextKoerperDialog, StoredFontNeedsAllFourFieldsAndItsFaceIsBounded) {
    struct TCase {
        const char* Stored;
        int Height, Weight;
        const char* Face;
    };
    // A missing field or an unreadable height discards the whole entry, even a readable weight:
    // "x,0,700,Courier" gives 60, 900 and Arial. The face is cut by characters and not by bytes:
    // both long names end after 31 characters, though the one with umlauts then takes 41 bytes in
    // UTF-8.
    const TCase cases[] = {
        {"60,0,700,Times New Roman", 60, 700, "Times New Roman"},
        {"-40,0,400,Liberation Serif", -40, 400, "Liberation Serif"},
        {"60,0,700", 60, 900, "Arial"},
        {"", 60, 900, "Arial"},
        {"x,0,700,Courier", 60, 900, "Arial"},
        {"50,0,400,A Face Name Far Longer Than Any Font Can Hold", 50, 400,
         "A Face Name Far Longer Than Any"},
        {"50,0,400,Größe Größe Größe Größe Größe Größe", 50, 400, "Größe Größe Größe Größe Größe G"},
    };
    for (const TCase& c : cases) {
        const TFontRequest f = TTextKoerperDialog::InitialFont(c.Stored);
        EXPECT_EQ(f.Height, c.Height) << c.Stored;
        EXPECT_EQ(f.Weight, c.Weight) << c.Stored;
        EXPECT_EQ(f.Face, c.Face) << c.Stored;
    }
    // A value cut short anywhere, or with a byte changed, gives the built-in font or whole fields.
    const std::string stored = "-45,0,700,Times New Roman";
    // '\0' stands for a plain cut after n bytes; the other values replace byte n and keep the
    // rest. With n = 3 and 'x' the text becomes "-45x0,700,Times New Roman". At n = size the entry
    // stays whole.
    for (std::size_t n = 0; n <= stored.size(); ++n) {
        for (char changed : {'\0', ',', 'x', '\xFF'}) {
            std::string damaged = stored.substr(0, n);
            if (n < stored.size() && changed != '\0') damaged += changed + stored.substr(n + 1);
            const TFontRequest f = TTextKoerperDialog::InitialFont(damaged);
            // The size is in bytes while the limit is in characters, hence the factor of two for
            // letters such as 'ö'.
            EXPECT_LE(f.Face.size(), 2 * TTextKoerperDialog::MaxFaceChars) << damaged;
            EXPECT_FALSE(f.Face.empty()) << damaged;
        }
    }
}

TEST(TextKoerperDialog, MnemonicsAreDistinct) {
    std::string letters;
    CollectMnemonics(scenova::TextKoerperDialogDef().Body, letters);
    // find gives the first place of a letter, which equals i only if the letter did not occur
    // earlier: in "aba" the last 'a' is found at 0, not 2.
    for (std::size_t i = 0; i < letters.size(); ++i)
        EXPECT_EQ(letters.find(letters[i]), i) << "'" << letters[i] << "' in " << letters;
}

} // namespace
} // namespace ot
