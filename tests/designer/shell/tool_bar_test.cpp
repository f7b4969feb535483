// The tool bars: hints, clicks, grey and checked buttons, popups of alternatives and their
// picture switches, the sizes of the concrete bars, and the pictures themselves.

#include "core/dialogs/platform_hosts.h"
#include "designer/shell/speed_popup.h"
#include "designer/shell/tool_bars.h"
#include "platform/gui/artwork.h"
#include "platform/gui/qt_bridge.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace ot {
namespace {

using namespace scenova;
using test::TJourney;

// Stands where the main window stands for a bar: it hears the hints and the commands, and
// passes every command back to the bar as the main window does.
class TBarHost : public TWindow {
public:
    // Hints and releases reach the host as messages and need a handler registered for each;
    // commands come in through the CommandArrived override instead.
    TBarHost() : TWindow(nullptr, "Host", TWindowStyle::TopLevel) {
        On<TShowHintMsg>(&TBarHost::Hint);
        On<TToolReleasedMsg>(&TBarHost::Released);
    }
    // The id is recorded before it goes back, so Commands keeps the order of arrival. Handing it
    // back is what makes a group button work: 119 returns to the bar and opens the popup, and the
    // chosen 187 returns and changes the button's picture. While Bar is null a command is only
    // recorded.
    void CommandArrived(TCommandId id) override {
        Commands.push_back(id.Value);
        if (Bar) Bar->PostCommand(id);
    }
    void Hint(const TShowHintMsg& m) { Hints.push_back(m.Text); }
    void Released(const TToolReleasedMsg&) { ++Releases; }
    // A closed popup may still be among the children with its destroyed flag set, so it is
    // skipped; null means that no live popup is open.
    TSpeedPopup* Popup() const {
        for (TWindow* w : Children())
            if (auto* p = dynamic_cast<TSpeedPopup*>(w); p && !p->IsDestroyed()) return p;
        return nullptr;
    }
    // Not owned. It names the bar made last, the one that gets the commands back.
    TSpeedBar* Bar = nullptr;
    std::vector<int> Commands;
    std::vector<std::string> Hints;
    int Releases = 0;
};

// The same event serves for moves, presses and releases, so LeftDown is true even in a MouseUp.
// The position is relative to the window whose handler is called.
TMouseEvent At(int x, int y) { return {.Pos = {x, y}, .Button = TMouseButton::Left, .LeftDown = true}; }
// With cells of 24 pixels, index 4 gives (108, 12).
TPoint CellCentre(int index) { return {index * TSpeedBar::CellSize + 12, 12}; }

class ToolBarTest : public ::testing::Test {
protected:
    // J and Host are members, so both exist before this runs. The host is shown only after the
    // platform hosts, strings and pictures are in place.
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(Strings());
        RegisterArtwork();
        J.Show(Host);
    }
    // Host.Bar is set before the bar is shown, so no command can come while the host still points
    // at an earlier bar. A second call in one test adds another bar to the same host and redirects
    // the commands to it.
    template <class Bar>
    Bar& Make() {
        auto& bar = MakeWindow<Bar>(&Host, "Tools", true);
        Host.Bar = &bar;
        bar.Show();
        J.Settle();
        return bar;
    }
    // Press and release take separate points so that a test can let go over another cell. What
    // they cause may be posted rather than done at once, hence the settling before anything is
    // checked.
    void Click(TSpeedBar& bar, TPoint down, TPoint up) {
        bar.MouseDown(At(down.X, down.Y));
        bar.MouseUp(At(up.X, up.Y));
        J.Settle();
    }
    TJourney J;
    TBarHost& Host = MakeWindow<TBarHost>();
};

TEST_F(ToolBarTest, HoverPostsEachHintOnceAndAnEmptyOneOnLeaving) {
    auto& bar = Make<TMainBar>();
    // The second move over cell 0 must add no hint, so these four moves give three. The move to y
    // = -5 leaves the cells and gives the empty fourth.
    for (int i : {0, 0, 1, 2}) bar.MouseMove(At(CellCentre(i).X, CellCentre(i).Y));
    bar.MouseMove(At(10, -5));
    J.Settle();
    EXPECT_EQ(Host.Hints, (std::vector<std::string>{"Neues Projekt erzeugen", "Öffnen eines Projektes",
                                                    "Verlassen des Programmes", ""}));
}

