#include "platform/gui/gui_internal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ot {

static_assert(MaxClientExtent == QWIDGETSIZE_MAX, "the window system's own limit");

namespace {

// How long RepaintNow waits at most for a window just shown to come on screen, and the step.
constexpr int ExposeWaitMs = 1000, ExposeStepMs = 10;

// Posted work runs on this object, so that everything posted keeps its order.
QObject& Dispatcher() {
    static QObject* object = new QObject(qApp);
    return *object;
}

TKey ToKey(int key) {
    switch (key) {
    case Qt::Key_Left:
        return TKey::Left;
    case Qt::Key_Right:
        return TKey::Right;
    case Qt::Key_Up:
        return TKey::Up;
    case Qt::Key_Down:
        return TKey::Down;
    case Qt::Key_PageUp:
        return TKey::PageUp;
    case Qt::Key_PageDown:
        return TKey::PageDown;
    case Qt::Key_Home:
        return TKey::Home;
    case Qt::Key_End:
        return TKey::End;
    case Qt::Key_Escape:
        return TKey::Escape;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TKey::Enter;
    case Qt::Key_Delete:
        return TKey::Delete;
    case Qt::Key_Space:
        return TKey::Space;
    default:
        return TKey::Other;
    }
}

// A top-level window's rectangle with the desktop's frame and without it, as the window system
// knows them now. The widget keeps the frame it was told of last, which may date from a moment
// while the window manager was still building it (a frame of one pixel around a window of full
// size); the native window asks again whenever the frame changed.
std::pair<QRect, QRect> FrameAndWindow(const QWidget& w) {
    if (const QWindow* native = w.isWindow() ? w.windowHandle() : nullptr; native && native->handle())
        return {native->frameGeometry(), native->geometry()};
    return {w.frameGeometry(), w.geometry()};
}

// The frame the desktop puts around a top-level window. It is known once the window was on
// screen and framed; before, a title bar and a border of the style's sizes are assumed.
QMargins DesktopFrame(const QWidget& w) {
    const auto [outer, inner] = FrameAndWindow(w);
    if (outer != inner && outer.contains(inner))
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    const int border = w.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {border, w.style()->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

// Keeps a top-level window with its frame inside the screen's available area, at any scale: a
// window larger than the area gets its size, one that stands partly outside moves in. A window
// nobody sized yet gets its size from the window system when it is shown, which fits the screen
// once no minimum is larger than it.
void KeepOnScreen(QWidget& w) {
    if (!w.isWindow()) return;
    QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();
    const QMargins frame = DesktopFrame(w);
    const QSize room = ScreenRoom(w);
    // A minimum wider than the screen (a long menu bar) gives way; the bar folds its last popups.
    if (w.minimumWidth() > room.width()) w.setMinimumWidth(room.width());
    if (w.minimumHeight() > room.height()) w.setMinimumHeight(room.height());
    if (!w.isVisible() && !w.testAttribute(Qt::WA_Resized)) return;
    if (const QSize size = w.size().boundedTo(room); size != w.size()) w.resize(size);
    if (!w.isVisible() && !w.testAttribute(Qt::WA_Moved)) return;
    const QRect outer(w.pos(), w.size().grownBy(frame));
    const QPoint inside(
        std::clamp(outer.left(), avail.left(), std::max(avail.left(), avail.right() + 1 - outer.width())),
        std::clamp(outer.top(), avail.top(), std::max(avail.top(), avail.bottom() + 1 - outer.height())));
    if (inside != outer.topLeft()) w.move(inside);
}

// Keeps a document window inside its frame's area: the area's own placement may put a new one
// partly beyond the edges, or give it more room than the area has.
void KeepInArea(QMdiSubWindow& sub) {
    QWidget* room = sub.parentWidget();
    if (!room || !room->isVisible()) return;
    // The frame may have just changed its menu and bars for the new window; the area gets its
    // size from the layouts, outermost first, that would otherwise follow later.
    std::vector<QLayout*> layouts;
    for (QWidget* w = room; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (QLayout* layout = w->layout()) layouts.push_back(layout);
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it) (*it)->activate();
    const QSize area = room->size();
    QRect r = sub.geometry();
    r.setSize(r.size().boundedTo(area).expandedTo(sub.minimumSize()));
    r.moveTo(std::clamp(r.x(), 0, std::max(0, area.width() - r.width())),
             std::clamp(r.y(), 0, std::max(0, area.height() - r.height())));
    if (r != sub.geometry()) sub.setGeometry(r);
}

// The document windows that tiling and cascading place: those shown and not minimised, in the
// order of their last activation, the current one last. A maximised one is restored first.
std::vector<QMdiSubWindow*> ArrangedWindows(QMdiArea& area) {
    std::vector<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::ActivationHistoryOrder)) {
        if (!sub->isVisible() || sub->isMinimized()) continue;
        if (sub->isMaximized()) sub->showNormal();
        windows.push_back(sub);
    }
    return windows;
}

// Asks the window whether it may close; the widget itself never closes on its own.
void CloseRequested(TWindow* owner, QCloseEvent* e) {
    e->ignore();
    if (owner) owner->CloseWindow();
}

} // namespace

