// What both fuzzers build their sample inputs from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace ot::fuzz {

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Group codes and their values as the lines of a drawing.
inline std::string Pairs(std::initializer_list<std::pair<int, std::string>> pairs) {
    std::string text;
    for (const auto& [code, value] : pairs) text += std::to_string(code) + "\n" + value + "\n";
    return text;
}

// A polyface mesh on layer "Netz": its four corners and its first face, a triangle with a hidden
// edge. The caller adds further faces and the SEQEND.
inline std::string PolyfaceMeshStart() {
    std::string text = Pairs({{0, "POLYLINE"}, {8, "Netz"}, {66, "1"}, {70, "64"}, {71, "4"}, {72, "2"}});
    for (auto [x, y, z] : {std::tuple{"0", "0", "0"}, {"5", "0", "0"}, {"5", "5", "0"}, {"0", "5", "3"}})
        text += Pairs({{0, "VERTEX"}, {8, "Netz"}, {10, x}, {20, y}, {30, z}, {70, "192"}});
    return text + Pairs({{0, "VERTEX"},
                         {8, "Netz"},
                         {10, "0"},
                         {20, "0"},
                         {30, "0"},
                         {70, "128"},
                         {71, "1"},
                         {72, "2"},
                         {73, "3"},
                         {74, "-4"}});
}

} // namespace ot::fuzz
