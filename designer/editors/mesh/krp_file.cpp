/*
 * Writes a mesh body as the magic text followed by one body record, and reads it back. Reading
 * builds a separate body and hands it out only when the stream has not failed, so the caller's
 * body is touched last, when the loaded nets are moved into it.
 */
#include "designer/editors/mesh/krp_file.h"

#include "core/mesh/netz_koerper.h"
#include "designer/editors/mesh/mesh_edits.h"
#include "platform/system/binary_io.h"
#include "platform/system/file_io.h"

#include <algorithm>

namespace ot {

std::filesystem::path WithKrpExtension(std::filesystem::path path) {
    if (!path.has_extension()) path += std::string(KrpExtension);
    return path;
}

TSaveStatus SaveKrpFile(const TNetzKoerper& body, const std::filesystem::path& path) {
    TBinaryWriter out;
    for (char c : KrpMagic) out << static_cast<std::uint8_t>(c);
    body.Write(out);
    // The record is built in memory, so a failed write returns before SaveFile is called.
    if (!out) return {TSaveFailure::Other};
    return SaveFile(path, out.Bytes(), TBackup::Keep);
}

std::unique_ptr<TNetzKoerper> ReadKrpFile(const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(path);
    // The size is tested first, since std::equal would read past the end of a file shorter than
    // the magic.
    if (!bytes || bytes->size() < KrpMagic.size() ||
        !std::equal(KrpMagic.begin(), KrpMagic.end(), bytes->begin()))
        return nullptr;
    TBinaryReader in(*bytes);
    in.Skip(KrpMagic.size());
    auto loaded = std::make_unique<TNetzKoerper>(in);
    if (!in) return nullptr;
    return loaded;
}

void TakeKrpContent(TNetzKoerper& body, TNetzKoerper&& loaded) {
    body.Name = loaded.Name;
    // Only the TKoordSystem part of the frame is assigned.
    static_cast<TKoordSystem&>(body.Frame) = loaded.Frame;
    body.Nets = std::move(loaded.Nets);
    EnsureNet(body);
    body.SetAllChanged();
}

bool LoadKrpFile(TNetzKoerper& body, const std::filesystem::path& path) {
    auto loaded = ReadKrpFile(path);
    if (!loaded) return false;
    TakeKrpContent(body, std::move(*loaded));
    return true;
}

} // namespace ot
