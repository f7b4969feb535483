#pragma once
// The painter's display of a scene window: every triangle of every mesh body filled, white or in
// its flat shaded colour, drawn from the back of the view to its front so that nearer triangles
// cover farther ones. It sorts a list of its own and changes nothing of the meshes.

#include "core/geometry/canvas.h"
#include "core/mesh/mesh_sort.h"
#include "designer/views/view_mapping.h"

namespace ot {

class TSzene;

// The coordinate by which a view orders the triangles: its depth axis (XY z, YZ x, XZ y).
TTriangleSortMode PainterSortMode(TView view);

// Draws the scene in display mode PainterWhite or PainterShaded (other modes draw nothing) with
// the canvas's current pen as every triangle's outline. Triangles that lie wholly outside the
// clip rectangle (client pixels) are left out, as they could change nothing inside it.
void PaintPainter(TCanvas& canvas, const TViewMapping& mapping, const TSzene& scene, TDisplayMode mode,
                  const TRect& clip);

} // namespace ot
