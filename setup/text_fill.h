#pragma once
// Fills the placeholders "%s" and "%d" of a text in order with the given values.

#include <initializer_list>
#include <string>
#include <string_view>

namespace ot::setup {

inline std::string FillText(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    auto next = values.begin();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'd')) {
            if (next != values.end()) out += *next++;
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace ot::setup
