/*
 * Turns a bare file name into a path by trying the current directory, the user's data folder and
 * the shipped folder in that order, copying a shipped file to the user's folder when it is found
 * there first.
 */
#include "platform/system/data_files.h"

#include <cstdlib>
#include <system_error>

namespace ot {
namespace {

std::filesystem::path& ShippedOverride() {
    static std::filesystem::path dir;
    return dir;
}

} // namespace

std::filesystem::path ProgramDirectory() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

void SetShippedDataDirectory(std::filesystem::path dir) { ShippedOverride() = std::move(dir); }

std::filesystem::path ShippedDataDirectory() {
    // Setting an empty path brings back the lookup beside the program.
    if (!ShippedOverride().empty()) return ShippedOverride();
    auto dir = ProgramDirectory();
    std::error_code ec;
    // Installed: <prefix>/bin/program and <prefix>/share/orvalis-tavo; build tree: build/bin and build/data.
    if (auto installed = dir.parent_path() / "share" / "orvalis-tavo";
        std::filesystem::is_directory(installed, ec))
        return installed;
    return dir.parent_path() / "data";
}

std::filesystem::path UserDataDirectory() {
    // A variable that is set but empty counts as unset.
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = ".";
    return base / "orvalis-tavo";
}

std::filesystem::path ResolveDataFile(const std::filesystem::path& name) {
    if (name.empty() || name.has_parent_path()) return name;
    std::error_code ec;
    if (std::filesystem::exists(name, ec)) return name;
    auto user = UserDataDirectory() / name;
    if (std::filesystem::exists(user, ec)) return user;
    auto shipped = ShippedDataDirectory() / name;
    if (std::filesystem::exists(shipped, ec)) {
        std::filesystem::create_directories(user.parent_path(), ec);
        // A file that appeared at the destination since the check above is kept, and that is no
        // error. If the copy fails, the shipped path is returned so the file can still be opened.
        std::filesystem::copy_file(shipped, user, std::filesystem::copy_options::skip_existing, ec);
        if (!ec) return user;
        return shipped;
    }
    // Found nowhere: the path returned does not exist yet, and its folder may not either.
    return user;
}

} // namespace ot
