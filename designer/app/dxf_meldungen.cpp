/*
 * Turns the string ids of a caption and text into modal dialogs over Owner; write failures also
 * carry the save status.
 */
#include "designer/app/dxf_meldungen.h"

#include "core/dialogs/common_dialogs.h"

namespace ot {

void TDxfMeldungen::ShowMessage(const TDxfText& caption, const TDxfText& text, TMessageIcon icon) {
    TMeldungDialog(Owner, caption.Id, text.Id, static_cast<int>(icon)).Execute();
}

void TDxfMeldungen::ShowWriteFailure(const TDxfText& caption, const TDxfText& text, TSaveStatus status) {
    ShowSaveFailure(Owner, caption.Id, text.Id, StopIcon, status);
}

} // namespace ot