QSize ScreenRoom(const QWidget& w) {
    QScreen* screen = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().size().shrunkBy(DesktopFrame(w)).expandedTo(QSize(1, 1));
}

// ---- widgets

TBusyGuard::TBusyGuard(TWindow& w) : W(w) { ++W.Internal().Busy; }
TBusyGuard::~TBusyGuard() { --W.Internal().Busy; }

TClientWidget::TClientWidget(TWindow* owner, QWidget* parent) : QWidget(parent), Owner(owner) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setFocusPolicy(Qt::ClickFocus);
}

void TClientWidget::paintEvent(QPaintEvent*) {
    if (!Owner) return;
    TBusyGuard busy(*Owner);
    QPainter painter(this);
    auto impl = std::make_unique<TSurface::Impl>();
    impl->Painter = &painter;
    impl->W = width();
    impl->H = height();
    TSurface surface(std::move(impl));
    Owner->Paint(surface);
}

TMouseEvent ToMouseEvent(const QMouseEvent& e, TMouseButton button) {
    TMouseEvent m;
    auto p = e.position().toPoint();
    m.Pos = {p.x(), p.y()};
    m.Button = button;
    m.LeftDown = e.buttons() & Qt::LeftButton;
    m.RightDown = e.buttons() & Qt::RightButton;
    m.Shift = e.modifiers() & Qt::ShiftModifier;
    m.Control = e.modifiers() & Qt::ControlModifier;
    return m;
}

static TMouseButton ButtonOf(const QMouseEvent& e) {
    switch (e.button()) {
    case Qt::LeftButton:
        return TMouseButton::Left;
    case Qt::RightButton:
        return TMouseButton::Right;
    case Qt::MiddleButton:
        return TMouseButton::Middle;
    default:
        return TMouseButton::None;
    }
}

void TClientWidget::mousePressEvent(QMouseEvent* e) {
    if (!Owner) return;
    // A click outside a popup bar only closes it.
    if (windowType() == Qt::Popup && !rect().contains(e->position().toPoint())) {
        close();
        return;
    }
    TBusyGuard busy(*Owner);
    Owner->MouseDown(ToMouseEvent(*e, ButtonOf(*e)));
}
void TClientWidget::mouseReleaseEvent(QMouseEvent* e) {
    if (!Owner) return;
    TBusyGuard busy(*Owner);
    Owner->MouseUp(ToMouseEvent(*e, ButtonOf(*e)));
}
void TClientWidget::mouseMoveEvent(QMouseEvent* e) {
    if (!Owner) return;
    TBusyGuard busy(*Owner);
    Owner->MouseMove(ToMouseEvent(*e, TMouseButton::None));
}
void TClientWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!Owner) return;
    TBusyGuard busy(*Owner);
    Owner->MouseDoubleClick(ToMouseEvent(*e, ButtonOf(*e)));
}
void TClientWidget::leaveEvent(QEvent*) {
    if (!Owner) return;
    TBusyGuard busy(*Owner);
    Owner->MouseLeave();
}
void TClientWidget::keyPressEvent(QKeyEvent* e) {
    if (!Owner) return QWidget::keyPressEvent(e);
    TBusyGuard busy(*Owner);
    if (!Owner->KeyDown(ToKey(e->key()))) QWidget::keyPressEvent(e);
}
void TClientWidget::resizeEvent(QResizeEvent*) {
    if (!Owner) return;
    TBusyGuard busy(*Owner);
    Owner->Resized(width(), height());
}
void TClientWidget::closeEvent(QCloseEvent* e) { CloseRequested(Owner, e); }

bool TClientWidget::event(QEvent* e) {
    // A palette never keeps the activation, even where the desktop hands it one: it goes back
    // to the window the palette floats over.
    if (e->type() == QEvent::WindowActivate && isWindow() && Owner && Owner->Style() == TWindowStyle::Palette)
        if (QWidget* over = parentWidget() ? parentWidget()->window() : nullptr) {
            QWidget* target = over;
            QTimer::singleShot(0, target, [target] { target->activateWindow(); });
        }
    return QWidget::event(e);
}

TMainWidget::TMainWidget(TWindow* owner) : Owner(owner) {}
void TMainWidget::closeEvent(QCloseEvent* e) { CloseRequested(Owner, e); }

TSubWidget::TSubWidget(TWindow* owner) : Owner(owner) { setAttribute(Qt::WA_DeleteOnClose, false); }
void TSubWidget::closeEvent(QCloseEvent* e) { CloseRequested(Owner, e); }

TDialogWidget::TDialogWidget(TWindow* owner, QWidget* parent) : QDialog(parent), Owner(owner) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}
void TDialogWidget::reject() {
    if (!Owner) return QDialog::reject();
    TBusyGuard busy(*Owner);
    Owner->CommandArrived(TCommandId{IdCancel});
}
void TDialogWidget::closeEvent(QCloseEvent* e) {
    e->ignore();
    reject();
}

