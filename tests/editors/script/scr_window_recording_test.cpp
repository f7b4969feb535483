// Recording the views' changes as events: where a recorded event goes, which frames refuse one,
// and that any mix of recording, editing, deleting and frame jumps on parents and children
// brings the scene back to frame 0 unchanged.

#include "core/animation/frame_stepper.h"
#include "tests/editors/script/script_support.h"

#include <random>

namespace ot {
namespace {

using test::Points;
using test::ScriptTest;
using TSpans = std::vector<std::pair<int, int>>;

// Keeps list order, so comparing the result checks the order of the events as well as their
// frames.
TSpans Spans(const TChain<TAnimEvent>& list) {
    TSpans out;
    for (const TAnimEvent& e : list) out.emplace_back(e.Start, e.End);
    return out;
}

// The change a view makes after a recording succeeded, as the event replays it.
void Apply(TKoerper& object, TAnimEventKind kind, const TVektor& v) {
    // Called only once the main window has accepted the recording, so this supplies the movement
    // that the event stands for.
    TFrameChange{&object, kind, v}.Apply();
}

class ScriptRecordingTest : public ScriptTest {
protected:
    // Records through the main window, as the views do, and makes the change when it is taken.
    bool Record(TKoerper& object, TAnimEventKind kind, TVektor v) {
        // Stays false when the recording is refused, and the object is then left untouched: a
        // change without an event behind it could not be undone on the way back to frame 0.
        bool done = false;
        switch (kind) {
        case TAnimEventKind::Translation:
            done = Main->RecordTranslation(object, v);
            break;
        case TAnimEventKind::Scaling:
            done = Main->RecordScaling(object, v.a, v.b, v.c);
            break;
        case TAnimEventKind::Rotation:
            done = Main->RecordRotation(object, v.a, v.b, v.c);
            break;
        }
        if (done) Apply(object, kind, v);
        return done;
    }
};

TEST_F(ScriptRecordingTest, ARecordedEventEndsOnTheCurrentFrameAndReachesBackToThePreviousOne) {
    TKoerper& cube = AddCube("Würfel", {0, 0, 0});
    EnterAnimationMode();
    // Cleared here so that the flag checked below can only come from the recording.
    W->SetModified(false);
    // Animation mode starts at frame 1 and the list is empty, so the event spans 0 to 1.
    ASSERT_TRUE(Record(cube, TAnimEventKind::Translation, {5, 0, 0}));
    EXPECT_EQ(Spans(cube.Animation->Translations()), (TSpans{{0, 1}}));
    EXPECT_TRUE(W->IsModified());
    EXPECT_FALSE(Main->IsModified()) << "the script changed, not the scene";
    EXPECT_EQ(W->SelectedEvent(), nullptr) << "a recorded event is not selected";

    // The previous translation ends at 1, so recording at 9 gives 1 to 9. Frame 5 then lies inside
    // that event and is refused, while 12 is free and gives 9 to 12.
    Scene().SetFrame(9);
    ASSERT_TRUE(Record(cube, TAnimEventKind::Translation, {0, 5, 0}));
    Scene().SetFrame(5);
    J.ExpectMessage("Fehler", "Dieses Frame ist bereits von einer anderen Translation besetzt!");
    EXPECT_FALSE(Record(cube, TAnimEventKind::Translation, {0, 0, 5}));
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Spans(cube.Animation->Translations()), (TSpans{{0, 1}, {1, 9}}));
    Scene().SetFrame(12);
    ASSERT_TRUE(Record(cube, TAnimEventKind::Translation, {0, 0, 5}));
    EXPECT_EQ(Spans(cube.Animation->Translations()), (TSpans{{0, 1}, {1, 9}, {9, 12}}));

