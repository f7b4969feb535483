#pragma once
// The small dialogs every program uses to talk to the user: a message with an icon, one line
// of text, one whole number through a number slider, the status of a long operation and the
// file dialog that refuses invalid names. Captions and texts come from the program's table.

#include "core/dialogs/number_slider.h"
#include "platform/gui/dialog.h"
#include "platform/system/file_io.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ot {

// The icon flags of a message dialog; 0 and any other flag leave the picture empty.
inline constexpr int StopIcon = 16, QuestionIcon = 32, ExclamationIcon = 48, InformationIcon = 64;

// TMeldungDialog: run with Execute(); 1 OK, 2 Cancel or Esc; the icon flag as above.
class TMeldungDialog : public TDialog {
public:
    TMeldungDialog(TWindow* parent, int titleId, int textId, int iconFlag);
    TMeldungDialog(TWindow* parent, int titleId, std::string text, int iconFlag);
    void SetupWindow() override;

private:
    int TitleId;
    int IconFlag;
    std::string Message;
};

// Shows a message and returns its result; the usual one-line form of the above.
int ShowMessage(TWindow* parent, int titleId, int textId, int iconFlag);
// The same for a failed save: the text of the id, then on a line of its own why the save failed.
int ShowSaveFailure(TWindow* parent, int titleId, int textId, int iconFlag, TSaveStatus status);
// The text of the id followed by the reason of the failed save, as ShowSaveFailure shows it.
std::string SaveFailureMessage(std::string_view text, TSaveStatus status);

// TEingabeDialog: asks for one line of at most 255 characters; OK writes it into the buffer,
// Cancel leaves the buffer alone.
class TEingabeDialog : public TDialog {
public:
    TEingabeDialog(TWindow* parent, int titleId, int promptId, std::string& buffer);
    void SetupWindow() override;
    void Ok() override;

private:
    int TitleId, PromptId;
    std::string& Buffer;
};

// TScrollEditDialog: one whole number in minimum..maximum; OK stores it, Cancel does not.
class TScrollEditDialog : public TDialog {
public:
    TScrollEditDialog(TWindow* parent, int titleId, int labelId, std::int16_t minimum, std::int16_t maximum,
                      std::int16_t& value);
    void SetupWindow() override;
    void Ok() override;
    TNumberSlider& Slider() { return NumberSlider; }

private:
    int TitleId, LabelId;
    std::int16_t& Value;
    TNumberSlider NumberSlider;
};

// TStatusDialog: shown modelessly for the length of a long operation; its creator owns it.
class TStatusDialog : public TDialog {
public:
    explicit TStatusDialog(TWindow* parent);
    void SetCaption(std::string_view text);
    void SetTextId(int id);
    void SetText(std::string_view text);
};

enum class TFileDialogKind { Open = 32512, Save = 32513 };

// TCheckedFileDialog: the platform's file dialog; a name that cannot be chosen is explained
// with "Ungültiger Dateiname!" and the dialog stays open. The buffer holds the pattern or the
// preset name on entry ("*.bmp") and the chosen path after OK (result 1); 2 on Cancel.
class TCheckedFileDialog {
public:
    TCheckedFileDialog(TWindow* parent, TFileDialogKind kind, std::string& fileName,
                       std::string defaultExtension = {});
    int Execute();

private:
    TWindow* Parent;
    TFileDialogKind Kind;
    std::string& FileName;
    std::string DefaultExtension;
};

// Asks for an existing scene file with the platform's open dialog; true with its path in
// fileName, false when the user cancelled (fileName unchanged).
bool OpenSceneFileDialog(TWindow* window, std::string& fileName);

// TDeviceCapsDialog: what the display can reproduce (kind, colour bits, palette).
class TDeviceCapsDialog : public TDialog {
public:
    explicit TDeviceCapsDialog(TWindow* parent);
    void SetupWindow() override;
};

} // namespace ot
