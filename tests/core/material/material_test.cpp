/*
 * Checks the defaults of a material, the byte layout of its current and its oldest record, and how
 * reading and writing treat bad values. Most tests write a material to bytes, cut or patch them at
 * computed offsets, and read them back. The offsets depend on the lengths of the two file names,
 * so changing a field in the record means changing the constants as well. A failed read is not
 * rolled back: fields read before the fault keep their new values and the rest their old ones.
 */
#include "core/material/material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace ot {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Offsets in a material record whose texture file name has n bytes.
constexpr std::size_t RefractionOffset = 2 + 7 * 26;
// A component takes 26 bytes, a two-byte switch and three doubles. The refraction index thus lies
// at 2 + 7 * 26 = 184, and after its 8 bytes and the texture switch the texture mapping starts at
// 218.
constexpr std::size_t TextureOffset = RefractionOffset + 8 + 26;
constexpr std::size_t PlacementFrameOrigin = 2; // after the frame's kind word
// The placement takes 188 bytes and the projection word two, so the two-byte length of the file
// name is found here, relative to the start of the mapping.
constexpr std::size_t MappingNameOffset = 188 + 2;

Bytes Written(const TMaterial& m) {
    TBinaryWriter out;
    m.Write(out);
    EXPECT_TRUE(out.Ok());
    return out.TakeBytes();
}

// A view into b and not a copy, so b has to outlive it and must not be resized meanwhile.
std::span<const std::uint8_t> Prefix(const Bytes& b, std::size_t n) { return std::span(b).first(n); }

// Copied bytewise because record offsets need not be aligned for a double. The caller ensures that
// eight bytes exist from the offset on.
void PutDouble(Bytes& b, std::size_t at, double v) { std::memcpy(b.data() + at, &v, sizeof v); }
void PutInt16(Bytes& b, std::size_t at, std::int16_t v) { std::memcpy(b.data() + at, &v, sizeof v); }

// A material with no field at its default.
TMaterial Sample() {
    TMaterial m;
    m.Shading = TShading::Phong;
    // The red value depends on the index, so swapped components would be noticed: index 4 gets
    // 0.4, for example.
    for (std::size_t i = 0; i < TMaterial::ComponentCount; ++i)
        m.Components[i] = {i % 2 == 0, TVektor(0.1 * static_cast<double>(i), 0.25, 0.75)};
    m.RefractionIndex = 1.33;
    m.TextureSwitch = {true, TVektor(0.2, 0.3, 0.4)};
    m.Texture.Projection = TProjection::Cylinder;
    m.Texture.BitmapName = "Gräser.bmp";
    // Whole numbers, as the record stores no fractions here; 2.5 would come back as 2 and spoil
    // the comparison after a round trip.
    m.Texture.TilingX = 3;
    m.Texture.TilingY = 2;
    m.Texture.KeepAspect = false;
    m.Texture.Reference = {7, 8, 9};
    m.Texture.ImageSize = {640, 480, 0};
    auto& p = m.Texture.Placement;
    p.Frame.Origin = {1, 2, 3};
    p.Frame.X = {0, 1, 0};
    p.Frame.Y = {-1, 0, 0};
    p.Plane = TMappingPlane::XZ;
    p.Offset = {0.5, -0.5, 2};
    p.Up = {0, 0, 1};
    p.Side = {0, 1, 0};
    p.Radius = 4.5;
    p.Height = 12;
    m.BumpSwitch = {true, TVektor(1, 1, 1)};
    m.Bump.Projection = TProjection::Sphere;
    m.Bump.BitmapName = "/tmp/relief.bmp";
    m.Bump.Placement.Plane = TMappingPlane::YZ;
    return m;
}

