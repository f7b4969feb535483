#pragma once
// The scene window's drawing of its mesh bodies: the painter's display, every triangle filled
// white or in its flat shaded colour from the back of the view to its front so that nearer
// triangles cover farther ones, and the wire frames. It sorts lists of its own and changes
// nothing of the meshes.

#include "core/geometry/canvas.h"
#include "core/mesh/mesh_sort.h"
#include "designer/views/view_mapping.h"
#include "render/painter_order.h"
#include "render/shade_triangle.h"
#include "render/tile_raster.h"

#include <cstdint>
#include <vector>

namespace ot {

class TDreieck;
class TNetz;
class TNetzKoerper;
class TSzene;

// The coordinate by which a view orders the triangles: its depth axis (XY z, YZ x, XZ y).
TTriangleSortMode PainterSortMode(TView view);

// Draws the scene in display mode PainterWhite or PainterShaded (other modes draw nothing) with
// the canvas's current pen as every triangle's outline, one polygon at a time. Triangles that
// lie wholly outside the clip rectangle (client pixels) are left out, as they could change
// nothing inside it.
void PaintPainter(TCanvas& canvas, const TViewMapping& mapping, const TSzene& scene, TDisplayMode mode,
                  const TRect& clip);

// The same displays and the wire frames drawn in bulk into a picture: projected, ordered and
// shaded on all cores, then drawn in bands of rows. Its buffers are kept between repaints, so a
// repaint allocates nothing per triangle.
class TScenePainter {
public:
    // The painter's display of the whole scene into the picture within the clip rectangle, each
    // triangle outlined with the pen.
    void PaintPainter(const TPixelBuffer& picture, const TRect& clip, const TViewMapping& mapping,
                      const TSzene& scene, TDisplayMode mode, std::uint32_t pen);
    // The wire frame of the bodies in display mode FullWireFrame or EveryThirdLine, as each
    // body draws itself.
    void PaintWireFrames(const TPixelBuffer& picture, const TRect& clip, const TViewMapping& mapping,
                         const std::vector<const TNetzKoerper*>& bodies, TDisplayMode mode,
                         std::uint32_t pen);

    // One triangle of the painter's display in drawing order.
    using TEntry = TPainterEntry;
    // The painter's order of the scene's triangles: the entries, and the triangles they name.
    const std::vector<TEntry>& Order(const TViewMapping& mapping, const TSzene& scene);
    const TDreieck& Triangle(const TEntry& e) const { return *Shapes[e.Slot]; }
    const TNetz& Net(const TEntry& e) const { return *Nets[e.Net]; }

private:
    void GatherNets(const TSzene& scene);

    std::vector<const TNetz*> Nets;
    std::vector<TNetRun> Runs; // Count without the degenerate triangles
    std::vector<const TDreieck*> Shapes;
    TPainterOrder Sorter;
    std::vector<TPainterOrder::TRun> OrderRuns;
    std::vector<TPoint32> Projected;                // the corners by slot
    std::vector<std::uint32_t> Fills;               // 0xRRGGBB by slot
    std::vector<TPainterShader::TSurface> Surfaces; // the shading terms of each net, by run
    std::vector<std::uint32_t> Positions;           // of the triangles in their nets, for EveryThirdLine
    TTileRaster Raster;
};

} // namespace ot
