/*
 * Checks how a program name is turned into a path and how the program found is then started. A
 * small shell script in a fresh folder plays the program, and PATH leads to that folder while the
 * test runs. The file the script writes shows that it ran and got its argument whole.
 */
#include "platform/system/data_files.h"
#include "platform/system/process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

namespace ot {
namespace {

namespace fs = std::filesystem;

void MakeExecutable(const fs::path& p) {
    // The stream is a temporary that closes at the semicolon; Linux refuses to run a file still
    // open for writing.
    std::ofstream(p) << "#!/bin/sh\necho started > \"$1\"\n";
    fs::permissions(p, fs::perms::owner_all);
}

TEST(FindProgram, BesideTheProgramThenOnPathWithoutExe) {
    std::string pattern = (fs::temp_directory_path() / "ot-proc-XXXXXX").string();
    fs::path dir = ::mkdtemp(pattern.data());
    MakeExecutable(dir / "viewer");
    std::ofstream(dir / "notexec") << "x";
    const char* oldPath = std::getenv("PATH");
    // Copied at once, because setenv may invalidate the pointer from getenv.
    std::string saved = oldPath ? oldPath : "";
    ::setenv("PATH", ("/nonexistent::" + dir.string()).c_str(), 1);

    EXPECT_EQ(FindProgram("viewer"), dir / "viewer");
    EXPECT_EQ(FindProgram("viewer.exe"), dir / "viewer") << "a trailing .exe is dropped";
    EXPECT_EQ(FindProgram("VIEWER.EXE"), std::nullopt) << "only the extension's case is free";
    EXPECT_EQ(FindProgram("notexec"), std::nullopt);
    EXPECT_EQ(FindProgram((dir / "viewer.exe").string()), dir / "viewer");
    EXPECT_EQ(FindProgram(""), std::nullopt);
    // The running test program itself is found beside itself before anything on PATH.
    auto self = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(FindProgram(self.filename().string()), self);

    // Started with its arguments as they are: no shell splits or expands them.
    fs::path out = dir / "out $HOME; x";
    EXPECT_TRUE(StartProgram("viewer.exe", {out.string()}));
    // The script may still be running when StartProgram returns, so its file is awaited for up to
    // 200 * 10 ms = 2 s.
    for (int i = 0; i < 200 && !fs::exists(out); ++i) ::usleep(10000);
    EXPECT_TRUE(fs::exists(out));
    EXPECT_FALSE(StartProgram("no-such-program-here", {}));

    ::setenv("PATH", saved.c_str(), 1);
    fs::remove_all(dir);
}

} // namespace
} // namespace ot
