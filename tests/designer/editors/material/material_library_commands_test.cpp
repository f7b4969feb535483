// The material editor's library side: the lists, the category and material commands, the
// exchange with the working material, loading and saving, and the question before a changed
// library is dropped.

#include "designer/editors/material/material_editor.h"
#include "designer/shell/pfade_dialog.h"
#include "platform/system/data_files.h"
#include "resources/scenova/material_editor_resources.h"
#include "tests/designer/editors/material/material_editor_support.h"

#include <cstdlib>

namespace ot {
namespace {

using test::TDialogDriver;
using namespace scenova::MaterialControl;

// Plays the user against a running editor: a test queues an answer for a dialog caption, starts
// the editor with Run, and does its clicks, list choices and checks from inside that answer.
// Follow-up questions, input dialogs and messages have to be queued before the click or menu
// choice that brings them up. The fixture owns the working material, the sample library's path and
// the editor, so a test can go on to check the editor's library and the files on disk after the
// dialog has closed.
constexpr int RedBar = 13201;
constexpr int DiffuseRow = 1;
constexpr int Cancel = 2;
constexpr int InputEdit = 111; // of the input dialog

const char* const DiscardQuestion = "Aktuelle Bibliothek wurde geaendert! Verwerfen?";

// The comparison is exact, case included: in {"glas", "Metalle"} the text "Metalle" gives 1 and
// "metalle" gives -1. A result of 0 is a hit, so callers have to test for below zero.
int IndexOf(const std::vector<std::string>& items, const std::string& text) {
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// The entry a list shows as chosen, empty when none.
std::string Chosen(TDialogDriver& d, int list) {
    const auto items = d.Items(list);
    const int at = d.SelectedIndex(list);
    // Both ends of the range are checked, so neither a missing selection (a negative index) nor
    // one past the items read above is used as an index.
    return at < 0 || at >= int(items.size()) ? std::string() : items[std::size_t(at)];
}

class MaterialLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDesignerResources();
        Dir = J.TempDir();
        // Written anew before each test, so a test may overwrite or change the file without
        // disturbing the next one.
        Library = test::WriteSampleLibrary(Dir / "proben.ofb");
    }
    // Runs the editor with the library; the answer gets the dialog, which it has to close.
    int Run(const std::string& library, std::string caption,
            const std::function<void(TDialogDriver&)>& answer) {
        Editor = std::make_unique<TMaterialEditor>(nullptr, &Material, library, "", "", "");
        // Queued before Execute, because the test gets control back from that call only once the
        // answer has closed the dialog.
        J.Expect(std::move(caption), answer);
        const int result = Editor->Execute();
        // Catches the dialog that was expected and did not come, such as a question the editor
        // failed to ask.
        EXPECT_TRUE(J.AllExpectationsMet());
        return result;
    }
    // The usual case: the sample library opens, so the caption follows from its path.
    int Run(const std::function<void(TDialogDriver&)>& answer) {
        return Run(Library.string(), test::Caption(Library), answer);
    }
    // Answers the input dialog of the title with the name.
    void ExpectName(const std::string& title, const std::string& name) {
        // The name is captured by value, since the answer runs long after this function has
        // returned and its argument is gone.
        J.Expect(title, [name](TDialogDriver& d) {
            d.Fill(InputEdit, name);
            d.Click(IdOk);
        });
    }
    void Select(TDialogDriver& d, int list, const std::string& name) {
        const int at = IndexOf(d.Items(list), name);
        // ASSERT_GE leaves only this helper. The calling test goes on after the failure, with the
        // old selection still in place.
        ASSERT_GE(at, 0) << name;
        d.Select(list, at);
        J.Settle();
    }

