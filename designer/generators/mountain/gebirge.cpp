/*
 * Builds a random landscape in two stages: Displace fills a square height field by midpoint
 * displacement, and Generate splits each cell into two triangles and sorts them into the sea, land
 * and snow nets. Both stages convert the sea level through ToHeight, because a triangle counts as
 * sea only when its corners equal that stored value exactly. The random numbers are seeded from
 * the start number on each run and drawn in a fixed order, so equal parameters give equal
 * landscapes. HeightField runs the first stage alone.
 */
#include "designer/generators/mountain/gebirge.h"

#include "core/base/random_generator.h"
#include "core/base/wait_cursor.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/user_prompt.h"
#include "designer/generators/mountain/hoehen_feld.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/mountain_resources.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <optional>
#include <utility>

namespace ot {
namespace {

// A displaced value as a stored height: truncated toward zero and held within the 16-bit range,
// so that a steep landscape saturates instead of wrapping round.
std::int16_t ToHeight(double value) {
    constexpr double Lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double Highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::trunc(std::clamp(value, Lowest, Highest)));
}

struct TNetColors {
    TShading Shading;
    TVektor Own, Diffuse, Specular;
};
constexpr TNetColors SeaColors{TShading::Gouraud, {0, 0, 0.3}, {0, 0, 0.8}, {0, 0, 0.5}};
constexpr TNetColors LandColors{TShading::Phong, {0.3, 0.3, 0.3}, {0.8, 0.8, 0.8}, {0.5, 0.5, 0.5}};
constexpr TNetColors SnowColors{TShading::Phong, {0.5, 0.5, 0.5}, {1, 1, 1}, {0.5, 0.5, 0.5}};

std::unique_ptr<TNetz> MakeNet(const TNetColors& c) {
    auto net = std::make_unique<TNetz>();
    net->Material.Shading = c.Shading;
    net->Material.Component(TMaterial::OwnColor).Color = c.Own;
    net->Material.Component(TMaterial::Diffuse).Color = c.Diffuse;
    net->Material.Component(TMaterial::Specular).Color = c.Specular;
    return net;
}

} // namespace

TGebirge::TGebirge(const TGebirgsParameter& parameter, TUserPrompt* prompt)
    : Parameter(parameter), Prompt(prompt) {
    // Clamped before the shift: Size must be a power of two so that Displace can halve its squares
    // down to single cells. Five subdivisions give 32 cells and 33 grid points a side.
    Parameter.Subdivisions = std::clamp(Parameter.Subdivisions, MinSubdivisions, MaxSubdivisions);
    Size = 1 << Parameter.Subdivisions;
}

void TGebirge::Displace(THoehenFeld& h) const {
    TRandomGenerator random(Parameter.StartNumber);
    const int s = Size;
    // H[0][0], H[0][s], H[s][0], H[s][s], in this order.
    const std::pair<int, int> corners[] = {{0, 0}, {0, s}, {s, 0}, {s, s}};
    for (auto [i, j] : corners) h.At(i, j) = static_cast<std::int16_t>(random.Below(CornerHeights));

    auto displaced = [&](int a1, int b1, int a2, int b2, double k) {
        const double mean = (static_cast<double>(h.At(a1, b1)) + static_cast<double>(h.At(a2, b2))) / 2.0;
        const double r = static_cast<double>(random.Next()) / TRandomGenerator::Range;
        // With steepness 5 and a square of 32, k is 160. Ends at 7 and 10 with r = 0.75 and
        // distribution 0.5 give 8.5 + 0.25 * 160 = 48.5, stored as 48.
        return ToHeight(mean + (r - Parameter.Distribution) * k);
    };
    for (int b = s; b >= 2; b /= 2) {
        const double k = Parameter.Steepness * b;
        const int half = b / 2;
        for (int i0 = 0; i0 < s; i0 += b) {
            for (int j0 = 0; j0 < s; j0 += b) {
                // A square sets the middles of its edges at j0 and i0 and its own centre. Its
                // neighbours set the other two edges, except along the far border, where the two
                // conditional lines do. So each new point is set once, from one random number;
                // reordering these lines changes the landscape.
                h.At(i0 + half, j0) = displaced(i0, j0, i0 + b, j0, k);
                h.At(i0, j0 + half) = displaced(i0, j0, i0, j0 + b, k);
                h.At(i0 + half, j0 + half) = displaced(i0, j0, i0 + b, j0 + b, k);
                if (j0 + b == s) h.At(i0 + half, s) = displaced(i0, s, i0 + b, s, k);
                if (i0 + b == s) h.At(s, j0 + half) = displaced(s, j0, s, j0 + b, k);
            }
        }
    }
    // The cut waits for the last displacement; raised points would otherwise enter the means and
    // lift the land around them.
    const auto sea = ToHeight(Parameter.SeaLevel);
    for (int i = 0; i <= s; ++i)
        for (int j = 0; j <= s; ++j) h.At(i, j) = std::max(h.At(i, j), sea);
}

THoehenFeld TGebirge::HeightField() const {
    THoehenFeld field(Size, Size);
    Displace(field);
    return field;
}

std::unique_ptr<TNetzKoerper> TGebirge::Generate(bool shareVertices) const {
    // The optional lets the field be allocated inside the try block and still be used after it.
    std::optional<THoehenFeld> field;
    try {
        field.emplace(Size, Size);
    } catch (const std::bad_alloc&) {
        if (Prompt)
            Prompt->ShowMessage(LoadString(scenova::MountainText::ErrorTitle),
                                LoadString(scenova::MountainText::OutOfMemory), TMessageIcon::Stop);
        return nullptr;
    }
    TWaitCursor wait;
    THoehenFeld& h = *field;
    Displace(h);

    auto body = std::make_unique<TNetzKoerper>();
    TNetz& sea = *body->AppendNets(MakeNet(SeaColors));
    TNetz& land = *body->AppendNets(MakeNet(LandColors));
    TNetz& snow = *body->AppendNets(MakeNet(SnowColors));
    const int seaLevel = ToHeight(Parameter.SeaLevel);
    const int snowLine = Parameter.SnowLine;
    auto vertex = [&h](int i, int j) {
        return TVektor{GridSpacing * j, static_cast<double>(h.At(i, j)), -GridSpacing * i};
    };
    auto add = [&](std::pair<int, int> p, std::pair<int, int> q, std::pair<int, int> r) {
        const int hp = h.At(p.first, p.second), hq = h.At(q.first, q.second), hr = h.At(r.first, r.second);
        TNetz* net = &snow;
        // Sea is tested first, so flat water stays sea even with a snow line below the sea level.
        // One corner under the snow line is enough for land: with a line of 30, corners at 40, 35
        // and 29 make a land triangle.
        if (hp == seaLevel && hq == seaLevel && hr == seaLevel)
            net = &sea;
        else if (hp < snowLine || hq < snowLine || hr < snowLine)
            net = &land;
        net->AddTriangle(vertex(p.first, p.second), vertex(q.first, q.second), vertex(r.first, r.second),
                         shareVertices);
    };
    for (int i = 0; i < Size; ++i) {
        for (int j = 0; j < Size; ++j) {
            // Both triangles share the diagonal from a to c. As x grows with j and z falls with i,
            // swapping two corners in a call would turn that face downward.
            const std::pair a{i, j}, b{i, j + 1}, c{i + 1, j + 1}, d{i + 1, j};
            add(a, b, c);
            add(a, c, d);
        }
    }
    return body;
}

} // namespace ot
