#pragma once
// The DXF colour numbers as RGB values, and the material a layer body gets from its colour.

#include "core/geometry/vektor.h"

#include <optional>

namespace ot {

class TMaterial;

// The colour of the numbers 0..255; none for other numbers.
std::optional<TVektor> DxfColorToRgb(int number);

// Own colour 0.3, diffuse 0.8 and specular 0.5 times the colour; the components' switches and
// everything else stay as they are.
void DxfSetLayerMaterial(TMaterial& material, const TVektor& color);

} // namespace ot
