#pragma once
// TDxfMeldungen: shows the messages of the DXF import and export as message dialogs over a
// window, with the captions and texts of the designer's string table; it shows no progress.

#include "designer/dxf/dxf_reporter.h"

namespace ot {

class TWindow;

class TDxfMeldungen : public TDxfReporter {
public:
    explicit TDxfMeldungen(TWindow* owner) : Owner(owner) {}

    void SetStatusText(std::string_view) override {}
    void SetLineCount(std::uint32_t) override {}
    void ShowMessage(const TDxfText& caption, const TDxfText& text, TMessageIcon icon) override;
    void ShowWriteFailure(const TDxfText& caption, const TDxfText& text, TSaveStatus status) override;

private:
    TWindow* Owner;
};

} // namespace ot
