/*
 * Keeps the marking mode in the shared WIN.INI section beside the program keys. The constructor
 * reads it once the base has opened the profile, and Write passes the base a callback that adds
 * the key to the same save.
 */
#include "core/settings/designer_settings.h"

#include "platform/system/win_ini.h"

namespace ot {
namespace {

constexpr std::string_view StandardText = "Standard";
constexpr std::string_view PivotText = "Pivot";

} // namespace

TDesignerSettings::TDesignerSettings(std::filesystem::path profile) : TProgramSettings(std::move(profile)) {
    Markierungsweise = ReadKey("Markierungsweise", StandardText) == PivotText ? TMarkierungsweise::Pivot
                                                                              : TMarkierungsweise::Standard;
}

// Has to write here, because the base destructor no longer reaches this class's key.
TDesignerSettings::~TDesignerSettings() { TDesignerSettings::Write(); }

TSaveStatus TDesignerSettings::Write() {
    return WriteProfile([this](TWinIni& ini) { WriteDesignerKeys(ini); });
}

void TDesignerSettings::WriteDesignerKeys(TWinIni& ini) const {
    switch (Markierungsweise) {
    case TMarkierungsweise::Standard:
        ini.Set(ProfileSection, "Markierungsweise", StandardText);
        break;
    case TMarkierungsweise::Pivot:
        ini.Set(ProfileSection, "Markierungsweise", PivotText);
        break;
    // The scaling modes leave the key as the file has it.
    case TMarkierungsweise::ScaleAboutCentre:
    case TMarkierungsweise::ScaleAboutAnchor:
        break;
    }
}

} // namespace ot
