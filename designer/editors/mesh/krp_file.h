#pragma once
// The mesh body file ".krp": the magic "KRP 2.00" and one mesh body record. Saving writes the
// whole file beside the target first and keeps the old one as ".bak" only once the new one is in
// place; loading reads the whole file before it touches the body, so a file that fails to load
// leaves the body as it was.

#include "platform/system/file_io.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace ot {

class TNetzKoerper;

inline constexpr std::string_view KrpMagic = "KRP 2.00";
inline constexpr std::string_view KrpExtension = ".krp";

// The path with ".krp" added when it has no extension.
std::filesystem::path WithKrpExtension(std::filesystem::path path);

// Fails, with the file as it was, when the body cannot be written.
TSaveStatus SaveKrpFile(const TNetzKoerper& body, const std::filesystem::path& path);
// The body the file holds; null when it cannot be read whole.
std::unique_ptr<TNetzKoerper> ReadKrpFile(const std::filesystem::path& path);
// Gives the body the loaded body's name, pivot frame and nets; its kind and class stay. A body
// left without nets gets one empty net.
void TakeKrpContent(TNetzKoerper& body, TNetzKoerper&& loaded);
// Both: false, and the body unchanged, when the file cannot be read.
bool LoadKrpFile(TNetzKoerper& body, const std::filesystem::path& path);

} // namespace ot
