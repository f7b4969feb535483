/*
 * Gives the mesh body its geometry, its bounding boxes, its drawing and its answers to the
 * raytracer about a hit. Vertex edits end in a changed flag on the body or on a net, and the box
 * requests reuse the cached Minimum and Maximum only while no flag is set. Transforms call the
 * base class first, then move the vertices of the nets. The surface queries at the end read the
 * material of the net recorded in the hit, so they need the hit filled in but no render state in
 * the body.
 */
#include "core/mesh/netz_koerper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ot {

namespace {

// The start of the box union (a single-precision constant): an axis still at it had no corner.
constexpr double BoxUnionStart = static_cast<double>(3.37e38f);
// Rotations by angles all within this of zero leave the vertices alone.
constexpr double NoRotation = 1e-5;
// Tolerance of the Phong interpolation's choice of plane.
constexpr double PlaneTolerance = 1e-5;
constexpr TRgb PainterWhite{255, 255, 255};

// A hit without a net yields null, which the helpers below turn into "not active" or a
// default-constructed vector, so the queries need no check of their own.
const TMaterial* MaterialOf(const THitInfo& hit) { return hit.Net ? &hit.Net->Material : nullptr; }

const TMaterialComponent* ComponentOf(const THitInfo& hit, TMaterial::TComponentIndex i) {
    const TMaterial* m = MaterialOf(hit);
    return m ? &m->Component(i) : nullptr;
}

bool ActiveAt(const THitInfo& hit, TMaterial::TComponentIndex i) {
    const TMaterialComponent* c = ComponentOf(hit, i);
    return c && c->Active;
}

TVektor ColorAt(const THitInfo& hit, TMaterial::TComponentIndex i) {
    const TMaterialComponent* c = ComponentOf(hit, i);
    return c ? c->Color : TVektor();
}

// The limit itself still counts as within. A NaN angle fails the comparison, so it is treated as a
// real rotation.
bool AllWithin(double ax, double ay, double az, double limit) {
    return std::fabs(ax) <= limit && std::fabs(ay) <= limit && std::fabs(az) <= limit;
}

} // namespace

TNetzKoerper::TNetzKoerper() { StoredKind = kind::Mesh; }

TNetzKoerper::TNetzKoerper(TBinaryReader& in) : TKoerper(in) {
    StoredKind = kind::Mesh;
    // The nets follow the body record in the stream, so they are read only if the base constructor
    // left the reader intact.
    if (in) ReadNets(in);
    SetAllChanged();
}

// The noted tables point at nets inside this body, so the body must stay alive and keep its nets
// until BuildNets has run. Until then the nets have materials but no vertices or triangles.
TNetzKoerper::TNetzKoerper(TBinaryReader& in, std::vector<TNetTables>& tables) : TKoerper(in) {
    StoredKind = kind::Mesh;
    if (in) WalkNetList(in, false, tables);
    SetAllChanged();
}

// ---- flags and building

void TNetzKoerper::SetAllChanged() {
    Changed = true;
    for (TNetz& net : Nets) net.SetChanged();
}

// A net can be edited through its own pointer, for instance the one AppendNets returns, without
// the body's flag being set; hence the nets are asked too.
bool TNetzKoerper::IsChanged() const {
    if (Changed) return true;
    return std::any_of(Nets.begin(), Nets.end(), [](const TNetz& n) { return n.IsChanged(); });
}

TNetz* TNetzKoerper::AppendNets(std::unique_ptr<TNetz> net) {
    Changed = true;
    // Must come before the move, after which the pointer is empty. The net is dereferenced here,
    // so null may not be passed.
    net->ReleaseSharingIndex(); // a net handed to its body is built
    return Nets.PushBack(std::move(net));
}

void TNetzKoerper::PutMinXCornerFirst() {
    for (TNetz& net : Nets) net.PutMinXCornerFirst();
}

// Leaves the body's flag set; GetBoundingBox clears it once the union has been stored as well.
void TNetzKoerper::UpdateNetBoundingBoxes() {
    if (!IsChanged()) return;
    for (TNetz& net : Nets) net.UpdateBoundingBox();
}

void TNetzKoerper::UpdateTransformedNetBoxes(const TKoordSystem& frame) {
    for (TNetz& net : Nets) net.UpdateTransformedBoundingBox(frame);
}

// Each net is sorted by itself; the order of the nets in the chain stays as it is.
void TNetzKoerper::SortTriangles(TTriangleSortMode mode, const TVektor* eye, const TVektor* direction) {
    for (TNetz& net : Nets) net.SortTriangles(mode, eye, direction);
}

