// The octree over a scene: the scene box from the bodies, the triangle lists sorted by their
// smallest x with that corner first, and the triangles gathered into the flat mesh.

#include "core/mesh/netz_koerper.h"
#include "core/mesh/vertex_numbering.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "render/octree.h"
#include "render/parallel.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ot {

TOctree::TOctree(TSzene* scene, const TRenderSettings* settings, bool pumpMessages)
    : Scene(scene), PumpMessages(pumpMessages),
      MaxDepth(std::clamp<int>(settings->MaxOctDepth, 1, octree::DepthBound)),
      MaxIntersections(std::max<int>(1, settings->MaxIntersections)) {}

bool TOctree::GatherScene(TCellBox& box) {
    TSzene& scene = *Scene;
    if (scene.Bodies.Empty()) return false;

    // A triangle with a corner beyond the representable range is left out, and a body whose box
    // such a corner widens gives the box of its other triangles.
    auto representable = [](const TDreieck& t) {
        return IsRepresentableTriangle(t.Position(0), t.Position(1), t.Position(2));
    };
    bool first = true;
    auto widen = [&](const TVektor& min, const TVektor& max) {
        if (first) {
            box = {min.a, max.a, min.b, max.b, min.c, max.c};
            first = false;
            return;
        }
        box.XMin = std::min(box.XMin, min.a), box.XMax = std::max(box.XMax, max.a);
        box.YMin = std::min(box.YMin, min.b), box.YMax = std::max(box.YMax, max.b);
        box.ZMin = std::min(box.ZMin, min.c), box.ZMax = std::max(box.ZMax, max.c);
    };
    for (TKoerper& body : scene.Bodies) {
        TVektor min, max;
        body.GetBoundingBox(min, max);
        auto* mesh = dynamic_cast<TNetzKoerper*>(&body);
        if ((min.IsRepresentable() && max.IsRepresentable()) || !mesh) {
            widen(min, max);
            continue;
        }
        for (const TNetz& net : mesh->Nets)
            for (const TDreieck& t : net.Triangles())
                if (representable(t))
                    for (int k = 0; k < 3; ++k) widen(t.Position(k), t.Position(k));
    }
    if (first) box = {};

    Mesh_ = TTraceMesh();
    std::vector<TNetz*> nets;
    for (TKoerper& body : scene.Bodies) {
        auto* mesh = dynamic_cast<TNetzKoerper*>(&body);
        if (!mesh) continue;
        std::uint32_t b = Mesh_.AddBody(mesh);
        for (TNetz& net : mesh->Nets) {
            Mesh_.AddNet(b, &net);
            nets.push_back(&net);
        }
    }
    // Per net its triangles that enter the render and its vertices, each numbered once.
    std::vector<std::size_t> counts(nets.size());
    RunParallel(Threads, [&] {
        ParallelFor(0, nets.size(), [&](std::size_t i) {
            std::size_t n = 0;
            for (const TDreieck& t : nets[i]->Triangles()) n += representable(t) ? 1 : 0;
            counts[i] = n;
        });
    });
    std::size_t triangles = 0, vertices = 0;
    for (std::size_t i = 0; i < nets.size(); ++i)
        triangles += counts[i], vertices += nets[i]->Vertices().Size();
    Mesh_.Triangles.reserve(triangles);
    Mesh_.Sources.reserve(triangles);
    Mesh_.Vertices.reserve(vertices);
    std::vector<std::size_t> firstTriangle(nets.size()), firstVertex(nets.size());
    for (std::size_t i = 0; i < nets.size(); ++i) {
        firstTriangle[i] = Mesh_.Reserve(static_cast<std::uint32_t>(i), counts[i]);
        firstVertex[i] = Mesh_.ReserveVertices(nets[i]->Vertices().Size());
    }

    // Each net's triangles sorted by their smallest x with that corner first, then gathered in
    // list order, their corners numbered in the order they are first met, so that the corners of
    // neighbouring triangles lie side by side too. The sort parameters belong to the thread that
    // sorts; the calling thread's are left as the sort leaves them. A corner that is not in the
    // net's own vertex list (a vertex of another list) is placed afterwards.
    struct TForeign {
        std::size_t Triangle;
        int Corner;
        const TPunkt* Vertex;
    };
    std::vector<std::vector<TForeign>> foreign(nets.size());
    scene.SortMode = static_cast<std::int16_t>(TTriangleSortMode::ByX);
    TNetz::SetSortParameters(TTriangleSortMode::ByX, nullptr, nullptr);
    RunParallel(Threads, [&] {
        ParallelFor(0, nets.size(), [&](std::size_t i) {
            TNetz& net = *nets[i];
            net.PutMinXCornerFirst();
            net.SortTriangles(TTriangleSortMode::ByX, nullptr, nullptr);
            const std::size_t room = net.Vertices().Size();
            const TVertexNumbering inList(net.Vertices());
            std::vector<std::uint32_t> number(room, TVertexNumbering::None); // by place in the list
            std::size_t used = 0, k = firstTriangle[i];
            for (const TDreieck& t : net.Triangles()) {
                if (!representable(t)) continue;
                std::uint32_t c[TDreieck::CornerCount];
                for (int j = 0; j < TDreieck::CornerCount; ++j) {
                    const std::uint32_t place = inList.Find(t.Corner(j));
                    if (place == TVertexNumbering::None) {
                        c[j] = TVertexNumbering::None;
                        foreign[i].push_back({k, j, t.Corner(j)});
                        continue;
                    }
                    if (number[place] == TVertexNumbering::None) {
                        number[place] = static_cast<std::uint32_t>(firstVertex[i] + used++);
                        Mesh_.SetVertex(number[place], t.Position(j));
                    }
                    c[j] = number[place];
                }
                Mesh_.SetTriangle(k++, c[0], c[1], c[2], t.FaceNormal, &t);
            }
            // The room no corner took.
            for (; used < room; ++used) Mesh_.SetVertex(firstVertex[i] + used, TVektor());
        });
    });
    std::unordered_map<const TPunkt*, std::uint32_t> placed;
    for (const auto& list : foreign)
        for (const TForeign& f : list) {
            auto [at, added] =
                placed.try_emplace(f.Vertex, static_cast<std::uint32_t>(Mesh_.Vertices.size()));
            if (added) Mesh_.SetVertex(Mesh_.ReserveVertices(1), f.Vertex->Position);
            Mesh_.Triangles[f.Triangle].Corner[f.Corner] = at->second;
        }
    return true;
}

} // namespace ot
