#pragma once
// Small helpers the whole system shares.

#include <filesystem>
#include <string_view>

namespace ot {

// Index of the first position at which the strings differ ignoring case, see the definition.
int CommonPrefixEnd(std::string_view s, std::string_view t);
bool DirectoryExists(const std::filesystem::path& path);
// True when the file can be opened for reading.
bool FileExists(const std::filesystem::path& path);
double Log2(double x);

// The refraction index of the air around a scene, 1.0 to 10.0.
class TLuftbrechungszahl {
public:
    static constexpr double Default = 1.000293;
    static constexpr double Min = 1.0;
    static constexpr double Max = 10.0;

    bool Set(double x);
    double Get() const { return Value; }

private:
    double Value = Default;
};

} // namespace ot
