#pragma once
// Where a data file named in the settings is found. A bare name (no folder) means the current
// directory, then $XDG_DATA_HOME/orvalis-tavo/ (default ~/.local/share), which is filled from
// the shipped copy on first use. Nothing is ever written into the installation.

#include <filesystem>
#include <string_view>

namespace ot {

// The folder of the shipped copies: <prefix>/share/orvalis-tavo beside the running program,
// or the one set here (the build tree and tests set it).
void SetShippedDataDirectory(std::filesystem::path dir);
std::filesystem::path ShippedDataDirectory();

std::filesystem::path UserDataDirectory();

// The path under which the named file is to be opened. A name with a folder is returned as it is.
std::filesystem::path ResolveDataFile(const std::filesystem::path& name);

// The folder of the running program.
std::filesystem::path ProgramDirectory();

} // namespace ot
