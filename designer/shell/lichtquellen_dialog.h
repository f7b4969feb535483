#pragma once
// TLichtquellenDialog: the scene's light sources one at a time - name, switch, position and
// colour - stepped through with a number slider, with lights added ("Neu") and deleted
// ("Löschen"). The fields of the light shown are stored into it whenever another light is shown
// and on OK; what was stored stays, however the dialog ends. Entries of the light list that are
// no light (a file may put bodies there) are passed over.
//
// Use: TLichtquellenDialog(parent, scene, given, deleted).Execute() returns 1 (OK) or 2 (Esc).
// With a given light only that light is shown, and no other can be reached, added or deleted.
// `deleted` hears of each light that "Löschen" deletes, at once: the light has left the scene's
// list and is still alive, so that windows can drop what points to it.

#include "core/dialogs/number_slider.h"
#include "designer/shell/color_picker.h"
#include "platform/gui/dialog.h"

#include <functional>
#include <vector>

namespace ot {

class TLichtquelle;
class TSzene;

class TLichtquellenDialog : public TDialog {
public:
    using TLightDeleted = std::function<void(TLichtquelle&)>;

    TLichtquellenDialog(TWindow* parent, TSzene& scene, TLichtquelle* given = nullptr,
                        TLightDeleted deleted = {});
    void SetupWindow() override;
    void Ok() override;

    // The light whose fields are shown, and its 1-based number among the scene's lights.
    TLichtquelle* CurrentLight() const { return Current; }
    int CurrentNumber() const { return Number; }

    // The entries of the scene's light list that are lights, in list order.
    static std::vector<TLichtquelle*> LightsOf(TSzene& scene);

private:
    // Gives a scene without a light its first one; returns the number of lights.
    static std::int16_t PrepareLights(TSzene& scene);

    void ShowLight();
    bool StoreLight();
    bool Refuse(int textId);
    void WMNumberChanged(const TSliderChanged& m);
    void IDNew();
    void IDDelete();

    TSzene& Scene;
    TLichtquelle* Given;
    TLightDeleted Deleted;
    TLichtquelle* Current = nullptr;
    int Number = 1;
    bool SetUp = false;
    TNumberSlider Slider;
    TColorPicker Picker;
};

} // namespace ot
