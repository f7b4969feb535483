/*
 * Runs the common dialogs with a scripted user and checks what they show, return and write back. A
 * test first registers with the journey which caption it expects and what to do there, then calls
 * Execute, which blocks while the handler reads, types and finally closes the dialog. The
 * expectation must therefore exist before the dialog opens, and a box that opens from inside
 * another needs its own expectation set within the outer handler. The last test needs no dialog
 * and compares the rendered message pictures pixel by pixel.
 */
#include "core/base/fatal.h"
#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/dialogs/platform_hosts.h"
#include "platform/gui/desktop.h"
#include "platform/gui/qt_bridge.h"
#include "platform/gui/string_table.h"
#include "resources/common/common_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>

#include <cstdlib>
#include <fstream>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// Ids of the texts that SetUp merges into the common strings; the dialogs below get their titles
// and texts by these numbers.
constexpr int Title = 900, Text = 901, LongText = 902, Prompt = 903, Label = 904;

class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TStringTable table = CommonStrings();
        table.Merge(
            {{Title, "Titel"},
             {Text, "Kurz."},
             {LongText, "Ein sehr langer Meldungstext, der bestimmt nicht in eine einzige Zeile des "
                        "Dialogs passt und deshalb umbrochen wird, ohne dass etwas abgeschnitten wird."},
             {Prompt, "Name:"},
             {Label, "Anzahl"}});
        // Strings and artwork are set before each test body, because the dialogs look both up by
        // id or name when they are built or shown.
        SetProgramStrings(table);
        RegisterCommonArtwork();
    }
    TJourney J;
};

TEST_F(DialogsTest, MessageDialogShowsItsIconAndAnswersOkOrCancel) {
    struct TCase {
        int Icon;
        bool PictureShown;
        bool PressEscape;
        int Result;
    };
    // Icon 0 hides the picture, while 99 still shows one. Escape answers 2 and the OK button 1,
    // whatever the icon.
    for (auto c : {TCase{0, false, false, 1}, TCase{64, true, true, 2}, TCase{16, true, false, 1},
                   TCase{99, true, true, 2}}) {
        // The handler may capture the loop variable by reference, as it runs during the Execute
        // call in the same pass.
        J.Expect("Titel", [&](TDialogDriver& d) {
            EXPECT_EQ(d.IsVisible(103), c.PictureShown) << c.Icon;
            EXPECT_EQ(d.Text(101), "Kurz.");
            if (c.PressEscape)
                d.Escape();
            else
                d.Click(1);
        });
        EXPECT_EQ(TMeldungDialog(nullptr, Title, Text, c.Icon).Execute(), c.Result) << c.Icon;
    }
    // A long text wraps and the dialog grows: every line of it stays readable.
    J.Expect("Titel", [](TDialogDriver& d) {
        auto* label = d.Widget()->findChild<QWidget*>("ctl_101");
        // The label must be at least as high as its text needs at the present width, and higher
        // than two lines, which proves that the text really wrapped.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_GT(label->height(), 2 * label->fontMetrics().height());
        d.Enter();
    });
    EXPECT_EQ(TMeldungDialog(nullptr, Title, LongText, 48).Execute(), 1);
}

TEST_F(DialogsTest, InputDialogChangesTheBufferOnlyOnOk) {
    std::string buffer = "vorher";
    J.Expect("Titel", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(101), "Name:");
        EXPECT_EQ(d.Text(111), "vorher");
        d.Enter();
    });
    EXPECT_EQ(TEingabeDialog(nullptr, Title, Prompt, buffer).Execute(), 1);
    EXPECT_EQ(buffer, "vorher");

    J.Expect("Titel", [](TDialogDriver& d) {
        // The new text is typed but dropped: Escape must leave the caller's string as it was.
        d.Fill(111, "geändert");
        d.Escape();
    });
    EXPECT_EQ(TEingabeDialog(nullptr, Title, Prompt, buffer).Execute(), 2);
    EXPECT_EQ(buffer, "vorher");

    J.Expect("Titel", [](TDialogDriver& d) {
        d.Fill(111, std::string(300, 'x'));
        d.Click(1);
    });
    TEingabeDialog(nullptr, Title, Prompt, buffer).Execute();
    EXPECT_EQ(buffer, std::string(255, 'x')) << "the edit takes at most 255 characters";
}

