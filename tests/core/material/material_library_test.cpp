/*
 * Checks a two-level library of named categories and materials, the cursors that walk it, and its
 * tagged binary file format. Operations on materials act within the category selected by the
 * library's own cursor, so a test selects a category first and then adds, renames or deletes.
 * Further cursors can watch the same library and have to stay valid when elements, or the library
 * itself, go away. The file tests write a filled library to bytes, check fixed positions in them,
 * and read back whole, cut and altered copies.
 */
#include "core/material/material_library.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ot {
namespace {

namespace fs = std::filesystem;
using R = TLibraryResult;
using Bytes = std::vector<std::uint8_t>;

// Owns a fresh folder for one test and deletes it with all its content at the end of the scope,
// also when an ASSERT leaves the test early.
struct TTempDir {
    fs::path Path;
    TTempDir() {
        std::string pattern = (fs::temp_directory_path() / "ot-test-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
    }
    ~TTempDir() { fs::remove_all(Path); }
};

// Lists the names in stored order, so that one comparison checks content and order together.
std::vector<std::string> CategoryNames(const TMaterialLibrary& lib) {
    std::vector<std::string> out;
    for (const auto& c : lib.Categories()) out.push_back(c.Name);
    return out;
}

std::vector<std::string> MaterialNames(const TMaterialCategory& c) {
    std::vector<std::string> out;
    for (const auto& e : c.Materials) out.push_back(e.Name);
    return out;
}

Bytes Written(const TMaterialLibrary& lib) {
    TBinaryWriter out;
    lib.Write(out);
    // Tested before the bytes are taken, so a writer that refused a value shows up here and not as
    // a puzzling layout error later.
    EXPECT_TRUE(out.Ok());
    return out.TakeBytes();
}

// Holz { Eiche, Buche }, Metall { Gold } with non-default materials.
void Fill(TMaterialLibrary& lib) {
    auto& cur = lib.GetCursor();
    lib.AddCategory("Metall");
    lib.AddCategory("Holz");
    cur.SelectCategory("Holz");
    lib.AddMaterial("Eiche");
    lib.AddMaterial("Buche");
    cur.SelectMaterial("Eiche");
    cur.GetMaterial()->Material.Shading = TShading::Phong;
    cur.GetMaterial()->Material.Texture.BitmapName = "maserung.bmp";
    cur.SelectCategory("Metall");
    lib.AddMaterial("Gold");
    cur.SelectMaterial("Gold");
    cur.GetMaterial()->Material.Components[TMaterial::Mirror] = {true, TVektor(1, 0.8, 0.2)};
}

TEST(MaterialLibrary, NameOrderAndCaseInsensitiveNames) {
    TMaterialLibrary lib;
    EXPECT_TRUE(lib.IsEmpty());
    for (const char* name : {"Metall", "glas", "Holz"}) EXPECT_EQ(lib.AddCategory(name), R::Done);
    EXPECT_EQ(CategoryNames(lib), (std::vector<std::string>{"glas", "Holz", "Metall"}));
    EXPECT_EQ(lib.AddCategory("METALL"), R::NameExists);
    // Only ASCII letters fold: "Äther" and "äther" are two names.
    EXPECT_EQ(lib.AddCategory("Äther"), R::Done);
    // Bytes above the ASCII range sort behind all letters. In UTF-8 the two names start with C3 84
    // and C3 A4, which puts the capital first.
    EXPECT_EQ(lib.AddCategory("äther"), R::Done);
    // '_' lies between the upper and the lower case letters: folded to lower case it sorts first.
    EXPECT_EQ(lib.AddCategory("_alt"), R::Done);
    EXPECT_EQ(CategoryNames(lib),
              (std::vector<std::string>{"_alt", "glas", "Holz", "Metall", "Äther", "äther"}));
    EXPECT_FALSE(lib.IsEmpty());
    EXPECT_EQ(lib.GetCursor().GetCategory(), nullptr); // adding does not move the cursor

    auto& cur = lib.GetCursor();
    ASSERT_EQ(cur.SelectCategory("HOLZ"), R::Done);
    for (const char* name : {"Kiefer", "buche", "Eiche", "Zeder"}) EXPECT_EQ(lib.AddMaterial(name), R::Done);
    EXPECT_EQ(lib.AddMaterial("EICHE"), R::NameExists);
    EXPECT_EQ(MaterialNames(*cur.GetCategory()),
              (std::vector<std::string>{"buche", "Eiche", "Kiefer", "Zeder"}));
    EXPECT_EQ(cur.GetMaterial(), nullptr);
    // Buche is first in name order, though it was added second.
    EXPECT_EQ(cur.GetCategory()->Materials.First()->Material, TMaterial()); // new entries hold the defaults

    // Renaming keeps the place and does not test for an existing name.
    EXPECT_EQ(lib.RenameMaterial("kiefer", "Ahorn"), R::Done);
    EXPECT_EQ(lib.RenameMaterial("Kiefer", "x"), R::NotFound);
    EXPECT_EQ(MaterialNames(*cur.GetCategory()),
              (std::vector<std::string>{"buche", "Eiche", "Ahorn", "Zeder"}));
    // Creates two names that differ in case only, which AddCategory would refuse. The search then
    // stops at the first match, so selecting "Glas" finds "glas" and not the renamed entry.
    EXPECT_EQ(lib.RenameCategory("Metall", "GLAS"), R::Done);
    EXPECT_EQ(lib.RenameCategory("Metall", "Eisen"), R::NotFound);
    EXPECT_EQ(CategoryNames(lib),
              (std::vector<std::string>{"_alt", "glas", "Holz", "GLAS", "Äther", "äther"}));
    ASSERT_EQ(cur.SelectCategory("Glas"), R::Done);
    EXPECT_EQ(cur.GetCategory()->Name, "glas");
    // A search without a result clears the current category instead of keeping the previous one.
    EXPECT_EQ(cur.SelectCategory("Eisen"), R::NotFound);
    EXPECT_EQ(cur.GetCategory(), nullptr);
}

TEST(MaterialLibrary, ResultCodesWithoutCategoryOrName) {
    TMaterialLibrary lib;
    Fill(lib);
    auto& cur = lib.GetCursor();
    cur.SelectCategory("Holz");
    cur.SelectMaterial("Buche");
    // The unknown name leaves the cursor without a category but still on Buche, the mixed state
    // that the result codes below are tested in.
    cur.SelectCategory("nichts");
    ASSERT_NE(cur.GetMaterial(), nullptr); // the category operations leave the material alone

    EXPECT_EQ(lib.AddMaterial("Birke"), R::NoCategory);
    EXPECT_EQ(lib.DeleteMaterial("Buche"), R::NoCategory);
    EXPECT_EQ(lib.RenameMaterial("Buche", "Birke"), R::NoCategoryToRename);
    // The missing name is reported before the missing category, and this early exit leaves the
    // current material alone.
    EXPECT_EQ(cur.SelectMaterial(std::nullopt), R::NoName);
    EXPECT_NE(cur.GetMaterial(), nullptr);
    // With a name given, the missing category is the reason for the failure, and this time the
    // current material is cleared.
    EXPECT_EQ(cur.SelectMaterial("Buche"), R::NoCategoryToSelect);
    EXPECT_EQ(cur.GetMaterial(), nullptr);
    EXPECT_EQ(cur.SelectCategory(std::nullopt), R::NoName);
    // Deleting a category searches the whole library and needs no current one, hence NotFound and
    // not NoCategory.
    EXPECT_EQ(lib.DeleteCategory("nichts"), R::NotFound);

    cur.SelectCategory("Holz");
    EXPECT_EQ(cur.SelectMaterial("Birke"), R::NotFound);
    EXPECT_EQ(lib.DeleteMaterial("Birke"), R::NotFound);
    EXPECT_EQ(cur.GetMaterial(), nullptr);
}

TEST(MaterialLibrary, CursorWalksAndNeverKeepsDeletedElements) {
    TMaterialLibrary lib;
    Fill(lib);
    auto& cur = lib.GetCursor();

    std::vector<std::string> walked;
    // Stepping past the last category leaves none current, which ends the loop. FirstMaterial has
    // to be called for every category, because NextCategory does not touch the material.
    for (cur.FirstCategory(); cur.GetCategory(); cur.NextCategory()) {
        walked.push_back(cur.GetCategory()->Name);
        for (cur.FirstMaterial(); cur.GetMaterial(); cur.NextMaterial())
            walked.push_back("  " + cur.GetMaterial()->Name);
    }
    EXPECT_EQ(walked, (std::vector<std::string>{"Holz", "  Buche", "  Eiche", "Metall", "  Gold"}));
    cur.NextCategory(); // nothing happens without a current one
    cur.NextMaterial();
    cur.FirstMaterial();
    EXPECT_EQ(cur.GetMaterial(), nullptr);

    // Deleting the current material.
    cur.SelectCategory("Holz");
    cur.SelectMaterial("Eiche");
    // A second, independent cursor on the same library. Deleting must reset each cursor that
    // stands on the element, or this one would point to freed memory.
    TLibraryCursor other(lib);
    other.SelectCategory("Holz");
    other.SelectMaterial("eiche");
    EXPECT_EQ(lib.DeleteMaterial("EICHE"), R::Done);
    EXPECT_EQ(cur.GetMaterial(), nullptr);
    EXPECT_EQ(other.GetMaterial(), nullptr);
    EXPECT_EQ(MaterialNames(*cur.GetCategory()), (std::vector<std::string>{"Buche"}));

    // The current material belongs to Holz while the current category is Metall.
    cur.SelectMaterial("Buche");
    cur.SelectCategory("Metall");
    other.SelectCategory("Metall");
    other.FirstMaterial();
    // Only cursors standing on the deleted part are reset: cur loses Buche but keeps Metall, and
    // other keeps both Metall and Gold.
    EXPECT_EQ(lib.DeleteCategory("holz"), R::Done);
    EXPECT_EQ(cur.GetMaterial(), nullptr);
    EXPECT_EQ(cur.GetCategory()->Name, "Metall");
    ASSERT_NE(other.GetMaterial(), nullptr);
    EXPECT_EQ(other.GetMaterial()->Name, "Gold");

    EXPECT_EQ(lib.DeleteCategory("Metall"), R::Done);
    EXPECT_EQ(cur.GetCategory(), nullptr);
    EXPECT_EQ(other.GetCategory(), nullptr);
    EXPECT_EQ(other.GetMaterial(), nullptr);
    EXPECT_TRUE(lib.IsEmpty());

    // A cursor that outlives its library is left without one.
    auto gone = std::make_unique<TMaterialLibrary>();
    Fill(*gone);
    TLibraryCursor late(*gone);
    late.FirstCategory();
    late.FirstMaterial();
    gone.reset();
    EXPECT_EQ(late.GetCategory(), nullptr);
    // Without a library, moving does nothing and selecting reports NotFound. Init then binds the
    // cursor to another library, after which it works normally.
    late.FirstCategory();
    EXPECT_EQ(late.GetCategory(), nullptr);
    EXPECT_EQ(late.SelectCategory("Holz"), R::NotFound);
    late.Init(lib);
    lib.AddCategory("Glas");
    late.FirstCategory();
    ASSERT_NE(late.GetCategory(), nullptr);
}

TEST(MaterialLibrary, FileLayoutAndRoundTrip) {
    TMaterialLibrary lib;
    Fill(lib);
    // Its length of 200 is above 127, so the round trip fails if the single length byte is taken
    // as signed anywhere.
    const std::string longName(200, 'k');
    lib.AddCategory(longName);
    lib.AddCategory("Gläser");
    Bytes b = Written(lib);
    ASSERT_GE(b.size(), 9u);
    // After the eight characters of the magic, each element is a tag byte, a length byte and the
    // name. "Gläser" fills bytes 10 to 15, so Holz has its tag at 16 and its name at 18 to 21, and
    // Buche its tag at 22. A material's record follows its name: Buche's starts at 29 and takes
    // 736 bytes. The tags are 1 for a category, 2 for a material and 3 for the end.
    EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "OFB 1.02");
    EXPECT_EQ(b[8], 1); // category
    EXPECT_EQ(b[9], 6); // "Gläser" in Windows-1252
    EXPECT_EQ(b[12], 0xE4);
    EXPECT_EQ(b[16], 1); // Holz
    EXPECT_EQ(b[22], 2); // Buche
    EXPECT_EQ(b[23], 5);
    EXPECT_EQ(b[29 + 736], 2); // Eiche, after Buche's default material record
    EXPECT_EQ(b.back(), 3);

