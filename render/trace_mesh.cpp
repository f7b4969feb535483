/*
 * Appends a scene's bodies, nets and triangles to flat arrays and finds the net of a triangle
 * again. A net names its body and a triangle its net by number, so they are added in that order.
 * Reserve keeps faces, sources and net runs in step for NetOf to search.
 */
#include "render/trace_mesh.h"

#include <algorithm>
#include <iterator>

namespace ot {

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
    const std::size_t i = Reserve(net, 1);
    const auto v = static_cast<std::uint32_t>(ReserveVertices(3));
    SetVertex(v, p1);
    SetVertex(v + 1, p2);
    SetVertex(v + 2, p3);
    SetTriangle(i, v, v + 1, v + 2, normal, source);
}

std::size_t TTraceMesh::Reserve(std::uint32_t net, std::size_t count) {
    std::size_t first = Triangles.size();
    if (count == 0) return first;
    // SetTriangle writes every field of the new entries.
    Triangles.resize(first + count);
    Sources.resize(first + count);
    // A run opens only when the net changes; a net that returns after another one gets a second
    // run. The early return for a count of 0 keeps out empty runs, which would share their First
    // with the next.
    if (NetRuns.empty() || NetRuns.back().Net != net) NetRuns.push_back({first, net});
    return first;
}

std::size_t TTraceMesh::ReserveVertices(std::size_t count) {
    std::size_t first = Vertices.size();
    Vertices.resize(first + count);
    return first;
}

void TTraceMesh::SetTriangle(std::size_t index, std::uint32_t c1, std::uint32_t c2, std::uint32_t c3,
                             const TVektor& normal, const TDreieck* source) {
    TTraceFace& t = Triangles[index];
    t.Normal = normal;
    t.Corner[0] = c1;
    t.Corner[1] = c2;
    t.Corner[2] = c3;
    Sources[index] = source;
}

std::uint32_t TTraceMesh::NetOf(std::size_t triangle) const {
    // Successive hits of a thread mostly lie in one net, so the run of the last one is tried
    // first; its number is only a guess, checked against the runs at hand.
    thread_local std::size_t last = 0;
    if (last < NetRuns.size() && NetRuns[last].First <= triangle &&
        (last + 1 == NetRuns.size() || triangle < NetRuns[last + 1].First))
        return NetRuns[last].Net;
    // Takes the run before the first one that starts beyond the triangle: with runs at 0 and 5,
    // triangle 4 finds index 1 and steps back to 0. The first run starts at 0, so any triangle of
    // the mesh has one.
    auto run = std::upper_bound(NetRuns.begin(), NetRuns.end(), triangle,
                                [](std::size_t i, const TNetRun& r) { return i < r.First; });
    last = static_cast<std::size_t>(run - NetRuns.begin()) - 1;
    return NetRuns[last].Net;
}

} // namespace ot
