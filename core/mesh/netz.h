#pragma once
// TNetz: one net of a mesh body, a material over its own list of triangles and vertices, with
// the building operations through which generators, importers and editors make meshes, the
// triangle sort of the painter's displays and the cached bounding box.

#include "core/base/chain.h"
#include "core/geometry/koord_system.h"
#include "core/material/material.h"
#include "core/mesh/dreieck.h"
#include "core/mesh/mesh_sort.h"
#include "core/mesh/punkt.h"
#include "core/mesh/vertex_index.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace ot {

// What the net's box holds.
enum class TBoxState : std::int16_t { None = 0, Plain = 1, Transformed = 2 };

// The axis of a surface of revolution: parallel to x, y or z.
enum class TSweepAxis : std::int16_t { X = 1, Y = 2, Z = 3 };

class TNetz : public TListNode {
public:
    // Two points coincide when each coordinate differs by at most this; corners are collinear
    // when 1 - |cos| of the angle at the first corner is at most this.
    static constexpr double Epsilon = 1e-5;

    TNetz() = default;
    TNetz(const TNetz&) = delete;
    TNetz& operator=(const TNetz&) = delete;

    // A new net with the same material, box, frame and flags, and copies of the vertices (with
    // their normals) and triangles in the same order; face normals and marks start at 0.
    std::unique_ptr<TNetz> Clone() const;

    bool IsChanged() const { return Changed; }
    void SetChanged() { Changed = true; }
    void ClearChanged() { Changed = false; }

    // The lists. Reading is free; the editing access is for code that changes vertices or
    // triangles in place. It drops the vertex-sharing index (rebuilt when next needed), so the
    // reference it returns serves until the next building operation, not beyond.
    const TChain<TPunkt>& Vertices() const { return VertexList; }
    const TChain<TDreieck>& Triangles() const { return TriangleList; }
    TChain<TPunkt>& EditVertices() {
        Sharing.Reset();
        return VertexList;
    }
    TChain<TDreieck>& EditTriangles() {
        Sharing.Reset();
        return TriangleList;
    }
    // Frees the vertex-sharing index of a finished net; a later shared AddTriangle rebuilds it.
    void ReleaseSharingIndex() { Sharing.Reset(); }

    // Adds the triangle at the head of the list, its new vertices at the head of the vertex
    // list. With sharing, a corner that coincides with an existing vertex uses that vertex: the
    // one a walk from the head of the vertex list meets last before every corner has one. False,
    // and nothing changes, for coincident or collinear corners.
    bool AddTriangle(const TVektor& p1, const TVektor& p2, const TVektor& p3, bool share);
    // (p1, p2, p4) and, only when that was added, (p2, p3, p4); true when both were added.
    bool AddQuad(const TVektor& p1, const TVektor& p2, const TVektor& p3, const TVektor& p4, bool share);
    // The fan (c, q1, q2) ... (c, q5, q1); stops at the first refused triangle.
    bool AddPentagonFan(const TVektor& c, const TVektor& q1, const TVektor& q2, const TVektor& q3,
                        const TVektor& q4, const TVektor& q5, bool share);
    // The fan about the mean of the five points.
    bool AddPentagon(const TVektor& q1, const TVektor& q2, const TVektor& q3, const TVektor& q4,
                     const TVektor& q5, bool share);
    // The axis-parallel box spanned by a and b, every face counter-clockwise seen from outside.
    // With tests: six shared quads, stopping at the first refusal. Without: eight new vertices
    // and twelve triangles put in front of the lists, no tests, changed flag untouched.
    bool AddBox(const TVektor& a, const TVektor& b, bool tests);
    // Sweeps the open polyline about the axis through (centre, reference point of the line) in
    // the given number of steps; triangles refused on the way are skipped. False for a line of
    // fewer than two points or fewer than one step.
    bool AddRotationSweep(std::span<const TVektor> line, const TVektor& reference, int steps, double centre,
                          TSweepAxis axis);

    // Turns the corner order of every triangle (keeping the winding) so that a corner of the
    // smallest x comes first.
    void PutMinXCornerFirst();

    // Sets the sort parameters (a null eye point or direction keeps the previous one) and sorts
    // the triangles ascending.
    void SortTriangles(TTriangleSortMode mode, const TVektor* eye, const TVektor* direction);
    static void SetSortParameters(TTriangleSortMode mode, const TVektor* eye, const TVektor* direction);

    // The box of the triangle corners, in world coordinates or in the frame's local ones; kept
    // until the geometry changes or the other kind is asked for.
    void UpdateBoundingBox();
    void UpdateTransformedBoundingBox(const TKoordSystem& frame);

    // The box of the triangle corners as UpdateBoundingBox would compute it, without keeping it.
    std::pair<TVektor, TVektor> ComputeBoundingBox() const;

    TMaterial Material;
    TBoxState BoxState = TBoxState::None;
    TRechtsKoordSystem Frame; // the frame of the last transformed box
    TVektor BoxMin, BoxMax;

private:
    // Adds a new vertex at the head of the vertex list.
    TPunkt* NewVertexAtHead(const TVektor& position);
    void FindSharedCorners(const TVektor* const corners[3], TPunkt* found[3]);
    template <class ToBoxSpace>
    std::pair<TVektor, TVektor> BoxOfCorners(ToBoxSpace toBoxSpace) const;

    TChain<TPunkt> VertexList; // destroyed after the triangles that use them
    TChain<TDreieck> TriangleList;
    TVertexIndex Sharing;
    bool Changed = true;
};

} // namespace ot