Qt::CursorShape ToQtCursor(TCursorShape shape) {
    switch (shape) {
    case TCursorShape::Arrow:
        return Qt::ArrowCursor;
    case TCursorShape::Wait:
        return Qt::WaitCursor;
    case TCursorShape::Cross:
        return Qt::CrossCursor;
    case TCursorShape::Hand:
        return Qt::PointingHandCursor;
    case TCursorShape::SizeAll:
        return Qt::SizeAllCursor;
    case TCursorShape::SizeHor:
        return Qt::SizeHorCursor;
    case TCursorShape::SizeVer:
        return Qt::SizeVerCursor;
    case TCursorShape::SizeFDiag:
        return Qt::SizeFDiagCursor;
    case TCursorShape::SizeBDiag:
        return Qt::SizeBDiagCursor;
    case TCursorShape::IBeam:
        return Qt::IBeamCursor;
    }
    return Qt::ArrowCursor;
}

// ---- making and unmaking the widgets

QWidget* TWindow::Impl::MakeClient(QWidget* parent) {
    if (!WantBars[0] && !WantBars[1]) {
        Client = new TClientWidget(Self, parent);
        return Client;
    }
    auto* frame = new QWidget(parent);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    Client = new TClientWidget(Self, frame);
    grid->addWidget(Client, 0, 0);
    for (int axis = 0; axis < 2; ++axis) {
        if (!WantBars[axis]) continue;
        auto* bar = new QScrollBar(axis == 0 ? Qt::Horizontal : Qt::Vertical, frame);
        Bars[axis] = bar;
        grid->addWidget(bar, axis == 0 ? 1 : 0, axis == 0 ? 0 : 1);
        // Code moves the thumb under a signal blocker, so this hears the user only.
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, axis](int value) {
            if (Destroyed) return;
            TBusyGuard busy(*Self);
            Self->Scrolled(axis == 0 ? TScrollAxis::Horizontal : TScrollAxis::Vertical, value);
        });
    }
    ClientFrame = frame;
    return frame;
}

void TWindow::Impl::MakeWidgets() {
    QWidget* parentWidget = nullptr;
    if (Parent) {
        Parent->Internal().EnsureWidgets();
        auto& pp = Parent->Internal();
        parentWidget = pp.Client ? static_cast<QWidget*>(pp.Client) : static_cast<QWidget*>(pp.Outer);
    }
    auto makeFrame = [&] {
        auto* main = new TMainWidget(Self);
        auto* central = new QWidget(main);
        auto* column = new QVBoxLayout(central);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        TopDock = new QVBoxLayout;
        TopDock->setSpacing(0);
        BottomDock = new QVBoxLayout;
        BottomDock->setSpacing(0);
        column->addLayout(TopDock);
        if (Style == TWindowStyle::MdiFrame) {
            Mdi = new QMdiArea(central);
            Mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
            column->addWidget(Mdi, 1);
            QObject::connect(Mdi, &QMdiArea::subWindowActivated, Mdi, [this](QMdiSubWindow* sub) {
                TWindow* next = nullptr;
                if (auto* s = dynamic_cast<TSubWidget*>(sub)) next = s->Owner;
                if (next == CurrentChild) return;
                // The area reports "none" also when the program (or this frame) merely loses the
                // focus to another window; the document window stays current then. Only another
                // document window becoming current, or the last one going, deactivates it.
                if (!next && CurrentChild && !CurrentChild->IsDestroyed() && !Mdi->window()->isActiveWindow())
                    return;
                // The old document window hears of it first.
                TWindow* old = CurrentChild;
                CurrentChild = next;
                if (old && !old->IsDestroyed()) {
                    TBusyGuard busy(*old);
                    old->Activated(false);
                }
                if (next && !next->IsDestroyed()) {
                    TBusyGuard busy(*next);
                    next->Activated(true);
                }
            });
        } else {
            column->addWidget(MakeClient(central), 1);
        }
        column->addLayout(BottomDock);
        main->setCentralWidget(central);
        Outer = main;
    };

    switch (Style) {
    case TWindowStyle::TopLevel:
    case TWindowStyle::MdiFrame:
        makeFrame();
        break;
    case TWindowStyle::MdiChild: {
        auto* sub = new TSubWidget(Self);
        sub->setWidget(MakeClient(sub));
        if (Parent && Parent->Internal().Mdi) Parent->Internal().Mdi->addSubWindow(sub);
        // A document window shows its frame's icon (its own, once set), never the toolkit's.
        if (Parent && Parent->Internal().Outer) sub->setWindowIcon(Parent->Internal().Outer->windowIcon());
        Outer = sub;
        break;
    }
    case TWindowStyle::Child:
        Outer = MakeClient(parentWidget);
        break;
    case TWindowStyle::Popup: {
        QWidget* top = parentWidget ? parentWidget->window() : nullptr;
        Client = new TClientWidget(Self, top);
        Client->setWindowFlags(Qt::Popup);
        Outer = Client;
        break;
    }
    case TWindowStyle::Palette: {
        QWidget* top = parentWidget ? parentWidget->window() : nullptr;
        Client = new TClientWidget(Self, top);
        Client->setWindowFlags(Qt::Tool | Qt::WindowDoesNotAcceptFocus | Qt::WindowTitleHint |
                               Qt::CustomizeWindowHint);
        Client->setAttribute(Qt::WA_ShowWithoutActivating);
        Client->setFocusPolicy(Qt::NoFocus);
        Outer = Client;
        break;
    }
    case TWindowStyle::Dialog:
        break; // TDialog makes its own
    }
    if (Outer) {
        Outer->setWindowTitle(ToQt(Title));
        Outer->setProperty("otWindow", QVariant::fromValue(static_cast<void*>(Self)));
        if (!Icon.empty()) Outer->setWindowIcon(QIcon(RenderArtwork(Icon, 48, 48)));
    }
    if (Client) Client->setProperty("otWindow", QVariant::fromValue(static_cast<void*>(Self)));
}

