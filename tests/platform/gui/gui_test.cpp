/*
 * Drives real windows, menus and dialogs as a user would and compares what their handlers recorded
 * with an exact expectation. A TJourney shows windows, plays clicks and drags and runs the event
 * loop, while small window classes write each call into a vector or a flag that the test reads
 * afterwards. Posted messages and the deletion that follows Destroy take effect in that loop, so a
 * test settles before it checks them. Answers to a modal dialog are registered with Expect before
 * the dialog is run, because the running call returns only once the dialog has closed. Surfaces,
 * mnemonics and string tables are tested without a window.
 */
#include "platform/gui/application.h"
#include "platform/gui/dialog.h"
#include "platform/gui/file_dialog.h"
#include "platform/gui/menu_def.h"
#include "platform/gui/qt_bridge.h"
#include "platform/gui/string_table.h"
#include "platform/gui/surface.h"
#include "platform/gui/window.h"
#include "tests/support/journey.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <fstream>
#include <memory>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

// TLogWindow has handlers for CmdA and CmdClose and none for CmdB, which serves as the unknown
// command.
constexpr TCommandId CmdA{179}, CmdB{180}, CmdClose{24340};

struct TNote {
    std::string Text;
};
struct TNested {
    int Depth = 0;
};

// A window whose handlers log what they saw.
class TLogWindow : public TWindow {
public:
    // With a sink the entries go to a vector of the caller, which can still be read after the
    // window is deleted. Without one, Log refers to the window's own vector and dies with it.
    explicit TLogWindow(TWindow* parent = nullptr, TWindowStyle style = TWindowStyle::TopLevel,
                        std::vector<std::string>* sink = nullptr)
        : TWindow(parent, "Log", style), Log(sink ? *sink : OwnLog) {
        On(CmdA, &TLogWindow::A);
        On(CmdClose, &TLogWindow::CloseSelf);
        On<TNote>(&TLogWindow::Note);
        On<TNested>(&TLogWindow::Nested);
    }
    void A() { Log.push_back("A"); }
    void CloseSelf() {
        Log.push_back("closing");
        Destroy();
        // Still alive here: the object goes after its handler has returned.
        Log.push_back("after destroy");
    }
    void Note(const TNote& n) { Log.push_back(n.Text); }
    void Nested(const TNested& n) {
        Log.push_back("in " + std::to_string(n.Depth));
        // Send runs the inner handler to its end before it returns, so the "out" lines come in
        // reverse order. Starting at 0, the depth goes to 1 and 2 and stops there, as 2 < 2 is
        // false.
        if (n.Depth < 2) Send(TNested{n.Depth + 1});
        Log.push_back("out " + std::to_string(n.Depth));
    }
    void Activated(bool active) override { Log.push_back(active ? "activated" : "deactivated"); }
    std::vector<std::string> OwnLog;
    std::vector<std::string>& Log;
};

class TDerivedWindow : public TLogWindow {
public:
    // The base constructor has already registered A for CmdA, so this is a second entry for the
    // same command. The later, derived one has to win, and A must not run as well.
    TDerivedWindow() { On(CmdA, &TDerivedWindow::OwnA); }
    void OwnA() { Log.push_back("derived A"); }
};

TEST(Messages, SendNestsAndPostKeepsOrderAndIsDroppedWhenTheReceiverIsGone) {
    TJourney j;
    TLogWindow w;
    w.Send(TNested{0});
    EXPECT_EQ(w.Log, (std::vector<std::string>{"in 0", "in 1", "in 2", "out 2", "out 1", "out 0"}));

    // Cleared so that the next comparison sees the posted messages alone.
    w.Log.clear();
    w.Post(TNote{"one"});
    w.Post(TNote{"two"});
    w.PostCommand(CmdA);
    w.Post(TNote{"three"});
    EXPECT_TRUE(w.Log.empty()) << "posted messages wait for the loop";
    j.Settle();
    EXPECT_EQ(w.Log, (std::vector<std::string>{"one", "two", "A", "three"}));

    // Posted to a window that is gone by the time the loop runs: nothing happens.
    auto* gone = new TLogWindow;
    // The note is still queued when the window is deleted, so Settle must find it without a
    // receiver and not call into the freed object.
    gone->Post(TNote{"lost"});
    delete gone;
    j.Settle();
    // Send reports whether a handler took the message; no handler is registered for std::string.
    EXPECT_FALSE(w.Send(std::string("no handler for this type")));
}

