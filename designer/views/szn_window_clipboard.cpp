// The scene window's commands on the body clipboard, and the scaling flavours of its frame.

#include "core/base/wait_cursor.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/shell/koerper_liste.h"
#include "designer/shell/window_prompt.h"
#include "designer/views/szn_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_commands.h"
#include "resources/views/views_resources.h"

#include <memory>

namespace ot {
namespace {

namespace Cmd = scenova::Cmd;

// A body's copy for the clipboard or the scene: a mesh body; none when the copy fails.
std::unique_ptr<TKoerper> CopyOf(const TKoerper& body) {
    auto copy = std::make_unique<TNetzKoerper>();
    if (!body.CopyTo(*copy)) return nullptr;
    return copy;
}

} // namespace

void TSZNWindow::CmCut() {
    if (Marking.HasMarks()) {
        TWaitCursor wait;
        TKoerperListe& clipboard = BodyClipboard();
        clipboard.Clear();
        // The other windows drop their marks before the bodies go.
        BroadcastToOthers(TClearMarkingMsg{});
        const std::vector<TKoerper*> marked = Marking.Iterate();
        Marking.Clear();
        for (TKoerper* body : marked) {
            clipboard.Append(CopyOf(*body));
            AboutToChange(body, true);
            BroadcastToOthers(TObjectChangingMsg{body});
            BroadcastToOthers(TCloseMeshEditorsMsg{body});
            SceneRef.DeleteBody(body);
        }
    }
    SetModified();
    UpdateMarkingCommands();
    UpdateClipboardCommands();
}

void TSZNWindow::CmCopy() {
    if (!Marking.HasMarks()) return;
    TWaitCursor wait;
    TKoerperListe& clipboard = BodyClipboard();
    clipboard.Clear();
    for (TKoerper* body : Marking.Iterate()) clipboard.Append(CopyOf(*body));
    UpdateClipboardCommands();
}

void TSZNWindow::CmPaste() {
    TWaitCursor wait;
    const TKoerperListe& clipboard = BodyClipboard();
    // The clipboard's bodies keep their places to one another; their mean centre goes to the
    // point under the middle of the window.
    TVektor mean;
    std::uint32_t n = 0;
    while (TKoerper* body = clipboard.ItemAt(n + 1)) {
        mean += body->GetCenter();
        ++n;
    }
    if (n > 0) mean /= static_cast<double>(n);
    const TVektor d = GetViewCenter3D() - mean;
    TWindowPrompt prompt(this);
    for (std::uint32_t i = 1; i <= n; ++i) {
        std::unique_ptr<TKoerper> copy = CopyOf(*clipboard.ItemAt(i));
        if (!copy) continue;
        SceneRef.MakeUniqueName(*copy, LoadString(ViewText::MeshBodyName));
        if (!SceneRef.AskUniqueName(prompt, *copy)) continue;
        TKoerper* body = copy.get();
        SceneRef.AddBody(std::move(copy));
        body->TranslateSelf(d.a, d.b, d.c);
        AboutToChange(body, true);
        BroadcastToOthers(TObjectChangingMsg{body});
    }
    SetModified();
}

void TSZNWindow::CmClearClipboard() {
    BodyClipboard().Clear();
    UpdateClipboardCommands();
}

void TSZNWindow::CmScaleAboutCentre() {
    Settings.Markierungsweise = TMarkierungsweise::ScaleAboutCentre;
    if (Workspace()) {
        Workspace()->Frame().CheckCommand(Cmd::ScaleAboutCentre, true);
        Workspace()->Frame().CheckCommand(Cmd::ScaleAboutAnchor, false);
    }
    if (Frame()) Frame()->SetScaleAboutCentre(true);
}

void TSZNWindow::CmScaleAboutAnchor() {
    Settings.Markierungsweise = TMarkierungsweise::ScaleAboutAnchor;
    if (Workspace()) {
        Workspace()->Frame().CheckCommand(Cmd::ScaleAboutCentre, false);
        Workspace()->Frame().CheckCommand(Cmd::ScaleAboutAnchor, true);
    }
    if (Frame()) Frame()->SetScaleAboutCentre(false);
}

} // namespace ot
