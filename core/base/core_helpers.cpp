/*
 * Independent helpers for comparing text, probing paths and holding a range-checked value.
 */
#include "core/base/core_helpers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

namespace ot {

int CommonPrefixEnd(std::string_view s, std::string_view t) {
    // An empty string makes this -1, which is then returned.
    int last = static_cast<int>(std::min(s.size(), t.size())) - 1;
    for (int i = 0; i <= last; ++i) {
        // The first i characters differ ignoring case exactly when character i - 1 is the first difference.
        if (i > 0 && std::tolower(static_cast<unsigned char>(s[static_cast<std::size_t>(i - 1)])) !=
                         std::tolower(static_cast<unsigned char>(t[static_cast<std::size_t>(i - 1)])))
            return i;
    }
    return last;
}

bool DirectoryExists(const std::filesystem::path& path) {
    std::error_code ec;
    // Errors give false, not an exception.
    return std::filesystem::is_directory(path, ec);
}

bool FileExists(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // Opening a directory can succeed on Linux, so it is ruled out here.
    return file.is_open() && !std::filesystem::is_directory(path);
}

double Log2(double x) { return std::log(x) / std::log(2.0); }

bool TLuftbrechungszahl::Set(double x) {
    // The negated test also rejects NaN; a rejected value leaves Value unchanged.
    if (!(x >= Min && x <= Max)) return false;
    Value = x;
    return true;
}

} // namespace ot
