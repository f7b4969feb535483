/*
 * Lets the user choose two bodies and an operation, then runs the operation and brings the result
 * into the scene. Setup stores the scene's bodies in the order in which both boxes list them, so
 * that a selected index leads back to its body. OK checks the choice first, computes the result
 * while the scene is still unchanged, and only then removes the sources if asked, adds the result
 * and tells the other windows.
 */
#include "designer/generators/boolean/bool_dialog.h"

#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/shell/doc_messages.h"
#include "designer/shell/workspace.h"
#include "designer/views/view_messages.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/boolean_resources.h"

#include <algorithm>

namespace ot {

using namespace scenova::BoolControl;

namespace {

// The stages in the status dialog's text.
class TStatusProgress : public TBoolProgress {
public:
    // Only a reference is kept, so the status dialog must outlive this object; Ok declares it
    // first for that reason.
    explicit TStatusProgress(TStatusDialog& status) : Status(status) {}
    void Stage(int textId) override { Status.SetTextId(textId); }

private:
    TStatusDialog& Status;
};

const char* OperationName(TBoolOperationType op) {
    switch (op) {
    case TBoolOperationType::Addition:
        return "Addition";
    case TBoolOperationType::Subtraktion:
        return "Subtraktion";
    case TBoolOperationType::Schnittmenge:
        break;
    }
    return "Schnittmenge";
}

} // namespace

TBoolDialog::TBoolDialog(TWindow* parent, TWorkspace* workspace, TSzene& scene, TKoerper* body1,
                         TKoerper* body2, TUserPrompt& prompt)
    : TDialog(parent, scenova::BoolDialogDef()), Workspace(workspace), Scene(scene), Preset1(body1),
      Preset2(body2), Prompt(prompt) {}

void TBoolDialog::SetupWindow() {
    TDialog::SetupWindow();
    Offered.clear();
    for (TKoerper& body : Scene.Bodies) Offered.push_back(&body);
    for (int combo : {Body1, Body2}) {
        ClearList(combo);
        for (const TKoerper* body : Offered) AddListItem(combo, body->Name);
    }
    // Only a preset body is selected; without one the box stays empty and OK waits for a choice.
    const auto select = [this](int combo, TKoerper* preset) {
        const auto at = std::find(Offered.begin(), Offered.end(), preset);
        // A preset that is the scene's third body gives index 2; a null preset, or one not in the
        // scene, gives -1.
        SelectIndex(combo, preset && at != Offered.end() ? static_cast<int>(at - Offered.begin()) : -1);
    };
    select(Body1, Preset1);
    select(Body2, Preset2);
    SetChecked(Addition, true);
}

std::optional<TBoolOperationType> TBoolDialog::SelectedOperation() const {
    if (IsChecked(Addition)) return TBoolOperationType::Addition;
    if (IsChecked(Subtraktion)) return TBoolOperationType::Subtraktion;
    if (IsChecked(Schnittmenge)) return TBoolOperationType::Schnittmenge;
    return std::nullopt;
}

// By position in the list, not by name: two bodies of a scene may carry the same name.
TKoerper* TBoolDialog::SelectedBody(int combo) const {
    // The lower bound also catches the -1 of a box without a selection, which makes Ok return
    // early.
    const int index = SelectedIndex(combo);
    if (index < 0 || index >= static_cast<int>(Offered.size())) return nullptr;
    return Offered[static_cast<std::size_t>(index)];
}

template <class M>
void TBoolDialog::Broadcast(const M& message) {
    if (!Workspace) return;
    for (TWindow* window : Workspace->BroadcastReceivers())
        if (!window->IsDestroyed()) window->Send(message);
}

// The messages carry pointers to the bodies, so they go out before the body they name is deleted.
// Neither reference may be used after this call.
void TBoolDialog::RemoveSources(TKoerper& a, TKoerper& b) {
    Broadcast(TClearMarkingMsg{});
    Broadcast(TObjectChangingMsg{&a});
    Broadcast(TObjectChangingMsg{&b});
    for (TKoerper* body : {&a, &b}) {
        Broadcast(TCloseMeshEditorsMsg{body});
        Scene.DeleteBody(body);
    }
}

void TBoolDialog::Ok() {
    auto* a = dynamic_cast<TNetzKoerper*>(SelectedBody(Body1));
    auto* b = dynamic_cast<TNetzKoerper*>(SelectedBody(Body2));
    // The casts give null for an empty box as well as for a body that is no mesh.
    if (!a || !b || a == b) return;
    const auto op = SelectedOperation();
    if (!op) return;
    const bool deleteSources = IsChecked(DeleteSources);

    // The inner block ends the status dialog and the wait cursor before the name prompt can open.
    std::unique_ptr<TNetzKoerper> result;
    {
        TWaitCursor wait;
        TStatusDialog status(this);
        status.SetCaption(LoadString(scenova::BoolText::Caption));
        status.ShowModeless();
        TStatusProgress progress(status);
        // Keeping the sources is the reverse of the check box: unchecked, the result is shifted
        // along x to lie beside them.
        result = BoolOperation(*a, *b, *op, !deleteSources, &progress);
    }

    // Nothing remains: the sources stay, and no empty body enters the scene.
    if (!result->Nets.Empty()) {
        if (deleteSources) RemoveSources(*a, *b);
        Scene.MakeUniqueName(*result, OperationName(*op));
        // The reference is taken before the move, after which result no longer holds the body.
        TNetzKoerper& body = *result;
        Scene.AddBody(std::move(result));
        // A cancelled prompt keeps the unique name it was preset with.
        Scene.AskUniqueName(Prompt, body);
        // Set only here, so an empty result closes the dialog with OK and still returns null.
        Body = &body;
        Broadcast(TObjectChangingMsg{Body});
        Broadcast(TObjectChangedMsg{Body});
        if (Workspace) Workspace->SetModified();
    }
    EndDialog(IdOk);
}

TKoerper* RunBoolDialog(TWindow* parent, TWorkspace* workspace, TSzene& scene, TKoerper* body1,
                        TKoerper* body2, TUserPrompt& prompt) {
    TBoolDialog dialog(parent, workspace, scene, body1, body2, prompt);
    dialog.Execute();
    return dialog.Result();
}

} // namespace ot
