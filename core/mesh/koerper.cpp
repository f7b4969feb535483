/*
 * Provides the common behaviour of bodies: their hierarchy, stored header and frame, movement and
 * default answers to surface queries. A move changes the body's own frame and, on request, the
 * frame of each descendant by the same call. VisitGeometry hands out the vectors of a body, and
 * both the range check and the snapshot rely on it, so a vector it does not visit is neither
 * checked nor restored.
 */
#include "core/mesh/koerper.h"

#include "platform/system/text_codec.h"

#include <algorithm>

namespace ot {

// ---- hierarchy

THierarchyNode::~THierarchyNode() {
    // The children pass to the parent of the dying node, or become roots if it has none. With A
    // over B over C, destroying B puts C at the end of A's children.
    THierarchyNode* parent = ParentNode;
    if (parent) parent->RemoveChild(this);
    for (THierarchyNode* child : Children) {
        child->ParentNode = parent;
        if (parent) parent->Children.push_back(child);
    }
    Children.clear();
}

// A node is not its own ancestor, which is why AddChild tests for the child being this node
// separately. A null node gives false.
bool THierarchyNode::IsAncestorOf(const THierarchyNode* node) const {
    for (const THierarchyNode* p = node ? node->ParentNode : nullptr; p; p = p->ParentNode)
        if (p == this) return true;
    return false;
}

bool THierarchyNode::AddChild(THierarchyNode* child) {
    // Refusing an ancestor as child keeps the hierarchy free of cycles, on which this upward walk
    // and Descendants would never end.
    if (!child || child == this || child->IsAncestorOf(this)) return false;
    if (std::find(Children.begin(), Children.end(), child) != Children.end()) return true;
    Children.push_back(child);
    if (child->ParentNode != this) {
        // RemoveChild edits only the list, so the child's parent pointer is still needed here and
        // is replaced afterwards.
        if (child->ParentNode) child->ParentNode->RemoveChild(child);
        child->ParentNode = this;
    }
    return true;
}

// Leaves the child's ParentNode as it was; callers such as Detach set it themselves. An unknown
// child is ignored.
void THierarchyNode::RemoveChild(THierarchyNode* child) {
    auto it = std::find(Children.begin(), Children.end(), child);
    if (it != Children.end()) Children.erase(it);
}

void THierarchyNode::Detach() {
    if (ParentNode) ParentNode->RemoveChild(this);
    ParentNode = nullptr;
}

// Positions count from 1, so ChildAt(1) is the first child and ChildAt(0) gives null.
THierarchyNode* THierarchyNode::ChildAt(int i) const {
    if (i < 1 || static_cast<std::size_t>(i) > Children.size()) return nullptr;
    return Children[static_cast<std::size_t>(i - 1)];
}

// ---- body

TKoerper::TKoerper() = default;

// A constructor returns no result, so the caller has to test the reader. A bad frame keeps the
// name but leaves the default frame; the kind byte is consumed without being stored.
TKoerper::TKoerper(TBinaryReader& in) {
    std::int16_t kindByte = 0;
    std::string name;
    if (!ReadHeader(in, kindByte, name)) return;
    TRechtsKoordSystem frame;
    frame.Read(in);
    if (!in || !frame.IsFinite()) {
        in.Fail();
        Name = name;
        return;
    }
    Name = std::move(name);
    Frame = frame;
}

TKoerper::~TKoerper() = default;

bool TKoerper::ReadHeader(TBinaryReader& in, std::int16_t& kindByte, std::string& name) {
    std::uint8_t k = 0;
    in >> k;
    kindByte = k;
    name = ReadShortName(in);
    return in.Ok();
}

// Takes the header only; the frame that Write puts behind the name is still in the stream
// afterwards.
bool TKoerper::Read(TBinaryReader& in) {
    std::int16_t kindByte = 0;
    std::string name;
    if (!ReadHeader(in, kindByte, name)) return false;
    StoredKind = kindByte;
    Name = std::move(name);
    return true;
}

void TKoerper::Write(TBinaryWriter& out) const {
    // The file has one byte for the kind, so 258 would be stored as 2.
    out << static_cast<std::uint8_t>(StoredKind & 0xFF);
    WriteShortName(out, Name);
    Frame.Write(out);
}

// The target keeps its own place in the hierarchy, and its animation is cleared, not shared with
// the source.
bool TKoerper::CopyTo(TKoerper& target) const {
    target.StoredKind = StoredKind;
    target.Name = Name;
    target.Edited = Edited;
    static_cast<TKoordSystem&>(target.Frame) = Frame;
    target.Animation = nullptr;
    return true;
}

// The base body has no extent to report, so the arguments keep what the caller put in them.
void TKoerper::GetBoundingBox(TVektor&, TVektor&) {}
void TKoerper::GetExtent(double&, double&, double&, double&, double&, double&) {}

// This is not a level-by-level order. If the body has children B and C, B has D, D has F and C has
// E, the result is B, C, D, F, E.
std::vector<TKoerper*> TKoerper::Descendants() const {
    std::vector<TKoerper*> out;
    // Order: the node's children, then each child's own order in turn.
    auto visit = [&out](const THierarchyNode& node, auto& self) -> void {
        for (THierarchyNode* child : node.ChildNodes()) out.push_back(&child->Object());
        for (THierarchyNode* child : node.ChildNodes()) self(*child, self);
    };
    visit(Hierarchy, visit);
    return out;
}

// Number 0 is the body itself and 1 the first entry of Descendants, so changing the hierarchy can
// shift the numbers.
TKoerper* TKoerper::GetDescendant(int n) {
    if (n < 0) return nullptr;
    if (n == 0) return this;
    auto all = Descendants();
    return static_cast<std::size_t>(n) <= all.size() ? all[static_cast<std::size_t>(n - 1)] : nullptr;
}

void TKoerper::Translate(double dx, double dy, double dz, bool withChildren) {
    TranslateSelf(dx, dy, dz);
    if (withChildren)
        for (TKoerper* d : Descendants()) d->TranslateSelf(dx, dy, dz);
}

void TKoerper::TranslateSelf(double dx, double dy, double dz) { Frame.Translate({dx, dy, dz}); }

void TKoerper::Rotate(double ax, double ay, double az, const TVektor& pivot, bool withChildren) {
    const TVektor centre = pivot; // the pivot may live in an object that turns
    RotateSelfAbout(ax, ay, az, centre);
    if (withChildren)
        for (TKoerper* d : Descendants()) d->RotateSelfAbout(ax, ay, az, centre);
}

void TKoerper::RotateSelfAbout(double ax, double ay, double az, const TVektor& pivot) {
    Frame.RotateAbout({ax, ay, az}, pivot);
}

void TKoerper::RotateInPlace(double ax, double ay, double az, bool withChildren) {
    if (!withChildren) {
        RotateSelfInPlace(ax, ay, az);
        return;
    }
    // With children the whole group turns about this body's origin, so descendants are given that
    // pivot and not their own. The copy keeps it fixed while the frames change.
    const TVektor pivot = Frame.Origin;
    RotateSelfAbout(ax, ay, az, pivot);
    for (TKoerper* d : Descendants()) d->RotateSelfAbout(ax, ay, az, pivot);
}

void TKoerper::RotateSelfInPlace(double ax, double ay, double az) { Frame.RotateAxes({ax, ay, az}); }

void TKoerper::Scale(double sx, double sy, double sz, bool withChildren) {
    // Unlike Rotate, no common pivot is passed on; each body scales its own frame.
    ScaleSelf(sx, sy, sz);
    if (withChildren)
        for (TKoerper* d : Descendants()) d->ScaleSelf(sx, sy, sz);
}

void TKoerper::ScaleSelf(double sx, double sy, double sz) { Frame.Scale({sx, sy, sz}); }

void TKoerper::Draw(TCanvas&, const TViewProjection&, TDisplayMode) const {}

void TKoerper::GetNormalAt(const TRay&, THitInfo&) const {}
TVektor TKoerper::GetColorAt(const TRay&, const THitInfo&) const { return {}; }
bool TKoerper::HasOwnColorAt(const TRay&, const THitInfo&) const { return false; }
bool TKoerper::IsTransparentAt(const TRay&, const THitInfo&) const { return false; }
TVektor TKoerper::GetTransparencyAt(const TRay&, const THitInfo&) const { return {}; }
// An index of 1.0 leaves a ray unbent.
double TKoerper::GetRefractionIndexAt(const TRay&, const THitInfo&) const { return 1.0; }
bool TKoerper::IsMirrorAt(const TRay&, const THitInfo&) const { return false; }
TVektor TKoerper::GetMirrorColorAt(const TRay&, const THitInfo&) const { return {}; }
TVektor TKoerper::GetOwnColorAt(const TRay&, const THitInfo&) const { return {}; }
bool TKoerper::IsDiffuseAt(const TRay&, const THitInfo&) const { return false; }
TVektor TKoerper::GetDiffuseColorAt(const TRay&, const THitInfo&) const { return {}; }
bool TKoerper::HasFocusAt(const TRay&, const THitInfo&) const { return false; }
TVektor TKoerper::GetFocusAt(const TRay&, const THitInfo&) const { return {}; }
bool TKoerper::IsSpecularAt(const TRay&, const THitInfo&) const { return false; }
TVektor TKoerper::GetSpecularColorAt(const TRay&, const THitInfo&) const { return {}; }

// ---- the representable range

void TKoerper::VisitGeometry(const std::function<void(TVektor&)>& visit) {
    // The order is fixed and the vectors are passed by reference, since Restore matches them by
    // position and writes through them.
    for (TVektor* v : {&Frame.Origin, &Frame.X, &Frame.Y, &Frame.Z}) visit(*v);
}

bool TKoerper::HoldsRepresentableGeometry() {
    bool ok = true;
    VisitGeometry([&ok](TVektor& v) { ok = ok && v.IsRepresentable(); });
    return ok;
}

TGeometrySnapshot::TGeometrySnapshot(std::span<TKoerper* const> objects)
    : Objects(objects.begin(), objects.end()) {
    for (TKoerper* object : Objects) object->VisitGeometry([this](TVektor& v) { Saved.push_back(v); });
}

bool TGeometrySnapshot::Representable() const {
    return std::all_of(Objects.begin(), Objects.end(),
                       [](TKoerper* object) { return object->HoldsRepresentableGeometry(); });
}

void TGeometrySnapshot::Restore() {
    // One index runs across all objects: two bodies with just a frame use entries 0 to 3 and 4 to
    // 7. The objects must still exist and visit as many vectors as when the snapshot was taken.
    std::size_t i = 0;
    for (TKoerper* object : Objects) object->VisitGeometry([&](TVektor& v) { v = Saved[i++]; });
}

// The list must name each body that the change touches. For a move with children, pass
// WithDescendants, or the descendants are neither checked nor put back.
bool ChangeRepresentably(std::span<TKoerper* const> objects, const std::function<void()>& change) {
    TGeometrySnapshot before(objects);
    change();
    if (before.Representable()) return true;
    before.Restore();
    return false;
}

std::vector<TKoerper*> WithDescendants(TKoerper& object) {
    std::vector<TKoerper*> out{&object};
    for (TKoerper* d : object.Descendants()) out.push_back(d);
    return out;
}

} // namespace ot