TEST_F(ToolBarTest, OnlyAReleaseOverThePressedButtonFiresIt) {
    auto& bar = Make<TSceneBar>();
    struct Case {
        TPoint Down, Up;
        std::vector<int> Fired;
    } cases[] = {
        {CellCentre(4), CellCentre(4), {109}},  // new body
        {CellCentre(4), CellCentre(5), {}},     // released over another button
        {CellCentre(4), {4 * 24 + 12, 40}, {}}, // released below the bar
        {CellCentre(3), CellCentre(3), {}},     // a separator neither presses nor fires
        {{-10, 5}, {-10, 5}, {}},               // left of the first cell is no cell
    };
    // The point at x = -10 guards against integer division: -10 / 24 truncates to 0 and would
    // press the first cell. The release at y = 40 has the right column but lies below the 24
    // pixels of the bar.
    for (const auto& c : cases) {
        Host.Commands.clear();
        Click(bar, c.Down, c.Up);
        EXPECT_EQ(Host.Commands, c.Fired) << c.Down.X << "," << c.Down.Y << " -> " << c.Up.X << "," << c.Up.Y;
        // All cases share one bar, so a button left down here would also distort the next case.
        EXPECT_TRUE(bar.Pressed().None()) << "no button stays pressed";
    }
}

TEST_F(ToolBarTest, GreyCheckedAndTheRefreshBroadcast) {
    auto& bar = Make<TSceneBar>();
    const QImage before = J.Grab(bar);
    bar.Send(TGrayButtonMsg{Cmd::NewBody});
    EXPECT_FALSE(bar.Button(4).Enabled);
    Click(bar, CellCentre(4), CellCentre(4));
    EXPECT_TRUE(Host.Commands.empty()) << "a grey button does nothing";
    const QImage grey = J.Grab(bar);
    // Cell 4 covers the columns 96 to 119. It must change while its neighbour, from column 120 on,
    // stays identical, which shows that greying touches one button only.
    EXPECT_NE(grey.copy(4 * 24, 0, 24, 24), before.copy(4 * 24, 0, 24, 24)) << "drawn grey";
    EXPECT_EQ(grey.copy(5 * 24, 0, 24, 24), before.copy(5 * 24, 0, 24, 24));
    bar.Send(TEnableButtonMsg{Cmd::NewBody});
    EXPECT_TRUE(bar.Button(4).Enabled);

    // The title refresh reaches the bar as a broadcast and greys nothing, not even a separator.
    bar.Send(TRefreshTitleMsg{});
    // An empty command id must match no cell, so the loop runs over every index, separators
    // included.
    bar.Send(TGrayButtonMsg{TCommandId{}});
    for (int i = 0; i < bar.Count(); ++i) EXPECT_TRUE(bar.Button(i).Enabled) << i;

    // Checking is exclusive: the message for Rotate takes the check away from Move and leaves only
    // index 8 checked.
    bar.Send(TCheckButtonMsg{Cmd::Move});
    bar.Send(TCheckButtonMsg{Cmd::Rotate});
    for (int i = 0; i < bar.Count(); ++i) EXPECT_EQ(bar.Button(i).Checked, i == 8) << i;
    bar.Send(TCheckButtonMsg{TCommandId{999}});
    for (int i = 0; i < bar.Count(); ++i)
        EXPECT_FALSE(bar.Button(i).Checked) << "an unknown command unchecks all";
}

