/*
 * Starts ffmpeg as a child process and judges success by its exit status. DecodeRgb24 lets it
 * write raw pixels to a temporary file beside the input, reads that file back and deletes it.
 */
#include "ffmpeg_decode.h"

#include "platform/system/file_io.h"

#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ot::test {

namespace {

// Runs a program with its output discarded (its errors still show).
bool Run(std::vector<std::string> args) {
    // The pointers refer to the strings in args, which live until Run returns. The list must end
    // in a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns an error number, and pid is meaningful only when that is 0.
    if (spawned != 0) return false;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool FfmpegAvailable() { return Run({"ffmpeg", "-v", "quiet", "-version"}); }

std::optional<std::vector<std::uint8_t>> DecodeRgb24(const std::filesystem::path& input) {
    auto output = input;
    output += ".rgb";
    // Every frame exactly once, whatever the frame rate says.
    if (!Run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", input.string(), "-vsync", "passthrough", "-f",
              "rawvideo", "-pix_fmt", "rgb24", output.string()}))
        return std::nullopt;
    auto bytes = ReadFileBytes(output);
    // Passing ec keeps a failed removal from throwing, so the bytes already read are still
    // returned.
    std::error_code ec;
    std::filesystem::remove(output, ec);
    return bytes;
}

} // namespace ot::test
