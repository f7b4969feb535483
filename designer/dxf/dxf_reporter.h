#pragma once
// TDxfReporter: how the DXF import and export show their progress and their messages; the
// designer's progress dialog and message dialog implement it.

#include "core/scene/user_prompt.h"
#include "designer/dxf/dxf_texts.h"
#include "platform/system/file_io.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ot {

class TDxfReporter {
public:
    // A status text has at most this many characters, as the progress dialog holds.
    static constexpr std::size_t MaxStatusCharacters = 256;

    virtual ~TDxfReporter() = default;
    // The status line of the progress dialog.
    virtual void SetStatusText(std::string_view text) = 0;
    // The number of lines read so far.
    virtual void SetLineCount(std::uint32_t lines) = 0;
    // The message dialog with an OK button; its answer is not needed.
    virtual void ShowMessage(const TDxfText& caption, const TDxfText& text, TMessageIcon icon) = 0;
    // A drawing that could not be written: the text and, where the reporter can show it, why.
    virtual void ShowWriteFailure(const TDxfText& caption, const TDxfText& text, TSaveStatus) {
        ShowMessage(caption, text, TMessageIcon::Stop);
    }
};

} // namespace ot
