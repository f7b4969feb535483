#pragma once
// TDxfExport: writes the bodies of a scene as a DXF drawing: a header with the extents, a layer
// per body, and a polyface mesh per net, with the axes exchanged back as the import exchanged
// them.

#include "designer/dxf/dxf_reporter.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace ot {

class TSzene;

class TDxfExport {
public:
    // Layer names keep at most this many characters.
    static constexpr std::size_t MaxLayerNameCharacters = 30;
    // A polyface mesh numbers its vertices in 16 bits; a larger net is written as several
    // meshes, each triangle with its corners in its mesh.
    static constexpr std::size_t MaxPolyfaceCount = 32767;

    explicit TDxfExport(TDxfReporter& reporter) : Reporter(reporter) {}

    // Writes the file. Without a scene, or when the file cannot be written, the failure is
    // reported, false returned, and an existing file stays as it was.
    bool Export(const TSzene* scene, const std::filesystem::path& path);

    // The file's text: Windows-1252, every line ending in a carriage return and a line feed.
    static std::string Text(const TSzene& scene);
    // A body's name as a layer name, in the file's encoding: its first 30 characters, a blank
    // as "_", the umlauts without their dots, and control characters, the characters a layer
    // name may not hold (< > / \ " : ; ? * | = `) and those the file cannot hold as "_". The
    // same name always gives the same layer name.
    static std::string ConvertLayerName(std::string_view name);

private:
    TDxfReporter& Reporter;
};

} // namespace ot
