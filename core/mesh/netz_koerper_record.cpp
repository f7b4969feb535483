// The mesh record: the body record, the net count, and per net the vertex table, the triangles
// as 1-based vertex numbers and the material record; and the oldest layout's reader.

#include "core/mesh/netz_koerper.h"
#include "core/mesh/side_by_side.h"
#include "core/mesh/skip_list.h"
#include "core/mesh/vertex_numbering.h"

#include <algorithm>
#include <array>
#include <vector>

namespace ot {

namespace {

constexpr std::size_t VertexRecordSize = 24;
constexpr std::size_t TriangleRecordSize = 6;

// Reads a count of the record: a signed 16-bit value that must not be negative.
bool ReadCount(TBinaryReader& in, std::int16_t& count) {
    in >> count;
    if (in && count < 0) in.Fail();
    return in.Ok();
}

void WritePosition(TBinaryWriter& out, const TVektor& p) { out << p.a << p.b << p.c; }

// One stored net: the vertices (net-wide numbers) in the order they are written, and the
// triangles with their corners as numbers into that table.
struct TNetPart {
    std::vector<std::uint32_t> Vertices;
    std::vector<std::array<std::uint32_t, 3>> Triangles;
};

void WritePart(TBinaryWriter& out, const TNetz& net, const std::vector<const TPunkt*>& vertices,
               const TNetPart& part) {
    out << static_cast<std::int16_t>(part.Vertices.size());
    for (std::uint32_t v : part.Vertices) WritePosition(out, vertices[v]->Position);
    out << static_cast<std::int16_t>(part.Triangles.size());
    for (const auto& t : part.Triangles)
        for (std::uint32_t k : t) out << static_cast<std::int16_t>(k + 1);
    net.Material.Write(out);
}

// Splits a net that exceeds the record's counts into parts within them: the triangles in list
// order, a new part whenever the next triangle would not fit, its corners copied into every
// part that uses them; the vertices of each part in list order; vertices no triangle uses in
// parts of their own at the end.
std::vector<TNetPart> SplitNet(const std::vector<std::array<std::uint32_t, 3>>& triangles,
                               std::size_t vertexCount) {
    constexpr auto max = static_cast<std::size_t>(TNetzKoerper::MaxRecordCount);
    constexpr std::uint32_t unused = UINT32_MAX;
    std::vector<TNetPart> parts;
    std::vector<std::uint32_t> partOf(vertexCount, unused); // the last part that took the vertex
    std::vector<std::uint32_t> local(vertexCount, 0);       // its place in that part's table
    std::vector<bool> used(vertexCount, false);
    auto finish = [&](TNetPart& part) {
        // List order within the part; the local numbers follow it.
        std::sort(part.Vertices.begin(), part.Vertices.end());
        for (std::uint32_t i = 0; i < part.Vertices.size(); ++i) local[part.Vertices[i]] = i;
        for (auto& t : part.Triangles)
            for (auto& k : t) k = local[k];
    };
    for (const auto& t : triangles) {
        if (parts.empty()) parts.emplace_back();
        auto current = static_cast<std::uint32_t>(parts.size() - 1);
        std::size_t added = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const bool repeated = (i > 0 && t[i] == t[0]) || (i > 1 && t[i] == t[1]);
            if (!repeated && partOf[t[i]] != current) ++added;
        }
        if (parts.back().Triangles.size() == max || parts.back().Vertices.size() + added > max) {
            finish(parts.back());
            parts.emplace_back();
            ++current;
        }
        TNetPart& part = parts.back();
        for (std::uint32_t k : t) {
            used[k] = true;
            if (partOf[k] != current) {
                partOf[k] = current;
                part.Vertices.push_back(k);
            }
        }
        part.Triangles.push_back(t);
    }
    if (!parts.empty()) finish(parts.back());
    TNetPart loose;
    for (std::uint32_t v = 0; v < vertexCount; ++v) {
        if (used[v]) continue;
        if (loose.Vertices.size() == max) parts.push_back(std::move(loose)), loose = {};
        loose.Vertices.push_back(v);
    }
    if (!loose.Vertices.empty()) parts.push_back(std::move(loose));
    return parts;
}

} // namespace

