// The windows of the suite on a desktop: Scenova's document windows tiled and clicked into,
// cascaded, opened in a small frame; the main windows of Scenova, Lumidrac and Pixoram and their
// largest dialogs inside the screen's available area at any scale (these journeys run once more at a scale
// factor of 2).

#include "core/scene/szene.h"
#include "designer/generators/primitives/quader.h"
#include "platform/gui/qt_bridge.h"
#include "platform/system/win_ini.h"
#include "tests/journeys/scenova_journey.h"
#include "tests/support/bmp_maker.h"
#include "tracer/tracer_app.h"
#include "viewer/picture_window.h"

#include <QGuiApplication>
#include <QMdiArea>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

QRect ToQt(TRect r) { return {r.Left, r.Top, r.Width(), r.Height()}; }

// The area of the frame that holds its document windows, on the screen.
QRect DocumentArea(TWindow& frame) {
    auto* area = OuterWidget(frame)->findChild<QMdiArea*>();
    if (!area) return {};
    QWidget* room = area->viewport();
    return {room->mapToGlobal(QPoint(0, 0)), room->size()};
}

// The screen's area for windows, without the desktop's panels.
QRect AvailableArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Presses the mouse at a point of the screen and lets go there, as a hand on the mouse does:
// both go to the top-level window under the hand, which gives them to whatever it shows at that
// point at that moment.
void ClickOnScreen(TJourney& j, TWindow& frame, QPoint screen) {
    QWindow* window = OuterWidget(frame)->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = window->mapFromGlobal(screen);
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    j.Settle();
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
    j.Settle();
}

// What the screen shows in a rectangle, and what a widget draws of itself: the two are alike
// where nothing covers the widget and nothing of it is cut off.
QImage OnScreen(QRect r) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
QRect OnScreenRect(QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }
// Whether the screen shows each widget pixel for pixel as the widget draws itself: at the
// scale factor 1. At others a widget may stand between two device pixels and the style's
// shading falls otherwise; there the places of the windows show what the screen would.
bool ScreenComparable() { return QGuiApplication::primaryScreen()->devicePixelRatio() == 1; }

// The screen shows the widget whole as it draws itself (a desktop may take a moment to show it,
// the more so on a busy machine).
bool ShowsItself(QWidget& w) {
    if (!ScreenComparable()) return true;
    return QTest::qWaitFor(
        [&] { return OnScreen(OnScreenRect(w)) == w.grab().toImage().convertToFormat(QImage::Format_RGB32); },
        10000);
}

// Where each document window stands, in the frame's order of them.
std::vector<std::string> Layout(TMainWindow& frame) {
    std::vector<std::string> layout;
    for (TWindow* w : frame.DocumentWindows()) {
        const TRect r = w->WindowRect();
        layout.push_back(std::to_string(r.Left) + "," + std::to_string(r.Top) + " " +
                         std::to_string(r.Width()) + "x" + std::to_string(r.Height()));
    }
    return layout;
}

class WindowsJourney : public test::ScenovaJourney {
protected:
    // Another scene window on the scene, by its menu item; the new one.
    TSZNWindow* NewSceneWindow() {
        const auto before = Main->DocumentWindows();
        J.Menu(*Main, {"Fenster", "Neues Szenenfenster"});
        J.Settle();
        for (TWindow* w : Main->DocumentWindows())
            if (std::find(before.begin(), before.end(), w) == before.end())
                return dynamic_cast<TSZNWindow*>(w);
        return nullptr;
    }
};

