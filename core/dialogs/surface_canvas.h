#pragma once
// The model's drawing interface over a surface of the window layer.

#include "core/geometry/canvas.h"
#include "platform/gui/surface.h"

namespace ot {

class TSurfaceCanvas : public TCanvas {
public:
    explicit TSurfaceCanvas(TSurface& surface) : S(surface) {}
    void MoveTo(TPoint32 p) override { S.MoveTo({p.x, p.y}); }
    void LineTo(TPoint32 p) override { S.LineTo({p.x, p.y}); }
    void Polygon(std::span<const TPoint32> points, TRgb fill) override;

private:
    TSurface& S;
};

} // namespace ot
