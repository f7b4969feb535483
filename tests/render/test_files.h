/*
 * Setup happens in constructors and is undone in destructors, so the folder and the size limit
 * last as long as their objects. A view reads its file once, on construction, and misses later
 * changes. The size limit and signal handling apply to the whole process, other threads included.
 */
#pragma once
// A scratch folder and a little-endian view of a whole file, for the tests of file writers.

#include "platform/system/file_io.h"

#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace ot::test {

struct TTestDir {
    std::filesystem::path Path;
    TTestDir() {
        // mkdtemp replaces the X's in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "ot-render-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
    }
    ~TTestDir() {
        // With an error code, remove_all reports filesystem errors without throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    std::size_t Entries() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(Path), std::filesystem::directory_iterator()));
    }
};

struct TFileView {
    std::vector<std::uint8_t> Bytes;
    explicit TFileView(const std::filesystem::path& p)
        : Bytes(ReadFileBytes(p).value_or(std::vector<std::uint8_t>{})) {}
    // Offsets need no alignment. A read past the end gives 0: with 10 bytes, U32(6) is the last
    // that fits.
    std::uint32_t U32(std::size_t at) const {
        std::uint32_t v = 0;
        if (at + 4 <= Bytes.size()) std::memcpy(&v, Bytes.data() + at, 4);
        return v;
    }
    std::uint16_t U16(std::size_t at) const {
        std::uint16_t v = 0;
        if (at + 2 <= Bytes.size()) std::memcpy(&v, Bytes.data() + at, 2);
        return v;
    }
    std::string Id(std::size_t at) const {
        return at + 4 <= Bytes.size() ? std::string(Bytes.begin() + at, Bytes.begin() + at + 4) : "";
    }
};

// While it lives, writes beyond the given file size fail (instead of stopping the process),
// as on a full disk.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &Saved);
        OldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit changes; keeping the hard one lets the destructor raise it again
        // without privileges.
        struct rlimit limit = Saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &Saved);
        // Restored last, so the signal stays ignored while the lowered limit is in force.
        std::signal(SIGXFSZ, OldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    struct rlimit Saved {};
    void (*OldHandler)(int) = nullptr;
};

} // namespace ot::test
