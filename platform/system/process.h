#pragma once
// Starting another program with an argument list, never through a shell, and finding it: a bare
// name is looked for beside the running program, then on PATH; a trailing ".exe" is dropped.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ot {

// The executable a program name stands for, or null when there is none. A name with a folder is
// taken as it is (after dropping ".exe" when only the shorter name exists).
std::optional<std::filesystem::path> FindProgram(std::string_view name);

// Starts the program found for the name with the arguments and does not wait for it. False when
// no program was found or it could not be started.
bool StartProgram(std::string_view name, const std::vector<std::string>& arguments);

} // namespace ot
