/*
 * Keeps named categories with their materials in linked chains, moves cursors over them and stores
 * them as a stream of tagged records. Cursors hold raw pointers into the chains and register with
 * the library, so a deletion first clears the pointers to a node and then erases it. Operations on
 * materials work in the current category of the library's own cursor, which must be set
 * beforehand. Lookups go through CompareNames; chain order comes from insertion alone, as renaming
 * and reading do not sort.
 */
#include "core/material/material_library.h"

#include "core/base/counted_string.h"

#include "platform/system/text_codec.h"

#include <algorithm>

namespace ot {

namespace {

unsigned char FoldedByte(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// A name as the file holds it; a name without a Windows-1252 form compares by its own bytes.
std::string FileBytes(std::string_view name) {
    auto encoded = Utf8ToCp1252(name);
    return encoded ? std::move(*encoded) : std::string(name);
}

template <class T>
T* FindByName(const TChain<T>& chain, std::string_view name) {
    for (T* node = chain.First(); node; node = TChain<T>::NextOf(node))
        if (SameName(node->Name, name)) return node;
    return nullptr;
}

// Links the node before the first one whose name compares greater, so a chain in name order
// stays in name order.
template <class T>
void InsertInNameOrder(TChain<T>& chain, std::unique_ptr<T> node) {
    // Equal names are passed too, so a new node lands behind its equals. With "a" and "c" in the
    // chain, a new "b" stops at "c"; if no name is greater, pos ends null and stands for the end
    // of the chain.
    T* pos = chain.First();
    while (pos && CompareNames(pos->Name, node->Name) <= 0) pos = TChain<T>::NextOf(pos);
    chain.InsertBefore(pos, std::move(node));
}

} // namespace

int CompareNames(std::string_view a, std::string_view b) {
    // Both names are converted before the comparison, so the order follows the bytes of the file
    // and not UTF-8 sequences. "Gold" equals "GOLD", but accented letters differing only in case
    // stay different.
    std::string x = FileBytes(a), y = FileBytes(b);
    std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        // The bytes are compared unsigned so that values from 128 up sort after the ASCII letters
        // even where char is signed.
        unsigned char p = FoldedByte(static_cast<unsigned char>(x[i]));
        unsigned char q = FoldedByte(static_cast<unsigned char>(y[i]));
        if (p != q) return p < q ? -1 : 1;
    }
    // Here one name is the beginning of the other, and the shorter sorts first: "Gold" before
    // "Gold 2".
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

// ---- cursor

TLibraryCursor::~TLibraryCursor() { Detach(); }

// Can be repeated without effect, since a detached cursor has no library. The library's own cursor
// comes here while the library is being destroyed, when the Cursors list still exists.
void TLibraryCursor::Detach() {
    if (Library) std::erase(Library->Cursors, this);
    Library = nullptr;
    Category = nullptr;
    Material = nullptr;
}

void TLibraryCursor::Init(TMaterialLibrary& library) {
    // Leaving the old library first keeps the cursor on one list at most, and stops a second Init
    // on the same library from listing it twice.
    Detach();
    Library = &library;
    library.Cursors.push_back(this);
}

void TLibraryCursor::FirstCategory() { Category = Library ? Library->CategoryChain.First() : nullptr; }

TLibraryResult TLibraryCursor::SelectCategory(std::optional<std::string_view> name) {
    if (!name) return TLibraryResult::NoName;
    // A failed search leaves no current category, while a missing name has returned above with the
    // old one kept.
    Category = Library ? Library->FindCategory(*name) : nullptr;
    return Category ? TLibraryResult::Done : TLibraryResult::NotFound;
}

void TLibraryCursor::NextCategory() {
    // Stepping past the last category leaves none current; further calls then do nothing until a
    // category is chosen again.
    if (Category) Category = TChain<TMaterialCategory>::NextOf(Category);
}

void TLibraryCursor::FirstMaterial() { Material = Category ? Category->Materials.First() : nullptr; }

TLibraryResult TLibraryCursor::SelectMaterial(std::optional<std::string_view> name) {
    if (!name) return TLibraryResult::NoName;
    if (!Category) {
        Material = nullptr;
        return TLibraryResult::NoCategoryToSelect;
    }
    Material = FindByName(Category->Materials, *name);
    return Material ? TLibraryResult::Done : TLibraryResult::NotFound;
}

void TLibraryCursor::NextMaterial() {
    if (Material) Material = TChain<TMaterialEntry>::NextOf(Material);
}

// ---- library

TMaterialLibrary::~TMaterialLibrary() {
    // Other cursors outlive the library without one; each takes itself off the list.
    for (TLibraryCursor* c : std::vector(Cursors))
        if (c != &Cursor) c->Detach();
}

TMaterialCategory* TMaterialLibrary::FindCategory(std::string_view name) const {
    return FindByName(CategoryChain, name);
}

void TMaterialLibrary::Forget(const TMaterialCategory& category) {
    // The materials are included because a cursor may hold one of them while its current category
    // is another or none.
    for (const TMaterialEntry& entry : category.Materials) Forget(entry);
    for (TLibraryCursor* c : Cursors)
        if (c->Category == &category) c->Category = nullptr;
}

void TMaterialLibrary::Forget(const TMaterialEntry& entry) {
    for (TLibraryCursor* c : Cursors)
        if (c->Material == &entry) c->Material = nullptr;
}

TLibraryResult TMaterialLibrary::AddCategory(std::string_view name) {
    if (FindCategory(name)) return TLibraryResult::NameExists;
    auto category = std::make_unique<TMaterialCategory>();
    // The name has to be set before the insertion, which compares it to find the place.
    category->Name = name;
    InsertInNameOrder(CategoryChain, std::move(category));
    return TLibraryResult::Done;
}

TLibraryResult TMaterialLibrary::RenameCategory(std::string_view oldName, std::string_view newName) {
    TMaterialCategory* category = FindCategory(oldName);
    if (!category) return TLibraryResult::NotFound;
    // The node stays where it is, so cursors on it remain valid. The chain may then be out of name
    // order, and a later insertion goes before the first greater name it meets.
    category->Name = newName;
    return TLibraryResult::Done;
}

TLibraryResult TMaterialLibrary::DeleteCategory(std::string_view name) {
    TMaterialCategory* category = FindCategory(name);
    if (!category) return TLibraryResult::NotFound;
    // Cursors must let go while the category and its entries still exist, as Forget walks the
    // entries.
    Forget(*category);
    CategoryChain.Erase(category);
    return TLibraryResult::Done;
}

TLibraryResult TMaterialLibrary::AddMaterial(std::string_view name) {
    // The library's own cursor decides, not another cursor on the same library.
    TMaterialCategory* category = Cursor.Category;
    if (!category) return TLibraryResult::NoCategory;
    if (FindByName(category->Materials, name)) return TLibraryResult::NameExists;
    auto entry = std::make_unique<TMaterialEntry>();
    entry->Name = name;
    InsertInNameOrder(category->Materials, std::move(entry));
    return TLibraryResult::Done;
}

TLibraryResult TMaterialLibrary::RenameMaterial(std::string_view oldName, std::string_view newName) {
    TMaterialCategory* category = Cursor.Category;
    if (!category) return TLibraryResult::NoCategoryToRename;
    TMaterialEntry* entry = FindByName(category->Materials, oldName);
    if (!entry) return TLibraryResult::NotFound;
    entry->Name = newName;
    return TLibraryResult::Done;
}

TLibraryResult TMaterialLibrary::DeleteMaterial(std::string_view name) {
    TMaterialCategory* category = Cursor.Category;
    if (!category) return TLibraryResult::NoCategory;
    TMaterialEntry* entry = FindByName(category->Materials, name);
    if (!entry) return TLibraryResult::NotFound;
    // A cursor on this entry loses its material but keeps its category, so it can go on with
    // FirstMaterial.
    Forget(*entry);
    category->Materials.Erase(entry);
    return TLibraryResult::Done;
}

// ---- file

bool TMaterialLibrary::Load(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return false;
    TBinaryReader in(*bytes);
    return Read(in);
}

// Appends the records behind what the library already holds, in file order and without a test for
// duplicate names. Input that stops between two records still fails, because the end tag is
// required.
bool TMaterialLibrary::Read(TBinaryReader& in) {
    auto magic = in.ReadBytes(Magic.size());
    // The stream is tested first, since comparing an empty range would succeed.
    if (!in || !std::equal(magic.begin(), magic.end(), Magic.begin())) return false;

    std::uint8_t tag = 0;
    in >> tag;
    if (!in) return false;
    // An empty library is the magic followed directly by the end tag, just as Write stores it.
    if (tag == EndTag) return true;
    if (tag != CategoryTag) return false; // also a material before any category

    // The other tags have returned above, so the first pass takes the CategoryTag case and
    // category is set before a material needs it.
    TMaterialCategory* category = nullptr;
    for (;;) {
        switch (tag) {
        case CategoryTag:
            category = CategoryChain.EmplaceBack();
            category->Name = ReadShortName(in);
            break;
        case MaterialTag: {
            // The entry stays even when its record is cut short.
            TMaterialEntry* entry = category->Materials.EmplaceBack();
            entry->Name = ReadShortName(in);
            entry->Material.Read(in);
            break;
        }
        case EndTag:
            return true;
        default:
            return false;
        }
        // Catches a name or material that failed inside the switch, before another tag is taken.
        if (!in) return false;
        in >> tag;
        if (!in) return false;
    }
}

// A material belongs to the last category written before it, so the order alone carries the
// nesting. One category with two materials gives the tags 1, 2, 2, 3.
void TMaterialLibrary::Write(TBinaryWriter& out) const {
    out.WriteBytes(Magic);
    for (const TMaterialCategory& category : CategoryChain) {
        out << std::uint8_t{CategoryTag};
        WriteShortName(out, category.Name);
        for (const TMaterialEntry& entry : category.Materials) {
            out << std::uint8_t{MaterialTag};
            WriteShortName(out, entry.Name);
            entry.Material.Write(out);
        }
    }
    out << std::uint8_t{EndTag};
}

TSaveStatus TMaterialLibrary::Save(const std::filesystem::path& path, TBackup backup) const {
    // The library is first written to memory, so a name or material that cannot be stored ends the
    // save before SaveFile is called.
    TBinaryWriter out;
    Write(out);
    if (!out.Ok()) return {TSaveFailure::Other};
    return SaveFile(path, out.Bytes(), backup);
}

} // namespace ot