TEST_F(WindowsJourney, TiledWindowsStayPutWhenOneIsClickedAndTheClickLandsWhereItWasAimed) {
    Main->Scene()->AddBody(std::make_unique<TQuader>(0, 0, 0, 40, 40, 40));
    TSZNWindow* first = SceneWindow();
    TSZNWindow* second = NewSceneWindow();
    ASSERT_TRUE(first && second);
    J.Menu(*Main, {"Fenster", "Nebeneinander"});
    J.Settle();
    for (TSZNWindow* w : {first, second}) {
        w->Send(TToOriginMsg{});
        w->InvalidateScene();
    }
    J.Settle();
    // Side by side, each a half of the area, neither over the other.
    const auto tiled = Layout(*Main);
    const QRect area = DocumentArea(*Main);
    const QRect left = ToQt(first->WindowRect()), right = ToQt(second->WindowRect());
    EXPECT_FALSE(left.intersects(right));
    for (const QRect& r : {left, right}) {
        EXPECT_TRUE(area.contains(r));
        EXPECT_GE(r.width(), area.width() / 2 - 1);
        EXPECT_EQ(r.height(), area.height());
    }
    // The window the user clicks into is the one that was not active; the click aims at the
    // cube's corner at the origin.
    ASSERT_EQ(Main->ActiveChild(), second);
    const QPoint aimed =
        ClientWidget(*first)->mapToGlobal(QPoint(first->WorldToScreen(0, 0).X, first->WorldToScreen(0, 0).Y));
    const QRect firstClient = OnScreenRect(*ClientWidget(*first));
    const QImage beforeClick = OnScreen(firstClient);
    ClickOnScreen(J, *Main, aimed);
    EXPECT_EQ(Main->ActiveChild(), first);
    EXPECT_EQ(Layout(*Main), tiled);
    ASSERT_EQ(first->Marks().Iterate().size(), 1u);
    EXPECT_TRUE(second->Marks().Iterate().empty());
    // The screen shows the marked cube where the user clicked, in the window's own picture.
    EXPECT_EQ(OnScreenRect(*ClientWidget(*first)), firstClient);
    EXPECT_TRUE(ShowsItself(*ClientWidget(*first)));
    if (ScreenComparable()) {
        EXPECT_NE(OnScreen(firstClient), beforeClick);
    }
    // And back: nothing moves either way.
    ClickOnScreen(J, *Main, ClientWidget(*second)->mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(Main->ActiveChild(), second);
    EXPECT_EQ(Layout(*Main), tiled);
}

TEST_F(WindowsJourney, CascadedWindowsKeepASizeThatShowsTheirContent) {
    ASSERT_NE(NewSceneWindow(), nullptr);
    ASSERT_NE(NewSceneWindow(), nullptr);
    J.Menu(*Main, {"Fenster", "Überlappend"});
    J.Settle();
    const QRect area = DocumentArea(*Main);
    std::vector<QRect> windows;
    int titleBar = 0;
    for (TWindow* w : Main->DocumentWindows()) {
        const QRect r = ToQt(w->WindowRect());
        EXPECT_TRUE(area.contains(r)) << w->Title();
        EXPECT_GE(r.width() * 3, area.width() * 2) << w->Title();
        EXPECT_GE(r.height() * 3, area.height() * 2) << w->Title();
        titleBar = w->ClientToScreen({0, 0}).Y - r.top();
        windows.push_back(r);
    }
    ASSERT_EQ(windows.size(), 3u);
    ASSERT_GT(titleBar, 0);
    std::sort(windows.begin(), windows.end(),
              [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
    EXPECT_EQ(windows[0].topLeft(), area.topLeft());
    for (std::size_t i = 1; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i].top() - windows[i - 1].top(), titleBar);
        EXPECT_EQ(windows[i].left() - windows[i - 1].left(), titleBar);
    }
    // The window the user works in stays in front: the active one is the last of the cascade.
    EXPECT_EQ(ToQt(Main->ActiveChild()->WindowRect()), windows.back());
}

class SmallFrameJourney : public WindowsJourney {
protected:
    SmallFrameJourney() { Width = 560, Height = 330; }
};

TEST_F(SmallFrameJourney, NewWindowsOpenWhollyInsideTheAreaAndTheStatusLineMeetsTheFrameEdge) {
    // The new window comes in front: the screen shows both its scroll bars whole.
    for (int i = 0; i < 2; ++i) {
        TWindow* w = NewSceneWindow();
        ASSERT_NE(w, nullptr);
        int bars = 0;
        for (QScrollBar* bar : OuterWidget(*w)->findChildren<QScrollBar*>())
            if (bar->isVisible()) {
                ++bars;
                EXPECT_TRUE(ShowsItself(*bar)) << i << " " << bar->orientation();
            }
        EXPECT_EQ(bars, 2);
    }
    J.Menu(*Main, {"Kamera", "Kamerafenster öffnen"});
    J.Settle();
    ASSERT_EQ(Main->DocumentWindows().size(), 4u);
    const QRect area = DocumentArea(*Main);
    for (TWindow* w : Main->DocumentWindows())
        EXPECT_TRUE(area.contains(ToQt(w->WindowRect()))) << w->Title();
    // The area ends where the status line begins, and the status line at the frame's edge.
    TWindow* status = nullptr;
    for (TWindow* c : Main->Children())
        if (c->Style() == TWindowStyle::Child && c->Title().empty() && c->WindowRect().Height() == 22)
            status = c;
    ASSERT_NE(status, nullptr);
    const QRect line = ToQt(status->WindowRect());
    QWidget* frame = OuterWidget(*Main);
    const QRect client(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    EXPECT_EQ(area.bottom() + 1, line.top());
    EXPECT_EQ(line.bottom(), client.bottom());
    EXPECT_EQ(line.left(), client.left());
    EXPECT_EQ(line.right(), client.right());
    // On the screen: the whole status line, down to the frame's last row.
    EXPECT_TRUE(ShowsItself(*OuterWidget(*status)));
}

// The main windows as the programs make them, on the screen whatever its scale.
class PlacementJourney : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = J.TempDir();
        ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
    }
    void TearDown() override { ::unsetenv("XDG_CONFIG_HOME"); }
    // At a scale factor above 1 a window may stand between two logical pixels: its rectangle
    // in them may then reach one beyond the area it lies in.
    void ExpectOnScreen(TWindow& w) {
        const int slack = QGuiApplication::primaryScreen()->devicePixelRatio() > 1 ? 1 : 0;
        const QRect area = AvailableArea().adjusted(-slack, -slack, slack, slack);
        EXPECT_TRUE(area.contains(ToQt(w.WindowRect())))
            << w.Title() << ": " << w.WindowRect().Left << "," << w.WindowRect().Top << " "
            << w.WindowRect().Width() << "x" << w.WindowRect().Height() << " on " << AvailableArea().width()
            << "x" << AvailableArea().height();
    }
    // A dialog, too, opens inside the area, its table at its full size (scrolled where the
    // screen is too small for it).
    void ExpectDialogOnScreen(TDialogDriver& d) {
        QWidget* w = d.Widget();
        TWindow* dialog = WindowOfWidget(w);
        ASSERT_NE(dialog, nullptr) << d.Title();
        const QRect frame = ToQt(dialog->WindowRect());
        const int slack = QGuiApplication::primaryScreen()->devicePixelRatio() > 1 ? 1 : 0;
        EXPECT_TRUE(AvailableArea().adjusted(-slack, -slack, slack, slack).contains(frame))
            << d.Title() << ": " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height() << " on " << AvailableArea().width() << "x" << AvailableArea().height();
        QWidget* table = w;
        if (auto* scroll = w->findChild<QScrollArea*>()) table = scroll->widget();
        EXPECT_GE(table->width(), table->minimumSizeHint().width()) << d.Title();
        EXPECT_GE(table->height(), table->minimumSizeHint().height()) << d.Title();
    }
    TJourney J;
    std::filesystem::path Dir;
};

