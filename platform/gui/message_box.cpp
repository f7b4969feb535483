#include "platform/gui/message_box.h"

#include "platform/gui/gui_internal.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

namespace ot {
namespace {

// Room in a title bar beside the caption: the window's icon and its three buttons.
constexpr int TitleBarAllowance = 120;

// A short text must not leave the caption clipped: a strut under the box's contents keeps it at
// least as wide as its title bar needs (the message box ignores a plain minimum width).
void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont font = box.font();
    font.setBold(true);
    const int need = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + TitleBarAllowance;
    grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

std::string_view MessageIconArtwork(int iconFlag) {
    switch (static_cast<TMessageIcon>(iconFlag)) {
    case TMessageIcon::Stop:
        return "BMP_STOP";
    case TMessageIcon::Question:
        return "BMP_QUESTION";
    case TMessageIcon::Exclamation:
        return "BMP_EXCLAMATION";
    case TMessageIcon::Information:
        return "BMP_INFORMATION";
    case TMessageIcon::None:
        break;
    }
    return {};
}

int MessageBox(TWindow* owner, std::string_view text, std::string_view caption, TMessageIcon icon,
               bool withCancel) {
    QWidget* parent = owner && OuterWidget(*owner) ? OuterWidget(*owner)->window() : nullptr;
    QMessageBox box(parent);
    box.setWindowTitle(ToQt(caption));
    box.setText(ToQt(text));
    box.setTextFormat(Qt::PlainText);
    if (auto art = MessageIconArtwork(static_cast<int>(icon)); !art.empty()) {
        QPixmap pm = RenderArtwork(art, 48, 48);
        if (!pm.isNull()) box.setIconPixmap(pm);
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = withCancel ? box.addButton(QMessageBox::Cancel) : nullptr;
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? static_cast<QAbstractButton*>(cancel) : ok);
    FitCaption(box);
    EndIfUnattended(box);
    box.exec();
    return box.clickedButton() == ok ? ResultOk : ResultCancel;
}

} // namespace ot
