#include "core/material/mapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace ot {
namespace {

constexpr double Tol = 1e-12;

TMapping PlaneMapping(TMappingPlane plane, const TVektor& size) {
    TMapping m;
    m.Projection = TProjection::Plane;
    m.Placement.Plane = plane;
    m.ImageSize = size;
    return m;
}

TEST(MappingProjection, TextureCoordinates) {
    TMapping cylinder;
    cylinder.Projection = TProjection::Cylinder;
    cylinder.Placement.Radius = 2;
    cylinder.Placement.Height = 4;
    TMapping sphere;
    sphere.Projection = TProjection::Sphere;
    TMapping moved = PlaneMapping(TMappingPlane::XY, {2, 4, 1});
    moved.Placement.Frame.Origin = {10, 0, 0};

    struct Case {
        const char* what;
        TMapping mapping;
        TVektor point, normal;
        double u, v;
    } cases[] = {
        // A plane takes the depth axis for the direction its surface faces along.
        {"xy facing z", PlaneMapping(TMappingPlane::XY, {2, 4, 1}), {0.5, 1, 0.3}, {0, 0, 1}, 0.75, 0.75},
        {"xy facing x", PlaneMapping(TMappingPlane::XY, {2, 4, 1}), {0.5, 1, 0.3}, {1, 0, 0}, 0.2, 0.75},
        {"xy facing y", PlaneMapping(TMappingPlane::XY, {2, 4, 1}), {0.5, 1, 0.3}, {0, 1, 0}, 0.75, 0.2},
        {"xy moved frame", moved, {10.5, 1, 0.3}, {0, 0, 1}, 0.75, 0.75},
        {"yz facing x", PlaneMapping(TMappingPlane::YZ, {2, 4, 8}), {0.2, 1, 2}, {1, 0, 0}, 0.75, 0.75},
        {"yz facing z", PlaneMapping(TMappingPlane::YZ, {2, 4, 8}), {0.2, 1, 2}, {0, 0, 1}, 0.75, 0.4},
        {"xz facing y", PlaneMapping(TMappingPlane::XZ, {2, 4, 8}), {0.5, 0.3, 2}, {0, 1, 0}, 0.25, 0.75},
        {"xz facing x", PlaneMapping(TMappingPlane::XZ, {2, 4, 8}), {0.5, 0.3, 2}, {1, 0, 0}, 0.575, 0.75},
        {"sphere +x", sphere, {3, 0, 0}, {}, 1.0, 0.5},
        {"sphere -x", sphere, {-3, 0, 0}, {}, 0.5, 0.5},
        {"sphere +z", sphere, {0, 0, 2}, {}, 0.75, 0.5},
        {"sphere -z", sphere, {0, 0, -2}, {}, 0.25, 0.5},
        {"sphere south pole", sphere, {0, -5, 0}, {}, 0.0, 0.0},
        {"sphere north pole", sphere, {0, 5, 0}, {}, 1.0, 1.0},
        {"cylinder -z", cylinder, {0, 1, -3}, {}, 0.25, 0.75},
        {"cylinder +z", cylinder, {0, -2, 5}, {}, 0.75, 0.0},
        {"cylinder +x", cylinder, {3, 0, 0}, {}, 1.0, 0.5},
    };
    for (const auto& c : cases) {
        auto uv = c.mapping.TextureCoordinates(c.point, c.normal);
        ASSERT_TRUE(uv) << c.what;
        EXPECT_NEAR(uv->a, c.u, Tol) << c.what;
        EXPECT_NEAR(uv->b, c.v, Tol) << c.what;
    }

    // No coordinates for codes outside the enumerations or a placement without extent.
    TMapping badPlane = PlaneMapping(static_cast<TMappingPlane>(4), {1, 1, 1});
    TMapping badProjection;
    badProjection.Projection = static_cast<TProjection>(0);
    TMapping noSize = PlaneMapping(TMappingPlane::XY, {0, 0, 0});
    TMapping noRadius = cylinder;
    noRadius.Placement.Radius = 0;
    TMapping noHeight = cylinder;
    noHeight.Placement.Height = 0;
    for (const TMapping* m : {&badPlane, &badProjection, &noSize, &noRadius, &noHeight})
        EXPECT_FALSE(m->TextureCoordinates({0.5, 1, 0.3}, {0, 0, 1}));
}

// The body's bounding box in a frame: the extremes of its corners in local coordinates.
TMapping::TBox BoxInFrame(const TMapping::TBox& world, const TKoordSystem& frame) {
    TVektor lo(1e300, 1e300, 1e300), hi(-1e300, -1e300, -1e300);
    for (int i = 0; i < 8; ++i) {
        TVektor corner((i & 1 ? world.second : world.first).a, (i & 2 ? world.second : world.first).b,
                       (i & 4 ? world.second : world.first).c);
        TVektor l = frame.WorldToLocal(corner);
        lo = {std::min(lo.a, l.a), std::min(lo.b, l.b), std::min(lo.c, l.c)};
        hi = {std::max(hi.a, l.a), std::max(hi.b, l.b), std::max(hi.c, l.c)};
    }
    return {lo, hi};
}

TEST(MappingProjection, PlaceOnBody) {
    const TMapping::TBox box{{-1, -2, -3}, {3, 0, 5}}; // extent 4 x 2 x 8, centre (1, -1, 1)
    const TRechtsKoordSystem identity;
    auto inFrame = [&](const TMapping::TBox& world) {
        return [world](const TKoordSystem& frame) { return BoxInFrame(world, frame); };
    };

    struct Case {
        TProjection projection;
        TMappingPlane plane;
        bool keepAspect;
        double tilingY;
    } cases[] = {
        {TProjection::Plane, TMappingPlane::XY, true, 2 * 2.0 / 4},
        {TProjection::Plane, TMappingPlane::YZ, true, 2 * 2.0 / 8},
        {TProjection::Plane, TMappingPlane::XZ, true, 2 * 8.0 / 4},
        {TProjection::Plane, TMappingPlane::XY, false, 5},
        {TProjection::Sphere, TMappingPlane::XY, true, 2},
        {TProjection::Sphere, TMappingPlane::XY, false, 5},
    };
    for (const auto& c : cases) {
        TMapping m;
        m.Projection = c.projection;
        m.Placement.Plane = c.plane;
        m.KeepAspect = c.keepAspect;
        m.TilingX = 2;
        m.TilingY = 5;
        ASSERT_TRUE(m.PlaceOnBody(box, identity, inFrame(box)));
        EXPECT_NEAR(m.TilingY, c.tilingY, Tol);
        EXPECT_EQ(m.Placement.Frame.Origin, TVektor(1, -1, 1));
        if (c.projection == TProjection::Plane) {
            EXPECT_EQ(m.ImageSize, TVektor(4, 2, 8));
        } else {
            EXPECT_EQ(m.ImageSize, TVektor());
        }
    }

    // The frame takes the body's axes; the cylinder measures its corners in it.
    TRechtsKoordSystem turned({5, 5, 5}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    TMapping cyl;
    cyl.Projection = TProjection::Cylinder;
    cyl.TilingX = 1;
    ASSERT_TRUE(cyl.PlaceOnBody(box, turned, inFrame(box)));
    EXPECT_EQ(cyl.Placement.Frame.X, TVektor(0, 1, 0));
    EXPECT_EQ(cyl.Placement.Frame.Y, TVektor(-1, 0, 0));
    EXPECT_NEAR(cyl.Placement.Radius, 2, Tol);  // local x is world y
    EXPECT_NEAR(cyl.Placement.Height, -4, Tol); // local y is minus world x
    EXPECT_NEAR(cyl.TilingY, 1 * (-4.0 / 2) * geom::TwoPi, Tol);

    // A flat body has nothing to keep in proportion.
    const TMapping::TBox flat{{0, 0, 0}, {4, 0, 8}};
    TMapping plane;
    EXPECT_FALSE(plane.PlaceOnBody(flat, identity, inFrame(flat)));
    EXPECT_EQ(plane.TilingY, 1.0);
    plane.KeepAspect = false;
    EXPECT_TRUE(plane.PlaceOnBody(flat, identity, inFrame(flat)));
    EXPECT_EQ(plane.ImageSize, TVektor(4, 0, 8));
    TMapping thin;
    thin.Projection = TProjection::Cylinder;
    EXPECT_FALSE(thin.PlaceOnBody({{0, 0, 0}, {0, 3, 3}}, identity, inFrame(flat)));
}

} // namespace
} // namespace ot
