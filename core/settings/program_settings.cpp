/*
 * Loads the shared program keys from WIN.INI, with a fallback for each, and writes them back in
 * one save. Writing goes through WriteProfile, which reloads the file, lets a derived class set
 * its keys, adds the program keys and saves. The optional Ini is also the state flag: once it is
 * empty, later calls do nothing.
 */
#include "core/settings/program_settings.h"

#include "platform/system/numbers.h"
#include "platform/system/win_ini.h"

#include <array>
#include <cstdint>

namespace ot {
namespace {

constexpr std::string_view DefaultPreviewszene = "preview.szn";
constexpr std::string_view DefaultMaterialbibliothek = "standard.ofb";
constexpr std::string_view DefaultMappingbitmapsPfad = "\\";
constexpr std::string_view DefaultBitmapviewer = "pixoram.exe";

constexpr std::array KnownCameraModes = {TDisplayMode::FullWireFrame, TDisplayMode::EveryThirdLine,
                                         TDisplayMode::BoundingBoxes, TDisplayMode::PainterWhite,
                                         TDisplayMode::PainterShaded};

// The number must equal one of the known modes; unreadable text or another number gives the full
// wire frame.
TDisplayMode ParseCameraMode(std::string_view text) {
    if (auto n = ParseLeadingInteger(text, INT16_MIN, INT16_MAX))
        for (TDisplayMode mode : KnownCameraModes)
            if (static_cast<std::int16_t>(mode) == *n) return mode;
    return TDisplayMode::FullWireFrame;
}

} // namespace

TProgramSettings::TProgramSettings(std::filesystem::path profile) : Ini(std::in_place, std::move(profile)) {
    Previewszene = ReadKey("Previewszene", DefaultPreviewszene);
    StandardMaterialbibliothek = ReadKey("StandardMaterialbibliothek", DefaultMaterialbibliothek);
    MappingbitmapsPfad = ReadKey("MappingbitmapsPfad", DefaultMappingbitmapsPfad);
    Bitmapviewer = ReadKey("Bitmapviewer", DefaultBitmapviewer);
    Cameramode = ParseCameraMode(ReadKey("Cameramode", "175"));
}

// For a derived object whose destructor has already written, Ini is empty and this call does
// nothing.
TProgramSettings::~TProgramSettings() { WriteProfile({}); }

std::string TProgramSettings::ReadKey(std::string_view key, std::string_view fallback) const {
    return Ini ? Ini->Get(ProfileSection, key, fallback) : std::string(fallback);
}

TSaveStatus TProgramSettings::WriteProfile(const std::function<void(TWinIni&)>& writeOwnKeys) {
    if (!Ini || !WriteBack) return {};
    // Read afresh, so that what the other program wrote meanwhile under other keys survives.
    Ini->Load();
    if (writeOwnKeys) writeOwnKeys(*Ini);
    WriteProgramKeys(*Ini);
    TSaveStatus saved = Ini->Save();
    // Emptied even when the save failed, so there is no second attempt on destruction. From here
    // on ReadKey returns its fallback.
    Ini.reset();
    return saved;
}

void TProgramSettings::WriteProgramKeys(TWinIni& ini) const {
    ini.Set(ProfileSection, "Previewszene", Previewszene);
    ini.Set(ProfileSection, "StandardMaterialbibliothek", StandardMaterialbibliothek);
    ini.Set(ProfileSection, "MappingbitmapsPfad", MappingbitmapsPfad);
    ini.Set(ProfileSection, "Bitmapviewer", Bitmapviewer);
    ini.Set(ProfileSection, "Cameramode", std::to_string(static_cast<int>(Cameramode)));
}

} // namespace ot
