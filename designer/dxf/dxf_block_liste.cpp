#include "designer/dxf/dxf_block_liste.h"

namespace ot {

std::string TDxfBlockListe::Key(std::string_view name) {
    std::string key(name);
    for (char& c : key)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return key;
}

TDxfBlock* TDxfBlockListe::Find(std::string_view name) const {
    auto it = FirstByName.find(Key(name));
    return it == FirstByName.end() ? nullptr : it->second;
}

TDxfBlock& TDxfBlockListe::Append(std::unique_ptr<TDxfBlock> block) {
    TDxfBlock& added = *Blocks.emplace_back(std::move(block));
    // A later block of the same name is kept but never found.
    FirstByName.emplace(Key(added.Name), &added);
    return added;
}

} // namespace ot