TEST(Commands, RoutedPerWindowAndTheDerivedTableWins) {
    TLogWindow base;
    TDerivedWindow derived;
    EXPECT_TRUE(base.Command(CmdA));
    EXPECT_TRUE(derived.Command(CmdA));
    EXPECT_FALSE(base.Command(CmdB)) << "a window that does not know a command ignores it";
    // The single entry also shows that the unknown CmdB left no trace in the log.
    EXPECT_EQ(base.Log, std::vector<std::string>{"A"});
    EXPECT_EQ(derived.Log, std::vector<std::string>{"derived A"});
}

TEST(Lifetime, AWindowClosedFromItsOwnHandlerIsDeletedAfterIt) {
    TJourney j;
    std::vector<std::string> log;
    // The log lives outside the window because it is read after the window has closed itself. The
    // test must neither delete w nor use it after the menu command.
    auto& w = MakeWindow<TLogWindow>(nullptr, TWindowStyle::TopLevel, &log);
    w.SetMenu({{MenuPopup("&Datei", {MenuItem(CmdClose, "&Beenden")})}});
    j.Show(w);
    bool childGone = false;
    struct TChild : TWindow {
        // Points to a variable of the test, which outlives the child, so the destructor can report
        // through it.
        bool* Flag;
        TChild(TWindow* p, bool* f) : TWindow(p, "", TWindowStyle::Child), Flag(f) {}
        ~TChild() override { *Flag = true; }
    };
    MakeWindow<TChild>(&w, &childGone);
    // Still waiting in the queue when the menu command destroys the window; its text must
    // therefore be missing from the log.
    w.Post(TNote{"posted before"});
    j.Menu(w, {"Datei", "Beenden"});
    // The handler ran to its end on a live object; what was posted to it is dropped.
    EXPECT_EQ(log, (std::vector<std::string>{"closing", "after destroy"}));
    j.Settle(30);
    EXPECT_TRUE(childGone) << "the children go with their window";
    EXPECT_FALSE(WindowOfWidget(QApplication::activeWindow()));
}

// A frame replaces its bar when its document window is deactivated, also while the frame itself
// goes: the old bar is not touched after it was deleted, and the new one goes too.
TEST(Lifetime, ChildrenReplacedWhileTheirWindowGoesAreGoneToo) {
    TJourney j;
    struct TFrame : TWindow {
        TWindow* Bar = nullptr;
        TFrame() : TWindow(nullptr, "", TWindowStyle::MdiFrame) {}
        // The old bar is handed to DestroyChild before Bar is overwritten, so Bar names only the
        // newest one.
        void NewBar() {
            if (Bar) DestroyChild(*Bar);
            Bar = &MakeWindow<TWindow>(this, "", TWindowStyle::Child);
        }
    };
    struct TDoc : TWindow {
        TFrame& Frame;
        explicit TDoc(TFrame& f) : TWindow(&f, "", TWindowStyle::MdiChild), Frame(f) {}
        // The flag is ignored: going inactive replaces the bar just as going active does.
        // Destroying the frame with this document active thus creates a new child in the middle of
        // the teardown.
        void Activated(bool) override { Frame.NewBar(); }
    };
    auto& frame = MakeWindow<TFrame>();
    j.Show(frame);
    auto& doc = MakeWindow<TDoc>(frame);
    doc.Show();
    frame.ActivateChild(doc);
    j.Settle();
    // Without an active document there would be no deactivation during Destroy, and the rest would
    // prove nothing.
    ASSERT_EQ(frame.ActiveChild(), &doc);
    frame.NewBar(); // after the document window among the children
    frame.Destroy();
    // The loop has not run since Destroy, so the frame and its list can still be read. Each child
    // must be marked by now, including a bar made during the teardown.
    for (TWindow* child : frame.Children()) EXPECT_TRUE(child->IsDestroyed());
    j.Settle(30);
}

