#include "designer/dxf/dxf_entity_reader.h"

#include "designer/dxf/dxf_geometry.h"
#include "platform/system/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace ot {

namespace {

constexpr double DegreesToRadians = geom::Pi / 180.0;
constexpr double FullTurnDegrees = 360.0;
constexpr double CircleStep = geom::TwoPi / TDxfEntityReader::CurveSegments;

// Polyline flags.
constexpr std::int32_t PolylineClosed = 1;      // also: closed in M
constexpr std::int32_t PolygonMeshClosedN = 32; // closed in N
constexpr std::int32_t PolygonMesh = 16;
constexpr std::int32_t PolyfaceMesh = 64;
// Vertex flags.
constexpr std::int32_t MeshVertex = 64;
constexpr std::int32_t PolyfaceVertex = 128;
// The attributes-follow value of an INSERT.
constexpr std::int32_t AttributesFollow = 1;
// The space value of an entity that lies on a sheet (paper space), not in the model.
constexpr std::int32_t PaperSpace = 1;

// The kinds of record whose values are read; each uses only its own group codes.
enum class TKind { Line, Arc, Circle, Face, Polyline, Vertex, Insert };

bool Uses(TKind kind, int code) {
    auto in = [code](std::initializer_list<int> codes) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    };
    // The extrusion direction, and the space an entity lies in.
    const bool extrusion = in({210, 220, 230, 67});
    switch (kind) {
    case TKind::Line:
        return extrusion || in({8, 10, 20, 30, 11, 21, 31, 39});
    case TKind::Arc:
        return extrusion || in({8, 10, 20, 30, 38, 39, 40, 50, 51});
    case TKind::Circle:
        return extrusion || in({8, 10, 20, 30, 38, 39, 40});
    case TKind::Face:
        return extrusion || in({8, 10, 20, 30, 11, 21, 31, 12, 22, 32, 13, 23, 33, 38, 39});
    case TKind::Polyline:
        // 30 is the z of the header's point, the elevation as newer drawings give it.
        return extrusion || in({8, 30, 38, 39, 70, 71, 72});
    case TKind::Vertex:
        return in({10, 20, 30, 70, 71, 72, 73, 74});
    case TKind::Insert:
        return extrusion || in({2, 8, 10, 20, 30, 38, 41, 42, 43, 50, 66});
    }
    return false;
}

// The values of one record, with the defaults of an entity.
struct TValues {
    std::string_view Layer = TDxfEntityReader::DefaultLayer;
    std::string_view Name;
    std::array<TVektor, 4> Points{};
    std::array<bool, 4> PointGiven{};
    double Elevation = 0, Thickness = 0, Radius = 0;
    bool ElevationGiven = false;
    double Angle = 0, EndAngle = 0; // 50 and 51, degrees
    TVektor Scale{1, 1, 1};
    TVektor Extrusion{0, 0, 1};
    bool HasExtrusion = false;
    std::int32_t Flags = 0, Attributes = 0, Space = 0;
    std::array<std::int32_t, 4> Numbers{}; // 71 .. 74
    // A value that is no number, not finite or out of range.
    bool Invalid = false;
};

void Store(TValues& v, int code, std::string_view text) {
    auto real = [&](double& field) {
        if (auto d = ParseDouble(text))
            field = *d;
        else
            v.Invalid = true;
    };
    auto integer = [&](std::int32_t& field) {
        if (auto n = ParseInteger(text, INT32_MIN, INT32_MAX))
            field = static_cast<std::int32_t>(*n);
        else
            v.Invalid = true;
    };
    switch (code) {
    case 8:
        if (!text.empty()) v.Layer = text;
        return;
    case 2:
        v.Name = text;
        return;
    case 38:
        v.ElevationGiven = true;
        return real(v.Elevation);
    case 39:
        return real(v.Thickness);
    case 40:
        return real(v.Radius);
    case 41:
        return real(v.Scale.a);
    case 42:
        return real(v.Scale.b);
    case 43:
        return real(v.Scale.c);
    case 50:
        return real(v.Angle);
    case 51:
        return real(v.EndAngle);
    case 66:
        return integer(v.Attributes);
    case 67:
        return integer(v.Space);
    case 70:
        return integer(v.Flags);
    case 210:
    case 220:
    case 230:
        v.HasExtrusion = true;
        return real(code == 210 ? v.Extrusion.a : code == 220 ? v.Extrusion.b : v.Extrusion.c);
    default:
        break;
    }
    if (code >= 71 && code <= 74) return integer(v.Numbers[static_cast<std::size_t>(code - 71)]);
    // The corners: 10..13 are x, 20..23 y, 30..33 z.
    const int axis = code / 10 - 1, corner = code % 10;
    if (axis >= 0 && axis <= 2 && corner <= 3) {
        auto i = static_cast<std::size_t>(corner);
        v.PointGiven[i] = true;
        real(axis == 0 ? v.Points[i].a : axis == 1 ? v.Points[i].b : v.Points[i].c);
    }
}