void TNetzKoerper::Write(TBinaryWriter& out) const {
    TKoerper::Write(out);
    const std::size_t countAt = out.Size();
    out << std::int16_t{0}; // the net count, known once the nets are split
    std::size_t stored = 0;
    for (const TNetz& net : Nets) {
        std::vector<const TPunkt*> vertices;
        vertices.reserve(net.Vertices().Size());
        for (const TPunkt& v : net.Vertices()) vertices.push_back(&v);
        const TVertexNumbering numbers(net.Vertices());
        std::vector<std::array<std::uint32_t, 3>> triangles;
        triangles.reserve(net.Triangles().Size());
        for (const TDreieck& t : net.Triangles()) {
            std::array<std::uint32_t, 3> k{numbers.Find(t.Corner(0)), numbers.Find(t.Corner(1)),
                                           numbers.Find(t.Corner(2))};
            // A corner outside the net's vertex list cannot be numbered.
            if (std::find(k.begin(), k.end(), TVertexNumbering::None) != k.end()) return out.Fail();
            triangles.push_back(k);
        }
        const auto max = static_cast<std::size_t>(MaxRecordCount);
        if (vertices.size() <= max && triangles.size() <= max) {
            TNetPart whole;
            whole.Vertices.resize(vertices.size());
            for (std::uint32_t i = 0; i < vertices.size(); ++i) whole.Vertices[i] = i;
            whole.Triangles = std::move(triangles);
            WritePart(out, net, vertices, whole);
            ++stored;
        } else {
            for (const TNetPart& part : SplitNet(triangles, vertices.size())) {
                WritePart(out, net, vertices, part);
                ++stored;
            }
        }
        if (!out) return;
    }
    if (stored > static_cast<std::size_t>(MaxRecordCount)) return out.Fail();
    out.Patch16(countAt, static_cast<std::uint16_t>(stored));
}

bool TNetzKoerper::ReadNets(TBinaryReader& in) {
    std::vector<TNetTables> tables;
    const bool walked = WalkNetList(in, false, tables);
    if (!BuildNetsUpTo(tables)) {
        in.Fail();
        return false;
    }
    return walked;
}

bool TNetzKoerper::BuildNetsUpTo(std::span<const TNetTables> tables) {
    const std::size_t built = BuildNets(tables);
    if (built == tables.size()) return true;
    // As a reader net by net would leave it: nothing after the net that failed.
    for (TNetz* after = TChain<TNetz>::NextOf(tables[built].Net); after;) after = Nets.Erase(after);
    return false;
}

bool TNetzKoerper::WalkNetList(TBinaryReader& in, bool oldLayout, std::vector<TNetTables>& tables) {
    std::int16_t netCount = 0;
    if (!ReadCount(in, netCount)) return false;
    for (int n = 0; n < netCount; ++n) {
        TNetTables t;
        t.Net = Nets.EmplaceBack();
        // A count larger than what is left of the record is cut short: stop before building.
        if (!ReadCount(in, t.VertexCount)) return false;
        t.Vertices = in.ReadBytes(static_cast<std::size_t>(t.VertexCount) * VertexRecordSize);
        if (!in || !ReadCount(in, t.TriangleCount)) return false;
        t.Triangles = in.ReadBytes(static_cast<std::size_t>(t.TriangleCount) * TriangleRecordSize);
        if (!in) return false;
        tables.push_back(t);
        if (!(oldLayout ? t.Net->Material.ReadOldFormat(in) : t.Net->Material.Read(in))) return false;
    }
    SetAllChanged();
    Edited = true;
    return true;
}

std::size_t TNetzKoerper::BuildNets(std::span<const TNetTables> tables) {
    std::vector<char> built(tables.size(), 0);
    SideBySide(tables.size(), [&](std::size_t i) { built[i] = BuildNet(tables[i]); });
    return static_cast<std::size_t>(std::find(built.begin(), built.end(), 0) - built.begin());
}

bool TNetzKoerper::BuildNet(const TNetTables& t) {
    TNetz& net = *t.Net;
    auto& vertices = net.EditVertices();
    auto& triangles = net.EditTriangles();
    TSkipList numbers;
    numbers.Reserve(static_cast<std::size_t>(t.VertexCount));
    vertices.Reserve(static_cast<std::size_t>(t.VertexCount));
    TBinaryReader in(t.Vertices);
    for (int i = 0; i < t.VertexCount; ++i) {
        TVektor p;
        in >> p.a >> p.b >> p.c;
        if (in && !p.IsFinite()) in.Fail();
        if (!in) return false;
        numbers.Append(vertices.EmplaceBack(p));
    }
    triangles.Reserve(static_cast<std::size_t>(t.TriangleCount));
    TBinaryReader corners(t.Triangles);
    for (int i = 0; i < t.TriangleCount; ++i) {
        std::int16_t k[3];
        corners >> k[0] >> k[1] >> k[2];
        TPunkt* p[3];
        for (int c = 0; c < 3; ++c) {
            p[c] = k[c] >= 1 ? numbers.ItemAt(static_cast<std::uint32_t>(k[c])) : nullptr;
            if (!p[c]) corners.Fail();
        }
        if (!corners) return false;
        triangles.EmplaceBack(p[0], p[1], p[2]);
    }
    return true;
}

bool TNetzKoerper::Read(TBinaryReader& in) {
    if (!TKoerper::Read(in)) return false;
    StoredKind = kind::Mesh;
    std::vector<TNetTables> tables;
    const bool walked = WalkNetList(in, true, tables);
    return BuildNetsUpTo(tables) && walked;
}

} // namespace ot
