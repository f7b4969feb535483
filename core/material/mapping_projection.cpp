// The projections of a mapping: from a surface point to image coordinates, and onto a body.

#include "core/material/mapping.h"

#include <algorithm>
#include <cmath>

namespace ot {

namespace {

// An arc cosine that rounding cannot push out of its domain.
double SafeAcos(double x) { return std::acos(std::clamp(x, -1.0, 1.0)); }

// True when at least one component is beyond the tolerance. Given the two normal components across
// an axis, false means the normal runs along that axis.
bool Exceeds(double a, double b) {
    return std::fabs(a) > TMapping::DirectionTolerance || std::fabs(b) > TMapping::DirectionTolerance;
}

} // namespace

// Computes u and v per projection and leaves the test for finite values to the end. Plane
// positions off the image fall outside 0 to 1; TexelAt wraps them.
std::optional<TVektor2D> TMapping::TextureCoordinates(const TVektor& point, const TVektor& normal) const {
    const TRechtsKoordSystem& frame = Placement.Frame;
    double u = 0, v = 0;
    switch (Projection) {
    case TProjection::Plane: {
        const TVektor p = frame.WorldToLocal(point);
        // Transforming two points and subtracting cancels the frame's origin, which leaves the
        // normal as a pure direction in local axes.
        const TVektor n = frame.WorldToLocal(point + normal) - p;
        const TVektor& size = ImageSize;
        // A surface facing along the plane's own axis takes the depth axis in its place.
        switch (Placement.Plane) {
        case TMappingPlane::XY:
            // The added 0.5 puts the frame's origin at the image centre: p.a = 1 with size.a = 4
            // gives u = 0.75. A normal along local X would leave u constant over the surface, so u
            // follows the depth p.c there.
            u = Exceeds(n.b, n.c) ? p.a / size.a + 0.5 : -p.c / size.c + 0.5;
            v = Exceeds(n.a, n.c) ? p.b / size.b + 0.5 : -p.c / size.c + 0.5;
            break;
        case TMappingPlane::YZ:
            u = Exceeds(n.a, n.c) ? p.b / size.b + 0.5 : -p.a / size.a + 0.5;
            v = Exceeds(n.a, n.b) ? p.c / size.c + 0.5 : -p.a / size.a + 0.5;
            break;
        case TMappingPlane::XZ:
            // Here u runs against local X: p.a = 1 with size.a = 4 gives 0.25.
            u = 1.0 - (Exceeds(n.b, n.c) ? p.a / size.a + 0.5 : -p.b / size.b + 0.5);
            v = Exceeds(n.a, n.b) ? p.c / size.c + 0.5 : -p.b / size.b + 0.5;
            break;
        default:
            return std::nullopt;
        }
        break;
    }
    case TProjection::Sphere: {
        const TVektor d = (point - frame.Origin).Normalized();
        // The angle is measured from the negative Y axis, so v grows from 0 there through 0.5 at
        // the equator to 1 at positive Y. Only the direction from the origin counts, not the
        // distance.
        const double a = SafeAcos(Dot(frame.Y, -d));
        v = a / geom::Pi;
        // Near the poles the longitude is undefined.
        constexpr double PoleBand = 0.01;
        if (v > 1.0 - PoleBand || v < PoleBand) {
            u = v;
        } else {
            // Dividing by sin(a), the length of d's part across the Y axis, leaves the cosine of
            // the longitude. The arc cosine covers only half a turn, so the next line picks the
            // side: 0.25 stays 0.25 or becomes 0.75.
            const double u0 = SafeAcos(Dot(frame.X, d) / std::sin(a)) / geom::TwoPi;
            u = Dot(CrossProduct(frame.Y, frame.X), d) > 0 ? u0 : 1.0 - u0;
        }
        break;
    }
    case TProjection::Cylinder: {
        // The cylinder's axis is the frame's Y axis; the point is moved radially onto the mantle.
        const TVektor p = frame.WorldToLocal(point);
        const TVektor n = TVektor(p.a, 0, p.c).Normalized();
        const double radius = Placement.Radius, height = Placement.Height;
        const TVektor q(radius * n.a, p.b, radius * n.c);
        if (!std::isfinite(q.a / radius)) return std::nullopt; // no cylinder to map onto
        // The frame's origin lies at half height: with height 4, a point at q.b = 1 gives v =
        // 0.75.
        v = (height / 2.0 + q.b) / height;
        u = SafeAcos(q.a / radius) / geom::TwoPi;
        // The arc cosine gives 0 to 0.5 for both halves of the mantle; the sign of q.c tells them
        // apart, so 0.25 becomes 0.75 on this half.
        if (q.c >= 0) u = 1.0 - u;
        break;
    }
    default:
        return std::nullopt;
    }
    // Catches divisions by a zero image extent or cylinder height.
    if (!std::isfinite(u) || !std::isfinite(v)) return std::nullopt;
    return TVektor2D(u, v);
}

bool TMapping::PlaceOnBody(const TBox& bounds, const TKoordSystem& bodyFrame,
                           const std::function<TBox(const TKoordSystem&)>& boxInFrame) {
    const auto& [worldMin, worldMax] = bounds;
    TRechtsKoordSystem& frame = Placement.Frame;
    // The frame must be set before boxInFrame is called, because the box is measured in it. It
    // keeps this new value even when the method returns false.
    frame = TKoordSystem((worldMin + worldMax) / 2.0, bodyFrame.X, bodyFrame.Y, bodyFrame.Z);
    auto empty = [](double extent) { return extent <= DirectionTolerance; };
    switch (Projection) {
    case TProjection::Plane: {
        const auto [min, max] = boxInFrame(frame);
        const TVektor extent = max - min;
        if (KeepAspect) {
            // The image's height over its width in the chosen plane.
            double across = 0, along = 0;
            switch (Placement.Plane) {
            case TMappingPlane::XY:
                across = extent.b, along = extent.a;
                break;
            case TMappingPlane::YZ:
                across = extent.b, along = extent.c;
                break;
            case TMappingPlane::XZ:
                across = extent.c, along = extent.a;
                break;
            default:
                // Equal values pass the test for empty extents and make TilingY equal to TilingX.
                across = along = 1.0;
                break; // no coordinates to keep in proportion
            }
            if (empty(across) || empty(along)) {
                CloseBitmap();
                return false;
            }
            // In the XY plane, TilingX = 2 with extents 4 along X and 2 along Y gives TilingY = 1,
            // so each tile measures 2 by 2.
            TilingY = TilingX * across / along;
        }
        ImageSize = extent;
        break;
    }
    case TProjection::Sphere:
        if (KeepAspect) TilingY = TilingX;
        break;
    case TProjection::Cylinder: {
        const TVektor min = frame.WorldToLocal(worldMin), max = frame.WorldToLocal(worldMax);
        Placement.Radius = max.a - min.a;
        Placement.Height = max.b - min.b;
        if (KeepAspect) {
            // The difference of the transformed corners can be negative when the body's axes are
            // turned against the world's, so its magnitude is tested.
            if (empty(std::fabs(Placement.Radius))) {
                CloseBitmap();
                return false;
            }
            TilingY = TilingX * (Placement.Height / Placement.Radius) * geom::TwoPi;
        }
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace ot