// ---- boxes

template <class NetBox>
void TNetzKoerper::UniteNetBoxes(NetBox netBox, TVektor& min, TVektor& max) const {
    // The box starts inside out, so the first net with triangles replaces both limits. Nets
    // spanning 1 to 4 and 3 to 9 on an axis give 1 to 9.
    min = TVektor(BoxUnionStart, BoxUnionStart, BoxUnionStart);
    max = -min;
    for (const TNetz& net : Nets) {
        // A net without triangles adds nothing, even if it has vertices; its box must not stretch
        // the union.
        if (net.Triangles().Empty()) continue;
        auto [lo, hi] = netBox(net);
        for (auto axis : {&TVektor::a, &TVektor::b, &TVektor::c}) {
            min.*axis = std::min(min.*axis, lo.*axis);
            max.*axis = std::max(max.*axis, hi.*axis);
        }
    }
    // Exact comparison works because an untouched axis still holds the very constant assigned
    // above. A body without triangles thus gets a box of zero size at the origin instead of a huge
    // inverted one.
    for (auto axis : {&TVektor::a, &TVektor::b, &TVektor::c})
        if (min.*axis == BoxUnionStart || max.*axis == -BoxUnionStart) min.*axis = max.*axis = 0;
}

void TNetzKoerper::GetBoundingBox(TVektor& min, TVektor& max) {
    if (!IsChanged()) {
        min = Minimum;
        max = Maximum;
        return;
    }
    UpdateNetBoundingBoxes();
    UniteNetBoxes([](const TNetz& n) { return std::pair(n.BoxMin, n.BoxMax); }, Minimum, Maximum);
    // Only the body's own flag is cleared here. While any net still reports a change, the next
    // request computes again.
    Changed = false;
    min = Minimum;
    max = Maximum;
}

// Writes neither the cache nor the flags, so a changed body has its box worked out anew at each
// call until GetBoundingBox stores it.
void TNetzKoerper::CurrentBoundingBox(TVektor& min, TVektor& max) const {
    if (!IsChanged()) {
        min = Minimum;
        max = Maximum;
        return;
    }
    UniteNetBoxes(
        [](const TNetz& n) {
            // A stored net box may be used only if it is current and in plain coordinates; after
            // GetTransformedBoundingBox the same fields hold a box in another frame.
            return !n.IsChanged() && n.BoxState == TBoxState::Plain ? std::pair(n.BoxMin, n.BoxMax)
                                                                    : n.ComputeBoundingBox();
        },
        min, max);
}

// There is no early return, since the cache does not record which frame its box belongs to.
void TNetzKoerper::GetTransformedBoundingBox(TVektor& min, TVektor& max, const TKoordSystem& frame) {
    UpdateTransformedNetBoxes(frame);
    UniteNetBoxes([](const TNetz& n) { return std::pair(n.BoxMin, n.BoxMax); }, Minimum, Maximum);
    Changed = true; // the cache holds a box in another frame
    min = Minimum;
    max = Maximum;
}

// Goes through the cached box and may refresh it, so it is not const. It is the middle of the box,
// not the mean of the vertices.
TVektor TNetzKoerper::GetCenter() {
    TVektor min, max;
    GetBoundingBox(min, max);
    return (min + max) / 2.0;
}

TVektor TNetzKoerper::GetMinimum() {
    TVektor min, max;
    GetBoundingBox(min, max);
    return min;
}

TVektor TNetzKoerper::GetMaximum() {
    TVektor min, max;
    GetBoundingBox(min, max);
    return max;
}

// The last three results are sizes, not the far corner: a box from -1 to 3 on x gives x = -1 and
// dx = 4.
void TNetzKoerper::GetExtent(double& x, double& y, double& z, double& dx, double& dy, double& dz) {
    TVektor min, max;
    GetBoundingBox(min, max);
    x = min.a, y = min.b, z = min.c;
    dx = max.a - min.a, dy = max.b - min.b, dz = max.c - min.c;
}

// ---- transforms

void TNetzKoerper::TransformVertices(const auto& transform) {
    // Triangles refer to their corners by pointer, so moving each vertex once moves every triangle
    // that shares it.
    for (TNetz& net : Nets)
        for (TPunkt& v : net.EditVertices()) v.Position = transform(v.Position);
    SetAllChanged();
}

void TNetzKoerper::TranslateSelf(double dx, double dy, double dz) {
    TKoerper::TranslateSelf(dx, dy, dz);
    const TVektor d{dx, dy, dz};
    TransformVertices([&d](const TVektor& p) { return p + d; });
}

