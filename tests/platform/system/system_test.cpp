/*
 * Checks the basic services for binary records, numbers, text encoding, file saving, the INI file
 * and the search for data files. The conversion tests send values out and back and also feed in
 * what must be refused. The file tests work in a TTempDir and look at the files left there as well
 * as at the results returned, so that lost backups and stray temporaries show. Several tests
 * change state of the whole process, such as the locale, the file size limit, the environment or
 * the working directory, and reset it before they end, because later tests share it.
 */
#include "platform/system/binary_io.h"
#include "platform/system/data_files.h"
#include "platform/system/file_io.h"
#include "platform/system/numbers.h"
#include "platform/system/text_codec.h"
#include "platform/system/win_ini.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ot {
namespace {

namespace fs = std::filesystem;

// Temporary folder that is removed with everything in it at the end of the test's scope, also when
// an ASSERT leaves the test early. mkdtemp replaces the X's of the pattern in place, which is why
// the string must be writable.
struct TTempDir {
    fs::path Path;
    TTempDir() {
        std::string pattern = (fs::temp_directory_path() / "ot-test-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
    }
    ~TTempDir() {
        std::error_code ec;
        // Comes before the removal: a test may have taken away the write permission, and without
        // it the entries cannot be deleted. The error code keeps the destructor from throwing.
        fs::permissions(Path, fs::perms::owner_all, ec);
        fs::remove_all(Path, ec);
    }
};

// A file that cannot be opened reads as empty, so a missing file fails a comparison with any text
// that is not empty.
std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::span<const std::uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(BinaryIo, RoundTripAndStickyFailure) {
    TBinaryWriter out;
    out << std::uint8_t{7} << std::int16_t{-2} << std::uint32_t{0xA1B2C3D4} << 1.5 << Flag16{true};
    EXPECT_EQ(out.Size(), 1u + 2 + 4 + 8 + 2);
    // The int16 fills bytes 1 and 2: -2 is 0xFFFE, so 0xFE comes first. The uint32 starts at byte
    // 3 with its lowest byte, 0xD4.
    EXPECT_EQ(out.Bytes()[1], 0xFE); // little-endian
    EXPECT_EQ(out.Bytes()[3], 0xD4);

    TBinaryReader in(out.Bytes());
    EXPECT_EQ(in.Read<std::uint8_t>(), 7);
    EXPECT_EQ(in.Read<std::int16_t>(), -2);
    EXPECT_EQ(in.Read<std::uint32_t>(), 0xA1B2C3D4u);
    EXPECT_EQ(in.Read<double>(), 1.5);
    Flag16 flag;
    in >> flag;
    EXPECT_TRUE(flag.Value);
    EXPECT_TRUE(in.Ok());
    EXPECT_EQ(in.Read<std::uint16_t>(), 0); // past the end: zero and failed
    EXPECT_FALSE(in.Ok());
    // Seeking to valid data must not clear the failure, so a caller can read a whole record and
    // ask Ok once at the end.
    in.Seek(0);
    EXPECT_EQ(in.Read<std::uint8_t>(), 0); // stays failed
}

TEST(BinaryIo, NumbersBeyondTheRepresentableRangeFailTheRecord) {
    // Ordinary, tiny and denormal numbers and the limit itself come back exactly.
    for (double good : {0.0, -0.0, 1e-300, 4.9e-324, -RepresentableLimit, RepresentableLimit, 123.456}) {
        TBinaryWriter out;
        out << good;
        ASSERT_TRUE(out.Ok()) << good;
        TBinaryReader in(out.Bytes());
        // Compared as bits, because 0.0 == -0.0 would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(in.Read<double>()), std::bit_cast<std::uint64_t>(good));
        EXPECT_TRUE(in.Ok()) << good;
    }
    // What neither the render nor the views could hold is neither written nor read; the reader
    // stays failed, as after a short field.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), 1e308, -1.7e308, 1.0000001e7, -3e38}) {
        TBinaryWriter out;
        out << bad;
        EXPECT_FALSE(out.Ok()) << bad;
        TBinaryReader in(out.Bytes());
        // Whether or not the failed writer kept the eight bytes, the reader must give zero and
        // fail.
        EXPECT_EQ(in.Read<double>(), 0.0) << bad;
        EXPECT_FALSE(in.Ok()) << bad;
    }
    for (float bad :
         {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 2e7f}) {
        TBinaryWriter out;
        out << bad;
        EXPECT_FALSE(out.Ok()) << bad;
        TBinaryReader in(out.Bytes());
        in.Read<float>();
        EXPECT_FALSE(in.Ok()) << bad;
    }
    // A byte of a double changed to 0x7F or 0xFF makes it huge, or no number at all.
    for (std::uint8_t high : {0x7F, 0xFF}) {
        TBinaryWriter out;
        out << 2.5;
        auto bytes = out.Bytes();
        // Byte 7 is the highest in little-endian order and holds the sign and the upper exponent
        // bits. 2.5 is 0x4004 followed by zeros; with 0x7F on top it becomes 1.25 * 2^1009, and
        // with 0xFF the negative of that.
        bytes[7] = high;
        TBinaryReader in(bytes);
        in.Read<double>();
        EXPECT_FALSE(in.Ok()) << int(high);
    }
}

TEST(Numbers, TextsBeyondTheRepresentableRangeAreNoNumbers) {
    EXPECT_EQ(ParseDouble("1e7"), 1e7);
    EXPECT_EQ(ParseDouble("-1e-300"), -1e-300);
    // The leading form stops at the first space and leaves the other two numbers alone.
    EXPECT_EQ(ParseLeadingFloat("-1e7 0 0"), -1e7);
    // 1e308 still fits a double and is refused for its size alone, while 1e999 overflows the type
    // itself. Both give an empty result, not a clamped number.
    for (const char* bad : {"1.5e7", "-2e7", "1e308", "1e999", "inf", "nan"}) {
        EXPECT_FALSE(ParseDouble(bad)) << bad;
        EXPECT_FALSE(ParseLeadingFloat(bad)) << bad;
    }
}

TEST(TextCodec, Windows1252RoundTrip) {
    std::string utf8 = "Größe € ‰ Ÿ";
    auto encoded = Utf8ToCp1252(utf8);
    ASSERT_TRUE(encoded);
    // The literal is broken after \xDF because the letter e is a hex digit and would be taken into
    // the escape.
    EXPECT_EQ(*encoded, "Gr\xF6\xDF"
                        "e \x80 \x89 \x9F");
    EXPECT_EQ(Cp1252ToUtf8(*encoded), utf8);
    EXPECT_FALSE(Utf8ToCp1252("日本")); // no Windows-1252 form
    // 0xC3 opens a two-byte sequence whose second byte is absent here.
    EXPECT_FALSE(Utf8ToCp1252("\xC3")); // cut-off sequence
    // The range includes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, to which Windows-1252 assigns no
    // character, and the zero byte, which must not end the text.
    for (int b = 0; b < 256; ++b) {     // every byte survives
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << b;
    }
}

TEST(Numbers, ParseAndFormatIgnoreTheLocale) {
    // German writes a decimal comma, so a conversion that followed the locale would stop at the
    // point in "1.5" and accept "1,5". Null means the locale is not installed; the checks then run
    // under the current one.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    struct TCase {
        const char* Text;
        std::optional<double> Value;
    } cases[] = {{"1.5", 1.5}, {" -2.25 ", -2.25}, {"+3", 3.0},   {"1,5", std::nullopt}, {"", {}},
                 {"nan", {}},  {"inf", {}},        {"1e400", {}}, {"1e-3", 1e-3},        {"12abc", {}}};
    // An empty optional stands for a refusal, so one comparison covers both kinds of case. Spaces
    // around a number are allowed, other characters after it are not.
    for (const auto& c : cases) EXPECT_EQ(ParseDouble(c.Text), c.Value) << c.Text;
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatFixed(2.5, 2), "2.50");
    // Both bounds belong to the range: 32767 passes and 32768 does not.
    EXPECT_EQ(ParseInteger("32767", -32768, 32767), 32767);
    EXPECT_FALSE(ParseInteger("32768", -32768, 32767));
    EXPECT_FALSE(ParseInteger("1.0"));
    // The leading forms take what the C conversions take and ignore the rest.
    EXPECT_EQ(ParseLeadingInteger(" \t-12abc"), -12);
    // The integer ends at the point, so the fraction is cut off and not rounded to 8.
    EXPECT_EQ(ParseLeadingInteger("+7.9"), 7);
    EXPECT_FALSE(ParseLeadingInteger("abc"));
    // A number outside the bounds is refused, not cut down to a shorter one or to the bound.
    EXPECT_FALSE(ParseLeadingInteger("40000", -32768, 32767));
    EXPECT_EQ(ParseLeadingFloat("  2.25xyz"), 2.25);
    // The result has float precision: 0.01f widened to double is not equal to the double 0.01.
    EXPECT_EQ(ParseLeadingFloat("0.01"), double(0.01f));
    EXPECT_FALSE(ParseLeadingFloat("inf"));
    EXPECT_FALSE(ParseLeadingFloat("1e40"));
    EXPECT_FALSE(ParseLeadingFloat(","));
    std::setlocale(LC_ALL, "C");
    // Skipped only here, after the checks have run and the locale is back, so a failure is still
    // reported on systems without the German locale.
    if (!german) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
}

