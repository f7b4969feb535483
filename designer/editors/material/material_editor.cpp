/*
 * Runs the material dialog on a working copy and writes that copy to the target in Ok. One
 * component is current at a time: the picker shows its colour, and picker changes flow through
 * WMColorChanged into the copy and the component's swatch. ShowMaterial pushes the whole copy into
 * the controls, while the change handlers pull values back; SetupDone and Updating keep the two
 * directions apart. The refraction index stays in its edit until ReadRefraction takes it.
 */
#include "designer/editors/material/material_editor.h"

#include "core/dialogs/common_dialogs.h"
#include "core/settings/program_settings.h"
#include "platform/gui/string_table.h"
#include "platform/system/numbers.h"
#include "resources/scenova/material_editor_resources.h"

namespace ot {
namespace {

using namespace scenova::MaterialControl;
namespace Texts = scenova::MaterialText;

constexpr int PickerId = scenova::MaterialControl::Picker;
// Rows count from 0, so with six rows the transparency row is the last one.
constexpr int SpecularRow = 2;
constexpr int TransparencyRow = 5;
constexpr int RefractionDecimals = 2;

} // namespace

TMaterialEditor::TMaterialEditor(TWindow* parent, TMaterial* target, const std::string& libraryPath,
                                 std::string previewScene, std::string viewer, std::string mappingDirectory)
    : TDialog(parent, scenova::MaterialEditorDialogDef()), ParentWindow(parent),
      Target(target), Swatches{{{*this, FirstSwatch + 0},
                                {*this, FirstSwatch + 1},
                                {*this, FirstSwatch + 2},
                                {*this, FirstSwatch + 3},
                                {*this, FirstSwatch + 4},
                                {*this, FirstSwatch + 5}}},
      Picker(*this, PickerId, LoadString(Texts::PickerCaption)), Lib(std::make_unique<TMaterialLibrary>()),
      LibPath(libraryPath.empty() ? LoadString(Texts::UnnamedLibrary) : libraryPath),
      PreviewScene(std::move(previewScene)), Viewer(std::move(viewer)),
      MappingDirectory(std::move(mappingDirectory)) {
    // Without a target the editor starts from a default-constructed material.
    if (Target) Working = *Target;
    SetMenu(scenova::MaterialEditorMenu());

    On(TCommandId{TakeFromLibrary}, &TMaterialEditor::CMTakeFromLibrary);
    On(TCommandId{PutToLibrary}, &TMaterialEditor::CMPutToLibrary);
    for (int row = 0; row < ShownComponents; ++row) {
        On(TCommandId{FirstActive + row}, &TMaterialEditor::ActiveChanged);
        On(TCommandId{FirstComponent + row}, &TMaterialEditor::ComponentChanged);
    }
    On(TCommandId{Linked}, &TMaterialEditor::LinkChanged);
    On(TCommandId{ShadingGroup}, &TMaterialEditor::ShadingChanged);
    On(TCommandId{MappingGroup}, &TMaterialEditor::MappingGroupChanged);
    On<TColorChangedMsg>(&TMaterialEditor::WMColorChanged);
    On(TCommandId{ResetColor}, &TMaterialEditor::CMReset);
    On(TCommandId{MenuNew}, &TMaterialEditor::CMNewLibrary);
    On(TCommandId{MenuLoad}, &TMaterialEditor::CMLoadLibrary);
    On(TCommandId{MenuSave}, &TMaterialEditor::CMSaveLibrary);
    On(TCommandId{MenuSaveAs}, &TMaterialEditor::CMSaveLibraryAs);
    On(TCommandId{NewCategory}, &TMaterialEditor::CMNewCategory);
    On(TCommandId{RenameCategory}, &TMaterialEditor::CMRenameCategory);
    On(TCommandId{DeleteCategory}, &TMaterialEditor::CMDeleteCategory);
    On(TCommandId{NewMaterial}, &TMaterialEditor::CMNewMaterial);
    On(TCommandId{RenameMaterial}, &TMaterialEditor::CMRenameMaterial);
    On(TCommandId{DeleteMaterial}, &TMaterialEditor::CMDeleteMaterial);
    On(TCommandId{CategoryList}, &TMaterialEditor::CategorySelected);
    On(TCommandId{MaterialList}, &TMaterialEditor::MaterialSelected);
    On(TCommandId{Preview}, &TMaterialEditor::PreView);
}

void TMaterialEditor::SetupWindow() {
    // Texturing is off at every render of this suite: its row and the mapping options stay
    // disabled in every state.
    EnableControl(FirstSwatch + TexturingRow, false);
    EnableControl(FirstActive + TexturingRow, false);
    EnableControl(FirstComponent + TexturingRow, false);
    EnableControl(MappingOptions, false);
    FillLibraryLists();
    ShowMaterial();
    // This replaces the empty library made in the constructor. Nothing is marked as modified yet,
    // so no discard question appears.
    LoadLibrary(LibPath);
    SetupDone = true;
}

TMaterialComponent& TMaterialEditor::Component(int index) {
    // Rows map to consecutive component indices from OwnColor on: row 2 is OwnColor + 2.
    return Working.Component(static_cast<TMaterial::TComponentIndex>(TMaterial::OwnColor + index));
}

void TMaterialEditor::ShowMaterial() {
    // While this is set, the handlers for flags, component, link and shading ignore notifications.
    // Otherwise ActiveChanged, which reads all rows, could copy flags not yet refreshed back into
    // the working material.
    Updating = true;
    SetText(Refraction, FormatFixed(Working.RefractionIndex, RefractionDecimals));
    // Only the first display chooses a row; later calls, such as after taking a library material,
    // keep the row the user is on.
    if (Current < 0) {
        Current = SpecularRow;
        SetChecked(FirstComponent + Current, true);
    }
    for (int row = 0; row < ShownComponents; ++row) {
        SetChecked(FirstActive + row, Component(row).Active);
        Swatches[std::size_t(row)].SetColor(Component(row).Color);
    }
    ShowPickerColor();
    ApplyEnabling();
    SetChecked(Gouraud, Working.Shading == TShading::Gouraud);
    SetChecked(Phong, Working.Shading == TShading::Phong);
    Updating = false;
}

void TMaterialEditor::ShowPickerColor() {
    const TPercentColor c = PercentOf(Component(Current).Color);
    Picker.SetColor(c.R, c.G, c.B);
}

void TMaterialEditor::ApplyEnabling() {
    EnableControl(MappingOptions, false);
    EnableControl(Gouraud, true);
    EnableControl(Phong, true);
    // The edit is open only while the transparency row is current, but ReadRefraction reads it in
    // either state.
    EnableControl(Refraction, Current == TransparencyRow);
}

bool TMaterialEditor::ReadRefraction() {
    const std::optional<double> value = ParseLeadingFloat(Text(Refraction));
    // A refusal resets the edit to 1.0 but leaves the working index as it was. Pressing OK again
    // without typing then takes 1.0.
    auto refuse = [this](int textId) {
        ShowMessage(this, Texts::Error, textId, ExclamationIcon);
        SetText(Refraction, RefractionReset);
        return false;
    };
    if (!value) return refuse(Texts::BadInput);
    if (*value < MinRefraction || *value > MaxRefraction) return refuse(Texts::RefractionRange);
    Working.RefractionIndex = *value;
    return true;
}

void TMaterialEditor::StorePickerColor(int index) {
    const TPercentColor shown = Picker.GetColor();
    TMaterialComponent& component = Component(index);
    // A colour the user did not move keeps its full precision.
    if (shown == PercentOf(component.Color)) return;
    component.Color = ColourOf(shown);
    Swatches[std::size_t(index)].SetColor(component.Color);
}

void TMaterialEditor::ActiveChanged() {
    if (!SetupDone || Updating) return;
    // All rows are read on any click, so one handler serves every flag without knowing which one
    // changed.
    for (int row = 0; row < ShownComponents; ++row) Component(row).Active = IsChecked(FirstActive + row);
}

void TMaterialEditor::ComponentChanged() {
    if (!SetupDone || Updating) return;
    // The picker still shows the old row's colour here. It has to be stored before Current moves,
    // or it would land in the newly chosen row.
    if (Current >= 0) StorePickerColor(Current);
    for (int row = 0; row < ShownComponents; ++row)
        if (IsChecked(FirstComponent + row)) {
            Current = row;
            break;
        }
    ShowPickerColor();
    ApplyEnabling();
}

void TMaterialEditor::LinkChanged() {
    if (!SetupDone || Updating) return;
    Picker.SetLinked(IsChecked(Linked));
}

void TMaterialEditor::ShadingChanged() {
    if (!SetupDone || Updating) return;
    if (IsChecked(Gouraud)) Working.Shading = TShading::Gouraud;
    if (IsChecked(Phong)) Working.Shading = TShading::Phong;
}

void TMaterialEditor::WMColorChanged(const TColorChangedMsg& m) {
    // Current is -1 until ShowMaterial has run, and as an index it would lie outside the swatches.
    if (!SetupDone || m.Picker != PickerId || Current < 0) return;
    TMaterialComponent& component = Component(Current);
    component.Color = ColourOf(Picker.GetColor());
    Swatches[std::size_t(Current)].SetColor(component.Color);
}

void TMaterialEditor::CMReset() {
    if (!SetupDone) return;
    Picker.Reset();
}

void TMaterialEditor::Ok() {
    // The number is checked before the library question, so a bad entry stops OK without troubling
    // the user with a second decision. The target is written only after both steps have passed.
    if (!ReadRefraction()) return;
    if (!MayDiscardLibrary()) return;
    if (Target) *Target = Working;
    EndDialog(IdOk);
}

void TMaterialEditor::Cancel() {
    // Any answer but OK to the discard question keeps the dialog open.
    if (!MayDiscardLibrary()) return;
    EndDialog(IdCancel);
}

int RunMaterialEditor(TWindow& parent, TMaterial& material, const TProgramSettings& settings) {
    // The editor keeps a pointer to the material, which is sound because it lives only for this
    // modal run.
    TMaterialEditor editor(&parent, &material, settings.StandardMaterialbibliothek, settings.Previewszene,
                           settings.Bitmapviewer, settings.MappingbitmapsPfad);
    return editor.Execute();
}

} // namespace ot
