#pragma once
// TMaterialEditor: the modal dialog in which the user edits the material of one net - the
// shading, the six surface components with their flags and colours, the refraction index -
// on a working copy that reaches the net only through OK. Beside it the editor holds a material
// library to browse, edit, save and exchange materials with, and it renders a preview of the
// working copy on the preview scene and shows it in the bitmap viewer.
//
// Use: RunMaterialEditor(parent, material, settings) returns 1 (OK, material changed) or 2.

#include "core/material/material.h"
#include "core/material/material_library.h"
#include "designer/editors/material/color_swatch.h"
#include "designer/shell/color_picker.h"
#include "platform/gui/dialog.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ot {

class TProgramSettings;

class TMaterialEditor : public TDialog {
public:
    // The six components the editor shows, in the order of their rows.
    static constexpr int ShownComponents = 6;
    // The refraction index a refused entry is replaced by, and its accepted range.
    static constexpr const char* RefractionReset = "1.0";
    static constexpr double MinRefraction = 1.0;
    static constexpr double MaxRefraction = 10.0;

    // target may be null (nothing is written back). An empty library path stands for the unnamed
    // library; the library is loaded when the dialog is set up.
    TMaterialEditor(TWindow* parent, TMaterial* target, const std::string& libraryPath,
                    std::string previewScene, std::string viewer, std::string mappingDirectory);

    void SetupWindow() override;
    // Takes the refraction index, asks before a changed library is dropped, then writes the
    // working material back.
    void Ok() override;
    // The close box and Esc: the target stays as it was; a changed library is asked about.
    void Cancel() override;

    const TMaterial& WorkingMaterial() const { return Working; }
    TMaterialLibrary& Library() { return *Lib; }
    bool IsLibraryModified() const { return LibraryModified; }
    const std::filesystem::path& LibraryPath() const { return LibPath; }
    // 0..5 for Eigenfarbe .. Transparenz; -1 before the first display.
    int CurrentComponent() const { return Current; }

private:
    // ---- editing the working material
    void ShowMaterial();
    void ShowPickerColor();
    void ApplyEnabling();
    // Takes the edit's index into the working material; false, with the edit reset, for a text
    // that is no number or an index out of range.
    bool ReadRefraction();
    TMaterialComponent& Component(int index);
    void StorePickerColor(int index);

    void ActiveChanged();
    void ComponentChanged();
    void LinkChanged();
    void ShadingChanged();
    void MappingGroupChanged() {}
    void WMColorChanged(const TColorChangedMsg& m);
    void CMReset();

    // ---- the library
    // Whether the library may be dropped: unchanged, or the user agreed.
    bool MayDiscardLibrary();
    void LoadLibrary(const std::filesystem::path& path);
    void FillLibraryLists();
    void UpdateCaption();
    void SaveLibraryFile();
    void ReplaceLibrary(std::unique_ptr<TMaterialLibrary> library, std::filesystem::path path);
    // The name the user gave in the input dialog; null for Cancel and, after telling so, for an
    // empty entry.
    std::optional<std::string> AskName(int titleId, int promptId, std::string preset);
    bool CategoryNamed(std::string_view name) const;
    bool MaterialNamed(std::string_view name) const;

    void CMNewLibrary();
    void CMLoadLibrary();
    void CMSaveLibrary();
    void CMSaveLibraryAs();
    void CMNewCategory();
    void CMRenameCategory();
    void CMDeleteCategory();
    void CMNewMaterial();
    void CMRenameMaterial();
    void CMDeleteMaterial();
    void CategorySelected();
    void MaterialSelected();
    void CMTakeFromLibrary();
    void CMPutToLibrary();

    // ---- the preview
    void PreView();

    TWindow* ParentWindow;
    bool SetupDone = false;
    bool Updating = false;
    TMaterial* Target;
    TMaterial Working;
    int Current = -1;
    std::array<TColorSwatch, ShownComponents> Swatches;
    TColorPicker Picker;
    std::unique_ptr<TMaterialLibrary> Lib;
    bool LibraryModified = false;
    std::filesystem::path LibPath;
    std::string PreviewScene;
    std::string Viewer;
    std::string MappingDirectory;
};

// Runs the editor on the material with the library, preview scene, viewer and mapping folder
// that the settings name; returns the dialog's result.
int RunMaterialEditor(TWindow& parent, TMaterial& material, const TProgramSettings& settings);

} // namespace ot
