#pragma once
// TStatusLine: the line at the bottom of the main window. Its left part shows the cursor
// coordinates of the view in three fields (x, y, z), right of a separator the hint of the
// button or tool under the mouse, or the menu help's text while that is on.

#include "platform/gui/window.h"

#include <string>
#include <string_view>

namespace ot {

class TStatusLine : public TWindow {
public:
    // The height of the line in pixels.
    static constexpr int Height = 22;
    // A hint holds at most this many bytes; a longer one is cut at a character boundary.
    static constexpr std::size_t HintLimit = 79;

    explicit TStatusLine(TWindow* parent);

    void SetHint(std::string_view text);
    const std::string& Hint() const { return HintText; }
    void SetCoordinates(double x, double y, double z);
    // A text in the coordinate area, right-aligned in the first field; the next coordinates or
    // repaint show the stored coordinates again.
    void ShowText(std::string_view text);
    // Menu help: while on, the menu text stands in place of the hint.
    void SetMenuHelp(bool on, std::string_view text = {});
    bool MenuHelp() const { return MenuHelpOn; }
    const std::string& MenuText() const { return MenuHelpText; }

    // The texts of the three fields as they are shown, left to right.
    static std::string FormatCoordinate(double value);

    void Paint(TSurface& surface) override { Redraw(surface); }
    // The whole line: background, separator, hint or menu text, and the coordinates.
    void Redraw(TSurface& surface);

private:
    void DrawBackground(TSurface& surface, TRect r);
    // The three coordinate fields, or the text shown in their place, right-aligned so that the
    // last field ends at the right edge.
    void DrawCoordinates(TSurface& surface, int right, int field) const;

    std::string HintText;
    std::string MenuHelpText = "Menu active";
    bool MenuHelpOn = false;
    double X = 0, Y = 0, Z = 0;
    std::string Override; // a text shown instead of the coordinates until they come again
    TImage Background;    // the line's background picture at its source size
};

// Cuts UTF-8 text to at most the bytes, never inside a character.
std::string CutText(std::string_view text, std::size_t limit);

} // namespace ot
