#pragma once
// TMaterialLibrary: named materials grouped into named categories, as the material editor
// browses and edits them, with its cursor and the ".ofb" library file.

#include "core/base/chain.h"
#include "core/material/material.h"
#include "platform/system/binary_io.h"
#include "platform/system/file_io.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ot {

class TMaterialLibrary;

// Results of the library and cursor operations, with the codes the editor's messages use.
enum class TLibraryResult : std::int16_t {
    Done = 1,
    NameExists = 2,         // a category in the library, a material in the current category
    NotFound = 3,           // no category or material of that name
    NoCategory = 4,         // AddMaterial, DeleteMaterial without a current category
    NoCategoryToRename = 5, // RenameMaterial without a current category
    NoCategoryToSelect = 6, // SelectMaterial without a current category
    NoName = 7,             // SelectCategory, SelectMaterial without a name
};

struct TMaterialEntry : TListNode {
    // Unique within its category under the case-insensitive comparison; at most 255 bytes in
    // the file.
    std::string Name;
    TMaterial Material;
};

struct TMaterialCategory : TListNode {
    // Unique within the library under the case-insensitive comparison.
    std::string Name;
    TChain<TMaterialEntry> Materials;
};

// Names are compared with ASCII letters folded to lower case and every other character
// compared by its Windows-1252 byte; the result orders like a three-way comparison.
int CompareNames(std::string_view a, std::string_view b);
inline bool SameName(std::string_view a, std::string_view b) { return CompareNames(a, b) == 0; }

// A position in a library: a current category and a current material. The current material is
// set from the current category by FirstMaterial and SelectMaterial and left alone by the
// category operations, so it may belong to another category. A cursor never refers to a
// category or material that was deleted; when its library goes, it is left without one.
class TLibraryCursor {
public:
    explicit TLibraryCursor(TMaterialLibrary& library) { Init(library); }
    TLibraryCursor(const TLibraryCursor&) = delete;
    TLibraryCursor& operator=(const TLibraryCursor&) = delete;
    ~TLibraryCursor();

    // Walks the given library from no current category or material.
    void Init(TMaterialLibrary& library);

    void FirstCategory();
    TLibraryResult SelectCategory(std::optional<std::string_view> name);
    TMaterialCategory* GetCategory() const { return Category; }
    void NextCategory();

    void FirstMaterial();
    TLibraryResult SelectMaterial(std::optional<std::string_view> name);
    TMaterialEntry* GetMaterial() const { return Material; }
    void NextMaterial();

private:
    friend class TMaterialLibrary;
    void Detach();

    TMaterialLibrary* Library = nullptr;
    TMaterialCategory* Category = nullptr;
    TMaterialEntry* Material = nullptr;
};

class TMaterialLibrary {
public:
    static constexpr std::string_view Magic = "OFB 1.02";
    static constexpr std::size_t MaxNameBytes = 255;
    enum TTag : std::uint8_t { CategoryTag = 1, MaterialTag = 2, EndTag = 3 };

    TMaterialLibrary() = default;
    TMaterialLibrary(const TMaterialLibrary&) = delete;
    TMaterialLibrary& operator=(const TMaterialLibrary&) = delete;
    ~TMaterialLibrary();

    // Reads a library file into this library. False when the file cannot be read, does not
    // start with the magic, or is not a complete list of records up to the end tag; the
    // categories and materials read before the fault stay.
    bool Load(const std::filesystem::path& path);
    bool Read(TBinaryReader& in);
    // Fails the writer for a name longer than 255 bytes or a material that cannot be stored.
    void Write(TBinaryWriter& out) const;
    // Writes the library file; fails, with the file on disk as it was, when it cannot be
    // written. The editor keeps the previous file as ".bak".
    TSaveStatus Save(const std::filesystem::path& path, TBackup backup = TBackup::Keep) const;

    // A new empty category in name order; NameExists when one of that name is there.
    TLibraryResult AddCategory(std::string_view name);
    // The first category of that name gets the new one and keeps its place; there is no test
    // for an existing new name.
    TLibraryResult RenameCategory(std::string_view oldName, std::string_view newName);
    // Deletes the first category of that name with all its materials.
    TLibraryResult DeleteCategory(std::string_view name);
    // A new entry with the default material in the current category, in name order.
    TLibraryResult AddMaterial(std::string_view name);
    TLibraryResult RenameMaterial(std::string_view oldName, std::string_view newName);
    TLibraryResult DeleteMaterial(std::string_view name);

    bool IsEmpty() const { return CategoryChain.Empty(); }
    TLibraryCursor& GetCursor() { return Cursor; }
    const TChain<TMaterialCategory>& Categories() const { return CategoryChain; }

private:
    friend class TLibraryCursor;
    TMaterialCategory* FindCategory(std::string_view name) const;
    void Forget(const TMaterialCategory& category);
    void Forget(const TMaterialEntry& entry);

    // Every cursor on this library, its own first; declared before the cursor so that it
    // outlives it.
    std::vector<TLibraryCursor*> Cursors;
    TChain<TMaterialCategory> CategoryChain;
    TLibraryCursor Cursor{*this};
};

} // namespace ot
