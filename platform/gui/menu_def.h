#pragma once
// A menu as a declarative table: popups of items with their command ids and texts ("&" marks
// the mnemonic). Items without a mnemonic get the first free letter, so every entry can be
// reached with Alt and letters.

#include "platform/gui/command.h"

#include <string>
#include <vector>

namespace ot {

struct TMenuItemDef {
    std::string Text{};
    TCommandId Command{};
    std::vector<TMenuItemDef> Items{}; // non-empty: a popup
    bool Separator = false;
    bool RightAligned = false; // a popup drawn at the right end of the menu bar
    std::string Artwork{};     // a picture shown beside the text, none when empty
    bool IsPopup() const { return !Items.empty(); }
};

struct TMenuDef {
    std::vector<TMenuItemDef> Popups;
};

inline TMenuItemDef MenuItem(TCommandId command, std::string text) {
    return {.Text = std::move(text), .Command = command};
}
inline TMenuItemDef MenuPopup(std::string text, std::vector<TMenuItemDef> items, bool right = false) {
    return {.Text = std::move(text), .Items = std::move(items), .RightAligned = right};
}
inline TMenuItemDef MenuSeparator() { return {.Separator = true}; }

// The texts of one menu level with a mnemonic for every entry: an entry that has none gets the
// first letter not yet taken by another entry of the level (UTF-8 aware, case-insensitive).
std::vector<std::string> WithMnemonics(const std::vector<std::string>& texts);

} // namespace ot
