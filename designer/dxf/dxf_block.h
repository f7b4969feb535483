#pragma once
// TDxfBlock: a block of the BLOCKS section, the entities it holds per layer and the inserts
// nested in it, kept until the import ends; only its inserted copies reach the scene.

#include "core/geometry/vektor.h"
#include "designer/dxf/dxf_insert.h"
#include "designer/dxf/dxf_mesh.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ot {

struct TDxfLayer;

// The name of the layer whose entities take the layer of the insert.
inline constexpr std::string_view DxfLayerZero = "0";

// The entities of one layer inside a block.
struct TDxfBlockKoerper {
    std::string Layer; // the file's bytes
    TDxfMesh Mesh;
    // The drawing's layer of that name, and whether copies go to the insert's layer instead.
    TDxfLayer* Target = nullptr;
    bool OnLayerZero = false;
};

class TDxfBlock {
public:
    explicit TDxfBlock(std::string name) : Name(std::move(name)) {}

    // The entity body of the layer (matched by whole name); null when there is none yet.
    TDxfBlockKoerper* FindBody(std::string_view layer);
    TDxfBlockKoerper& AppendBody(std::string layer);

    std::string Name; // the file's bytes
    TVektor Base;
    // An external reference: its inserts add nothing.
    bool External = false;
    std::vector<std::unique_ptr<TDxfBlockKoerper>> Bodies;
    std::vector<TDxfInsert> Inserts;
    // Set while the block's inserts are expanded, so that a block that inserts itself is found.
    bool Expanding = false;

private:
    std::unordered_map<std::string, TDxfBlockKoerper*> BodyByLayer;
};

} // namespace ot
