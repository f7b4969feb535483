/*
 * Collects triangles as triples of numbers into a shared point list, then turns them into the
 * vertices and triangles of a net. The Add methods refuse degenerate triangles and split
 * four-cornered faces along a diagonal; the append and transform methods carry whole meshes over,
 * renumbering or turning triangles as needed. While the mesh grows, equal points stay separate and
 * points without a triangle may remain. MoveInto sorts both out and empties the mesh, so it comes
 * last.
 */
#include "designer/dxf/dxf_mesh.h"

#include "core/mesh/netz.h"
#include "core/mesh/vertex_index.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

namespace ot {

namespace {

// Marks an empty slot as well as a point that no triangle uses, so no point or vertex may have
// this number.
constexpr std::uint32_t Unused = UINT32_MAX;

// The first point at each place, found by the exact bits of its coordinates (a negative zero
// counting as zero). Open addressing over twice as many slots as points.
class TPlaceTable {
public:
    explicit TPlaceTable(std::size_t points) {
        // A power of two lets the mask stand in for a modulo; 100 points get 256 slots. At least
        // half of the slots stay empty, which ends the probing in Find.
        std::size_t size = 16;
        while (size < 2 * points) size *= 2;
        Slots.assign(size, Unused);
        Mask = size - 1;
    }
    // The slot of the place: the number of the first point there, or Unused to be filled in.
    std::uint32_t& Find(const TVektor& p, const std::vector<TVektor>& points) {
        for (std::size_t i = Hash(p) & Mask;; i = (i + 1) & Mask) {
            std::uint32_t& slot = Slots[i];
            if (slot == Unused || Same(points[slot], p)) return slot;
        }
    }

private:
    // Same takes -0.0 and 0.0 as equal, so both must hash alike or the probing would start at
    // different slots.
    static std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v == 0 ? 0.0 : v); }
    static bool Same(const TVektor& p, const TVektor& q) { return p.a == q.a && p.b == q.b && p.c == q.c; }
    static std::size_t Hash(const TVektor& p) {
        std::uint64_t h = Bits(p.a) * 0x9E3779B97F4A7C15ull;
        h = (h ^ (h >> 29) ^ Bits(p.b)) * 0xBF58476D1CE4E5B9ull;
        h = (h ^ (h >> 32) ^ Bits(p.c)) * 0x94D049BB133111EBull;
        return static_cast<std::size_t>(h ^ (h >> 31));
    }

    std::vector<std::uint32_t> Slots;
    std::size_t Mask = 0;
};

// Sums over the edges, the closing one included, so that bent and concave outlines also get an
// overall direction. The counterclockwise unit square in the a-b plane gives (0, 0, 2); the length
// is not normalised.
TVektor NewellNormal(const TVektor* p, int n) {
    TVektor normal;
    for (int i = 0; i < n; ++i) {
        const TVektor& a = p[i];
        const TVektor& b = p[(i + 1) % n];
        normal.a += (a.b - b.b) * (a.c + b.c);
        normal.b += (a.c - b.c) * (a.a + b.a);
        normal.c += (a.a - b.a) * (a.b + b.b);
    }
    return normal;
}

} // namespace

bool TDxfMesh::Coincide(const TVektor& p, const TVektor& q) {
    return TVertexIndex::Coincide(p, q, TNetz::Epsilon);
}

// Coinciding corners are ruled out first, so the cosine is taken between edges that have a length.
// It is near 1 or -1 when the corners lie on one line.
bool TDxfMesh::IsDegenerate(const TVektor& p1, const TVektor& p2, const TVektor& p3) {
    if (Coincide(p1, p2) || Coincide(p1, p3) || Coincide(p2, p3)) return true;
    return 1 - std::fabs(CosAngle(p2 - p1, p3 - p1)) <= TNetz::Epsilon;
}

std::uint32_t TDxfMesh::AddPoint(const TVektor& p) {
    PointList.push_back(p);
    return static_cast<std::uint32_t>(PointList.size() - 1);
}

