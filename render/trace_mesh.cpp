#include "render/trace_mesh.h"

#include <cmath>

namespace ot {

TTrianglePlane ChoosePlane(const TVektor& e1, const TVektor& e2) {
    for (TTrianglePlane p : {TTrianglePlane::XY, TTrianglePlane::YZ, TTrianglePlane::XZ})
        if (std::fabs(PlaneDeterminant(p, e1, e2)) > trace::Epsilon) return p;
    return TTrianglePlane::None;
}

std::uint32_t TTraceMesh::AddBody(const TKoerper* body) {
    Bodies.push_back(body);
    return static_cast<std::uint32_t>(Bodies.size() - 1);
}

std::uint32_t TTraceMesh::AddNet(std::uint32_t body, const TNetz* net) {
    Nets.push_back({net, body});
    return static_cast<std::uint32_t>(Nets.size() - 1);
}

void TTraceMesh::AddTriangle(std::uint32_t net, const TVektor& p1, const TVektor& p2, const TVektor& p3,
                             const TVektor& normal, const TDreieck* source) {
    std::size_t i = Reserve(1);
    SetTriangle(i, net, p1, p2, p3, normal, source);
}

std::size_t TTraceMesh::Reserve(std::size_t count) {
    std::size_t first = Triangles.size();
    // SetTriangle writes every field of the new entries.
    Triangles.resize(first + count);
    Sources.resize(first + count);
    return first;
}

void TTraceMesh::SetTriangle(std::size_t index, std::uint32_t net, const TVektor& p1, const TVektor& p2,
                             const TVektor& p3, const TVektor& normal, const TDreieck* source) {
    TTraceTriangle& t = Triangles[index];
    t.P1 = p1;
    t.P2 = p2;
    t.P3 = p3;
    t.Normal = normal;
    t.Plane = ChoosePlane(t.E1(), t.E2());
    t.Net = net;
    Sources[index] = source;
}

} // namespace ot
