/*
 * Keeps a block's bodies by layer: Bodies owns them, BodyByLayer finds them.
 */
#include "designer/dxf/dxf_block.h"

namespace ot {

TDxfBlockKoerper* TDxfBlock::FindBody(std::string_view layer) {
    auto it = BodyByLayer.find(std::string(layer));
    return it == BodyByLayer.end() ? nullptr : it->second;
}

TDxfBlockKoerper& TDxfBlock::AppendBody(std::string layer) {
    auto body = std::make_unique<TDxfBlockKoerper>();
    body->Layer = std::move(layer);
    body->OnLayerZero = body->Layer == DxfLayerZero;
    // Each body is allocated on its own, so the indexed pointer and the returned reference survive
    // growth of Bodies.
    TDxfBlockKoerper& added = *Bodies.emplace_back(std::move(body));
    BodyByLayer.emplace(added.Layer, &added);
    return added;
}

} // namespace ot
