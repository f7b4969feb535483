#pragma once
// The window driver of the tests: runs a program's real windows offscreen, picks menu items by
// their text or by Alt and mnemonic letters, fills controls, answers modal dialogs and sends
// mouse events, so that a journey reads as a few lines. A modal dialog nobody expected fails
// the test and is closed; a dialog left open by its answer is closed after a while: nothing hangs.

#include "platform/gui/window.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ot::test {

// One open modal dialog, as its answer sees it.
class TDialogDriver {
public:
    explicit TDialogDriver(QWidget* dialog) : Dialog(dialog) {}

    std::string Title() const;
    // Every text the dialog shows (labels, group titles, buttons), one per line.
    std::string AllText() const;
    bool Has(int id) const;
    std::string Text(int id) const;
    bool IsEnabled(int id) const;
    bool IsVisible(int id) const;
    bool IsChecked(int id) const;
    int ScrollPos(int id) const;
    // List and combo boxes: the entries, the selected one (-1 none), and a user's choice of one.
    std::vector<std::string> Items(int id) const;
    int SelectedIndex(int id) const;
    void Select(int id, int index);
    // Statics: the colour their field is filled with (none when it is not filled), and their
    // text colour.
    std::optional<TColor> FillColor(int id) const;
    TColor TextColor(int id) const;
    // Types into an edit as a user would (the old text selected and replaced).
    void Fill(int id, std::string_view utf8);
    // Types keys into the control that has the focus, or into the edit with the id.
    void Type(std::string_view utf8, int id = -1);
    void Click(int id);
    // Picks an item of the dialog's own menu bar: {"Bibliothek", "Speichern"}; texts without "&".
    void Menu(const std::vector<std::string>& path);
    void Enter();
    void Escape();
    // Scroll bars: one step right or left, or the thumb dragged to a position.
    void ScrollTo(int id, int position);
    // The platform file dialog: types the path into its name field and presses Enter.
    void TypePath(const std::filesystem::path& path);
    // The names the file dialog lists in its current folder.
    std::vector<std::string> ListedFiles() const;
    // The controls in the order Tab visits them (their ids, -1 for those without one).
    std::vector<int> TabOrder() const;
    // What a control is, for answers that pick controls at random.
    enum class TKind { Button, Check, Edit, List, Scroll, Other };
    // The ids of the visible, enabled controls, in no particular order.
    std::vector<int> Controls() const;
    TKind Kind(int id) const;
    bool IsFileDialog() const;
    QWidget* Widget() const { return Dialog; }

private:
    QWidget* Control(int id) const;
    QPointer<QWidget> Dialog;
};

class TJourney {
public:
    TJourney();
    ~TJourney();
    TJourney(const TJourney&) = delete;
    TJourney& operator=(const TJourney&) = delete;

    // The next modal dialog is expected to carry this title (and, when given, this text
    // somewhere); the answer must close it. Expectations are met in order.
    void Expect(std::string title, std::function<void(TDialogDriver&)> answer, std::string text = {});
    // A message dialog with the title and text, answered with OK.
    void ExpectMessage(std::string title, std::string text);
    bool AllExpectationsMet() const { return Expected.empty(); }
    // Dialogs nobody expects get this answer instead of failing the test. A dialog still open a
    // moment after its answer is answered again, and closed after a few answers.
    void SetImprovisedAnswer(std::function<void(TDialogDriver&)> answer) { Improvise = std::move(answer); }

    // Picks the item of the window's menu bar: {"Datei", "Öffnen..."}; texts without "&".
    void Menu(TWindow& window, std::vector<std::string> path);
    // Presses Alt with the first mnemonic, then the further mnemonic letters in the open menus.
    void MenuByKeys(TWindow& window, std::string letters);
    // The texts of the menu bar's popups and their items (for the mnemonic check).
    bool MenuItemEnabled(TWindow& window, std::vector<std::string> path);
    // The paths of every enabled item of the window's menu bar that does something.
    std::vector<std::vector<std::string>> EnabledMenuItems(TWindow& window);

    void Show(TWindow& window);
    void Click(TWindow& window, TPoint at, TMouseButton button = TMouseButton::Left);
    void Drag(TWindow& window, TPoint from, TPoint to, TMouseButton button = TMouseButton::Left);
    QImage Grab(TWindow& window);
    // Lets the loop run (posted messages, deferred deletions, painting).
    void Settle(int milliseconds = 0);
    // Polls the condition until it holds; the bound is generous, since it only ends a wait for
    // something that never comes.
    bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 20000);

    // Makes a fresh folder for the test's files.
    std::filesystem::path TempDir();

private:
    struct TExpectation {
        std::string Title;
        std::string Text;
        std::function<void(TDialogDriver&)> Answer;
    };
    void Watch();
    void ScheduleWatch();

    std::deque<TExpectation> Expected;
    std::function<void(TDialogDriver&)> Improvise;
    QObject* Guard = nullptr; // the watch's timers live as long as it

    std::vector<std::filesystem::path> Dirs;
};

// Strips the mnemonic marks of a menu or control text.
std::string WithoutMnemonics(const QString& text);

} // namespace ot::test