TEST(SaveFile, WritesAndKeepsBackup) {
    TTempDir dir;
    fs::path target = dir.Path / "szene.szn";
    ASSERT_TRUE(SaveFile(target, Bytes("first"), TBackup::Keep));
    // The first save has no earlier file to keep, so no backup appears.
    EXPECT_FALSE(fs::exists(dir.Path / "szene.bak"));
    ASSERT_TRUE(SaveFile(target, Bytes("second"), TBackup::Keep));
    EXPECT_EQ(ReadText(target), "second");
    EXPECT_EQ(ReadText(dir.Path / "szene.bak"), "first");
    ASSERT_TRUE(SaveFile(target, Bytes("third"), TBackup::None));
    // Saving without a backup leaves an existing one untouched: it still holds "first", not
    // "second".
    EXPECT_EQ(ReadText(dir.Path / "szene.bak"), "first");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 2); // no temporaries
}

TEST(SaveFile, FailureChangesNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into read-only folders";
    TTempDir dir;
    fs::path target = dir.Path / "szene.szn";
    ASSERT_TRUE(SaveFile(target, Bytes("good"), TBackup::Keep));
    ASSERT_TRUE(SaveFile(target, Bytes("better"), TBackup::Keep));
    // Without write permission on the folder no file in it can be created, renamed or removed,
    // though both can still be read.
    fs::permissions(dir.Path, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(SaveFile(target, Bytes("lost"), TBackup::Keep));
    // A second try shows that the first failure did not shift the backup: "good" must not give way
    // to "better".
    EXPECT_FALSE(SaveFile(target, Bytes("lost"), TBackup::Keep));
    EXPECT_EQ(ReadText(target), "better");
    EXPECT_EQ(ReadText(dir.Path / "szene.bak"), "good");
}

TEST(SaveFile, TargetThatCannotBeReplacedStaysAsItWas) {
    TTempDir dir;
    fs::path target = dir.Path / "szene.szn";
    // A folder with something in it cannot be replaced by a file, so the save has to fail at the
    // target itself.
    fs::create_directories(target / "inside");
    EXPECT_FALSE(SaveFile(target, Bytes("x"), TBackup::Keep));
    EXPECT_FALSE(SaveFile(target, Bytes("x"), TBackup::None));
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 1);
}

