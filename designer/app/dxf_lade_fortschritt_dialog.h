#pragma once
// TDxfLadeFortschrittDialog: the modeless dialog "DXF_LADEFORTSCHRITT" that shows what a DXF
// import is doing and how many lines it has read; as the import's reporter it also shows the
// import's messages over its parent.

#include "designer/app/dxf_meldungen.h"
#include "platform/gui/dialog.h"

#include <chrono>

namespace ot {

class TDxfLadeFortschrittDialog : public TDialog, public TDxfReporter {
public:
    static constexpr int StatusControl = 101;
    static constexpr int LineCountControl = 102;

    explicit TDxfLadeFortschrittDialog(TWindow* parent);
    void SetupWindow() override;

    void SetStatusText(std::string_view text) override;
    void SetLineCount(std::uint32_t lines) override;
    void ShowMessage(const TDxfText& caption, const TDxfText& text, TMessageIcon icon) override;
    void SetControlText(int control, std::string_view text);

private:
    // The import does not let the loop run: the dialog paints itself, at most this often for
    // the line count, so that a large drawing is not slowed by painting.
    static constexpr std::chrono::milliseconds LineCountPaintInterval{50};

    TDxfMeldungen Messages;
    std::chrono::steady_clock::time_point LastPaint{};
};

} // namespace ot