// Reads the pairs of the current record up to the next group code 0.
bool Collect(TDxfPairReader& in, TKind kind, TValues& v) {
    while (in.Next()) {
        if (in.Code() == 0) return true;
        if (Uses(kind, in.Code())) Store(v, in.Code(), in.Value());
    }
    return false;
}

TVektor Raised(const TVektor& p, double height) { return p + TVektor(0, 0, height); }

// Puts an entity's mesh into its own coordinate system, raises it and hands it to its layer.
void Place(TDxfMesh&& mesh, const TValues& v, bool ownSystem, TDxfEntityTarget& target) {
    if (ownSystem && v.HasExtrusion) mesh.Transform(DxfArbitraryAxes(v.Extrusion));
    if (v.Elevation != 0) mesh.Transform(TDxfTransform::Translation({0, 0, v.Elevation}));
    target.MeshOf(v.Layer).Append(std::move(mesh));
}

// An extruded straight line; also serves blocks (the block reader ReadBlockLineEntity).
bool ReadLineEntity(TDxfPairReader& in, TDxfEntityTarget& target) {
    TValues v;
    if (!Collect(in, TKind::Line, v)) return false;
    if (v.Invalid || v.Space == PaperSpace || v.Thickness == 0) return true;
    // Line coordinates are world coordinates; only the thickness follows the extrusion.
    const TVektor up = DxfArbitraryAxes(v.Extrusion).Apply({0, 0, v.Thickness});
    const TVektor &start = v.Points[0], &end = v.Points[1];
    target.MeshOf(v.Layer).AddFace(start, end, end + up, start + up);
    return true;
}

// The walls that the thickness sweeps from the curve through the points.
void AddWalls(TDxfMesh& mesh, const std::vector<TVektor>& curve, double thickness) {
    for (std::size_t k = 0; k + 1 < curve.size(); ++k)
        mesh.AddFace(curve[k], curve[k + 1], Raised(curve[k + 1], thickness), Raised(curve[k], thickness));
}

// A point of an arc or circle at the angle in radians, in the entity's own system.
TVektor CurvePoint(const TValues& v, double angle) {
    return v.Points[0] + TVektor(v.Radius * std::cos(angle), v.Radius * std::sin(angle), 0);
}

// The walls of an arc or circle through the points of its curve, in the entity's own system.
void SweepCurve(const std::vector<TVektor>& curve, const TValues& v, TDxfEntityTarget& target) {
    TDxfMesh mesh;
    AddWalls(mesh, curve, v.Thickness);
    Place(std::move(mesh), v, true, target);
}

// An extruded arc; also serves blocks (the block reader ReadBlockArc).
bool ReadArc(TDxfPairReader& in, TDxfEntityTarget& target) {
    TValues v;
    if (!Collect(in, TKind::Arc, v)) return false;
    if (v.Invalid || v.Space == PaperSpace || v.Thickness == 0) return true;
    // An arc runs counter-clockwise from its start; one that passes 0 degrees ends a turn later.
    double end = v.EndAngle;
    if (end < v.Angle) end += FullTurnDegrees;
    const double start = v.Angle * DegreesToRadians, span = end * DegreesToRadians - start;
    std::vector<TVektor> curve;
    for (int k = 0; k < TDxfEntityReader::CurveSegments; ++k)
        curve.push_back(CurvePoint(v, start + k * (span / TDxfEntityReader::CurveSegments)));
    curve.push_back(CurvePoint(v, end * DegreesToRadians));
    SweepCurve(curve, v, target);
    return true;
}

// An extruded circle; also serves blocks (the block reader ReadBlockCircle).
bool ReadCircle(TDxfPairReader& in, TDxfEntityTarget& target) {
    TValues v;
    if (!Collect(in, TKind::Circle, v)) return false;
    if (v.Invalid || v.Space == PaperSpace || v.Thickness == 0) return true;
    std::vector<TVektor> curve;
    for (int k = 0; k <= TDxfEntityReader::CurveSegments; ++k) curve.push_back(CurvePoint(v, k * CircleStep));
    SweepCurve(curve, v, target);
    return true;
}

enum class TFaceKind { Solid, Face3D, Trace };

// Twice the area vector of four corners in this order: the cross product of the diagonals.
TVektor AreaVector(const std::array<TVektor, 4>& p) { return CrossProduct(p[2] - p[0], p[3] - p[1]); }