    TMaterialLibrary back;
    TBinaryReader in(b);
    ASSERT_TRUE(back.Read(in));
    EXPECT_EQ(CategoryNames(back), CategoryNames(lib));
    auto& cur = back.GetCursor();
    // Reading selects nothing, so a caller has to position the cursor before using it.
    EXPECT_EQ(cur.GetCategory(), nullptr);
    ASSERT_EQ(cur.SelectCategory(longName), R::Done);
    EXPECT_EQ(cur.GetCategory()->Name, longName);
    ASSERT_EQ(cur.SelectCategory("Holz"), R::Done);
    EXPECT_EQ(MaterialNames(*cur.GetCategory()), (std::vector<std::string>{"Buche", "Eiche"}));
    cur.SelectMaterial("Eiche");
    lib.GetCursor().SelectCategory("Holz");
    lib.GetCursor().SelectMaterial("Eiche");
    EXPECT_EQ(cur.GetMaterial()->Material, lib.GetCursor().GetMaterial()->Material);
    cur.SelectCategory("Metall");
    cur.SelectMaterial("Gold");
    EXPECT_TRUE(cur.GetMaterial()->Material.Components[TMaterial::Mirror].Active);

    // Loading keeps the order of the file, even one that is not in name order.
    back.RenameCategory("Holz", "Zinn");
    TMaterialLibrary again;
    Bytes renamed = Written(back);
    TBinaryReader againIn(renamed);
    ASSERT_TRUE(again.Read(againIn));
    EXPECT_EQ(CategoryNames(again), CategoryNames(back));