// The numbers must already be in the point list. A refused triangle leaves its points there, for
// the caller to remove or MoveInto to pass over.
bool TDxfMesh::AddTriangle(std::uint32_t i, std::uint32_t j, std::uint32_t k) {
    if (IsDegenerate(PointList[i], PointList[j], PointList[k])) return false;
    TriangleList.push_back({i, j, k});
    return true;
}

// Tests before adding, so a refused triangle leaves no points behind.
bool TDxfMesh::AddTriangle(const TVektor& p1, const TVektor& p2, const TVektor& p3) {
    if (IsDegenerate(p1, p2, p3)) return false;
    const std::uint32_t i = AddPoint(p1), j = AddPoint(p2), k = AddPoint(p3);
    TriangleList.push_back({i, j, k});
    return true;
}

void TDxfMesh::AddFace(std::uint32_t i, std::uint32_t j, std::uint32_t k, std::uint32_t l,
                       TDiagonal preferred) {
    const std::uint32_t n[4] = {i, j, k, l};
    const TVektor p[4] = {PointList[i], PointList[j], PointList[k], PointList[l]};
    // A repeated corner: the triangle of the others, in their order.
    if (Coincide(p[2], p[3]) || Coincide(p[1], p[3]) || Coincide(p[0], p[3])) {
        AddTriangle(n[0], n[1], n[2]);
        return;
    }
    // The fourth corner is known to differ from the others here, so it takes the place of the
    // repeated third.
    if (Coincide(p[1], p[2]) || Coincide(p[0], p[2])) {
        AddTriangle(n[0], n[1], n[3]);
        return;
    }
    if (Coincide(p[0], p[1])) {
        AddTriangle(n[0], n[2], n[3]);
        return;
    }
    static constexpr int SplitSecondFourth[2][3] = {{0, 1, 3}, {1, 2, 3}};
    static constexpr int SplitFirstThird[2][3] = {{0, 1, 2}, {0, 2, 3}};
    const TVektor normal = NewellNormal(p, 4);
    // A split fits when both triangles have an area and face the way the whole outline does. For
    // the concave face (0,0), (4,0), (1,1), (0,4) the diagonal from second to fourth fails, as its
    // triangle 1, 2, 3 faces backwards; the one from first to third fits.
    auto covers = [&](const int(&split)[2][3]) {
        for (const auto& t : split) {
            const TVektor &a = p[t[0]], &b = p[t[1]], &c = p[t[2]];
            if (IsDegenerate(a, b, c) || Dot(CrossProduct(b - a, c - a), normal) <= 0) return false;
        }
        return true;
    };
    const auto& first = preferred == TDiagonal::SecondFourth ? SplitSecondFourth : SplitFirstThird;
    const auto& second = preferred == TDiagonal::SecondFourth ? SplitFirstThird : SplitSecondFourth;
    // A crossed or twisted face that neither diagonal covers keeps what the preferred one gives.
    const auto& split = covers(first) || !covers(second) ? first : second;
    for (const auto& t : split) AddTriangle(n[t[0]], n[t[1]], n[t[2]]);
}

void TDxfMesh::AddFace(const TVektor& p1, const TVektor& p2, const TVektor& p3, const TVektor& p4,
                       TDiagonal preferred) {
    const std::size_t points = PointList.size(), triangles = TriangleList.size();
    const std::uint32_t i = AddPoint(p1), j = AddPoint(p2), k = AddPoint(p3), l = AddPoint(p4);
    AddFace(i, j, k, l, preferred);
    // A face that added nothing leaves no points behind.
    if (TriangleList.size() == triangles) PointList.resize(points);
}

