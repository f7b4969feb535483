/*
 * Finds a program by name and starts it detached from this process. StartProgram relies on
 * FindProgram for the file, builds the argument vector from it and spawns through a short-lived
 * child whose exit code tells whether the spawn worked. No state is kept between calls.
 */
#include "platform/system/process.h"

#include "platform/system/data_files.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ot {
namespace {

namespace fs = std::filesystem;

// A folder can carry the execute bit too, so the regular file test is needed beside access().
bool IsExecutableFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
}

bool EndsWithExe(std::string_view name) {
    if (name.size() < 4) return false;
    auto tail = name.substr(name.size() - 4);
    return tail[0] == '.' && (tail[1] | 0x20) == 'e' && (tail[2] | 0x20) == 'x' && (tail[3] | 0x20) == 'e';
}

// The names to try for one given name: as given, then without ".exe".
std::vector<std::string> Candidates(std::string_view name) {
    // "viewer.EXE" yields "viewer.EXE" and then "viewer"; the length test keeps a bare ".exe" from
    // yielding an empty name.
    std::vector<std::string> names{std::string(name)};
    if (EndsWithExe(name) && name.size() > 4) names.emplace_back(name.substr(0, name.size() - 4));
    return names;
}

} // namespace

std::optional<fs::path> FindProgram(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const auto names = Candidates(name);
    if (fs::path(name).has_parent_path()) {
        for (const auto& n : names)
            if (IsExecutableFile(n)) return fs::path(n);
        return std::nullopt;
    }
    for (const auto& n : names)
        if (auto beside = ProgramDirectory() / n; IsExecutableFile(beside)) return beside;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        auto end = dirs.find(':');
        auto dir = dirs.substr(0, end);
        dirs = end == std::string_view::npos ? std::string_view{} : dirs.substr(end + 1);
        if (dir.empty()) continue; // an empty entry would mean the current directory: not searched
        // Both spellings are tried in one folder before the next, so an earlier folder wins even
        // with the shortened name.
        for (const auto& n : names)
            if (auto p = fs::path(dir) / n; IsExecutableFile(p)) return p;
    }
    return std::nullopt;
}

bool StartProgram(std::string_view name, const std::vector<std::string>& arguments) {
    auto program = FindProgram(name);
    if (!program) return false;
    std::string file = program->string();
    std::vector<std::string> args{file};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // The pointers refer into args, which must not change or go away before the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // Spawned through an intermediate child that ends at once, so the started program is never
    // left as a zombie of ours and outlives us.
    pid_t middle = ::fork();
    if (middle < 0) return false;
    if (middle == 0) {
        ::setsid();
        pid_t child = 0;
        // The exit code carries the spawn's result to the parent; _exit skips the exit handlers
        // and stream buffers copied from the parent.
        int rc = ::posix_spawn(&child, file.c_str(), nullptr, nullptr, argv.data(), environ);
        ::_exit(rc == 0 ? 0 : 1);
    }
    int status = 0;
    // Waits for the intermediate child alone, and again when a signal interrupts the wait.
    while (::waitpid(middle, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace ot
