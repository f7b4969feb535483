// The material editor's library side: the menu "Bibliothek", the lists of categories and
// materials with their buttons, and the exchange between the library and the working material.

#include "core/dialogs/common_dialogs.h"
#include "designer/editors/material/material_editor.h"
#include "platform/gui/string_table.h"
#include "platform/system/data_files.h"
#include "platform/system/file_io.h"
#include "resources/scenova/material_editor_resources.h"

#include <algorithm>

namespace ot {
namespace {

using namespace scenova::MaterialControl;
namespace Texts = scenova::MaterialText;

// The names in the order a sorted list shows them, and where the given one stands (-1 none).
template <class Chain>
std::pair<std::vector<std::string>, int> SortedNames(const Chain& chain, const void* current) {
    // Each name travels with its element's address, so the current element is found again after
    // sorting even if another has the same name. The loop has to take elements by reference, since
    // a copy's address would never match.
    std::vector<std::pair<std::string, const void*>> entries;
    for (const auto& e : chain) entries.emplace_back(e.Name, &e);
    // Being stable, the sort leaves names that compare equal in library order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return CompareNames(a.first, b.first) < 0; });
    std::vector<std::string> names;
    int selected = -1;
    for (const auto& [name, entry] : entries) {
        // The size before the push is the index this name is about to get: if the current entry
        // sorts third, two names are already in and selected becomes 2.
        if (entry == current) selected = static_cast<int>(names.size());
        names.push_back(name);
    }
    return {std::move(names), selected};
}

// A chosen file name without extension gets the library's.
std::filesystem::path WithExtension(const std::string& chosen, const std::string& extension) {
    std::filesystem::path path(chosen);
    // The extension is appended as it stands, with no dot added, so the string has to bring its
    // own. A name like a.b already counts as having an extension and is left alone.
    if (!path.has_extension()) path += extension;
    return path;
}

} // namespace

bool TMaterialEditor::MayDiscardLibrary() {
    // Agreement does not clear the modified flag; a caller that goes on to another asking method
    // has to do that itself, as CMLoadLibrary does.
    if (!Lib || !LibraryModified) return true;
    return ShowMessage(this, Texts::DiscardTitle, Texts::DiscardQuestion, StopIcon) == IdOk;
}

// The title does not follow LibPath by itself, so this has to run again after the path changes.
void TMaterialEditor::UpdateCaption() { SetTitle("[" + LibPath.string() + "]"); }

void TMaterialEditor::FillLibraryLists() {
    // Both lists are rebuilt from the library and its cursor, and both are cleared first so that
    // the early returns below leave no stale names. Callers place the cursor before calling; it is
    // moved here only when it has no category or its material is not in the current one.
    ClearList(CategoryList);
    ClearList(MaterialList);
    TLibraryCursor& cursor = Lib->GetCursor();
    if (!cursor.GetCategory()) cursor.FirstCategory();
    TMaterialCategory* category = cursor.GetCategory();
    if (!category) return;
    auto [categories, at] = SortedNames(Lib->Categories(), category);
    for (const auto& name : categories) AddListItem(CategoryList, name);
    SelectIndex(CategoryList, at);

    // The current material may still be one of another category: the list shows this one's.
    TMaterialEntry* material = cursor.GetMaterial();
    // Membership is tested by address, because a material of another category may have the same
    // name.
    const bool inCategory =
        material && std::any_of(category->Materials.begin(), category->Materials.end(),
                                [material](const TMaterialEntry& e) { return &e == material; });
    if (!inCategory) cursor.FirstMaterial();
    material = cursor.GetMaterial();
    // A category without materials ends here, with its name selected and the material list empty.
    if (!material) return;
    auto [materials, selected] = SortedNames(category->Materials, material);
    for (const auto& name : materials) AddListItem(MaterialList, name);
    SelectIndex(MaterialList, selected);
}

void TMaterialEditor::ReplaceLibrary(std::unique_ptr<TMaterialLibrary> library, std::filesystem::path path) {
    // The old library is destroyed here, so category, material or cursor pointers taken from it
    // earlier must not be used afterwards. The cursor below is therefore fetched from the new
    // library.
    Lib = std::move(library);
    LibPath = std::move(path);
    TLibraryCursor& cursor = Lib->GetCursor();
    cursor.FirstCategory();
    cursor.FirstMaterial();
    FillLibraryLists();
    UpdateCaption();
    // Whatever was put in place counts as unchanged, even the empty library that follows a failed
    // load.
    LibraryModified = false;
}

void TMaterialEditor::LoadLibrary(const std::filesystem::path& path) {
    if (!MayDiscardLibrary()) return;
    const std::filesystem::path file = ResolveDataFile(path);
    // Loading goes into a separate object, so the present library is not touched while the file is
    // read. If the load fails, an empty unnamed library takes its place.
    auto library = std::make_unique<TMaterialLibrary>();
    if (!library->Load(file)) {
        ShowMessage(this, Texts::Error, Texts::FileAccess, StopIcon);
        ReplaceLibrary(std::make_unique<TMaterialLibrary>(), LoadString(Texts::UnnamedLibrary));
        return;
    }
    ReplaceLibrary(std::move(library), file);
}

void TMaterialEditor::CMNewLibrary() {
    if (!MayDiscardLibrary()) return;
    ReplaceLibrary(std::make_unique<TMaterialLibrary>(), LoadString(Texts::UnnamedLibrary));
}

void TMaterialEditor::CMLoadLibrary() {
    if (!MayDiscardLibrary()) return;
    std::string name = "*" + LoadString(Texts::LibraryExtension);
    // Cancel returns before the modified flag is cleared, so the present library keeps both its
    // content and its changed state.
    if (TCheckedFileDialog(this, TFileDialogKind::Open, name).Execute() != IdOk) return;
    // Agreed already: the load does not ask a second time.
    LibraryModified = false;
    LoadLibrary(name);
}

// The flag is cleared only after a successful save; after a failure the changes still count as
// unsaved and the discard question will come up.
void TMaterialEditor::SaveLibraryFile() {
    // Written beside the old file first; only then does the old one become the ".bak".
    if (TSaveStatus saved = Lib->Save(LibPath, TBackup::Keep))
        LibraryModified = false;
    else
        ShowSaveFailure(this, Texts::Error, Texts::WriteError, StopIcon, saved);
}

void TMaterialEditor::CMSaveLibrary() {
    const std::string unnamed = LoadString(Texts::UnnamedLibrary);
    // The unnamed text serves as the mark of a library that has no file yet, so saving it asks for
    // a name first. The chosen path is kept even if the write then fails.
    if (LibPath == unnamed) {
        std::string name = unnamed;
        if (TCheckedFileDialog(this, TFileDialogKind::Save, name).Execute() != IdOk) return;
        LibPath = WithExtension(name, LoadString(Texts::LibraryExtension));
        UpdateCaption();
    }
    SaveLibraryFile();
}

void TMaterialEditor::CMSaveLibraryAs() {
    const std::string extension = LoadString(Texts::LibraryExtension);
    if (LibPath.empty()) LibPath = LoadString(Texts::UnnamedLibrary);
    // The dialog starts in the folder of the current file; a path without a folder gives just the
    // pattern.
    std::string name = (LibPath.parent_path() / ("*" + extension)).string();
    if (TCheckedFileDialog(this, TFileDialogKind::Save, name).Execute() != IdOk) return;
    LibPath = WithExtension(name, extension);
    UpdateCaption();
    SaveLibraryFile();
}

std::optional<std::string> TMaterialEditor::AskName(int titleId, int promptId, std::string preset) {
    std::string name = std::move(preset);
    if (TEingabeDialog(this, titleId, promptId, name).Execute() != IdOk) return std::nullopt;
    // An empty name is treated like Cancel after the message, so callers need only one test.
    if (name.empty()) {
        ShowMessage(this, Texts::Error, Texts::EmptyEntry, ExclamationIcon);
        return std::nullopt;
    }
    return name;
}

bool TMaterialEditor::CategoryNamed(std::string_view name) const {
    return std::any_of(Lib->Categories().begin(), Lib->Categories().end(),
                       [name](const TMaterialCategory& c) { return SameName(c.Name, name); });
}

bool TMaterialEditor::MaterialNamed(std::string_view name) const {
    // Only the current category is searched, so a name used in another category is no clash.
    // Without a current category the answer is false.
    const TMaterialCategory* category = Lib->GetCursor().GetCategory();
    return category && std::any_of(category->Materials.begin(), category->Materials.end(),
                                   [name](const TMaterialEntry& e) { return SameName(e.Name, name); });
}

void TMaterialEditor::CMNewCategory() {
    const auto name = AskName(Texts::NewCategoryTitle, Texts::EnterName, {});
    if (!name) return;
    if (Lib->AddCategory(*name) == TLibraryResult::Done) {
        TLibraryCursor& cursor = Lib->GetCursor();
        // The cursor moves first because FillLibraryLists selects whatever the cursor stands on;
        // this is what makes the new category appear selected.
        cursor.SelectCategory(*name);
        cursor.FirstMaterial();
        FillLibraryLists();
    } else {
        ShowMessage(this, Texts::Error, Texts::CategoryExists, ExclamationIcon);
    }
    LibraryModified = true;
}

void TMaterialEditor::CMRenameCategory() {
    const std::string old = Text(CategoryList);
    if (Lib->IsEmpty() || old.empty()) return;
    // The old name is offered as the preset. A new spelling that SameName treats as equal skips
    // the duplicate test below, since the category would otherwise clash with itself.
    const auto name = AskName(Texts::RenameCategoryTitle, Texts::RenameCategoryPrompt, old);
    if (!name) return;
    // A second category of the same name could never be chosen again: a delete or a selection
    // by name would always find the first one.
    if ((!SameName(*name, old) && CategoryNamed(*name)) ||
        Lib->RenameCategory(old, *name) != TLibraryResult::Done)
        ShowMessage(this, Texts::Error, Texts::CategoryExists, ExclamationIcon);
    else
        FillLibraryLists();
    LibraryModified = true;
}

void TMaterialEditor::CMDeleteCategory() {
    const std::string name = Text(CategoryList);
    if (Lib->IsEmpty() || name.empty()) return;
    if (ShowMessage(this, Texts::DeleteCategoryTitle, Texts::DeleteCategoryQuestion, QuestionIcon) != IdOk)
        return;
    Lib->DeleteCategory(name);
    // The deleted category may have been the current one, so the cursor is placed anew before the
    // lists are filled. The category comes first, since the first material is sought within it.
    TLibraryCursor& cursor = Lib->GetCursor();
    cursor.FirstCategory();
    cursor.FirstMaterial();
    FillLibraryLists();
    LibraryModified = true;
}

void TMaterialEditor::CMNewMaterial() {
    if (!Lib->GetCursor().GetCategory()) return;
    const auto name = AskName(Texts::NewMaterialTitle, Texts::NewMaterialPrompt, {});
    if (!name) return;
    // The result is held back until the lists are rebuilt. If the name was taken, the existing
    // material of that name is selected by the time the message appears.
    const TLibraryResult result = Lib->AddMaterial(*name);
    Lib->GetCursor().SelectMaterial(*name);
    FillLibraryLists();
    if (result == TLibraryResult::NameExists)
        ShowMessage(this, Texts::Error, Texts::MaterialExists, ExclamationIcon);
    else if (result != TLibraryResult::Done)
        ShowMessage(this, Texts::Error, Texts::MaterialNotMade, ExclamationIcon);
    LibraryModified = true;
}

void TMaterialEditor::CMRenameMaterial() {
    const std::string old = Text(MaterialList);
    if (Lib->IsEmpty() || old.empty()) return;
    const auto name = AskName(Texts::RenameMaterialTitle, Texts::RenameMaterialPrompt, old);
    if (!name) return;
    // Starting from NameExists lets a clash found here and one reported by the library end in the
    // same message. The library is asked only when the new name is free or is the old one in
    // SameName's sense.
    TLibraryResult result = TLibraryResult::NameExists;
    if (SameName(*name, old) || !MaterialNamed(*name)) result = Lib->RenameMaterial(old, *name);
    if (result == TLibraryResult::Done)
        FillLibraryLists();
    else if (result == TLibraryResult::NameExists)
        ShowMessage(this, Texts::Error, Texts::MaterialExists, ExclamationIcon);
    else
        ShowMessage(this, Texts::Error, Texts::MaterialNotMade, ExclamationIcon);
    LibraryModified = true;
}

void TMaterialEditor::CMDeleteMaterial() {
    const std::string name = Text(MaterialList);
    const TMaterialCategory* category = Lib->GetCursor().GetCategory();
    // The checks come before the question, so the user is not asked to confirm a delete that has
    // nothing to act on.
    if (Lib->IsEmpty() || !category || category->Materials.Empty() || name.empty()) return;
    if (ShowMessage(this, Texts::DeleteMaterialTitle, Texts::DeleteMaterialQuestion, QuestionIcon) != IdOk)
        return;
    Lib->DeleteMaterial(name);
    // The cursor must leave the deleted entry before the lists are filled; the category stays the
    // same.
    Lib->GetCursor().FirstMaterial();
    FillLibraryLists();
    LibraryModified = true;
}

void TMaterialEditor::CategorySelected() {
    if (!SetupDone || Lib->IsEmpty()) return;
    TLibraryCursor& cursor = Lib->GetCursor();
    // The cursor has to follow the list before the refill, which would otherwise select the
    // previous category again.
    cursor.SelectCategory(Text(CategoryList));
    cursor.FirstMaterial();
    FillLibraryLists();
}

void TMaterialEditor::MaterialSelected() {
    if (!SetupDone || Lib->IsEmpty() || !Lib->GetCursor().GetCategory()) return;
    // Choosing a material only moves the cursor; the working material changes when
    // CMTakeFromLibrary runs.
    Lib->GetCursor().SelectMaterial(Text(MaterialList));
}

void TMaterialEditor::CMTakeFromLibrary() {
    if (const TMaterialEntry* entry = Lib->GetCursor().GetMaterial()) {
        // The whole working material is replaced without a question, including edits made since it
        // was last shown. ShowMaterial then brings the flags, swatches, picker, shading and
        // refraction edit into line.
        Working = entry->Material;
        ShowMaterial();
    }
}

void TMaterialEditor::CMPutToLibrary() {
    // The other values are already in the working copy, but the refraction index may still be only
    // in its edit. It has to be read before the copy goes into the entry, and a refused number
    // stops the exchange.
    if (!ReadRefraction()) return;
    if (TMaterialEntry* entry = Lib->GetCursor().GetMaterial()) entry->Material = Working;
    LibraryModified = true;
}

} // namespace ot
