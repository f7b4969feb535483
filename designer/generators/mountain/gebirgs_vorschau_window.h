#pragma once
// TGebirgsVorschauWindow: the small three-view window of the mountain dialog, in the 3D display,
// that draws the dialog's preview landscape in the dialog's display mode.

#include "designer/views/koo_window.h"

namespace ot {

class TNetzKoerper;

class TGebirgsVorschauWindow : public TKooWindow {
public:
    // What the window shows, asked at every paint.
    struct TSource {
        virtual ~TSource() = default;
        virtual const TNetzKoerper* PreviewBody() const = 0;
        virtual TDisplayMode PreviewMode() const = 0;
    };

    TGebirgsVorschauWindow(TWindow* dialog, const TSource& source);

    void SetupWindow() override;
    // Zoom and scroll so that the whole body shows, with a margin.
    void Frame(TNetzKoerper& body);

protected:
    void PaintView(TSurface& surface, TRect update) override;

private:
    const TSource& Source;
};

} // namespace ot
