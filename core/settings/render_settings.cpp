/*
 * Holds the render options, checks their ranges and converts them to and from WIN.INI text. On
 * construction the base opens the profile and reads its keys, then ReadRenderKeys passes the
 * numeric texts through the range-checking setters, so a bad text leaves the member's initial
 * value. Write goes through the base's WriteProfile, which stores these keys and the program keys
 * together and then drops the profile.
 */
#include "core/settings/render_settings.h"

#include "platform/system/numbers.h"

#include <cmath>
#include <string>

namespace ot {
namespace {

constexpr std::string_view OnText = "On";
constexpr std::string_view OffText = "Off";
constexpr std::string_view Bits24Text = "24Bit";
constexpr std::string_view Bits8Text = "8Bit";
constexpr std::string_view LowText = "Low";
constexpr std::string_view MediumText = "Medium";
constexpr std::string_view HighText = "High";
// Luminositylimit is written with six decimals.
constexpr int LuminosityDecimals = 6;

// A number key as "%d" reads it.
std::optional<std::int16_t> ParseShort(std::string_view text) {
    // The limits passed in are those of int16, so the cast loses nothing.
    if (auto n = ParseLeadingInteger(text, INT16_MIN, INT16_MAX)) return static_cast<std::int16_t>(*n);
    return std::nullopt;
}

std::string_view OnOff(bool on) { return on ? OnText : OffText; }

} // namespace

TRenderSettings::TRenderSettings(std::filesystem::path profile) : TProgramSettings(std::move(profile)) {
    ReadRenderKeys();
}

// Writes while the render members still exist; the base destructor then finds the profile already
// written. The qualified name fixes which Write runs.
TRenderSettings::~TRenderSettings() { TRenderSettings::Write(); }

TSaveStatus TRenderSettings::Write() {
    return WriteProfile([this](TWinIni& ini) { WriteRenderKeys(ini); });
}

// Repeats the member initialisers of the header, so both must change together. The fallbacks in
// ReadRenderKeys are a separate set and differ for some options.
void TRenderSettings::SetDefaults() {
    Colordepth = TColorDepth::Bits24;
    Color = true;
    Priority = TRenderPriority::High;
    Shadows = false;
    Mirrors = true;
    Transparency = true;
    Texturing = true;
    Bumping = true;
    MaxRecDepth = 8;
    MaxOctDepth = 5;
    MaxIntersections = 3;
    Luminositylimit = 0.01;
    ResolutionY = 60;
    ResolutionX = 80;
}

// A new render option has to be added here by hand, or a copied settings object silently keeps its
// old value for it.
void TRenderSettings::Assign(const TRenderSettings& other) {
    Colordepth = other.Colordepth;
    Color = other.Color;
    Priority = other.Priority;
    Shadows = other.Shadows;
    Mirrors = other.Mirrors;
    Transparency = other.Transparency;
    Texturing = other.Texturing;
    Bumping = other.Bumping;
    MaxRecDepth = other.MaxRecDepth;
    MaxOctDepth = other.MaxOctDepth;
    MaxIntersections = other.MaxIntersections;
    Luminositylimit = other.Luminositylimit;
    ResolutionY = other.ResolutionY;
    ResolutionX = other.ResolutionX;
}

// Like the setters below, it rejects a bad value and does not clamp it: 0 returns false and the
// old depth stays.
bool TRenderSettings::SetMaxRecDepth(std::int16_t n) {
    if (n < MinDepth) return false;
    MaxRecDepth = n;
    return true;
}

bool TRenderSettings::SetMaxOctDepth(std::int16_t n) {
    if (n < MinDepth) return false;
    MaxOctDepth = n;
    return true;
}

bool TRenderSettings::SetMaxIntersections(std::int16_t n) {
    if (n < MinDepth) return false;
    MaxIntersections = n;
    return true;
}

bool TRenderSettings::SetLuminosityLimit(double x) {
    // Written as a negated range so that NaN is rejected too: both comparisons are false for it,
    // which makes the condition true.
    if (!(x > 0.0 && x <= 1.0)) return false;
    Luminositylimit = x;
    return true;
}

bool TRenderSettings::SetResolutionX(std::int16_t n) {
    // Both ends are allowed: 2 and 800 are stored, 1 and 801 are refused.
    if (n < MinResolution || n > MaxResolutionX) return false;
    ResolutionX = n;
    return true;
}

bool TRenderSettings::SetResolutionY(std::int16_t n) {
    if (n < MinResolution || n > MaxResolutionY) return false;
    ResolutionY = n;
    return true;
}

void TRenderSettings::ReadRenderKeys() {
    // Only the exact texts switch: "24bit" or "off" count as the fallback.
    std::string depth = ReadKey("Colordepth", Bits24Text);
    if (depth == Bits24Text)
        Colordepth = TColorDepth::Bits24;
    else if (depth == Bits8Text)
        Colordepth = TColorDepth::Bits8;
    Color = ReadKey("Color", OnText) != OffText;
    std::string priority = ReadKey("Priority", HighText);
    // Any text other than the exact "Low" or "Medium" gives High.
    Priority = priority == LowText      ? TRenderPriority::Low
               : priority == MediumText ? TRenderPriority::Medium
                                        : TRenderPriority::High;
    Shadows = ReadKey("Shadows", OnText) != OffText;
    Mirrors = ReadKey("Mirrors", OnText) != OffText;
    Transparency = ReadKey("Transparency", OnText) != OffText;
    Texturing = ReadKey("Texturing", OffText) != OffText;
    Bumping = ReadKey("Bumping", OffText) != OffText;
    // The setter's result is ignored on purpose of keeping the initial value: a stored "0" leaves
    // the depth at 8.
    if (auto n = ParseShort(ReadKey("MaxRecDepth", "8"))) SetMaxRecDepth(*n);
    if (auto x = ParseLeadingFloat(ReadKey("Luminositylimit", "0.01"))) SetLuminosityLimit(*x);
    // Here a missing key and a bad one differ: without the key the fallback text gives 6, while a
    // stored "0" is refused and leaves the initial 5.
    if (auto n = ParseShort(ReadKey("MaxOctDepth", "6"))) SetMaxOctDepth(*n);
    if (auto n = ParseShort(ReadKey("MaxIntersections", "3"))) SetMaxIntersections(*n);
    if (auto n = ParseShort(ReadKey("ResolutionX", "80"))) SetResolutionX(*n);
    if (auto n = ParseShort(ReadKey("ResolutionY", "60"))) SetResolutionY(*n);
}

// The texts must be exactly those ReadRenderKeys compares with, which is why both use the same
// constants.
void TRenderSettings::WriteRenderKeys(TWinIni& ini) const {
    auto set = [&ini](std::string_view key, std::string_view value) { ini.Set(ProfileSection, key, value); };
    switch (Colordepth) {
    case TColorDepth::Bits24:
        set("Colordepth", Bits24Text);
        break;
    case TColorDepth::Bits8:
        set("Colordepth", Bits8Text);
        break;
    }
    set("Color", OnOff(Color));
    switch (Priority) {
    case TRenderPriority::Low:
        set("Priority", LowText);
        break;
    case TRenderPriority::Medium:
        set("Priority", MediumText);
        break;
    case TRenderPriority::High:
        set("Priority", HighText);
        break;
    }
    set("Shadows", OnOff(Shadows));
    set("Mirrors", OnOff(Mirrors));
    set("Transparency", OnOff(Transparency));
    set("Texturing", OnOff(Texturing));
    set("Bumping", OnOff(Bumping));
    set("MaxRecDepth", std::to_string(MaxRecDepth));
    set("Luminositylimit", FormatFixed(Luminositylimit, LuminosityDecimals));
    set("MaxOctDepth", std::to_string(MaxOctDepth));
    set("MaxIntersections", std::to_string(MaxIntersections));
    set("ResolutionX", std::to_string(ResolutionX));
    set("ResolutionY", std::to_string(ResolutionY));
}

} // namespace ot
