#pragma once
// TDxfInsert: an INSERT, the placement of a block: where its base point goes, its scale, its
// rotation about the z axis and the coordinate system of its extrusion direction.

#include "core/geometry/vektor.h"
#include "designer/dxf/dxf_transform.h"

#include <string>

namespace ot {

struct TDxfLayer;

struct TDxfInsert {
    // The map from the block's coordinates, whose base point is given, to the coordinates the
    // insert lies in: scaled about the base point, turned, moved to the insertion point, put
    // into the extrusion's system and raised by the elevation along z.
    TDxfTransform Placement(const TVektor& base) const;

    std::string Block; // the file's bytes
    TVektor Point;
    TVektor Scale{1, 1, 1};
    double Rotation = 0; // degrees
    TVektor Extrusion{0, 0, 1};
    bool HasExtrusion = false;
    double Elevation = 0;
    // The layer the copies of the block's layer-0 entities go to; one on layer 0 itself hands
    // on the layer of the insert that places its block.
    TDxfLayer* Layer = nullptr;
    bool OnLayerZero = false;
};

} // namespace ot
