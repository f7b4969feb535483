// The starter apart from its windows: where the description is looked for, unpacking into a
// private folder (a damaged stream or a failed write leave nothing and start nothing), the
// program started with its argument, the one-starter lock and the end of the wait, by the
// message or by the program's end.

#include "setup/packed_reader.h"
#include "setup/packed_writer.h"
#include "setup/setup_channel.h"
#include "setup/setup_starter.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

namespace ot::setup {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

class StarterTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "starter-testXXXXXX").native();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        Dir = pattern;
        fs::create_directory(Dir / "run");
        fs::permissions(Dir / "run", fs::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (Dir / "run").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(Dir); }
    fs::path Dir;
};

TEST_F(StarterTest, TheDescriptionIsANameInTheStartersFolder) {
    struct TCase {
        const char *Folder, *Argument, *Want;
    };
    const TCase cases[] = {
        {"/media/disk", "", "/media/disk/SETUP.INF"},
        {"/media/disk", "ANDERS.INF", "/media/disk/ANDERS.INF"},
        {"/media/disk", "SEHRLANGERNAME.INF", "/media/disk/SEHRLANGERNAM"}, // 13 characters count
        {"/", "", "/SETUP.INF"},
        {"/media/disk", "/etc/passwd", "/media/disk/etc/passwd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DescriptionPath(c.Folder, c.Argument), fs::path(c.Want)) << c.Argument;
    EXPECT_EQ(DescriptionFromArgument("@/a b/SETUP.INF"), fs::path("/a b/SETUP.INF"));
}

TEST_F(StarterTest, UnpacksIntoAFolderOnlyTheUserMayEnter) {
    const auto content = Bytes("#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/../argument\"\n");
    TUnpackedProgram unpacked;
    ASSERT_EQ(ExtractInstaller(PackStream(content), CheckOf(content), Dir, unpacked), 0);
    EXPECT_EQ(unpacked.Program.parent_path(), unpacked.Folder);
    EXPECT_EQ(unpacked.Folder.parent_path(), Dir);
    EXPECT_EQ(ModeOf(unpacked.Folder), 0700u);
    EXPECT_EQ(ModeOf(unpacked.Program), 0700u);
    EXPECT_EQ(ReadAll(unpacked.Program), std::string(content.begin(), content.end()));

    // Started with the marked path of the description as its one argument.
    const fs::path description = "/media/eine Diskette/SETUP.INF";
    auto pid = StartInstaller(unpacked, description);
    ASSERT_TRUE(pid);
    int status = 0;
    ASSERT_EQ(::waitpid(*pid, &status, 0), *pid);
    EXPECT_EQ(ReadAll(Dir / "argument"), "@" + description.native() + "\n");

    RemoveUnpacked(unpacked);
    EXPECT_FALSE(fs::exists(unpacked.Folder));
}

TEST_F(StarterTest, ADamagedStreamOrAFailedWriteLeavesNothing) {
    std::vector<std::uint8_t> program(100000);
    for (std::size_t i = 0; i < program.size(); ++i) program[i] = std::uint8_t(i * i % 251);
    const auto good = PackStream(program);
    const TProgramCheck check = CheckOf(program);
    auto cut = good;
    cut.resize(good.size() / 2);
    auto bad = good;
    bad[1] = 9;
    // A changed literal still unpacks, to another program: the check finds it.
    auto changed = good;
    changed[good.size() / 2] ^= 0x10;
    std::vector<std::uint8_t> other;
    ASSERT_EQ(UnpackStream(changed, other), TUnpackResult::Done);
    for (const auto& stream : {std::vector<std::uint8_t>{}, cut, bad, changed}) {
        TUnpackedProgram unpacked;
        EXPECT_EQ(ExtractInstaller(stream, check, Dir, unpacked), StarterText::Damaged);
        EXPECT_TRUE(unpacked.Program.empty());
    }
    TUnpackedProgram unpacked;
    EXPECT_EQ(ExtractInstaller(good, check, Dir / "missing", unpacked), StarterText::LoadFailed);

    // A file that may not grow beyond 10,000 bytes: the short write is noticed.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 10000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int result = ExtractInstaller(good, check, Dir, unpacked);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(result, StarterText::LoadFailed);
    EXPECT_TRUE(unpacked.Program.empty());
    int left = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Dir)) ++left;
    EXPECT_EQ(left, 1) << "only the runtime folder is left";
}

TEST_F(StarterTest, OneStarterAtATimeAndItsWaitEndsByMessageOrByTheProgramsEnd) {
    auto channel = TStarterChannel::Open();
    ASSERT_TRUE(channel);
    EXPECT_FALSE(TStarterChannel::Open()) << "a second starter finds the channel taken";
    EXPECT_TRUE(TStarterChannel::HeldByAnother());
    EXPECT_EQ(ModeOf(*ChannelFolder()), 0700u);

    // A program that says it has ended, and then lives on.
    const pid_t speaker = ::fork();
    if (speaker == 0) {
        SendEndMessage();
        ::sleep(60);
        ::_exit(0);
    }
    // Far below the speaker's life, far above what a busy machine takes to pass the message.
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(channel->WaitForEnd(speaker));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    ::kill(speaker, SIGKILL);
    ::waitpid(speaker, nullptr, 0);

    // A program that dies without a word also ends the wait.
    const pid_t mute = ::fork();
    if (mute == 0) ::_exit(3);
    EXPECT_FALSE(channel->WaitForEnd(mute));

    channel.reset();
    EXPECT_FALSE(TStarterChannel::HeldByAnother());
    EXPECT_TRUE(TStarterChannel::Open()) << "free again once the first starter is gone";
    EXPECT_FALSE(SendEndMessage()) << "nobody listens";
}

TEST_F(StarterTest, AChannelThatCannotBeMadeIsNoSecondStarter) {
    // A socket path longer than the system allows: the folder is fine, the channel is not.
    const fs::path deep = Dir / "run" / std::string(120, 'x');
    fs::create_directory(deep);
    fs::permissions(deep, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", deep.c_str(), 1);
    EXPECT_FALSE(TStarterChannel::Open());
    EXPECT_FALSE(TStarterChannel::HeldByAnother()) << "so the starter tells the failure";
}

} // namespace
} // namespace ot::setup