// A 3D face, solid or trace; also serves blocks (the block reader ReadBlockFace).
bool ReadFace(TDxfPairReader& in, TDxfEntityTarget& target, TFaceKind kind) {
    TValues v;
    if (!Collect(in, TKind::Face, v)) return false;
    if (v.Invalid || v.Space == PaperSpace) return true;
    auto& p = v.Points;
    // A face given with three corners has the third as its fourth.
    if (!v.PointGiven[3]) p[3] = p[2];
    bool distinct = true;
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = i + 1; j < 4; ++j) distinct = distinct && !TDxfMesh::Coincide(p[i], p[j]);
    // Solids and traces give their corners crossed (1, 2 along one edge, 3, 4 along the other):
    // the outline is 1, 2, 4, 3, or else 4, 2, 3, 1. Both keep the turn of (1, 2, 3), so a
    // triangle and a quad of the same kind turn alike. The corner test also fails for a face in
    // order that is strongly twisted, so the order of the largest area is taken: the two halves
    // of a crossed order turn against each other.
    if (distinct && !DxfIsConvexQuad(p[0], p[1], p[2], p[3])) {
        std::array<TVektor, 4> best = p;
        for (const std::array<TVektor, 4>& order :
             {std::array{p[0], p[1], p[3], p[2]}, std::array{p[3], p[1], p[2], p[0]}})
            if (AreaVector(order).Length() > AreaVector(best).Length()) best = order;
        p = best;
    }
    TDxfMesh mesh;
    mesh.AddFace(p[0], p[1], p[2], p[3]);
    if (v.Thickness != 0) {
        std::array<TVektor, 4> t;
        for (std::size_t i = 0; i < 4; ++i) t[i] = Raised(p[i], v.Thickness);
        mesh.AddFace(t[0], t[3], t[2], t[1]);
        // The walls, from the edge (2, 3) round to the edge (1, 2).
        for (std::size_t i : {1, 2, 3, 0}) {
            const std::size_t next = (i + 1) % 4;
            mesh.AddFace(p[i], t[i], t[next], p[next]);
        }
    }
    // A 3D face's corners are world coordinates.
    Place(std::move(mesh), v, kind != TFaceKind::Face3D, target);
    return true;
}

// The vertices of a polyline, sorted by what their flags make them.
struct TPolylineVertices {
    std::vector<TVektor> FacePoints, MeshPoints, Outline;
    std::vector<std::array<std::int32_t, 4>> Faces;
    bool Invalid = false;
};

// Reads the VERTEX records that follow a polyline's header and its SEQEND; whatever else comes
// first ends the polyline and stays current.
bool ReadVertices(TDxfPairReader& in, bool thick, TPolylineVertices& out) {
    while (in.Is("VERTEX")) {
        TValues v;
        if (!Collect(in, TKind::Vertex, v)) return false;
        out.Invalid = out.Invalid || v.Invalid;
        const bool mesh = (v.Flags & MeshVertex) != 0, face = (v.Flags & PolyfaceVertex) != 0;
        const TVektor& position = v.Points[0];
        if (mesh && face) {
            out.FacePoints.push_back(position);
        } else if (mesh) {
            out.MeshPoints.push_back(position);
        } else if (face) {
            // A negative number marks an invisible edge.
            std::array<std::int32_t, 4> corners{};
            for (std::size_t i = 0; i < 4; ++i)
                corners[i] = v.Numbers[i] == INT32_MIN ? INT32_MAX : std::abs(v.Numbers[i]);
            out.Faces.push_back(corners);
        } else if (thick) {
            out.Outline.push_back(position);
        }
    }
    if (in.Is("SEQEND")) return in.SkipEntity();
    return true;
}

// A polyface face: the corners it names (0 names none) as numbers of the count points that
// begin at `first`; a face naming a point that is not there adds nothing.
void AddPolyfaceFace(TDxfMesh& mesh, std::uint32_t first, std::size_t count,
                     const std::array<std::int32_t, 4>& face) {
    std::array<std::uint32_t, 4> corners{};
    std::size_t n = 0;
    for (std::int32_t number : face) {
        if (number == 0) continue;
        if (static_cast<std::size_t>(number) > count) return;
        corners[n++] = first + static_cast<std::uint32_t>(number - 1);
    }
    if (n == 3)
        mesh.AddTriangle(corners[0], corners[1], corners[2]);
    else if (n == 4)
        mesh.AddFace(corners[0], corners[1], corners[2], corners[3], TDxfMesh::TDiagonal::FirstThird);
}

