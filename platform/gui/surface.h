#pragma once
// Drawing: a surface over a window's client area or over an image. Coordinates are 32-bit
// device pixels and are clipped here, so a point far outside never wraps or overflows.
// Inverted drawing turns every pixel it touches into its complement; drawing the same shape
// twice leaves the picture as it was (rubber bands, frames and handles).

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace ot {

struct TColor {
    std::uint8_t R = 0, G = 0, B = 0;
    bool operator==(const TColor&) const = default;
};

// The 16 standard colours of the artwork and the simple drawings.
namespace Colors {
inline constexpr TColor Black{0, 0, 0}, Maroon{128, 0, 0}, Green{0, 128, 0}, Olive{128, 128, 0},
    Navy{0, 0, 128}, Purple{128, 0, 128}, Teal{0, 128, 128}, Silver{192, 192, 192}, Gray{128, 128, 128},
    Red{255, 0, 0}, Lime{0, 255, 0}, Yellow{255, 255, 0}, Blue{0, 0, 255}, Fuchsia{255, 0, 255},
    Aqua{0, 255, 255}, White{255, 255, 255};
}

struct TPoint {
    std::int32_t X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};

// Left and top inclusive, right and bottom exclusive.
struct TRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    std::int32_t Width() const { return Right - Left; }
    std::int32_t Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    bool operator==(const TRect&) const = default;
};

class TSurface;

// A picture in memory, 32-bit 0xRRGGBB per pixel. A view keeps its scene picture in one.
class TImage {
public:
    TImage();
    TImage(int width, int height, TColor fill = Colors::White);
    TImage(const TImage&);
    TImage& operator=(const TImage&);
    TImage(TImage&&) noexcept;
    TImage& operator=(TImage&&) noexcept;
    ~TImage();

    int Width() const;
    int Height() const;
    bool Null() const { return Width() == 0 || Height() == 0; }
    std::uint32_t Pixel(int x, int y) const; // 0 outside
    void SetPixel(int x, int y, std::uint32_t rgb);
    std::uint32_t* Row(int y); // Width() pixels

    struct Impl;
    Impl& Internal() const { return *P; }

private:
    std::unique_ptr<Impl> P;
};

// Draws into an image for as long as it lives.
class TImagePainter {
public:
    explicit TImagePainter(TImage& image);
    ~TImagePainter();
    TSurface& Surface() { return *S; }

private:
    std::unique_ptr<TSurface> S;
};

enum class TTextAlign { Left, Right, Center };

class TSurface {
public:
    struct Impl;
    explicit TSurface(std::unique_ptr<Impl> impl);
    ~TSurface();
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;

    int Width() const;
    int Height() const;

    void SetPen(TColor color, int width = 1);
    void SetNullPen();
    // On: everything drawn until Off inverts the pixels under it instead of colouring them.
    void SetInvert(bool on);
    // Limits drawing to the rectangle (and the surface).
    void SetClip(TRect r);

    void Clear(TColor color);
    void MoveTo(TPoint p);
    void LineTo(TPoint p);
    void Line(TPoint a, TPoint b);
    void Pixel(TPoint p, TColor color);
    void FrameRect(TRect r); // outline with the pen
    void FillRect(TRect r, TColor color);
    void InvertRect(TRect r);
    // Filled (winding rule) with the pen as outline; without a fill colour only the outline.
    void Polygon(std::span<const TPoint> points, const TColor* fill = nullptr);
    // Filled without an outline.
    void FillPolygon(std::span<const TPoint> points, TColor fill);
    void Ellipse(TRect r, const TColor* fill = nullptr);

    void Text(TPoint p, std::string_view utf8, TTextAlign align = TTextAlign::Left, TColor color = {});
    int TextWidth(std::string_view utf8) const;
    int LineHeight() const;

    // The part src of the image stretched into dst.
    void DrawImage(const TImage& image, TRect src, TRect dst);
    // A picture of the artwork, scaled into the rectangle.
    void DrawArtwork(std::string_view name, TRect dst);

    Impl& Internal() { return *P; }

private:
    std::unique_ptr<Impl> P;
};

} // namespace ot