// A mirroring map, such as a scale of -1 along one axis, has a negative determinant and would
// reverse the triangles; swapping two corners keeps their facing. Triangles that the map flattens
// are not removed here.
void TDxfMesh::Transform(const TDxfTransform& map) {
    for (TVektor& p : PointList) p = map.Apply(p);
    if (map.Determinant() < 0)
        for (TTriangle& t : TriangleList) std::swap(t[1], t[2]);
}

// An empty mesh takes over the other's lists whole; otherwise they are copied behind its own. The
// other mesh ends up empty either way.
void TDxfMesh::Append(TDxfMesh&& other) {
    if (PointList.empty() && TriangleList.empty()) {
        PointList = std::move(other.PointList);
        TriangleList = std::move(other.TriangleList);
    } else {
        // Taken before the points are added: with 10 points present, triangle 0, 1, 2 becomes 10,
        // 11, 12.
        const auto offset = static_cast<std::uint32_t>(PointList.size());
        PointList.insert(PointList.end(), other.PointList.begin(), other.PointList.end());
        for (const TTriangle& t : other.TriangleList)
            TriangleList.push_back({t[0] + offset, t[1] + offset, t[2] + offset});
    }
    other.PointList.clear();
    other.TriangleList.clear();
}

// Leaves the other mesh unchanged, so a block's body can be placed repeatedly. It must not be this
// mesh, whose point list grows during the loop. Triangles that the map makes degenerate are
// dropped and not counted in the result.
std::size_t TDxfMesh::AppendMapped(const TDxfMesh& other, const TDxfTransform& map) {
    const auto offset = static_cast<std::uint32_t>(PointList.size());
    for (const TVektor& p : other.PointList) PointList.push_back(map.Apply(p));
    const bool mirrored = map.Determinant() < 0;
    std::size_t added = 0;
    for (const TTriangle& t : other.TriangleList) {
        const std::uint32_t i = t[0] + offset, j = t[mirrored ? 2 : 1] + offset,
                            k = t[mirrored ? 1 : 2] + offset;
        if (AddTriangle(i, j, k)) ++added;
    }
    return added;
}

void TDxfMesh::MoveInto(TNetz& net) {
    // A triangle that a block's scale or an extrusion carried beyond the representable range is
    // left out, as an entity with such a number is.
    std::erase_if(TriangleList, [this](const TTriangle& t) {
        return !std::all_of(t.begin(), t.end(),
                            [this](std::uint32_t n) { return PointList[n].IsRepresentable(); });
    });
    // Points at the very same place become one vertex: the consistency check would merge them
    // anyway, and a drawing of separate faces has each corner once per face around it.
    std::vector<std::uint32_t> vertexOf(PointList.size(), Unused);
    // The 0 only marks a point as used; the loop below replaces it with the vertex number. Points
    // left over from refused or removed triangles thus make no vertex.
    for (const TTriangle& t : TriangleList)
        for (std::uint32_t n : t) vertexOf[n] = 0;
    std::vector<TPunkt*> vertices;
    TPlaceTable places(PointList.size());
    auto& vertexList = net.EditVertices();
    for (std::size_t n = 0; n < PointList.size(); ++n) {
        if (vertexOf[n] == Unused) continue;
        std::uint32_t& slot = places.Find(PointList[n], PointList);
        if (slot == Unused) {
            slot = static_cast<std::uint32_t>(n);
            vertexOf[n] = static_cast<std::uint32_t>(vertices.size());
            vertices.push_back(vertexList.EmplaceBack(PointList[n]));
        } else {
            // The slot holds the number of an earlier point, whose vertex is already set: if
            // points 0 and 3 share a place, point 3 takes the vertex of point 0.
            vertexOf[n] = vertexOf[slot];
        }
    }
    auto& triangleList = net.EditTriangles();
    for (const TTriangle& t : TriangleList)
        triangleList.EmplaceBack(vertices[vertexOf[t[0]]], vertices[vertexOf[t[1]]],
                                 vertices[vertexOf[t[2]]]);
    net.SetChanged();
    PointList = {};
    TriangleList = {};
}

} // namespace ot
