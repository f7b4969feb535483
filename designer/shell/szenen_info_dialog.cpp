/*
 * Shows a scene's name, the refraction index of its air and its size, and writes the first two
 * back on OK. SetupWindow fills the fields once, taking the sizes from Count. Ok reads both fields
 * into locals and returns at the first one that fails, which leaves the dialog open for another
 * try.
 */
#include "designer/shell/szenen_info_dialog.h"

#include "core/dialogs/common_dialogs.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/shell/input_errors.h"
#include "designer/shell/object_names.h"
#include "platform/system/numbers.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/scenova_dialogs.h"

#include <string>

namespace ot {
namespace {

constexpr int NameEdit = 101, RefractionEdit = 102;
constexpr int BodyCount = 111, NetCount = 112, TriangleCount = 113, VertexCount = 114;
constexpr int RefractionDecimals = 6;

} // namespace

TSzenenInfoDialog::TSzenenInfoDialog(TWindow* parent, TSzene& scene)
    : TDialog(parent, scenova::SzenenInfoDialogDef()), Scene(scene) {}

TSzenenInfoDialog::TCounts TSzenenInfoDialog::Count(const TSzene& scene) {
    TCounts n;
    for (const TKoerper& body : scene.Bodies) {
        ++n.Bodies;
        // Bodies of another type have no nets and raise the body count alone. A mesh with 2 nets
        // of 12 triangles each, beside one such body, gives Bodies 2, Nets 2, Triangles 24.
        auto* mesh = dynamic_cast<const TNetzKoerper*>(&body);
        if (!mesh) continue;
        for (const TNetz& net : mesh->Nets) {
            ++n.Nets;
            n.Triangles += static_cast<std::int64_t>(net.Triangles().Size());
            n.Vertices += static_cast<std::int64_t>(net.Vertices().Size());
        }
    }
    return n;
}

void TSzenenInfoDialog::SetupWindow() {
    SetText(NameEdit, Scene.Name);
    // Ok parses this text again, so an untouched field comes back with six decimals.
    SetText(RefractionEdit, FormatFixed(Scene.Refraction.Get(), RefractionDecimals));
    const TCounts n = Count(Scene);
    SetText(BodyCount, std::to_string(n.Bodies));
    SetText(NetCount, std::to_string(n.Nets));
    SetText(TriangleCount, std::to_string(n.Triangles));
    SetText(VertexCount, std::to_string(n.Vertices));
}

void TSzenenInfoDialog::Ok() {
    const std::string name = Text(NameEdit);
    if (!AcceptTypedName(this, name)) return;
    const auto refraction = ParseLeadingFloat(Text(RefractionEdit));
    if (!refraction) {
        ShowInputError(this);
        return;
    }
    // Set runs on a local, so a refused number leaves the scene's index as it was.
    TLuftbrechungszahl checked;
    if (!checked.Set(*refraction)) {
        ShowMessage(this, CommonText::Error, scenova::DialogText::Refraction, QuestionIcon);
        return;
    }
    // Every field passed: only now does the scene change.
    Scene.Name = name;
    Scene.Refraction = checked;
    EndDialog(IdOk);
}

} // namespace ot