TEST(Mdi, TheOldDocumentWindowIsDeactivatedBeforeTheNewOneIsActivated) {
    TJourney j;
    TLogWindow frame(nullptr, TWindowStyle::MdiFrame);
    j.Show(frame);
    std::vector<std::string> order;
    struct TDoc : TWindow {
        std::string Name;
        std::vector<std::string>* Order;
        TDoc(TWindow* p, std::string n, std::vector<std::string>* o)
            : TWindow(p, n, TWindowStyle::MdiChild), Name(std::move(n)), Order(o) {}
        void Activated(bool a) override { Order->push_back(Name + (a ? " on" : " off")); }
    };
    // Declared after the frame, and so destroyed before their parent when the test ends.
    TDoc one(&frame, "one", &order), two(&frame, "two", &order);
    one.Show();
    j.Settle();
    two.Show();
    j.Settle();
    // Drops the entries from showing the two windows, so that only the switch from two to one is
    // compared.
    order.clear();
    frame.ActivateChild(one);
    j.Settle();
    EXPECT_EQ(order, (std::vector<std::string>{"two off", "one on"}));
    EXPECT_EQ(frame.ActiveChild(), &one);

    // A floating palette shows without taking the focus from the frame.
    TLogWindow palette(&frame, TWindowStyle::Palette);
    palette.Show();
    j.Settle(30);
    EXPECT_EQ(QApplication::activeWindow(), OuterWidget(frame));
    EXPECT_EQ(order.size(), 2u) << "showing a palette is no activation of a document window";
}

TEST(Mdi, NewDocumentWindowsOpenInsideTheFrame) {
    TJourney j;
    TLogWindow frame(nullptr, TWindowStyle::MdiFrame);
    j.Show(frame);
    // The test owns these windows. The vector comes after the frame, so they are deleted first;
    // when it grows, only the pointers move and the references stay valid.
    std::vector<std::unique_ptr<TWindow>> docs;
    for (int i = 0; i < 4; ++i) {
        auto& doc = *docs.emplace_back(std::make_unique<TWindow>(&frame, "Dokument", TWindowStyle::MdiChild));
        // Windows of half the client size fit with room to spare. Four in a row would expose a
        // placement that shifts each one further until it leaves the frame.
        const TPoint room = frame.ClientSize();
        doc.SetClientSize(room.X / 2, room.Y / 2);
        doc.Show();
        j.Settle();
        // The outer widget is measured, with its title and border, in the coordinates of the area
        // that holds it.
        QWidget* sub = OuterWidget(doc);
        const QSize area = sub->parentWidget()->size();
        EXPECT_GE(sub->x(), 0) << i;
        EXPECT_GE(sub->y(), 0) << i;
        // QRect::right() is the last column inside, not the one after it: a window at 0 with width
        // 100 has right 99, hence the + 1. The same goes for bottom().
        EXPECT_LE(sub->geometry().right() + 1, area.width()) << i;
        EXPECT_LE(sub->geometry().bottom() + 1, area.height()) << i;
    }
}

