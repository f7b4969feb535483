#pragma once
// TKoerper: the base of every scene object (mesh bodies, lights, camera, background), with its
// name, stored kind, pivot frame, place in the body hierarchy and the body record that starts
// every object record in the files.

#include "core/base/chain.h"
#include "core/base/counted_string.h"
#include "core/geometry/canvas.h"
#include "core/geometry/koord_system.h"
#include "core/mesh/hit_info.h"
#include "platform/system/binary_io.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace ot {

class TAnimEventList;
class TKoerper;

// Stored kinds and the kinds GetKind answers (they differ: a light is stored as 0 and answers 6).
namespace kind {
inline constexpr std::int16_t Plain = 0;
inline constexpr std::int16_t OldSphere = 1;
inline constexpr std::int16_t Mesh = 4;
inline constexpr std::int16_t Background = 5;
inline constexpr std::int16_t Light = 6;
} // namespace kind

// An object's node in the body hierarchy. Children are kept in order; parent and child links
// stay consistent, and no link that would close a cycle is made.
class THierarchyNode {
public:
    explicit THierarchyNode(TKoerper& owner) : Owner(owner) {}
    THierarchyNode(const THierarchyNode&) = delete;
    THierarchyNode& operator=(const THierarchyNode&) = delete;
    // Removes itself from its parent and hands its children to that parent (or makes them roots).
    ~THierarchyNode();

    // False (nothing changes) for a null child, this node itself or one of its ancestors.
    bool AddChild(THierarchyNode* child);
    void RemoveChild(THierarchyNode* child);
    // Leaves its parent's children and becomes a root; its own children stay with it.
    void Detach();
    // The i-th child, 1-based; null when out of range.
    THierarchyNode* ChildAt(int i) const;
    std::size_t ChildCount() const { return Children.size(); }
    const std::vector<THierarchyNode*>& ChildNodes() const { return Children; }
    THierarchyNode* Parent() const { return ParentNode; }
    bool IsAncestorOf(const THierarchyNode* node) const;
    TKoerper& Object() const { return Owner; }

private:
    TKoerper& Owner;
    THierarchyNode* ParentNode = nullptr;
    std::vector<THierarchyNode*> Children;
};

class TKoerper : public TListNode {
public:
    static constexpr const char* DefaultName = "Koerper";
    static constexpr std::size_t MaxNameBytes = 255;

    TKoerper();
    // Reads a body record; on failure the reader is failed and the defaults stay.
    explicit TKoerper(TBinaryReader& in);
    TKoerper(const TKoerper&) = delete;
    TKoerper& operator=(const TKoerper&) = delete;
    virtual ~TKoerper();

    std::int16_t Kind() const { return StoredKind; }
    void SetKind(std::int16_t k) { StoredKind = k; }

    // Copies kind, name, edited flag and frame; the target keeps its links and hierarchy.
    virtual bool CopyTo(TKoerper& target) const;
    // The old-format header (kind byte, name length, name; no frame).
    virtual bool Read(TBinaryReader& in);
    virtual void Write(TBinaryWriter& out) const;
    virtual std::int16_t GetKind() const { return StoredKind; }
    virtual void ResetCoordSystem() { Frame.Reset(); }

    virtual void GetBoundingBox(TVektor& min, TVektor& max);
    virtual TVektor GetCenter() { return {}; }
    virtual TVektor GetMinimum() { return {}; }
    virtual TVektor GetMaximum() { return {}; }
    virtual void GetExtent(double& x, double& y, double& z, double& dx, double& dy, double& dz);

    // The dispatching transforms apply the self operation to this object and, with children,
    // to every descendant.
    virtual void Translate(double dx, double dy, double dz, bool withChildren);
    virtual void TranslateSelf(double dx, double dy, double dz);
    virtual void Rotate(double ax, double ay, double az, const TVektor& pivot, bool withChildren);
    virtual void RotateSelfAbout(double ax, double ay, double az, const TVektor& pivot);
    // With children the subtree turns about this object's origin.
    virtual void RotateInPlace(double ax, double ay, double az, bool withChildren);
    virtual void RotateSelfInPlace(double ax, double ay, double az);
    virtual void Scale(double sx, double sy, double sz, bool withChildren);
    virtual void ScaleSelf(double sx, double sy, double sz);