void TNetzKoerper::RotateSelfAbout(double ax, double ay, double az, const TVektor& pivot) {
    const TVektor centre = pivot; // the pivot may be a vertex or the frame origin that moves
    TKoerper::RotateSelfAbout(ax, ay, az, centre);
    // The base has already been given the angles at this point. Returning here also keeps the
    // changed flags unset, so a cached box stays valid.
    if (AllWithin(ax, ay, az, NoRotation)) return;
    const TVektor angles{ax, ay, az};
    TransformVertices([&](const TVektor& p) { return RotateXYZ(p, angles, centre); });
}

void TNetzKoerper::RotateSelfInPlace(double ax, double ay, double az) {
    TKoerper::RotateSelfInPlace(ax, ay, az);
    if (AllWithin(ax, ay, az, NoRotation)) return;
    const TVektor angles{ax, ay, az};
    // Copied by value, so that one fixed centre serves all vertices.
    const TVektor centre = Frame.Origin;
    TransformVertices([&](const TVektor& p) { return RotateXYZ(p, angles, centre); });
}

void TNetzKoerper::ScaleSelf(double sx, double sy, double sz) {
    TKoerper::ScaleSelf(sx, sy, sz);
    // The centre must be taken before any vertex moves. With a box from 2 to 6 on x and sx = 0.5,
    // the centre is 4, and the ends go to 3 and 5.
    const TVektor c = GetCenter();
    TransformVertices([&](const TVektor& p) {
        return TVektor(c.a + sx * (p.a - c.a), c.b + sy * (p.b - c.b), c.c + sz * (p.c - c.c));
    });
}

void TNetzKoerper::VisitGeometry(const std::function<void(TVektor&)>& visit) {
    TKoerper::VisitGeometry(visit);
    // A visit that only looks leaves each net as it is, with its box, normals and sharing index;
    // a net whose positions it changed is edited as a transform edits it.
    for (TNetz& net : Nets) {
        bool changed = false;
        for (const TPunkt& v : net.Vertices()) {
            // The visitor gets a copy, so a change is found by comparison and an untouched net is
            // never opened for editing.
            TVektor p = v.Position;
            visit(p);
            if (p == v.Position) continue;
            const_cast<TPunkt&>(v).Position = p; // the net is ours to change; it is marked below
            changed = true;
        }
        // EditVertices is called for its effect on the net; the list it returns is not needed. The
        // body's flag is set too, as its cached box no longer fits.
        if (changed) net.EditVertices(), Changed = true, net.SetChanged();
    }
}

// ---- drawing and rendering

void TNetzKoerper::Draw(TCanvas& canvas, const TViewProjection& view, TDisplayMode mode) const {
    auto project = [&view](const TVektor& p) { return view.ProjectPoint(p.a, p.b, p.c); };
    switch (mode) {
    case TDisplayMode::FullWireFrame:
        for (const TNetz& net : Nets)
            for (const TDreieck& t : net.Triangles()) {
                const TPoint32 p1 = project(t.Position(0));
                canvas.MoveTo(p1);
                canvas.LineTo(project(t.Position(1)));
                canvas.LineTo(project(t.Position(2)));
                canvas.LineTo(p1);
            }
        break;
    case TDisplayMode::EveryThirdLine:
        for (const TNetz& net : Nets) {
            // The turn restarts with each net. Triangles 0 to 3 draw the edges 1-2, 2-3, 3-1 and
            // 1-2 again.
            int edge = 0; // one edge per triangle, in turn 1-2, 2-3, 3-1
            for (const TDreieck& t : net.Triangles()) {
                canvas.MoveTo(project(t.Position(edge)));
                canvas.LineTo(project(t.Position((edge + 1) % 3)));
                edge = (edge + 1) % 3;
            }
        }
        break;
    case TDisplayMode::BoundingBoxes: {
        TVektor min, max;
        CurrentBoundingBox(min, max);
        // Only two opposite corners are projected, and the rectangle between them is upright on
        // the screen; it is not the outline of the box in space.
        const TPoint32 p = project(min), q = project(max);
        canvas.MoveTo(p);
        canvas.LineTo({p.x, q.y});
        canvas.LineTo(q);
        canvas.LineTo({q.x, p.y});
        canvas.LineTo(p);
        break;
    }
    case TDisplayMode::PainterWhite:
        // Triangles go out in list order, net after net. Any depth order must have been set
        // beforehand, as by SortTriangles, because nothing is sorted here.
        for (const TNetz& net : Nets)
            for (const TDreieck& t : net.Triangles()) {
                const std::array<TPoint32, 3> points{project(t.Position(0)), project(t.Position(1)),
                                                     project(t.Position(2))};
                canvas.Polygon(points, PainterWhite);
            }
        break;
    default:
        break;
    }
}

