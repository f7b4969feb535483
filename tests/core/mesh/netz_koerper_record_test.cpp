/*
 * Saves mesh bodies to bytes, loads them again and compares geometry, materials and the bytes
 * themselves. Record and Load wrap the writer and the reader, and most tests start from the body
 * that Sample builds. From there they cut the bytes, overwrite them at random or at computed
 * offsets, or exceed the 16-bit counts, to fix what a reader accepts and what a body holds after a
 * failed load. Offsets follow from the layout: 2 bytes, the name, a 98-byte frame block and a
 * 2-byte net count, then the nets.
 */
#include "core/mesh/netz_koerper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace ot {
namespace {

using TBytes = std::vector<std::uint8_t>;

TBytes Record(const TNetzKoerper& body) {
    TBinaryWriter out;
    body.Write(out);
    EXPECT_TRUE(out.Ok());
    return out.TakeBytes();
}

// Returns the body even when reading failed, so that tests can look at what a partial load left. A
// caller that passes no flag learns of a failure only through its own comparisons.
std::unique_ptr<TNetzKoerper> Load(const TBytes& bytes, bool* ok = nullptr) {
    TBinaryReader in(bytes);
    auto body = std::make_unique<TNetzKoerper>(in);
    if (ok) *ok = in.Ok();
    return body;
}

// A body of two nets: a box with a Phong material, and a net with an unused vertex.
std::unique_ptr<TNetzKoerper> Sample() {
    auto body = std::make_unique<TNetzKoerper>();
    body->Name = "Probe";
    TNetz* box = body->AppendNets(std::make_unique<TNetz>());
    box->AddBox({0, 0, 0}, {1, 2, 3}, true);
    box->Material.Shading = TShading::Phong;
    TNetz* other = body->AppendNets(std::make_unique<TNetz>());
    other->AddTriangle({5, 0, 0}, {6, 0, 0}, {5, 1, 0}, false);
    other->EditVertices().EmplaceBack(TVektor(7, 7, 7));
    return body;
}

// Positions of every net's vertices and triangle corners, in list order.
std::vector<TVektor> Geometry(const TNetzKoerper& body) {
    // Marks no borders between nets. Sample gives 8 + 36 positions for the box and 4 + 3 for the
    // other net, 51 in all.
    std::vector<TVektor> out;
    for (const TNetz& net : body.Nets) {
        for (const TPunkt& v : net.Vertices()) out.push_back(v.Position);
        for (const TDreieck& t : net.Triangles())
            for (int i = 0; i < 3; ++i) out.push_back(t.Position(i));
    }
    return out;
}

std::size_t TriangleCount(const TNetzKoerper& body) {
    std::size_t n = 0;
    for (const TNetz& net : body.Nets) n += net.Triangles().Size();
    return n;
}

TEST(NetzKoerperRecord, LayoutAndRoundTrip) {
    TNetzKoerper empty;
    TBytes bytes = Record(empty);
    ASSERT_EQ(bytes.size(), 2u + 7 + 98 + 2); // "Koerper", frame block, net count
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(bytes[bytes.size() - 2], 0);
    bool ok = false;
    EXPECT_TRUE(Load(bytes, &ok)->Nets.Empty());
    EXPECT_TRUE(ok);

    auto body = Sample();
    // Computed before saving so that the zero normals checked after loading prove that the record
    // leaves them out.
    body->ComputeFaceNormals();
    body->ComputeVertexNormals();
    bytes = Record(*body);
    EXPECT_EQ(Record(*body), bytes); // writing changes nothing
    auto back = Load(bytes, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->Name, "Probe");
    EXPECT_EQ(back->Kind(), kind::Mesh);
    EXPECT_TRUE(back->Edited);
    EXPECT_TRUE(back->IsChanged());
    EXPECT_EQ(Geometry(*back), Geometry(*body));
    EXPECT_EQ(back->Nets.First()->Material, body->Nets.First()->Material);
    EXPECT_EQ(back->Nets.Last()->Vertices().Size(), 4u);
    for (const TNetz& net : back->Nets) {
        for (const TPunkt& v : net.Vertices()) EXPECT_EQ(v.Normal, TVektor());
        for (const TDreieck& t : net.Triangles()) EXPECT_EQ(t.FaceNormal, TVektor());
    }
    EXPECT_EQ(Record(*back), bytes); // load, save, load, save gives the same bytes

    // The first net's layout: count 8, vertices in list order, count 12, 1-based numbers.
    const std::size_t net0 = 2 + 5 + 98 + 2;
    std::int16_t v = 0, t = 0, k = 0;
    // Copied out because an odd offset such as 107 is not aligned for a 16-bit read.
    std::memcpy(&v, &bytes[net0], 2);
    std::memcpy(&t, &bytes[net0 + 2 + std::size_t{8} * 24], 2);
    std::memcpy(&k, &bytes[net0 + 2 + std::size_t{8} * 24 + 2], 2);
    EXPECT_EQ(v, 8);
    EXPECT_EQ(t, 12);
    const TDreieck& first = *body->Nets.First()->Triangles().First();
    // Counts from 1 up to the vertex that is the first corner. If none matched, the count would
    // end at 9, one more than the box has vertices.
    int expected = 1;
    for (const TPunkt& p : body->Nets.First()->Vertices()) {
        if (&p == first.Corner(0)) break;
        ++expected;
    }
    EXPECT_EQ(k, expected);
}

TEST(NetzKoerperRecord, NumbersResolveAcrossLongTables) {
    TNetzKoerper body;
    TNetz* net = body.AppendNets(std::make_unique<TNetz>());
    // The positions (i, i * i, 1) are all different, so a corner resolved to the wrong vertex
    // shows. The triangle over v[249], v[100] and v[0] is stored with the numbers 250, 101 and 1.
    for (int i = 0; i < 250; ++i) net->EditVertices().EmplaceBack(TVektor(i, i * i, 1));
    std::vector<TPunkt*> v;
    for (TPunkt& p : net->EditVertices()) v.push_back(&p);
    net->EditTriangles().EmplaceBack(v[249], v[100], v[0]);
    net->EditTriangles().EmplaceBack(v[200], v[99], v[101]);
    auto back = Load(Record(body));
    const TDreieck& t = *back->Nets.First()->Triangles().First();
    EXPECT_EQ(t.Position(0), TVektor(249, 249 * 249, 1));
    EXPECT_EQ(t.Position(1), TVektor(100, 100 * 100, 1));
    EXPECT_EQ(Geometry(*back), Geometry(body));
}

// Truncated at any byte, every record fails cleanly; with bytes changed it loads or fails,
// and what it holds is a consistent body.
TEST(NetzKoerperRecord, DamagedRecordsFailCleanly) {
    const TBytes bytes = Record(*Sample());
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        // Starts as true, so the check passes only if Load reports the failure.
        bool ok = true;
        auto body = Load(TBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)), &ok);
        EXPECT_FALSE(ok) << cut;
        for (const TNetz& net : body->Nets)
            for (const TDreieck& t : net.Triangles())
                for (int i = 0; i < 3; ++i) ASSERT_NE(t.Corner(i), nullptr);
    }
    // The fixed seed gives the same damage in each run, so a failing round can be repeated. A
    // round overwrites one to four bytes, and a new byte may equal the old one.
    std::mt19937 rng(3);
    for (int round = 0; round < 3000; ++round) {
        TBytes damaged = bytes;
        for (int i = 0; i < 1 + round % 4; ++i)
            damaged[rng() % damaged.size()] = static_cast<std::uint8_t>(rng());
        bool ok = false;
        auto body = Load(damaged, &ok);
        if (ok) body->PrepareForRendering(); // a loaded body is usable
    }
}

