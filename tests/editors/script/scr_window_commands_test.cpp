// The script window's commands: new events and their overlaps, editing and deleting, the
// number of frames, and scripts made new, saved, saved as and opened, good and broken.

#include "platform/system/file_io.h"
#include "tests/editors/script/script_support.h"

#include <fstream>

namespace ot {
namespace {

using test::Points;
using test::ScriptTest;
using test::Set;
using test::TDialogDriver;
using TSpans = std::vector<std::pair<int, int>>;

constexpr int ChoiceList = 101, SliderBar = 103;

TSpans Spans(const TChain<TAnimEvent>& list) {
    TSpans out;
    for (const TAnimEvent& e : list) out.emplace_back(e.Start, e.End);
    return out;
}

class ScriptCommandsTest : public ScriptTest {
protected:
    // Picks the object by name in the object choice that a new event opens with.
    void ExpectChoice(const std::string& name) {
        J.Expect("Körperwahl", [name](TDialogDriver& d) {
            const auto items = d.Items(ChoiceList);
            const auto it = std::find(items.begin(), items.end(), name);
            ASSERT_NE(it, items.end()) << name;
            d.Select(ChoiceList, static_cast<int>(it - items.begin()));
            d.Click(IdOk);
        });
    }
    void ExpectFile(const std::string& title, const std::filesystem::path& path) {
        J.Expect(title, [path](TDialogDriver& d) { d.TypePath(path); });
    }
    void ExpectFrames(int count, int answer = IdOk) {
        J.Expect("Scriptparameter", [=](TDialogDriver& d) {
            d.ScrollTo(SliderBar, count);
            d.Click(answer);
        });
    }
    // Selects the event by a click on its first bar cell.
    void Select(const TSCRRow& row, const TAnimEvent& e, TAnimEventKind kind) {
        Click(W->BarPoint(e.Start, W->LineOf(row, kind)));
        ASSERT_EQ(W->SelectedEvent(), &e);
    }
};

TEST_F(ScriptCommandsTest, ANewEventGoesInAtItsPlaceAndAnOverlapOpensItsDialogAgain) {
    TKoerper& cube = AddCube("Würfel", {0, 0, 0});
    AddEvent(cube, TAnimEventKind::Translation, 2, 5, {10, 0, 0});
    EnterAnimationMode();
    Scene().SetFrame(7);

    std::vector<int> framesSeen;
    auto at = [&](const std::function<TAnimEventEditor::TResult(TAnimEvent&)>& answer) {
        return [&framesSeen, answer](TAnimEvent& e) {
            framesSeen.push_back(e.Start * 100 + e.End);
            return answer(e);
        };
    };
    // 4-6 overlaps: refused, and the dialog shows the values just entered; 5-8 fits after it.
    Answers.Queue = {at(Set(4, 6, {1, 0, 0})), at(Set(5, 8, {1, 0, 0}))};
    ExpectChoice("Würfel");
    J.ExpectMessage("Fehler", "Überschneidung mit einem anderen Animationsereignis");
    Command(scenova::Cmd::Move);
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(framesSeen, (std::vector<int>{0, 406}));
    EXPECT_EQ(Spans(cube.Animation->Translations()), (TSpans{{2, 5}, {5, 8}}));
    EXPECT_EQ(Scene().CurrentFrame, 7) << "back on its frame";
    EXPECT_TRUE(W->IsModified());

    // Before the first one; and a cancelled rotation leaves no trace.
    Answers = {};
    Answers.Queue = {Set(0, 2, {1, 0, 0})};
    ExpectChoice("Würfel");
    Command(scenova::Cmd::Move);
    EXPECT_EQ(Spans(cube.Animation->Translations()), (TSpans{{0, 2}, {2, 5}, {5, 8}}));
    TKoerper& camera = Scene().Camera;
    ExpectChoice("Kamera");
    Command(scenova::Cmd::Rotate);
    EXPECT_EQ(camera.Animation, nullptr);
    // A choice cancelled ends the command before any dialog.
    Answers = {};
    J.Expect("Körperwahl", [](TDialogDriver& d) { d.Click(IdCancel); });
    Command(scenova::Cmd::Scale);
    EXPECT_EQ(Answers.Calls, 0);
    EXPECT_TRUE(J.AllExpectationsMet());
}

TEST_F(ScriptCommandsTest, DeletingUndoesTheEventAndCollapsesARowLeftWithOneKind) {
    TKoerper& cube = AddCube("Würfel", {0, 0, 0});
    const TVektor home = cube.GetCenter();
    TAnimEvent& move = AddEvent(cube, TAnimEventKind::Translation, 1, 3, {20, 0, 0});
    TAnimEvent& grow = AddEvent(cube, TAnimEventKind::Scaling, 4, 6, {2, 2, 2});
    EnterAnimationMode();
    Click(W->HeaderPoint(8));
    const TSCRRow& row = *W->RowOf(cube);
    Click(W->FolderPoint(row));
    ASSERT_TRUE(row.Expanded);

    // Edited at frame 0, and the scene shows the edit on its frame.
    Select(row, move, TAnimEventKind::Translation);
    Answers.Queue = {Set(1, 3, {30, 0, 0})};
    Command(scenova::Cmd::Edit);
    EXPECT_NEAR(cube.GetCenter().a - home.a, 30.0, 1e-9);

    Select(row, grow, TAnimEventKind::Scaling);
    W->SetModified(false);
    Command(scenova::Cmd::Delete);
    EXPECT_EQ(W->SelectedEvent(), nullptr);
    EXPECT_FALSE(row.Expanded) << "one kind left";
    EXPECT_TRUE(W->IsModified());
    EXPECT_TRUE(cube.Animation->Scalings().Empty());
    EXPECT_EQ(Scene().CurrentFrame, 8);
    Select(row, move, TAnimEventKind::Translation);
    Command(scenova::Cmd::Delete);
    EXPECT_NEAR((cube.GetCenter() - home).Length(), 0.0, 1e-9) << "its movement is undone";
    // Without a selection the commands do nothing.
    Command(scenova::Cmd::Delete);
    Command(scenova::Cmd::Edit);
    EXPECT_EQ(Answers.Calls, 1);
}

TEST_F(ScriptCommandsTest, ASmallerFrameCountCutsTheEventsBeyondItAfterAWarning) {
    TKoerper& cube = AddCube("Würfel", {0, 0, 0});
    AddEvent(cube, TAnimEventKind::Translation, 2, 9, {10, 0, 0});
    AddEvent(cube, TAnimEventKind::Translation, 9, 10, {10, 0, 0});
    AddEvent(cube, TAnimEventKind::Scaling, 3, 12, {2, 1, 1});
    TAnimEvent& turn = AddEvent(Scene().Camera, TAnimEventKind::Rotation, 5, 14, {0, 1, 0});
    EnterAnimationMode();
    Click(W->HeaderPoint(13));
    Select(*W->RowOf(Scene().Camera), turn, TAnimEventKind::Rotation);

    // Cancel keeps everything.
    ExpectFrames(10);
    J.Expect(
        "Achtung", [](TDialogDriver& d) { d.Click(IdCancel); },
        "Aktionen, die über die neue Grenze gehen, werden abgeschnitten!");
    Command(scenova::Cmd::ScriptParameters);
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Scene().FrameCount, 15);
    EXPECT_EQ(cube.Animation->Translations().Size(), 2u);
    EXPECT_EQ(W->SelectedEvent(), &turn);

