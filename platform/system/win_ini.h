#pragma once
// WIN.INI: the settings file that the programs share. Sections and keys are matched without
// regard to letter case; lines the programs do not know survive every write.

#include "platform/system/file_io.h"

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
    // Writes the file through the shared save routine.
    TSaveStatus Save() const;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    std::string Get(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Stores the value; false, with the key as it was, for a value that the file's Windows-1252
    // cannot hold, so that one such value never keeps the others from being written.
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    void Remove(std::string_view section, std::string_view key);

    const std::filesystem::path& Path() const { return FilePath; }

private:
    std::optional<std::size_t> FindKey(std::string_view section, std::string_view key) const;

    std::filesystem::path FilePath;
    std::vector<std::string> Lines;
};

} // namespace ot
