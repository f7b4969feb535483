#pragma once
// A picture in memory and a drawing surface onto it, for frames that are drawn without a window
// (the animation preview's AVI frames).

#include "core/geometry/canvas.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ot {

// Pixels top row first; a new image is black.
struct TRasterImage {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<TRgb> Pixels;

    TRasterImage() = default;
    TRasterImage(std::int32_t width, std::int32_t height)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height) {}
    TRgb& At(std::int32_t x, std::int32_t y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
    const TRgb& At(std::int32_t x, std::int32_t y) const {
        return Pixels[static_cast<std::size_t>(y) * Width + x];
    }
};

// Lines end before their end point, polygons fill the pixels whose centres lie inside (nonzero
// winding), and nothing is drawn outside the image or the clip rectangle.
class TRasterCanvas : public TCanvas {
public:
    static constexpr TRgb Black{0, 0, 0};
    static constexpr TRgb White{255, 255, 255};

    // Black pen, white brush, clipped to the image.
    explicit TRasterCanvas(TRasterImage& image);

    // No pen draws no outlines.
    void SetPen(std::optional<TRgb> pen) { Pen = pen; }
    void SetBrush(TRgb brush) { Brush = brush; }

    void MoveTo(TPoint32 p) override { Current = p; }
    void LineTo(TPoint32 p) override;
    void Polygon(std::span<const TPoint32> points, TRgb fill) override;
    void FillPolygon(std::span<const TPoint32> points, TRgb fill) override;
    void Rectangle(TPoint32 a, TPoint32 b, std::optional<TRgb> fill) override;
    void SetClipRect(const TRect32& rect) override;

private:
    void Plot(std::int64_t x, std::int64_t y, TRgb colour);
    void Line(TPoint32 from, TPoint32 to, TRgb colour);
    void FillSpan(std::int64_t y, std::int64_t x0, std::int64_t x1, TRgb colour);

    TRasterImage& Image;
    std::optional<TRgb> Pen = Black;
    TRgb Brush = White;
    TRect32 Clip;
    TPoint32 Current;
};

} // namespace ot