    TMaterialLibrary empty;
    // Even an empty library ends with the tag 3, and that is how a complete file is told from a
    // cut one.
    EXPECT_EQ(Written(empty), (Bytes{'O', 'F', 'B', ' ', '1', '.', '0', '2', 3}));
}

TEST(MaterialLibrary, SaveKeepsBackupAndFailedSaveChangesNothing) {
    TTempDir dir;
    fs::path file = dir.Path / "standard.ofb";
    TMaterialLibrary lib;
    Fill(lib);
    ASSERT_TRUE(lib.Save(file));
    TMaterialLibrary loaded;
    ASSERT_TRUE(loaded.Load(file));
    EXPECT_EQ(CategoryNames(loaded), CategoryNames(lib));

    // The second save changes the content, so the backup with two categories can be told from the
    // new file with three.
    lib.AddCategory("Stein");
    ASSERT_TRUE(lib.Save(file));
    TMaterialLibrary previous, current;
    ASSERT_TRUE(previous.Load(dir.Path / "standard.bak"));
    ASSERT_TRUE(current.Load(file));
    EXPECT_EQ(CategoryNames(previous), (std::vector<std::string>{"Holz", "Metall"}));
    EXPECT_EQ(CategoryNames(current), (std::vector<std::string>{"Holz", "Metall", "Stein"}));

    auto before = ReadFileBytes(file);
    // A name of 256 bytes does not fit the one-byte length, and the check mark has no Windows-1252
    // form. Adding either is accepted; the save fails, and the comparison shows that the existing
    // file was not touched.
    for (const std::string& bad : {std::string(256, 'n'), std::string("\xE2\x9C\x93")}) {
        lib.AddCategory(bad);
        EXPECT_FALSE(lib.Save(file));
        EXPECT_EQ(ReadFileBytes(file), before);
        // Removes the name again so that the next round fails for its own reason alone.
        lib.DeleteCategory(bad);
    }
    // The parent folder does not exist, and saving does not create it.
    EXPECT_FALSE(lib.Save(dir.Path / "fehlt" / "x.ofb"));
    EXPECT_FALSE(TMaterialLibrary().Load(dir.Path / "fehlt.ofb"));
}

TEST(MaterialLibrary, DamagedFilesFailAndKeepWhatWasRead) {
    // Returns the success flag and leaves the library with the caller, as the table checks both
    // the result and what was kept.
    auto load = [](const Bytes& bytes, TMaterialLibrary& lib) {
        TBinaryReader in(bytes);
        return lib.Read(in);
    };
    const Bytes magic{'O', 'F', 'B', ' ', '1', '.', '0', '2'};
    auto with = [&](std::initializer_list<std::uint8_t> tail) {
        Bytes b = magic;
        b.insert(b.end(), tail);
        return b;
    };
    // A category is added before its name is read, so "short name", with five bytes announced and
    // one present, still counts one category. A material needs a category before it. Reading stops
    // at the end tag, so later bytes do not matter, and a last digit other than 2 in the magic is
    // refused.
    struct Case {
        const char* what;
        Bytes bytes;
        bool ok;
        std::size_t categories;
    } cases[] = {
        {"end at once", with({3}), true, 0},
        {"material first", with({2, 1, 'x'}), false, 0},
        {"unknown first tag", with({4}), false, 0},
        {"no tag", magic, false, 0},
        {"other magic", Bytes{'O', 'F', 'B', ' ', '1', '.', '0', '3', 3}, false, 0},
        {"short magic", Bytes{'O', 'F', 'B'}, false, 0},
        {"no end", with({1, 1, 'a'}), false, 1},
        {"unknown tag", with({1, 1, 'a', 9}), false, 1},
        {"short name", with({1, 5, 'a'}), false, 1},
        {"empty name", with({1, 0, 3}), true, 1},
        {"bytes after end", with({1, 1, 'a', 3, 7, 7}), true, 1},
    };
    for (const auto& c : cases) {
        TMaterialLibrary lib;
        EXPECT_EQ(load(c.bytes, lib), c.ok) << c.what;
        EXPECT_EQ(lib.Categories().Size(), c.categories) << c.what;
    }

    // Cut at every byte: never a success, and what came before the cut is there.
    TMaterialLibrary full;
    Fill(full);
    Bytes b = Written(full);
    // The full length is left out, because it is the one prefix that loads. A cut of just the last
    // byte drops the end tag and has to fail as well.
    for (std::size_t cut = 0; cut < b.size(); ++cut) {
        TMaterialLibrary lib;
        EXPECT_FALSE(load(Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(cut)), lib)) << cut;
    }
    // Cut inside Gold's material record: both categories and all three entries are kept.
    TMaterialLibrary partial;
    // The file ends with Gold's 736-byte record and the end tag, so dropping 100 bytes lands in
    // the record. Gold's entry exists by then, although its material is incomplete.
    ASSERT_FALSE(load(Bytes(b.begin(), b.end() - 100), partial));
    EXPECT_EQ(CategoryNames(partial), (std::vector<std::string>{"Holz", "Metall"}));
    EXPECT_EQ(MaterialNames(*partial.Categories().First()), (std::vector<std::string>{"Buche", "Eiche"}));
    EXPECT_EQ(MaterialNames(*partial.Categories().Last()), (std::vector<std::string>{"Gold"}));

    // Changed bytes load or fail, nothing else.
    for (std::size_t i = 0; i < b.size(); ++i) {
        // The value 3 is the end tag and 0 and 255 are the limits of a length byte. Depending on
        // the position, a change ends the file early, shifts all that follows or only alters a
        // value, so the result is not checked.
        for (std::uint8_t v : {std::uint8_t{0x00}, std::uint8_t{0x03}, std::uint8_t{0xFF}}) {
            Bytes changed = b;
            changed[i] = v;
            TMaterialLibrary lib;
            load(changed, lib);
        }
    }
}

} // namespace
} // namespace ot
