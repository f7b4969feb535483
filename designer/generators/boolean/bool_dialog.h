#pragma once
// TBoolDialog ("BOOL", "Boolsche Operationen"): the user picks two bodies of the scene, one of the
// three boolean operations and whether the two sources are deleted; OK runs the operation under
// the wait cursor with its stages in a status dialog, and puts the named result into the scene.

#include "designer/generators/boolean/bool_operation.h"
#include "platform/gui/dialog.h"

#include <optional>
#include <vector>

namespace ot {

class TKoerper;
class TSzene;
class TUserPrompt;
class TWorkspace;

class TBoolDialog : public TDialog {
public:
    // The workspace (null: no other window to tell) and the prompt that asks for the result's name
    // are borrowed; either preset body may be null.
    TBoolDialog(TWindow* parent, TWorkspace* workspace, TSzene& scene, TKoerper* body1, TKoerper* body2,
                TUserPrompt& prompt);

    void SetupWindow() override;
    // Two different mesh bodies and an operation: runs it and closes. Otherwise it stays open.
    void Ok() override;

    // The body that OK added to the scene, null when none.
    TKoerper* Result() const { return Body; }
    std::optional<TBoolOperationType> SelectedOperation() const;

private:
    TKoerper* SelectedBody(int combo) const;
    template <class M>
    void Broadcast(const M& message);
    // As the scene window's delete command: no window keeps a mark or a mesh editor on them.
    void RemoveSources(TKoerper& a, TKoerper& b);

    TWorkspace* Workspace;
    TSzene& Scene;
    TKoerper* Preset1;
    TKoerper* Preset2;
    TUserPrompt& Prompt;
    std::vector<TKoerper*> Offered; // the scene's bodies, in the order the combo boxes list them
    TKoerper* Body = nullptr;
};

// Runs the dialog modally and returns the body it added, or null.
TKoerper* RunBoolDialog(TWindow* parent, TWorkspace* workspace, TSzene& scene, TKoerper* body1,
                        TKoerper* body2, TUserPrompt& prompt);

} // namespace ot
