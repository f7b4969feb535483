#pragma once
// TRenderingOptionenDialog: edits the raytracer's render settings in place - colour depth,
// colour or grey, priority, shadows, mirrors, transparency, the recursion and octree limits, the
// brightness limit and the image size. While a render runs only the priority can change.

#include "core/settings/render_settings.h"
#include "platform/gui/dialog.h"

namespace ot {

class TRenderingOptionenDialog : public TDialog {
public:
    TRenderingOptionenDialog(TWindow* parent, TRenderSettings& settings, bool restricted);

    void SetupWindow() override;
    // Stores the values in order and stops at the first that is refused, with its message; the
    // values stored before it stay until the user cancels. While a render runs the locked
    // controls give their values back unchanged and the numbers are not read again.
    void Ok() override;
    // Puts back every render value of the moment the dialog was made.
    void Cancel() override;

private:
    void Refuse(int textId);

    TRenderSettings& Settings;
    TRenderSettings Saved;
    bool Restricted;
};

} // namespace ot
