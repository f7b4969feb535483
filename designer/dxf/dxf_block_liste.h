#pragma once
// TDxfBlockListe: the blocks of one import in file order, found by name.

#include "designer/dxf/dxf_block.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ot {

class TDxfBlockListe {
public:
    // The first block in file order whose whole name matches, regardless of the case of ASCII
    // letters; null when there is none.
    TDxfBlock* Find(std::string_view name) const;
    TDxfBlock& Append(std::unique_ptr<TDxfBlock> block);
    std::size_t Size() const { return Blocks.size(); }

private:
    static std::string Key(std::string_view name);

    std::vector<std::unique_ptr<TDxfBlock>> Blocks;
    std::unordered_map<std::string, TDxfBlock*> FirstByName;
};

} // namespace ot
