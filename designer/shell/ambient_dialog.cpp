#include "designer/shell/ambient_dialog.h"

#include "core/scene/szene.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_dialogs.h"

namespace ot {
namespace {

constexpr int AmbientArea = 101, BackgroundArea = 102;
constexpr double Percent = 100.0;

// A component 0..1 as the rounded per-cent the picker shows.
int Shown(double c) { return static_cast<int>(c * Percent + 0.5); }

void ShowIn(TColorPicker& picker, const TVektor& c) { picker.SetColor(Shown(c.a), Shown(c.b), Shown(c.c)); }

TVektor Stored(const TPercentColor& p) { return {p.R / Percent, p.G / Percent, p.B / Percent}; }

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
    Scene.AmbientColor = Stored(Ambient.GetColor());
    const TVektor background = Stored(Background.GetColor());
    Scene.World.SetColor(background.a, background.b, background.c);
    EndDialog(IdOk);
}

} // namespace ot