// An M x N polygon mesh in rows of N points; nothing when the points do not fill it.
void AddPolygonMesh(TDxfMesh& mesh, const std::vector<TVektor>& points, std::int32_t m, std::int32_t n,
                    bool closedM, bool closedN) {
    if (m < 2 || n < 2 || static_cast<std::int64_t>(m) * n > static_cast<std::int64_t>(points.size())) return;
    const auto first = static_cast<std::uint32_t>(mesh.Points().size());
    const auto rows = static_cast<std::uint32_t>(m), columns = static_cast<std::uint32_t>(n);
    for (std::uint32_t k = 0; k < rows * columns; ++k) mesh.AddPoint(points[k]);
    auto at = [&](std::uint32_t i, std::uint32_t j) { return first + i * columns + j; };
    const std::uint32_t lastRow = rows - 1, lastColumn = columns - 1;
    for (std::uint32_t i = 0; i < lastRow; ++i) {
        for (std::uint32_t j = 0; j < lastColumn; ++j)
            mesh.AddFace(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
        if (closedN) mesh.AddFace(at(i, lastColumn), at(i, 0), at(i + 1, 0), at(i + 1, lastColumn));
    }
    if (closedM) {
        for (std::uint32_t j = 0; j < lastColumn; ++j)
            mesh.AddFace(at(lastRow, j), at(lastRow, j + 1), at(0, j + 1), at(0, j));
        // Closed both ways, the last row and column meet the first in one more quad.
        if (closedN) mesh.AddFace(at(lastRow, lastColumn), at(lastRow, 0), at(0, 0), at(0, lastColumn));
    }
}

// A polyline with its vertices: a polyface mesh, a polygon mesh or an outline; also serves
// blocks (the block reader ReadBlockPolyline).
bool ReadPolyline(TDxfPairReader& in, TDxfEntityTarget& target) {
    TValues v;
    if (!Collect(in, TKind::Polyline, v)) return false;
    // The z of the header's point is the elevation; an elevation of its own (38) wins.
    if (!v.ElevationGiven) v.Elevation = v.Points[0].c;
    const bool polyface = (v.Flags & PolyfaceMesh) != 0;
    const bool polygonMesh = !polyface && (v.Flags & PolygonMesh) != 0;
    const bool closed = (v.Flags & PolylineClosed) != 0;
    TPolylineVertices vertices;
    if (!ReadVertices(in, v.Thickness != 0, vertices)) return false;
    if (v.Invalid || vertices.Invalid || v.Space == PaperSpace) return true;

    TDxfMesh mesh;
    if (polygonMesh) {
        AddPolygonMesh(mesh, vertices.MeshPoints, v.Numbers[0], v.Numbers[1], closed,
                       (v.Flags & PolygonMeshClosedN) != 0);
    } else if (!vertices.Outline.empty()) {
        // An outline, open or closed, with a thickness: its walls, in its own system.
        std::vector<TVektor> outline = std::move(vertices.Outline);
        if (closed) outline.push_back(outline.front());
        AddWalls(mesh, outline, v.Thickness);
        if (v.HasExtrusion) mesh.Transform(DxfArbitraryAxes(v.Extrusion));
    }
    const auto first = static_cast<std::uint32_t>(mesh.Points().size());
    for (const TVektor& p : vertices.FacePoints) mesh.AddPoint(p);
    for (const auto& face : vertices.Faces) AddPolyfaceFace(mesh, first, vertices.FacePoints.size(), face);
    Place(std::move(mesh), v, false, target);
    return true;
}

// An insert with its attributes, handed to the target, which expands it in the ENTITIES section
// and keeps it in a block (the block reader ReadBlockInsert).
bool ReadInsert(TDxfPairReader& in, TDxfEntityTarget& target) {
    TValues v;
    if (!Collect(in, TKind::Insert, v)) return false;
    if (v.Attributes == AttributesFollow) {
        while (in.Is("ATTRIB"))
            if (!in.SkipEntity()) return false;
        if (in.Is("SEQEND") && !in.SkipEntity()) return false;
    }
    if (v.Invalid || v.Space == PaperSpace) return true;
    TDxfInsert insert;
    insert.Block = std::string(v.Name);
    insert.Point = v.Points[0];
    insert.Scale = v.Scale;
    insert.Rotation = v.Angle;
    insert.Extrusion = v.Extrusion;
    insert.HasExtrusion = v.HasExtrusion;
    insert.Elevation = v.Elevation;
    return target.Insert(insert, v.Layer);
}

} // namespace

bool TDxfEntityReader::Read(TDxfPairReader& in, TDxfEntityTarget& target) {
    if (in.Is("POLYLINE")) return ReadPolyline(in, target);
    if (in.Is("3DFACE")) return ReadFace(in, target, TFaceKind::Face3D);
    if (in.Is("LINE")) return ReadLineEntity(in, target);
    if (in.Is("SOLID")) return ReadFace(in, target, TFaceKind::Solid);
    if (in.Is("ARC")) return ReadArc(in, target);
    if (in.Is("TRACE")) return ReadFace(in, target, TFaceKind::Trace);
    if (in.Is("INSERT")) return ReadInsert(in, target);
    if (in.Is("CIRCLE")) return ReadCircle(in, target);
    // Text, points, dimensions, attributes, viewports and every other kind add nothing.
    return in.SkipEntity();
}

} // namespace ot