// A dialog that counts the slider's notifications.
class TSliderDialog : public TDialog {
public:
    // Control 102 is the edit, 103 the scroll bar, and 104 and 105 show the two ends of the range.
    // The slider is built after the base class, since it attaches to this dialog.
    TSliderDialog(std::int16_t min, std::int16_t max)
        : TDialog(nullptr, ScrollEditDialogDef()), Slider(*this, 102, 103, 104, 105, min, max) {
        On<TSliderChanged>(&TSliderDialog::Changed);
    }
    void Changed(const TSliderChanged&) { ++Notes; }
    TNumberSlider Slider;
    int Notes = 0;
};

TEST_F(DialogsTest, NumberSliderPullsInputIntoItsRange) {
    struct TCase {
        std::int16_t Min, Max;
        std::int16_t Start; // set from code before the user types
        bool Replace;       // the user selects the whole text and types over it
        std::string Typed;  // keys; \b deletes the character before the caret
        std::string After;  // the edit's text afterwards
        std::int16_t Value; // the thumb
        int Notes;          // notifications posted
    };
    // Input out of range is pulled in and posts nothing; accepted input posts one note. In the
    // second case, 0 typed after 15 makes 150, which becomes 99; in the last, 2 after 4 makes 42
    // and stands.
    const TCase cases[] = {
        {10, 99, 15, true, "2", "10", 10, 0},    // below the minimum at once
        {10, 99, 15, false, "0", "99", 99, 0},   // 150 is above the maximum
        {0, 99, 5, false, "\b", "0", 0, 0},      // emptied
        {-10, 10, 5, false, "-", "-10", -10, 0}, // only digits are a number
        {0, 99, 4, false, "2", "42", 42, 1},     // accepted: the edit keeps the user's text
    };
    for (const auto& c : cases) {
        TSliderDialog dlg(c.Min, c.Max);
        J.Expect("ScrollEditDialog", [&](TDialogDriver& d) {
            EXPECT_EQ(d.Text(104), std::to_string(c.Min));
            EXPECT_EQ(d.Text(105), std::to_string(c.Max));
            dlg.Slider.SetValue(c.Start);
            // Lets pending messages run before the counter is cleared, so that nothing caused by
            // SetValue is counted as the user's.
            J.Settle();
            dlg.Notes = 0;
            // Fill replaces the whole text, while Type adds keys at the caret, so the same key can
            // lead to different numbers.
            if (c.Replace)
                d.Fill(102, c.Typed);
            else
                d.Type(c.Typed, 102);
            // Notifications are posted rather than delivered at once; without settling, Notes
            // could be read too early.
            J.Settle();
            EXPECT_EQ(d.Text(102), c.After) << c.Start << "+" << c.Typed;
            EXPECT_EQ(dlg.Slider.GetValue(), c.Value) << c.Start << "+" << c.Typed;
            EXPECT_EQ(dlg.Notes, c.Notes) << c.Start << "+" << c.Typed;
            d.Click(2);
        });
        dlg.Execute();
    }

    TSliderDialog dlg(0, 99);
    J.Expect("ScrollEditDialog", [&](TDialogDriver& d) {
        dlg.Slider.SetValue(500);
        J.Settle();
        EXPECT_EQ(d.Text(102), "99");
        EXPECT_EQ(dlg.Notes, 0) << "setting from code posts nothing";
        // The thumb stands at 99 after the clamped 500, so dragging to 95 passes 98, 97, 96 and
        // 95: four notes.
        d.ScrollTo(103, 95);
        J.Settle();
        EXPECT_EQ(d.Text(102), "95");
        EXPECT_EQ(dlg.Notes, 4) << "every step of a drag is announced";
        dlg.Slider.SetRange(20, 10);
        EXPECT_EQ(dlg.Slider.Maximum(), 99) << "an empty range is ignored";
        // Narrowing the range pulls the value of 95 down to the new maximum and renews the label
        // of the upper end.
        dlg.Slider.SetRange(0, 50);
        EXPECT_EQ(dlg.Slider.GetValue(), 50);
        EXPECT_EQ(d.Text(105), "50");
        d.Click(2);
    });
    dlg.Execute();
}