void TWindow::Impl::DetachWidgets(bool deleteNow) {
    Timers.clear();
    if (Client) Client->Owner = nullptr;
    if (auto* m = dynamic_cast<TMainWidget*>(Outer.data())) m->Owner = nullptr;
    if (auto* s = dynamic_cast<TSubWidget*>(Outer.data())) s->Owner = nullptr;
    if (auto* d = dynamic_cast<TDialogWidget*>(Outer.data())) d->Owner = nullptr;
    if (!Outer) return;
    Outer->setProperty("otWindow", QVariant());
    if (Client) Client->setProperty("otWindow", QVariant());
    Outer->hide();
    // Destroy may run inside one of the widget's own events: then the widget stays (hidden,
    // deaf) until the window object is deleted.
    if (deleteNow) delete Outer.data();
}

static void TryDelete(TWindow* self, const std::weak_ptr<int>& life) {
    if (life.expired()) return; // its owner deleted it meanwhile
    if (self->Internal().Busy > 0) {
        // A nested loop inside one of its handlers (a modal dialog) only delays it.
        QTimer::singleShot(10, &Dispatcher(), [self, life] { TryDelete(self, life); });
        return;
    }
    delete self;
}

void TWindow::Impl::QueueDelete() {
    if (DeleteQueued) return;
    DeleteQueued = true;
    TWindow* self = Self;
    std::weak_ptr<int> life = Life;
    QTimer::singleShot(0, &Dispatcher(), [self, life] { TryDelete(self, life); });
}

// ---- TWindow

TWindow::TWindow(TWindow* parent, std::string_view title, TWindowStyle style) : P(std::make_unique<Impl>()) {
    P->Self = this;
    P->Parent = parent;
    P->Style = style;
    P->Title = std::string(title);
    P->Token = std::make_shared<TWindow*>(this);
    P->Life = std::make_shared<int>(0);
    if (parent) parent->P->Children.push_back(this);
}

TWindow::~TWindow() {
    // Children first: they may borrow what this window's owner frees next.
    while (!P->Children.empty()) {
        TWindow* child = P->Children.back();
        if (child->P->OwnedByLayer && !child->P->DeleteQueued)
            delete child;
        else if (child->P->OwnedByLayer) {
            // Already queued for deletion: it is deleted now instead, unless a handler of it runs.
            if (child->P->Busy == 0)
                delete child;
            else {
                child->P->Parent = nullptr;
                P->Children.pop_back();
            }
        } else {
            child->Destroy();
            child->P->Parent = nullptr;
            P->Children.pop_back();
        }
    }
    if (!P->Destroyed) {
        P->Destroyed = true;
        P->Token.reset();
        WindowGone(*this);
    }
    P->DetachWidgets(true);
    if (P->Parent) {
        auto& siblings = P->Parent->P->Children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        if (P->Parent->P->CurrentChild == this) P->Parent->P->CurrentChild = nullptr;
    }
    if (P->OwnedByLayer && !P->Parent) UnregisterTopLevel(*this);
}

void TWindow::MarkOwnedByLayer() {
    P->OwnedByLayer = true;
    if (!P->Parent) RegisterTopLevel(*this);
}

void TWindow::Impl::EnsureWidgets() {
    if (!Outer && !Destroyed) MakeWidgets();
}

void TWindow::Create() {
    if (P->Created || P->Destroyed) return;
    P->Created = true;
    P->EnsureWidgets();
    TBusyGuard busy(*this);
    SetupWindow();
}

void TWindow::Show() {
    Create();
    if (!P->Outer || P->Destroyed) return;
    const bool topLevel = P->Style == TWindowStyle::TopLevel || P->Style == TWindowStyle::MdiFrame;
    if (topLevel || P->Style == TWindowStyle::Palette) KeepOnScreen(*P->Outer);
    P->Outer->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(P->Outer.data())) KeepInArea(*sub);
    if (topLevel) {
        P->Outer->raise();
        P->Outer->activateWindow();
    }
}

