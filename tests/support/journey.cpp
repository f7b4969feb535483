/*
 * Plays the user of the program's Qt windows and dialogs for the tests. A TJourney keeps a chain
 * of short timers running that looks for the active modal dialog and hands it to the next expected
 * answer, or to an improvised one when none is queued; the answer works the controls through a
 * TDialogDriver. An action that opens a modal dialog does not return until that dialog closes, so
 * its answer has to be queued beforehand. The list of seen dialogs is shared by all rounds of the
 * watch and keeps a dialog from being treated as new twice. Problems are reported as test
 * failures, and a dialog nobody expected is closed so that the test can go on.
 */
#include "tests/support/journey.h"

#include "platform/gui/qt_bridge.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace ot::test {
namespace {

constexpr int WatchIntervalMs = 20;
// A dialog still open this long after its answer has returned (or after being found
// unexpected) is closed. The time an answer itself takes does not count: an answer may open
// further dialogs and wait for them, which takes long on a busy machine or under the
// sanitizers. The bound only matters when a dialog hangs.
constexpr int StuckDialogMs = 10000;

// An improvised answer that leaves its dialog open is repeated this long after it returned,
// and the dialog is closed after this many answers.
constexpr int ImproviseAgainMs = 60;
constexpr int ImprovisedAnswers = 4;

// What the watch knows of one dialog. The QPointer becomes null when the widget is deleted, so an
// entry cannot point to a dead dialog.
struct TSeen {
    QPointer<QWidget> Dialog;
    // Runs from the first meeting and is restarted whenever an answer returns.
    QElapsedTimer Since;
    // The number of improvised answers so far. It stays 0 for a dialog answered from the queue or
    // refused, which then falls under the longer time bound.
    int Improvised = 0;
    bool Answering = false; // its answer is running (perhaps in a dialog of its own)
};

// The dialogs on screen that the watchdog has met, with the time it met them; a dialog that
// closes is forgotten, so that running it again counts as a new one.
std::vector<TSeen>& SeenDialogs() {
    static std::vector<TSeen> seen;
    // Each call may remove and move entries, so a pointer or reference into the list must not be
    // kept across another call or across an answer.
    std::erase_if(seen, [](const TSeen& s) { return !s.Dialog || !s.Dialog->isVisible(); });
    return seen;
}

// Forgets a dialog the moment it hides.
class THideWatch : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Without this, a dialog that closes and is shown again between two rounds would still
        // count as answered and get no second answer.
        if (e->type() == QEvent::Hide)
            std::erase_if(SeenDialogs(), [o](const TSeen& s) { return s.Dialog == o; });
        // False lets the event go on to the dialog, which is only observed.
        return false;
    }
};

THideWatch& HideWatch() {
    // Never deleted, so it outlives the widgets that carry it as their filter.
    static THideWatch* watch = new THideWatch;
    return *watch;
}

TSeen* FindSeen(QWidget* w) {
    for (auto& s : SeenDialogs())
        if (s.Dialog == w) return &s;
    return nullptr;
}

void CloseDialog(QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w)) {
        // reject() is virtual and a dialog may refuse it; if it is still visible, done() is tried
        // as well.
        d->reject();
        if (d->isVisible()) d->done(QDialog::Rejected);
    } else {
        w->close();
    }
}

QMainWindow* MainOf(TWindow& window) {
    QWidget* outer = OuterWidget(window);
    return outer ? qobject_cast<QMainWindow*>(outer->window()) : nullptr;
}

std::vector<QAction*> BarActions(QMainWindow* main) {
    std::vector<QAction*> actions;
    if (!main || !main->menuBar()) return actions;
    for (QAction* a : main->menuBar()->actions()) actions.push_back(a);
    // A second menu bar may sit in the right corner; its entries follow those of the main bar and
    // are found in the same way.
    if (auto* corner = qobject_cast<QMenuBar*>(main->menuBar()->cornerWidget(Qt::TopRightCorner)))
        for (QAction* a : corner->actions()) actions.push_back(a);
    return actions;
}

