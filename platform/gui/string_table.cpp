/*
 * Keeps one process-wide table of texts by number, created on first use, which LoadString reads
 * and SetProgramStrings replaces whole.
 */
#include "platform/gui/string_table.h"

namespace ot {
namespace {

TStringTable& Current() {
    static TStringTable table;
    return table;
}

} // namespace

TStringTable::TStringTable(std::initializer_list<std::pair<int, std::string_view>> entries) {
    for (const auto& [id, text] : entries) Texts[id] = std::string(text);
}

void TStringTable::Merge(const TStringTable& other) {
    for (const auto& [id, text] : other.Texts) Texts[id] = text;
}

const std::string& TStringTable::Get(int id) const {
    static const std::string Empty;
    auto it = Texts.find(id);
    return it == Texts.end() ? Empty : it->second;
}

// References got earlier from LoadString may dangle after this, so callers must fetch their texts
// again.
void SetProgramStrings(TStringTable table) { Current() = std::move(table); }
const TStringTable& ProgramStrings() { return Current(); }
const std::string& LoadString(int id) { return Current().Get(id); }

} // namespace ot