    ExpectFrames(10);
    J.Expect("Achtung", [](TDialogDriver& d) { d.Click(IdOk); });
    Command(scenova::Cmd::ScriptParameters);
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Scene().FrameCount, 10);
    EXPECT_EQ(Spans(cube.Animation->Translations()), (TSpans{{2, 9}}));
    EXPECT_TRUE(cube.Animation->Scalings().Empty());
    EXPECT_TRUE(Scene().Camera.Animation->Rotations().Empty());
    EXPECT_EQ(W->SelectedEvent(), nullptr) << "the selected event is gone";
    EXPECT_EQ(Scene().CurrentFrame, 9);
    EXPECT_TRUE(W->IsModified());

    // A larger count asks nothing.
    ExpectFrames(20);
    Command(scenova::Cmd::ScriptParameters);
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Scene().FrameCount, 20);
}

TEST_F(ScriptCommandsTest, SavingAddsTheExtensionOnlyForSaveAndKeepsTheOldFileAsBackup) {
    TKoerper& cube = AddCube("Würfel", {0, 0, 0});
    AddEvent(cube, TAnimEventKind::Translation, 2, 5, {10, 0, 0});
    EnterAnimationMode();
    W->SetModified(true);

    ExpectFile("Datei speichern als", Dir / "clip");
    Command(scenova::Cmd::SaveScript);
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_TRUE(std::filesystem::exists(Dir / "clip.scr"));
    EXPECT_EQ(W->ScriptFile(), Dir / "clip.scr");
    EXPECT_EQ(W->Title(), "ScriptFenster / " + (Dir / "clip.scr").string());
    EXPECT_FALSE(W->IsModified());

    ExpectFile("Datei speichern als", Dir / "clip");
    Command(scenova::Cmd::SaveScriptAs);
    EXPECT_TRUE(std::filesystem::exists(Dir / "clip")) << "Save As takes the name as it is";

    // Saved again over a.scr: the earlier file becomes a.bak.
    ExpectFile("Datei speichern als", Dir / "a.scr");
    Command(scenova::Cmd::SaveScriptAs);
    const auto first = ReadFileBytes(Dir / "a.scr");
    AddEvent(cube, TAnimEventKind::Translation, 6, 9, {10, 0, 0});
    Command(scenova::Cmd::SaveScript);
    EXPECT_EQ(ReadFileBytes(Dir / "a.bak"), first);
    EXPECT_NE(ReadFileBytes(Dir / "a.scr"), first);

    // A file that cannot be written (a folder stands in its place): the message, and the
    // script stays modified.
    ExpectFile("Datei speichern als", Dir / "b.scr");
    Command(scenova::Cmd::SaveScriptAs);
    std::filesystem::remove(Dir / "b.scr");
    std::filesystem::create_directory(Dir / "b.scr");
    W->SetModified(true);
    J.ExpectMessage("Fehler", "Fehler beim Schreiben (evtl. voller Datenträger)!");
    Command(scenova::Cmd::SaveScript);
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_TRUE(W->IsModified());
}

