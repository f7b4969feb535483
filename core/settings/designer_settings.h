#pragma once
// TDesignerSettings: the program settings with the marking mode, held by both programs for
// their whole run.

#include "core/settings/program_settings.h"

#include <cstdint>

namespace ot {

// How lights and the camera move, with the command ids of the two modes: in Pivot mode a moved
// light or camera takes its hierarchy descendants along. The views' commands 222 and 223 store
// the two scaling flavours of their transform frame in the same field; those are not written back.
enum class TMarkierungsweise : std::int16_t {
    Standard = 171,
    Pivot = 191,
    ScaleAboutCentre = 222,
    ScaleAboutAnchor = 223
};

class TDesignerSettings : public TProgramSettings {
public:
    // Marking mode Standard; never reads or writes WIN.INI.
    TDesignerSettings() = default;
    explicit TDesignerSettings(std::filesystem::path profile);
    // Writes the marking mode and the program keys back (see TProgramSettings).
    ~TDesignerSettings() override;
    TSaveStatus Write() override;

    TMarkierungsweise Markierungsweise = TMarkierungsweise::Standard;

private:
    void WriteDesignerKeys(TWinIni& ini) const;
};

} // namespace ot