TEST(Material, Defaults) {
    TMaterial m;
    const TVektor grey(0.5, 0.5, 0.5);
    EXPECT_EQ(m.Shading, TShading::Gouraud);
    // In record order. The second entry is the only one that starts out black.
    const TMaterialComponent expected[] = {
        {true, grey}, {false, TVektor(0, 0, 0)}, {true, grey}, {true, grey}, {true, grey}, {false, grey},
        {false, grey}};
    for (std::size_t i = 0; i < TMaterial::ComponentCount; ++i) EXPECT_EQ(m.Components[i], expected[i]) << i;
    EXPECT_EQ(m.RefractionIndex, 1.0);
    EXPECT_EQ(m.TextureSwitch, TMaterialComponent(false, grey));
    EXPECT_EQ(m.BumpSwitch, TMaterialComponent(false, grey));
    for (const TMapping* map : {&m.Texture, &m.Bump}) {
        EXPECT_EQ(map->Projection, TProjection::Plane);
        EXPECT_EQ(map->BitmapName, "");
        EXPECT_EQ(map->TilingX, 1.0);
        EXPECT_EQ(map->TilingY, 1.0);
        EXPECT_TRUE(map->KeepAspect);
        EXPECT_EQ(map->Reference, TVektor());
        EXPECT_EQ(map->ImageSize, TVektor());
        const auto& p = map->Placement;
        EXPECT_EQ(p.Frame.Origin, TVektor());
        EXPECT_EQ(p.Frame.X, TVektor(1, 0, 0));
        EXPECT_EQ(p.Frame.Y, TVektor(0, 1, 0));
        EXPECT_EQ(p.Frame.Z, TVektor(0, 0, 1));
        EXPECT_EQ(p.Plane, TMappingPlane::XY);
        EXPECT_EQ(p.Offset, TVektor());
        EXPECT_EQ(p.Up, TVektor(0, 1, 0));
        EXPECT_EQ(p.Side, TVektor(1, 0, 0));
        EXPECT_EQ(p.Radius, 0.0);
        EXPECT_EQ(p.Height, 0.0);
    }
}

TEST(Material, RecordLayoutAndRoundTrip) {
    Bytes plain = Written(TMaterial());
    EXPECT_EQ(plain.size(), 736u);
    EXPECT_EQ(TMaterial::RecordSizeWithoutNames, 736u);
    TBinaryReader plainIn(plain);
    // Starts from a fully changed material, so the comparison with the defaults fails if the read
    // leaves out a field.
    TMaterial plainBack = Sample();
    ASSERT_TRUE(plainBack.Read(plainIn));
    EXPECT_EQ(plainBack, TMaterial());

    TMaterial m = Sample();
    Bytes b = Written(m);
    // "Gräser.bmp" takes 10 bytes of Windows-1252, "/tmp/relief.bmp" 15.
    ASSERT_EQ(b.size(), 736u + 10 + 15);
    EXPECT_EQ(b[0], 2); // Phong
    double refraction = 0;
    std::memcpy(&refraction, b.data() + RefractionOffset, 8);
    EXPECT_EQ(refraction, 1.33);
    // The texture mapping starts with its placement: the right-handed frame word, then the origin.
    EXPECT_EQ(b[TextureOffset], 0xDE);
    EXPECT_EQ(b[TextureOffset + 1], 0x2C);
    double originX = 0;
    std::memcpy(&originX, b.data() + TextureOffset + PlacementFrameOrigin, 8);
    EXPECT_EQ(originX, 1.0);
    EXPECT_EQ(b[TextureOffset + 188], 3); // projection after the placement
    EXPECT_EQ(b[TextureOffset + MappingNameOffset], 10);
    // The name follows its two-byte length, and the letter is its third character. In UTF-8 it
    // would take two bytes and shift the tiling checked next.
    EXPECT_EQ(b[TextureOffset + MappingNameOffset + 2 + 2], 0xE4); // 'ä'
    EXPECT_EQ(b[TextureOffset + MappingNameOffset + 2 + 10], 3);   // tiling x as a whole number

    TBinaryReader in(b);
    TMaterial back;
    ASSERT_TRUE(back.Read(in));
    // Ensures that reading uses exactly as many bytes as writing produced; otherwise whatever
    // follows a material in a larger file would be misread.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(back, m);
}