void TNetzKoerper::GetNormalAt(const TRay& ray, THitInfo& hit) const {
    // Set before the early return, so a hit without triangle or net counts as ready with its
    // Normal left as it was.
    hit.NormalReady = true;
    const TDreieck* t = hit.Triangle;
    if (!t || !hit.Net) return;
    if (hit.Net->Material.Shading != TShading::Phong) {
        hit.Normal = t->FaceNormal;
        // A positive cosine means the normal points along the ray; it is turned round to face the
        // side the ray comes from.
        if (CosAngle(ray.Direction, hit.Normal) > 0) hit.Normal *= -1.0;
        return;
    }
    // Interpolate the vertex normals in the first coordinate plane in which the triangle is not
    // degenerate: (x, y), (x, z), (y, z).
    using TAxis = double TVektor::*;
    const std::array<std::pair<TAxis, TAxis>, 3> planes{
        {{&TVektor::a, &TVektor::b}, {&TVektor::a, &TVektor::c}, {&TVektor::b, &TVektor::c}}};
    const double e = PlaneTolerance;
    const std::pair<TAxis, TAxis>* chosen = nullptr;
    for (const auto& plane : planes) {
        auto [ua, ub] = plane;
        const double a1 = t->Position(0).*ua, a2 = t->Position(1).*ua, a3 = t->Position(2).*ua;
        const double b1 = t->Position(0).*ub, b2 = t->Position(1).*ub, b3 = t->Position(2).*ub;
        auto apart = [e](double p, double q, double r, double s) {
            return std::fabs(p - q) > e || std::fabs(r - s) > e;
        };
        // The projection must have extent on both axes. A triangle lying in x = 5 fails for (x, y)
        // and (x, z), so (y, z) is taken.
        const bool spansA = std::fabs(a2 - a1) > e || std::fabs(a3 - a1) > e;
        const bool spansB = std::fabs(b2 - b1) > e || std::fabs(b3 - b1) > e;
        // Each pair of corners must differ in at least one of the two coordinates, or two corners
        // would coincide in the projection.
        const bool distinct = apart(a1, a2, b1, b2) && apart(a1, a3, b1, b3) && apart(a2, a3, b2, b3);
        if (!spansA || !spansB || !distinct) continue;
        // Noted before the collinearity test, so a plane that fails only that test remains as a
        // fallback unless a later one replaces it.
        chosen = &plane;
        // Guards the divisions below. If corners 1 and 2 agree in one coordinate, the tests above
        // already put corner 3 off their line, so the plane is accepted.
        const bool slopesGiven = std::fabs(a2 - a1) > e && std::fabs(b2 - b1) > e;
        // Equal ratios mean the projected corners lie on one line. (0,0), (1,1), (2,2) give 2 and
        // 2, and the search goes on; (0,0), (1,1), (2,0) give 2 and 0, and it stops.
        if (!slopesGiven || std::fabs((a3 - a1) / (a2 - a1) - (b3 - b1) / (b2 - b1)) > e) break;
    }
    if (!chosen) {
        hit.Normal = t->FaceNormal;
        return;
    }
    auto [ua, ub] = *chosen;
    struct TCorner {
        double a, b;
        TVektor n;
    };
    std::array<TCorner, 3> c;
    for (int i = 0; i < 3; ++i)
        c[static_cast<std::size_t>(i)] = {t->Position(i).*ua, t->Position(i).*ub, t->Corner(i)->Normal};
    // Three swaps order the corners by their second coordinate. Each normal travels with its
    // corner, so the weights below still meet the right one.
    if (c[0].b > c[2].b) std::swap(c[0], c[2]);
    if (c[0].b > c[1].b) std::swap(c[0], c[1]);
    if (c[1].b > c[2].b) std::swap(c[1], c[2]);
    const double ha = hit.Point.*ua, hb = hit.Point.*ub;
    // Twice the signed area of the projected triangle; zero means its corners are collinear and
    // the divisions below would fail.
    const double d = (c[2].b - c[0].b) * (c[1].a - c[0].a) - (c[2].a - c[0].a) * (c[1].b - c[0].b);
    if (d == 0) {
        // No plane to interpolate in after all: the face normal serves.
        hit.Normal = t->FaceNormal;
        return;
    }
    // s and u are the weights of corners 1 and 2, with 1 - s - u left for corner 0. For (0,0),
    // (4,0), (0,4) and a hit at (1,2), d is 16, s is 0.25 and u is 0.5.
    const double s = ((ha - c[0].a) * (c[2].b - c[0].b) - (hb - c[0].b) * (c[2].a - c[0].a)) / d;
    const double u = ((hb - c[0].b) * (c[1].a - c[0].a) - (ha - c[0].a) * (c[1].b - c[0].b)) / d;
    // Blending normals of different directions shortens the result, hence the normalisation.
    hit.Normal = (c[0].n + (c[1].n - c[0].n) * s + (c[2].n - c[0].n) * u).Normalized();
}

