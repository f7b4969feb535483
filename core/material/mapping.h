#pragma once
// TMapping: an image mapping of a material (texture or bump) or of the background: the bitmap
// file, its tiling and the projection that lays it onto the surface.

#include "core/geometry/vektor.h"
#include "core/image/bmp_file.h"
#include "core/material/mapping_placement.h"
#include "platform/system/binary_io.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace ot {

enum class TProjection : std::int16_t { Plane = 1, Sphere = 2, Cylinder = 3 };

// Where a mapping's bitmap is looked for first: the render job tries the mapping directory
// first, the background the name as stored.
enum class TBitmapSearch { DirectoryFirst, StoredNameFirst };

class TMapping {
public:
    // Stored size without the characters of the bitmap file name.
    static constexpr std::size_t RecordSizeWithoutName = 246;

    TProjection Projection = TProjection::Plane;
    // The BMP file of the image, a bare name or a path; UTF-8 here, at most 255 bytes of
    // Windows-1252 in the file.
    std::string BitmapName;
    // Repetitions of the image along the projection's first and second direction; the file
    // keeps them as whole numbers.
    double TilingX = 1.0;
    double TilingY = 1.0;
    // Keep the image's proportions (the background derives its tiling y from it).
    bool KeepAspect = true;
    TMappingPlacement Placement;
    // Carried, copied and stored; nothing computes with it.
    TVektor Reference{0, 0, 0};
    // Extent of the projected image along the placement's axes (the plane projection uses it);
    // the background keeps the rendered image's width and height here.
    TVektor ImageSize{0, 0, 0};

    // Copies take every stored field but not the open bitmap: a copy starts without one and an
    // assigned mapping closes its own, so that exactly one mapping owns each open image.
    TMapping() = default;

    // Compares the stored fields.
    bool operator==(const TMapping& o) const;

    // Reads the mapping record (placement first). False (the reader failed) on a short read, a
    // non-finite value or a file name longer than 255 bytes; fields read before keep their new
    // values. Once the file name is read the open bitmap is closed, so that a mapping never
    // keeps the image of its old file.
    bool Read(TBinaryReader& in);
    // Fails the writer when the file name has no Windows-1252 form or is longer than 255 bytes.
    void Write(TBinaryWriter& out) const;

    // A tiling as the file stores it: truncated toward zero, its low 16 bits.
    static std::int16_t TilingField(double tiling);

    // A surface normal whose local components are all within this of zero is taken as
    // parallel to the axis left over, and extents up to it as empty.
    static constexpr double DirectionTolerance = 1e-5;

    // Where a surface point with its normal lies in the image, (0, 0) to (1, 1) across one tile,
    // before tiling. None for a projection or plane outside the enumeration and for a placement
    // too small to give a finite position.
    std::optional<TVektor2D> TextureCoordinates(const TVektor& point, const TVektor& normal) const;

    // A bounding box, minimum and maximum corner.
    using TBox = std::pair<TVektor, TVektor>;
    // Lays the projection onto a body for a render: the frame goes to the centre of the body's
    // bounding box with the body's own axes; a plane projection takes the body's extent in that
    // frame (from boxInFrame) as its image size, a cylinder its width and height; with keep
    // aspect tiling y follows from tiling x. False when keep aspect meets an extent of at most
    // DirectionTolerance, which leaves no image to map.
    // The bitmap is closed again then.
    bool PlaceOnBody(const TBox& bounds, const TKoordSystem& bodyFrame,
                     const std::function<TBox(const TKoordSystem&)>& boxInFrame);

    // The bitmap file name without its folder; names written on other systems may separate
    // their folders with backslashes and start with a drive.
    std::string BareBitmapName() const;
    // Opens the bitmap for a render unless one is open already. Tries the mapping directory with
    // the bare name, the name as stored, and last the bare name alone (the current directory),
    // the first two in the given order. False, with no bitmap, when none opens.
    bool OpenBitmap(const std::filesystem::path& mappingDirectory, TBitmapSearch order);
    void CloseBitmap() { OpenImage.File.reset(); }
    const TBmpFile* Bitmap() const { return OpenImage.File.get(); }

    // The colour of the bitmap at (u, v), the position before tiling: tiled, wrapped into one
    // tile (a negative position counts back from the tile's far edge), each channel 0..1.
    // Black without a bitmap.
    TVektor TexelAt(double u, double v) const;
    // The texel at a surface point, black where the projection gives no position.
    TVektor TextureColorAt(const TVektor& point, const TVektor& normal) const;

private:
    // The open bitmap, owned; a copy of the slot is empty.
    struct TBitmapSlot {
        std::unique_ptr<TBmpFile> File;
        TBitmapSlot() = default;
        TBitmapSlot(const TBitmapSlot&) {}
        TBitmapSlot& operator=(const TBitmapSlot& other) {
            if (this != &other) File.reset();
            return *this;
        }
        TBitmapSlot(TBitmapSlot&&) noexcept = default;
        TBitmapSlot& operator=(TBitmapSlot&&) noexcept = default;
    };
    TBitmapSlot OpenImage;
};

} // namespace ot