TEST_F(ToolBarTest, ZoomPopupOpensOverItsButtonAndSwitchesThePicture) {
    auto& bar = Make<TSceneBar>();
    // Opens the zoom group from cell 1 and picks a row; row 3 is clicked at y = 3 * 24 + 12 = 84.
    // EXPECT_TRUE does not stop the lambda, so the null check has to return before the popup is
    // used.
    auto choose = [&](int row) {
        Click(bar, CellCentre(1), CellCentre(1));
        TSpeedPopup* popup = Host.Popup();
        EXPECT_TRUE(popup);
        if (!popup) return;
        EXPECT_EQ(popup->Count(), 4);
        EXPECT_EQ(popup->ClientToScreen({0, 0}), bar.ClientToScreen({24, 0}));
        popup->MouseDown(At(12, row * 24 + 12));
        popup->MouseUp(At(12, row * 24 + 12));
        J.Settle();
        EXPECT_FALSE(Host.Popup()) << "the popup closes on release";
    };
    choose(3); // "Ausschnitt vergrößern"
    // 119 is the command of the group button itself, 187 that of the chosen row.
    EXPECT_EQ(Host.Commands, (std::vector<int>{119, 187}));
    EXPECT_EQ(bar.Button(1).Picture, 217);
    Host.Commands.clear();
    choose(2); // "Vergrössern der Ansicht"
    // 119 comes first again: the new picture did not replace the button's own command, so the
    // group can still be opened.
    EXPECT_EQ(Host.Commands, (std::vector<int>{119, 116}));
    EXPECT_EQ(bar.Button(1).Picture, 216);
}

TEST_F(ToolBarTest, AClickOutsideAPopupFiresNothing) {
    auto& bar = Make<TSceneBar>();
    Click(bar, CellCentre(0), CellCentre(0));
    TSpeedPopup* popup = Host.Popup();
    ASSERT_TRUE(popup);
    // Opening the popup has already recorded the group button's command; without clearing, the
    // check below would find it.
    Host.Commands.clear();
    // Just left of and above the cells: no rounding onto the first one.
    popup->MouseDown(At(-10, -3));
    popup->MouseUp(At(-10, -3));
    J.Settle();
    EXPECT_TRUE(Host.Commands.empty());
    EXPECT_FALSE(Host.Popup());

    Click(bar, CellCentre(0), CellCentre(0));
    ASSERT_TRUE(Host.Popup());
    Host.Commands.clear();
    // The first round called the popup's handlers directly. This one sends a press and release
    // through Qt to the popup's widget, at a point outside it.
    QTest::mouseClick(ClientWidget(*Host.Popup()), Qt::LeftButton, {}, QPoint(-20, 200));
    J.Settle();
    EXPECT_TRUE(Host.Commands.empty());
    EXPECT_FALSE(Host.Popup());
}

TEST_F(ToolBarTest, ABarWithoutTheGroupsButtonIgnoresItsCommands) {
    auto& bar = Make<TScriptBar>();
    // The ids include a group command, 119, and an alternative, 116. Neither may open a popup or
    // change a picture on a bar that lacks the group's button.
    for (int id : {115, 119, 129, 204, 102, 116, 128, 120}) bar.PostCommand(TCommandId{id});
    J.Settle();
    EXPECT_FALSE(Host.Popup());
    EXPECT_EQ(bar.Button(0).Picture, 208);
    EXPECT_EQ(bar.Button(1).Picture, 209);

    auto& spline = Make<TSpline2DBar>();
    EXPECT_EQ(spline.Count(), 14);
    EXPECT_EQ(spline.Button(0).Command, Cmd::ZoomGroup);
    for (int id : {102, 103, 104, 128, 120}) spline.PostCommand(TCommandId{id});
    J.Settle();
    // The 2D bar shows the 3D bar's pictures without entries 0 and 2: cell 0 takes entry 1, cell 1
    // entry 3, and cell 13 entry 15.
    for (int i = 0; i < spline.Count(); ++i)
        EXPECT_EQ(spline.Button(i).Picture, Bars::Spline3D()[i < 1 ? 1 : i + 2].Bitmap);
}

TEST_F(ToolBarTest, EachBarHasItsCellsInOneRow) {
    // The width is the number of cells times 24, separators counted: 72 is 3 cells, 336 is 14.
    struct Case {
        const char* Name;
        TSpeedBar* Bar;
        int Width;
    } cases[] = {
        {"main", &Make<TMainBar>(), 72},
        {"scene", &Make<TSceneBar>(), 336},
        {"mesh", &Make<TMeshBar>(), 312},
        {"spline 3D", &Make<TSpline3DBar>(), 384},
        {"spline 2D", &Make<TSpline2DBar>(), 336},
        {"camera window", &Make<TCameraWindowBar>(), 240},
        {"scene script", &Make<TSceneScriptBar>(), 168},
        {"script", &Make<TScriptBar>(), 48},
        {"light editor", &Make<TLightEditorBar>(), 96},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Bar->BarWidth(), c.Width) << c.Name;
        EXPECT_EQ(c.Bar->BarHeight(), 24) << c.Name;
    }
    // The group buttons without a string carry an empty hint.
    auto& mesh = Make<TMeshBar>();
    EXPECT_EQ(mesh.Button(10).Hint, "");
    EXPECT_EQ(mesh.Button(10).Kind, TButtonKind::Group);
}

