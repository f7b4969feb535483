/*
 * Gives the programs Qt's override cursor, the primary screen's figures and the beep. Qt stacks
 * override cursors, while the shape remembered here keeps one in force at a time; passing the
 * returned shape back restores the earlier state.
 */
#include "platform/gui/desktop.h"

#include "platform/gui/gui_internal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace ot {
namespace {

std::optional<TCursorShape>& Current() {
    static std::optional<TCursorShape> shape;
    return shape;
}

} // namespace

std::optional<TCursorShape> SetOverrideCursor(std::optional<TCursorShape> shape) {
    auto old = Current();
    if (shape && old)
        QApplication::changeOverrideCursor(QCursor(ToQtCursor(*shape)));
    else if (shape)
        QApplication::setOverrideCursor(QCursor(ToQtCursor(*shape)));
    else if (old)
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // Recorded last, since the branches above depend on whether a shape was already in force.
    Current() = shape;
    return old;
}

std::optional<TCursorShape> OverrideCursor() { return Current(); }

TDisplayInfo DisplayCapabilities() {
    TDisplayInfo info;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        info.BitsPerPixel = screen->depth();
        info.Width = screen->size().width();
        info.Height = screen->size().height();
    }
    // No display the programs run on today works with a hardware palette.
    info.HasPalette = info.BitsPerPixel <= 8;
    // A depth of 8 gives 256 entries.
    if (info.HasPalette) info.PaletteSize = 1 << info.BitsPerPixel;
    return info;
}

void Beep() { QApplication::beep(); }

} // namespace ot