// A name that takes all the file system allows is saved (the temporary names beside it are short)
// and keeps its ".bak"; a longer one fails and says so.
TEST(SaveFile, LongestNamesAreSavedAndLongerOnesSayWhy) {
    TTempDir dir;
    const std::size_t limit = static_cast<std::size_t>(::pathconf(dir.Path.c_str(), _PC_NAME_MAX));
    for (std::size_t length : {limit - 11, limit}) {
        // The four characters of ".szn" bring the name to exactly the length wanted; with a limit
        // of 255 the names have 244 and 255. The ".bak" takes the place of ".szn", so the backup's
        // name fits as well.
        const fs::path target = dir.Path / (std::string(length - 4, 'n') + ".szn");
        ASSERT_TRUE(SaveFile(target, Bytes("erste"), TBackup::Keep)) << length;
        ASSERT_TRUE(SaveFile(target, Bytes("zweite"), TBackup::Keep)) << length;
        EXPECT_EQ(ReadText(target), "zweite");
        EXPECT_EQ(ReadText(BackupPath(target)), "erste");
    }
    // Two lengths, each with a file and its backup.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 4); // no temporaries
    // limit - 3 letters and the four of ".szn" are one character too many.
    const fs::path tooLong = dir.Path / (std::string(limit - 3, 'n') + ".szn");
    EXPECT_EQ(SaveFile(tooLong, Bytes("x")).Failure, TSaveFailure::NameTooLong);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 4);
}

