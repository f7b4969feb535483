// Pixoram as a user meets it: started with a file, opening others from its menu, damaged files.

#include "core/dialogs/platform_hosts.h"
#include "platform/gui/qt_bridge.h"
#include "tests/support/bmp_maker.h"
#include "tests/support/journey.h"
#include "viewer/picture_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <set>

namespace ot::pixoram {
namespace {

using test::MakeBmp;
using test::TBmpShape;
using test::TDialogDriver;
using test::TJourney;
using test::WriteFile;

// Drives the viewer through its own window: bitmaps are generated into a temporary folder, the
// viewer is started with or without a file argument, and menus, keys and dialogs do the rest.
// Title, client size, menu state and grabbed pixels are then compared with the shape the file was
// made from. A dialog or message box has to be announced to the journey object before the step
// that raises it, because its handler runs during that step. Windows are destroyed inside the
// tests, except where closing by menu is itself under test.
class PixoramJourney : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        Dir = J.TempDir();
    }
    // Makes the viewer's window as the program does and shows it.
    TPictureWindow& Start(const std::vector<std::string>& args = {}) {
        auto& w = StartPixoram(args);
        J.Show(w);
        return w;
    }
    std::filesystem::path Bitmap(const char* name, const TBmpShape& wanted) {
        auto path = Dir / name;
        WriteFile(path, MakeBmp(wanted));
        return path;
    }
    TJourney J;
    std::filesystem::path Dir;
};

