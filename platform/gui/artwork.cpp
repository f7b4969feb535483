/*
 * Keeps SVG texts by name in one map for the whole process and draws them into transparent pixmaps
 * of the size asked for. Registering only stores the text; the first drawing of a name parses it,
 * and the renderer then stays with its entry for further sizes.
 */
#include "platform/gui/artwork.h"

#include "platform/gui/qt_bridge.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace ot {
namespace {

struct TArt {
    std::string Svg;
    std::unique_ptr<QSvgRenderer> Renderer;
};

std::map<std::string, TArt, std::less<>>& Registry() {
    static std::map<std::string, TArt, std::less<>> registry;
    return registry;
}

} // namespace

void RegisterArtwork(std::string_view name, std::string_view svg) {
    auto& art = Registry()[std::string(name)];
    art.Svg = std::string(svg);
    // A name registered again gets a new picture, so the renderer parsed from the old text must
    // go.
    art.Renderer.reset();
}

bool HasArtwork(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::vector<std::string> ArtworkNames() {
    std::vector<std::string> names;
    for (const auto& [name, art] : Registry()) names.push_back(name);
    return names;
}

QPixmap RenderArtwork(std::string_view name, int width, int height) {
    auto it = Registry().find(name);
    if (it == Registry().end() || width <= 0 || height <= 0) return {};
    auto& art = it->second;
    if (!art.Renderer) art.Renderer = std::make_unique<QSvgRenderer>(QByteArray::fromStdString(art.Svg));
    if (!art.Renderer->isValid()) return {};
    QPixmap pm(width, height);
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    art.Renderer->render(&painter);
    return pm;
}

} // namespace ot
