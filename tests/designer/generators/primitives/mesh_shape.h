#pragma once
// Shape checks of generated bodies: whether the surface is closed and wound outward, its
// triangle count and enclosed volume.

#include "core/mesh/netz_koerper.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <vector>

namespace ot::test {

// Corners of different nets that agree within this on every axis are one point of the surface.
inline constexpr double SamePointTolerance = 1e-5;

// The triangles of every net, each a triple of point numbers, points merged across nets.
struct TSurface {
    std::vector<TVektor> Points;
    std::vector<std::array<std::size_t, 3>> Triangles;
};

TSurface SurfaceOf(const TNetzKoerper& body);

// Closed and consistently wound: every edge is used by exactly two triangles, in opposite
// directions, and no triangle repeats a point.
testing::AssertionResult IsClosed(const TNetzKoerper& body);

// The signed volume by the divergence theorem; positive when the triangles are wound
// counter-clockwise seen from outside.
double SignedVolume(const TNetzKoerper& body);

std::size_t TriangleCount(const TNetzKoerper& body);
std::size_t VertexCount(const TNetz& net);

// The positions of the net's vertices in list order.
std::vector<TVektor> Positions(const TNetz& net);

// Whether the point lies within the tolerance of one of the points on every axis.
bool Contains(const std::vector<TVektor>& points, const TVektor& p, double tolerance);

} // namespace ot::test
