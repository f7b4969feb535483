/*
 * Composes an insert's map from factors that apply right to left: with base x 1, scale 2 and point
 * x 5, x 2 becomes 7.
 */
#include "designer/dxf/dxf_insert.h"

#include "designer/dxf/dxf_geometry.h"

namespace ot {

TDxfTransform TDxfInsert::Placement(const TVektor& base) const {
    const TDxfTransform axes = HasExtrusion ? DxfArbitraryAxes(Extrusion) : TDxfTransform();
    return TDxfTransform::Translation({0, 0, Elevation}) * axes * TDxfTransform::Translation(Point) *
           TDxfTransform::RotationZ(Rotation * geom::Pi / 180.0) * TDxfTransform::Scaling(Scale) *
           TDxfTransform::Translation(-base);
}

} // namespace ot