TEST(Menus, EveryEntryGetsAMnemonicThatNoSiblingHas) {
    struct TCase {
        std::vector<std::string> In, Out;
    };
    // Entries that bring a mnemonic keep it, and the others take their first letter that no
    // sibling uses: "Drucken" finds D taken by "&Datei" and gets r. Ö and O count as different
    // letters, so "Oben" is the first to move on, to b. A doubled ampersand is plain text, and an
    // empty entry stays empty.
    const TCase cases[] = {
        {{"&Datei", "Optionen", "&Info"}, {"&Datei", "&Optionen", "&Info"}},
        {{"&Datei", "Drucken", "&Info"}, {"&Datei", "D&rucken", "&Info"}},
        {{"Öffnen", "Optionen", "Oben"}, {"&Öffnen", "&Optionen", "O&ben"}},
        {{"Über Pixoram...", "&Ausgabegerätfähigkeiten"}, {"&Über Pixoram...", "&Ausgabegerätfähigkeiten"}},
        {{"A && B", ""}, {"&A && B", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(WithMnemonics(c.In), c.Out);
}

// The definition is built once and lives until the program ends, so the returned reference stays
// valid for every dialog made from it.
const TDialogDef& SampleDef() {
    static const TDialogDef def{
        "SAMPLE", "Probe",
        Column({
            Group(150, "Gruppe",
                  {RadioButton(120, "Eins"), RadioButton(121, "Zwei"), CheckBox(110, "Aktiv")}),
            Row({Label(-1, "&Name"), EditField(111).Width(20)}),
            Label(101, "").Wrap().Width(30),
            OkCancelRow(),
        })};
    return def;
}

class TSampleDialog : public TDialog {
public:
    explicit TSampleDialog(TWindow* parent) : TDialog(parent, SampleDef()) {
        // Each handler captures its own id by value, so Fired lists the notifying controls in
        // order. The label 101 is not among them.
        for (int id : {110, 111, 120, 121, 150})
            OnCommand(TCommandId{id}, [this, id] { Fired.push_back(id); });
    }
    void SetupWindow() override {
        SetText(111, "vom Programm");
        SetChecked(110, true);
        // Radio 120 starts out checked, so the later click on 121 is a real change and has
        // something to switch off.
        SetChecked(120, true);
        SetText(
            101,
            "Ein langer Text, der über mehrere Zeilen umbrochen werden muss, damit er ganz zu lesen ist.");
    }
    std::vector<int> Fired;
};

TEST(Dialogs, EnterIsOkEscIsCancelAndOnlyTheUserNotifies) {
    TJourney j;
    TSampleDialog dlg(nullptr);
    j.Expect("Probe", [&](TDialogDriver& d) {
        EXPECT_TRUE(dlg.Fired.empty()) << "setting controls from code notifies nothing";
        // The radios of a group are one tab stop (the arrow keys move between them).
        EXPECT_EQ(d.TabOrder(), (std::vector<int>{120, 110, 111, 1, 2})) << "tab order is reading order";
        d.Fill(111, "neu");
        d.Click(121);
        EXPECT_FALSE(d.IsChecked(120)) << "radios of one group exclude each other";
        d.Enter();
    });
    // The checks registered above run inside this call, while the dialog is open; Execute returns
    // after their Enter.
    EXPECT_EQ(dlg.Execute(), IdOk);
    EXPECT_EQ(dlg.Text(111), "neu");
    // Typing fires the edit per character; a radio fires itself, then its group.
    EXPECT_EQ(dlg.Fired, (std::vector<int>{111, 111, 111, 121, 150}));

    j.Expect("Probe", [](TDialogDriver& d) { d.Escape(); });
    EXPECT_EQ(dlg.Execute(), IdCancel);
}

TEST(Dialogs, NoTextIsClipped) {
    TJourney j;
    TSampleDialog dlg(nullptr);
    j.Expect("Probe", [](TDialogDriver& d) {
        for (QWidget* w : d.Widget()->findChildren<QWidget*>()) {
            // Hidden widgets and those without a size hint have no text to clip.
            if (!w->isVisible() || w->sizeHint().isEmpty()) continue;
            // A wrapped text fits any width if it gets enough height, so it is judged by the
            // height needed at its actual width. The others are judged by their minimum width.
            if (w->hasHeightForWidth())
                EXPECT_GE(w->height(), w->heightForWidth(w->width())) << w->metaObject()->className();
            else
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
        }
        // Button 2 ends the dialog; until then Execute does not return.
        d.Click(2);
    });
    dlg.Execute();
}

// A table larger than the screen: the dialog opens inside the screen's available area and shows
// the table in a scrolled frame, its controls at their sizes; one that fits is shown as it is.
TEST(Dialogs, ADialogLargerThanTheScreenOpensInsideItAndScrolls) {
    // The image alone is 2400 by 1600, so the test needs a screen whose available area is smaller
    // than the table; on a larger one no scroll area would be expected.
    static const TDialogDef big{"GROSS", "Groß", Column({ImageArea(130, 2400, 1600), OkCancelRow()})};
    TJourney j;
    TDialog dlg(nullptr, big);
    j.Expect("Groß", [](TDialogDriver& d) {
        QWidget* w = d.Widget();
        const QRect avail = w->screen()->availableGeometry();
        // The frame geometry includes the title bar, so that must lie within the available area as
        // well.
        EXPECT_TRUE(avail.contains(w->frameGeometry()));
        auto* scroll = w->findChild<QScrollArea*>();
        // The pointer is used right below. ASSERT leaves only this lambda, not the whole test.
        ASSERT_NE(scroll, nullptr);
        QWidget* table = scroll->widget();
        EXPECT_GE(table->width(), 2400);
        EXPECT_GE(table->height(), 1600);
        // The OK button is reached by scrolling, and Enter is still OK.
        QWidget* ok = nullptr;
        for (auto* b : w->findChildren<QPushButton*>())
            if (test::WithoutMnemonics(b->text()) == "Ok") ok = b;
        ASSERT_NE(ok, nullptr);
        scroll->ensureWidgetVisible(ok);
        // Both rectangles are in viewport coordinates, so the check demands that the whole button
        // is visible and not just a corner of it.
        const QRect okInView(ok->mapTo(scroll->viewport(), QPoint(0, 0)), ok->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(okInView));
        d.Enter();
    });
    EXPECT_EQ(dlg.Execute(), IdOk);

    // The opposite case: a dialog that fits must not be put into a scroll area at all.
    TSampleDialog small(nullptr);
    j.Expect("Probe", [](TDialogDriver& d) {
        EXPECT_EQ(d.Widget()->findChild<QScrollArea*>(), nullptr);
        d.Escape();
    });
    EXPECT_EQ(small.Execute(), IdCancel);
}

TEST(Dialogs, AnUnexpectedDialogIsClosedNotWaitedFor) {
    // The inner driver records the failure; the outer check sees that it did and that the
    // dialog did not hang.
    ::testing::TestPartResultArray failures;
    int result = 0;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        TJourney j;
        TSampleDialog dlg(nullptr);
        // No answer was registered for this dialog, so the journey itself has to close it, which
        // counts as Cancel.
        result = dlg.Execute();
    }
    EXPECT_EQ(result, IdCancel);
    // An ASSERT, because reading entry 0 of an empty result array would abort the test program.
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("unexpected dialog \"Probe\""),
              std::string::npos);
}

TEST(Surface, InvertingTwiceRestoresThePictureAndFarCoordinatesAreClipped) {
    TImage image(40, 30, Colors::Teal);
    // One pixel of a different colour shows that inverting restores each pixel's own value and not
    // just the background.
    image.SetPixel(5, 5, 0x123456);
    const TImage before = image;
    {
        TImagePainter painter(image);
        TSurface& s = painter.Surface();
        s.SetInvert(true);
        // The second pass repeats the first exactly, so each touched pixel is inverted an even
        // number of times, even where line, frame and rectangle overlap.
        for (int pass = 0; pass < 2; ++pass) {
            // A rubber band as a closed polyline, its corners shared by two lines each.
            s.MoveTo({2, 2});
            s.LineTo({30, 2});
            s.LineTo({30, 20});
            s.LineTo({2, 20});
            s.LineTo({2, 2});
            s.FrameRect({4, 4, 12, 12});
            s.InvertRect({0, 0, 3, 3});
        }
    }
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(image.Pixel(x, y), before.Pixel(x, y)) << x << "," << y;

    {
        TImagePainter painter(image);
        TSurface& s = painter.Surface();
        // A single pass must leave a mark; otherwise the check above would also pass if inverting
        // drew nothing. The line covers x from 2 to 9.
        s.SetInvert(true);
        s.MoveTo({2, 5});
        s.LineTo({10, 5});
    }
    EXPECT_NE(image.Pixel(2, 5), before.Pixel(2, 5));
    EXPECT_EQ(image.Pixel(10, 5), before.Pixel(10, 5)) << "a line ends before its last pixel";

    TImage far(20, 20, Colors::White);
    {
        TImagePainter painter(far);
        TSurface& s = painter.Surface();
        s.SetPen(Colors::Black);
        // The ends lie 4,000,000,000 apart, more than a signed 32-bit number holds, so a plain
        // difference of the coordinates would overflow.
        s.Line({-2000000000, 10}, {2000000000, 10});
        // The triangle covers the whole image: at row 0 it reaches from about -1,000,000,000 to
        // 1,000,000,000. The blue rectangle is drawn later, from row 15 down, so pixel (0, 0)
        // stays red and (19, 19) turns blue.
        std::vector<TPoint> huge{{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
        TColor red = Colors::Red;
        s.Polygon(huge, &red);
        s.FillRect({-2000000000, 15, 2000000000, 2000000000}, Colors::Blue);
    }
    EXPECT_EQ(far.Pixel(0, 0), 0xFF0000u);
    EXPECT_EQ(far.Pixel(19, 19), 0x0000FFu);
}

TEST(Strings, EachProgramHasItsOwnTable) {
    TStringTable common{{1480, "Fehler"}, {1, "Vektorplotter"}};
    TStringTable viewer = common;
    // Merging replaces entry 1 in the copy only. Entry 1480 stays as inherited, and common keeps
    // its own text.
    viewer.Merge({{1, "Eigener Text"}, {3009, "Pixoram"}});
    EXPECT_EQ(common.Get(1), "Vektorplotter");
    EXPECT_EQ(viewer.Get(1), "Eigener Text");
    EXPECT_EQ(viewer.Get(1480), "Fehler");
    EXPECT_EQ(viewer.Get(42), "");
}

TEST(FileDialog, GermanFiltersOfAnyCaseAndATypedPath) {
    TJourney j;
    auto dir = j.TempDir();
    for (const char* name : {"klein.bmp", "GROSS.BMP", "Mixed.Bmp", "anderes.txt"})
        std::ofstream(dir / name) << "x";
    TFileDialogOptions o;
    o.Title = "Datei öffnen";
    o.Pattern = "*.bmp";
    o.DefaultExtension = "bmp";
    o.Directory = dir;
    int invalid = 0;
    o.InvalidName = [&] { ++invalid; };
    j.Expect("Datei öffnen", [&](TDialogDriver& d) {
        // The list may fill only while the loop runs, so the test waits for it. Three of the four
        // files match *.bmp when case is ignored.
        EXPECT_TRUE(j.WaitUntil([&] { return d.ListedFiles().size() == 3; }))
            << "listed: " << ::testing::PrintToString(d.ListedFiles());
        EXPECT_NE(d.AllText().find("Dateien des Typs"), std::string::npos)
            << "the platform's texts are German:\n"
            << d.AllText();
        // A refused name leaves the dialog open, which is why a second path can be typed in the
        // same answer.
        d.TypePath(dir / "fehlt.bmp");
        EXPECT_EQ(invalid, 1) << "a name that cannot be opened is refused";
        // No file is called just "klein", so the dialog can accept this only as klein.bmp.
        d.TypePath(dir / "klein"); // the default extension is added
    });
    auto chosen = RunFileDialog(nullptr, o);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->filename(), "klein.bmp");
}

} // namespace
} // namespace ot

