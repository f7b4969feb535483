/*
 * Moves two scene colours into pickers and back: SetupWindow fills the pickers, and the scene
 * stays untouched until Ok writes both.
 */
#include "designer/shell/ambient_dialog.h"

#include "core/scene/szene.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_dialogs.h"

namespace ot {
namespace {

constexpr int AmbientArea = 101, BackgroundArea = 102;

// The picker works in whole per cent, so the colour shown may be a rounded one.
void ShowIn(TColorPicker& picker, const TVektor& c) {
    const TPercentColor p = PercentOf(c);
    picker.SetColor(p.R, p.G, p.B);
}

} // namespace

TAmbientDialog::TAmbientDialog(TWindow* parent, TSzene& scene)
    : TDialog(parent, scenova::AmbientDialogDef()), Scene(scene),
      Ambient(*this, AmbientArea, LoadString(scenova::DialogText::AmbientCaption)),
      Background(*this, BackgroundArea, LoadString(scenova::DialogText::BackgroundCaption)) {}

void TAmbientDialog::SetupWindow() {
    ShowIn(Ambient, Scene.AmbientColor);
    ShowIn(Background, Scene.World.GetColor());
}

void TAmbientDialog::Ok() {
    // The stored value comes from the picker's whole per cent: 0.333 is shown as 33 and becomes
    // 0.33 even if no bar was moved.
    Scene.AmbientColor = ColourOf(Ambient.GetColor());
    const TVektor background = ColourOf(Background.GetColor());
    Scene.World.SetColor(background.a, background.b, background.c);
    EndDialog(IdOk);
}

} // namespace ot