TEST(Material, TilingIsStoredAsWholeNumber) {
    // The fraction is dropped towards zero, then the low 16 bits are kept as a signed number.
    // 40000 becomes 40000 - 65536 = -25536, 65537.9 becomes 65537 and then 1, and 1e300 is a
    // multiple of 65536 and leaves 0. Such values wrap without an error, so a large tiling changes
    // when it is saved.
    struct Case {
        double stored;
        double readBack;
    } cases[] = {{3.0, 3.0},          {2.75, 2.0},    {-1.5, -1.0},    {0.5, 0.0},
                 {40000.0, -25536.0}, {65537.9, 1.0}, {-65536.5, 0.0}, {1e300, 0.0}};
    for (const auto& c : cases) {
        TMapping map;
        map.TilingX = c.stored;
        map.TilingY = 1.0;
        TBinaryWriter out;
        map.Write(out);
        ASSERT_TRUE(out.Ok()) << c.stored;
        TBinaryReader in(out.Bytes());
        TMapping back;
        ASSERT_TRUE(back.Read(in)) << c.stored;
        EXPECT_EQ(back.TilingX, c.readBack) << c.stored;
        EXPECT_EQ(back.TilingY, 1.0);
    }
}

TEST(Material, CutRecordKeepsFieldsReadBeforeTheCut) {
    TMaterial m = Sample();
    Bytes b = Written(m);
    // There is no shorter valid form of the record: each proper prefix must fail, and the reader
    // has to keep the error as well.
    for (std::size_t cut = 0; cut < b.size(); ++cut) {
        TBinaryReader in(Prefix(b, cut));
        TMaterial back;
        EXPECT_FALSE(back.Read(in)) << cut;
        EXPECT_FALSE(in.Ok());
    }
    // Cut inside the texture mapping's file name.
    TBinaryReader in(Prefix(b, TextureOffset + MappingNameOffset + 5));
    TMaterial back;
    EXPECT_FALSE(back.Read(in));
    EXPECT_EQ(back.Shading, m.Shading);
    EXPECT_EQ(back.Components, m.Components);
    EXPECT_EQ(back.RefractionIndex, m.RefractionIndex);
    EXPECT_EQ(back.TextureSwitch, m.TextureSwitch);
    EXPECT_EQ(back.Texture.Placement, m.Texture.Placement);
    EXPECT_EQ(back.Texture.Projection, m.Texture.Projection);
    // The name and everything after it stay as they were.
    EXPECT_EQ(back.Texture.BitmapName, "");
    EXPECT_EQ(back.Texture.TilingX, 1.0);
    EXPECT_EQ(back.BumpSwitch, TMaterial().BumpSwitch);
    EXPECT_EQ(back.Bump, TMapping());
}

TEST(Material, ChangedBytesFailOrLoad) {
    Bytes b = Written(Sample());
    for (std::size_t i = 0; i < b.size(); ++i) {
        for (std::uint8_t v : {std::uint8_t{0x00}, std::uint8_t{0x7F}, std::uint8_t{0xFF}}) {
            Bytes changed = b;
            changed[i] = v;
            TBinaryReader in(changed);
            TMaterial back;
            // A changed byte may still give a valid record, so success is allowed. What counts is
            // that a successful read delivers finite numbers and a bounded name.
            if (back.Read(in)) {
                EXPECT_TRUE(std::isfinite(back.RefractionIndex));
                // A stored name has at most 255 bytes, and one such as 0xE4 grows to two in UTF-8,
                // hence the factor.
                EXPECT_LE(back.Texture.BitmapName.size(), 2 * 255u);
            }
        }
    }
}

