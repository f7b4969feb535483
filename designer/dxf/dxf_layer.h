#pragma once
// TDxfLayer: a layer of the drawing while it is imported: its name as the file spells it, the
// triangles that land on it and the colour its table entry gives. Each one becomes a layer
// body of the scene when the import succeeds.

#include "core/geometry/vektor.h"
#include "designer/dxf/dxf_mesh.h"

#include <optional>
#include <string>

namespace ot {

struct TDxfLayer {
    explicit TDxfLayer(std::string name) : Name(std::move(name)) {}

    std::string Name; // the file's bytes
    TDxfMesh Mesh;
    std::optional<TVektor> Color;
};

} // namespace ot
