#pragma once
// TKoerperWahlDialog: one object of the scene chosen by name from a drop-down list, over the
// bodies alone or over all objects (bodies, lights, camera).
//
// Use: TKoerperWahlDialog dialog(parent, scene, allObjects); dialog.Execute() returns 1 or 2;
// after 1, Chosen() is the object chosen (null when the list was empty); else it stays null.

#include "platform/gui/dialog.h"

namespace ot {

class TKoerper;
class TSzene;

class TKoerperWahlDialog : public TDialog {
public:
    TKoerperWahlDialog(TWindow* parent, TSzene& scene, bool allObjects);
    void SetupWindow() override;
    void Ok() override;

    TKoerper* Chosen() const { return Result; }

private:
    TSzene& Scene;
    bool AllObjects;
    TKoerper* Result = nullptr;
};

} // namespace ot
