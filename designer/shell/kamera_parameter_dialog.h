#pragma once
// TKameraParameterDialog: the scene's camera as numbers - position, reference point, focal
// length and image resolution. Nothing of the camera changes before every field has passed.

#include "platform/gui/dialog.h"

namespace ot {

class TKamera;

class TKameraParameterDialog : public TDialog {
public:
    static constexpr int MinFocalLength = 10, MaxFocalLength = 1000;

    TKameraParameterDialog(TWindow* parent, TKamera& camera);
    void SetupWindow() override;
    // Refuses the first field that does not pass with its message and stays open.
    void Ok() override;

private:
    TKamera& Camera;
};

} // namespace ot
