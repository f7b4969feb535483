#pragma once
// SETUP.INF: what the installation program installs. Sections of "key=value" lines; ';' starts a
// comment line.
//   [Setup]      Produkt=<name>, Ziel=<default target folder, ~ for the home folder>
//   [Dateien]    <path below the description's folder>=<path below the target folder>
//   [Programme]  <program in bin/>=<name shown>;<comment>   (a desktop entry each)
// No path may lead outside its folder: absolute paths, ".." and links pointing out are refused.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ot::setup {

struct TCopyEntry {
    std::filesystem::path Source, Target; // relative
};
struct TProgramEntry {
    std::string Program, Name, Comment;
};
struct TSetupInf {
    std::string Product;
    std::string Target;
    std::vector<TCopyEntry> Files;
    std::vector<TProgramEntry> Programs;
};

// The description, or null with the reason in German.
std::optional<TSetupInf> ParseSetupInf(std::string_view text, std::string& error);
std::optional<TSetupInf> ReadSetupInf(const std::filesystem::path& file, std::string& error);

// A relative path that stays below its folder: not empty, not absolute, no "..".
bool StaysInside(const std::filesystem::path& relative);
// The path below the folder, null when it or a link on its way leads outside.
std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& folder,
                                                  const std::filesystem::path& relative);

// "~" and "~/..." name the home folder.
std::filesystem::path ExpandHome(std::string_view path);

} // namespace ot::setup
