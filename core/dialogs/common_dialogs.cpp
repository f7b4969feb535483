/*
 * Puts the common dialogs on screen and carries their answers back to the caller. Constructors
 * keep text ids and references, SetupWindow turns them into control contents, and Ok stores the
 * answer through the reference, so the caller's variable must outlive the dialog. The file dialogs
 * do the same around RunFileDialog and touch the caller's name only once a file is chosen. Text
 * for the one-line input and the status line passes through CutToBytes, which keeps it within 255
 * bytes.
 */
#include "core/dialogs/common_dialogs.h"

#include "platform/gui/desktop.h"
#include "platform/gui/file_dialog.h"
#include "platform/gui/message_box.h"
#include "platform/gui/string_table.h"
#include "platform/system/text_codec.h"
#include "resources/common/common_resources.h"

#include <filesystem>

namespace ot {
namespace {

// Control ids count within one dialog: 101 is the message text, the prompt or the scroll frame,
// depending on the dialog.
constexpr int MessageText = 101, MessageIcon = 103;
constexpr int PromptText = 101, InputEdit = 111;
constexpr int ScrollFrame = 101, ScrollEdit = 102, ScrollBarId = 103, ScrollMin = 104, ScrollMax = 105;
constexpr int StatusText = 102;
constexpr int InputLimitBytes = 255;
constexpr int StatusLimitBytes = 255;

// The longest start of the text that a file's field of that many bytes holds.
std::string CutToBytes(const std::string& utf8, std::size_t bytes) {
    // Grows the result by whole UTF-8 characters, so a cut never splits one.
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 1;
        auto c = static_cast<unsigned char>(utf8[i]);
        // The tests run from the highest lead byte down; 0xE2, the start of a three-byte
        // character, would also pass the 0xC0 test.
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        std::string next = out + utf8.substr(i, len);
        // The whole prefix is measured anew, since one character can change the measure: without a
        // value from Cp1252Length, the UTF-8 size counts. 200 "ä" count 200 bytes, but a next
        // character that yields no value makes it over 400, and the cut falls before it.
        auto n = Cp1252Length(next);
        if (n.value_or(next.size()) > bytes) break;
        out = std::move(next);
        i += len;
    }
    return out;
}

} // namespace

// ---- TMeldungDialog

TMeldungDialog::TMeldungDialog(TWindow* parent, int titleId, int textId, int iconFlag)
    : TMeldungDialog(parent, titleId, LoadString(textId), iconFlag) {}

TMeldungDialog::TMeldungDialog(TWindow* parent, int titleId, std::string text, int iconFlag)
    : TDialog(parent, MeldungDialogDef()), TitleId(titleId), IconFlag(iconFlag), Message(std::move(text)) {}

void TMeldungDialog::SetupWindow() {
    SetTitle(LoadString(TitleId));
    if (IconFlag == 0)
        ShowControl(MessageIcon, false); // the text takes the picture's place
    else
        SetPicture(MessageIcon, MessageIconArtwork(IconFlag));
    SetText(MessageText, Message);
    SetFocusTo(IdOk);
}

int ShowMessage(TWindow* parent, int titleId, int textId, int iconFlag) {
    return TMeldungDialog(parent, titleId, textId, iconFlag).Execute();
}

// A status without a reason text gives the message alone, with no trailing line break.
std::string SaveFailureMessage(std::string_view text, TSaveStatus status) {
    std::string message(text);
    if (std::string_view reason = SaveFailureText(status.Failure); !reason.empty()) {
        message += '\n';
        message += reason;
    }
    return message;
}

int ShowSaveFailure(TWindow* parent, int titleId, int textId, int iconFlag, TSaveStatus status) {
    return TMeldungDialog(parent, titleId, SaveFailureMessage(LoadString(textId), status), iconFlag)
        .Execute();
}

// ---- TEingabeDialog

TEingabeDialog::TEingabeDialog(TWindow* parent, int titleId, int promptId, std::string& buffer)
    : TDialog(parent, EingabeDialogDef()), TitleId(titleId), PromptId(promptId), Buffer(buffer) {}

void TEingabeDialog::SetupWindow() {
    SetTitle(LoadString(TitleId));
    SetText(PromptText, LoadString(PromptId));
    SetEditLimit(InputEdit, InputLimitBytes);
    // Only the control gets the shortened text; an overlong Buffer stays as it is unless the user
    // presses OK.
    SetText(InputEdit, CutToBytes(Buffer, InputLimitBytes));
    SetFocusTo(InputEdit);
}

void TEingabeDialog::Ok() {
    // Cut again, so Buffer keeps to the byte limit whatever the edit let through.
    Buffer = CutToBytes(Text(InputEdit), InputLimitBytes);
    EndDialog(IdOk);
}

// ---- TScrollEditDialog