TEST_F(ScriptCommandsTest, OpeningABrokenScriptLeavesTheScriptAsItWas) {
    TKoerper& cube = AddCube("Würfel", {0, 0, 0});
    EnterAnimationMode();
    Scene().SetFrame(0);
    AddEvent(cube, TAnimEventKind::Translation, 0, 4, {40, 0, 0});
    ExpectFile("Datei speichern als", Dir / "gut.scr");
    Command(scenova::Cmd::SaveScript);
    ASSERT_TRUE(J.AllExpectationsMet());
    const auto good = *ReadFileBytes(Dir / "gut.scr");

    // The events as they stand now: another one, not saved, on frame 6.
    TAnimEvent& later = AddEvent(cube, TAnimEventKind::Translation, 4, 8, {0, 10, 0});
    Scene().SetFrame(6);
    W->SetModified(true);
    const auto shown = Points(cube);
    Click(W->BarPoint(5, 1));
    ASSERT_EQ(W->SelectedEvent(), &later);

    // A cancelled choice does not even move the scene.
    J.Expect(
        "Achtung", [](TDialogDriver& d) { d.Click(IdOk); }, "Aktuelles Script verwerfen?");
    J.Expect("Datei öffnen", [](TDialogDriver& d) { d.Escape(); });
    Command(scenova::Cmd::OpenScript);
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Scene().CurrentFrame, 6);

    // Cut short anywhere in its events: the message, and the script, its name and state remain.
    for (std::size_t cut : {good.size() - 1, good.size() / 2, std::size_t{9}}) {
        std::ofstream(Dir / "kaputt.scr", std::ios::binary)
            .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(cut));
        J.Expect("Achtung", [](TDialogDriver& d) { d.Click(IdOk); });
        ExpectFile("Datei öffnen", Dir / "kaputt.scr");
        J.ExpectMessage("Fehler", "Fehler bei Dateizugriff!");
        Command(scenova::Cmd::OpenScript);
        EXPECT_TRUE(J.AllExpectationsMet()) << cut;
        EXPECT_EQ(Spans(cube.Animation->Translations()), (TSpans{{0, 4}, {4, 8}})) << cut;
        EXPECT_EQ(W->ScriptFile(), Dir / "gut.scr");
        EXPECT_TRUE(W->IsModified());
        EXPECT_EQ(Scene().CurrentFrame, 6);
        EXPECT_LT(test::Distance(Points(cube), shown), 1e-9);
        EXPECT_EQ(W->SelectedEvent(), &later);
    }

    // The good one replaces the events, and the selection goes with them.
    J.Expect("Achtung", [](TDialogDriver& d) { d.Click(IdOk); });
    ExpectFile("Datei öffnen", Dir / "gut.scr");
    Command(scenova::Cmd::OpenScript);
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Spans(cube.Animation->Translations()), (TSpans{{0, 4}}));
    EXPECT_EQ(W->SelectedEvent(), nullptr);
    EXPECT_FALSE(W->IsModified());
    EXPECT_EQ(Scene().CurrentFrame, 6);
    EXPECT_NEAR(cube.GetCenter().a, 40.0, 1e-9);

    // New drops them all, asking first only when modified.
    Command(scenova::Cmd::NewScript);
    EXPECT_EQ(cube.Animation, nullptr);
    EXPECT_EQ(Scene().CurrentFrame, 0);
    EXPECT_TRUE(W->ScriptFile().empty());
    EXPECT_EQ(W->Title(), "ScriptFenster");
}

} // namespace
} // namespace ot
