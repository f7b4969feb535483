#include "platform/gui/message_box.h"

#include "platform/gui/gui_internal.h"

#include <QMessageBox>
#include <QPushButton>

namespace ot {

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
    box.exec();
    return box.clickedButton() == ok ? ResultOk : ResultCancel;
}

} // namespace ot