// The first entry with the text wins. Disabled entries are found too, so callers have to check for
// that themselves.
QAction* FindAction(const QList<QAction*>& actions, const std::string& text) {
    for (QAction* a : actions)
        if (!a->isSeparator() && WithoutMnemonics(a->text()) == text) return a;
    return nullptr;
}

QAction* FindMenuAction(TWindow& window, const std::vector<std::string>& path) {
    auto top = BarActions(MainOf(window));
    QList<QAction*> level(top.begin(), top.end());
    QAction* found = nullptr;
    for (const auto& text : path) {
        found = FindAction(level, text);
        if (!found) return nullptr;
        // An entry without a submenu leaves an empty level, so a path that goes on past it finds
        // nothing and gives null, as an empty path does.
        level = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

Qt::Key KeyOf(QChar c) {
    QChar u = c.toUpper();
    if (u >= 'A' && u <= 'Z') return static_cast<Qt::Key>(Qt::Key_A + (u.unicode() - 'A'));
    if (u >= '0' && u <= '9') return static_cast<Qt::Key>(Qt::Key_0 + (u.unicode() - '0'));
    // Qt's key codes for Latin-1 characters equal their character codes in upper case, so an
    // umlaut needs no table.
    return static_cast<Qt::Key>(u.unicode());
}

// Types text as key presses; letters beyond ASCII carry their own key code, as a German
// keyboard sends them.
void TypeText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        // A backspace character in the text stands for the key, so an answer can type and correct
        // in one string.
        if (c == '\b') {
            QTest::keyClick(w, Qt::Key_Backspace);
            continue;
        }
        auto key = static_cast<Qt::Key>(c.toUpper().unicode());
        // The key code is that of the capital, but the text sent along is the character itself, so
        // a small letter arrives small.
        QTest::sendKeyEvent(QTest::Press, w, key, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, key, QString(c), Qt::NoModifier);
    }
}

} // namespace

std::string WithoutMnemonics(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            // A doubled ampersand is a real one, a single one only marks the next letter: "&Save
            // && Quit" becomes "Save & Quit".
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return FromQt(out);
}

// ---- TDialogDriver

QWidget* TDialogDriver::Control(int id) const {
    if (!Dialog) return nullptr;
    // Controls are found by object name, so id 12 is the child named ctl_12. An unknown id gives
    // null, which the methods below handle each in their own way.
    return Dialog->findChild<QWidget*>(QStringLiteral("ctl_%1").arg(id));
}

std::vector<int> TDialogDriver::Controls() const {
    std::vector<int> ids;
    if (!Dialog) return ids;
    for (auto* c : Dialog->findChildren<QWidget*>()) {
        const QString name = c->objectName();
        // Only what a user could operate now is listed; hidden and disabled controls are left out.
        if (!name.startsWith(QStringLiteral("ctl_")) || !c->isVisible() || !c->isEnabled()) continue;
        bool ok = false;
        int id = name.mid(4).toInt(&ok);
        if (ok) ids.push_back(id);
    }
    return ids;
}

TDialogDriver::TKind TDialogDriver::Kind(int id) const {
    QWidget* c = Control(id);
    // Check boxes and radio buttons are abstract buttons too, so they must be tested before the
    // general case.
    if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c)) return TKind::Check;
    if (qobject_cast<QAbstractButton*>(c)) return TKind::Button;
    if (qobject_cast<QLineEdit*>(c)) return TKind::Edit;
    if (qobject_cast<QListWidget*>(c) || qobject_cast<QComboBox*>(c)) return TKind::List;
    if (qobject_cast<QScrollBar*>(c)) return TKind::Scroll;
    return TKind::Other;
}

bool TDialogDriver::IsFileDialog() const { return qobject_cast<QFileDialog*>(Dialog.data()) != nullptr; }

std::string TDialogDriver::Title() const { return Dialog ? FromQt(Dialog->windowTitle()) : std::string(); }

