#pragma once
// The inside of the window layer, shared by its own sources only.

#include "platform/gui/dialog.h"
#include "platform/gui/qt_bridge.h"
#include "platform/gui/window.h"

#include <QDialog>
#include <QImage>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QWidget>

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

class QAction;
class QMdiArea;
class QMenuBar;
class QTimer;
class QVBoxLayout;
class QButtonGroup;
class QScrollBar;

namespace ot {

struct TSurface::Impl {
    QPainter* Painter = nullptr;
    std::unique_ptr<QPainter> Owned;
    int W = 0, H = 0;
    QPoint Current;
    QPen Pen{QColor(0, 0, 0), 1};
    bool NullPen = false;
    bool Invert = false;
};

struct TImage::Impl {
    QImage Img;
};

// Counts a window's running handlers, so that a destroyed window is deleted only after them.
class TBusyGuard {
public:
    explicit TBusyGuard(TWindow& w);
    ~TBusyGuard();
    TBusyGuard(const TBusyGuard&) = delete;
    TBusyGuard& operator=(const TBusyGuard&) = delete;

private:
    TWindow& W;
};

// The painting and input area of a window.
class TClientWidget : public QWidget {
public:
    TClientWidget(TWindow* owner, QWidget* parent);
    TWindow* Owner;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool event(QEvent* e) override;
};

class TMainWidget : public QMainWindow {
public:
    explicit TMainWidget(TWindow* owner);
    TWindow* Owner;

protected:
    void closeEvent(QCloseEvent* e) override;
};

class TSubWidget : public QMdiSubWindow {
public:
    explicit TSubWidget(TWindow* owner);
    TWindow* Owner;

protected:
    void closeEvent(QCloseEvent* e) override;
};

// The size the inside of a top-level window may have so that the window, with the frame the
// desktop puts around it, lies inside its screen's available area.
QSize ScreenRoom(const QWidget& w);

class TDialogWidget : public QDialog {
public:
    TDialogWidget(TWindow* owner, QWidget* parent);
    TWindow* Owner;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
};

struct TWindow::Impl {
    TWindow* Self = nullptr;
    TWindow* Parent = nullptr;
    TWindowStyle Style = TWindowStyle::TopLevel;
    std::string Title;
    std::string Icon;

    QPointer<QWidget> Outer;        // what is shown and closed
    QPointer<TClientWidget> Client; // painting and mouse
    QPointer<QWidget> ClientFrame;  // the client with its scroll bars, when it has them
    QPointer<QScrollBar> Bars[2];   // horizontal, vertical
    bool WantBars[2] = {false, false};
    QPointer<QMdiArea> Mdi;           // MDI frames
    QPointer<QVBoxLayout> TopDock;    // top-level windows: bars above the client
    QPointer<QVBoxLayout> BottomDock; // and below it
    QMenuBar* MenuBar = nullptr;
    std::multimap<int, QPointer<QAction>> Actions;

    std::map<TCommandId, std::function<void()>> Commands;
    std::unordered_map<std::type_index, std::function<void(const void*)>> Messages;
    std::map<int, std::unique_ptr<QTimer>> Timers;

    std::vector<TWindow*> Children;
    std::shared_ptr<TWindow*> Token; // posted work holds it weakly; reset when destroyed
    std::shared_ptr<int> Life;       // a queued deletion holds it weakly; reset when deleted
    TWindow* CurrentChild = nullptr; // MDI frames: the child told it is active
    bool Created = false;
    bool OwnedByLayer = false;
    bool Destroyed = false;
    bool DeleteQueued = false;
    bool ExposeAwaited = false; // RepaintNow has waited once for the window to come on screen
    int Busy = 0;

    // Dialogs
    TDialogDef Def;
    std::map<int, QPointer<QWidget>> Controls;
    std::vector<QButtonGroup*> RadioGroups;
    bool Modal = false;

    void MakeWidgets();
    // The widgets exist afterwards; SetupWindow is not called (the window may be in its constructor).
    void EnsureWidgets();
    // The client, inside a frame with scroll bars when the window asked for them; returns
    // what is to be placed where the client goes.
    QWidget* MakeClient(QWidget* parent);
    void DetachWidgets(bool deleteNow);
    void QueueDelete();
};

// The owning application's bookkeeping of top-level windows made with MakeWindow.
void RegisterTopLevel(TWindow& w);
void UnregisterTopLevel(TWindow& w);
void WindowGone(TWindow& w);

// Ends the program with one line that tells what the dialog asks, when the application was set
// unattended; returns otherwise. Every modal dialog calls it before it waits.
void EndIfUnattended(const QWidget& dialog);

TMouseEvent ToMouseEvent(const QMouseEvent& e, TMouseButton button);
Qt::CursorShape ToQtCursor(TCursorShape shape);

} // namespace ot
