#pragma once
// What the model needs of a drawing surface and of a view's projection; the views and the
// camera-view renderer implement them. Device coordinates are 32-bit; the surface clips.

#include <cstdint>
#include <optional>
#include <span>

namespace ot {

// Device coordinates stay within this many pixels of the origin: far enough outside any surface
// that a clipped drawing shows the same, near enough that sums and differences of a few of them
// (a mark's margin, a rectangle's width) never overflow 32 bits.
inline constexpr std::int32_t DeviceLimit = 1 << 28;

// The device coordinate of a double: truncated toward zero and clamped to +-DeviceLimit (NaN to
// -DeviceLimit). Every coordinate of the views and of the camera view becomes an int here.
constexpr std::int32_t ToDeviceCoordinate(double x) {
    if (!(x > -DeviceLimit)) return -DeviceLimit;
    if (x >= DeviceLimit) return DeviceLimit;
    return static_cast<std::int32_t>(x);
}

struct TPoint32 {
    std::int32_t x = 0, y = 0;
    bool operator==(const TPoint32&) const = default;
};

// A device rectangle; right and bottom are exclusive.
struct TRect32 {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool operator==(const TRect32&) const = default;
};

struct TRgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const TRgb&) const = default;
};

// The display modes of the views and the camera view, with their command ids.
enum class TDisplayMode : std::int16_t {
    FullWireFrame = 175,
    EveryThirdLine = 176,
    BoundingBoxes = 177,
    PainterWhite = 199,
    PainterShaded = 200,
};

class TCanvas {
public:
    virtual ~TCanvas() = default;
    // Lines use the surface's current pen.
    virtual void MoveTo(TPoint32 p) = 0;
    virtual void LineTo(TPoint32 p) = 0;
    // A filled polygon (winding fill) with the current pen as outline.
    virtual void Polygon(std::span<const TPoint32> points, TRgb fill) = 0;
    // The same without outline.
    virtual void FillPolygon(std::span<const TPoint32> points, TRgb fill) = 0;
    // The rectangle between two corners (in any order; the larger x and y are exclusive),
    // outlined with the current pen and filled with the given colour, or with the surface's own
    // brush when none is given.
    virtual void Rectangle(TPoint32 a, TPoint32 b, std::optional<TRgb> fill) = 0;
    // Limits every later drawing to the rectangle until another one is set.
    virtual void SetClipRect(const TRect32& rect) = 0;
};

class TViewProjection {
public:
    virtual ~TViewProjection() = default;
    // The client point of a world point in the view.
    virtual TPoint32 ProjectPoint(double x, double y, double z) const = 0;
};

} // namespace ot