TEST(Material, NonFiniteValuesAndOverlongNamesFail) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Both names are empty here, so the offset constants apply without a correction.
    Bytes good = Written(TMaterial());
    // One double from each kind of place in the record, so that a check missing in one of the
    // nested readers is noticed. The last eight bytes belong to the bump mapping, which closes the
    // record.
    std::size_t positions[] = {
        2 + 2,                                     // base colour red
        RefractionOffset,                          //
        TextureOffset + PlacementFrameOrigin,      // placement frame
        TextureOffset + 98 + 2,                    // placement offset
        TextureOffset + 180,                       // placement height
        TextureOffset + MappingNameOffset + 2 + 6, // reference vector
        good.size() - 8,                           // bump image size
    };
    for (std::size_t at : positions) {
        for (double bad : {inf, -inf, nan}) {
            Bytes b = good;
            PutDouble(b, at, bad);
            TBinaryReader in(b);
            TMaterial back;
            EXPECT_FALSE(back.Read(in)) << at;
        }
    }

    // A name length above 255 fails the read; a length of 0 is the empty name.
    Bytes b = good;
    PutInt16(b, TextureOffset + MappingNameOffset, 256);
    // Supplies all 256 announced bytes, so the read fails because of the limit and not because the
    // data runs out.
    b.insert(b.begin() + TextureOffset + MappingNameOffset + 2, 256, 'x');
    TBinaryReader in(b);
    TMaterial back;
    EXPECT_FALSE(back.Read(in));

    // Writers refuse what readers would refuse.
    auto writeFails = [](const TMaterial& m) {
        TBinaryWriter out;
        m.Write(out);
        return !out.Ok();
    };
    TMaterial m;
    // 255 is the longest name allowed, so this value and the next one test both sides of the
    // limit.
    m.Texture.BitmapName = std::string(255, 'n');
    EXPECT_FALSE(writeFails(m));
    m.Texture.BitmapName = std::string(256, 'n');
    EXPECT_TRUE(writeFails(m));
    // Starting again from the defaults keeps one fault per check. A leftover bad name would make
    // the following checks pass without testing anything.
    m = TMaterial();
    m.Bump.BitmapName = "\xE2\x9C\x93.bmp"; // a check mark: no Windows-1252 form
    EXPECT_TRUE(writeFails(m));
    m = TMaterial();
    m.RefractionIndex = nan;
    EXPECT_TRUE(writeFails(m));
    m = TMaterial();
    // Infinity is refused, whereas the finite 1e300 of the tiling test is written: the check is
    // for finite values, not for the range of the stored number.
    m.Texture.TilingY = inf;
    EXPECT_TRUE(writeFails(m));
    m = TMaterial();
    m.Bump.Placement.Frame.Z.c = inf;
    EXPECT_TRUE(writeFails(m));
}

// The 158-byte record of the oldest layout.
Bytes OldRecord(std::int16_t phong, const TVektor& diffuse, const TVektor& focus, const TVektor& specular,
                std::int16_t transparent, double refraction, const TVektor& transparency, std::int16_t mirror,
                const TVektor& mirrorColor) {
    TBinaryWriter out;
    auto vec = [&](const TVektor& v) { out << v.a << v.b << v.c; };
    out << phong;
    vec({9, 9, 9}); // not used
    vec(diffuse);
    vec(focus);
    vec(specular);
    out << transparent << refraction;
    vec(transparency);
    out << mirror;
    vec(mirrorColor);
    return out.TakeBytes();
}