TEST(NetzKoerperRecord, InvalidFieldsFail) {
    const TBytes good = Record(*Sample());
    const std::size_t net0 = 2 + 5 + 98 + 2;
    // Where the first corner number stands, 107 + 2 + 192 + 2 = 303. The triangle count is 2 bytes
    // before it and the second corner number 2 bytes after it.
    const std::size_t firstTriangle = net0 + 2 + std::size_t{8} * 24 + 2;
    auto patched = [&](std::size_t at, const void* value, std::size_t n) {
        TBytes b = good;
        std::memcpy(&b[at], value, n);
        return b;
    };
    // With 8 vertices the valid numbers are 1 to 8, so 0 and 9 lie just outside on either side.
    // The bytes of -1 read as 65535 when taken as unsigned, which is above 32767.
    const std::int16_t zero = 0, nine = 9, negative = -1;
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct TCase {
        const char* what;
        TBytes bytes;
    } cases[] = {
        {"index 0", patched(firstTriangle, &zero, 2)},
        {"index above V", patched(firstTriangle + 2, &nine, 2)},
        {"net count above 32767", patched(net0 - 2, &negative, 2)},
        {"vertex count above 32767", patched(net0, &negative, 2)},
        {"triangle count above 32767", patched(firstTriangle - 2, &negative, 2)},
        {"vertex not a number", patched(net0 + 2, &nan, 8)},
        {"vertex infinite", patched(net0 + 2 + 24 + 16, &inf, 8)},
    };
    for (const auto& c : cases) {
        bool ok = true;
        Load(c.bytes, &ok);
        EXPECT_FALSE(ok) << c.what;
    }
    // The last material cut short: the body holds every net, the last one included.
    bool ok = true;
    // Without its final byte the record ends inside the last net's material, after all of its
    // triangles.
    auto body = Load(TBytes(good.begin(), good.end() - 1), &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(body->Nets.Size(), 2u);
    EXPECT_EQ(body->Nets.Last()->Triangles().Size(), 1u);
}

// A net beyond the record's counts is stored as several nets within them, with the same
// material, and reads back as the same triangles.
TEST(NetzKoerperRecord, LargeNetsAreStoredInParts) {
    TNetzKoerper body;
    TNetz* net = body.AppendNets(std::make_unique<TNetz>());
    net->Material.Component(TMaterial::BaseColor).Color = {0.25, 0.5, 0.75};
    // A strip of 40000 quads: 80000 triangles over 80002 vertices, sharing along the strip.
    for (int i = 0; i < 40000; ++i)
        net->AddQuad({i + 0.0, 0, 0}, {i + 1.0, 0, 0}, {i + 1.0, 1, 0}, {i + 0.0, 1, 0}, true);
    net->EditVertices().EmplaceBack(TVektor(-1, -1, -1)); // a vertex no triangle uses
    const TBytes bytes = Record(body);
    bool ok = false;
    auto back = Load(bytes, &ok);
    ASSERT_TRUE(ok);
    // 80000 triangles at no more than 32767 a part need at least three parts.
    ASSERT_GE(back->Nets.Size(), 3u);
    std::size_t vertices = 0;
    bool loose = false;
    for (const TNetz& part : back->Nets) {
        EXPECT_LE(part.Vertices().Size(), 32767u);
        EXPECT_LE(part.Triangles().Size(), 32767u);
        EXPECT_EQ(part.Material, net->Material);
        vertices += part.Vertices().Size();
        for (const TPunkt& v : part.Vertices()) loose = loose || v.Position == TVektor(-1, -1, -1);
    }
    EXPECT_TRUE(loose);
    // Vertices on a seam are stored in both parts, so the sum may exceed the 80003 of the net, but
    // by fewer than 100.
    EXPECT_GE(vertices, net->Vertices().Size());
    EXPECT_LT(vertices, net->Vertices().Size() + 100); // only the seams are duplicated
    EXPECT_EQ(TriangleCount(*back), net->Triangles().Size());
    std::vector<TVektor> corners, backCorners;
    for (const TDreieck& t : net->Triangles())
        for (int i = 0; i < 3; ++i) corners.push_back(t.Position(i));
    for (const TNetz& part : back->Nets)
        for (const TDreieck& t : part.Triangles())
            for (int i = 0; i < 3; ++i) backCorners.push_back(t.Position(i));
    // Compared across all parts in sequence, so the split has to keep the order of the triangles
    // as well as their corners.
    EXPECT_EQ(backCorners, corners);
    TBytes again = Record(*back);
    // The loaded parts already fit the counts, so saving them again must not split them further.
    EXPECT_EQ(Record(*Load(again)), again);
}

TEST(NetzKoerperRecord, OldLayout) {
    TBinaryWriter out;
    // This layout begins with 1 and has no frame block: the net count follows the name directly.
    out << std::uint8_t{1} << std::uint8_t{4};
    out.WriteBytes(std::string_view("Alte"));
    out << std::int16_t{1} << std::int16_t{3};
    for (const TVektor& p : {TVektor(0, 0, 0), TVektor(1, 0, 0), TVektor(0, 1, 0)}) out << p.a << p.b << p.c;
    // One triangle with the corners 3, 2, 1, so its first corner is the third vertex, (0, 1, 0).
    // The reversed order would expose a reader that ignores the numbers.
    out << std::int16_t{1} << std::int16_t{3} << std::int16_t{2} << std::int16_t{1};
    out.WriteBytes(TBytes(TMaterial::OldRecordSize, 0));
    const TBytes bytes = out.TakeBytes();

    TNetzKoerper body;
    TBinaryReader in(bytes);
    ASSERT_TRUE(body.Read(in));
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(body.Name, "Alte");
    // The kind is Mesh although the record begins with 1.
    EXPECT_EQ(body.Kind(), kind::Mesh);
    EXPECT_TRUE(body.Edited);
    ASSERT_EQ(body.Nets.Size(), 1u);
    EXPECT_EQ(body.Nets.First()->Triangles().First()->Position(0), TVektor(0, 1, 0));
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        TNetzKoerper partial;
        TBinaryReader shortIn(std::span<const std::uint8_t>(bytes).first(cut));
        EXPECT_FALSE(partial.Read(shortIn)) << cut;
    }
}

} // namespace
} // namespace ot