namespace ot {
namespace {

// A view with scroll bars, set up from its constructor, and a pop-up bar.
class TScrollView : public TWindow {
public:
    explicit TScrollView(TWindow* parent) : TWindow(parent, "Ansicht", TWindowStyle::MdiChild) {
        SetScrollBars(true, true);
        SetScrollRange(TScrollAxis::Horizontal, 0, 32767);
        SetScrollSteps(TScrollAxis::Horizontal, 20, 200);
    }
    void SetupWindow() override { SetupRan = true; }
    void Scrolled(TScrollAxis axis, int position) override { Moves.push_back({axis, position}); }
    bool SetupRan = false;
    std::vector<std::pair<TScrollAxis, int>> Moves;
};

TEST(Views, ScrollBarsTellOnlyOfTheUsersMoves) {
    TJourney j;
    TWindow frame(nullptr, "Rahmen", TWindowStyle::MdiFrame);
    TScrollView view(&frame);
    j.Show(frame);
    view.Show();
    j.Settle();
    EXPECT_TRUE(view.SetupRan) << "settings made in the constructor do not skip the set-up";
    // Moves made from code must not reach Scrolled, or a view that sets its own position would be
    // told of it as if the user had scrolled.
    view.SetScrollPos(TScrollAxis::Horizontal, 16383);
    EXPECT_EQ(view.ScrollPos(TScrollAxis::Horizontal), 16383);
    EXPECT_TRUE(view.Moves.empty());
    // This has to find the horizontal bar: only that one was given the range, the step and the
    // position used below.
    auto* bar = ClientWidget(view)->parentWidget()->findChild<QScrollBar*>();
    ASSERT_TRUE(bar);
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    ASSERT_EQ(view.Moves.size(), 1u);
    // 16383 plus the line step of 20.
    EXPECT_EQ(view.Moves[0].second, 16403) << "an arrow moves by the line step";
    EXPECT_LT(view.ClientSize().X, ClientWidget(view)->parentWidget()->width())
        << "the bars lie beside the client";
}

TEST(Views, APopupClosesWhenTheUserClicksOutside) {
    TJourney j;
    TWindow frame(nullptr, "Rahmen", TWindowStyle::TopLevel);
    j.Show(frame);
    frame.SetClientSize(300, 200);
    auto& popup = MakeWindow<TWindow>(&frame, "", TWindowStyle::Popup);
    // The rectangle gives left, top, right and bottom, so the popup is 24 wide and 72 high.
    popup.Move({100, 100, 124, 172});
    popup.Show();
    j.Settle();
    ASSERT_EQ(QApplication::activePopupWidget(), OuterWidget(popup));
    // The point is relative to the popup and lies well outside its 24 by 72. The event goes to the
    // popup's widget because an open Qt popup receives the clicks made outside it.
    QTest::mouseClick(OuterWidget(popup), Qt::LeftButton, {}, QPoint(200, 200));
    j.Settle(20);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(frame.Children().empty()) << "the popup went with its close";
}

} // namespace
} // namespace ot

