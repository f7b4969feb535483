#pragma once
// TNetzKoerper: the triangle-mesh body, a list of nets with their materials; the only kind of
// object the raytracer hits and the base of every generated body. Its record is the body
// record followed by the nets; before a render it repairs itself and computes its normals.

#include "core/base/chain.h"
#include "core/mesh/koerper.h"
#include "core/mesh/netz.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace ot {

class TNetzKoerper : public TKoerper {
public:
    // The coincidence tolerance of CheckConsistency.
    static constexpr double ConsistencyTolerance = 1e-5;
    // Corners are collinear when 1 - |cos| of the angle at the first corner is at most this.
    static constexpr double CollinearTolerance = TDreieck::CollinearTolerance;
    // Counts and vertex numbers of the record are signed 16-bit values.
    static constexpr std::int32_t MaxRecordCount = 32767;

    // One net's vertex and triangle tables in a record: noted while the record is read, and
    // built afterwards, so that the nets of many bodies are built side by side.
    struct TNetTables {
        TNetz* Net = nullptr;
        std::int16_t VertexCount = 0, TriangleCount = 0;
        std::span<const std::uint8_t> Vertices, Triangles; // the tables as stored
    };

    TNetzKoerper();
    // Reads a mesh record; on failure the reader is failed and the body holds what was read.
    explicit TNetzKoerper(TBinaryReader& in);
    // Reads a mesh record but its nets' vertices and triangles, whose tables (in the reader's
    // bytes, which must outlive them) it adds to the list for BuildNets.
    TNetzKoerper(TBinaryReader& in, std::vector<TNetTables>& tables);
    // Builds the vertices and triangles of the noted nets, several at once; the number of them,
    // from the first on, that were built whole (tables.size() when all were).
    static std::size_t BuildNets(std::span<const TNetTables> tables);

    void SetChanged() { Changed = true; }
    void SetAllChanged();
    // The body's own flag or that of any net.
    bool IsChanged() const;
    void ClearChanged() { Changed = false; }

    // Links the net after the last one; the body owns it from then on.
    TNetz* AppendNets(std::unique_ptr<TNetz> net);
    void PutMinXCornerFirst();
    void UpdateNetBoundingBoxes();
    void UpdateTransformedNetBoxes(const TKoordSystem& frame);

    // Merges vertices that agree within the tolerance, then removes collapsed, repeated and
    // collinear triangles.
    void Simplify(double tolerance);
    void CheckConsistency() { Simplify(ConsistencyTolerance); }
    void ComputeFaceNormals();
    // The vertex normals of the Phong nets: the mean of the face normals around each vertex.
    void ComputeVertexNormals();

    // Reads the net count and the nets into a body without nets; false (the reader failed) at
    // the first field that cannot be read or is out of range.
    bool ReadNets(TBinaryReader& in);

    bool CopyTo(TKoerper& target) const override;
    // The oldest layout: the old header, the nets and the old material records.
    bool Read(TBinaryReader& in) override;
    // The mesh record. A net beyond the record's counts is written as several nets with the same
    // material, every triangle with its corners in its part.
    void Write(TBinaryWriter& out) const override;

    void GetBoundingBox(TVektor& min, TVektor& max) override;
    TVektor GetCenter() override;
    TVektor GetMinimum() override;
    TVektor GetMaximum() override;
    void GetExtent(double& x, double& y, double& z, double& dx, double& dy, double& dz) override;
    // The box in the frame's local coordinates; the next plain request recomputes.
    virtual void GetTransformedBoundingBox(TVektor& min, TVektor& max, const TKoordSystem& frame);

    void TranslateSelf(double dx, double dy, double dz) override;
    void RotateSelfAbout(double ax, double ay, double az, const TVektor& pivot) override;
    void RotateSelfInPlace(double ax, double ay, double az) override;
    // About the centre of the bounding box; the frame stays.
    void ScaleSelf(double sx, double sy, double sz) override;
    // The frame, then every vertex of every net in order.
    void VisitGeometry(const std::function<void(TVektor&)>& visit) override;

    void Draw(TCanvas& canvas, const TViewProjection& view, TDisplayMode mode) const override;
    void PrepareForRendering() override;
    virtual void SortTriangles(TTriangleSortMode mode, const TVektor* eye, const TVektor* direction);

    void GetNormalAt(const TRay& ray, THitInfo& hit) const override;
    TVektor GetColorAt(const TRay& ray, const THitInfo& hit) const override;
    bool HasOwnColorAt(const TRay& ray, const THitInfo& hit) const override;
    bool IsTransparentAt(const TRay& ray, const THitInfo& hit) const override;
    TVektor GetTransparencyAt(const TRay& ray, const THitInfo& hit) const override;
    double GetRefractionIndexAt(const TRay& ray, const THitInfo& hit) const override;
    bool IsMirrorAt(const TRay& ray, const THitInfo& hit) const override;
    TVektor GetMirrorColorAt(const TRay& ray, const THitInfo& hit) const override;
    TVektor GetOwnColorAt(const TRay& ray, const THitInfo& hit) const override;
    bool IsDiffuseAt(const TRay& ray, const THitInfo& hit) const override;
    TVektor GetDiffuseColorAt(const TRay& ray, const THitInfo& hit) const override;
    bool HasFocusAt(const TRay& ray, const THitInfo& hit) const override;
    TVektor GetFocusAt(const TRay& ray, const THitInfo& hit) const override;
    bool IsSpecularAt(const TRay& ray, const THitInfo& hit) const override;
    TVektor GetSpecularColorAt(const TRay& ray, const THitInfo& hit) const override;

    TChain<TNetz> Nets;
    TVektor Minimum, Maximum; // the cached bounding box

private:
    // The union of the nets' boxes; an axis no net with triangles reaches is 0.
    template <class NetBox>
    void UniteNetBoxes(NetBox netBox, TVektor& min, TVektor& max) const;
    // The box without updating any cache (drawing is const).
    void CurrentBoundingBox(TVektor& min, TVektor& max) const;
    // Reads the net count and the nets' materials, noting their tables; false at the first
    // field that cannot be read.
    bool WalkNetList(TBinaryReader& in, bool oldLayout, std::vector<TNetTables>& tables);
    // Builds the noted nets; when one fails, the nets after it go, as a reader net by net
    // would never have reached them.
    bool BuildNetsUpTo(std::span<const TNetTables> tables);
    static bool BuildNet(const TNetTables& tables);
    void TransformVertices(const auto& transform);
    // Runs f on every net, several nets at once.
    void ForEachNet(const std::function<void(TNetz&)>& f);

    bool Changed = true;
};

} // namespace ot
