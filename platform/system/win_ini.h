#pragma once
// WIN.INI: the settings file that the programs share. Sections and keys are matched without
// regard to letter case; lines the programs do not know survive every write.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ot {

class TWinIni {
public:
    // $XDG_CONFIG_HOME/orvalis-tavo/WIN.INI, with ~/.config when the variable is unset.
    static std::filesystem::path DefaultPath();

    explicit TWinIni(std::filesystem::path path = DefaultPath());

    // Reads the file again; a missing file is an empty one.
    void Load();
    // Writes the file through the shared save routine; false when that fails.
    bool Save() const;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    std::string Get(std::string_view section, std::string_view key, std::string_view fallback) const;
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void Remove(std::string_view section, std::string_view key);

    const std::filesystem::path& Path() const { return FilePath; }

private:
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;

    std::filesystem::path FilePath;
    std::vector<std::string> Lines;
};

} // namespace ot
