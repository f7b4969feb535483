#include "setup/setup_starter.h"

#include "setup/packed_reader.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace ot::setup {
namespace {

constexpr mode_t ProgramMode = 0700;

// Writes the whole block; false on a short or failed write.
bool WriteAll(int fd, std::span<const std::uint8_t> block) {
    while (!block.empty()) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        block = block.subspan(std::size_t(n));
    }
    return true;
}

} // namespace

std::filesystem::path DescriptionPath(const std::filesystem::path& starterFolder, std::string_view argument) {
    std::string name(argument.empty() ? DefaultDescription : argument.substr(0, MaxDescriptionName));
    // A name, not a path: it stays in the starter's folder.
    while (!name.empty() && name.front() == '/') name.erase(name.begin());
    if (name.empty()) name = DefaultDescription;
    return starterFolder / name;
}

int ExtractInstaller(std::span<const std::uint8_t> packed, const TProgramCheck& check,
                     const std::filesystem::path& base, TUnpackedProgram& out) {
    out = {};
    if (packed.empty()) return StarterText::Damaged;
    std::string pattern = (base / "hvsXXXXXX").native();
    if (!::mkdtemp(pattern.data())) return StarterText::LoadFailed; // made with mode 0700
    const std::filesystem::path folder = pattern, program = folder / "SETUP";
    const int fd = ::open(program.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, ProgramMode);
    if (fd < 0) {
        ::rmdir(folder.c_str());
        return StarterText::LoadFailed;
    }
    TCheckSum sum;
    const TUnpackResult result = UnpackStream(packed, [fd, &sum](std::span<const std::uint8_t> block) {
        sum.Add(block);
        return WriteAll(fd, block);
    });
    const bool closed = ::close(fd) == 0;
    int error = 0;
    if (result == TUnpackResult::WriteFailed || (result == TUnpackResult::Done && !closed))
        error = StarterText::LoadFailed;
    else if (result != TUnpackResult::Done || !(sum.Result() == check))
        error = StarterText::Damaged;
    if (error) {
        RemoveUnpacked({folder, program});
        return error;
    }
    out = {folder, program};
    return 0;
}

void RemoveUnpacked(const TUnpackedProgram& unpacked) {
    if (!unpacked.Program.empty()) ::unlink(unpacked.Program.c_str());
    if (!unpacked.Folder.empty()) ::rmdir(unpacked.Folder.c_str());
}

std::optional<pid_t> StartInstaller(const TUnpackedProgram& unpacked,
                                    const std::filesystem::path& description) {
    std::string program = unpacked.Program.native();
    std::string argument = DescriptionMarker + description.native();
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    return pid;
}

std::filesystem::path DescriptionFromArgument(std::string_view argument) {
    if (!argument.empty() && argument.front() == DescriptionMarker) argument.remove_prefix(1);
    return std::filesystem::path(std::string(argument));
}

} // namespace ot::setup