TEST_F(DialogsTest, ScrollEditDialogClampsAndCancelKeepsTheValue) {
    // The start value lies above the maximum of 99. The dialog shows the clamped number, but the
    // variable keeps 150 until OK is chosen.
    std::int16_t value = 150;
    J.Expect("Titel", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(101), "Anzahl");
        EXPECT_EQ(d.Text(102), "99");
        d.Escape();
    });
    EXPECT_EQ(TScrollEditDialog(nullptr, Title, Label, 1, 99, value).Execute(), 2);
    EXPECT_EQ(value, 150);
    J.Expect("Titel", [](TDialogDriver& d) {
        d.Fill(102, "42");
        d.Enter();
    });
    EXPECT_EQ(TScrollEditDialog(nullptr, Title, Label, 1, 99, value).Execute(), 1);
    EXPECT_EQ(value, 42);
}

TEST_F(DialogsTest, CheckedFileDialogExplainsAnInvalidName) {
    auto dir = J.TempDir();
    std::ofstream(dir / "bild.BMP") << "x";
    // A pattern instead of a file name: it names the folder to start in and the files to list.
    std::string name = (dir / "*.bmp").string();
    J.Expect("Datei öffnen", [&](TDialogDriver& d) {
        EXPECT_NE(d.AllText().find("Dateiname\n"), std::string::npos) << d.AllText();
        EXPECT_NE(d.AllText().find(" Pfad:\n"), std::string::npos) << d.AllText();
        // Registered before the bad path is typed, because the error box opens and is answered
        // while TypePath is still running.
        J.Expect(
            "Fehler", [](TDialogDriver& m) { m.Click(1); }, "Ungültiger Dateiname!");
        d.TypePath(dir / "gibtsnicht.bmp");
        EXPECT_TRUE(J.AllExpectationsMet());
        EXPECT_TRUE(d.Widget()->isVisible()) << "the file dialog stays open";
        // The second path exists and closes the dialog with OK. The name comes back with its
        // capital extension as typed.
        d.TypePath(dir / "bild.BMP");
    });
    EXPECT_EQ(TCheckedFileDialog(nullptr, TFileDialogKind::Open, name, "bmp").Execute(), 1);
    EXPECT_EQ(name, (dir / "bild.BMP").string());

    // Cancelling returns 2 and must leave the name from the first run in place.
    J.Expect("Datei öffnen", [](TDialogDriver& d) { d.Escape(); });
    EXPECT_EQ(TCheckedFileDialog(nullptr, TFileDialogKind::Open, name).Execute(), 2);
    EXPECT_EQ(name, (dir / "bild.BMP").string());
}

TEST_F(DialogsTest, SceneFileDialogOpensOnlyAnExistingScene) {
    auto dir = J.TempDir();
    std::ofstream(dir / "welt.szn") << "x";
    std::string name = "vorher";
    J.Expect("OPENFILENAME", [&](TDialogDriver& d) {
        // The message about the missing file bears the same caption as the file dialog, so the
        // expected text "fehlt.szn" tells the two apart.
        J.Expect(
            "OPENFILENAME", [](TDialogDriver& m) { m.Enter(); }, "fehlt.szn");
        d.TypePath(dir / "fehlt.szn");
        EXPECT_TRUE(J.AllExpectationsMet());
        EXPECT_TRUE(d.Widget()->isVisible()) << "a missing file is not opened";
        d.TypePath(dir / "welt.szn");
    });
    EXPECT_TRUE(OpenSceneFileDialog(nullptr, name));
    EXPECT_EQ(name, (dir / "welt.szn").string());

    J.Expect("OPENFILENAME", [](TDialogDriver& d) { d.Escape(); });
    // Set again to a value that is no path, so that any write by the cancelled dialog would show.
    name = "vorher";
    EXPECT_FALSE(OpenSceneFileDialog(nullptr, name));
    EXPECT_EQ(name, "vorher");
}

