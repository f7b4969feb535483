#pragma once
// A program's string table: the user texts by number. Each program has its own, so one id can
// read differently in two programs.

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ot {

class TStringTable {
public:
    TStringTable() = default;
    TStringTable(std::initializer_list<std::pair<int, std::string_view>> entries);

    // Takes every entry of the other table; its texts win where both have an id.
    void Merge(const TStringTable& other);
    bool Has(int id) const { return Texts.contains(id); }
    // The text of the id, empty when the table has none.
    const std::string& Get(int id) const;

private:
    std::unordered_map<int, std::string> Texts;
};

// The table of the running program; every LoadString reads from it.
void SetProgramStrings(TStringTable table);
const TStringTable& ProgramStrings();
const std::string& LoadString(int id);

} // namespace ot
