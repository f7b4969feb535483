#include "platform/system/file_io.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace ot {

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    std::error_code ec;
    auto size = std::filesystem::file_size(path, ec);
    if (!ec) bytes.reserve(size);
    std::uint8_t chunk[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    return bytes;
}

std::filesystem::path BackupPath(const std::filesystem::path& target) {
    auto bak = target;
    bak.replace_extension(".bak");
    return bak;
}

std::filesystem::path SaveTarget(const std::filesystem::path& path) {
    // As many links as the system itself follows before it gives up.
    constexpr int MaxLinks = 40;
    std::filesystem::path file = path;
    std::error_code ec;
    for (int i = 0; i < MaxLinks && std::filesystem::is_symlink(std::filesystem::symlink_status(file, ec));
         ++i) {
        std::filesystem::path link = std::filesystem::read_symlink(file, ec);
        if (ec) break;
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    return file;
}

std::string TemporaryPattern(const std::filesystem::path& target) {
    // Short whatever the target's name, so that a target whose name takes all the file system
    // allows can still be written; mkstemp makes the name unique and creates the file exclusively.
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    return (dir / ".ot-XXXXXX").string();
}

TSaveFailure SaveFailureFromErrno(int error) {
    switch (error) {
    case ENAMETOOLONG:
        return TSaveFailure::NameTooLong;
    case ENOENT:
    case ENOTDIR:
        return TSaveFailure::FolderMissing;
    case EACCES:
    case EPERM:
    case EROFS:
        return TSaveFailure::FolderNotWritable;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return TSaveFailure::DiskFull;
    default:
        return TSaveFailure::Other;
    }
}

namespace {

constexpr const char* KeptOldSuffix = ".old";

// 0 when every byte was written, else the errno value of the failed write.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

TSaveStatus Failed(int error) { return {SaveFailureFromErrno(error)}; }

} // namespace

TSaveStatus SaveFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, TBackup backup,
                     TFlush flush) {
    const std::filesystem::path target = SaveTarget(path);
    std::string pattern = TemporaryPattern(target);
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return Failed(errno);
    std::filesystem::path temp = pattern;
    int error = WriteAll(fd, bytes);
    if (error == 0 && flush == TFlush::Wait && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    std::error_code ec;
    if (error == 0) {
        // Keep the permissions of the file being replaced.
        auto status = std::filesystem::status(target, ec);
        if (!ec && std::filesystem::exists(status))
            std::filesystem::permissions(temp, status.permissions(), ec);
        else
            std::filesystem::permissions(
                temp,
                std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                    std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                ec);
        if (std::filesystem::file_size(temp, ec) != bytes.size() || ec) error = ec ? ec.value() : EIO;
    }
    if (error != 0) {
        std::filesystem::remove(temp, ec);
        return Failed(error);
    }
    // The old file is kept under a second temporary name until the new one is in place, so that
    // a failure at any step leaves the target and an earlier ".bak" as they were.
    std::filesystem::path keptOld;
    if (backup == TBackup::Keep && std::filesystem::exists(target, ec)) {
        keptOld = temp;
        keptOld += KeptOldSuffix;
        if (::link(target.c_str(), keptOld.c_str()) != 0) {
            // A file system without hard links gets a copy. A name that exists already belongs
            // to another save under way (its temporary name was ours a moment ago): never touched.
            const int linkError = errno;
            if (linkError == EEXIST) {
                std::filesystem::remove(temp, ec);
                return Failed(linkError);
            }
            std::filesystem::copy_file(target, keptOld, ec);
            if (ec) {
                const int copyError = ec.value();
                std::filesystem::remove(temp, ec);
                std::filesystem::remove(keptOld, ec);
                return Failed(copyError);
            }
        }
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int renameError = errno;
        std::filesystem::remove(temp, ec);
        if (!keptOld.empty()) std::filesystem::remove(keptOld, ec);
        return Failed(renameError);
    }
    if (!keptOld.empty()) {
        auto bak = BackupPath(target);
        if (bak == target || ::rename(keptOld.c_str(), bak.c_str()) != 0)
            std::filesystem::remove(keptOld, ec);
    }
    return {};
}

} // namespace ot
