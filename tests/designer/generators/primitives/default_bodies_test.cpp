// The bodies the new-body dialog builds from its default values: closed, wound outward, and
// with the triangle counts and volumes their construction gives.

#include "core/scene/kugel.h"
#include "designer/generators/primitives/dodekaeder.h"
#include "designer/generators/primitives/ikosaeder.h"
#include "designer/generators/primitives/kegel.h"
#include "designer/generators/primitives/oktaeder.h"
#include "designer/generators/primitives/pyramide.h"
#include "designer/generators/primitives/quader.h"
#include "designer/generators/primitives/tetraeder.h"
#include "designer/generators/primitives/torus.h"
#include "designer/generators/primitives/zylinder.h"
#include "tests/designer/generators/primitives/mesh_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace ot {
namespace {

struct TDefaultBody {
    const char* Name;
    std::function<std::unique_ptr<TNetzKoerper>()> Make;
    std::size_t Triangles;
    long Volume;
};

template <class T, class... A>
std::function<std::unique_ptr<TNetzKoerper>()> Maker(A... args) {
    return [=] { return std::make_unique<T>(args...); };
}

// The sphere's poles are rings of coinciding vertices; the repair before rendering merges them
// and drops the triangles that collapse there.
std::function<std::unique_ptr<TNetzKoerper>()> RepairedSphere(double r, int n) {
    return [=] {
        auto sphere = std::make_unique<TKugel>(r, n);
        sphere->CheckConsistency();
        return sphere;
    };
}

TEST(DefaultBodies, AreClosedOutwardWithTheirCountsAndVolumes) {
    const TDefaultBody cases[] = {
        {"tetrahedron", Maker<TTetraeder>(100.0), 4, 165635},
        {"cuboid", Maker<TQuader>(0.0, 0.0, 0.0, 100.0, 100.0, 100.0), 12, 1000000},
        {"octahedron", Maker<TOktaeder>(100.0), 8, 1333333},
        {"dodecahedron", Maker<TDodekaeder>(100.0, 0.0), 60, 2785164},
        {"icosahedron", Maker<TIkosaeder>(100.0), 20, 2536151},
        {"cone", Maker<TKegel>(200.0, 100.0, 100.0, 10), 20, 1959284},
        {"pyramid", Maker<TPyramide>(200.0, 100.0), 8, 1333333},
        {"cylinder", Maker<TZylinder>(120.0, 40.0, 12), 48, 576000},
        {"sphere", RepairedSphere(50.0, 10), 180, 477834},
        {"torus", Maker<TTorus>(60.0, 20.0, 24, 12), 576, 447239},
    };
    for (const TDefaultBody& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto body = c.Make();
        EXPECT_TRUE(test::IsClosed(*body));
        EXPECT_EQ(test::TriangleCount(*body), c.Triangles);
        EXPECT_EQ(std::lround(test::SignedVolume(*body)), c.Volume);
    }
}

} // namespace
} // namespace ot
