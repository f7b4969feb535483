/*
 * Turns a DXF colour number into RGB, by a fixed case or by hue and shade, and spreads a colour
 * over three material components.
 */
#include "designer/dxf/dxf_colors.h"

#include "core/material/material.h"

#include <array>

namespace ot {

namespace {

constexpr int FirstHue = 10, LastHue = 249;
constexpr int ShadesPerHue = 10;
constexpr double ShadeStep = 1.0 / 6.0;

constexpr double OwnColorShare = 0.3;
constexpr double DiffuseShare = 0.8;
constexpr double SpecularShare = 0.5;

// The full colours of the 24 hues of the numbers 10 to 249, ten numbers a hue.
constexpr std::array<TVektor, 24> Hues = {{
    {1, 0, 0}, {1, 0.25, 0}, {1, 0.5, 0}, {1, 0.75, 0}, {1, 1, 0}, {0.75, 1, 0}, {0.5, 1, 0}, {0.25, 1, 0},
    {0, 1, 0}, {0, 1, 0.25}, {0, 1, 0.5}, {0, 1, 0.75}, {0, 1, 1}, {0, 0.75, 1}, {0, 0.5, 1}, {0, 0.25, 1},
    {0, 0, 1}, {0.25, 0, 1}, {0.5, 0, 1}, {0.75, 0, 1}, {1, 0, 1}, {1, 0, 0.75}, {1, 0, 0.5}, {1, 0, 0.25},
}};

TVektor Grey(double level) { return {level, level, level}; }

} // namespace

std::optional<TVektor> DxfColorToRgb(int n) {
    switch (n) {
    case 0:
        return TVektor(0, 0, 0);
    case 1:
        return TVektor(1, 0, 0);
    case 2:
        return TVektor(1, 1, 0);
    case 3:
        return TVektor(0, 1, 0);
    case 4:
        return TVektor(0, 1, 1);
    case 5:
        return TVektor(0, 0, 1);
    case 6:
        return TVektor(1, 0, 1);
    case 7:
    case 255:
        return Grey(1);
    case 8:
    case 251:
        return Grey(0.333);
    case 9:
    case 252:
        return Grey(0.5);
    case 250:
        return Grey(0.75);
    case 253:
        return Grey(0.666);
    case 254:
        return Grey(0.833);
    default:
        break;
    }
    // The switch has already answered 0 to 9 and 250 to 255, so only negative numbers and those
    // above 255 end here.
    if (n < FirstHue || n > LastHue) return std::nullopt;
    // Integer division picks the hue: 10 to 19 give index 0, and 240 to 249 give 23, the last
    // entry.
    TVektor c = Hues[static_cast<std::size_t>(n / ShadesPerHue - 1)];
    // Odd numbers are the pale shades; every two numbers darken by a sixth.
    if (n % 2 == 1) c = TVektor(c.a / 2.0 + 0.5, c.b / 2.0 + 0.5, c.c / 2.0 + 0.5);
    // For 35 the hue is (1, 0.5, 0), the pale form (1, 0.75, 0.5) and the shade 2, so the factor
    // 2/3 gives about (0.667, 0.5, 0.333). The shade is at most 4, which leaves a third of the
    // brightness.
    const int shade = (n % ShadesPerHue) / 2;
    return c * (1 - shade * ShadeStep);
}

// White, for instance, gives grey levels of 0.3, 0.8 and 0.5 in the three components.
void DxfSetLayerMaterial(TMaterial& material, const TVektor& color) {
    material.Component(TMaterial::OwnColor).Color = OwnColorShare * color;
    material.Component(TMaterial::Diffuse).Color = DiffuseShare * color;
    material.Component(TMaterial::Specular).Color = SpecularShare * color;
}

} // namespace ot
