#pragma once
// ShadeTriangle: the flat colour of one triangle seen from the scene's camera, for the painter's
// displays - own colour, diffuse and specular light of every switched-on light and the ambient
// term, without shadows, mirrors or transparency.

#include "core/geometry/vektor.h"

namespace ot {

class TDreieck;
class TNetz;
class TSzene;

// The exponent of a highlight is the focus plus this.
inline constexpr double PainterSpecularOffset = 0.1;

TVektor ShadeTriangle(const TSzene& scene, const TNetz& net, const TDreieck& triangle);

} // namespace ot
