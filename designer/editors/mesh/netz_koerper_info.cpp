/*
 * Shows the name and the size of a mesh body and lets the user rename it. The fields are filled
 * once, when the window is set up; OK checks the typed name in two steps and writes it to the body
 * only when both pass. The dialog keeps references, so scene and body must outlive it.
 */
#include "designer/editors/mesh/netz_koerper_info.h"

#include "core/dialogs/common_dialogs.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/shell/object_names.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/mesh_editor_resources.h"
#include "resources/scenova/scenova_dialogs.h"

#include <string>

namespace ot {
namespace {} // namespace

TNetzKoerperInfo::TNetzKoerperInfo(TWindow* parent, TSzene& scene, TNetzKoerper& body)
    : TDialog(parent, scenova::NetzKoerperInfoDialogDef()), Scene(scene), Body(body) {}

// Adds up each net's own lists, so corners at the same position in two nets count as two vertices.
TNetzKoerperInfo::TCounts TNetzKoerperInfo::Count(const TNetzKoerper& body) {
    TCounts n;
    for (const TNetz& net : body.Nets) {
        ++n.Nets;
        n.Triangles += static_cast<std::int64_t>(net.Triangles().Size());
        n.Vertices += static_cast<std::int64_t>(net.Vertices().Size());
    }
    return n;
}

void TNetzKoerperInfo::SetupWindow() {
    namespace C = scenova::MeshInfoControl;
    SetText(C::Name, Body.Name);
    const TCounts n = Count(Body);
    SetText(C::Nets, std::to_string(n.Nets));
    SetText(C::Triangles, std::to_string(n.Triangles));
    SetText(C::Vertices, std::to_string(n.Vertices));
}

void TNetzKoerperInfo::Ok() {
    const std::string name = Text(scenova::MeshInfoControl::Name);
    // Returning without EndDialog is what keeps the dialog open for another try.
    if (!AcceptTypedName(this, name)) return;
    // Only the bodies are compared (lights and the camera are not); the body may keep its name.
    for (const TKoerper& other : Scene.Bodies)
        if (&other != &Body && other.Name == name) {
            ShowMessage(this, CommonText::Error, scenova::DialogText::NameExists, StopIcon);
            return;
        }
    // This is the only write to the body, so a refused name leaves the old one in place.
    Body.Name = name;
    EndDialog(IdOk);
}

} // namespace ot
