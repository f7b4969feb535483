#pragma once
// TSzenenParameterDialog: the refraction index of the scene's air and the scene's name, checked
// in that order; an empty name is taken. No command of the designer opens it.
//
// Use: TSzenenParameterDialog(parent, scene).Execute() returns 1 (OK, both stored) or 2.

#include "platform/gui/dialog.h"

namespace ot {

class TSzene;

class TSzenenParameterDialog : public TDialog {
public:
    TSzenenParameterDialog(TWindow* parent, TSzene& scene);
    void SetupWindow() override;
    void Ok() override;

private:
    TSzene& Scene;
};

} // namespace ot
