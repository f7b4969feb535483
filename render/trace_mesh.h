#pragma once
// TTraceMesh: every triangle of a scene in flat arrays, in the order the ray octree references
// them (bodies in list order, their nets in order, each net's triangles in list order), so that
// a triangle's index is also its place in every leaf's reference list.

#include "core/geometry/vektor.h"
#include "render/bulk_vector.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace ot {

class TDreieck;
class TKoerper;
class TNetz;

namespace trace {
// The tolerance of intersections, cell bounds and degenerate vectors.
inline constexpr double Epsilon = 1e-5;
} // namespace trace

// The projection plane in which a triangle's barycentric coordinates are computed.
enum class TTrianglePlane : std::int32_t { XY = 0, YZ = 1, XZ = 2, None = 3 };

// A triangle as the mesh stores it: its stored face normal and the numbers of its corners in
// TTraceMesh::Vertices, in winding order. The corners that the triangles of a net share are
// stored once, so that a triangle takes 40 bytes and a corner 24.
struct TTraceFace {
    TVektor Normal;
    std::uint32_t Corner[3];
};
static_assert(sizeof(TTraceFace) == 40);

// A triangle as the hit test reads it: its corners and normal where the mesh keeps them.
struct TTraceTriangle {
    const TVektor& P1; // corner positions in winding order
    const TVektor& P2;
    const TVektor& P3;
    const TVektor& Normal; // the stored face normal

    TVektor E1() const { return P2 - P1; }
    TVektor E2() const { return P3 - P1; }
};

// Whether a triangle can enter the render: every corner inside the range that scenes may hold
// (RepresentableLimit). The render treats any other triangle as absent, so that its search
// structures, kept in single precision, never meet a value they cannot hold.
inline bool IsRepresentableTriangle(const TVektor& p1, const TVektor& p2, const TVektor& p3) {
    return p1.IsRepresentable() && p2.IsRepresentable() && p3.IsRepresentable();
}

// The first coordinate plane in which the edges E1 = P2 - P1 and E2 = P3 - P1 span more than
// epsilon; the determinant in that plane divides the barycentric coordinates.
inline double PlaneDeterminant(TTrianglePlane plane, const TVektor& e1, const TVektor& e2) {
    switch (plane) {
    case TTrianglePlane::XY:
        return e1.a * e2.b - e1.b * e2.a;
    case TTrianglePlane::YZ:
        return e1.b * e2.c - e1.c * e2.b;
    case TTrianglePlane::XZ:
        return e1.a * e2.c - e1.c * e2.a;
    case TTrianglePlane::None:
        break;
    }
    return 0;
}
// The same, with that plane's determinant (0 for None).
inline TTrianglePlane ChoosePlane(const TVektor& e1, const TVektor& e2, double& det) {
    for (TTrianglePlane p : {TTrianglePlane::XY, TTrianglePlane::YZ, TTrianglePlane::XZ}) {
        det = PlaneDeterminant(p, e1, e2);
        if (std::fabs(det) > trace::Epsilon) return p;
    }
    det = 0;
    return TTrianglePlane::None;
}
inline TTrianglePlane ChoosePlane(const TVektor& e1, const TVektor& e2) {
    double det;
    return ChoosePlane(e1, e2, det);
}

struct TTraceNet {
    const TNetz* Net = nullptr;
    std::uint32_t Body = 0; // index into TTraceMesh::Bodies
};

class TTraceMesh {
public:
    // Appends a body and returns its index.
    std::uint32_t AddBody(const TKoerper* body);
    // Appends a net of the given body and returns its index.
    std::uint32_t AddNet(std::uint32_t body, const TNetz* net);
    // Appends a triangle of the given net with corners of its own; the face normal is taken as
    // stored.
    void AddTriangle(std::uint32_t net, const TVektor& p1, const TVektor& p2, const TVektor& p3,
                     const TVektor& normal, const TDreieck* source = nullptr);

    // Makes room for count triangles of the given net at the end and returns the index of the
    // first one; the caller fills them with SetTriangle (from any thread, each index once).
    std::size_t Reserve(std::uint32_t net, std::size_t count);
    // Makes room for count corners at the end and returns the number of the first one; the
    // caller fills them with SetVertex (from any thread, each number once).
    std::size_t ReserveVertices(std::size_t count);
    void SetVertex(std::size_t number, const TVektor& position) { Vertices[number] = position; }
    void SetTriangle(std::size_t index, std::uint32_t c1, std::uint32_t c2, std::uint32_t c3,
                     const TVektor& normal, const TDreieck* source);

    std::size_t Size() const { return Triangles.size(); }
    TTraceTriangle operator[](std::size_t i) const {
        const TTraceFace& f = Triangles[i];
        return {Vertices[f.Corner[0]], Vertices[f.Corner[1]], Vertices[f.Corner[2]], f.Normal};
    }
    // The net of a triangle (an index into Nets).
    std::uint32_t NetOf(std::size_t triangle) const;

    TBulkVector<TTraceFace> Triangles;
    TBulkVector<TVektor> Vertices;
    TBulkVector<const TDreieck*> Sources; // the model's triangle for each entry (null in tests)
    // The triangles of one net follow each other: each run's first triangle and its net, in
    // the order of the triangles.
    struct TNetRun {
        std::size_t First;
        std::uint32_t Net;
    };
    std::vector<TNetRun> NetRuns;
    std::vector<TTraceNet> Nets;
    std::vector<const TKoerper*> Bodies; // the mesh bodies
};

} // namespace ot