// The path as the title shows it.
std::string Lower(std::string s) {
    // Changes only ASCII letters; other bytes, such as those of an umlaut in a folder name, pass
    // through as they are.
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

// Every pixel of the window shows the picture's pixel, the same way up, not inverted.
void ExpectShows(TJourney& j, TPictureWindow& w, const TBmpShape& wanted) {
    // The sizes are compared first so that the loop never reads outside the grabbed image. A
    // failing ASSERT leaves only this helper, and the calling test runs on.
    QImage shot = j.Grab(w);
    ASSERT_EQ(shot.width(), wanted.Width);
    ASSERT_EQ(shot.height(), wanted.Height);
    for (int y = 0; y < wanted.Height; ++y)
        for (int x = 0; x < wanted.Width; ++x) {
            // Up to 8 bits Pixel gives a palette index, which must be turned into its colour; at
            // 24 bits it is the colour already.
            std::uint32_t want =
                wanted.BitCount <= 8 ? wanted.PaletteColor(int(wanted.Pixel(x, y))) : wanted.Pixel(x, y);
            // QImage::pixel also returns alpha in the top byte, so the mask keeps only red, green
            // and blue.
            ASSERT_EQ(shot.pixel(x, y) & 0xFFFFFF, want) << x << "," << y;
        }
}

TEST_F(PixoramJourney, StartedWithAFileItShowsItAndFitsTheWindow) {
    for (std::uint16_t bits : {4, 8, 24}) {
        TBmpShape wanted;
        wanted.Width = 320;
        wanted.Height = 200;
        wanted.BitCount = bits;
        // Blocks of 20 x 25 pixels whose index grows to the right and downwards, so a flipped
        // picture would not match. The sum reaches 15 + 7 = 22, which wraps to 6 at 4 bits and
        // stays 22 at 8 bits. At 24 bits the shape's default pixels are used.
        if (bits <= 8)
            wanted.Pixel = [bits](int x, int y) { return std::uint32_t(x / 20 + y / 25) % (1u << bits); };
        auto path = Bitmap("Bild.BMP", wanted);
        auto& w = Start({path.string()});
        // Rows are padded to whole 32-bit words and the size is rounded down to KB. At 4 bits a
        // row takes 1311 / 32 = 40 words or 160 bytes, so 200 rows are 32000 bytes, shown as 31KB;
        // 8 bits give 62KB and 24 bits 187KB.
        const std::string kb = std::to_string((320u * bits + 31) / 32 * 4 * 200 / 1024);
        EXPECT_EQ(w.Title(), "Pixoram - " + Lower(path.string()) + " [320 x 200 x " + std::to_string(bits) +
                                 " / " + kb + "KB]");
        EXPECT_EQ(w.ClientSize(), (TPoint{320, 200}));
        EXPECT_TRUE(J.MenuItemEnabled(w, {"Optionen", "Originalgröße wiederherstellen"}));
        ExpectShows(J, w, wanted);
        w.Destroy();
        J.Settle();
    }
}

TEST_F(PixoramJourney, OpenedByTypingAPathAfterAltMnemonics) {
    auto& w = Start();
    EXPECT_EQ(w.Title(), "Pixoram");
    EXPECT_EQ(w.ClientSize(), (TPoint{640, 480})) << "an empty viewer is not a sliver";
    EXPECT_FALSE(J.MenuItemEnabled(w, {"Optionen", "Originalgröße wiederherstellen"}));
    TBmpShape wanted;
    wanted.Width = 200;
    wanted.Height = 120;
    auto path = Bitmap("zwei.bmp", wanted);
    // The handler is registered before the keys are sent, and it may capture the path by reference
    // because it has run by the time the expectations are checked.
    J.Expect("Datei öffnen", [&](TDialogDriver& d) { d.TypePath(path); });
    J.MenuByKeys(w, "df"); // Alt+D "&Datei", f "Ö&ffnen..."
    EXPECT_TRUE(J.AllExpectationsMet());
    // 200 pixels of 3 bytes need no padding: 600 x 120 = 72000 bytes, rounded down to 70KB.
    EXPECT_EQ(w.Title(), "Pixoram - " + Lower(path.string()) + " [200 x 120 x 24 / 70KB]");
    EXPECT_TRUE(J.MenuItemEnabled(w, {"Optionen", "Originalgröße wiederherstellen"}));
    ExpectShows(J, w, wanted);

    // Cancelling the dialog leaves picture and title alone.
    J.Expect("Datei öffnen", [](TDialogDriver& d) { d.Escape(); });
    J.Menu(w, {"Datei", "Öffnen..."});
    EXPECT_EQ(w.Title(), "Pixoram - " + Lower(path.string()) + " [200 x 120 x 24 / 70KB]");
    EXPECT_TRUE(w.HasPicture());

    // After the user resized the window, "Originalgröße wiederherstellen" fits it again.
    w.SetClientSize(300, 100);
    // The first "o" opens "Optionen", the second picks the entry. 300 x 100 was wrong in both
    // directions, so the fit has to change width and height.
    J.MenuByKeys(w, "oo");
    EXPECT_EQ(w.ClientSize(), (TPoint{200, 120}));
    w.Destroy();
}

TEST_F(PixoramJourney, DamagedFilesAreReportedOnce) {
    TBmpShape wanted;
    auto good = Bitmap("gut.bmp", wanted);
    auto bytes = MakeBmp(wanted);
    // The headers stay whole and still announce the full picture; only the end of the pixel data
    // is cut off.
    bytes.resize(bytes.size() - 5);
    auto shortFile = Dir / "kurz.bmp";
    WriteFile(shortFile, bytes);
    TBmpShape rle;
    rle.BitCount = 8;
    rle.Compression = 1;
    rle.ImageSize = 4;
    auto compressed = Bitmap("rle.bmp", rle);
    TBmpShape core;
    core.CoreHeader = true;
    auto os2 = Bitmap("os2.bmp", core);

    auto& w = Start({good.string()});
    // Taken after the good file has loaded, since every failed load below is compared with this
    // title.
    const std::string title = w.Title();
    struct TCase {
        std::filesystem::path File;
        const char* Message;
    };
    // The order matters: the first three files cost the viewer its picture, so by the time the
    // missing file is tried there is none left, and HasPicture is not asked for it.
    for (const auto& c : {TCase{shortFile, "Bitmapdatei kann nicht geladen werden!"},
                          TCase{compressed, "Komprimierte Bitmap kann nicht geladen werden!"},
                          TCase{os2, "Bitmap nicht in Windows 3.0 Format!"},
                          TCase{Dir / "fehlt.bmp", "Ungültiger Dateiname!"}}) {
        J.Expect("Datei öffnen", [&](TDialogDriver& d) {
            // A name that does not exist is refused by the file dialog itself, in a box titled
            // "Fehler". The dialog stays open after that and needs Escape, whereas the other files
            // are accepted and the viewer reports them under its own name.
            if (c.File.filename() == "fehlt.bmp") {
                J.ExpectMessage("Fehler", c.Message);
                d.TypePath(c.File);
                d.Escape();
                return;
            }
            J.ExpectMessage("Pixoram", c.Message);
            d.TypePath(c.File);
        });
        J.Menu(w, {"Datei", "Öffnen..."});
        EXPECT_TRUE(J.AllExpectationsMet()) << c.Message;
        EXPECT_EQ(w.Title(), title) << "the window keeps its last title";
        if (c.File.filename() != "fehlt.bmp") {
            EXPECT_FALSE(w.HasPicture()) << c.Message;
        }
    }
    EXPECT_TRUE(J.MenuItemEnabled(w, {"Optionen", "Originalgröße wiederherstellen"}))
        << "stays enabled after failed loads";
    w.Destroy();

    // A file named on the command line that cannot be opened.
    J.ExpectMessage("Pixoram", "Bitmapdatei kann nicht geöffnet werden!");
    // Here no file dialog checks the name first, so the viewer's own message about opening appears
    // during the start, and the title stays without a path.
    auto& missing = Start({(Dir / "nicht da.bmp").string()});
    EXPECT_EQ(missing.Title(), "Pixoram");
    missing.Destroy();
}

TEST_F(PixoramJourney, ATinyPictureKeepsItsProportions) {
    TBmpShape wanted;
    wanted.Width = 8;
    wanted.Height = 4;
    auto& w = Start({Bitmap("klein.bmp", wanted).string()});
    // The window stays as wide as its menu bar; the height follows the stretched width.
    TPoint client = w.ClientSize();
    EXPECT_GT(client.X, 8);
    // The picture is twice as wide as high, so a client width of 152 would call for a height of
    // 76; the tolerance of 1 covers rounding at odd widths.
    EXPECT_NEAR(client.Y, client.X / 2.0, 1);
    w.Destroy();
}

// Pictures at the edges of what a window can show: one row too wide for any image is refused
// with the viewer's message and the window opens the next file; one column of millions of rows
// gets a window as tall as a window can be, its width that of the menu bar.
TEST_F(PixoramJourney, PicturesBeyondWhatAWindowHoldsAreRefusedOrFitted) {
    TBmpShape wide;
    // At 1 bit per pixel this row takes 8,388,608 bytes, so the file stays small enough to write
    // in a test although the picture is 2^26 pixels wide.
    wide.Width = 67'108'864;
    wide.Height = 1;
    wide.BitCount = 1;
    wide.Pixel = [](int x, int) { return std::uint32_t(x & 1); };
    const auto widePath = Bitmap("breit.bmp", wide);
    J.ExpectMessage("Pixoram", "Bitmapdatei kann nicht geladen werden!");
    auto& w = Start({widePath.string()});
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_FALSE(w.HasPicture());
    EXPECT_EQ(w.Title(), "Pixoram");
    EXPECT_FALSE(J.MenuItemEnabled(w, {"Optionen", "Originalgröße wiederherstellen"}));
    // The image is not compared; grabbing makes the window paint itself once after the refused
    // load.
    J.Grab(w);

    TBmpShape tall;
    tall.Width = 1;
    tall.Height = 15'000'000;
    tall.BitCount = 1;
    tall.Pixel = [](int, int y) { return std::uint32_t(y & 1); };
    const auto tallPath = Bitmap("hoch.bmp", tall);
    J.Expect("Datei öffnen", [&](TDialogDriver& d) { d.TypePath(tallPath); });
    J.Menu(w, {"Datei", "Öffnen..."});
    EXPECT_TRUE(J.AllExpectationsMet());
    ASSERT_TRUE(w.HasPicture());
    // Each one-pixel row is padded to 4 bytes: 60,000,000 bytes, rounded down to 58593KB.
    EXPECT_EQ(w.Title(), "Pixoram - " + Lower(tallPath.string()) + " [1 x 15000000 x 1 / 58593KB]");
    const TPoint client = w.ClientSize();
    EXPECT_GT(client.X, 1) << "as wide as the menu bar";
    EXPECT_GT(client.Y, client.X);
    // Asking for the largest extent must change nothing, which shows the window is already at its
    // limit without fixing that limit as a number.
    w.SetClientSize(client.X, MaxClientExtent);
    EXPECT_EQ(w.ClientSize(), client) << "as tall as a window can be";
    w.Destroy();
    // The height that keeps the proportions, far beyond 32 bits here, stops at the largest.
    EXPECT_EQ(StretchedHeight(1, 15'000'000, 152), MaxClientExtent);
    // The ordinary case, below the limit: 4 x 152 / 8 = 76.
    EXPECT_EQ(StretchedHeight(8, 4, 152), 76);
}

TEST_F(PixoramJourney, EveryMenuWorksByItsMnemonicsAndTheInfoDialogsOpen) {
    auto& w = Start();
    // A QPointer turns null when its widget is deleted, which the last check of this test relies
    // on.
    QPointer<QMainWindow> main = qobject_cast<QMainWindow*>(OuterWidget(w));
    ASSERT_TRUE(main);
    // Held in a std::function so that the lambda can call itself for submenus.
    std::function<void(const QList<QAction*>&)> check = [&](const QList<QAction*>& actions) {
        // A new set for each menu level: a letter may return in another menu, but not beside
        // itself in the same one.
        std::set<QChar> letters;
        for (QAction* a : actions) {
            if (a->isSeparator()) continue;
            QString t = a->text();
            auto at = t.indexOf('&');
            ASSERT_GE(at, 0) << test::WithoutMnemonics(t) << " has no mnemonic";
            // Compared in lower case, so "&B" and "&b" count as the same letter.
            EXPECT_TRUE(letters.insert(t[at + 1].toLower()).second)
                << test::WithoutMnemonics(t) << " repeats a letter";
            if (a->menu()) check(a->menu()->actions());
        }
    };
    check(main->menuBar()->actions());

    J.Expect("Ausgabegerätfähigkeiten", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(101), "Rasterbildschirm");
        d.Enter();
    });
    J.MenuByKeys(w, "ia");
    J.Expect("Über Pixoram", [](TDialogDriver& d) {
        EXPECT_NE(d.AllText().find("Pixoram 1.1 vom 10.4.1994"), std::string::npos);
        d.Enter();
    });
    J.MenuByKeys(w, "iü");
    EXPECT_TRUE(J.AllExpectationsMet());

    J.MenuByKeys(w, "db"); // "&Beenden" closes the window
    // Lets the closed window finish going away before the guarded pointer is read.
    J.Settle(30);
    EXPECT_TRUE(main.isNull()) << "the window and its widgets are gone";
}

} // namespace
} // namespace ot::pixoram