TEST_F(DialogsTest, StatusAndDeviceCapabilities) {
    TStatusDialog status(nullptr);
    // A modeless dialog returns at once, so the test reads it directly and needs no expectation.
    status.ShowModeless();
    status.SetCaption("Bildgenerierung");
    status.SetTextId(Text);
    EXPECT_EQ(status.Text(102), "Kurz.");
    // Longer texts are cut to 255 characters.
    status.SetText(std::string(300, 'y'));
    EXPECT_EQ(status.Text(102).size(), 255u);

    J.Expect("Ausgabegerätfähigkeiten", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(101), "Rasterbildschirm");
        // The figure depends on the screen in use, so only a lower bound is checked.
        EXPECT_GE(std::stoi(d.Text(102)), 16);
        EXPECT_EQ(d.Text(103), "Nein");
        EXPECT_EQ(d.Text(104), "-");
        EXPECT_EQ(d.Text(105), "-");
        d.Click(1);
    });
    TDeviceCapsDialog(nullptr).Execute();
}

TEST_F(DialogsTest, WaitCursorNestsOverTheWindows) {
    // The hosts connect the wait cursor to the real windows; they must be installed before the
    // first push.
    InstallPlatformHosts();
    EXPECT_FALSE(OverrideCursor());
    {
        TWaitCursor outer;
        EXPECT_EQ(OverrideCursor(), TCursorShape::Wait);
        {
            TWaitCursor inner;
            EXPECT_EQ(OverrideCursor(), TCursorShape::Wait);
        }
        EXPECT_EQ(OverrideCursor(), TCursorShape::Wait) << "the inner pop restores the outer hourglass";
    }
    EXPECT_FALSE(OverrideCursor());
}

TEST_F(DialogsTest, FatalStopShowsItsBoxThenEnds) {
    // The statement runs in a child process, because the fatal stop ends the program. The hosts
    // and the expectation are set up inside it, so the box can be shown and answered there before
    // the exit code is compared.
    EXPECT_EXIT(
        {
            InstallPlatformHosts();
            TJourney j;
            j.Expect(
                "Fataler Fehler!", [](TDialogDriver& d) { d.Enter(); }, "Speicherueberlauf!");
            FatalOutOfMemory();
        },
        ::testing::ExitedWithCode(OutOfMemoryExitCode), "");
}

} // namespace
} // namespace ot

namespace ot {
namespace {

// Every message picture renders, covers a fair part of its grid, and no two look alike. With
// OT_ARTWORK_SHEET set, the pictures are also written side by side to that file to look at.
TEST(Artwork, MessagePicturesAreDrawnAndDistinct) {
    // This test doesn't use the fixture, so it has to register the artwork itself.
    RegisterCommonArtwork();
    const char* names[] = {"BMP_STOP", "BMP_QUESTION", "BMP_EXCLAMATION", "BMP_INFORMATION"};
    constexpr int Size = 48;
    std::vector<QImage> pictures;
    for (const char* name : names) {
        QImage img = RenderArtwork(name, Size, Size).toImage();
        ASSERT_FALSE(img.isNull()) << name;
        int covered = 0;
        // Counts every pixel that isn't fully transparent; more than a third of the grid, 768 of
        // 2304, must be covered.
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) covered += qAlpha(img.pixel(x, y)) > 0;
        EXPECT_GT(covered, Size * Size / 3) << name;
        pictures.push_back(img);
    }
    // Starting b after a compares each pair once, six pairs for four pictures. A pair must differ
    // in more than 576 pixels, so a change of a few dots doesn't count as distinct.
    for (std::size_t a = 0; a < pictures.size(); ++a)
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            int differ = 0;
            for (int y = 0; y < Size; ++y)
                for (int x = 0; x < Size; ++x) differ += pictures[a].pixel(x, y) != pictures[b].pixel(x, y);
            EXPECT_GT(differ, Size * Size / 4) << names[a] << " and " << names[b];
        }
    if (const char* sheet = std::getenv("OT_ARTWORK_SHEET")) {
        // Each picture gets a cell of 96 by 96 pixels, so four make a sheet of 384 by 96. They are
        // rendered anew at that size instead of enlarging the small images.
        QImage all(Size * int(pictures.size()) * 2, Size * 2, QImage::Format_ARGB32);
        // A new QImage has undefined content, so it is filled before anything is drawn on it.
        all.fill(Qt::white);
        QPainter p(&all);
        for (std::size_t i = 0; i < pictures.size(); ++i)
            p.drawPixmap(int(i) * Size * 2, 0, RenderArtwork(names[i], Size * 2, Size * 2));
        // Painting has to be finished before the image is saved. QImage takes the file format from
        // the name's suffix.
        p.end();
        all.save(sheet);
    }
}

} // namespace
} // namespace ot
