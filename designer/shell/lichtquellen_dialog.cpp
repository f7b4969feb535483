/*
 * Edits the scene's lights through one set of fields, which belong to the light in Current, number
 * Number in the list. A change of number arrives at WMNumberChanged, which stores the fields into
 * the old light before it shows the next. IDNew and IDDelete alter the list and the slider and
 * then post the same message, so the switch has one path. StoreLight checks position and name
 * before it writes anything, so a refused entry leaves the light unchanged.
 */
#include "designer/shell/lichtquellen_dialog.h"

#include "core/dialogs/common_dialogs.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/shell/input_errors.h"
#include "designer/shell/object_names.h"
#include "platform/gui/string_table.h"
#include "platform/system/numbers.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/scenova_dialogs.h"

#include <algorithm>
#include <array>
#include <memory>

namespace ot {
namespace {

constexpr int NewButton = 102, DeleteButton = 103;
constexpr int ActiveBox = 107, PositionX = 108, ColorArea = 111, NameEdit = 131;
constexpr int NumberEdit = 121, NumberBar = 122, NumberMin = 123, NumberMax = 124;
constexpr int Decimals = 2;
// A colour component c is shown as the whole per-cent c x 100 + 0.1 (so that 0.29 shows 29, not
// 28.999...), and a per-cent p is stored as (p + 0.5) / 100, at most 1.
constexpr double ShowBias = 0.1, StoreBias = 0.5, Percent = 100.0;

int ShownPercent(double c) { return static_cast<int>(c * Percent + ShowBias); }
// A stored per-cent shows again as itself: 29 is stored as 0.295 and shows as the whole part of
// 29.6. For 100 the sum gives 1.005, which is held at 1 and shows 100.
double StoredComponent(int p) { return std::min(1.0, (p + StoreBias) / Percent); }

} // namespace

// The vector is a snapshot of borrowed pointers, so callers fetch it anew after the list has
// changed. Light number n stands at index n - 1.
std::vector<TLichtquelle*> TLichtquellenDialog::LightsOf(TSzene& scene) {
    std::vector<TLichtquelle*> lights;
    for (TKoerper& entry : scene.Lights)
        if (auto* light = dynamic_cast<TLichtquelle*>(&entry)) lights.push_back(light);
    return lights;
}

// Runs while the constructor builds the slider, so the range 1 to count holds at least one light
// from the start.
std::int16_t TLichtquellenDialog::PrepareLights(TSzene& scene) {
    if (LightsOf(scene).empty()) {
        TKoerper* light = scene.Lights.PushBack(std::make_unique<TLichtquelle>());
        scene.MakeUniqueName(*light, LoadString(scenova::DialogText::LightName));
    }
    return static_cast<std::int16_t>(LightsOf(scene).size());
}

TLichtquellenDialog::TLichtquellenDialog(TWindow* parent, TSzene& scene, TLichtquelle* given,
                                         TLightDeleted deleted)
    : TDialog(parent, scenova::LichtquellenDialogDef()), Scene(scene), Given(given),
      Deleted(std::move(deleted)),
      Slider(*this, NumberEdit, NumberBar, NumberMin, NumberMax, 1, PrepareLights(scene)),
      Picker(*this, ColorArea, LoadString(scenova::DialogText::RgbCaption)) {
    On<TSliderChanged>(&TLichtquellenDialog::WMNumberChanged);
    On(TCommandId{NewButton}, &TLichtquellenDialog::IDNew);
    On(TCommandId{DeleteButton}, &TLichtquellenDialog::IDDelete);
}

void TLichtquellenDialog::SetupWindow() {
    const auto lights = LightsOf(Scene);
    const int count = static_cast<int>(lights.size());
    // Without a given light the dialog opens on the last one: with 3 lights that is number 3 at
    // index 2.
    Number = count;
    if (Given) {
        auto at = std::find(lights.begin(), lights.end(), Given);
        if (at != lights.end()) Number = static_cast<int>(at - lights.begin()) + 1;
    }
    Slider.SetValue(static_cast<std::int16_t>(Number));
    if (Given) {
        EnableControl(NewButton, false);
        EnableControl(DeleteButton, false);
        Slider.Disable();
        Current = Given;
    } else {
        Current = count > 0 ? lights[std::size_t(Number - 1)] : nullptr;
    }
    ShowLight();
    SetUp = true;
}

void TLichtquellenDialog::ShowLight() {
    if (!Current) return;
    SetText(NameEdit, Current->Name);
    SetChecked(ActiveBox, Current->Active);
    const TVektor p = Current->GetPosition();
    const std::array<double, 3> xyz{p.a, p.b, p.c};
    for (int i = 0; i < 3; ++i) SetText(PositionX + i, FormatFixed(xyz[std::size_t(i)], Decimals));
    const TVektor c = Current->GetLightColor();
    Picker.SetColor(ShownPercent(c.a), ShownPercent(c.b), ShownPercent(c.c));
}

// The false result lets StoreLight return the refusal directly.
bool TLichtquellenDialog::Refuse(int textId) {
    // The slider goes back first: a notice still queued from the same drag then asks nothing
    // while the message is open.
    Slider.SetValue(static_cast<std::int16_t>(Number));
    ShowMessage(this, CommonText::Error, textId, StopIcon);
    return false;
}

bool TLichtquellenDialog::StoreLight() {
    // After IDDelete there is no light to store into; true lets the switch go on.
    if (!Current) return true;
    std::array<double, 3> xyz{};
    for (int i = 0; i < 3; ++i) {
        auto v = ParseLeadingFloat(Text(PositionX + i));
        if (!v) {
            // As in Refuse, the slider is back on the shown light before the message opens.
            Slider.SetValue(static_cast<std::int16_t>(Number));
            ShowInputError(this);
            return false;
        }
        xyz[std::size_t(i)] = *v;
    }
    const std::string name = Text(NameEdit);
    if (name.empty()) return Refuse(scenova::DialogText::EmptyEntry);
    if (!IsStorableName(name)) return Refuse(scenova::DialogText::UnstorableName);
    // Lights alone are compared: a light may carry the name of a body.
    for (TLichtquelle* other : LightsOf(Scene))
        if (other != Current && other->Name == name) return Refuse(scenova::DialogText::NameExists);

    // Writing starts here, after the last check that can refuse.
    Current->Name = name;
    Current->SetPosition(xyz[0], xyz[1], xyz[2]);
    const TPercentColor color = Picker.GetColor();
    Current->SetColor(StoredComponent(color.R), StoredComponent(color.G), StoredComponent(color.B));
    Current->Active = IsChecked(ActiveBox);
    return true;
}

void TLichtquellenDialog::WMNumberChanged(const TSliderChanged& m) {
    if (!SetUp || m.EditId != NumberEdit) return;
    // A drag posts once per step: once the light shown is the one asked for, the rest ask nothing
    // (a refused field is not refused again and again).
    if (Current && Slider.GetValue() == Number) return;
    // Deleting light 1 of 3 leaves the number at 1, though another light now bears it. Current is
    // null then, so the test above lets the message through.
    if (!StoreLight()) return;
    const auto lights = LightsOf(Scene);
    // The list cannot be empty here: PrepareLights supplies a first light and IDDelete keeps the
    // last one.
    Number = std::clamp<int>(Slider.GetValue(), 1, static_cast<int>(lights.size()));
    Current = lights[std::size_t(Number - 1)];
    ShowLight();
}

// With light 2 of 3 shown, the slider goes to 4 while Number stays 2 until the posted message is
// handled. If the fields are refused then, light 2 stays on show and the new light remains in the
// list.
void TLichtquellenDialog::IDNew() {
    if (Given) return;
    TKoerper* light = Scene.Lights.PushBack(std::make_unique<TLichtquelle>());
    Scene.MakeUniqueName(*light, LoadString(scenova::DialogText::LightName));
    const auto count = static_cast<std::int16_t>(LightsOf(Scene).size());
    Slider.SetRange(1, count);
    Slider.SetValue(count);
    // The switch runs once this handler has returned: the fields shown are stored first.
    Post(TSliderChanged{NumberEdit});
}

void TLichtquellenDialog::IDDelete() {
    if (Given || !Current) return;
    const auto lights = LightsOf(Scene);
    if (lights.size() <= 1) return;
    TLichtquelle* gone = Current;
    Current = nullptr; // nothing of the fields shown is stored
    Scene.DeleteLight(gone, [this](TKoerper& light) {
        if (Deleted) Deleted(static_cast<TLichtquelle&>(light));
    });
    if (Number > 1) --Number;
    // The vector was taken before the deletion, hence the one less. Deleting light 2 of 3 gives
    // the range 1 to 2 and shows light 1.
    Slider.SetRange(1, static_cast<std::int16_t>(lights.size() - 1));
    Slider.SetValue(static_cast<std::int16_t>(Number));
    Post(TSliderChanged{NumberEdit});
}

// A refused field keeps the dialog open.
void TLichtquellenDialog::Ok() {
    if (StoreLight()) EndDialog(IdOk);
}

} // namespace ot
