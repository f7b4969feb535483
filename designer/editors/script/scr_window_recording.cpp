// Recording the moves, scalings and turns made in the views as events of the script.
#include "core/animation/anim_event_list.h"
#include "core/animation/frame_stepper.h"
#include "core/dialogs/common_dialogs.h"
#include "core/scene/szene.h"
#include "designer/editors/script/scr_window.h"
#include "designer/editors/script/script_events.h"
#include "resources/scenova/script_resources.h"

namespace ot {
namespace {

using namespace scenova;

} // namespace

bool TSCRWindow::RecordTranslation(TKoerper& object, const TVektor& offset) {
    return Record(object, TAnimEventKind::Translation, offset);
}

bool TSCRWindow::RecordScaling(TKoerper& object, double sx, double sy, double sz) {
    return Record(object, TAnimEventKind::Scaling, {sx, sy, sz});
}

bool TSCRWindow::RecordRotation(TKoerper& object, double ax, double ay, double az) {
    return Record(object, TAnimEventKind::Rotation, {ax, ay, az});
}

bool TSCRWindow::Record(TKoerper& object, TAnimEventKind kind, const TVektor& value) {
    const int frame = SceneRef.CurrentFrame;
    // At frame 0 an event would end where it starts: there is nothing to animate towards.
    if (frame == 0) {
        ShowMessage(this, ScriptText::Error, ScriptText::BadFrame, ExclamationIcon);
        return false;
    }
    if (object.Animation && FrameOccupied(object.Animation->Events(kind), frame)) {
        ShowMessage(this, ScriptText::OccupiedTitle, ScriptText::Occupied, ExclamationIcon);
        return false;
    }
    FollowScene();

    // The event goes in at frame 0 and the scene steps to the frame again, so that the objects
    // show the frame exactly as stepping gives it and frame 0 always comes back as it was. The
    // event's own change is then taken back, for the caller makes it. Nobody hears of these
    // steps: the objects end where they were, and the view that records is inside its drag.
    SceneRef.SetScriptWindow(nullptr);
    SceneRef.SetFrame(0);
    if (!object.Animation) object.Animation = new TAnimEventList;
    TChain<TAnimEvent>& list = object.Animation->Events(kind);
    std::unique_ptr<TAnimEvent> event = MakeAnimEvent(kind);
    event->Value = value;
    event->SetFrames(RecordedStart(list, frame), static_cast<std::int16_t>(frame));
    InsertRecorded(list, std::move(event));
    SceneRef.SetFrame(frame);
    TFrameChange{&object, kind, value}.Undo();
    SceneRef.SetScriptWindow(this);

    CreateLabels();
    Invalidate();
    Modified = true;
    return true;
}

} // namespace ot
