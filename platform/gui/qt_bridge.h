#pragma once
// The layer's Qt side, for the layer itself and the tests' window driver only: no program code
// includes this header.

#include "platform/gui/window.h"

#include <QString>
#include <string_view>

class QWidget;
class QPixmap;

namespace ot {

// The outermost widget of the window (main window, sub-window, palette or dialog).
QWidget* OuterWidget(const TWindow& window);
// The widget the window paints into, null for an MDI frame.
QWidget* ClientWidget(const TWindow& window);
// The window a widget belongs to, or null.
TWindow* WindowOfWidget(const QWidget* widget);

QString ToQt(std::string_view utf8);
std::string FromQt(const QString& text);

// A picture of the artwork at the size, empty when the name is unknown.
QPixmap RenderArtwork(std::string_view name, int width, int height);

// The property and object name prefix under which dialog controls carry their ids.
inline constexpr const char* ControlIdProperty = "otControlId";

} // namespace ot
