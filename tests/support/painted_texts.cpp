/*
 * Filters the events of the whole application and, when a label in a window with the watched title
 * is about to be painted, records its control id and text. The paint event itself goes on to the
 * label untouched.
 */
#include "tests/support/painted_texts.h"

#include "platform/gui/qt_bridge.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

#include <algorithm>

namespace ot::test {

TPaintedTexts::TPaintedTexts(QString dialogTitle) : Title(std::move(dialogTitle)) {
    qApp->installEventFilter(this);
}

TPaintedTexts::~TPaintedTexts() { qApp->removeEventFilter(this); }

std::vector<std::string> TPaintedTexts::Of(int id) const {
    std::vector<std::string> out;
    for (const auto& [control, text] : Painted)
        if (control == id) out.push_back(text);
    return out;
}

bool TPaintedTexts::eventFilter(QObject* object, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(object);
    if (event->type() != QEvent::Paint || !label || label->window()->windowTitle() != Title) return false;
    const QVariant id = label->property(ControlIdProperty);
    const int control = id.isValid() ? id.toInt() : -1;
    const std::string text = label->text().toStdString();
    auto last =
        std::find_if(Painted.rbegin(), Painted.rend(), [&](const auto& p) { return p.first == control; });
    // Compared with the latest entry of the same control, not the latest of all: a label painted
    // as A, A, B, A yields A, B, A even when others paint in between.
    if (last == Painted.rend() || last->second != text) Painted.emplace_back(control, text);
    return false;
}

} // namespace ot::test
