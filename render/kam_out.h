#pragma once
// TKamOut: draws the scene as the camera sees it, through the image plane the raytracer uses,
// as wire frames, bounding boxes or painter's triangles, and tells where a body lies in the image.

#include "core/geometry/canvas.h"
#include "core/geometry/vektor.h"
#include "render/painter_order.h"
#include "render/shade_triangle.h"
#include "render/tile_raster.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ot {

class TDreieck;
class TKamera;
class TKoerper;
class TNetz;
class TNetzKoerper;
class TSzene;

// A point of the image plane in pixels from the image centre, u to the right, v upwards.
struct TImagePoint {
    double u = 0, v = 0;
    bool operator==(const TImagePoint&) const = default;
};

class TKamOut {
public:
    // Lines with a device coordinate beyond this are not drawn.
    static constexpr std::int32_t LineLimit = 5000;
    // Outcodes of the clip window.
    static constexpr int OutLeft = 1, OutRight = 2, OutBottom = 4, OutTop = 8;

    // Borrows both; SetupFromCamera must run before the first Paint.
    TKamOut(TSzene* scene, TKamera* camera);

    // Draws the scene's own camera from now on.
    void SetScene(TSzene* scene);
    void SetDisplayMode(TDisplayMode mode) { DisplayMode = mode; }
    TDisplayMode GetDisplayMode() const { return DisplayMode; }
    // Takes the image size and the image plane from the camera, whose plane vectors the caller
    // has brought up to date.
    void SetupFromCamera();

    // Draws the image frame and the scene into the target rectangle, keeping the image's aspect
    // ratio; the surface stays clipped to the frame afterwards. Changes nothing of the meshes:
    // the painter's displays sort a list of their own.
    void Paint(TCanvas& canvas, const TRect32& target);
    // The same with the scene's lines and triangles drawn in bulk on all cores into the picture
    // the canvas draws on (the frame still through the canvas), with the pixels the window
    // layer's pen and fill give. The buffers are kept from one paint to the next.
    void Paint(TCanvas& canvas, const TRect32& target, const TPixelBuffer& picture);

    // The rectangle that the body's box covers in the image, in pixels from the image's top-left
    // corner (x to the right, y downwards), also where it lies beyond the image; none when a
    // corner of the box cannot be projected.
    std::optional<TRect32> GetBodyScreenRect(TKoerper& body) const;

    // Where the ray meets the image plane; none behind the eye, parallel to the plane, or with
    // camera steps that span no plane.
    std::optional<TImagePoint> ImagePlanePoint(const TVektor& origin, const TVektor& direction) const;
    // Both ends of a world segment in whole pixels (truncated toward zero); none when one of
    // them cannot be projected.
    std::optional<std::array<TImagePoint, 2>> ProjectSegment(const TVektor& a, const TVektor& b) const;
    // The device point of an image point, with the image centred in a rectangle of the target's
    // size at the device origin.
    TPoint32 DevicePoint(double u, double v) const;
    void DrawLine(TCanvas& canvas, const TImagePoint& a, const TImagePoint& b) const;
    void DrawBody(TCanvas& canvas, const TKoerper& body) const;
    void PaintPainter(TCanvas& canvas);

    // Cohen-Sutherland clipping of an image segment to the clip window; false when nothing of
    // it lies inside.
    bool ClipSegment(TImagePoint& a, TImagePoint& b) const;
    int OutCode(const TImagePoint& p) const;

    std::int16_t GetWidth() const { return Width; }
    std::int16_t GetHeight() const { return Height; }

private:
    // What ImagePlanePoint needs of the camera's steps, the same for every point.
    struct TPlane {
        TVektor H, V, N;
        double NN = 0, NLength = 0;
        bool Spans = false;
    };
    TPlane Plane() const;
    std::optional<TImagePoint> PlanePoint(const TPlane& plane, const TVektor& origin,
                                          const TVektor& direction) const;
    // The device point of a world point as the drawing passes get it through ProjectSegment and
    // DevicePoint; none when it cannot be projected.
    std::optional<TPoint32> ProjectCorner(const TPlane& plane, const TVektor& eye, const TVektor& p) const;

    void PaintScene(TCanvas& canvas, const TRect32& target, const TPixelBuffer* picture);
    void PaintBulk(const TPixelBuffer& picture, const TRect32& clip);
    // Gathers the nets that have triangles; true when there are any.
    bool GatherNets();

    void DrawWorldSegment(TCanvas& canvas, const TVektor& a, const TVektor& b) const;
    void DrawBox(TCanvas& canvas, const TVektor& min, const TVektor& size) const;

    TSzene* Scene;
    TKamera* Camera;
    TDisplayMode DisplayMode = TDisplayMode::FullWireFrame;
    std::int16_t Width = 0, Height = 0;
    double ClipXMin = 0, ClipXMax = 0, ClipYMax = 0, ClipYMin = 0;
    TVektor PlaneCentre;
    TRect32 Target;
    TRect32 Clip; // the frame, as the last paint clipped to it

    // The bulk drawing's buffers: the nets, their triangles by slot, and the drawing.
    std::vector<TNetRun> Runs; // Count without what a pass leaves out
    std::vector<const TDreieck*> Shapes;
    std::vector<std::uint32_t> Fills;
    std::vector<TPainterShader::TSurface> Surfaces; // the shading terms of each net, by run
    std::vector<TPoint32> Projected;                // the painter's corners by slot
    std::vector<TPainterOrder::TRun> OrderRuns;
    TPainterOrder Sorter;
    TTileRaster Raster;
};

} // namespace ot
