/*
 * Chooses the dialog by the event's kind, runs it and turns its result into Ok or Cancel.
 */
#include "designer/editors/events/event_dialog_editor.h"

#include "designer/editors/events/anim_event_dialog.h"

namespace ot {

TAnimEventEditor::TResult TEventDialogEditor::Edit(TAnimEvent& event) {
    // Stays Cancel if no case matches. The casts below rely on Kind naming the event's actual
    // class.
    int result = IdCancel;
    switch (event.Kind()) {
    case TAnimEventKind::Translation:
        result = TTranslationDialog(Parent, static_cast<TTranslationEvent&>(event), Scene).Execute();
        break;
    case TAnimEventKind::Scaling:
        result = TScalingDialog(Parent, static_cast<TScalingEvent&>(event), Scene).Execute();
        break;
    case TAnimEventKind::Rotation:
        result = TRotationDialog(Parent, static_cast<TRotationEvent&>(event), Scene).Execute();
        break;
    }
    return result == IdOk ? TResult::Ok : TResult::Cancel;
}

} // namespace ot
