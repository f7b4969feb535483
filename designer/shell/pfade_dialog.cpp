/*
 * Shows the program settings in edits, checks what the user typed and writes it back. SetupWindow
 * copies the settings into the edits; Ok tests for storable text, then for the two files, then for
 * the program, and stops at the first failure with its message while the dialog stays open.
 * Settings may be null: the edits then get no stored values, and an Ok that passes stores nothing.
 */
#include "designer/shell/pfade_dialog.h"

#include "core/dialogs/common_dialogs.h"
#include "core/settings/program_settings.h"
#include "platform/system/data_files.h"
#include "platform/system/process.h"
#include "platform/system/text_codec.h"
#include "resources/common/common_resources.h"
#include "resources/scenova/scenova_dialogs.h"

#include <fstream>
#include <string>
#include <system_error>

namespace ot {
namespace {

constexpr int PreviewEdit = 101, LibraryEdit = 102, MappingEdit = 103, ViewerEdit = 104;

} // namespace

TPfadeDialog::TPfadeDialog(TWindow* parent, TProgramSettings* settings)
    : TDialog(parent, scenova::PfadeDialogDef()), Settings(settings) {}

bool TPfadeDialog::DataFileFound(std::string_view name) {
    if (name.empty()) return false;
    const std::filesystem::path path = ResolveDataFile(std::filesystem::path(std::string(name)));
    std::error_code ec;
    // The error_code overload reports a failure as false instead of throwing; opening the file
    // afterwards proves that it can also be read.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    return std::ifstream(path, std::ios::binary).is_open();
}

bool TPfadeDialog::ProgramFound(std::string_view name) { return !name.empty() && FindProgram(name); }

void TPfadeDialog::SetupWindow() {
    if (Settings) {
        SetText(PreviewEdit, Settings->Previewszene);
        SetText(LibraryEdit, Settings->StandardMaterialbibliothek);
        SetText(MappingEdit, Settings->MappingbitmapsPfad);
        SetText(ViewerEdit, Settings->Bitmapviewer);
    }
    // Ok does not read this edit, so the folder keeps its value in the settings.
    EnableControl(MappingEdit, false);
}

void TPfadeDialog::Ok() {
    auto refuse = [this](int textId) { ShowMessage(this, CommonText::Error, textId, ExclamationIcon); };
    const std::string preview = Text(PreviewEdit), library = Text(LibraryEdit), viewer = Text(ViewerEdit);
    // WIN.INI holds its texts in Windows-1252; a path it cannot hold is refused here, not lost
    // at the end of the program.
    for (int edit : {PreviewEdit, LibraryEdit, ViewerEdit}) {
        if (Cp1252Length(Text(edit))) continue;
        SetFocusTo(edit);
        return refuse(CommonText::SettingNotStorable);
    }
    if (!DataFileFound(preview)) return refuse(scenova::DialogText::PreviewMissing);
    if (!DataFileFound(library)) return refuse(scenova::DialogText::LibraryMissing);
    if (!ProgramFound(viewer)) return refuse(scenova::DialogText::ViewerMissing);
    if (Settings) {
        Settings->Previewszene = preview;
        Settings->StandardMaterialbibliothek = library;
        Settings->Bitmapviewer = viewer;
    }
    EndDialog(IdOk);
}

} // namespace ot
