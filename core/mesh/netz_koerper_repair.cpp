// The repair of a mesh body (merging vertices, removing collapsed, repeated and collinear
// triangles) and its face and vertex normals.

#include "core/mesh/mesh_sort.h"
#include "core/mesh/netz_koerper.h"
#include "core/mesh/side_by_side.h"
#include "core/mesh/vertex_index.h"
#include "core/mesh/vertex_numbering.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace ot {

namespace {

// A vertex merged into another, kept alive until the corners that named it are redirected.
struct TMerge {
    TNodePtr<TPunkt> Removed;
    TPunkt* Into;
};

// Walks the x-sorted list: every vertex after P within the tolerance band of x that also agrees
// in y and z merges into P. Used as it stands when an x is not a number, which leaves the
// list out of order.
void MergeByWalk(TChain<TPunkt>& vertices, double tolerance, std::vector<TMerge>& merges) {
    for (TPunkt* p = vertices.First(); p; p = TChain<TPunkt>::NextOf(p)) {
        TPunkt* q = TChain<TPunkt>::NextOf(p);
        while (q && std::fabs(q->Position.a - p->Position.a) <= tolerance) {
            TPunkt* next = TChain<TPunkt>::NextOf(q);
            if (std::fabs(q->Position.b - p->Position.b) <= tolerance &&
                std::fabs(q->Position.c - p->Position.c) <= tolerance)
                merges.push_back({vertices.Unlink(q), p});
            q = next;
        }
    }
}

// The same result for a list in ascending x: a vertex merges into the first vertex before it
// that survived and agrees with it, since the band walk of that vertex is the first to reach
// it. Survivors go into a spatial index, so every vertex costs one lookup.
void MergeByIndex(TChain<TPunkt>& vertices, double tolerance, std::vector<TMerge>& merges) {
    TVertexIndex survivors(tolerance);
    survivors.Start(vertices.Size());
    std::vector<TVertexIndex::TMatch> matches;
    std::int64_t rank = 0;
    for (TPunkt* q = vertices.First(); q;) {
        TPunkt* next = TChain<TPunkt>::NextOf(q);
        survivors.FindCoinciding(q->Position, matches);
        if (matches.empty()) {
            survivors.Insert(q, rank++);
        } else {
            const TVertexIndex::TMatch* first = &matches[0];
            for (const auto& m : matches)
                if (m.Rank < first->Rank) first = &m;
            merges.push_back({vertices.Unlink(q), first->Vertex});
        }
        q = next;
    }
}

void MergeVertices(TNetz& net, double tolerance) {
    auto& vertices = net.EditVertices();
    SortVertexChain(vertices, {TSortDirection::Ascending, TSortCompare::ByValue});
    bool ordered = true;
    for (const TPunkt& v : vertices) ordered = ordered && !std::isnan(v.Position.a);
    std::vector<TMerge> merges;
    if (ordered)
        MergeByIndex(vertices, tolerance, merges);
    else
        MergeByWalk(vertices, tolerance, merges);
    if (merges.empty()) return;

    TVertexNumbering merged(TChain<TPunkt>{});
    for (std::uint32_t i = 0; i < merges.size(); ++i) merged.Set(merges[i].Removed.get(), i);
    for (TDreieck& t : net.EditTriangles())
        for (int c = 0; c < 3; ++c) {
            std::uint32_t i = merged.Find(t.Corner(c));
            if (i != TVertexNumbering::None) t.SetCorner(c, merges[i].Into);
        }
}

void RemoveCollapsedTriangles(TNetz& net, double tolerance) {
    auto& triangles = net.EditTriangles();
    for (TDreieck* t = triangles.First(); t;)
        t = t->HasCoincidentCorners(tolerance) ? triangles.Erase(t) : TChain<TDreieck>::NextOf(t);
}

bool SameVertices(const TDreieck& s, const TDreieck& t) {
    return s.Uses(t.Corner(0)) && s.Uses(t.Corner(1)) && s.Uses(t.Corner(2)) && t.Uses(s.Corner(0)) &&
           t.Uses(s.Corner(1)) && t.Uses(s.Corner(2));
}

// Of every run of neighbours over the same three vertices, the first stays.
void RemoveRepeatedTriangles(TNetz& net) {
    auto& triangles = net.EditTriangles();
    for (TDreieck* t = triangles.First(); t;) {
        TDreieck* next = TChain<TDreieck>::NextOf(t);
        if (next && SameVertices(*t, *next))
            triangles.Erase(next);
        else
            t = next;
    }
}

void RemoveCollinearTriangles(TNetz& net) {
    auto& triangles = net.EditTriangles();
    bool any = false;
    for (const TDreieck& t : triangles) any = any || t.IsCollinear();
    if (!any) return;
    auto& vertices = net.EditVertices();
    const TVertexNumbering numbers(vertices);
    std::vector<std::uint32_t> uses(vertices.Size(), 0);
    std::vector<TPunkt*> byNumber;
    byNumber.reserve(vertices.Size());
    for (TPunkt& v : vertices) byNumber.push_back(&v);
    for (const TDreieck& t : triangles)
        for (int c = 0; c < 3; ++c)
            if (auto n = numbers.Find(t.Corner(c)); n != TVertexNumbering::None) ++uses[n];
    std::vector<bool> dropped(vertices.Size(), false);
    for (TDreieck* t = triangles.First(); t;) {
        if (!t->IsCollinear()) {
            t = TChain<TDreieck>::NextOf(t);
            continue;
        }
        std::uint32_t corners[3];
        for (int c = 0; c < 3; ++c) corners[c] = numbers.Find(t->Corner(c));
        t = triangles.Erase(t);
        for (std::uint32_t n : corners)
            if (n != TVertexNumbering::None) --uses[n];
        for (std::uint32_t n : corners)
            if (n != TVertexNumbering::None && uses[n] == 0 && !dropped[n]) {
                dropped[n] = true;
                vertices.Erase(byNumber[n]);
            }
    }
}

void RepairNet(TNetz& net, double tolerance) {
    MergeVertices(net, tolerance);
    RemoveCollapsedTriangles(net, tolerance);
    RemoveRepeatedTriangles(net);
    RemoveCollinearTriangles(net);
}

void ComputeNetFaceNormals(TNetz& net) {
    for (TDreieck& t : net.EditTriangles()) t.FaceNormal = t.NewellNormal();
}

void ComputeNetVertexNormals(TNetz& net) {
    if (net.Material.Shading != TShading::Phong) return;
    auto& vertices = net.EditVertices();
    const TVertexNumbering numbers(vertices);
    std::vector<TVektor> sums(vertices.Size());
    std::vector<std::uint32_t> counts(vertices.Size(), 0);
    // One pass over the triangles, in list order, so that every sum adds up as a scan of the
    // triangles per vertex would.
    for (const TDreieck& t : net.Triangles())
        for (int c = 0; c < 3; ++c) {
            const TPunkt* v = t.Corner(c);
            if ((c > 0 && v == t.Corner(0)) || (c > 1 && v == t.Corner(1))) continue;
            if (auto n = numbers.Find(v); n != TVertexNumbering::None) {
                sums[n] += t.FaceNormal;
                ++counts[n];
            }
        }
    std::uint32_t n = 0;
    for (TPunkt& v : vertices) {
        v.Normal = counts[n] ? sums[n] / static_cast<double>(counts[n]) : TVektor(1, 0, 0);
        v.Normal.Normalize();
        ++n;
    }
}

} // namespace

// Every phase works on one net alone, so the phases may run net by net and the nets side by side.
void TNetzKoerper::Simplify(double tolerance) {
    ForEachNet([tolerance](TNetz& net) { RepairNet(net, tolerance); });
    SetAllChanged();
}

void TNetzKoerper::ComputeFaceNormals() { ForEachNet(ComputeNetFaceNormals); }

void TNetzKoerper::ComputeVertexNormals() { ForEachNet(ComputeNetVertexNormals); }

void TNetzKoerper::PrepareForRendering() {
    ForEachNet([](TNetz& net) {
        RepairNet(net, ConsistencyTolerance);
        ComputeNetFaceNormals(net);
        ComputeNetVertexNormals(net);
        net.SetChanged();
        net.UpdateBoundingBox();
    });
    SetChanged();
}

void TNetzKoerper::ForEachNet(const std::function<void(TNetz&)>& f) {
    std::vector<TNetz*> nets;
    for (TNetz& net : Nets) nets.push_back(&net);
    SideBySide(nets.size(), [&](std::size_t i) { f(*nets[i]); });
}

} // namespace ot