TScrollEditDialog::TScrollEditDialog(TWindow* parent, int titleId, int labelId, std::int16_t minimum,
                                     std::int16_t maximum, std::int16_t& value)
    : TDialog(parent, ScrollEditDialogDef()), TitleId(titleId), LabelId(labelId), Value(value),
      NumberSlider(*this, ScrollEdit, ScrollBarId, ScrollMin, ScrollMax, minimum, maximum) {}

void TScrollEditDialog::SetupWindow() {
    SetTitle(LoadString(TitleId));
    SetText(ScrollFrame, LoadString(LabelId));
    // A Value outside the range is shown at the nearer bound, and OK then stores that bound.
    NumberSlider.SetValue(Value);
    SetFocusTo(ScrollEdit);
}

void TScrollEditDialog::Ok() {
    Value = NumberSlider.GetValue();
    EndDialog(IdOk);
}

// ---- TStatusDialog

TStatusDialog::TStatusDialog(TWindow* parent) : TDialog(parent, StatusDialogDef()) {}

void TStatusDialog::SetCaption(std::string_view text) { SetTitle(text); }

// Goes through this class's own SetText, so a text from the table is cut and repainted too.
void TStatusDialog::SetTextId(int id) { SetText(LoadString(id)); }

void TStatusDialog::SetText(std::string_view text) {
    // The qualifier is needed: the one-argument SetText hides the base's version that takes a
    // control id.
    TDialog::SetText(StatusText, CutToBytes(std::string(text), StatusLimitBytes));
    // The long operation may not return to the event loop soon, so the new text is painted at
    // once.
    RepaintNow();
}

// ---- TCheckedFileDialog

TCheckedFileDialog::TCheckedFileDialog(TWindow* parent, TFileDialogKind kind, std::string& fileName,
                                       std::string defaultExtension)
    : Parent(parent), Kind(kind), FileName(fileName), DefaultExtension(std::move(defaultExtension)) {}

// Splits FileName into the dialog's presets: "work/a.bmp" gives directory "work", name "a.bmp" and
// pattern "*.bmp", while "*.bmp" gives just the pattern.
int TCheckedFileDialog::Execute() {
    TFileDialogOptions o;
    o.Mode = Kind == TFileDialogKind::Open ? TFileDialogMode::Open : TFileDialogMode::Save;
    o.Title = Kind == TFileDialogKind::Open ? "Datei öffnen" : "Datei speichern als";
    std::filesystem::path preset(FileName);
    std::string name = preset.filename().string();
    if (preset.has_parent_path()) o.Directory = preset.parent_path();
    if (name.find_first_of("*?") != std::string::npos)
        o.Pattern = name;
    else {
        o.PresetName = name;
        // An extension of one character is a lone dot, as in "name.", and would make the useless
        // pattern "*.".
        if (auto ext = preset.extension().string(); ext.size() > 1) o.Pattern = "*" + ext;
    }
    o.DefaultExtension = DefaultExtension;
    // A local copy lets the callback capture the window pointer instead of this object.
    TWindow* parent = Parent;
    o.InvalidName = [parent] {
        TMeldungDialog(parent, CommonText::Error, CommonText::InvalidFileName, 32).Execute();
    };
    auto chosen = RunFileDialog(Parent, o);
    // Leaves before the assignment, so Cancel keeps the pattern or preset in FileName.
    if (!chosen) return IdCancel;
    FileName = chosen->string();
    return IdOk;
}

// ---- OpenSceneFileDialog

bool OpenSceneFileDialog(TWindow* window, std::string& fileName) {
    TFileDialogOptions o;
    o.Mode = TFileDialogMode::Open; // the file must exist
    o.Title = "OPENFILENAME";
    o.Pattern = "*.szn";
    auto chosen = RunFileDialog(window, o);
    if (!chosen) return false;
    fileName = chosen->string();
    return true;
}

// ---- TDeviceCapsDialog

TDeviceCapsDialog::TDeviceCapsDialog(TWindow* parent) : TDialog(parent, DeviceCapsDialogDef()) {}

void TDeviceCapsDialog::SetupWindow() {
    // Every display these programs run on is a raster display (technology 1, text 2).
    constexpr int RasterDisplayText = CommonText::FirstTechnology + 1;
    TDisplayInfo info = DisplayCapabilities();
    SetText(101, LoadString(RasterDisplayText));
    SetText(102, std::to_string(info.BitsPerPixel));
    SetText(103, LoadString(info.HasPalette ? CommonText::Yes : CommonText::No));
    // Without a palette, controls 104 and 105 are not written and keep what the dialog definition
    // gave them.
    if (info.HasPalette) {
        SetText(104, std::to_string(info.PaletteSize));
        SetText(105, std::to_string(info.ReservedColors));
    }
}

} // namespace ot