    virtual void Draw(TCanvas& canvas, const TViewProjection& view, TDisplayMode mode) const;
    virtual void PrepareForRendering() {}

    virtual void GetNormalAt(const TRay& ray, THitInfo& hit) const;
    virtual TVektor GetColorAt(const TRay& ray, const THitInfo& hit) const;
    virtual bool HasOwnColorAt(const TRay& ray, const THitInfo& hit) const;
    virtual bool IsTransparentAt(const TRay& ray, const THitInfo& hit) const;
    virtual TVektor GetTransparencyAt(const TRay& ray, const THitInfo& hit) const;
    virtual double GetRefractionIndexAt(const TRay& ray, const THitInfo& hit) const;
    virtual bool IsMirrorAt(const TRay& ray, const THitInfo& hit) const;
    virtual TVektor GetMirrorColorAt(const TRay& ray, const THitInfo& hit) const;
    virtual TVektor GetOwnColorAt(const TRay& ray, const THitInfo& hit) const;
    virtual bool IsDiffuseAt(const TRay& ray, const THitInfo& hit) const;
    virtual TVektor GetDiffuseColorAt(const TRay& ray, const THitInfo& hit) const;
    virtual bool HasFocusAt(const TRay& ray, const THitInfo& hit) const;
    virtual TVektor GetFocusAt(const TRay& ray, const THitInfo& hit) const;
    virtual bool IsSpecularAt(const TRay& ray, const THitInfo& hit) const;
    virtual TVektor GetSpecularColorAt(const TRay& ray, const THitInfo& hit) const;

    virtual TVektor GetLightPosition() const { return {}; }
    virtual TVektor GetLightColor() const { return {}; }
    virtual bool IsLightOn() const { return false; }

    // Runs the object's own parameter dialog where it has one; true when accepted.
    virtual bool Edit() { return true; }

    // Every position and axis that the transforms change (the frames, a mesh body's vertices), in
    // a fixed order; a net counts as changed when the visit changed one of its vertices.
    virtual void VisitGeometry(const std::function<void(TVektor&)>& visit);
    // Whether every value VisitGeometry reaches lies inside the representable range
    // (RepresentableLimit): the one test that the transforms, the frame steps and the render share.
    bool HoldsRepresentableGeometry();

    // Descendant n: 0 is the object itself, then its children, then the descendants of its
    // first child (children first, recursively), then those of the second, ...; null past the end.
    TKoerper* GetDescendant(int n);
    // All descendants in that order, without the object itself.
    std::vector<TKoerper*> Descendants() const;

    THierarchyNode Hierarchy{*this};
    std::string Name = DefaultName; // UTF-8; at most 255 bytes in the file's encoding
    bool Edited = false;
    TRechtsKoordSystem Frame;
    TAnimEventList* Animation = nullptr; // owned by the scene's animation code

protected:
    std::int16_t StoredKind = kind::Plain;

    // Reads the kind byte, the name length and the name; false on a short read.
    bool ReadHeader(TBinaryReader& in, std::int16_t& kindByte, std::string& name);
};

// The geometry of some objects, kept so that a change that leads out of the representable range
// (RepresentableLimit) can be taken back exactly; an object named twice is kept twice alike.
class TGeometrySnapshot {
public:
    explicit TGeometrySnapshot(std::span<TKoerper* const> objects);
    // Whether every object now holds only representable values.
    bool Representable() const;
    // Puts every object back as it was when the snapshot was taken.
    void Restore();

private:
    std::vector<TKoerper*> Objects;
    std::vector<TVektor> Saved;
};

// Runs the change on the objects; when afterwards one of them holds a value beyond the
// representable range, every one is put back as it was and the result is false.
bool ChangeRepresentably(std::span<TKoerper* const> objects, const std::function<void()>& change);
// The object with its descendants: the objects a change with children reaches.
std::vector<TKoerper*> WithDescendants(TKoerper& object);

} // namespace ot
