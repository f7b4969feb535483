#pragma once
// TGebirge: the fractal mountain generator. Six numbers (subdivisions, sea level, snow line,
// steepness, height distribution and start number) give a square height field filled by random
// midpoint displacement, cut off at the sea level and triangulated into one mesh body whose
// triangles lie in three nets by height: sea, land and snow.

#include <cstdint>
#include <memory>

namespace ot {

class TNetzKoerper;
class THoehenFeld;
class TUserPrompt;

struct TGebirgsParameter {
    int Subdivisions = 5;           // 1 .. 6; the grid has 2^n cells a side
    int SeaLevel = 0;               // heights below it are raised to it
    int SnowLine = 30;              // triangles with every corner at or above it are snow
    double Steepness = 5.0;         // scale of the displacements, per unit of square size
    double Distribution = 0.5;      // 0 .. 1; the share of the displacement range that lies below 0
    std::uint32_t StartNumber = 42; // seed of the random numbers; its low 16 bits count
};

class TGebirge {
public:
    static constexpr int MinSubdivisions = 1, MaxSubdivisions = 6;
    // Grid points lie this many units apart in x and z.
    static constexpr double GridSpacing = 4.0;
    // The four corners start at a random height 0 .. CornerHeights - 1.
    static constexpr int CornerHeights = 16;

    // The subdivisions are held within MinSubdivisions .. MaxSubdivisions. The prompt, when
    // given, tells the user when the height field cannot be had.
    explicit TGebirge(const TGebirgsParameter& parameter, TUserPrompt* prompt = nullptr);

    int GridSize() const { return Size; }
    // The height field after displacement and the cut at the sea level.
    THoehenFeld HeightField() const;
    // The landscape: nets sea, land and snow, every triangle counter-clockwise seen from above;
    // null when the height field cannot be allocated.
    std::unique_ptr<TNetzKoerper> Generate(bool shareVertices) const;

private:
    void Displace(THoehenFeld& field) const;

    TGebirgsParameter Parameter;
    TUserPrompt* Prompt;
    int Size;
};

} // namespace ot