// ---- surface queries

TVektor TNetzKoerper::GetColorAt(const TRay&, const THitInfo& hit) const {
    // Bodies of the old kinds answer with their first net's colour.
    if ((StoredKind == kind::Plain || StoredKind == kind::OldSphere) && !Nets.Empty())
        return Nets.First()->Material.Component(TMaterial::BaseColor).Color;
    return ColorAt(hit, TMaterial::BaseColor);
}

// The queries from here on mostly differ in the component they name. A colour is returned even if
// its component is inactive, so the matching yes/no query has to be asked separately.
bool TNetzKoerper::HasOwnColorAt(const TRay&, const THitInfo& hit) const {
    return ActiveAt(hit, TMaterial::OwnColor);
}
bool TNetzKoerper::IsTransparentAt(const TRay&, const THitInfo& hit) const {
    return ActiveAt(hit, TMaterial::Transparency);
}
TVektor TNetzKoerper::GetTransparencyAt(const TRay&, const THitInfo& hit) const {
    return ColorAt(hit, TMaterial::Transparency);
}
double TNetzKoerper::GetRefractionIndexAt(const TRay&, const THitInfo& hit) const {
    const TMaterial* m = MaterialOf(hit);
    // Without a net, the value comes from a default-constructed material.
    return m ? m->RefractionIndex : TMaterial().RefractionIndex;
}
bool TNetzKoerper::IsMirrorAt(const TRay&, const THitInfo& hit) const {
    return ActiveAt(hit, TMaterial::Mirror);
}
TVektor TNetzKoerper::GetMirrorColorAt(const TRay&, const THitInfo& hit) const {
    return ColorAt(hit, TMaterial::Mirror);
}
TVektor TNetzKoerper::GetOwnColorAt(const TRay&, const THitInfo& hit) const {
    return ColorAt(hit, TMaterial::OwnColor);
}
bool TNetzKoerper::IsDiffuseAt(const TRay&, const THitInfo& hit) const {
    return ActiveAt(hit, TMaterial::Diffuse);
}
TVektor TNetzKoerper::GetDiffuseColorAt(const TRay&, const THitInfo& hit) const {
    return ColorAt(hit, TMaterial::Diffuse);
}
bool TNetzKoerper::HasFocusAt(const TRay&, const THitInfo& hit) const {
    return ActiveAt(hit, TMaterial::Focus);
}
TVektor TNetzKoerper::GetFocusAt(const TRay&, const THitInfo& hit) const {
    return ColorAt(hit, TMaterial::Focus);
}
bool TNetzKoerper::IsSpecularAt(const TRay&, const THitInfo& hit) const {
    return ActiveAt(hit, TMaterial::Specular);
}
TVektor TNetzKoerper::GetSpecularColorAt(const TRay&, const THitInfo& hit) const {
    return ColorAt(hit, TMaterial::Specular);
}

// ---- copy

bool TNetzKoerper::CopyTo(TKoerper& target) const {
    auto* mesh = dynamic_cast<TNetzKoerper*>(&target);
    // A target of another kind is refused before anything in it has been touched.
    if (!mesh) return false;
    // Copying onto itself must stop here, as the Clear below would destroy the nets about to be
    // copied.
    if (mesh == this) return true;
    mesh->Nets.Clear();
    mesh->Minimum = Minimum;
    mesh->Maximum = Maximum;
    mesh->Changed = Changed;
    TKoerper::CopyTo(target);
    // The target gets clones in the same order, so later edits to its nets do not reach this body.
    // Pointers to the nets it had before are no longer valid.
    for (const TNetz& net : Nets) mesh->Nets.PushBack(net.Clone());
    // Overrides the flag copied above, so the target computes its box afresh at the next request.
    mesh->SetAllChanged();
    return true;
}

} // namespace ot