void TWindow::Hide() {
    if (P->Outer) P->Outer->hide();
}
bool TWindow::IsVisible() const { return P->Outer && P->Outer->isVisible(); }
bool TWindow::IsCreated() const { return P->Created; }
bool TWindow::IsDestroyed() const { return P->Destroyed; }

bool TWindow::CloseWindow() {
    if (P->Destroyed) return true;
    {
        TBusyGuard busy(*this);
        if (!CanClose()) return false;
    }
    Destroy();
    return true;
}

void TWindow::Destroy() {
    if (P->Destroyed) return;
    P->Destroyed = true;
    P->Token.reset();
    // A child going may make the window delete or make others (a document window's deactivation
    // replaces the frame's bar): each round looks afresh for one not yet gone.
    for (;;) {
        auto& children = P->Children;
        auto next =
            std::find_if(children.begin(), children.end(), [](TWindow* c) { return !c->P->Destroyed; });
        if (next == children.end()) break;
        (*next)->Destroy();
    }
    if (P->Parent && P->Parent->P->CurrentChild == this) {
        P->Parent->P->CurrentChild = nullptr;
        TBusyGuard busy(*this);
        Activated(false);
    }
    P->DetachWidgets(false);
    WindowGone(*this);
    if (P->OwnedByLayer) P->QueueDelete();
}

void TWindow::DestroyChildren() {
    while (!P->Children.empty()) {
        TWindow* child = P->Children.back();
        if (child->P->OwnedByLayer && child->P->Busy == 0) {
            delete child; // removes itself from the list
        } else {
            child->Destroy();
            child->P->Parent = nullptr;
            P->Children.pop_back();
        }
    }
}

void TWindow::DestroyChild(TWindow& child) {
    auto& children = P->Children;
    if (std::find(children.begin(), children.end(), &child) == children.end()) return;
    if (child.P->OwnedByLayer && child.P->Busy == 0) {
        delete &child; // removes itself from the list
        return;
    }
    child.Destroy();
    if (!child.P->OwnedByLayer) return;
    child.P->Parent = nullptr;
    children.erase(std::remove(children.begin(), children.end(), &child), children.end());
}

TWindow* TWindow::Parent() const { return P->Parent; }
std::vector<TWindow*> TWindow::Children() const { return P->Children; }
TWindowStyle TWindow::Style() const { return P->Style; }

void TWindow::SetTitle(std::string_view utf8) {
    P->Title = std::string(utf8);
    if (P->Outer) P->Outer->setWindowTitle(ToQt(utf8));
}

std::string TWindow::Title() const { return P->Title; }

void TWindow::SetIcon(std::string_view artwork) {
    P->Icon = std::string(artwork);
    if (P->Outer) P->Outer->setWindowIcon(QIcon(RenderArtwork(artwork, 48, 48)));
}

TPoint TWindow::ClientSize() const {
    QWidget* w = P->Client ? static_cast<QWidget*>(P->Client)
                 : P->Mdi  ? static_cast<QWidget*>(P->Mdi)
                           : static_cast<QWidget*>(P->Outer);
    if (!w) return {};
    return {w->width(), w->height()};
}

void TWindow::SetClientSize(int width, int height) {
    P->EnsureWidgets();
    width = std::clamp(width, 0, MaxClientExtent);
    height = std::clamp(height, 0, MaxClientExtent);
    QWidget* client = P->Client ? static_cast<QWidget*>(P->Client) : static_cast<QWidget*>(P->Mdi);
    if (!P->Outer || !client) return;
    if (P->Outer == client) {
        client->resize(width, height);
        return;
    }
    if (auto* main = dynamic_cast<QMainWindow*>(P->Outer.data())) {
        // A main window is its menu bar, the docked bars and the client, one below the other;
        // counted from their own sizes, which hold before the window was ever shown.
        int extra = 0;
        if (P->MenuBar)
            extra += P->MenuBar->heightForWidth(width) > 0 ? P->MenuBar->heightForWidth(width)
                                                           : P->MenuBar->sizeHint().height();
        for (auto* dock : {P->TopDock.data(), P->BottomDock.data()})
            if (dock)
                for (int i = 0; i < dock->count(); ++i)
                    if (auto* w = dock->itemAt(i)->widget(); w && !w->isHidden()) extra += w->height();
        main->resize(width, height + extra);
        if (main->width() != width || main->height() != height + extra) main->resize(main->size());
        // The client follows the new size at once, so that the caller can measure it.
        if (auto* layout = main->layout()) {
            layout->invalidate();
            layout->activate();
        }
        if (auto* central = main->centralWidget(); central && central->layout()) {
            central->layout()->invalidate();
            central->layout()->activate();
        }
        KeepOnScreen(*main);
        return;
    }
    QSize now = client->size();
    QSize outer = P->Outer->size();
    P->Outer->resize(outer.width() + width - now.width(), outer.height() + height - now.height());
    KeepOnScreen(*P->Outer);
}

