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

namespace {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

bool SaveFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, TBackup backup) {
    std::filesystem::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    std::string pattern = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) return false;
    std::filesystem::path temp = pattern;
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    std::error_code ec;
    if (ok) {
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
        ok = std::filesystem::file_size(temp, ec) == bytes.size() && !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    // The old file is kept under a temporary link until the new one is in place, so that a
    // failure at any step leaves the target and an earlier ".bak" as they were.
    std::filesystem::path keptOld;
    if (backup == TBackup::Keep && std::filesystem::exists(target, ec)) {
        keptOld = temp;
        keptOld += ".old";
        if (::link(target.c_str(), keptOld.c_str()) != 0) {
            std::filesystem::copy_file(target, keptOld, std::filesystem::copy_options::overwrite_existing,
                                       ec);
            if (ec) {
                std::filesystem::remove(temp, ec);
                return false;
            }
        }
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        std::filesystem::remove(temp, ec);
        if (!keptOld.empty()) std::filesystem::remove(keptOld, ec);
        return false;
    }
    if (!keptOld.empty()) {
        auto bak = BackupPath(target);
        if (bak == target || ::rename(keptOld.c_str(), bak.c_str()) != 0)
            std::filesystem::remove(keptOld, ec);
    }
    return true;
}

} // namespace ot
