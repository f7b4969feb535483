#include "designer/shell/status_line.h"

#include "resources/scenova/scenova_resources.h"

#include <cstdio>

namespace ot {
namespace {

// The background picture's columns: a left and a right edge of five pixels that stay as they
// are, and a middle that is stretched over the width.
constexpr int BackgroundWidth = 64, BackgroundHeight = 20, EdgeWidth = 5, MiddleLeft = 6, MiddleWidth = 20;
constexpr int SeparatorWidth = 10, SeparatorHeight = 21;
// Field geometry in average character widths, and the gaps in pixels.
constexpr int SeparatorChars = 24, SeparatorGap = 7, FieldChars = 8, TextTop = 2, LineTop = 1;

int AverageCharWidth(TSurface& s) {
    constexpr std::string_view Sample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return std::max(1, s.TextWidth(Sample) / static_cast<int>(Sample.size()));
}

} // namespace

std::string CutText(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t n = limit;
    // Back to the start of a character: continuation bytes are 10xxxxxx.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return std::string(text.substr(0, n));
}

TStatusLine::TStatusLine(TWindow* parent) : TWindow(parent, "", TWindowStyle::Child) {
    Background = TImage(BackgroundWidth, BackgroundHeight, Colors::Silver);
    TImagePainter painter(Background);
    painter.Surface().DrawArtwork(scenova::StatusLineArtwork, {0, 0, BackgroundWidth, BackgroundHeight});
}

std::string TStatusLine::FormatCoordinate(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%3.2f", value);
    return buffer;
}

void TStatusLine::SetHint(std::string_view text) {
    HintText = CutText(text, HintLimit);
    if (!MenuHelpOn) Invalidate();
}

void TStatusLine::SetCoordinates(double x, double y, double z) {
    X = x, Y = y, Z = z;
    Override.clear();
    Invalidate();
}

void TStatusLine::ShowText(std::string_view text) {
    Override = std::string(text);
    Invalidate();
}

void TStatusLine::SetMenuHelp(bool on, std::string_view text) {
    MenuHelpOn = on;
    MenuHelpText = CutText(text, HintLimit);
    Invalidate();
}

void TStatusLine::DrawBackground(TSurface& s, TRect r) {
    if (r.Empty()) return;
    const int h = r.Height();
    const int edge = std::min(EdgeWidth, r.Width() / 2);
    s.DrawImage(Background, {0, 0, edge, BackgroundHeight}, {r.Left, r.Top, r.Left + edge, r.Top + h});
    s.DrawImage(Background, {MiddleLeft, 0, MiddleLeft + MiddleWidth, BackgroundHeight},
                {r.Left + edge, r.Top, r.Right - edge, r.Top + h});
    s.DrawImage(Background, {BackgroundWidth - edge, 0, BackgroundWidth, BackgroundHeight},
                {r.Right - edge, r.Top, r.Right, r.Top + h});
}

void TStatusLine::Redraw(TSurface& s) {
    const int width = s.Width();
    const int avg = AverageCharWidth(s);
    const int sep = avg * SeparatorChars + SeparatorGap; // the separator's position
    const int field = avg * FieldChars;
    DrawBackground(s, {0, LineTop, width, LineTop + Height - 1});
    s.DrawArtwork(scenova::SeparatorArtwork,
                  {sep - SeparatorWidth / 2, LineTop, sep + SeparatorWidth / 2, LineTop + SeparatorHeight});
    s.SetPen(Colors::Gray);
    s.Line({0, 0}, {width, 0});
    s.SetClip({sep + SeparatorGap, 0, width, Height});
    s.Text({sep + SeparatorGap, TextTop}, MenuHelpOn ? MenuHelpText : HintText);
    // The coordinate fields end 7 pixels left of the next one's end: x, y, z from left to right.
    s.SetClip({0, 0, sep - SeparatorWidth / 2, Height});
    DrawCoordinates(s, sep - SeparatorGap, field);
}

void TStatusLine::DrawCoordinates(TSurface& s, int right, int field) const {
    if (!Override.empty()) {
        s.SetClip({right - field, 0, right, Height});
        s.Text({right, TextTop}, Override, TTextAlign::Right);
        return;
    }
    s.Text({right, TextTop}, FormatCoordinate(Z), TTextAlign::Right);
    s.Text({right - field, TextTop}, FormatCoordinate(Y), TTextAlign::Right);
    s.Text({right - 2 * field, TextTop}, FormatCoordinate(X), TTextAlign::Right);
}

} // namespace ot
