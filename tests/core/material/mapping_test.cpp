/*
 * Checks how a mapping turns surface points into texture coordinates, fits itself to a body's
 * bounding box, and finds, holds and samples its bitmap. The projection tests are pure arithmetic
 * on hand-computed tables. The bitmap tests write small images into a temporary folder, and a tag
 * in the third colour channel tells which file was opened. Data runs from a point and normal
 * through TextureCoordinates to a (u, v) pair, and from there through tiling to a pixel. An image
 * has to be opened before sampling, and copying, reading or placing a mapping can close it again.
 */
#include "core/material/mapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace ot {
namespace {

// Absolute tolerance, fit for the results compared here, whose size runs from 0 to about 12.6. It
// only absorbs rounding in divisions and angle functions.
constexpr double Tol = 1e-12;

// Leaves the frame at its default, so local and world coordinates agree and the table values can
// be worked out directly from the point.
TMapping PlaneMapping(TMappingPlane plane, const TVektor& size) {
    TMapping m;
    m.Projection = TProjection::Plane;
    m.Placement.Plane = plane;
    m.ImageSize = size;
    return m;
}

TEST(MappingProjection, TextureCoordinates) {
    TMapping cylinder;
    cylinder.Projection = TProjection::Cylinder;
    cylinder.Placement.Radius = 2;
    cylinder.Placement.Height = 4;
    TMapping sphere;
    sphere.Projection = TProjection::Sphere;
    TMapping moved = PlaneMapping(TMappingPlane::XY, {2, 4, 1});
    // With the origin at x = 10, the point x = 10.5 is 0.5 in local coordinates, so this row must
    // give the same result as the unmoved plane.
    moved.Placement.Frame.Origin = {10, 0, 0};

    // On a plane a coordinate is the local position divided by the image size on that axis,
    // shifted by one half. For x = 0.5 and width 2 that is 0.5 / 2 + 0.5 = 0.75. When the depth
    // axis steps in, its sign can flip: "xy facing x" expects 0.5 - 0.3 / 1 = 0.2, while "xz
    // facing x" expects 0.5 + 0.3 / 4 = 0.575. On spheres and cylinders u follows the angle around
    // y: -z is 0.25, -x is 0.5, +z is 0.75 and +x is 1.
    struct Case {
        const char* what;
        TMapping mapping;
        TVektor point, normal;
        double u, v;
    } cases[] = {
        // A plane takes the depth axis for the direction its surface faces along.
        {"xy facing z", PlaneMapping(TMappingPlane::XY, {2, 4, 1}), {0.5, 1, 0.3}, {0, 0, 1}, 0.75, 0.75},
        {"xy facing x", PlaneMapping(TMappingPlane::XY, {2, 4, 1}), {0.5, 1, 0.3}, {1, 0, 0}, 0.2, 0.75},
        {"xy facing y", PlaneMapping(TMappingPlane::XY, {2, 4, 1}), {0.5, 1, 0.3}, {0, 1, 0}, 0.75, 0.2},
        {"xy moved frame", moved, {10.5, 1, 0.3}, {0, 0, 1}, 0.75, 0.75},
        {"yz facing x", PlaneMapping(TMappingPlane::YZ, {2, 4, 8}), {0.2, 1, 2}, {1, 0, 0}, 0.75, 0.75},
        {"yz facing z", PlaneMapping(TMappingPlane::YZ, {2, 4, 8}), {0.2, 1, 2}, {0, 0, 1}, 0.75, 0.4},
        {"xz facing y", PlaneMapping(TMappingPlane::XZ, {2, 4, 8}), {0.5, 0.3, 2}, {0, 1, 0}, 0.25, 0.75},
        {"xz facing x", PlaneMapping(TMappingPlane::XZ, {2, 4, 8}), {0.5, 0.3, 2}, {1, 0, 0}, 0.575, 0.75},
        {"sphere +x", sphere, {3, 0, 0}, {}, 1.0, 0.5},
        {"sphere -x", sphere, {-3, 0, 0}, {}, 0.5, 0.5},
        {"sphere +z", sphere, {0, 0, 2}, {}, 0.75, 0.5},
        {"sphere -z", sphere, {0, 0, -2}, {}, 0.25, 0.5},
        {"sphere south pole", sphere, {0, -5, 0}, {}, 0.0, 0.0},
        {"sphere north pole", sphere, {0, 5, 0}, {}, 1.0, 1.0},
        {"cylinder -z", cylinder, {0, 1, -3}, {}, 0.25, 0.75},
        {"cylinder +z", cylinder, {0, -2, 5}, {}, 0.75, 0.0},
        {"cylinder +x", cylinder, {3, 0, 0}, {}, 1.0, 0.5},
    };
    for (const auto& c : cases) {
        // Sphere and cylinder rows pass an empty normal, since their u and v come from the
        // position alone. The cylinder's v is y / height + 0.5, so y = 1 with height 4 gives 0.75.
        // Points 3 or 5 away from the axis of a cylinder of radius 2 still get coordinates.
        auto uv = c.mapping.TextureCoordinates(c.point, c.normal);
        ASSERT_TRUE(uv) << c.what;
        EXPECT_NEAR(uv->a, c.u, Tol) << c.what;
        EXPECT_NEAR(uv->b, c.v, Tol) << c.what;
    }

    // No coordinates for codes outside the enumerations or a placement without extent.
    TMapping badPlane = PlaneMapping(static_cast<TMappingPlane>(4), {1, 1, 1});
    TMapping badProjection;
    badProjection.Projection = static_cast<TProjection>(0);
    TMapping noSize = PlaneMapping(TMappingPlane::XY, {0, 0, 0});
    // Copied from the valid cylinder so that a single zero is the reason for the refusal. The same
    // holds for the height below.
    TMapping noRadius = cylinder;
    noRadius.Placement.Radius = 0;
    TMapping noHeight = cylinder;
    noHeight.Placement.Height = 0;
    for (const TMapping* m : {&badPlane, &badProjection, &noSize, &noRadius, &noHeight})
        EXPECT_FALSE(m->TextureCoordinates({0.5, 1, 0.3}, {0, 0, 1}));
}

// The body's bounding box in a frame: the extremes of its corners in local coordinates.
TMapping::TBox BoxInFrame(const TMapping::TBox& world, const TKoordSystem& frame) {
    // The start values lie far outside any box used here, so the first corner replaces all six of
    // them.
    TVektor lo(1e300, 1e300, 1e300), hi(-1e300, -1e300, -1e300);
    // The three bits of i choose the lower or upper bound per axis. For i = 5 the corner takes the
    // upper x, the lower y and the upper z. All eight are needed because in a turned frame the
    // extremes may come from any corner, not just from the two that define the box.
    for (int i = 0; i < 8; ++i) {
        TVektor corner((i & 1 ? world.second : world.first).a, (i & 2 ? world.second : world.first).b,
                       (i & 4 ? world.second : world.first).c);
        TVektor l = frame.WorldToLocal(corner);
        lo = {std::min(lo.a, l.a), std::min(lo.b, l.b), std::min(lo.c, l.c)};
        hi = {std::max(hi.a, l.a), std::max(hi.b, l.b), std::max(hi.c, l.c)};
    }
    return {lo, hi};
}

TEST(MappingProjection, PlaceOnBody) {
    const TMapping::TBox box{{-1, -2, -3}, {3, 0, 5}}; // extent 4 x 2 x 8, centre (1, -1, 1)
    const TRechtsKoordSystem identity;
    // Builds the callback PlaceOnBody uses to measure the body in a frame of its choosing. The
    // inner lambda holds its own copy of the box, so it stays valid after the outer call has
    // returned.
    auto inFrame = [&](const TMapping::TBox& world) {
        return [world](const TKoordSystem& frame) { return BoxInFrame(world, frame); };
    };

    // With the aspect kept, TilingY is derived from TilingX and two extents of the box: the xy
    // plane gives 2 * 2 / 4 = 1 and the xz plane 2 * 8 / 4 = 4. A sphere takes TilingX unchanged,
    // and without KeepAspect the 5 set beforehand has to survive.
    struct Case {
        TProjection projection;
        TMappingPlane plane;
        bool keepAspect;
        double tilingY;
    } cases[] = {
        {TProjection::Plane, TMappingPlane::XY, true, 2 * 2.0 / 4},
        {TProjection::Plane, TMappingPlane::YZ, true, 2 * 2.0 / 8},
        {TProjection::Plane, TMappingPlane::XZ, true, 2 * 8.0 / 4},
        {TProjection::Plane, TMappingPlane::XY, false, 5},
        {TProjection::Sphere, TMappingPlane::XY, true, 2},
        {TProjection::Sphere, TMappingPlane::XY, false, 5},
    };
    for (const auto& c : cases) {
        TMapping m;
        m.Projection = c.projection;
        m.Placement.Plane = c.plane;
        m.KeepAspect = c.keepAspect;
        m.TilingX = 2;
        m.TilingY = 5;
        ASSERT_TRUE(m.PlaceOnBody(box, identity, inFrame(box)));
        EXPECT_NEAR(m.TilingY, c.tilingY, Tol);
        // The identity frame starts at the world origin, so the centre found here shows that
        // placing moves the origin to the middle of the box.
        EXPECT_EQ(m.Placement.Frame.Origin, TVektor(1, -1, 1));
        if (c.projection == TProjection::Plane) {
            EXPECT_EQ(m.ImageSize, TVektor(4, 2, 8));
        } else {
            // The image size is used by the plane projection; for a sphere it keeps its default.
            EXPECT_EQ(m.ImageSize, TVektor());
        }
    }

    // The frame takes the body's axes; the cylinder measures its corners in it.
    TRechtsKoordSystem turned({5, 5, 5}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    TMapping cyl;
    cyl.Projection = TProjection::Cylinder;
    cyl.TilingX = 1;
    ASSERT_TRUE(cyl.PlaceOnBody(box, turned, inFrame(box)));
    EXPECT_EQ(cyl.Placement.Frame.X, TVektor(0, 1, 0));
    EXPECT_EQ(cyl.Placement.Frame.Y, TVektor(-1, 0, 0));
    EXPECT_NEAR(cyl.Placement.Radius, 2, Tol);  // local x is world y
    // The height is signed. The box corners have x = -1 and x = 3, which become local y values
    // whose difference is -4. A box from BoxInFrame has its upper bound at or above its lower one,
    // so it could not give this sign.
    EXPECT_NEAR(cyl.Placement.Height, -4, Tol); // local y is minus world x
    // The circumference is the width to compare with: height over radius times two pi, here -2 *
    // 6.283, about -12.57.
    EXPECT_NEAR(cyl.TilingY, 1 * (-4.0 / 2) * geom::TwoPi, Tol);

    // A flat body has nothing to keep in proportion.
    const TMapping::TBox flat{{0, 0, 0}, {4, 0, 8}};
    TMapping plane;
    // The y extent is 0, so the ratio for the default xy plane has no usable value. The call
    // reports failure and TilingY keeps its 1.0.
    EXPECT_FALSE(plane.PlaceOnBody(flat, identity, inFrame(flat)));
    EXPECT_EQ(plane.TilingY, 1.0);
    plane.KeepAspect = false;
    EXPECT_TRUE(plane.PlaceOnBody(flat, identity, inFrame(flat)));
    EXPECT_EQ(plane.ImageSize, TVektor(4, 0, 8));
    TMapping thin;
    thin.Projection = TProjection::Cylinder;
    // The box is 0 wide in x, which leaves the cylinder without a radius to divide by.
    EXPECT_FALSE(thin.PlaceOnBody({{0, 0, 0}, {0, 3, 3}}, identity, inFrame(flat)));
}

namespace fs = std::filesystem;

struct TTempDir {
    fs::path Path;
    TTempDir() {
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string and not a constant.
        std::string pattern = (fs::temp_directory_path() / "ot-test-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
    }
    ~TTempDir() { fs::remove_all(Path); }
};

// Runs a test body with the given folder as the current directory.
struct TInDirectory {
    // Set by its member initializer, which runs before the constructor body changes the folder.
    // The current directory belongs to the whole process, so it must be restored for the tests
    // that follow.
    fs::path Old = fs::current_path();
    explicit TInDirectory(const fs::path& dir) { fs::current_path(dir); }
    ~TInDirectory() { fs::current_path(Old); }
};

// A 24-bit image whose pixel (x, y) is (10 x, 10 y, colourTag).
void MakeImage24(const fs::path& path, int w, int h, std::uint8_t tag) {
    auto bmp = TBmpFile::Create(path, w, h, 24);
    ASSERT_TRUE(bmp);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bmp->SetPixel24(x, y,
                            {static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(10 * y), tag});
    ASSERT_TRUE(bmp->Save());
}

// Turns byte channels into the 0 to 1 range in which texel colours are returned.
TVektor Rgb(int r, int g, int b) { return TVektor(r, g, b) / 255.0; }

TEST(MappingBitmap, OpensInSearchOrder) {
    TTempDir tmp;
    fs::create_directories(tmp.Path / "dir");
    fs::create_directories(tmp.Path / "stored");
    MakeImage24(tmp.Path / "dir" / "wolke.bmp", 2, 2, 1);
    MakeImage24(tmp.Path / "stored" / "wolke.bmp", 2, 2, 2);
    MakeImage24(tmp.Path / "wolke.bmp", 2, 2, 3);
    // Declared after the temporary folder, so it is destroyed first and the process has left that
    // folder before it is deleted.
    TInDirectory here(tmp.Path);
    // Returns 0 when no image is open, which is why the tags of the images start at 1 and the
    // table uses 0 for a failed search.
    auto tagOf = [](const TMapping& m) { return m.Bitmap() ? m.Bitmap()->GetPixel24(0, 0)->b : 0; };

    // The stored name may carry a path from another system. For "X:\\ALT\\wolke.bmp" the part
    // after the last backslash is looked up in the given directory, giving tag 1, or in the
    // current one when the directory is empty, giving tag 3.
    struct Case {
        const char* what;
        std::string name;
        fs::path directory;
        TBitmapSearch order;
        int tag;
    } cases[] = {
        {"directory first", (tmp.Path / "stored" / "wolke.bmp").string(), tmp.Path / "dir",
         TBitmapSearch::DirectoryFirst, 1},
        {"stored first", (tmp.Path / "stored" / "wolke.bmp").string(), tmp.Path / "dir",
         TBitmapSearch::StoredNameFirst, 2},
        {"not in directory", (tmp.Path / "stored" / "wolke.bmp").string(), tmp.Path / "none",
         TBitmapSearch::DirectoryFirst, 2},
        {"foreign path", "X:\\ALT\\wolke.bmp", tmp.Path / "dir", TBitmapSearch::StoredNameFirst, 1},
        {"current directory", "X:\\ALT\\wolke.bmp", "", TBitmapSearch::DirectoryFirst, 3},
        {"nowhere", "regen.bmp", tmp.Path / "dir", TBitmapSearch::DirectoryFirst, 0},
        {"no name", "", tmp.Path / "dir", TBitmapSearch::DirectoryFirst, 0},
    };
    for (const auto& c : cases) {
        TMapping m;
        m.BitmapName = c.name;
        EXPECT_EQ(m.OpenBitmap(c.directory, c.order), c.tag != 0) << c.what;
        EXPECT_EQ(tagOf(m), c.tag) << c.what;
    }

    // An open bitmap stays as it is.
    TMapping m;
    m.BitmapName = "wolke.bmp";
    ASSERT_TRUE(m.OpenBitmap("", TBitmapSearch::DirectoryFirst));
    EXPECT_EQ(m.BareBitmapName(), "wolke.bmp");
    // The folder "dir" holds a file of the same name with tag 1. The call reports success, yet tag
    // 3 shows that no new search replaced the open image.
    EXPECT_TRUE(m.OpenBitmap(tmp.Path / "dir", TBitmapSearch::DirectoryFirst));
    EXPECT_EQ(tagOf(m), 3);
}

TEST(MappingBitmap, CopiesAndRereadsNeverShareTheImage) {
    TTempDir tmp;
    MakeImage24(tmp.Path / "a.bmp", 2, 2, 5);
    TMapping m;
    m.BitmapName = (tmp.Path / "a.bmp").string();
    m.TilingX = 3;
    ASSERT_TRUE(m.OpenBitmap("", TBitmapSearch::StoredNameFirst));
    // The address serves as the identity of the image: an equal pointer later means the same open
    // object, not a second one with the same content.
    const TBmpFile* image = m.Bitmap();

    TMapping copy(m);
    // Equality ignores the open image: the two compare equal although only the original has one.
    EXPECT_EQ(copy, m);
    EXPECT_EQ(copy.Bitmap(), nullptr);
    EXPECT_EQ(m.Bitmap(), image);
    TMapping assigned;
    ASSERT_TRUE(assigned.BitmapName.empty());
    assigned.BitmapName = m.BitmapName;
    ASSERT_TRUE(assigned.OpenBitmap("", TBitmapSearch::StoredNameFirst));
    assigned = m;
    EXPECT_EQ(assigned.Bitmap(), nullptr); // its own image is closed
    EXPECT_EQ(m.Bitmap(), image);
    // Assignment closes the target's image, so assigning a mapping to itself has to be recognised
    // or the image would be lost.
    m = m;
    EXPECT_EQ(m.Bitmap(), image);
    TMapping moved(std::move(copy));
    // Moving hands the image over, unlike copying; the unchanged address proves that it was not
    // reopened.
    TMapping taken(std::move(m));
    EXPECT_EQ(taken.Bitmap(), image);

    // Reading closes the image once the file name is read, not before.
    TBinaryWriter out;
    TMapping().Write(out);
    const auto& bytes = out.Bytes();
    // The cut leaves the placement, the two-byte projection and one byte of the two-byte name
    // length. The read fails before it has a name, so the old image must still be open.
    TBinaryReader cut{std::span(bytes).first(TMappingPlacement::RecordSize + 2 + 1)};
    EXPECT_FALSE(taken.Read(cut));
    EXPECT_EQ(taken.Bitmap(), image);
    TBinaryReader full(bytes);
    EXPECT_TRUE(taken.Read(full));
    EXPECT_EQ(taken.Bitmap(), nullptr);
}

TEST(MappingBitmap, Texels) {
    TTempDir tmp;
    MakeImage24(tmp.Path / "c.bmp", 3, 3, 7);
    {
        auto bmp = TBmpFile::Create(tmp.Path / "p.bmp", 3, 1, 8);
        ASSERT_TRUE(bmp);
        bmp->SetPaletteEntry(4, {200, 100, 50});
        bmp->SetPixel8(1, 0, 4);
        ASSERT_TRUE(bmp->Save());
    }
    TMapping m;
    EXPECT_EQ(m.TexelAt(0.5, 0.5), TVektor()); // no bitmap
    m.BitmapName = (tmp.Path / "c.bmp").string();
    ASSERT_TRUE(m.OpenBitmap("", TBitmapSearch::DirectoryFirst));

    // The fraction of tiling * u is scaled by the width less one, here 2, and cut to a whole
    // column. For u = 0.99 that is 1.98, so column 1; u = 1.0 wraps to column 0. With tiling 2, u
    // = 0.75 gives 1.5, fraction 0.5, column 1. A negative -0.25 becomes 0.75 and also column 1.
    struct Case {
        double tilingX, tilingY, u, v;
        int column, row;
    } cases[] =
        {
            {1, 1, 0.25, 0.25, 0, 0},  {1, 1, 0.5, 0.5, 1, 1},  {1, 1, 0.99, 0.99, 1, 1},
            {1, 1, 1.0, 1.0, 0, 0},    {2, 1, 0.5, 0.75, 0, 1}, {2, 3, 0.75, 0.5, 1, 1},
            {1, 1, -0.25, -0.5, 1, 1}, // counted back from the far edge
        };
    for (const auto& c : cases) {
        m.TilingX = c.tilingX;
        m.TilingY = c.tilingY;
        EXPECT_EQ(m.TexelAt(c.u, c.v), Rgb(10 * c.column, 10 * c.row, 7)) << c.u << " " << c.v;
    }
    m.TilingX = m.TilingY = 1;
    // Infinity has no fractional part to turn into a pixel index, so the result is the zero
    // colour, as it is without a bitmap.
    EXPECT_EQ(m.TexelAt(std::numeric_limits<double>::infinity(), 0), TVektor());

    // Through the plane projection: the middle of a 2 x 2 plane is the middle of the image.
    m.ImageSize = {2, 2, 1};
    EXPECT_EQ(m.TextureColorAt({0, 0, 0}, {0, 0, 1}), Rgb(10, 10, 7));
    EXPECT_EQ(m.TextureColorAt({-1, -1, 0}, {0, 0, 1}), Rgb(0, 0, 7));
    // An invalid plane yields no coordinates, and the colour falls back to zero even though the
    // image is still open.
    m.Placement.Plane = static_cast<TMappingPlane>(9);
    EXPECT_EQ(m.TextureColorAt({0, 0, 0}, {0, 0, 1}), TVektor());

    // An 8-bit image is read through its palette.
    TMapping p;
    p.BitmapName = (tmp.Path / "p.bmp").string();
    ASSERT_TRUE(p.OpenBitmap("", TBitmapSearch::DirectoryFirst));
    // In an image 3 pixels wide u = 0.5 reaches column 1, whose index 4 was given a palette
    // colour. Column 0 was not written and reads as black.
    EXPECT_EQ(p.TexelAt(0.5, 0), Rgb(200, 100, 50));
    EXPECT_EQ(p.TexelAt(0, 0), TVektor());

    // Placing onto a flat body closes the image again.
    const TMapping::TBox flat{{0, 0, 0}, {4, 0, 8}};
    // The image is closed even though the placement fails, so a false result does not mean that
    // the mapping is unchanged.
    EXPECT_FALSE(p.PlaceOnBody(flat, TRechtsKoordSystem(),
                               [&](const TKoordSystem& f) { return BoxInFrame(flat, f); }));
    EXPECT_EQ(p.Bitmap(), nullptr);
}

} // namespace
} // namespace ot
