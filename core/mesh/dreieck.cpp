/*
 * Tests a triangle for degenerate shape and computes its normal from the current vertex positions,
 * so the corners must be set.
 */
#include "core/mesh/dreieck.h"

#include "core/mesh/vertex_index.h"

namespace ot {

bool TDreieck::HasCoincidentCorners(double tolerance) const {
    const TVektor &p1 = Position(0), &p2 = Position(1), &p3 = Position(2);
    return TVertexIndex::Coincide(p1, p2, tolerance) || TVertexIndex::Coincide(p1, p3, tolerance) ||
           TVertexIndex::Coincide(p2, p3, tolerance);
}

bool TDreieck::IsCollinear() const {
    // The absolute value catches edges pointing the same way and opposite ways; 1e-5 allows about
    // 0.26 degrees.
    return 1 - std::fabs(CosAngle(Position(1) - Position(0), Position(2) - Position(0))) <=
           CollinearTolerance;
}

TVektor TDreieck::NewellNormal() const {
    const TVektor &p1 = Position(0), &p2 = Position(1), &p3 = Position(2);
    // Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1); swapping two corners flips the sign.
    TVektor n{(p1.b - p2.b) * (p1.c + p2.c) + (p2.b - p3.b) * (p2.c + p3.c) + (p3.b - p1.b) * (p3.c + p1.c),
              (p1.c - p2.c) * (p1.a + p2.a) + (p2.c - p3.c) * (p2.a + p3.a) + (p3.c - p1.c) * (p3.a + p1.a),
              (p1.a - p2.a) * (p1.b + p2.b) + (p2.a - p3.a) * (p2.b + p3.b) + (p3.a - p1.a) * (p3.b + p1.b)};
    n.Normalize();
    return n;
}

} // namespace ot
