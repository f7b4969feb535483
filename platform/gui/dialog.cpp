/*
 * Turns a tree of control definitions into a Qt dialog whose controls are then worked by numeric
 * id. The constructor walks the tree with TBuilder, which makes the widgets and layouts, files
 * widgets with an id in the window's Controls map and connects their signals to the dialog's
 * commands. The methods further down look ids up in that map and quietly do nothing, or return a
 * neutral value, when an id is unknown. Execute and ShowModeless fit the finished dialog to its
 * caption and to the screen before it appears.
 */
#include "platform/gui/gui_internal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

namespace ot {
namespace {

// The size of a message picture on screen: the 24 x 24 artwork at twice its grid.
constexpr int PictureSize = 48;
// Used for the dialog's layout and again in FitCaption, which takes it off on both sides; the two
// uses must agree.
constexpr int DialogMargin = 11;
// Room in a title bar beside the caption: the window's icon and its three buttons.
constexpr int TitleBarAllowance = 120;

// The dialog is at least as wide as its caption needs, so the title bar shows it whole: the
// strut at the end of its layout (an empty item, which takes no spacing) gets that width.
void FitCaption(QDialog& w) {
    auto* top = qobject_cast<QBoxLayout*>(w.layout());
    QLayoutItem* last = top && top->count() > 0 ? top->itemAt(top->count() - 1) : nullptr;
    QSpacerItem* strut = last ? last->spacerItem() : nullptr;
    // Once FitOnScreen has moved the table into its frame, the dialog's layout ends in a widget
    // and not in the strut, and the width is left alone.
    if (!strut) return;
    QFont font = w.font();
    font.setBold(true);
    // The layout adds its margins to the strut, so they are taken off here: a caption 200 pixels
    // wide gives 200 + 120 - 22 = 298, and the dialog becomes at least 320 wide.
    int need = QFontMetrics(font).horizontalAdvance(w.windowTitle()) + TitleBarAllowance - 2 * DialogMargin;
    strut->changeSize(need, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A spacer changed after it was added has no effect until the layout drops its cached sizes.
    top->invalidate();
}

// A dialog whose table needs more room than its screen has shows the table in a scrolled frame
// as large as the screen allows: it opens inside the screen, its controls keep their sizes and
// each is reached by scrolling. The table moves into the frame the first time it does not fit;
// the menu bar stays above it.
void FitOnScreen(QDialog& w) {
    const QSize room = ScreenRoom(w);
    // The frame is recognised by its object name, so a later call skips the move and only sizes
    // the dialog again.
    auto* scroll = w.findChild<QScrollArea*>(QStringLiteral("otDialogTable"), Qt::FindDirectChildrenOnly);
    if (!scroll) {
        QLayout* table = w.layout();
        if (!table || (w.width() <= room.width() && w.height() <= room.height())) return;
        QWidget* bar = table->menuBar();
        // Taken off before the table moves and given to the outer layout below; otherwise the menu
        // bar would go into the frame and scroll with the controls.
        if (bar) table->setMenuBar(nullptr);
        auto* body = new QWidget;
        body->setLayout(table); // takes the table off the dialog, with its controls
        // The table's layout had set the dialog's minimum size to its own. Left in place, that
        // minimum would keep the dialog from shrinking to the screen's room.
        w.setMinimumSize(0, 0);
        auto* outer = new QVBoxLayout(&w);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        if (bar) outer->setMenuBar(bar);
        scroll = new QScrollArea(&w);
        scroll->setObjectName(QStringLiteral("otDialogTable"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(body);
        outer->addWidget(scroll);
    }
    // The table's own size and the scroll bars beside and below it, at most the screen's room.
    const QWidget* body = scroll->widget();
    const int extent = w.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QWidget* bar = w.layout()->menuBar();
    const QSize table = body->sizeHint().expandedTo(body->minimumSizeHint());
    // A table of 1200 x 900 with scroll bars of 16 and no menu bar wants 1216 x 916; in a room of
    // 1000 x 950 the dialog gets 1000 x 916.
    const QSize want(table.width() + extent, table.height() + extent + (bar ? bar->sizeHint().height() : 0));
    w.resize(want.boundedTo(room));
}

Qt::Alignment ToQtAlign(TAlign a) {
    switch (a) {
    case TAlign::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case TAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TAlign::Center:
        return Qt::AlignCenter;
    }
    return Qt::AlignLeft;
}

// Gives -1 when nothing is selected. The list's current row would not do, because an entry can be
// current without being selected.
int SelectedRow(const QListWidget& list) {
    const auto selected = list.selectedItems();
    return selected.empty() ? -1 : list.row(selected.front());
}

// Remembers which entry of a list was selected when a mouse press began.
class TPressWatch : public QObject {
public:
    // Mouse presses go to the list's viewport, so the filter sits there. The list owns the watch
    // as its child, and so the watch needs no other owner.
    explicit TPressWatch(QListWidget* list) : QObject(list), List(list) {
        list->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // The filter runs before the list handles the press, so this is still the selection from
        // before the click. Returning false lets the press go on to the list.
        if (e->type() == QEvent::MouseButtonPress) RowAtPress = SelectedRow(*List);
        return false;
    }
    int RowAtPress = -1;

private:
    QListWidget* List;
};

// Carries two things along while it walks the tree: the radio group open at the current level, and
// the last label with a shortcut that still waits for its control. It is needed only while the
// constructor runs; the connections it makes hold no pointer to it.
class TBuilder {
public:
    TBuilder(TDialog& dialog, TWindow::Impl& impl, QDialog& widget) : Dlg(dialog), P(impl), W(widget) {}

    // Builds the node into the layout; returns the focusable controls in reading order.
    void Build(const TControlDef& def, QBoxLayout* layout, QWidget* parent, int groupId) {
        switch (def.Kind) {
        case TControlKind::Row:
        case TControlKind::Column: {
            auto* box = def.Kind == TControlKind::Row ? static_cast<QBoxLayout*>(new QHBoxLayout)
                                                      : static_cast<QBoxLayout*>(new QVBoxLayout);
            // A column takes a share of the parent's spare room, a row does not ask for one.
            layout->addLayout(box, def.Kind == TControlKind::Row ? 0 : 1);
            BuildChildren(def, box, parent, groupId);
            return;
        }
        case TControlKind::Grid: {
            auto* grid = new QGridLayout;
            layout->addLayout(grid);
            QButtonGroup* outer = CurrentRadios;
            // The grid is one scope for radios: those placed straight into its cells exclude each
            // other across all its rows, while a row, column, group or grid inside a cell starts a
            // scope of its own.
            CurrentRadios = nullptr;
            for (int r = 0; r < int(def.Children.size()); ++r) {
                const auto& row = def.Children[std::size_t(r)];
                // A child that is not a Row counts as a row with a single cell. The conditional
                // yields a temporary vector in both cases, which the reference keeps alive for
                // this pass of the loop.
                const auto& cells =
                    row.Kind == TControlKind::Row ? row.Children : std::vector<TControlDef>{row};
                for (int c = 0; c < int(cells.size()); ++c) {
                    // Build adds to box layouts only, so every cell gets one of its own.
                    auto* cell = new QHBoxLayout;
                    grid->addLayout(cell, r, c);
                    Build(cells[std::size_t(c)], cell, parent, groupId);
                }
            }
            CurrentRadios = outer;
            return;
        }
        case TControlKind::Group: {
            auto* frame = new QGroupBox(ToQt(def.Text), parent);
            auto* box = new QVBoxLayout(frame);
            Register(def, frame);
            layout->addWidget(frame, 1);
            // The children report to the nearest group that has an id: a group without one hands
            // on the id of the group around it.
            BuildChildren(def, box, frame, def.Id >= 0 ? def.Id : groupId);
            return;
        }
        case TControlKind::Stretch:
            layout->addStretch(1);
            return;
        case TControlKind::Line: {
            auto* line = new QFrame(parent);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            Register(def, line);
            layout->addWidget(line);
            return;
        }
        case TControlKind::Static: {
            auto* label = new QLabel(ToQt(def.Text), parent);
            label->setWordWrap(def.WordWrap);
            label->setAlignment(ToQtAlign(def.Align) | (def.WordWrap ? Qt::AlignTop : Qt::Alignment{}));
            // Otherwise Qt would guess the format, and a text that looks like markup would not be
            // shown as written.
            label->setTextFormat(Qt::PlainText);
            if (def.Framed) {
                label->setFrameShape(QFrame::Box);
                label->setFrameShadow(QFrame::Plain);
            }
            // The next control handed to Focusable becomes this label's buddy and gets the focus
            // when the label's shortcut is pressed. The order in the definition therefore matters:
            // the label stands before its control, and a second such label in between takes the
            // first one's place.
            if (def.Text.find('&') != std::string::npos) PendingBuddy = label;
            Place(def, label, layout);
            return;
        }
        case TControlKind::Picture: {
            auto* label = new QLabel(parent);
            label->setFixedSize(PictureSize, PictureSize);
            if (!def.Text.empty()) label->setPixmap(RenderArtwork(def.Text, PictureSize, PictureSize));
            Place(def, label, layout);
            // A layout can align only a widget it already holds, so this has to follow Place.
            layout->setAlignment(label, Qt::AlignTop);
            return;
        }
        case TControlKind::Image: {
            auto* label = new QLabel(parent);
            label->setFrameShape(QFrame::Box);
            label->setFrameShadow(QFrame::Plain);
            label->setLineWidth(1);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            const int frame = 2 * label->frameWidth();
            // With a frame of 1 on each side an image of 100 x 80 gets a label of 102 x 82, which
            // leaves exactly 100 x 80 inside. ControlSize returns that inner size.
            label->setFixedSize(def.PixelWidth + frame, def.PixelHeight + frame);
            Place(def, label, layout);
            return;
        }
        case TControlKind::Edit: {
            auto* edit = new QLineEdit(parent);
            if (def.MaxLength > 0) edit->setMaxLength(def.MaxLength);
            edit->setAlignment(ToQtAlign(def.Align));
            Fire(def.Id, groupId, edit, &QLineEdit::textEdited);
            Place(def, edit, layout);
            Focusable(edit);
            return;
        }
        case TControlKind::Button: {
            auto* button = new QPushButton(ToQt(def.Text), parent);
            // Push buttons in a QDialog are auto-default by themselves, and the focused one would
            // take the Enter key. With this off, Enter stays with the button whose definition has
            // Default set.
            button->setAutoDefault(false);
            button->setDefault(def.Default);
            Fire(def.Id, groupId, button, &QPushButton::clicked);
            Place(def, button, layout);
            Focusable(button);
            return;
        }
        case TControlKind::CheckBox: {
            auto* box = new QCheckBox(ToQt(def.Text), parent);
            Fire(def.Id, groupId, box, &QCheckBox::clicked);
            Place(def, box, layout);
            Focusable(box);
            return;
        }
        case TControlKind::Radio: {
            auto* radio = new QRadioButton(ToQt(def.Text), parent);
            // Qt's own exclusion goes by the parent widget, which several rows and columns share.
            // Here the button group alone decides.
            radio->setAutoExclusive(false);
            if (!CurrentRadios) {
                // The first radio of a scope opens the group and later ones join it. The dialog's
                // widget owns it.
                CurrentRadios = new QButtonGroup(&W);
                CurrentRadios->setExclusive(true);
                P.RadioGroups.push_back(CurrentRadios);
            }
            CurrentRadios->addButton(radio);
            Fire(def.Id, groupId, radio, &QRadioButton::clicked);
            Place(def, radio, layout);
            Focusable(radio);
            return;
        }
        case TControlKind::ScrollBar: {
            auto* bar = new QScrollBar(Qt::Horizontal, parent);
            bar->setSingleStep(1);
            bar->setPageStep(10);
            // Unlike textEdited and clicked, valueChanged also follows changes made by code, so
            // SetScrollRange and SetScrollPos depend on their signal blockers. The same holds for
            // the list's itemSelectionChanged below.
            Fire(def.Id, groupId, bar, &QScrollBar::valueChanged);
            Place(def, bar, layout);
            Focusable(bar);
            return;
        }
        case TControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            // What counts is the selection: the focus alone marks an entry without choosing it.
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            Fire(def.Id, groupId, list, &QListWidget::itemSelectionChanged);
            // A click on the entry already selected chooses it again.
            auto* watch = new TPressWatch(list);
            // Keeps a click from counting twice. With row 2 selected, a click on row 4 changes the
            // selection and fires above; here 4 differs from the remembered 2 and nothing more
            // happens. A click on row 2 changes no selection, and only this connection fires.
            Fire(def.Id, groupId, list, &QListWidget::pressed, [list, watch] {
                int row = SelectedRow(*list);
                return row >= 0 && row == watch->RowAtPress;
            });
            Place(def, list, layout);
            Focusable(list);
            return;
        }
        case TControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            Fire(def.Id, groupId, combo, &QComboBox::activated);
            Place(def, combo, layout);
            Focusable(combo);
            return;
        }
        }
    }

private:
    void BuildChildren(const TControlDef& def, QBoxLayout* box, QWidget* parent, int groupId) {
        // Put back after the children, so a radio that follows a nested box still joins the group
        // begun before that box.
        QButtonGroup* outer = CurrentRadios;
        CurrentRadios = nullptr; // radios exclude each other within one row, column or group
        for (const auto& child : def.Children) Build(child, box, parent, groupId);
        CurrentRadios = outer;
    }

    void Register(const TControlDef& def, QWidget* w) {
        w->setProperty(ControlIdProperty, def.Id);
        // A control with a negative id stays out of the map and cannot be reached through the
        // dialog's methods. If an id occurs twice, the widget built later replaces the earlier one
        // in the map.
        if (def.Id >= 0) {
            w->setObjectName(QStringLiteral("ctl_%1").arg(def.Id));
            P.Controls[def.Id] = w;
        }
    }

    void Place(const TControlDef& def, QWidget* w, QBoxLayout* layout) {
        Register(def, w);
        // MinChars counts average characters: 20 of them at 7 pixels each make a minimum width of
        // 140.
        if (def.MinChars > 0) w->setMinimumWidth(QFontMetrics(w->font()).averageCharWidth() * def.MinChars);
        // Wrapped text gets a stretch factor so that it takes the spare room to spread its lines
        // in.
        layout->addWidget(w, def.Kind == TControlKind::Static && def.WordWrap ? 1 : 0);
    }

    void Focusable(QWidget* w) {
        if (PendingBuddy) {
            PendingBuddy->setBuddy(w);
            PendingBuddy = nullptr;
        }
    }

    // A user's change fires the control's id, then the id of its group; code's changes are
    // made under a signal blocker and fire nothing.
    // A condition, when given, decides at each signal whether it counts.
    template <class Widget, class Signal>
    void Fire(int id, int groupId, Widget* w, Signal signal, const std::function<bool()>& when = {}) {
        // With neither an id nor a group there is no command to send.
        if (id < 0 && groupId < 0) return;
        TDialog* dlg = &Dlg;
        // The dialog's widget is the context object, so the connection ends with it. The ids and
        // the condition are captured by value because the builder and its arguments are gone when
        // the signal comes.
        QObject::connect(w, signal, &W, [dlg, id, groupId, when](auto&&...) {
            if (dlg->IsDestroyed() || (when && !when())) return;
            TBusyGuard busy(*dlg);
            if (id >= 0) dlg->CommandArrived(TCommandId{id});
            // The first command's handler may have destroyed the dialog, hence the second
            // question. Control 12 in group 10 sends 12 and then 10; without an id of its own it
            // sends 10 alone.
            if (groupId >= 0 && groupId != id && !dlg->IsDestroyed())
                dlg->CommandArrived(TCommandId{groupId});
        });
    }

    TDialog& Dlg;
    TWindow::Impl& P;
    QDialog& W;
    QButtonGroup* CurrentRadios = nullptr;
    QLabel* PendingBuddy = nullptr;
};

// Null stands for an unknown id, an entry without a widget and a widget of another type alike, so
// callers need a single test.
template <class T>
T* Control(const TWindow::Impl& p, int id) {
    auto it = p.Controls.find(id);
    return it == p.Controls.end() ? nullptr : qobject_cast<T*>(it->second.data());
}

} // namespace

// The controls are built here and not when the dialog is shown, so callers can fill and read them
// by id before Execute or ShowModeless.
TDialog::TDialog(TWindow* parent, const TDialogDef& def)
    : TWindow(parent, def.Caption, TWindowStyle::Dialog) {
    auto& p = Internal();
    p.Def = def;
    QWidget* parentWidget = parent ? OuterWidget(*parent) : nullptr;
    // The parent may itself lie inside another window; the dialog belongs to the top-level widget
    // around it.
    if (parentWidget) parentWidget = parentWidget->window();
    auto* w = new TDialogWidget(this, parentWidget);
    w->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    w->setObjectName(ToQt(def.Name));
    // A void pointer forgets its type, so the dialog is converted to TWindow first; code that
    // reads the property has to cast back to exactly that type.
    w->setProperty("otWindow", QVariant::fromValue(static_cast<void*>(static_cast<TWindow*>(this))));
    w->setWindowTitle(ToQt(def.Caption));
    auto* top = new QVBoxLayout(w);
    top->setContentsMargins(DialogMargin, DialogMargin, DialogMargin, DialogMargin);
    top->setSizeConstraint(QLayout::SetMinimumSize);
    TBuilder builder(*this, p, *w);
    builder.Build(def.Body, top, w, -1);
    // The strut for FitCaption, which finds it as the last item: anything added to this layout
    // later must go before it.
    top->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    p.Outer = w;
    On(TCommandId{IdOk}, &TDialog::Ok);
    On(TCommandId{IdCancel}, &TDialog::Cancel);
}

TDialog::~TDialog() = default;

const std::string& TDialog::Name() const { return Internal().Def.Name; }

int TDialog::Execute() {
    auto& p = Internal();
    Create();
    auto* w = qobject_cast<QDialog*>(p.Outer.data());
    // Without a widget the caller gets the same answer as from a cancelled dialog.
    if (!w) return IdCancel;
    // EndDialog goes by this flag when it chooses between ending exec and hiding the window.
    p.Modal = true;
    // The order counts: the strut needs its width before adjustSize asks the layout for a size,
    // and FitOnScreen judges the size that comes out.
    FitCaption(*w);
    w->adjustSize();
    FitOnScreen(*w);
    // Has to stand before exec, which returns only once the dialog is closed. The caption and the
    // label texts it reports are set by now.
    EndIfUnattended(*w);
    int result = w->exec();
    p.Modal = false;
    return result;
}

// Sizes the dialog as Execute does but returns at once. As nothing waits for an answer here, an
// unattended program is not ended.
void TDialog::ShowModeless() {
    Create();
    if (auto* w = qobject_cast<QDialog*>(Internal().Outer.data())) {
        w->setModal(false);
        FitCaption(*w);
        w->adjustSize();
        FitOnScreen(*w);
        w->show();
    }
}

// In a modal dialog done() ends the exec loop, and the result becomes what Execute returns. A
// modeless one is only hidden and the result is dropped.
void TDialog::EndDialog(int result) {
    auto& p = Internal();
    auto* w = qobject_cast<QDialog*>(p.Outer.data());
    if (!w) return;
    if (p.Modal)
        w->done(result);
    else
        w->hide();
}

bool TDialog::HasControl(int id) const { return Internal().Controls.contains(id); }

void TDialog::SetText(int id, std::string_view utf8) {
    auto it = Internal().Controls.find(id);
    if (it == Internal().Controls.end() || !it->second) return;
    QWidget* w = it->second;
    QSignalBlocker block(w);
    QString text = ToQt(utf8);
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
    // A new text may need more room, so a dialog already on screen is sized again; a hidden one
    // gets its size when it is shown.
    if (auto* d = qobject_cast<QDialog*>(Internal().Outer.data()); d && d->isVisible()) {
        d->adjustSize();
        FitOnScreen(*d);
    }
}

// Also answers for a combo box, with its current entry, which SetText does not change. List boxes
// and unknown ids give an empty string.
std::string TDialog::Text(int id) const {
    auto it = Internal().Controls.find(id);
    if (it == Internal().Controls.end() || !it->second) return {};
    QWidget* w = it->second;
    if (auto* l = qobject_cast<QLabel*>(w)) return FromQt(l->text());
    if (auto* e = qobject_cast<QLineEdit*>(w)) return FromQt(e->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return FromQt(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) return FromQt(g->title());
    if (auto* c = qobject_cast<QComboBox*>(w)) return FromQt(c->currentText());
    return {};
}

void TDialog::SetChecked(int id, bool checked) {
    if (auto* b = Control<QAbstractButton>(Internal(), id)) {
        QSignalBlocker block(b);
        // An exclusive group keeps its checked radio on; code may still turn it off.
        QButtonGroup* group = b->group();
        const bool exclusive = group && group->exclusive();
        if (exclusive && !checked) group->setExclusive(false);
        b->setChecked(checked);
        // The group excludes again at once, now with no radio on until the user or code checks
        // one.
        if (exclusive && !checked) group->setExclusive(true);
    }
}

bool TDialog::IsChecked(int id) const {
    auto* b = Control<QAbstractButton>(Internal(), id);
    return b && b->isChecked();
}

void TDialog::EnableControl(int id, bool enabled) {
    auto it = Internal().Controls.find(id);
    if (it != Internal().Controls.end() && it->second) it->second->setEnabled(enabled);
}

bool TDialog::IsControlEnabled(int id) const {
    auto it = Internal().Controls.find(id);
    return it != Internal().Controls.end() && it->second && it->second->isEnabled();
}

void TDialog::ShowControl(int id, bool shown) {
    auto it = Internal().Controls.find(id);
    if (it != Internal().Controls.end() && it->second) it->second->setVisible(shown);
}

void TDialog::SetFocusTo(int id) {
    auto it = Internal().Controls.find(id);
    if (it != Internal().Controls.end() && it->second) it->second->setFocus();
}

void TDialog::SetEditLimit(int id, int chars) {
    // Qt cuts a text that is already longer down to the new limit.
    if (auto* e = Control<QLineEdit>(Internal(), id)) e->setMaxLength(chars);
}

void TDialog::SetPicture(int id, std::string_view artwork) {
    if (auto* l = Control<QLabel>(Internal(), id)) {
        // Drawn at the label's present size, 48 x 48 for a Picture control; a button goes by its
        // icon size. An unregistered name gives an empty pixmap, which removes the picture shown
        // before.
        l->setPixmap(RenderArtwork(artwork, l->width(), l->height()));
    } else if (auto* b = Control<QAbstractButton>(Internal(), id)) {
        const QSize size = b->iconSize();
        b->setIcon(QIcon(RenderArtwork(artwork, size.width(), size.height())));
    }
}

void TDialog::SetImage(int id, const TImage& image) {
    // The label does not scale. An Image control has a fixed size and aligns to the top left, so
    // whatever exceeds it on the right or below is not seen.
    if (auto* l = Control<QLabel>(Internal(), id)) l->setPixmap(QPixmap::fromImage(image.Internal().Img));
}

TPoint TDialog::ControlSize(int id) const {
    auto it = Internal().Controls.find(id);
    if (it == Internal().Controls.end() || !it->second) return {};
    const QRect r = it->second->contentsRect();
    return {r.width(), r.height()};
}

void TDialog::PlaceChild(int id, TWindow& child, int minWidth, int minHeight) {
    auto it = Internal().Controls.find(id);
    // Only a window whose parent is this dialog is taken in; any other call has no effect.
    if (it == Internal().Controls.end() || !it->second || child.Parent() != this) return;
    QWidget* host = it->second;
    child.Internal().EnsureWidgets();
    QWidget* w = child.Internal().Outer;
    if (!w) return;
    w->setParent(host);
    w->setMinimumSize(minWidth, minHeight);
    // A Group control has a layout, which places the child from now on. In a control without one
    // the child keeps its own position.
    if (QLayout* layout = host->layout()) layout->addWidget(w);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    w->show();
}

void TDialog::SetControlColors(int id, TColor background, TColor text) {
    auto* l = Control<QLabel>(Internal(), id);
    if (!l) return;
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, QColor(background.R, background.G, background.B));
    palette.setColor(QPalette::WindowText, QColor(text.R, text.G, text.B));
    l->setPalette(palette);
    // A label normally lets its parent's background show through; without this the background
    // colour would not appear.
    l->setAutoFillBackground(true);
}

void TDialog::SetScrollRange(int id, int minimum, int maximum) {
    if (auto* s = Control<QScrollBar>(Internal(), id)) {
        QSignalBlocker block(s);
        // Qt moves a position outside the new range to the nearer end: 80 becomes 50 when the
        // range shrinks to 0 to 50. The blocker keeps that from reaching the handlers as a user's
        // change.
        s->setRange(minimum, maximum);
    }
}

void TDialog::SetScrollPos(int id, int position) {
    if (auto* s = Control<QScrollBar>(Internal(), id)) {
        QSignalBlocker block(s);
        // Limited to the range in force, which is 0 to 99 in a new bar; for a position of 150 the
        // range has to be set first.
        s->setValue(position);
    }
}

int TDialog::ScrollPos(int id) const {
    auto* s = Control<QScrollBar>(Internal(), id);
    return s ? s->value() : 0;
}

void TDialog::ClearList(int id) {
    if (auto* l = Control<QListWidget>(Internal(), id)) {
        QSignalBlocker block(l);
        l->clear();
    } else if (auto* c = Control<QComboBox>(Internal(), id)) {
        QSignalBlocker block(c);
        c->clear();
    }
}

void TDialog::AddListItem(int id, std::string_view utf8) {
    if (auto* l = Control<QListWidget>(Internal(), id)) {
        QSignalBlocker block(l);
        l->addItem(ToQt(utf8));
    } else if (auto* c = Control<QComboBox>(Internal(), id)) {
        QSignalBlocker block(c);
        // Qt makes the first entry of an empty combo box its current one, so SelectedIndex then
        // gives 0. A list box stays at -1 until an entry is selected.
        c->addItem(ToQt(utf8));
    }
}

std::vector<std::string> TDialog::ListItems(int id) const {
    std::vector<std::string> items;
    if (auto* l = Control<QListWidget>(Internal(), id))
        for (int i = 0; i < l->count(); ++i) items.push_back(FromQt(l->item(i)->text()));
    else if (auto* c = Control<QComboBox>(Internal(), id))
        for (int i = 0; i < c->count(); ++i) items.push_back(FromQt(c->itemText(i)));
    return items;
}

int TDialog::SelectedIndex(int id) const {
    if (auto* l = Control<QListWidget>(Internal(), id)) return SelectedRow(*l);
    if (auto* c = Control<QComboBox>(Internal(), id)) return c->currentIndex();
    return -1;
}

void TDialog::SelectIndex(int id, int index) {
    if (auto* l = Control<QListWidget>(Internal(), id)) {
        QSignalBlocker block(l);
        l->setCurrentRow(index);
        // A negative index means no choice. The selection is cleared explicitly because
        // SelectedIndex goes by it and not by the current row.
        if (index < 0) l->clearSelection();
    } else if (auto* c = Control<QComboBox>(Internal(), id)) {
        QSignalBlocker block(c);
        c->setCurrentIndex(index);
    }
}

} // namespace ot
