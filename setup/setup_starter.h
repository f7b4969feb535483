#pragma once
// What the starter does apart from its windows: the installation description's path, unpacking
// the installation program into a folder of its own and starting it there.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "setup/program_check.h"

namespace ot::setup {

// The starter's texts by their ids.
namespace StarterText {
inline constexpr int Caption = 1;       // "HOLMVARD Setup"
inline constexpr int NoMemory = 3000;   // "Zu wenig Arbeitsspeicher!"
inline constexpr int LoadFailed = 3001; // "Fehler beim Laden von "SETUP.EXE"!"
inline constexpr int Damaged = 3002;    // "Datei "SETUP.EXE" ist beschädigt!"
} // namespace StarterText

inline constexpr std::string_view DefaultDescription = "SETUP.INF";
// Only this many characters of a description name count.
inline constexpr std::size_t MaxDescriptionName = 13;
// Put before the description's path in the installation program's argument.
inline constexpr char DescriptionMarker = '@';

// The description named on the command line (or SETUP.INF) in the starter's folder.
std::filesystem::path DescriptionPath(const std::filesystem::path& starterFolder, std::string_view argument);

// The unpacked installation program in a folder that only the user may enter.
struct TUnpackedProgram {
    std::filesystem::path Folder, Program;
};

// Unpacks into a new folder under base: 0 on success, else the text id of the failure
// (Damaged for a stream that does not unpack to the program of the check, LoadFailed when the
// file cannot be made or written whole). On failure nothing is left behind.
int ExtractInstaller(std::span<const std::uint8_t> packed, const TProgramCheck& check,
                     const std::filesystem::path& base, TUnpackedProgram& out);
// Removes the program and its folder.
void RemoveUnpacked(const TUnpackedProgram& unpacked);

// Starts the program with the marked description path as its one argument; null when it cannot
// be started.
std::optional<pid_t> StartInstaller(const TUnpackedProgram& unpacked,
                                    const std::filesystem::path& description);

// The description path from the installation program's argument (with or without the marker).
std::filesystem::path DescriptionFromArgument(std::string_view argument);

} // namespace ot::setup