void TWindow::Move(TRect r) {
    P->EnsureWidgets();
    if (P->Outer) P->Outer->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

TRect TWindow::WindowRect() const {
    if (!P->Outer) return {};
    QRect g = FrameAndWindow(*P->Outer).first;
    if (P->Outer->parentWidget() && !P->Outer->isWindow()) {
        QPoint tl = P->Outer->mapToGlobal(QPoint(0, 0));
        g = QRect(tl, P->Outer->size());
    }
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

TPoint TWindow::ClientToScreen(TPoint p) const {
    QWidget* w = P->Client ? static_cast<QWidget*>(P->Client) : static_cast<QWidget*>(P->Outer);
    if (!w) return p;
    QPoint g = w->mapToGlobal(QPoint(p.X, p.Y));
    return {g.x(), g.y()};
}

void TWindow::ShowNormal() {
    if (P->Outer) P->Outer->showNormal();
}

void TWindow::SetMinimumClientWidth(int width) {
    if (P->Client) P->Client->setMinimumWidth(width);
}

void TWindow::Dock(TWindow& child, TDock where, int height) {
    P->EnsureWidgets();
    child.P->EnsureWidgets();
    auto* layout = where == TDock::Top ? P->TopDock.data() : P->BottomDock.data();
    if (!layout || !child.P->Outer) return;
    child.P->Outer->setFixedHeight(height);
    layout->addWidget(child.P->Outer);
}

// ---- menu

namespace {

// Adds the items to the menu; every command item is registered with the window's actions.
void FillMenu(TWindow& w, QWidget* owner, QMenu* m, const std::vector<TMenuItemDef>& items) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const auto& it : items) texts.push_back(it.Separator ? std::string() : it.Text);
    auto withMn = WithMnemonics(texts);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto& it = items[i];
        if (it.Separator) {
            m->addSeparator();
        } else if (it.IsPopup()) {
            FillMenu(w, owner, m->addMenu(ToQt(withMn[i])), it.Items);
        } else {
            QAction* a = m->addAction(ToQt(withMn[i]));
            if (!it.Artwork.empty()) a->setIcon(QIcon(RenderArtwork(it.Artwork, 24, 24)));
            a->setProperty("otCommand", it.Command.Value);
            w.Internal().Actions.emplace(it.Command.Value, a);
            TCommandId id = it.Command;
            QObject::connect(a, &QAction::triggered, owner, [&w, id] {
                if (w.Internal().Destroyed) return;
                TBusyGuard busy(w);
                w.CommandArrived(id);
            });
        }
    }
}

} // namespace

void TWindow::SetMenu(const TMenuDef& menu) {
    P->EnsureWidgets();
    auto* main = dynamic_cast<QMainWindow*>(P->Outer.data());
    // A dialog carries its menu bar above its table.
    auto* dialog = main ? nullptr : qobject_cast<QDialog*>(P->Outer.data());
    QWidget* owner = main ? static_cast<QWidget*>(main) : dialog;
    if (!owner || (dialog && !dialog->layout())) return;
    P->Actions.clear();
    auto* bar = new QMenuBar(owner);
    QMenuBar* right = nullptr;
    std::vector<std::string> topTexts;
    for (const auto& popup : menu.Popups) topTexts.push_back(popup.Text);
    auto topMnemonic = WithMnemonics(topTexts);

    auto fill = [&](QMenu* m, const std::vector<TMenuItemDef>& items) { FillMenu(*this, owner, m, items); };
    for (std::size_t i = 0; i < menu.Popups.size(); ++i) {
        const auto& popup = menu.Popups[i];
        QMenuBar* target = bar;
        if (popup.RightAligned) {
            if (!right) {
                right = new QMenuBar(bar);
                bar->setCornerWidget(right, Qt::TopRightCorner);
            }
            target = right;
        }
        if (popup.IsPopup()) {
            fill(target->addMenu(ToQt(topMnemonic[i])), popup.Items);
        } else {
            QAction* a = target->addAction(ToQt(topMnemonic[i]));
            P->Actions.emplace(popup.Command.Value, a);
            TCommandId id = popup.Command;
            QObject::connect(a, &QAction::triggered, owner, [this, id] {
                if (P->Destroyed) return;
                TBusyGuard busy(*this);
                CommandArrived(id);
            });
        }
    }
    // Qt would move the old bar's corner popup onto the new bar in place of the new one, which
    // then stood over the first popup: the old corner goes with its bar.
    if (QMenuBar* old = P->MenuBar) old->setCornerWidget(nullptr, Qt::TopRightCorner);
    if (main) {
        main->setMenuBar(bar); // deletes the old bar
    } else {
        delete P->MenuBar;
        dialog->layout()->setMenuBar(bar);
    }
    P->MenuBar = bar;
    // On a window on screen the layout would show the new bar only after the current message;
    // until then the client had the bar's room too, and what is placed in it meanwhile (a new
    // document window) would not fit once the bar is there.
    if (owner->isVisible()) bar->show();
    // The window stays wide enough to show every popup of its menu bar.
    bar->adjustSize();
    owner->setMinimumWidth(bar->sizeHint().width());
    KeepOnScreen(*owner);
}