TEST_F(ToolBarTest, AFireOnPressButtonStaysDownUntilClickedAgain) {
    // A bar with a single cell, so (12, 12) always hits the button under test. Its constructor
    // takes just the parent, which is why Make, passing a title and a flag, is not used.
    struct TPressBar : TSpeedBar {
        explicit TPressBar(TWindow* parent) : TSpeedBar(parent, "Tools", true) {
            AddButtons(std::array{TButtonDef{207, TButtonKind::FireOnPress, TCommandId{500}, 8}});
        }
    };
    auto& bar = MakeWindow<TPressBar>(&Host);
    Host.Bar = &bar;
    bar.Show();
    bar.MouseDown(At(12, 12));
    bar.MouseUp(At(12, 12));
    J.Settle();
    // One entry after press and release: the command went out once, and letting go did not raise
    // the button.
    EXPECT_EQ(Host.Commands, (std::vector<int>{500}));
    EXPECT_FALSE(bar.Pressed().None());
    // No MouseUp follows: the second press alone raises the button and sends the release message.
    bar.MouseDown(At(12, 12));
    J.Settle();
    EXPECT_TRUE(bar.Pressed().None());
    EXPECT_EQ(Host.Releases, 1);
}

// Every picture the bars name exists, draws something, and differs from every other one.
TEST_F(ToolBarTest, EveryPictureIsThereAndDistinct) {
    // Collects the picture numbers the bars and groups name. Each number found in the picture
    // table is erased below, so whatever remains has no picture.
    std::set<int> used;
    auto note = [&](std::span<const TButtonDef> buttons) {
        for (const auto& b : buttons) used.insert(b.Bitmap);
    };
    // The 2D spline bar is not listed because its pictures all come from the 3D one, as checked
    // above.
    for (auto bar : {Bars::Main(), Bars::Scene(), Bars::SceneScript(), Bars::Mesh(), Bars::Spline3D(),
                     Bars::CameraWindow(), Bars::Script(), Bars::CameraEditor(), Bars::LightEditor(),
                     Bars::TransformEditor(), Bars::AnimSpline(), Bars::Clipboard(), Bars::MainClipboard()})
        note(bar);
    for (auto group :
         {Groups::View(), Groups::Zoom(), Groups::Dimension(), Groups::Marking(true), Groups::PointInput(),
          Groups::NewElements(), Groups::MeshDelete(), Groups::SplineDelete(), Groups::NewAction(),
          Groups::CameraMode(), Groups::DepthOfField(), Groups::LightKind(), Groups::RangeLimit(),
          Groups::MoveRotate(), Groups::Scaling()})
        for (const auto& a : group.Alternatives) used.insert(a.Bitmap);
    std::vector<QImage> seen;
    for (int number : PictureNumbers()) {
        const std::string_view name = PictureName(number);
        ASSERT_TRUE(HasArtwork(name)) << number;
        QImage img = RenderArtwork(name, 24, 24).toImage();
        ASSERT_FALSE(img.isNull()) << name;
        // One pixel that is not fully transparent is enough; both loops stop at the first.
        bool drawn = false;
        for (int y = 0; y < 24 && !drawn; ++y)
            for (int x = 0; x < 24 && !drawn; ++x) drawn = qAlpha(img.pixel(x, y)) > 0;
        EXPECT_TRUE(drawn) << name;
        for (const auto& other : seen) EXPECT_NE(img, other) << name;
        seen.push_back(img);
        used.erase(number);
    }
    // The message is evaluated only on failure, when the set has an element, so begin() is not
    // dereferenced on an empty set.
    EXPECT_TRUE(used.empty()) << "a bar names a picture that does not exist: " << *used.begin();
    for (auto name : {StatusLineArtwork, SeparatorArtwork, ProgramIcon})
        EXPECT_TRUE(HasArtwork(name)) << name;
}

} // namespace
} // namespace ot
