#pragma once
// Whole-file reading and the one routine through which every file is saved.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ot {

enum class TBackup { None, Keep };
// Whether a save waits until its bytes are on the disk before it puts the file in place. Only a
// file that is saved again before anything relies on it (a blank image made to be filled) may
// skip that wait.
enum class TFlush { Wait, Skip };

// Why a save did not put the file in place.
enum class TSaveFailure {
    None,
    NameTooLong,       // the name is longer than the file system allows
    FolderMissing,     // the folder does not exist
    FolderNotWritable, // the folder or the file may not be written
    DiskFull,          // no space is left
    Other,
};

// The outcome of a save: true when the file is in place, else the reason it is not.
struct TSaveStatus {
    TSaveFailure Failure = TSaveFailure::None;
    explicit operator bool() const { return Failure == TSaveFailure::None; }
};

// The reason a failed file-system call gives, from its errno value.
TSaveFailure SaveFailureFromErrno(int error);

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path);

// Writes a temporary file of a short unique name beside the target, flushes and checks it, then
// (with TBackup::Keep) moves an existing target to the same name with the extension ".bak" and
// the new file into place. A target that is a symbolic link is followed to the file it names,
// which is written (its ".bak" beside it) while the link stays. Fails, with the target as it
// was, when any step fails.
TSaveStatus SaveFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                     TBackup backup = TBackup::None, TFlush flush = TFlush::Wait);

// The name a kept backup of the target gets: the extension replaced by ".bak".
std::filesystem::path BackupPath(const std::filesystem::path& target);

// The mkstemp pattern of a temporary file beside the target, of a short name whatever the
// target's name.
std::string TemporaryPattern(const std::filesystem::path& target);

// The file a save of the path writes: the path itself, or the final target of the symbolic
// links it names (also one that does not exist yet).
std::filesystem::path SaveTarget(const std::filesystem::path& path);

} // namespace ot