    test::TJourney J;
    std::filesystem::path Dir, Library;
    TMaterial Material;
    // Declared after Material, and so destroyed before it: the editor holds a pointer to that
    // member.
    std::unique_ptr<TMaterialEditor> Editor;
};

TEST_F(MaterialLibraryTest, ListsAreSortedAndTakingAMaterialShowsIt) {
    Run([&](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        // The order ignores case. By character codes "Metalle" would come first, as 'M' is 77 and
        // 'g' is 103.
        EXPECT_EQ(d.Items(CategoryList), (std::vector<std::string>{"glas", "Metalle"}));
        EXPECT_EQ(Chosen(d, CategoryList), "glas");
        EXPECT_EQ(d.Items(MaterialList), (std::vector<std::string>{"Klar"}));
        Select(d, CategoryList, "Metalle");
        EXPECT_EQ(d.Items(MaterialList), (std::vector<std::string>{"Chrom", "Gold"}));
        EXPECT_EQ(Chosen(d, MaterialList), "Chrom") << "a chosen category starts on its first material";
        Select(d, MaterialList, "Gold");
        d.Click(TakeFromLibrary);
        J.Settle();
        // Gold's diffuse colour is (1.0, 0.8, 0.0), and 0.8 * 255 = 204. The swatch shows the
        // working material, so this proves the take and not just the selection.
        EXPECT_EQ(d.FillColor(FirstSwatch + DiffuseRow), (TColor{255, 204, 0}));
        d.Click(IdOk);
    });
    EXPECT_FALSE(Editor->IsLibraryModified()) << "choosing and taking change no library";
    // OK has handed the working material back to the caller's object.
    EXPECT_EQ(Material.Component(TMaterial::Diffuse).Color, TVektor(1.0, 0.8, 0.0));
}

TEST_F(MaterialLibraryTest, ChangedLibraryIsAskedAboutOnOkAndOnTheCloseBox) {
    const int result = Run([&](TDialogDriver& d) {
        Select(d, CategoryList, "Metalle");
        Select(d, MaterialList, "Gold");
        d.Click(FirstComponent + DiffuseRow);
        // Gold was selected but not taken, so the working material is still the default one, now
        // with a red of its own. That is what goes into the library below and what must not turn
        // up in the file.
        d.ScrollTo(RedBar, 10);
        J.Settle();
        d.Click(PutToLibrary);
        // The third argument checks the wording of the question as well; the other tests give only
        // its caption.
        J.Expect(
            "Bibliothek verwerfen!", [](TDialogDriver& q) { q.Click(Cancel); }, DiscardQuestion);
        d.Click(IdOk);
        J.Settle();
        EXPECT_TRUE(d.Widget()->isVisible()) << "Cancel keeps the editor open";
        // One expectation answers one dialog, so the same question is queued again for each way of
        // closing.
        J.Expect(
            "Bibliothek verwerfen!", [](TDialogDriver& q) { q.Click(Cancel); }, DiscardQuestion);
        d.Widget()->close(); // the close box
        J.Settle();
        EXPECT_TRUE(d.Widget()->isVisible()) << "the close box asks too";
        J.Expect(
            "Bibliothek verwerfen!", [](TDialogDriver& q) { q.Click(IdOk); }, DiscardQuestion);
        // Escape is the third way out. This time the question is answered with OK, so the change
        // is dropped and the editor closes, still with the result of a cancel.
        d.Escape();
    });
    EXPECT_EQ(result, IdCancel);
    EXPECT_EQ(Material, TMaterial{}) << "closed without OK";
    // Dropping the library does not reset the mark: the changed entry is still in the editor's
    // memory.
    EXPECT_TRUE(Editor->IsLibraryModified());
    // Read into a library of its own, because the editor's copy holds the changed Gold and would
    // say nothing about the file.
    TMaterialLibrary onDisk;
    ASSERT_TRUE(onDisk.Load(Library));
    // The category comes first, since a material name is unique only within its category.
    onDisk.GetCursor().SelectCategory("Metalle");
    onDisk.GetCursor().SelectMaterial("Gold");
    EXPECT_EQ(onDisk.GetCursor().GetMaterial()->Material.Component(TMaterial::Diffuse).Color,
              TVektor(1.0, 0.8, 0.0))
        << "a dropped library is not written";
}

TEST_F(MaterialLibraryTest, NamesAreCheckedWithoutRegardToCase) {
    Run([&](TDialogDriver& d) {
        // A new category of a name that exists, in another case, and an empty name.
        ExpectName("Neue Kategorie", "METALLE");
        // One click brings two dialogs, first the input and then the message, and they are queued
        // in that order.
        J.ExpectMessage("Fehler", "Kategorie existiert bereits!");
        d.Click(NewCategory);
        J.Settle();
        EXPECT_TRUE(Editor->IsLibraryModified()) << "a refused name still marks the library";
        ExpectName("Neue Kategorie", "");
        J.ExpectMessage("Fehler", "Leere Eingabe!");
        d.Click(NewCategory);
        J.Settle();
        EXPECT_EQ(d.Items(CategoryList), (std::vector<std::string>{"glas", "Metalle"}));

        // Renaming to another category's name is refused; a change of case is a rename.
        ExpectName("Neuer Kategoriename", "metalle");
        // "glas" is the chosen category here, so "metalle" collides with a different entry,
        // "Metalle".
        J.ExpectMessage("Fehler", "Kategorie existiert bereits!");
        d.Click(RenameCategory);
        J.Settle();
        EXPECT_EQ(d.Items(CategoryList), (std::vector<std::string>{"glas", "Metalle"}));
        // The chosen entry's own name must not count as a duplicate, or "Glas" would be refused
        // because of "glas".
        ExpectName("Neuer Kategoriename", "Glas");
        d.Click(RenameCategory);
        J.Settle();
        EXPECT_EQ(d.Items(CategoryList), (std::vector<std::string>{"Glas", "Metalle"}));
        // Z sorts behind M, so the renamed entry has to move from the first place to the last.
        ExpectName("Neuer Kategoriename", "Zinn");
        d.Click(RenameCategory);
        J.Settle();
        EXPECT_EQ(d.Items(CategoryList), (std::vector<std::string>{"Metalle", "Zinn"}))
            << "the list stays sorted";

        // The same for materials within a category.
        Select(d, CategoryList, "Metalle");
        ExpectName("Neue Materialdefinition", "gold");
        J.ExpectMessage("Fehler", "Materialname existiert bereits in dieser Kategorie!");
        d.Click(NewMaterial);
        J.Settle();
        // The category started on "Chrom", so finding "Gold" chosen shows that the refused name
        // moved the selection to the entry it collided with.
        EXPECT_EQ(Chosen(d, MaterialList), "Gold") << "the name given is chosen whatever the result";
        // Back to "Chrom", so that "GOLD" collides with another entry. With "Gold" still chosen it
        // would be a mere change of case.
        Select(d, MaterialList, "Chrom");
        ExpectName("Neuer Materialname", "GOLD");
        J.ExpectMessage("Fehler", "Materialname existiert bereits in dieser Kategorie!");
        d.Click(RenameMaterial);
        J.Settle();
        EXPECT_EQ(d.Items(MaterialList), (std::vector<std::string>{"Chrom", "Gold"}));
        ExpectName("Neue Materialdefinition", "Blei");
        d.Click(NewMaterial);
        J.Settle();
        EXPECT_EQ(d.Items(MaterialList), (std::vector<std::string>{"Blei", "Chrom", "Gold"}));
        EXPECT_EQ(Chosen(d, MaterialList), "Blei");
        J.Expect("Bibliothek verwerfen!", [](TDialogDriver& q) { q.Click(IdOk); });
        d.Click(IdOk);
    });
    // The library was dropped, not destroyed: the editor still holds it, and "Blei" is found there
    // though it was not saved.
    Editor->Library().GetCursor().SelectCategory("Metalle");
    Editor->Library().GetCursor().SelectMaterial("Blei");
    // Ends the test here on a null entry, which the next check would dereference.
    ASSERT_NE(Editor->Library().GetCursor().GetMaterial(), nullptr);
    EXPECT_EQ(Editor->Library().GetCursor().GetMaterial()->Material, TMaterial{})
        << "a new entry holds the default material, not the working one";
}

TEST_F(MaterialLibraryTest, DeletingTheLastMaterialEmptiesTheListAndDeleteThenDoesNothing) {
    Run([&](TDialogDriver& d) {
        // On opening, "glas" is the chosen category and its first material is chosen with it, so
        // no selection is needed before deleting.
        J.Expect("Löschen einer Materialdefinition", [](TDialogDriver& q) { q.Click(IdOk); });
        d.Click(DeleteMaterial); // "Klar", the only material of "glas"
        J.Settle();
        EXPECT_TRUE(d.Items(MaterialList).empty());
        d.Click(DeleteMaterial); // nothing to delete: no question
        J.Settle();
        // The category has no materials left, and deleting it still asks. After Cancel both
        // categories must remain.
        J.Expect("Löschen einer Kategorie", [](TDialogDriver& q) { q.Click(Cancel); });
        d.Click(DeleteCategory);
        J.Settle();
        EXPECT_EQ(d.Items(CategoryList).size(), 2u);
        J.Expect("Löschen einer Kategorie", [](TDialogDriver& q) { q.Click(IdOk); });
        d.Click(DeleteCategory);
        J.Settle();
        EXPECT_EQ(d.Items(CategoryList), (std::vector<std::string>{"Metalle"}));
        // The selection has passed to the remaining category, and the material list was refilled
        // from it.
        EXPECT_EQ(d.Items(MaterialList), (std::vector<std::string>{"Chrom", "Gold"}));
        J.Expect("Bibliothek verwerfen!", [](TDialogDriver& q) { q.Click(IdOk); });
        d.Click(IdOk);
    });
}

TEST_F(MaterialLibraryTest, SaveOverwritesKeepingTheOldFileAndAFailedSaveChangesNothing) {
    // Taken before the editor opens the file, as the reference for the backup after the first
    // save.
    const std::vector<char> before = test::FileBytes(Library);
    const auto backup = Dir / "proben.bak";
    Run([&](TDialogDriver& d) {
        // A real change, so that the saved file and the backup differ and cannot be mistaken for
        // each other.
        ExpectName("Neue Kategorie", "Holz");
        d.Click(NewCategory);
        d.Menu({"Bibliothek", "Speichern"});
        J.Settle();
        EXPECT_FALSE(Editor->IsLibraryModified());
        EXPECT_EQ(test::FileBytes(backup), before) << "the previous file is the backup";

        // A name the file cannot hold fails the write: both files stay as they are.
        const std::vector<char> saved = test::FileBytes(Library);
        ExpectName("Neue Kategorie", "木材");
        // No message is expected at this point: the editor accepts the name in memory, and only
        // the write fails.
        d.Click(NewCategory);
        J.ExpectMessage("Fehler", "Fehler beim Schreiben (evtl. voller Datenträger)!");
        d.Menu({"Bibliothek", "Speichern"});
        J.Settle();
        EXPECT_TRUE(Editor->IsLibraryModified());
        EXPECT_EQ(test::FileBytes(Library), saved);
        // The backup still holds the file from before the first save. A failed save must not
        // replace it with the current file.
        EXPECT_EQ(test::FileBytes(backup), before);
        // The failed save left the library marked as changed, so closing asks again.
        J.Expect("Bibliothek verwerfen!", [](TDialogDriver& q) { q.Click(IdOk); });
        d.Click(IdOk);
    });
    TMaterialLibrary onDisk;
    ASSERT_TRUE(onDisk.Load(Library));
    // "Holz" went to disk with the successful first save, and the failed second one has not cost
    // it.
    EXPECT_EQ(onDisk.GetCursor().SelectCategory("Holz"), TLibraryResult::Done);
}

TEST_F(MaterialLibraryTest, SaveAsOffersTheLibraryFolderAndAddsTheExtension) {
    Run([&](TDialogDriver& d) {
        J.Expect("Datei speichern als", [&](TDialogDriver& f) {
            // The dialog reads its folder in the background.
            EXPECT_TRUE(J.WaitUntil([&] {
                // Read afresh on each try, as the list may still be empty when the dialog appears.
                const auto listed = f.ListedFiles();
                return std::find(listed.begin(), listed.end(), "proben.ofb") != listed.end();
            })) << "the dialog opens in the library's folder: "
                << ::testing::PrintToString(f.ListedFiles());
            f.TypePath(Dir / "kopie");
        });
        d.Menu({"Bibliothek", "Speichern als .."});
        J.Settle();
        // The path was typed without an extension. The caption shows the completed name and that
        // the editor now works on the new file.
        EXPECT_EQ(d.Title(), test::Caption(Dir / "kopie.ofb"));
        d.Click(IdOk);
    });
    TMaterialLibrary copy;
    EXPECT_TRUE(copy.Load(Dir / "kopie.ofb"));
    EXPECT_FALSE(copy.IsEmpty());
}

TEST_F(MaterialLibraryTest, UnreadableLibraryLeavesAnEmptyUnnamedOneThatAsksForANameOnSave) {
    const std::vector<char> good = test::FileBytes(Library);
    // The lengths the file is cut to, from an empty file to one that lacks only its last byte.
    // Each has to be noticed as damage.
    const std::size_t cuts[] = {0, 4, 8, good.size() / 2, good.size() - 1};
    for (std::size_t cut : cuts) {
        const auto broken = Dir / "kaputt.ofb";
        // Opening the stream empties the file of the previous round. The temporary is destroyed at
        // the end of the statement, which closes the file before the editor reads it.
        std::ofstream(broken, std::ios::binary).write(good.data(), std::streamsize(cut));
        // Queued ahead of Run, which adds the editor's own dialog: the message about the file
        // comes first.
        J.ExpectMessage("Fehler", "Fehler bei Dateizugriff!");
        Run(broken.string(), "[noname.ofb]", [&](TDialogDriver& d) {
            EXPECT_TRUE(d.Items(CategoryList).empty()) << cut;
            // No question is queued, since the empty library that took the place of the unreadable
            // one counts as unchanged.
            d.Click(IdOk);
        });
    }

    // The unnamed library is saved under a name the user gives; without extension it gets ".ofb".
    J.ExpectMessage("Fehler", "Fehler bei Dateizugriff!");
    // An empty library name ends in the same message and the same unnamed library as a damaged
    // file.
    Run("", "[noname.ofb]", [&](TDialogDriver& d) {
        ExpectName("Neue Kategorie", "Glas");
        d.Click(NewCategory);
        J.Expect("Datei speichern als", [&](TDialogDriver& f) { f.TypePath(Dir / "neu"); });
        d.Menu({"Bibliothek", "Speichern"});
        J.Settle();
        EXPECT_EQ(d.Title(), test::Caption(Dir / "neu.ofb"));
        d.Click(IdOk);
    });
    TMaterialLibrary saved;
    ASSERT_TRUE(saved.Load(Dir / "neu.ofb"));
    EXPECT_EQ(saved.GetCursor().SelectCategory("Glas"), TLibraryResult::Done);
}

TEST_F(MaterialLibraryTest, NewAndLoadAskBeforeDroppingAChangedLibrary) {
    const auto other = Dir / "andere.ofb";
    {
        TMaterialLibrary library;
        library.AddCategory("Stein");
        ASSERT_TRUE(library.Save(other));
    }
    Run([&](TDialogDriver& d) {
        ExpectName("Neue Kategorie", "Holz");
        d.Click(NewCategory);
        J.Expect("Bibliothek verwerfen!", [](TDialogDriver& q) { q.Click(Cancel); });
        d.Menu({"Bibliothek", "Neu"});
        J.Settle();
        // The two sample categories and "Holz" make three.
        EXPECT_EQ(d.Items(CategoryList).size(), 3u) << "kept";
        // Loading over a changed library takes two answers in this order: first the question, then
        // the file dialog.
        J.Expect("Bibliothek verwerfen!", [](TDialogDriver& q) { q.Click(IdOk); });
        J.Expect("Datei öffnen", [&](TDialogDriver& f) { f.TypePath(other); });
        d.Menu({"Bibliothek", "Laden"});
        J.Settle();
        EXPECT_EQ(d.Items(CategoryList), (std::vector<std::string>{"Stein"}));
        EXPECT_EQ(d.Title(), test::Caption(other));
        EXPECT_FALSE(Editor->IsLibraryModified());
        // The library just loaded is unchanged, so this time it is replaced without a question.
        d.Menu({"Bibliothek", "Neu"});
        J.Settle();
        EXPECT_TRUE(d.Items(CategoryList).empty());
        EXPECT_EQ(d.Title(), "[noname.ofb]");
        d.Click(IdOk);
    });
}

// A fresh account: nothing in the user's data folder; the shipped library is copied there and
// opens without a message, and the paths dialog accepts the default names.
TEST_F(MaterialLibraryTest, FreshAccountOpensTheShippedLibrary) {
    const std::filesystem::path shipped = std::filesystem::path(OT_BINARY_DIR) / "data";
    // Checked before the shipped folder and the environment are changed: a failed ASSERT returns
    // at once and would skip the resets at the end.
    ASSERT_TRUE(std::filesystem::exists(shipped / "standard.ofb"));
    SetShippedDataDirectory(shipped);
    ::setenv("XDG_DATA_HOME", (Dir / "xdg").c_str(), 1);
    const auto user = Dir / "xdg" / "orvalis-tavo" / "standard.ofb";
    // A bare file name is looked up in the user's data folder, which is why the caption carries
    // the full path there.
    Run("standard.ofb", test::Caption(user), [&](TDialogDriver& d) {
        const auto categories = d.Items(CategoryList);
        for (const char* name : {"Glas", "Holz", "Kunststoff", "Metalle", "Stein"})
            EXPECT_GE(IndexOf(categories, name), 0) << name;
        EXPECT_FALSE(d.Items(MaterialList).empty());
        d.Click(IdOk);
    });
    EXPECT_TRUE(std::filesystem::exists(user));
    EXPECT_TRUE(TPfadeDialog::DataFileFound("standard.ofb"));
    EXPECT_TRUE(TPfadeDialog::DataFileFound("preview.szn"));
    ::unsetenv("XDG_DATA_HOME");
    // Both settings outlive this test within the process, so they are put back for the tests that
    // follow.
    SetShippedDataDirectory({});
}

} // namespace
} // namespace ot
