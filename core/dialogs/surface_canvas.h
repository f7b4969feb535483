#pragma once
// The model's drawing interface over a surface of the window layer.

#include "core/geometry/canvas.h"
#include "platform/gui/surface.h"

namespace ot {

class TSurfaceCanvas : public TCanvas {
public:
    explicit TSurfaceCanvas(TSurface& surface) : S(surface) {}

    // The fill of rectangles drawn without a colour of their own.
    void SetBrush(TRgb brush) { Brush = brush; }

    void MoveTo(TPoint32 p) override { S.MoveTo({p.x, p.y}); }
    void LineTo(TPoint32 p) override { S.LineTo({p.x, p.y}); }
    void Polygon(std::span<const TPoint32> points, TRgb fill) override;
    void FillPolygon(std::span<const TPoint32> points, TRgb fill) override;
    void Rectangle(TPoint32 a, TPoint32 b, std::optional<TRgb> fill) override;
    void SetClipRect(const TRect32& rect) override;

private:
    TSurface& S;
    TRgb Brush{255, 255, 255};
};

} // namespace ot