bool TWindow::SetPopupItems(TCommandId member, const std::vector<TMenuItemDef>& items) {
    QWidget* owner = P->Outer.data();
    auto found = P->Actions.find(member.Value);
    if (!owner || found == P->Actions.end() || !found->second) return false;
    auto* menu = qobject_cast<QMenu*>(found->second->parent());
    if (!menu) return false;
    menu->clear();
    std::erase_if(P->Actions, [](const auto& entry) { return entry.second.isNull(); });
    FillMenu(*this, owner, menu, items);
    return true;
}

void TWindow::EnableCommand(TCommandId id, bool enabled) {
    auto [a, b] = P->Actions.equal_range(id.Value);
    for (auto it = a; it != b; ++it)
        if (it->second) it->second->setEnabled(enabled);
}

void TWindow::CheckCommand(TCommandId id, bool checked) {
    auto [a, b] = P->Actions.equal_range(id.Value);
    for (auto it = a; it != b; ++it)
        if (it->second) {
            it->second->setCheckable(true);
            it->second->setChecked(checked);
        }
}

bool TWindow::IsCommandEnabled(TCommandId id) const {
    auto it = P->Actions.find(id.Value);
    return it != P->Actions.end() && it->second && it->second->isEnabled();
}

bool TWindow::IsCommandChecked(TCommandId id) const {
    auto it = P->Actions.find(id.Value);
    return it != P->Actions.end() && it->second && it->second->isChecked();
}

// ---- commands and messages

void TWindow::AddCommand(TCommandId id, std::function<void()> handler) {
    P->Commands[id] = std::move(handler);
}

void TWindow::AddMessage(std::type_index type, std::function<void(const void*)> handler) {
    P->Messages[type] = std::move(handler);
}

bool TWindow::Command(TCommandId id) {
    if (P->Destroyed) return false;
    auto it = P->Commands.find(id);
    if (it == P->Commands.end()) return false;
    TBusyGuard busy(*this);
    auto handler = it->second; // the table may change while it runs
    handler();
    return true;
}

bool TWindow::HandlesCommand(TCommandId id) const { return P->Commands.contains(id); }

bool TWindow::Dispatch(std::type_index type, const void* message) {
    if (P->Destroyed) return false;
    auto it = P->Messages.find(type);
    if (it == P->Messages.end()) return false;
    TBusyGuard busy(*this);
    auto handler = it->second;
    handler(message);
    return true;
}

void TWindow::PostTask(std::function<void(TWindow&)> task) {
    std::weak_ptr<TWindow*> token = P->Token;
    QMetaObject::invokeMethod(
        &Dispatcher(),
        [token, task = std::move(task)] {
            auto alive = token.lock();
            if (!alive) return; // the receiver is gone: dropped
            TWindow& w = **alive;
            TBusyGuard busy(w);
            task(w);
        },
        Qt::QueuedConnection);
}

void TWindow::PostCommand(TCommandId id) {
    PostTask([id](TWindow& w) { w.CommandArrived(id); });
}

// ---- drawing and input

void TWindow::Invalidate() {
    if (P->Client) P->Client->update();
}

void TWindow::SetScrollBars(bool horizontal, bool vertical) {
    P->WantBars[0] = horizontal;
    P->WantBars[1] = vertical;
}

static QScrollBar* BarOf(const TWindow::Impl& p, TScrollAxis axis) {
    return p.Bars[axis == TScrollAxis::Horizontal ? 0 : 1];
}

void TWindow::SetScrollRange(TScrollAxis axis, int minimum, int maximum) {
    P->EnsureWidgets();
    if (auto* bar = BarOf(*P, axis)) {
        QSignalBlocker block(bar);
        bar->setRange(minimum, maximum);
    }
}

void TWindow::SetScrollSteps(TScrollAxis axis, int line, int page) {
    P->EnsureWidgets();
    if (auto* bar = BarOf(*P, axis)) {
        bar->setSingleStep(line);
        bar->setPageStep(page);
    }
}

void TWindow::SetScrollPos(TScrollAxis axis, int position) {
    P->EnsureWidgets();
    if (auto* bar = BarOf(*P, axis)) {
        QSignalBlocker block(bar);
        bar->setValue(position);
    }
}

int TWindow::ScrollPos(TScrollAxis axis) const {
    auto* bar = BarOf(*P, axis);
    return bar ? bar->value() : 0;
}

void TWindow::RepaintNow() {
    QWidget* outer = P->Outer;
    if (!outer) return;
    // A window shown a moment ago is on screen only once the window system has mapped it, and
    // until then painting shows nothing. Long work that paints its progress without running the
    // loop lets the window system map it, once, handling no input meanwhile.
    if (!P->ExposeAwaited && outer->isVisible()) {
        P->ExposeAwaited = true;
        QWindow* handle = outer->window()->windowHandle();
        QDeadlineTimer deadline(ExposeWaitMs);
        while (handle && !handle->isExposed() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, ExposeStepMs);
    }
    outer->repaint();
}

