/*
 * Shows messages and text prompts whose wording is given as strings instead of resource ids. Two
 * local dialogs pass the base classes an id without a text and put the real wording in during
 * SetupWindow. ShowMessageText and the TWindowPrompt methods run them modally and turn the outcome
 * into a plain result.
 */
#include "designer/shell/window_prompt.h"

#include "core/dialogs/common_dialogs.h"

namespace ot {
namespace {

constexpr int NoText = 0; // an id without a text: the caption is set afterwards
constexpr int PromptText = 101;

class TTextMessageDialog : public TMeldungDialog {
public:
    TTextMessageDialog(TWindow* parent, std::string_view caption, std::string_view text, int iconFlag)
        : TMeldungDialog(parent, NoText, std::string(text), iconFlag), Caption(caption) {}
    void SetupWindow() override {
        // The base setup goes first, so that the caption set afterwards is the one that stays.
        TMeldungDialog::SetupWindow();
        SetTitle(Caption);
    }

private:
    std::string Caption;
};

class TTextInputDialog : public TEingabeDialog {
public:
    // The buffer is passed on by reference and must outlive the dialog.
    TTextInputDialog(TWindow* parent, std::string_view title, std::string_view prompt, std::string& buffer)
        : TEingabeDialog(parent, NoText, NoText, buffer), Title(title), Prompt(prompt) {}
    void SetupWindow() override {
        TEingabeDialog::SetupWindow();
        SetTitle(Title);
        SetText(PromptText, Prompt);
    }

private:
    std::string Title, Prompt;
};

} // namespace

int ShowMessageText(TWindow* parent, std::string_view caption, std::string_view text, int iconFlag) {
    return TTextMessageDialog(parent, caption, text, iconFlag).Execute();
}

std::optional<std::string> TWindowPrompt::AskText(std::string_view title, std::string_view prompt,
                                                  std::string_view preset) {
    std::string buffer(preset);
    // Any result but IdOk gives nullopt, so a cancelled prompt is not mistaken for the preset
    // being accepted.
    if (TTextInputDialog(Parent, title, prompt, buffer).Execute() != IdOk) return std::nullopt;
    return buffer;
}

void TWindowPrompt::ShowMessage(std::string_view caption, std::string_view text, TMessageIcon icon) {
    ShowMessageText(Parent, caption, text, static_cast<int>(icon));
}

} // namespace ot
