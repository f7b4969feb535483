/*
 * Checks TRiffWriter by comparing the bytes that end up on disk. A writer is created for a target
 * path, chunks are opened and ascended from the inside outwards, and Commit puts the result in
 * place. Until then the target must stay as it was, so the tests also read it after a dropped or
 * failed writer and count the folder's entries to find leftover temporary files.
 */
#include "platform/system/file_io.h"
#include "platform/system/riff_writer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace ot {
namespace {

namespace fs = std::filesystem;

struct TRiffDir {
    fs::path Path;
    TRiffDir() {
        std::string pattern = (fs::temp_directory_path() / "ot-riff-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
    }
    ~TRiffDir() {
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
    // Counts the top level only, hidden names included, so a temporary file left behind raises the
    // number.
    std::size_t Entries() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(Path), fs::directory_iterator()));
    }
};

std::span<const std::uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// An unreadable file gives a text that no test expects, so it shows as a mismatch instead of an
// access to an empty optional.
std::string FileText(const fs::path& p) {
    auto bytes = ReadFileBytes(p);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

TEST(RiffWriter, NestedChunksGetTheirSizesAndOddOnesArePadded) {
    TRiffDir dir;
    auto target = dir.Path / "a.riff";
    auto w = TRiffWriter::Create(target);
    ASSERT_TRUE(w);
    auto riff = w->CreateRiff("TEST");
    auto list = w->CreateList("abcd");
    auto odd = w->CreateChunk("odd ", 99); // a wrong size is corrected by the ascend
    ASSERT_TRUE(riff && list && odd);
    EXPECT_TRUE(w->Write(Bytes("xyz")));
    EXPECT_TRUE(w->Ascend(*odd));
    // 12 bytes of RIFF header with its type, 12 of LIST, 8 of chunk header, 3 of data and 1 of
    // padding make 36.
    EXPECT_EQ(w->Position(), 36u); // the pad byte follows the three bytes
    EXPECT_TRUE(w->Ascend(*list));
    EXPECT_TRUE(w->Ascend(*riff));
    EXPECT_FALSE(fs::exists(target)); // nothing is in place before the commit
    EXPECT_TRUE(w->Commit());

    using namespace std::string_literals;
    // The odd chunk states 3 without its pad byte, but its parents count the pad: LIST holds 4 + 8
    // + 3 + 1 = 16 (0x10), RIFF 4 + 8 + 16 = 28 (0x1c). The s suffix keeps the zero bytes in the
    // text.
    EXPECT_EQ(FileText(target), "RIFF\x1c\0\0\0TESTLIST\x10\0\0\0abcdodd \x03\0\0\0xyz\0"s);
    EXPECT_EQ(dir.Entries(), 1u);
}

TEST(RiffWriter, SeekingBackPatchesWithoutMovingTheEnd) {
    TRiffDir dir;
    auto target = dir.Path / "b.riff";
    auto w = TRiffWriter::Create(target);
    ASSERT_TRUE(w);
    // Leaves bytes 0 to 7 free for the header of "head", which is written last; "data" then ends
    // at 8 + 8 + 4 = 20.
    ASSERT_TRUE(w->Seek(8));
    auto data = w->CreateChunk("data");
    ASSERT_TRUE(data && w->Write(Bytes("1234")) && w->Ascend(*data));
    const std::uint32_t end = w->Position();
    ASSERT_TRUE(w->Seek(0));
    auto head = w->CreateChunk("head", 0);
    ASSERT_TRUE(head);
    ASSERT_TRUE(w->Seek(end));
    ASSERT_TRUE(w->Commit());
    using namespace std::string_literals;
    // The text is split because 1234 directly after \x00 would be read as more digits of the hex
    // escape.
    EXPECT_EQ(FileText(target), "head\0\0\0\0data\x04\0\0\x00"s + "1234");
}

TEST(RiffWriter, UncommittedOrFailedFileLeavesTheTargetAsItWas) {
    TRiffDir dir;
    auto target = dir.Path / "c.riff";
    std::ofstream(target) << "old";
    {
        auto w = TRiffWriter::Create(target);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->Write(Bytes("new")));
    } // dropped without commit
    EXPECT_EQ(FileText(target), "old");
    EXPECT_EQ(dir.Entries(), 1u);

    // A write that the file size limit refuses fails, and so does every later step.
    struct rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default this signal ends the process; once ignored, a write past the limit returns an
    // error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto w = TRiffWriter::Create(target);
    ASSERT_TRUE(w);
    std::string big(100, 'x');
    // Kept for later, since the limit holds for the whole process until it is put back.
    bool wrote = w->Write(Bytes(big));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(wrote);
    EXPECT_FALSE(w->Ok());
    EXPECT_FALSE(w->Write(Bytes("a")));
    EXPECT_FALSE(w->Commit());
    EXPECT_EQ(FileText(target), "old");
    EXPECT_EQ(dir.Entries(), 1u);

    EXPECT_FALSE(TRiffWriter::Create(dir.Path / "missing" / "d.riff"));
}

// A video of a name as long as the file system allows is written (its temporary name is short),
// and one written through a symbolic link goes to the file the link names.
TEST(RiffWriter, LongestNamesAndSymbolicLinksAreWritten) {
    TRiffDir dir;
    const std::size_t limit = static_cast<std::size_t>(::pathconf(dir.Path.c_str(), _PC_NAME_MAX));
    const fs::path longest = dir.Path / (std::string(limit - 4, 'v') + ".avi");
    auto w = TRiffWriter::Create(longest);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Write(Bytes("lang")) && w->Commit());
    EXPECT_EQ(FileText(longest), "lang");

    fs::create_directories(dir.Path / "echt");
    // The link is relative to its own folder, and the file it names does not exist before the
    // commit.
    fs::create_symlink("echt/film.avi", dir.Path / "film.avi");
    w = TRiffWriter::Create(dir.Path / "film.avi");
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->Write(Bytes("film")) && w->Commit());
    EXPECT_TRUE(fs::is_symlink(dir.Path / "film.avi"));
    EXPECT_EQ(FileText(dir.Path / "echt" / "film.avi"), "film");
    EXPECT_EQ(dir.Entries(), 3u);
}

} // namespace
} // namespace ot