TEST(SaveFile, FailureSaysWhy) {
    TTempDir dir;
    EXPECT_EQ(SaveFile(dir.Path / "no" / "such.szn", Bytes("x")).Failure, TSaveFailure::FolderMissing);
    const fs::path target = dir.Path / "szene.szn";
    ASSERT_TRUE(SaveFile(target, Bytes("alt")));

    // A file-size limit stands for a full disk: the write of the new file fails part way.
    struct rlimit before {};
    ::getrlimit(RLIMIT_FSIZE, &before);
    // Ignored so that the write past the limit returns an error; by default the signal would end
    // the process.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // The new text has 12 bytes, so the write can get no further than the fourth.
    small.rlim_cur = 4;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const TSaveStatus full = SaveFile(target, Bytes("viel zu lang"), TBackup::Keep);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(full.Failure, TSaveFailure::DiskFull);
    EXPECT_EQ(ReadText(target), "alt");

    // Root may write despite the permissions, so this part would not fail for it.
    if (::geteuid() != 0) {
        fs::permissions(dir.Path, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(SaveFile(target, Bytes("x")).Failure, TSaveFailure::FolderNotWritable);
        fs::permissions(dir.Path, fs::perms::owner_all);
    }
    // Only the target is left: the failed saves removed their temporary files, and the one that
    // asked for a backup left none.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 1);
}

// Saving through a symbolic link writes the file it names, with the ".bak" beside that file,
// and leaves the link a link; also through a chain of relative links and to a file not there yet.
TEST(SaveFile, FollowsSymbolicLinks) {
    TTempDir dir;
    fs::create_directories(dir.Path / "echt");
    fs::create_directories(dir.Path / "links");
    const fs::path file = dir.Path / "echt" / "szene.szn";
    ASSERT_TRUE(SaveFile(file, Bytes("erste")));
    fs::create_symlink("../echt/szene.szn", dir.Path / "links" / "mitte.szn");
    // Each link counts from its own folder: szene.szn leads to mitte.szn beside it, and that to
    // ../echt/szene.szn.
    fs::create_symlink("mitte.szn", dir.Path / "links" / "szene.szn");
    const fs::path link = dir.Path / "links" / "szene.szn";

    ASSERT_TRUE(SaveFile(link, Bytes("zweite"), TBackup::Keep));
    EXPECT_TRUE(fs::is_symlink(link));
    // The link must keep its own text and not be replaced by one to the final file.
    EXPECT_EQ(fs::read_symlink(link), "mitte.szn");
    EXPECT_EQ(ReadText(file), "zweite");
    EXPECT_EQ(ReadText(dir.Path / "echt" / "szene.bak"), "erste");
    EXPECT_FALSE(fs::is_symlink(dir.Path / "echt" / "szene.bak"));
    EXPECT_FALSE(fs::exists(dir.Path / "links" / "szene.bak"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path / "links"), fs::directory_iterator()), 2);

    // This link is absolute and names a file that does not exist yet; the save creates it.
    fs::create_symlink(dir.Path / "echt" / "neu.szn", dir.Path / "links" / "neu.szn");
    ASSERT_TRUE(SaveFile(dir.Path / "links" / "neu.szn", Bytes("neu"), TBackup::Keep));
    EXPECT_TRUE(fs::is_symlink(dir.Path / "links" / "neu.szn"));
    EXPECT_EQ(ReadText(dir.Path / "echt" / "neu.szn"), "neu");
}

TEST(WinIni, KeepsForeignKeysAndMatchesWithoutCase) {
    TTempDir dir;
    fs::path path = dir.Path / "WIN.INI";
    {
        std::ofstream f(path, std::ios::binary);
        // The keys under test sit between foreign sections, with a comment, an empty value and a
        // key the test never sets, so that a loss on saving would show.
        f << "; comment\r\n[windows]\r\nload=\r\n\r\n[Orvalis "
             "Tavo]\r\nPriority=Low\r\nFremd=bleibt\r\n\r\n[Other]\r\nx=1\r\n";
    }
    TWinIni ini(path);
    EXPECT_EQ(ini.Get("orvalis tavo", "PRIORITY"), "Low");
    EXPECT_FALSE(ini.Get("Orvalis Tavo", "x"));
    ini.Set("Orvalis Tavo", "Priority", "High");
    // A new key in a section that already exists, while the next line needs a new section.
    ini.Set("Orvalis Tavo", "Shadows", "On");
    ini.Set("Scenova", "LastFontData", "Größe");
    ASSERT_TRUE(ini.Save());

    TWinIni again(path);
    EXPECT_EQ(again.Get("Orvalis Tavo", "Priority"), "High");
    EXPECT_EQ(again.Get("Orvalis Tavo", "Shadows"), "On");
    EXPECT_EQ(again.Get("Orvalis Tavo", "Fremd"), "bleibt");
    EXPECT_EQ(again.Get("Other", "x"), "1");
    EXPECT_EQ(again.Get("Scenova", "LastFontData"), "Größe");
    std::string text = ReadText(path);
    EXPECT_NE(text.find("; comment"), std::string::npos);
    // The file holds Windows-1252, although Get and Set take and give UTF-8: ö and ß are one byte
    // each.
    EXPECT_NE(text.find("Gr\xF6\xDF"
                        "e"),
              std::string::npos);
    // The new key must stand before the next section header, or it would belong to [Other]. If it
    // were missing, find would give npos, the largest value, and the check would fail.
    EXPECT_LT(text.find("Shadows=On"), text.find("[Other]"));
}

