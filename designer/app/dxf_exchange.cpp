/*
 * Runs a DXF import with a progress dialog as its reporter, or an export with a reporter that
 * shows messages only.
 */
#include "designer/app/dxf_exchange.h"

#include "core/scene/szene.h"
#include "designer/app/dxf_lade_fortschritt_dialog.h"
#include "designer/app/dxf_meldungen.h"
#include "designer/dxf/dxf_export.h"
#include "designer/dxf/dxf_import.h"
#include "designer/shell/main_window.h"

#include <unordered_set>

namespace ot {

std::vector<TKoerper*> ImportDxfFile(TMainWindow& frame, std::unique_ptr<TSzene>& scene,
                                     const std::filesystem::path& path) {
    // Bodies are told apart by address: with two before and five after, three come back. This
    // relies on the import leaving existing bodies in place. Without a scene the set stays empty,
    // so all bodies of a newly made one count as added.
    std::unordered_set<const TKoerper*> before;
    if (scene)
        for (const TKoerper& body : scene->Bodies) before.insert(&body);
    {
        // The dialog is on screen before the first line is read and gone before the views repaint.
        TDxfLadeFortschrittDialog progress(&frame);
        progress.ShowModeless();
        TDxfImport(progress).Import(scene, path);
    }
    std::vector<TKoerper*> added;
    if (scene)
        for (TKoerper& body : scene->Bodies)
            if (!before.contains(&body)) added.push_back(&body);
    return added;
}

void ExportDxfFile(TMainWindow& frame, const TSzene& scene, const std::filesystem::path& path) {
    TDxfMeldungen messages(&frame);
    TDxfExport(messages).Export(&scene, path);
}

} // namespace ot