std::string TDialogDriver::AllText() const {
    std::string all;
    if (!Dialog) return all;
    // Labels, group titles and buttons, one per line. The watch searches this text for the
    // expected words and prints it for an unexpected dialog; the contents of edits and lists are
    // not in it.
    for (auto* l : Dialog->findChildren<QLabel*>()) all += WithoutMnemonics(l->text()) + "\n";
    for (auto* g : Dialog->findChildren<QGroupBox*>()) all += WithoutMnemonics(g->title()) + "\n";
    for (auto* b : Dialog->findChildren<QAbstractButton*>()) all += WithoutMnemonics(b->text()) + "\n";
    return all;
}

bool TDialogDriver::Has(int id) const { return Control(id) != nullptr; }

std::string TDialogDriver::Text(int id) const {
    QWidget* w = Control(id);
    // Unlike AllText, this keeps the ampersands that mark mnemonics.
    if (auto* l = qobject_cast<QLabel*>(w)) return FromQt(l->text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return FromQt(e->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return FromQt(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return FromQt(g->title());
    ADD_FAILURE() << "no text control " << id << " in " << Title();
    return {};
}

bool TDialogDriver::IsEnabled(int id) const {
    QWidget* w = Control(id);
    // A missing control counts as disabled and is not reported, so a misspelt id can pass a test
    // that expects false.
    return w && w->isEnabled();
}

bool TDialogDriver::IsVisible(int id) const {
    QWidget* w = Control(id);
    return w && w->isVisible();
}

bool TDialogDriver::IsChecked(int id) const {
    auto* b = qobject_cast<QAbstractButton*>(Control(id));
    return b && b->isChecked();
}

int TDialogDriver::ScrollPos(int id) const {
    auto* s = qobject_cast<QScrollBar*>(Control(id));
    return s ? s->value() : 0;
}

std::vector<std::string> TDialogDriver::Items(int id) const {
    std::vector<std::string> items;
    QWidget* w = Control(id);
    if (auto* l = qobject_cast<QListWidget*>(w))
        for (int i = 0; i < l->count(); ++i) items.push_back(FromQt(l->item(i)->text()));
    else if (auto* c = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < c->count(); ++i) items.push_back(FromQt(c->itemText(i)));
    else
        ADD_FAILURE() << "no list " << id << " in " << Title();
    return items;
}

int TDialogDriver::SelectedIndex(int id) const {
    QWidget* w = Control(id);
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        const auto selected = l->selectedItems();
        // With nothing selected the result is -1, as it is for a combo box without a current
        // entry.
        return selected.empty() ? -1 : l->row(selected.front());
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentIndex();
    ADD_FAILURE() << "no list " << id << " in " << Title();
    return -1;
}

void TDialogDriver::Select(int id, int index) {
    QWidget* w = Control(id);
    // A disabled list is reported, but the selection is still attempted.
    if (w && !w->isEnabled()) ADD_FAILURE() << "list " << id << " is disabled in " << Title();
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        QListWidgetItem* item = l->item(index);
        if (!item) {
            ADD_FAILURE() << "list " << id << " has no entry " << index;
            return;
        }
        // The entry must be scrolled into view first, otherwise its rectangle may lie outside the
        // viewport and the click would miss it.
        l->scrollToItem(item);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (index < 0 || index >= c->count()) {
            ADD_FAILURE() << "combo box " << id << " has no entry " << index;
            return;
        }
        // As the user picks it from the drop-down list.
        c->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // it is emitted here.
        emit c->activated(index);
    } else {
        ADD_FAILURE() << "no list " << id << " in " << Title();
    }
}

std::optional<TColor> TDialogDriver::FillColor(int id) const {
    QWidget* w = Control(id);
    // No value means that the control does not paint a background of its own.
    if (!w || !w->autoFillBackground()) return std::nullopt;
    QColor c = w->palette().color(QPalette::Window);
    return TColor{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

TColor TDialogDriver::TextColor(int id) const {
    QWidget* w = Control(id);
    // A missing control gives an invalid colour, whose parts read as 0, so the result is black.
    QColor c = w ? w->palette().color(QPalette::WindowText) : QColor();
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

void TDialogDriver::Fill(int id, std::string_view utf8) {
    auto* e = qobject_cast<QLineEdit*>(Control(id));
    if (!e) {
        ADD_FAILURE() << "no edit " << id << " in " << Title();
        return;
    }
    e->setFocus();
    // Everything is selected so that the first key replaces the old text; for an empty text,
    // Backspace deletes the selection.
    e->selectAll();
    if (utf8.empty())
        QTest::keyClick(e, Qt::Key_Backspace);
    else
        TypeText(e, ToQt(utf8));
}

void TDialogDriver::Type(std::string_view utf8, int id) {
    // A negative id means the widget with the focus; when there is none, the keys go to the dialog
    // itself.
    QWidget* target = id >= 0 ? Control(id) : QApplication::focusWidget();
    if (!target) target = Dialog;
    if (auto* e = qobject_cast<QLineEdit*>(target)) e->setFocus();
    TypeText(target, ToQt(utf8));
}

void TDialogDriver::Click(int id) {
    auto* b = qobject_cast<QAbstractButton*>(Control(id));
    if (!b) {
        ADD_FAILURE() << "no button " << id << " in " << Title();
        return;
    }
    if (!b->isEnabled()) ADD_FAILURE() << "button " << id << " is disabled in " << Title();
    // Check boxes and radios take a click on their mark, not on the empty end of their row.
    bool mark = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
    // A check box 100 wide and 20 high is clicked at (8, 10), one only 10 wide at (5, 10).
    QPoint at = mark ? QPoint(std::min(8, b->width() / 2), b->height() / 2) : b->rect().center();
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
}

void TDialogDriver::Menu(const std::vector<std::string>& path) {
    auto* bar = Dialog ? Dialog->findChild<QMenuBar*>() : nullptr;
    QList<QAction*> level = bar ? bar->actions() : QList<QAction*>{};
    QAction* found = nullptr;
    for (const auto& text : path) {
        found = FindAction(level, text);
        if (!found) break;
        level = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    if (!found) {
        ADD_FAILURE() << "no menu item " << (path.empty() ? std::string() : path.back()) << " in " << Title();
        return;
    }
    if (!found->isEnabled()) ADD_FAILURE() << "menu item " << path.back() << " is disabled in " << Title();
    // Returns only after a modal dialog opened by this item has closed; the watch answers that
    // dialog meanwhile.
    found->trigger();
}

void TDialogDriver::Enter() {
    QWidget* target = QApplication::focusWidget();
    // The focus may be in another window or nowhere; then the dialog itself gets the key.
    if (!target || target->window() != Dialog) target = Dialog;
    QTest::keyClick(target, Qt::Key_Return);
}

void TDialogDriver::Escape() {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != Dialog) target = Dialog;
    QTest::keyClick(target, Qt::Key_Escape);
}

void TDialogDriver::ScrollTo(int id, int position) {
    auto* s = qobject_cast<QScrollBar*>(Control(id));
    if (!s) {
        ADD_FAILURE() << "no scroll bar " << id;
        return;
    }
    // As the thumb is dragged: every step on the way is a change by the user.
    int step = position > s->value() ? 1 : -1;
    while (s->value() != position) {
        int before = s->value();
        s->setSliderPosition(s->value() + step);
        // The bar may stop short, at the end of its range or because a handler puts it back;
        // without this the loop would never end. Asking for 500 on a bar that ends at 100 stops at
        // 100.
        if (s->value() == before) break;
    }
}

void TDialogDriver::TypePath(const std::filesystem::path& path) {
    // The object name is the one Qt's own file dialog gives its field. A native dialog of the
    // desktop has no such child.
    auto* edit = Dialog ? Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (!edit) {
        ADD_FAILURE() << "no file name field in " << Title();
        return;
    }
    edit->setFocus();
    edit->setText(ToQt(path.string()));
    QTest::keyClick(edit, Qt::Key_Return);
}

std::vector<std::string> TDialogDriver::ListedFiles() const {
    std::vector<std::string> names;
    auto* view = Dialog ? Dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")) : nullptr;
    if (!view || !view->model()) return names;
    auto* model = view->model();
    // The rows are counted below the view's root, which is the folder shown, not the top of the
    // model.
    QModelIndex root = view->rootIndex();
    for (int r = 0; r < model->rowCount(root); ++r)
        names.push_back(FromQt(model->index(r, 0, root).data().toString()));
    return names;
}

std::vector<int> TDialogDriver::TabOrder() const {
    std::vector<int> ids;
    if (!Dialog) return ids;
    QWidget* first = nullptr;
    // The focus chain is a ring, so the walk ends at the dialog or on meeting the first counted
    // stop again.
    for (QWidget* w = Dialog->nextInFocusChain(); w && w != Dialog; w = w->nextInFocusChain()) {
        if (w == first) break;
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(Dialog) || !w->isEnabled()) continue;
        if (!first) first = w;
        QVariant id = w->property(ControlIdProperty);
        // A stop without an id appears as -1, so it still shows in the order.
        ids.push_back(id.isValid() ? id.toInt() : -1);
    }
    return ids;
}

// ---- TJourney

TJourney::TJourney() {
    Guard = new QObject;
    ScheduleWatch();
}

void TJourney::ScheduleWatch() {
    // A fresh single shot each time: an answer that opens a further dialog runs inside the
    // watch, and Qt never re-enters a timer that is still being handled.
    QTimer::singleShot(WatchIntervalMs, Guard, [this] {
        // The next round is scheduled before this one runs, because Watch may stay inside an
        // answer for long; a dialog opened by that answer is met by the later rounds.
        ScheduleWatch();
        Watch();
    });
}

TJourney::~TJourney() {
    for (const auto& e : Expected) ADD_FAILURE() << "expected dialog \"" << e.Title << "\" never came";
    // Qt drops the pending timer calls together with their context object, so no round can answer
    // a dialog while the windows below are being closed.
    delete Guard;
    // Every window the journey left open goes, so the next test starts clean.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) CloseDialog(dialog);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (TWindow* tw = WindowOfWidget(w); tw && !tw->IsDestroyed() && !tw->Parent()) tw->Destroy();
    // Carries out pending deletions before the temporary folders go.
    Settle(0);
    for (const auto& d : Dirs) {
        // With an error code the removal does not throw on a file system error, which must not
        // leave a destructor.
        std::error_code ec;
        std::filesystem::remove_all(d, ec);
    }
}

void TJourney::Expect(std::string title, std::function<void(TDialogDriver&)> answer, std::string text) {
    // Expectations are met strictly in the order they were added. The title must match exactly;
    // the text need only occur somewhere, and an empty one matches any dialog.
    Expected.push_back({std::move(title), std::move(text), std::move(answer)});
}

void TJourney::ExpectMessage(std::string title, std::string text) {
    Expect(
        std::move(title), [](TDialogDriver& d) { d.Click(1); }, std::move(text));
}

void TJourney::Watch() {
    // Of several nested dialogs only the active one is handled; those below wait until it has
    // closed.
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    // Answered once it is on screen, as a user would see it; until then the next round looks
    // again. Waiting for it here would run the loop inside the watch, and a dialog that opens
    // and closes meanwhile would keep the wait, and the dialog below it, until the wait ran out.
    if (!w->windowHandle() || !w->windowHandle()->isExposed()) return;
    // An answer may close and delete the dialog; the QPointer shows that afterwards.
    QPointer<QWidget> dialog(w);
    // Runs an answer; the dialog's time to close starts when the answer returns.
    auto answer = [&dialog](const std::function<void(TDialogDriver&)>& a) {
        // Marked before the answer runs, because the answer may run the event loop and later
        // rounds must leave this dialog alone.
        if (TSeen* seen = FindSeen(dialog)) seen->Answering = true;
        TDialogDriver driver(dialog);
        a(driver);
        // Looked up afresh, since the list may have changed meanwhile. A dialog that has closed
        // has no entry any more.
        if (TSeen* seen = dialog ? FindSeen(dialog) : nullptr) {
            seen->Answering = false;
            seen->Since.restart();
        }
    };
    if (TSeen* seen = FindSeen(w); seen && seen->Answering) return;
    if (TSeen* seen = FindSeen(w); seen && seen->Improvised > 0) {
        if (seen->Since.elapsed() < ImproviseAgainMs) return;
        // The fourth answer is the last: if the dialog is still open 60 ms after it, the dialog is
        // closed without a failure.
        if (seen->Improvised >= ImprovisedAnswers) {
            CloseDialog(w);
            return;
        }
        // Counted before the answer, after which this pointer may no longer be valid.
        ++seen->Improvised;
        answer(Improvise);
        return;
    }
    if (TSeen* seen = FindSeen(w)) {
        // Answered before: closed when it stays too long.
        if (seen->Since.elapsed() > StuckDialogMs) {
            ADD_FAILURE() << "dialog \"" << FromQt(w->windowTitle()) << "\" stayed open after its answer";
            CloseDialog(w);
        }
        return;
    }
    // Installing the same filter again on a dialog shown a second time does not make it run twice.
    w->installEventFilter(&HideWatch());
    SeenDialogs().push_back({w, {}});
    SeenDialogs().back().Since.start();
    TDialogDriver driver(w);
    // Queued expectations come first; improvising starts only when none is left.
    if (Expected.empty() && Improvise) {
        SeenDialogs().back().Improvised = 1;
        answer(Improvise);
        return;
    }
    std::string title = driver.Title();
    std::string text = driver.AllText();
    // Only the front of the queue is compared. A dialog that does not match leaves the expectation
    // in place for a later one.
    if (Expected.empty() || Expected.front().Title != title ||
        (!Expected.front().Text.empty() && text.find(Expected.front().Text) == std::string::npos)) {
        ADD_FAILURE() << "unexpected dialog \"" << title << "\":\n"
                      << text
                      << (Expected.empty() ? std::string("(none expected)")
                                           : "(expected \"" + Expected.front().Title + "\" " +
                                                 Expected.front().Text + ")");
        CloseDialog(w);
        return;
    }
    TExpectation e = std::move(Expected.front());
    // Taken off the queue before the answer runs, so that a dialog opened by the answer finds its
    // own expectation at the front.
    Expected.pop_front();
    answer(e.Answer);
}

void TJourney::Menu(TWindow& window, std::vector<std::string> path) {
    QAction* a = FindMenuAction(window, path);
    std::string joined;
    for (const auto& p : path) joined += (joined.empty() ? "" : " > ") + p;
    if (!a) {
        ADD_FAILURE() << "no menu item " << joined;
        return;
    }
    if (!a->isEnabled()) {
        ADD_FAILURE() << "menu item " << joined << " is disabled";
        return;
    }
    // Expectations for dialogs opened by this item must be queued before the call, since it
    // returns only when they are closed.
    a->trigger();
    Settle(0);
}

std::vector<std::vector<std::string>> TJourney::EnabledMenuItems(TWindow& window) {
    std::vector<std::vector<std::string>> items;
    std::vector<std::string> path;
    // Walks depth first with one shared path, pushed on the way in and popped on the way out. A
    // disabled or hidden submenu is skipped with everything in it, and only entries without a
    // submenu are reported.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& level) {
        for (QAction* a : level) {
            if (a->isSeparator() || !a->isEnabled() || !a->isVisible()) continue;
            path.push_back(WithoutMnemonics(a->text()));
            if (a->menu())
                walk(a->menu()->actions());
            else
                items.push_back(path);
            path.pop_back();
        }
    };
    auto top = BarActions(MainOf(window));
    walk(QList<QAction*>(top.begin(), top.end()));
    return items;
}

bool TJourney::MenuItemEnabled(TWindow& window, std::vector<std::string> path) {
    QAction* a = FindMenuAction(window, path);
    // An unknown path also gives false, without a failure.
    return a && a->isEnabled();
}

void TJourney::MenuByKeys(TWindow& window, std::string letters) {
    QMainWindow* main = MainOf(window);
    if (!main || letters.empty()) {
        ADD_FAILURE() << "no menu bar";
        return;
    }
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main)) ADD_FAILURE() << "window not active";
    // A closed menu may leave no widget with the focus; the desktop still hands the keys to the
    // active window, so its mnemonics work.
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != main) main->setFocus();
    QString keys = ToQt(letters);
    // A menu opened by a letter may come up a moment later (submenus open on a timer).
    auto waitForChange = [](QWidget* before) {
        QElapsedTimer t;
        t.start();
        while (QApplication::activePopupWidget() == before && t.elapsed() < StuckDialogMs) QTest::qWait(5);
    };
    // Only the first letter goes to the menu bar with Alt; the rest go plainly to the open menu.
    // "do" is Alt+D, then O.
    QTest::keyClick(main, KeyOf(keys[0]), Qt::AltModifier);
    // With a single letter there is nothing to wait for: the entry may act at once without opening
    // a menu.
    if (keys.size() > 1) waitForChange(nullptr);
    for (qsizetype i = 1; i < keys.size(); ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) {
            ADD_FAILURE() << "no menu open before the letter " << FromQt(QString(keys[i]));
            return;
        }
        QTest::keyClick(popup, KeyOf(keys[i]));
        // Waits until another popup is on top, so that the next letter does not reach the parent
        // menu. The last letter is left out because it normally runs a command.
        if (i + 1 < keys.size()) waitForChange(popup);
    }
    Settle(0);
    if (QWidget* popup = QApplication::activePopupWidget()) {
        ADD_FAILURE() << "a menu stayed open after " << letters;
        // An open popup would catch the input of the steps that follow.
        popup->close();
    }
}

