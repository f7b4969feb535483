// The script window's commands: new, opened and saved scripts, the number of frames, and new,
// edited and deleted events.
#include "core/animation/anim_event_list.h"
#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/scene/szene.h"
#include "designer/editors/script/scr_window.h"
#include "designer/editors/script/script_events.h"
#include "designer/shell/koerper_wahl_dialog.h"
#include "platform/gui/string_table.h"
#include "platform/system/file_io.h"
#include "resources/scenova/script_resources.h"

#include <utility>
#include <vector>

namespace ot {
namespace {

using namespace scenova;

std::string ScriptPattern() { return "*" + LoadString(ScriptText::ScriptExtension); }

} // namespace

void TSCRWindow::CMNewScript() {
    if (Modified && !AskDiscard()) return;
    SceneRef.SetFrame(0);
    // The events go, and with them the selection.
    ClearSelection();
    SceneRef.ClearAnimation();
    Modified = false;
    FileName.clear();
    UpdateCaption();
    CreateLabels();
    Invalidate();
    UpdateScrollRange();
}

void TSCRWindow::CMOpenScript() {
    if (Modified && !AskDiscard()) return;
    std::string name = ScriptPattern();
    // A cancelled choice leaves everything as it was, the current frame included.
    if (TCheckedFileDialog(this, TFileDialogKind::Open, name).Execute() != IdOk) return;
    FollowScene();
    const int remembered = SceneRef.CurrentFrame;
    SceneRef.SetFrame(0);

    // The animation shown so far is kept aside until the new script has loaded.
    std::vector<std::pair<TKoerper*, std::unique_ptr<TAnimEventList>>> kept;
    for (TKoerper* object : SceneRef.Objects())
        if (object->Animation) {
            kept.emplace_back(object, std::unique_ptr<TAnimEventList>(object->Animation));
            object->Animation = nullptr;
        }
    const std::int16_t keptFrames = SceneRef.FrameCount;
    SceneRef.ClearAnimation();
    if (!SceneRef.LoadScript(name)) {
        // Whatever the broken file attached goes; the script, its name and its state come back.
        SceneRef.ClearAnimation();
        for (auto& [object, animation] : kept) object->Animation = animation.release();
        SceneRef.FrameCount = keptFrames;
        ShowMessage(this, ScriptText::Error, ScriptText::FileAccess, ExclamationIcon);
        SceneRef.SetFrame(remembered);
        Invalidate();
        return;
    }
    kept.clear();
    ClearSelection();
    FileName = name;
    Relayout();
    SceneRef.SetFrame(remembered);
    Modified = false;
    UpdateCaption();
    UpdateScrollRange();
}

void TSCRWindow::Save(const std::filesystem::path& name) {
    TSaveStatus saved{TSaveFailure::Other};
    {
        TWaitCursor wait;
        // The file is written beside the old one first; only then the old one becomes ".bak".
        const std::vector<std::uint8_t> bytes = SceneRef.ScriptBytes();
        if (!bytes.empty()) saved = SaveFile(name, bytes, TBackup::Keep);
    }
    if (saved)
        Modified = false;
    else
        ShowSaveFailure(this, ScriptText::Error, ScriptText::WriteError, ExclamationIcon, saved);
    UpdateCaption();
}

void TSCRWindow::CMSaveScript() {
    if (FileName.empty()) {
        std::string name = ScriptPattern();
        if (TCheckedFileDialog(this, TFileDialogKind::Save, name).Execute() != IdOk) return;
        FileName = name;
    }
    if (!FileName.has_extension()) FileName += LoadString(ScriptText::ScriptExtension);
    Save(FileName);
}

void TSCRWindow::CMSaveScriptAs() {
    std::string name = FileName.empty() ? ScriptPattern() : FileName.string();
    if (TCheckedFileDialog(this, TFileDialogKind::Save, name).Execute() != IdOk) return;
    // Whatever name the dialog gives is used as it is.
    FileName = name;
    Save(FileName);
}

void TSCRWindow::CMFrames() {
    FollowScene();
    const std::int16_t old = SceneRef.FrameCount;
    std::int16_t count = old;
    TScrollEditDialog(this, ScriptText::ParametersTitle, ScriptText::FrameCount, MinFrames, MaxFrames, count)
        .Execute();
    SceneRef.FrameCount = count;
    Modified = true;
    if (count < old) {
        if (ShowMessage(this, ScriptText::CutOffTitle, ScriptText::CutOff, ExclamationIcon) != IdOk) {
            SceneRef.FrameCount = old;
            return;
        }
        const int remembered = SceneRef.CurrentFrame;
        SceneRef.SetFrame(0);
        for (TSCRRow& row : RowChain) {
            if (!row.Object->Animation) continue;
            for (TAnimEventKind kind : TAnimEventList::Kinds)
                if (CutEventsAt(row.Object->Animation->Events(kind), count, SelEvent)) ClearSelection();
            if (KindCount(row) < 2) row.Expanded = false;
        }
        SceneRef.SetFrame(std::min(remembered, count - 1));
        CreateLabels();
    }
    Invalidate();
    UpdateScrollRange();
}

void TSCRWindow::NewEvent(TAnimEventKind kind) {
    TKoerperWahlDialog choice(this, SceneRef, true);
    if (choice.Execute() != IdOk || !choice.Chosen()) return;
    FollowScene();
    TKoerper& object = *choice.Chosen();
    const int remembered = SceneRef.CurrentFrame;
    SceneRef.SetFrame(0);

    std::unique_ptr<TAnimEvent> event = MakeAnimEvent(kind);
    std::unique_ptr<TAnimEventEditor> editor = Editors ? Editors(*this, SceneRef) : nullptr;
    const bool hadAnimation = object.Animation != nullptr;
    bool inserted = false;
    // The dialog opens again, with the values just entered, until the event fits or is cancelled.
    while (event->Edit(editor.get()) == TAnimEventEditor::TResult::Ok) {
        if (!object.Animation) object.Animation = new TAnimEventList;
        if (InsertEvent(object.Animation->Events(kind), event)) {
            inserted = true;
            break;
        }
        ShowMessage(this, ScriptText::Error, ScriptText::Overlap, StopIcon);
    }
    if (inserted) {
        Invalidate();
        CreateLabels();
        Modified = true;
    } else if (!hadAnimation && object.Animation && object.Animation->Empty()) {
        // No block is left behind for an event that never came.
        delete object.Animation;
        object.Animation = nullptr;
    }
    SceneRef.SetFrame(remembered);
}

void TSCRWindow::CMEditEvent() {
    FollowScene();
    if (!SelEvent) return;
    const int remembered = SceneRef.CurrentFrame;
    SceneRef.SetFrame(0);
    std::unique_ptr<TAnimEventEditor> editor = Editors ? Editors(*this, SceneRef) : nullptr;
    SelEvent->Edit(editor.get());
    Invalidate();
    SceneRef.SetFrame(remembered);
    Modified = true;
}

void TSCRWindow::CMDeleteEvent() {
    FollowScene();
    if (!SelEvent || !SelRow || !SelRow->Object->Animation) return;
    // The event's effect is undone at frame 0, where no event has acted yet; the scene comes
    // back to its frame with the events that remain.
    const int remembered = SceneRef.CurrentFrame;
    SceneRef.SetFrame(0);
    TSCRRow& row = *SelRow;
    if (TChain<TAnimEvent>* list = ListHolding(*row.Object->Animation, *SelEvent)) list->Erase(SelEvent);
    ClearSelection();
    if (row.Expanded && KindCount(row) <= 1) row.Expanded = false;
    CreateLabels();
    Invalidate();
    UpdateScrollRange();
    SceneRef.SetFrame(remembered);
    Modified = true;
}

} // namespace ot