TEST_F(PlacementJourney, ScenovasMainWindowOpensOnTheScreenAndStaysThereWithAProject) {
    InstallPlatformHosts();
    SetProgramStrings(scenova::Strings());
    scenova::RegisterArtwork();
    TDesignerSettings settings;
    auto& main = MakeWindow<TMainWindow>(scenova::ProgramName, settings, Dir / "WIN.INI", DesignerParts());
    J.Show(main);
    ExpectOnScreen(main);
    J.Menu(main, {"Datei", "Neues Projekt"});
    J.Menu(main, {"Fenster", "Neues Szenenfenster"});
    J.Settle();
    ExpectOnScreen(main);
    for (TWindow* w : main.DocumentWindows())
        EXPECT_TRUE(DocumentArea(main).contains(ToQt(w->WindowRect())))
            << Layout(main)[0] << " " << Layout(main)[1] << " in " << DocumentArea(main).x() << ","
            << DocumentArea(main).y() << " " << DocumentArea(main).width() << "x"
            << DocumentArea(main).height();
    // The new-body dialog, the largest of the frame's.
    J.Expect("Körpertyp", [&](TDialogDriver& d) {
        ExpectDialogOnScreen(d);
        d.Escape();
    });
    J.Menu(main, {"Körper", "Neu"});
    J.Settle();
    EXPECT_TRUE(J.AllExpectationsMet());
    main.SetModified(false);
    main.Destroy();
    J.Settle();
}

TEST_F(PlacementJourney, LumidracsWindowOpensOnTheScreen) {
    InstallPlatformHosts();
    TTracerApp app(TWinIni::DefaultPath());
    auto& w = app.InitMainWindow();
    J.Show(w);
    ExpectOnScreen(w);
    J.Expect("Renderingoptionen", [&](TDialogDriver& d) {
        ExpectDialogOnScreen(d);
        d.Escape();
    });
    J.Menu(w, {"Rendering", "Parameter"});
    J.Settle();
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(PlacementJourney, PixoramsWindowOpensOnTheScreenAlsoForAPictureLargerThanIt) {
    InstallPlatformHosts();
    test::TBmpShape big;
    big.Width = AvailableArea().width() + 300;
    big.Height = AvailableArea().height() + 200;
    big.BitCount = 24;
    const auto path = Dir / "gross.bmp";
    test::WriteFile(path, test::MakeBmp(big));
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {path.string()}}) {
        auto& w = pixoram::StartPixoram(args);
        J.Show(w);
        ExpectOnScreen(w);
        w.Destroy();
        J.Settle();
    }
}

} // namespace
} // namespace ot
