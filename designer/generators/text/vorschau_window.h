#pragma once
// TVorschauWindow: the text body dialog's preview, the dialog's current text drawn in its
// chosen font, at the left and in the middle of the window's height.

#include "platform/gui/window.h"

#include <optional>
#include <string>

namespace ot {

struct TFontRequest;

class TVorschauWindow : public TWindow {
public:
    // What the window shows, asked at every paint.
    struct TSource {
        virtual ~TSource() = default;
        // Null until a font has been chosen; nothing is drawn before.
        virtual const TFontRequest* PreviewFont() const = 0;
        virtual std::string PreviewText() const = 0;
    };

    TVorschauWindow(TWindow* dialog, const TSource& source);
    void Paint(TSurface& surface) override;

private:
    const TSource& Source;
};

} // namespace ot