namespace ot {
namespace {

// The pattern of every view: the scene is kept in an image; a drag only changes the tool's
// state, and painting inverts the rubber band over the image.
class TBandView : public TWindow {
public:
    // Image and client area have the same size, so the picture is drawn unscaled and the test can
    // compare pixel for pixel.
    TBandView() : TWindow(nullptr, "Band", TWindowStyle::TopLevel), Scene(120, 80, Colors::Navy) {
        SetClientSize(120, 80);
    }
    void MouseDown(const TMouseEvent& e) override {
        // The band starts as a single point, so a drag never shows the corners of the one before.
        Band = {e.Pos.X, e.Pos.Y, e.Pos.X, e.Pos.Y};
        CaptureMouse();
    }
    void MouseMove(const TMouseEvent& e) override {
        if (!e.LeftDown) return;
        Band.Right = e.Pos.X, Band.Bottom = e.Pos.Y;
        // Only asks for a repaint; drawing the band here as well would invert it twice.
        Invalidate();
    }
    void MouseUp(const TMouseEvent&) override { ReleaseMouse(); }
    void Paint(TSurface& s) override {
        // The kept picture covers the old band first. Without that, the next inversion would fall
        // on pixels that are already inverted.
        s.DrawImage(Scene, {0, 0, Scene.Width(), Scene.Height()}, {0, 0, s.Width(), s.Height()});
        s.SetInvert(true);
        // Band holds the last pixel inside, while FrameRect ends before its right and bottom,
        // hence the + 1: a band to 50 passes 51 and marks column 50.
        s.FrameRect({Band.Left, Band.Top, Band.Right + 1, Band.Bottom + 1});
        ++Paints;
    }
    TImage Scene;
    TRect Band;
    int Paints = 0;
};

TEST(Views, ADragInvertsItsBandOverTheKeptPicture) {
    TJourney j;
    TBandView view;
    j.Show(view);
    j.Drag(view, {10, 10}, {50, 40});
    EXPECT_EQ(view.Band, (TRect{10, 10, 50, 40}));
    // Releasing the button leaves Band as it is, so the grabbed picture still shows the finished
    // band.
    QImage shot = j.Grab(view);
    // The mask drops the alpha byte. Navy is 0x000080, and 0xFFFFFF minus that is 0xFFFF7F.
    EXPECT_EQ(shot.pixel(10, 10) & 0xFFFFFF, 0xFFFF7Fu) << "navy inverted on the band";
    EXPECT_EQ(shot.pixel(30, 25) & 0xFFFFFF, 0x000080u) << "inside the band the picture shows";
    EXPECT_EQ(view.Scene.Pixel(10, 10), 0x000080u) << "painting never changes the kept picture";
}

} // namespace
} // namespace ot

