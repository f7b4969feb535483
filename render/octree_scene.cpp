// The octree over a scene: the scene box from the bodies, the triangle lists sorted by their
// smallest x with that corner first, and the triangles gathered into the flat mesh.

#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "render/octree.h"
#include "render/parallel.h"

#include <algorithm>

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
    std::vector<std::size_t> offsets(nets.size() + 1, 0);
    RunParallel(Threads, [&] {
        ParallelFor(0, nets.size(), [&](std::size_t i) {
            std::size_t n = 0;
            for (const TDreieck& t : nets[i]->Triangles()) n += representable(t) ? 1 : 0;
            offsets[i + 1] = n;
        });
    });
    for (std::size_t i = 0; i < nets.size(); ++i) offsets[i + 1] += offsets[i];
    Mesh_.Triangles.reserve(offsets.back());
    Mesh_.Sources.reserve(offsets.back());
    for (std::size_t i = 0; i < nets.size(); ++i)
        Mesh_.Reserve(static_cast<std::uint32_t>(i), offsets[i + 1] - offsets[i]);

    // Each net's triangles sorted by their smallest x with that corner first, then gathered in
    // list order. The sort parameters belong to the thread that sorts; the calling thread's are
    // left as the sort leaves them.
    scene.SortMode = static_cast<std::int16_t>(TTriangleSortMode::ByX);
    TNetz::SetSortParameters(TTriangleSortMode::ByX, nullptr, nullptr);
    RunParallel(Threads, [&] {
        ParallelFor(0, nets.size(), [&](std::size_t i) {
            TNetz& net = *nets[i];
            net.PutMinXCornerFirst();
            net.SortTriangles(TTriangleSortMode::ByX, nullptr, nullptr);
            std::size_t k = offsets[i];
            for (const TDreieck& t : net.Triangles())
                if (representable(t))
                    Mesh_.SetTriangle(k++, t.Position(0), t.Position(1), t.Position(2), t.FaceNormal, &t);
        });
    });
    return true;
}

} // namespace ot