void TJourney::Show(TWindow& window) {
    window.Show();
    if (QWidget* w = OuterWidget(window); w && !QTest::qWaitForWindowExposed(w))
        ADD_FAILURE() << "window not shown";
    Settle(0);
}

void TJourney::Click(TWindow& window, TPoint at, TMouseButton button) {
    QWidget* w = ClientWidget(window);
    if (!w) return ADD_FAILURE() << "window has no client";
    Qt::MouseButton b = button == TMouseButton::Right ? Qt::RightButton : Qt::LeftButton;
    // The point counts from the corner of the client area, not of the outer window.
    QTest::mouseClick(w, b, {}, QPoint(at.X, at.Y));
    Settle(0);
}

void TJourney::Drag(TWindow& window, TPoint from, TPoint to, TMouseButton button) {
    QWidget* w = ClientWidget(window);
    if (!w) return ADD_FAILURE() << "window has no client";
    Qt::MouseButton b = button == TMouseButton::Right ? Qt::RightButton : Qt::LeftButton;
    QTest::mousePress(w, b, {}, QPoint(from.X, from.Y));
    // Intermediate moves let the window see a drag and not a jump. From 0 to 10 the stops are 2,
    // 5, 7 and 10, so the last is exactly the end.
    constexpr int Steps = 4;
    for (int i = 1; i <= Steps; ++i)
        QTest::mouseMove(w,
                         QPoint(from.X + (to.X - from.X) * i / Steps, from.Y + (to.Y - from.Y) * i / Steps));
    QTest::mouseRelease(w, b, {}, QPoint(to.X, to.Y));
    Settle(0);
}

QImage TJourney::Grab(TWindow& window) {
    QWidget* w = ClientWidget(window);
    if (!w) w = OuterWidget(window);
    // One fixed pixel format lets tests compare images directly. Without any widget the image is
    // null.
    return w ? w->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

void TJourney::Settle(int milliseconds) {
    QApplication::processEvents();
    // processEvents does not reliably carry out deleteLater, so these deletions are sent
    // explicitly; the last pass then handles what they caused.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (milliseconds > 0) QTest::qWait(milliseconds);
    QApplication::processEvents();
}

bool TJourney::WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    return QTest::qWaitFor(condition, milliseconds);
}

std::filesystem::path TJourney::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ot-journey-XXXXXX").string();
    // mkdtemp fills in the name within the pattern. The folder is remembered so that the
    // destructor can remove it with its contents.
    Dirs.emplace_back(::mkdtemp(pattern.data()));
    return Dirs.back();
}

} // namespace ot::test