TEST(Material, OldFormat) {
    // The shading word is 7 and not the 2 that the current record uses for Phong, so it is read as
    // a switch here, with 0 meaning Gouraud. The focus is ten times the expected (1, 2, 3),
    // because reading divides it by ten.
    Bytes b = OldRecord(7, {0.1, 0.2, 0.3}, {10, 20, 30}, {0.4, 0.5, 0.6}, 1, 1.5, {0.7, 0.8, 0.9}, 1,
                        {0.2, 0.4, 0.6});
    ASSERT_EQ(b.size(), TMaterial::OldRecordSize);
    TMaterial m;
    // Switched off beforehand to show that reading turns them on: the old record holds no switch
    // for diffuse and focus.
    m.Components[TMaterial::Diffuse].Active = false;
    m.Components[TMaterial::Focus].Active = false;
    TBinaryReader in(b);
    ASSERT_TRUE(m.ReadOldFormat(in));
    EXPECT_TRUE(in.AtEnd());
    TMaterial defaults;
    EXPECT_EQ(m.Shading, TShading::Phong);
    // The old record has no own value for these two, and its unused vector of nines must not end
    // up in either.
    EXPECT_EQ(m.Components[TMaterial::BaseColor], defaults.Components[TMaterial::BaseColor]);
    EXPECT_EQ(m.Components[TMaterial::OwnColor], defaults.Components[TMaterial::OwnColor]);
    EXPECT_EQ(m.Components[TMaterial::Diffuse], TMaterialComponent(true, {0.1, 0.2, 0.3}));
    EXPECT_EQ(m.Components[TMaterial::Focus], TMaterialComponent(true, {1, 2, 3}));
    EXPECT_EQ(m.Components[TMaterial::Specular], TMaterialComponent(true, {0.4, 0.5, 0.6}));
    EXPECT_EQ(m.Components[TMaterial::Transparency], TMaterialComponent(true, {0.7, 0.8, 0.9}));
    EXPECT_EQ(m.Components[TMaterial::Mirror], TMaterialComponent(true, {0.2, 0.4, 0.6}));
    EXPECT_EQ(m.RefractionIndex, 1.5);
    EXPECT_EQ(m.TextureSwitch, defaults.TextureSwitch);
    EXPECT_EQ(m.Texture, defaults.Texture);
    EXPECT_EQ(m.Bump, defaults.Bump);

    Bytes gouraud = OldRecord(0, {}, {}, {}, 0, 1, {}, 0, {});
    // Begins with a filled material, so that fields set by the read can be told from fields it
    // leaves alone.
    TMaterial g = Sample();
    TBinaryReader gin(gouraud);
    ASSERT_TRUE(g.ReadOldFormat(gin));
    EXPECT_EQ(g.Shading, TShading::Gouraud);
    EXPECT_FALSE(g.Components[TMaterial::Transparency].Active);
    EXPECT_FALSE(g.Components[TMaterial::Mirror].Active);
    EXPECT_EQ(g.Texture, Sample().Texture); // fields the old record lacks keep their values

    for (std::size_t cut = 0; cut < b.size(); ++cut) {
        TBinaryReader cutIn(Prefix(b, cut));
        TMaterial partial;
        EXPECT_FALSE(partial.ReadOldFormat(cutIn)) << cut;
    }
    // Cut inside the focus: shading and diffuse are taken, the focus stays.
    TBinaryReader cutIn(Prefix(b, 2 + 24 + 24 + 10));
    TMaterial partial;
    EXPECT_FALSE(partial.ReadOldFormat(cutIn));
    EXPECT_EQ(partial.Shading, TShading::Phong);
    EXPECT_EQ(partial.Components[TMaterial::Diffuse].Color, TVektor(0.1, 0.2, 0.3));
    EXPECT_EQ(partial.Components[TMaterial::Focus], defaults.Components[TMaterial::Focus]);

    Bytes nan = b;
    // 2 + 4 * 24 + 2 = 100 is the position of the refraction index, behind the transparency
    // switch.
    PutDouble(nan, 2 + 24 + 24 + 24 + 24 + 2, std::numeric_limits<double>::quiet_NaN());
    TBinaryReader nanIn(nan);
    EXPECT_FALSE(TMaterial().ReadOldFormat(nanIn));
}

TEST(Material, CopiesAreIndependent) {
    TMaterial a = Sample();
    TMaterial b;
    b = a;
    EXPECT_EQ(a, b);
    b.Texture.BitmapName = "anders.bmp";
    // The value in a must still be 0.4, which Sample gives to the component at index 4, so this
    // also ties Focus to that place.
    b.Components[TMaterial::Focus].Color.a = 9;
    EXPECT_EQ(a.Texture.BitmapName, "Gräser.bmp");
    EXPECT_EQ(a.Components[TMaterial::Focus].Color.a, 0.4);
    EXPECT_NE(a, b);
}

} // namespace
} // namespace ot
