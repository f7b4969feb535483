#pragma once
// TEventDialogEditor: the designer's editor of animation events, which runs the dialog of the
// event's kind (translation, scaling, rotation) over the parent window.

#include "core/animation/anim_event.h"

namespace ot {

class TSzene;
class TWindow;

class TEventDialogEditor : public TAnimEventEditor {
public:
    // Both are borrowed; the scene gives the frame count that the frames must lie in.
    TEventDialogEditor(TWindow* parent, TSzene& scene) : Parent(parent), Scene(scene) {}

    // Ok when the dialog accepted every field and wrote them into the event; Cancel leaves the
    // event as it was.
    TResult Edit(TAnimEvent& event) override;

private:
    TWindow* Parent;
    TSzene& Scene;
};

} // namespace ot
