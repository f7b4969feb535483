// SETUP.INF and the installation it describes: what it reads and refuses, paths that would lead
// outside their folder, and the files and desktop entries put into a folder with a blank.

#include "setup/installation.h"
#include "setup/setup_inf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace ot::setup {
namespace {

namespace fs = std::filesystem;

// One good description with the variations a reader must bear: a comment, empty lines, blanks
// around the equals sign, one line ending in CR LF, and a semicolon between a program's name and
// its comment.
constexpr std::string_view Good = "; comment\n[Setup]\nProdukt=Orvalis Tavo\nZiel=~/.local\n\n"
                                  "[Dateien]\nbin/a=bin/a\ndata/b.txt = share/orvalis-tavo/b.txt\r\n"
                                  "[Programme]\na=Programm A;Tut etwas\n";

// A fresh folder of the test's own: the same test of another build may run at the same time.
fs::path FreshFolder() {
    // mkdtemp writes the chosen name over the six X in place, so the pattern must be a writable
    // string and is itself the result.
    std::string pattern = (fs::temp_directory_path() / "ot-setup-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "no temporary folder";
    return pattern;
}

void Write(const fs::path& p, std::string_view text) {
    fs::create_directories(p.parent_path());
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when the function returns.
    std::ofstream(p, std::ios::binary) << text;
}

TEST(SetupInfTest, ReadsTheSectionsAndRefusesWhatIsWrong) {
    std::string error;
    auto inf = ParseSetupInf(Good, error);
    ASSERT_TRUE(inf) << error;
    EXPECT_EQ(inf->Product, "Orvalis Tavo");
    EXPECT_EQ(inf->Target, "~/.local");
    ASSERT_EQ(inf->Files.size(), 2u);
    // This line has blanks around its equals sign and a CR at its end; neither may end up in the
    // paths.
    EXPECT_EQ(inf->Files[1].Source, fs::path("data/b.txt"));
    EXPECT_EQ(inf->Files[1].Target, fs::path("share/orvalis-tavo/b.txt"));
    ASSERT_EQ(inf->Programs.size(), 1u);
    EXPECT_EQ(inf->Programs[0].Name, "Programm A");
    EXPECT_EQ(inf->Programs[0].Comment, "Tut etwas");

    // The texts fail for different reasons: paths that are absolute or climb out, a missing equals
    // sign or source, an unclosed section name, no [Setup], no files, and a program with a bad key
    // or an empty name. In bin/../../x the climb hides in the middle: one step down, two up.
    const char* bad[] = {
        "[Setup]\n[Dateien]\n../x=bin/x\n",
        "[Setup]\n[Dateien]\nbin/x=../../.bashrc\n",
        "[Setup]\n[Dateien]\n/etc/passwd=bin/x\n",
        "[Setup]\n[Dateien]\nbin/x=/usr/bin/x\n",
        "[Setup]\n[Dateien]\nbin/x=bin/../../x\n",
        "[Setup]\n[Dateien]\nbin/x\n",
        "[Setup]\n[Dateien]\n=bin/x\n",
        "[Setup\n",
        "[Dateien]\nbin/x=bin/x\n",
        "[Setup]\nZiel=~\n",
        "[Setup]\n[Dateien]\nbin/x=bin/x\n[Programme]\n../x=Name\n",
        "[Setup]\n[Dateien]\nbin/x=bin/x\n[Programme]\nx=\n",
    };
    for (const char* text : bad) {
        // Cleared before each parse, so a message found afterwards comes from this text and not
        // from the one before.
        error.clear();
        EXPECT_FALSE(ParseSetupInf(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(SetupInfTest, ACutOrChangedDescriptionReadsOrIsRefusedCleanly) {
    std::string error;
    // The results are ignored on purpose, since some prefixes are valid descriptions. The last cut
    // is the whole text.
    for (std::size_t cut = 0; cut <= Good.size(); ++cut) ParseSetupInf(Good.substr(0, cut), error);
    std::string changed(Good);
    for (std::size_t at = 0; at < changed.size(); ++at) {
        const char old = changed[at];
        // Characters with a meaning to the parser or to paths, plus a NUL and a byte that is not
        // valid UTF-8 on its own.
        for (char c : {'\0', '/', '.', '=', '[', '\n', '\xE4'}) {
            changed[at] = c;
            if (auto inf = ParseSetupInf(changed, error)) {
                for (const auto& f : inf->Files) EXPECT_TRUE(StaysInside(f.Source) && StaysInside(f.Target));
            }
        }
        // Put back before moving on, so each text tried differs from the good one in at most one
        // byte.
        changed[at] = old;
    }
}

TEST(SetupInfTest, ALinkOnTheWayCannotLeadOutside) {
    const fs::path dir = FreshFolder();
    fs::create_directories(dir / "inside");
    Write(dir / "secret", "x");
    // The link points to the parent of the folder, so up/secret contains no dots and looks
    // harmless as text, yet names a file outside.
    fs::create_directory_symlink(dir, dir / "inside" / "up");
    EXPECT_FALSE(InsideFolder(dir / "inside", "up/secret"));
    EXPECT_FALSE(InsideFolder(dir / "inside", "."));
    // Nothing named a exists yet: a path must be accepted before its folders are made.
    EXPECT_EQ(InsideFolder(dir / "inside", "a/b"), dir / "inside" / "a" / "b");
    fs::remove_all(dir);
}

TEST(SetupInfTest, InstallsFilesAndDesktopEntriesIntoAFolderWithABlank) {
    const fs::path dir = FreshFolder();
    Write(dir / "src" / "bin" / "a", "#!/bin/sh\n");
    // Sets the execute bit that the installed program must have as well.
    fs::permissions(dir / "src" / "bin" / "a", fs::perms::owner_all);
    Write(dir / "src" / "data" / "b.txt", "daten");
    std::string error;
    auto inf = ParseSetupInf(Good, error);
    ASSERT_TRUE(inf);
    // In the Exec line expected below, each quote of this name appears as two backslashes and a
    // quote, and the dollar as two backslashes and a dollar.
    const fs::path target = dir / "Mein \"Ziel\" $HOME";
    TInstallation installation(*inf, dir / "src", target);
    // Two files and one program make three steps.
    ASSERT_EQ(installation.StepCount(), 3);
    for (int i = 0; i < installation.StepCount(); ++i) ASSERT_TRUE(installation.RunStep(i, error)) << error;
    EXPECT_TRUE(fs::is_regular_file(target / "bin" / "a"));
    EXPECT_NE(fs::status(target / "bin" / "a").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_TRUE(fs::is_regular_file(target / "share" / "orvalis-tavo" / "b.txt"));
    std::ifstream entry(target / "share" / "applications" / "orvalis-tavo-a.desktop");
    std::string text((std::istreambuf_iterator<char>(entry)), std::istreambuf_iterator<char>());
    // Quoted with the quote and the dollar escaped, every backslash doubled as a string value.
    EXPECT_NE(text.find("Exec=\"" + (dir / "Mein \\\\\"Ziel\\\\\" \\\\$HOME").string() + "/bin/a\"\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Name=Programm A\n"), std::string::npos);

    // A missing source stops the step with its reason; nothing half-written is left.
    fs::remove(dir / "src" / "data" / "b.txt");
    // A new target, so nothing from the first installation can hide a failure. Step 0 still finds
    // its source; step 1 needs the file just removed.
    TInstallation again(*inf, dir / "src", dir / "zwei");
    EXPECT_TRUE(again.RunStep(0, error));
    EXPECT_FALSE(again.RunStep(1, error));
    EXPECT_NE(error.find("data/b.txt"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "zwei" / "share" / "orvalis-tavo"));
    fs::remove_all(dir);
}

TEST(SetupInfTest, TheHomeFolderStandsForTheTilde) {
    ::setenv("HOME", "/home/nutzer", 1);
    EXPECT_EQ(ExpandHome("~/.local"), fs::path("/home/nutzer/.local"));
    EXPECT_EQ(ExpandHome("~"), fs::path("/home/nutzer"));
    // Only a tilde at the start stands for the home folder; one at the end belongs to the name.
    EXPECT_EQ(ExpandHome("/opt/x~"), fs::path("/opt/x~"));
}

} // namespace
} // namespace ot::setup
