#pragma once
// The programs' pictures: SVG on a 24 x 24 grid, registered by name from the resources.

#include <string>
#include <string_view>
#include <vector>

namespace ot {

void RegisterArtwork(std::string_view name, std::string_view svg);
bool HasArtwork(std::string_view name);
std::vector<std::string> ArtworkNames();

} // namespace ot
