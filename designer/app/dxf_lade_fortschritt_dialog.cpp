/*
 * Shows the import's status and line count, painting the dialog directly and passing messages on
 * to a TDxfMeldungen over the same parent.
 */
#include "designer/app/dxf_lade_fortschritt_dialog.h"

#include "resources/scenova/scenova_resources.h"

#include <string>

namespace ot {

TDxfLadeFortschrittDialog::TDxfLadeFortschrittDialog(TWindow* parent)
    : TDialog(parent, scenova::DxfLadeFortschrittDialogDef()), Messages(parent) {}

void TDxfLadeFortschrittDialog::SetupWindow() {
    SetControlText(StatusControl, "-");
    SetControlText(LineCountControl, "0");
}

void TDxfLadeFortschrittDialog::SetControlText(int control, std::string_view text) {
    SetText(control, text);
    RepaintNow();
    // Status texts count as paints too, so each one restarts the wait for the line count.
    LastPaint = std::chrono::steady_clock::now();
}

void TDxfLadeFortschrittDialog::SetStatusText(std::string_view text) { SetControlText(StatusControl, text); }

void TDxfLadeFortschrittDialog::SetLineCount(std::uint32_t lines) {
    // With the 50 ms interval, a count arriving 20 ms after the last paint is only set as text;
    // one arriving after 60 ms is painted at once.
    if (std::chrono::steady_clock::now() - LastPaint >= LineCountPaintInterval)
        SetControlText(LineCountControl, std::to_string(lines));
    else
        SetText(LineCountControl, std::to_string(lines));
}

void TDxfLadeFortschrittDialog::ShowMessage(const TDxfText& caption, const TDxfText& text,
                                            TMessageIcon icon) {
    Messages.ShowMessage(caption, text, icon);
}

} // namespace ot
