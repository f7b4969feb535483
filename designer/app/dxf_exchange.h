#pragma once
// The DXF import and export as the main window runs them once the user has chosen the file:
// the import with its progress dialog, the export with its messages.

#include <filesystem>
#include <memory>
#include <vector>

namespace ot {

class TKoerper;
class TMainWindow;
class TSzene;

// Reads the drawing into the scene (made when there is none) while the progress dialog shows
// how far it has come; the bodies it added come back, none after a failure.
std::vector<TKoerper*> ImportDxfFile(TMainWindow& frame, std::unique_ptr<TSzene>& scene,
                                     const std::filesystem::path& path);
// Writes the scene as a drawing; a failure is told over the frame.
void ExportDxfFile(TMainWindow& frame, const TSzene& scene, const std::filesystem::path& path);

} // namespace ot
