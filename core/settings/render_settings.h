#pragma once
// TRenderSettings: the render options (depth, colour, priority, rays, octree limits, image size)
// on top of the program settings, read from and written back to the product section of WIN.INI.

#include "core/settings/program_settings.h"

#include <cstdint>

namespace ot {

// Depth of the output image, with the command ids of the options dialog.
enum class TColorDepth : std::int16_t { Bits8 = 102, Bits24 = 103 };
// How often the render loop lets the other windows run, with the command ids.
enum class TRenderPriority : std::int16_t { Low = 106, Medium = 107, High = 108 };

class TRenderSettings : public TProgramSettings {
public:
    static constexpr std::int16_t MinDepth = 1;
    static constexpr std::int16_t MinResolution = 2;
    static constexpr std::int16_t MaxResolutionX = 800;
    static constexpr std::int16_t MaxResolutionY = 600;

    // Built-in defaults; never reads or writes WIN.INI (a working copy for dialogs and previews).
    TRenderSettings() = default;
    // The program keys and the render keys from the WIN.INI at the path. A missing key has its own
    // default, which differs from the built-in one for Shadows (on), Texturing and Bumping (off)
    // and MaxOctDepth (6). Luminositylimit is read in single precision, as it always was, so
    // the text "0.01" gives 0.01f, not 0.01. A value that is not valid keeps the built-in default.
    explicit TRenderSettings(std::filesystem::path profile);
    // Writes the render keys and then the program keys back (see TProgramSettings).
    ~TRenderSettings() override;
    TSaveStatus Write() override;

    void SetDefaults();
    // Copies the render members only: not the strings, the camera mode or WriteBack.
    void Assign(const TRenderSettings& other);

    // Each stores the value and returns true when it is in range; otherwise the member keeps its value.
    bool SetMaxRecDepth(std::int16_t n);
    bool SetMaxOctDepth(std::int16_t n);
    bool SetMaxIntersections(std::int16_t n);
    // 0 < x <= 1.
    bool SetLuminosityLimit(double x);
    bool SetResolutionX(std::int16_t n);
    bool SetResolutionY(std::int16_t n);

    TColorDepth Colordepth = TColorDepth::Bits24;
    // Colour image (true) or grey image.
    bool Color = true;
    TRenderPriority Priority = TRenderPriority::High;
    bool Shadows = false;
    bool Mirrors = true;
    bool Transparency = true;
    bool Texturing = true;
    bool Bumping = true;
    // Recursion depth of reflected and refracted rays, >= 1.
    std::int16_t MaxRecDepth = 8;
    // Depth of the ray octree, >= 1.
    std::int16_t MaxOctDepth = 5;
    // Triangles in an octree cell before it is split, >= 1.
    std::int16_t MaxIntersections = 3;
    // Brightness below which recursion stops, 0 < x <= 1.
    double Luminositylimit = 0.01;
    // Image size in pixels: height 2..600, width 2..800.
    std::int16_t ResolutionY = 60;
    std::int16_t ResolutionX = 80;

private:
    void ReadRenderKeys();
    void WriteRenderKeys(TWinIni& ini) const;
};

} // namespace ot
