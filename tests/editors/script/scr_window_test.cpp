// The script window itself: its rows and lines, the bars it paints, selection and the current
// frame with the mouse, and closing back to scene mode.

#include "tests/editors/script/script_support.h"

#include <QImage>

namespace ot {
namespace {

using test::Points;
using test::ScriptTest;

std::vector<std::string> RowNames(const TSCRWindow& w) {
    std::vector<std::string> names;
    for (const TSCRRow& row : w.Rows()) names.push_back(row.Object->Name);
    return names;
}

// How many pixels of the colour lie in the rectangle of the picture.
int CountColour(const QImage& image, TRect r, QRgb colour) {
    int n = 0;
    for (int y = std::max(0, r.Top); y < std::min(image.height(), r.Bottom); ++y)
        for (int x = std::max(0, r.Left); x < std::min(image.width(), r.Right); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return n;
}

constexpr QRgb Navy = 0x000080, Red = 0xFF0000;

class ScriptWindowTest : public ScriptTest {
protected:
    // The client rectangle of bar cell k on a line.
    TRect BarCell(int k, int line) const {
        const int x = W->ColumnX(k) + TSCRWindow::CellWidth / 2, y = W->LineY(line);
        return {x, y, x + TSCRWindow::CellWidth, y + TSCRWindow::CellHeight};
    }
    QImage Picture() {
        W->Invalidate();
        J.Settle();
        return J.Grab(*W);
    }
};

TEST_F(ScriptWindowTest, RowsShowBodiesCameraAndLightsAndFollowTheLights) {
    AddCube("Erster", {0, 0, 0});
    AddCube("Zweiter", {30, 0, 0});
    EnterAnimationMode();
    EXPECT_EQ(W->Title(), "ScriptFenster");
    EXPECT_EQ(Scene().CurrentFrame, 1) << "the first recording spans frames 0 to 1";
    EXPECT_EQ(RowNames(*W), (std::vector<std::string>{"Zweiter", "Erster", "Kamera", "Lichtquelle 1"}));
    EXPECT_EQ(W->LabelCount(), 4);
    EXPECT_EQ(W->TotalLines(), 4);
    EXPECT_EQ(Main->WindowModeShown(), int(TWindowMode::Script));

    // A light deleted and another added in the lights dialog: the rows follow.
    TKoerper* light = Scene().Lights.First();
    Scene().DeleteLight(light);
    Main->BroadcastToChildren(TLightsChangedMsg{});
    EXPECT_EQ(RowNames(*W), (std::vector<std::string>{"Zweiter", "Erster", "Kamera"}));
    auto added = std::make_unique<TLichtquelle>();
    added->Name = "Spot";
    Scene().Lights.PushBack(std::move(added));
    Main->BroadcastToChildren(TLightsChangedMsg{});
    EXPECT_EQ(RowNames(*W), (std::vector<std::string>{"Zweiter", "Erster", "Kamera", "Spot"}));

    // Without bodies and lights only the camera is left; a paint notices it by itself.
    while (!Scene().Bodies.Empty()) Scene().DeleteBody(Scene().Bodies.First());
    while (!Scene().Lights.Empty()) Scene().DeleteLight(Scene().Lights.First());
    Picture();
    EXPECT_EQ(RowNames(*W), (std::vector<std::string>{"Kamera"}));
    // The label is wide enough for the name.
    EXPECT_GE(W->LabelWidth() * TSCRWindow::CellWidth, 20);
}

TEST_F(ScriptWindowTest, ExpandedRowsGiveEachKindALineAndMoveTheRowsBelow) {
    TKoerper& below = AddCube("Unten", {30, 0, 0});
    TKoerper& both = AddCube("Beide", {0, 0, 0});
    AddEvent(both, TAnimEventKind::Translation, 2, 5, {10, 0, 0});
    AddEvent(both, TAnimEventKind::Rotation, 6, 9, {0, 0, 1});
    TKoerper& single = Scene().Camera;
    AddEvent(single, TAnimEventKind::Scaling, 1, 3);
    EnterAnimationMode();
    const TSCRRow& row = *W->RowOf(both);
    const TSCRRow& next = *W->RowOf(below);

    // Collapsed, the kinds still have their lines.
    EXPECT_EQ(W->RowLine(row), 1);
    EXPECT_EQ(W->TranslationLine(row), 1);
    EXPECT_EQ(W->ScalingLine(row), -1);
    EXPECT_EQ(W->RotationLine(row), 2);
    EXPECT_EQ(TSCRWindow::KindCount(row), 2);
    EXPECT_EQ(W->RowLine(next), 2);
    const TRect labelBefore = W->LabelRect(next);

    // A collapsed row shows its first kind only: no rotation on the next row's line.
    QImage image = Picture();
    EXPECT_GT(CountColour(image, BarCell(3, 1), Navy), 0);
    EXPECT_EQ(CountColour(image, BarCell(7, 1), Navy), 0);

    Click(W->FolderPoint(row));
    ASSERT_TRUE(row.Expanded);
    EXPECT_EQ(W->RowLine(next), 3);
    EXPECT_EQ(W->LabelRect(next).Top, labelBefore.Top + TSCRWindow::CellHeight) << "its label moves with it";
    EXPECT_EQ(W->TotalLines(), 5);
    image = Picture();
    EXPECT_GT(CountColour(image, BarCell(7, 2), Navy), 0) << "the rotations on the second line";

    // The camera's row has one kind: its dimmed folder does nothing.
    const TSCRRow& camera = *W->RowOf(single);
    Click(W->FolderPoint(camera));
    EXPECT_FALSE(camera.Expanded);
    Click(W->FolderPoint(row));
    EXPECT_FALSE(row.Expanded);
    EXPECT_EQ(W->TotalLines(), 4);
}

TEST_F(ScriptWindowTest, BarsReachFromTheMiddleOfTheStartFrameToTheMiddleOfTheEnd) {
    TKoerper& cube = AddCube("Würfel", {0, 0, 0});
    AddEvent(cube, TAnimEventKind::Translation, 3, 4);
    AddEvent(cube, TAnimEventKind::Scaling, 3, 6, {2, 2, 2});
    EnterAnimationMode();
    Click(W->FolderPoint(*W->RowOf(cube)));
    const QImage image = Picture();
    // One cell for 3-4, three for 3-6: the scaling's red arrow in each of them and no further.
    EXPECT_EQ(CountColour(image, BarCell(2, 1), Navy), 0);
    EXPECT_GT(CountColour(image, BarCell(3, 1), Navy), 0);
    EXPECT_EQ(CountColour(image, BarCell(4, 1), Navy), 0);
    for (int k = 3; k <= 5; ++k) EXPECT_GT(CountColour(image, BarCell(k, 2), Red), 0) << k;
    EXPECT_EQ(CountColour(image, BarCell(2, 2), Red), 0);
    EXPECT_EQ(CountColour(image, BarCell(6, 2), Red), 0);
    // Frame 0's number is red in the header.
    EXPECT_GT(CountColour(image, {W->ColumnX(0), W->LineY(0), W->ColumnX(1), W->LineY(1)}, Red), 0);
    EXPECT_EQ(CountColour(image, {W->ColumnX(2), W->LineY(0), W->ColumnX(3), W->LineY(1)}, Red), 0);
}

TEST_F(ScriptWindowTest, TheMouseSelectsEventsAndChoosesTheFrame) {
    TKoerper& cube = AddCube("Würfel", {0, 0, 0});
    TAnimEvent& move = AddEvent(cube, TAnimEventKind::Translation, 2, 5, {30, 0, 0});
    EnterAnimationMode();
    const int line = W->RowLine(*W->RowOf(cube));

    // Between the middles of frames 4 and 5 the bar is hit; between 5 and 6 it is not.
    Click(W->BarPoint(4, line));
    EXPECT_EQ(W->SelectedEvent(), &move);
    EXPECT_EQ(W->SelectedRow(), W->RowOf(cube));
    Click(W->BarPoint(5, line));
    EXPECT_EQ(W->SelectedEvent(), nullptr);

    // The header's column 0 is never chosen; the last column is.
    Click(W->HeaderPoint(0));
    EXPECT_EQ(Scene().CurrentFrame, 1);
    const TVektor before = cube.GetCenter();
    Click(W->HeaderPoint(Scene().FrameCount - 1));
    EXPECT_EQ(Scene().CurrentFrame, Scene().FrameCount - 1);
    EXPECT_NEAR((cube.GetCenter() - before).Length(), 30.0, 1e-9) << "the scene stepped there";

    // A double click on an event edits it, at frame 0.
    int seenFrame = -1;
    Answers.Queue.push_back([&](TAnimEvent&) {
        seenFrame = Scene().CurrentFrame;
        return TAnimEventEditor::TResult::Cancel;
    });
    Click(W->BarPoint(2, line));
    W->MouseDoubleClick({W->BarPoint(2, line), TMouseButton::Left});
    J.Settle();
    EXPECT_EQ(Answers.Calls, 1);
    EXPECT_EQ(seenFrame, 0);
    EXPECT_EQ(Scene().CurrentFrame, Scene().FrameCount - 1) << "and back";
    EXPECT_TRUE(W->IsModified());
}

TEST_F(ScriptWindowTest, ClosingAsksForAModifiedScriptAndBringsTheSceneBack) {
    TKoerper& cube = AddCube("Würfel", {0, 0, 0});
    const auto start = Points(cube);
    EnterAnimationMode();
    // Events are added where the objects are as before animation mode.
    Scene().SetFrame(0);
    AddEvent(cube, TAnimEventKind::Translation, 0, 4, {40, 0, 0});
    AddEvent(cube, TAnimEventKind::Rotation, 2, 6, {0, 1, 0});
    Scene().SetFrame(6);
    W->SetModified(true);

    J.Expect(
        "Achtung", [](test::TDialogDriver& d) { d.Click(IdCancel); }, "Aktuelles Script verwerfen?");
    EXPECT_FALSE(W->CloseWindow());
    J.Settle();
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Main->ScriptWindow(), W);
    ASSERT_NE(cube.Animation, nullptr);

    // The scene was edited meanwhile (the lights dialog): that stays to be saved.
    Main->SetModified(true);
    J.Expect(
        "Achtung", [](test::TDialogDriver& d) { d.Click(IdOk); }, "Aktuelles Script verwerfen?");
    Command(scenova::Cmd::SceneMode);
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Main->ScriptWindow(), nullptr);
    EXPECT_FALSE(Main->InAnimationMode());
    W = nullptr;
    EXPECT_EQ(cube.Animation, nullptr);
    EXPECT_EQ(Scene().CurrentFrame, 0);
    EXPECT_EQ(Scene().FrameCount, TSzene::DefaultFrameCount);
    EXPECT_EQ(Scene().GetScriptWindow(), nullptr);
    EXPECT_LT(test::Distance(Points(cube), start), 1e-9);
    EXPECT_TRUE(Main->IsModified());

    // Unedited, the scene stays unmodified.
    Main->SetModified(false);
    EnterAnimationMode();
    Command(scenova::Cmd::SceneMode);
    EXPECT_EQ(Main->ScriptWindow(), nullptr);
    EXPECT_FALSE(Main->IsModified());
    W = nullptr;
}

} // namespace
} // namespace ot