    // A taken frame is refused for its kind only.
    J.ExpectMessage("Fehler", "Dieses Frame ist bereits von einer anderen Translation besetzt!");
    // Still at frame 12, where the last translation ends: an event's end frame counts as taken
    // too.
    const auto before = Points(cube);
    EXPECT_FALSE(Record(cube, TAnimEventKind::Translation, {9, 9, 9}));
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_LT(test::Distance(Points(cube), before), 1e-12);
    // With no earlier scaling this one reaches back to 0 and spans 0 to 12, which is why frame 2
    // is refused for a scaling below.
    EXPECT_TRUE(Record(cube, TAnimEventKind::Scaling, {2, 1, 1}));
    Scene().SetFrame(2);
    J.ExpectMessage("Fehler", "Dieses Frame ist bereits von einer anderen Translation besetzt!");
    EXPECT_FALSE(Record(cube, TAnimEventKind::Scaling, {2, 1, 1}));
    EXPECT_TRUE(J.AllExpectationsMet());

    // Frame 0 has nothing to animate towards.
    Click(W->HeaderPoint(1));
    // Set on the scene directly, because a click on the header's column 0 does not choose that
    // frame.
    Scene().SetFrame(0);
    J.ExpectMessage("Fehler", "Unzulässiger Framewert");
    EXPECT_FALSE(Record(Scene().Camera, TAnimEventKind::Rotation, {0, 1, 0}));
    EXPECT_TRUE(J.AllExpectationsMet());
    // A refused recording must not leave an empty event list behind on the object.
    EXPECT_EQ(Scene().Camera.Animation, nullptr);
}

TEST_F(ScriptRecordingTest, TheSceneShowsARecordedFrameAsSteppingGivesIt) {
    // A turn, then an uneven scaling recorded on top of it at the same frame: stepping applies
    // the scaling first, so the recording must not leave the turn first.
    TKoerper& cube = AddCube("Würfel", {20, 0, 0});
    cube.Frame.Origin = {0, 0, 0};
    const auto home = Points(cube);
    EnterAnimationMode();
    Scene().SetFrame(4);
    ASSERT_TRUE(Record(cube, TAnimEventKind::Rotation, {0, 0, 0.7}));
    // Only an uneven scaling makes the order visible. Turning (1, 0) by 90 degrees and then
    // tripling x gives (0, 1); tripling first and then turning gives (0, 3). An even scaling gives
    // the same result both ways.
    ASSERT_TRUE(Record(cube, TAnimEventKind::Scaling, {3, 1, 1}));
    const auto recorded = Points(cube);
    // Leaving frame 4 and returning makes stepping rebuild it, to be compared with what the
    // recordings left.
    Scene().SetFrame(0);
    EXPECT_LT(test::Distance(Points(cube), home), 1e-9);
    Scene().SetFrame(4);
    EXPECT_LT(test::Distance(Points(cube), recorded), 1e-9);
}

TEST_F(ScriptRecordingTest, AnyMixOfChangesEndsAtFrameZeroAsItBegan) {
    TKoerper& parent = AddCube("Eltern", {10, 0, 0});
    TKoerper& child = AddCube("Kind", {40, 5, 0}, 6);
    TKoerper& loose = AddCube("Allein", {-30, 0, 10}, 8);
    parent.Frame.Origin = {10, 0, 0};
    child.Frame.Origin = {40, 5, 0};
    parent.Hierarchy.AddChild(&child.Hierarchy);
    TKoerper& camera = Scene().Camera;
    TKoerper& light = *Scene().Lights.First();
    std::vector<TKoerper*> objects{&parent, &child, &loose, &camera, &light};
    std::vector<std::vector<TVektor>> home;
    // Points casts to a mesh body, so it is used for the cubes only; the camera and the light are
    // compared by their frames.
    for (TKoerper* body : {&parent, &child, &loose}) home.push_back(Points(*body));
    const TVektor cameraHome = camera.Frame.Origin, lightHome = light.Frame.Origin;
    const TVektor cameraAim = camera.Frame.Z;

    EnterAnimationMode();
    std::mt19937 random(20261229);
    // Gives 0 to n - 1. n must not be 0, as the remainder would be undefined.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto number = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    auto value = [&](TAnimEventKind kind) -> TVektor {
        switch (kind) {
        case TAnimEventKind::Translation:
            return {number(-20, 20), number(-20, 20), number(-20, 20)};
        case TAnimEventKind::Scaling:
            // Factors stay well away from 0, since a scaling by 0 could not be reversed.
            return {number(0.5, 2), number(0.5, 2), number(0.5, 2)};
        case TAnimEventKind::Rotation:
            break;
        }
        return {number(-1, 1), number(-1, 1), number(-1, 1)};
    };
    int recorded = 0, edited = 0, deleted = 0;
    for (int step = 0; step < 150; ++step) {
        TKoerper& object = *objects[pick(int(objects.size()))];
        const TAnimEventKind kind = TAnimEventList::Kinds[pick(3)];
        const TSCRRow& row = *W->RowOf(object);
        switch (pick(4)) {
        case 0: // a jump to a frame chosen in the header
            // Picks from 1 to FrameCount - 1, the columns that a click can choose.
            Click(W->HeaderPoint(1 + pick(Scene().FrameCount - 1)));
            break;
        case 1: { // a change in a view, unless the frame is taken
            const int f = Scene().CurrentFrame;
            // Both ends count as taken, as in the window's own rule, so that no refusal message
            // comes up unexpected.
            bool taken = false;
            if (object.Animation)
                for (const TAnimEvent& e : object.Animation->Events(kind))
                    taken = taken || (e.Start <= f && f <= e.End);
            if (!taken && Record(object, kind, value(kind))) ++recorded;
            break;
        }
        case 2:
        case 3: { // an event of the object selected, then edited or deleted
            // A list can be there but empty after deletions, and pick must not be given 0.
            if (!object.Animation || object.Animation->Events(kind).Empty()) break;
            // A collapsed row paints only its first kind, so the other bars can be reached only
            // once it is open.
            if (!row.Expanded && TSCRWindow::KindCount(row) >= 2) Click(W->FolderPoint(row));
            auto& list = object.Animation->Events(kind);
            auto nodes = list.Nodes();
            TAnimEvent& e = *nodes[static_cast<std::size_t>(pick(int(nodes.size())))];
            // Cell k runs from the middle of frame k to the middle of k + 1. An event 4-7 is hit
            // in cells 4 to 6, so its start always works and its end never does.
            Click(W->BarPoint(e.Start, W->LineOf(row, kind)));
            ASSERT_EQ(W->SelectedEvent(), &e);
            if (pick(2) == 0) {
                // Resets Calls along with the queue. The editor uses Calls as its index, so a
                // count left at 1 would skip the single answer and cancel the edit.
                Answers = {};
                // The frames stay as they are and only the value changes, so the edit cannot
                // overlap a neighbour.
                Answers.Queue = {test::Set(e.Start, e.End, value(kind))};
                Command(scenova::Cmd::Edit);
                ++edited;
            } else {
                Command(scenova::Cmd::Delete);
                ++deleted;
            }
            break;
        }
        }
    }
    // Without these floors the test could pass on a run that hardly changed anything.
    EXPECT_GT(recorded, 20);
    EXPECT_GT(edited, 5);
    EXPECT_GT(deleted, 5);

    Scene().SetFrame(0);
    // Walks through home in the order in which it was filled above.
    int i = 0;
    for (TKoerper* body : {&parent, &child, &loose})
        EXPECT_LT(test::Distance(Points(*body), home[static_cast<std::size_t>(i++)]), 1e-6) << body->Name;
    EXPECT_LT((camera.Frame.Origin - cameraHome).Length(), 1e-6);
    // A turn can leave the origin in place, so the camera's direction is checked as well.
    EXPECT_LT((camera.Frame.Z - cameraAim).Length(), 1e-6);
    EXPECT_LT((light.Frame.Origin - lightHome).Length(), 1e-6);
}

} // namespace
} // namespace ot
