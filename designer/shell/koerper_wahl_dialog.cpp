#include "designer/shell/koerper_wahl_dialog.h"

#include "core/scene/szene.h"
#include "resources/scenova/scenova_dialogs.h"

namespace ot {
namespace {

constexpr int ObjectList = 101;

} // namespace

TKoerperWahlDialog::TKoerperWahlDialog(TWindow* parent, TSzene& scene, bool allObjects)
    : TDialog(parent, scenova::KoerperWahlDialogDef()), Scene(scene), AllObjects(allObjects) {}

void TKoerperWahlDialog::SetupWindow() {
    ClearList(ObjectList);
    if (AllObjects)
        for (TKoerper* object : Scene.Objects()) AddListItem(ObjectList, object->Name);
    else
        for (TKoerper& body : Scene.Bodies) AddListItem(ObjectList, body.Name);
    if (!ListItems(ObjectList).empty()) SelectIndex(ObjectList, 0);
}

void TKoerperWahlDialog::Ok() {
    const int index = SelectedIndex(ObjectList);
    const auto names = ListItems(ObjectList);
    // By name, as the user chose it: a body goes before a light or the camera of that name.
    Result = index >= 0 && index < static_cast<int>(names.size())
                 ? Scene.FindObject(names[std::size_t(index)])
                 : nullptr;
    EndDialog(IdOk);
}

} // namespace ot