namespace ot {
namespace {

TEST(Timers, TickUntilKilledAndNeverAfterTheWindowIsGone) {
    TJourney j;
    struct TTicker : TWindow {
        // Kept outside the window, because the test reads the count after deleting the ticker.
        std::vector<int>* Ticks;
        explicit TTicker(std::vector<int>* t) : TWindow(nullptr, "Uhr"), Ticks(t) {}
        void Timer(int id) override {
            Ticks->push_back(id);
            // The timer is killed from within its own tick, so a fourth entry would mean that a
            // tick came after KillTimer.
            if (Ticks->size() == 3) KillTimer(1111);
        }
    };
    std::vector<int> ticks;
    auto* ticker = new TTicker(&ticks);
    ticker->SetTimer(1111, 1);
    EXPECT_TRUE(j.WaitUntil([&] { return ticks.size() >= 3; }));
    j.Settle(20);
    EXPECT_EQ(ticks, (std::vector<int>{1111, 1111, 1111})) << "a killed timer stays quiet";
    // Started just before the window is deleted. A late tick would call into the freed object or
    // raise the count above 3.
    ticker->SetTimer(7, 1);
    delete ticker;
    j.Settle(20);
    EXPECT_EQ(ticks.size(), 3u);
}

} // namespace
} // namespace ot