void TWindow::CaptureMouse() {
    if (P->Client) P->Client->grabMouse();
}
void TWindow::ReleaseMouse() {
    if (P->Client) P->Client->releaseMouse();
}

void TWindow::SetCursor(TCursorShape shape) {
    if (P->Client) P->Client->setCursor(ToQtCursor(shape));
}

void TWindow::SetCursor(std::string_view artwork, TPoint hotSpot) {
    if (!P->Client) return;
    constexpr int CursorSize = 24;
    const QPixmap picture = RenderArtwork(artwork, CursorSize, CursorSize);
    if (picture.isNull())
        P->Client->setCursor(Qt::ArrowCursor);
    else
        P->Client->setCursor(QCursor(picture, hotSpot.X, hotSpot.Y));
}

TPoint TWindow::CursorPos() const {
    if (!P->Client) return {};
    QPoint p = P->Client->mapFromGlobal(QCursor::pos());
    return {p.x(), p.y()};
}

// ---- timers

void TWindow::SetTimer(int id, int milliseconds) {
    auto& timer = P->Timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [this, id] {
            if (P->Destroyed) return;
            TBusyGuard busy(*this);
            Timer(id);
        });
    }
    timer->start(milliseconds);
}

void TWindow::KillTimer(int id) { P->Timers.erase(id); }

// ---- MDI

TWindow* TWindow::ActiveChild() const { return P->CurrentChild; }

void TWindow::ActivateChild(TWindow& child) {
    if (P->Mdi && child.P->Outer)
        if (auto* sub = dynamic_cast<QMdiSubWindow*>(child.P->Outer.data())) P->Mdi->setActiveSubWindow(sub);
}

// Both arrange once, when asked: the area's own tiling would arrange again at every activation
// and resize, and its cascade shrinks the windows to their smallest size.
void TWindow::CascadeChildren() {
    if (!P->Mdi) return;
    const auto windows = ArrangedWindows(*P->Mdi);
    if (windows.empty()) return;
    const QSize area = P->Mdi->viewport()->size();
    const int n = static_cast<int>(windows.size());
    // Each window a title bar's height below and right of the one before it, as large as the
    // area leaves, never less than two thirds of it; the steps begin again at the top left
    // where the next one would reach beyond the area.
    const QWidget* content = windows.front()->widget();
    const int step =
        std::max(1, content ? content->y() : P->Mdi->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QSize size(std::max((area.width() * 2 + 2) / 3, area.width() - (n - 1) * step),
                     std::max((area.height() * 2 + 2) / 3, area.height() - (n - 1) * step));
    const int steps = std::max(
        1, std::min((area.width() - size.width()) / step, (area.height() - size.height()) / step) + 1);
    for (int i = 0; i < n; ++i) {
        const int offset = (i % steps) * step;
        windows[i]->setGeometry(offset, offset, size.width(), size.height());
        windows[i]->raise();
    }
}

void TWindow::TileChildren() {
    if (!P->Mdi) return;
    auto windows = ArrangedWindows(*P->Mdi);
    if (windows.empty()) return;
    // The current window takes the first tile, the others follow by their last activation; rows
    // of equal height, the last row's windows sharing its width.
    std::reverse(windows.begin(), windows.end());
    const QSize area = P->Mdi->viewport()->size();
    const int n = static_cast<int>(windows.size());
    const int columns = static_cast<int>(std::ceil(std::sqrt(double(n))));
    const int rows = (n + columns - 1) / columns;
    for (int i = 0; i < n; ++i) {
        const int row = i / columns, column = i % columns;
        const int inRow = std::min(columns, n - row * columns);
        const int left = area.width() * column / inRow, right = area.width() * (column + 1) / inRow;
        const int top = area.height() * row / rows, bottom = area.height() * (row + 1) / rows;
        windows[i]->setGeometry(left, top, right - left, bottom - top);
    }
}
void TWindow::ArrangeIcons() {
    if (!P->Mdi) return;
    // Minimised document windows in a row along the bottom edge.
    int x = 0;
    for (auto* sub : P->Mdi->subWindowList())
        if (sub->isMinimized()) {
            sub->move(x, P->Mdi->height() - sub->height());
            x += sub->width();
        }
}

// ---- bridge

QWidget* OuterWidget(const TWindow& window) { return window.Internal().Outer; }
QWidget* ClientWidget(const TWindow& window) { return window.Internal().Client; }

TWindow* WindowOfWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        QVariant v = w->property("otWindow");
        if (v.isValid()) return static_cast<TWindow*>(v.value<void*>());
    }
    return nullptr;
}

QString ToQt(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
std::string FromQt(const QString& text) { return text.toUtf8().toStdString(); }

} // namespace ot
