#include "platform/gui/font_dialog.h"

#include "platform/gui/gui_internal.h"

#include <QFontDialog>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace ot {
namespace {

constexpr double PixelsPerPoint = 96.0 / 72.0;

} // namespace

std::optional<TFontRequest> RunFontDialog(TWindow* owner, const TFontRequest& initial) {
    QWidget* parent = owner && OuterWidget(*owner) ? OuterWidget(*owner)->window() : nullptr;
    QFontDialog dialog(parent);
    dialog.setOption(QFontDialog::DontUseNativeDialog, true);
    dialog.setOption(QFontDialog::ScalableFonts, true);
    dialog.setWindowTitle(ToQt(FontDialogTitle));
    QFont font(ToQt(initial.Face));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(initial.Weight, 100, 900)));
    font.setItalic(initial.Italic);
    // A cell height is shown as if it were the em height: near enough for a starting point.
    font.setPointSizeF(std::max(1.0, std::abs(initial.Height) / PixelsPerPoint));
    // The dialog lists real families only: a face the system offers under another name (an
    // alias) or lacks is shown as the family that stands in for it.
    font.setFamily(QFontInfo(font).family());
    dialog.setCurrentFont(font);
    EndIfUnattended(dialog);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QFont chosen = dialog.selectedFont();
    TFontRequest wanted = initial;
    wanted.Face = FromQt(chosen.family());
    wanted.Weight = chosen.weight();
    wanted.Italic = chosen.italic();
    const double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : chosen.pixelSize() / PixelsPerPoint;
    wanted.Height = -std::max(1, static_cast<int>(std::lround(points * PixelsPerPoint)));
    return wanted;
}

} // namespace ot