namespace ot {
namespace {

TEST(Frames, DockedBarsLieAboveAndBelowTheClient) {
    TJourney j;
    TWindow frame(nullptr, "Rahmen", TWindowStyle::MdiFrame);
    // Declared after the frame, so both bars are destroyed before it.
    TWindow bar(&frame, "", TWindowStyle::Child), status(&frame, "", TWindowStyle::Child);
    frame.SetMenu({{MenuPopup("&Datei", {MenuItem(CmdA, "&Eins")})}});
    frame.Dock(bar, TDock::Top, 24);
    frame.Dock(status, TDock::Bottom, 22);
    frame.SetClientSize(300, 200);
    j.Show(frame);
    // The docked 24 and 22 are added around the client and not taken from it: 200 stays 200, and
    // the bars take over the full width of 300.
    EXPECT_EQ(frame.ClientSize(), (TPoint{300, 200}));
    EXPECT_EQ(bar.ClientSize(), (TPoint{300, 24}));
    EXPECT_EQ(status.ClientSize(), (TPoint{300, 22}));
    // Each bar's origin is mapped into the frame, since positions are comparable only in one
    // common widget.
    EXPECT_LT(OuterWidget(bar)->mapTo(OuterWidget(frame), QPoint(0, 0)).y(),
              OuterWidget(status)->mapTo(OuterWidget(frame), QPoint(0, 0)).y());
}

} // namespace
} // namespace ot
