#pragma once
// TProgramSettings: the paths, the bitmap viewer and the camera display mode that the designer
// and the raytracer share in the product section of WIN.INI, read on construction and written
// back on destruction.

#include "core/geometry/canvas.h"
#include "platform/system/win_ini.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ot {

// The WIN.INI section that both programs share; every key of the settings lives there.
inline constexpr std::string_view ProfileSection = "Orvalis Tavo";

class TProgramSettings {
public:
    // Strings empty, camera mode full wire frame; never reads or writes WIN.INI.
    TProgramSettings() = default;
    // Reads the keys from the WIN.INI at the path; the destructor writes them back there.
    explicit TProgramSettings(std::filesystem::path profile);
    TProgramSettings(const TProgramSettings&) = delete;
    TProgramSettings& operator=(const TProgramSettings&) = delete;
    // Writes the keys back when the object was read from WIN.INI and WriteBack is set.
    virtual ~TProgramSettings();

    void SetWriteBack(bool on) { WriteBack = on; }
    // Writes the keys back now rather than on destruction, so that a program can tell the user
    // when that fails; afterwards the object counts as written. Succeeds without writing when
    // there is nothing to write (no profile, WriteBack cleared, written already).
    virtual TSaveStatus Write() { return WriteProfile({}); }
    // Whether this object was read from WIN.INI (and so may write back).
    bool HasProfile() const { return Ini.has_value(); }

    bool WriteBack = true;
    std::string Previewszene;
    std::string StandardMaterialbibliothek;
    std::string MappingbitmapsPfad;
    std::string Bitmapviewer;
    TDisplayMode Cameramode = TDisplayMode::FullWireFrame;

protected:
    // The value of a key of the product section as read on construction, or the fallback when
    // it is missing (and always for an object without a profile).
    std::string ReadKey(std::string_view key, std::string_view fallback) const;

    // Writes every key of the object in one save: writeOwnKeys adds those of the derived class,
    // then the program keys follow. Afterwards the object counts as written, so that the
    // destructors of its bases do not write a second time. Nothing happens without a profile or
    // with WriteBack cleared. A value the file cannot hold keeps the key as the file had it; the
    // other keys are written all the same.
    TSaveStatus WriteProfile(const std::function<void(TWinIni&)>& writeOwnKeys);

private:
    void WriteProgramKeys(TWinIni& ini) const;

    // The WIN.INI read on construction; none for a default-constructed or written object.
    std::optional<TWinIni> Ini;
};

} // namespace ot