// A value that Windows-1252 cannot hold is refused and keeps the key as it was; it never keeps
// the other keys from reaching the file.
TEST(WinIni, RefusesWhatTheFileCannotHoldAndWritesTheRest) {
    TTempDir dir;
    fs::path path = dir.Path / "WIN.INI";
    // No file exists yet; the object starts empty and Save creates it.
    TWinIni ini(path);
    ASSERT_TRUE(ini.Set("Orvalis Tavo", "Bitmapviewer", "pixoram.exe"));
    // The bytes C5 82 are valid UTF-8 for a letter that Windows-1252 lacks, while FF FE in the
    // next line is not UTF-8 at all.
    EXPECT_FALSE(ini.Set("Orvalis Tavo", "Bitmapviewer", "/home/pawe\xC5\x82/pixoram"));
    EXPECT_FALSE(ini.Set("Orvalis Tavo", "Previewszene", "\xFF\xFE"));
    EXPECT_TRUE(ini.Set("Orvalis Tavo", "Markierungsweise", "Pivot"));
    ASSERT_TRUE(ini.Save());
    TWinIni again(path);
    EXPECT_EQ(again.Get("Orvalis Tavo", "Bitmapviewer"), "pixoram.exe");
    // The refused value does not leave an empty key behind either.
    EXPECT_FALSE(again.Get("Orvalis Tavo", "Previewszene"));
    EXPECT_EQ(again.Get("Orvalis Tavo", "Markierungsweise"), "Pivot");
}

TEST(WinIni, DefaultPathFollowsXdg) {
    ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(TWinIni::DefaultPath(), fs::path("/tmp/xdg-test/orvalis-tavo/WIN.INI"));
    ::unsetenv("XDG_CONFIG_HOME");
}

TEST(DataFiles, BareNameFallsBackToUserCopyOfShippedFile) {
    TTempDir dir;
    fs::create_directories(dir.Path / "shipped");
    fs::create_directories(dir.Path / "cwd");
    { std::ofstream(dir.Path / "shipped" / "standard.ofb") << "lib"; }
    SetShippedDataDirectory(dir.Path / "shipped");
    ::setenv("XDG_DATA_HOME", (dir.Path / "data").c_str(), 1);
    auto old = fs::current_path();
    fs::current_path(dir.Path / "cwd");

    // Nothing of that name is in the working directory, so the shipped file is copied to the
    // user's data folder, which did not exist before, and the path of the copy comes back.
    fs::path resolved = ResolveDataFile("standard.ofb");
    EXPECT_EQ(resolved, dir.Path / "data" / "orvalis-tavo" / "standard.ofb");
    EXPECT_EQ(ReadText(resolved), "lib");
    { std::ofstream("standard.ofb") << "local"; }
    // A file in the working directory wins even though the user's copy now exists, and its name
    // comes back as given.
    EXPECT_EQ(ResolveDataFile("standard.ofb"), fs::path("standard.ofb"));
    // A path that names a folder is returned unchanged, whether the file exists or not.
    EXPECT_EQ(ResolveDataFile("/abs/x.ofb"), fs::path("/abs/x.ofb"));

    // Done before the TTempDir goes, as its removal would leave the process in a working directory
    // that no longer exists.
    fs::current_path(old);
    ::unsetenv("XDG_DATA_HOME");
    SetShippedDataDirectory({});
}

} // namespace
} // namespace ot
