#pragma once
// TAmbientDialog: the scene's ambient light colour and the colour of its background, each in a
// colour picker. OK stores both; Cancel changes nothing.
//
// Use: TAmbientDialog(parent, scene).Execute() returns 1 (OK, stored) or 2.

#include "designer/shell/color_picker.h"
#include "platform/gui/dialog.h"

namespace ot {

class TSzene;

class TAmbientDialog : public TDialog {
public:
    TAmbientDialog(TWindow* parent, TSzene& scene);
    void SetupWindow() override;
    void Ok() override;

private:
    TSzene& Scene;
    TColorPicker Ambient;
    TColorPicker Background;
};

} // namespace ot
