/*
 * Keeps a settings file in memory as its list of lines and edits single lines in place, so
 * comments, order and unknown entries stay as they were. Load decodes the file to UTF-8 lines,
 * Get, Set and Remove locate a line through FindKey, and Save encodes all lines again. Changes
 * reach the disk only through Save.
 */
#include "platform/system/win_ini.h"

#include "platform/system/file_io.h"
#include "platform/system/text_codec.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ot {
namespace {

// The casts matter: isspace is undefined for negative char values, which UTF-8 bytes above 0x7F
// can be.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Text after the closing bracket is ignored, so "[ Fonts ] x" names the section "Fonts".
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.size() < 2 || line.front() != '[') return std::nullopt;
    auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trim(line.substr(1, close - 1));
}

// Key and value of a "key=value" line; null for comments and other lines.
std::optional<std::pair<std::string_view, std::string_view>> KeyValue(std::string_view line) {
    auto trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
    auto eq = trimmed.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    // Splits at the first equals sign, so a value may contain others: "a = b=c" gives "a" and
    // "b=c".
    return std::pair{Trim(trimmed.substr(0, eq)), Trim(trimmed.substr(eq + 1))};
}

} // namespace

std::filesystem::path TWinIni::DefaultPath() {
    std::filesystem::path base;
    // A variable that is set but empty counts as unset; without either variable the path is
    // relative to the current directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        base = ".";
    return base / "orvalis-tavo" / "WIN.INI";
}

TWinIni::TWinIni(std::filesystem::path path) : FilePath(std::move(path)) { Load(); }

void TWinIni::Load() {
    // Drops edits that have not been saved, even when the file turns out to be unreadable.
    Lines.clear();
    auto bytes = ReadFileBytes(FilePath);
    if (!bytes) return;
    std::string text =
        Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Accepts both line endings; Save writes CR LF for every line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Lines.push_back(std::move(line));
        // A final line break adds no empty line: "a\r\n" gives one line, so loading and saving
        // does not make the file grow.
        start = end + 1;
    }
}

TSaveStatus TWinIni::Save() const {
    std::string text;
    for (const auto& line : Lines) {
        text += line;
        text += "\r\n";
    }
    // Every line is a file's line or a value Set could encode.
    auto encoded = Utf8ToCp1252(text);
    if (!encoded) return {TSaveFailure::Other};
    std::error_code ec;
    // The error is not looked at here; a folder that is still missing shows up in the result of
    // SaveFile.
    std::filesystem::create_directories(FilePath.parent_path(), ec);
    return SaveFile(FilePath,
                    std::span(reinterpret_cast<const std::uint8_t*>(encoded->data()), encoded->size()));
}

// Returns the first match. A section may occur more than once: each header sets inSection anew, so
// keys under a later header of the same name are found too.
std::optional<std::size_t> TWinIni::FindKey(std::string_view section, std::string_view key) const {
    bool inSection = false;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        if (auto name = SectionName(Lines[i])) {
            inSection = EqualNoCase(*name, section);
            continue;
        }
        if (!inSection) continue;
        if (auto kv = KeyValue(Lines[i]); kv && EqualNoCase(kv->first, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> TWinIni::Get(std::string_view section, std::string_view key) const {
    auto index = FindKey(section, key);
    if (!index) return std::nullopt;
    // FindKey returns only lines that KeyValue could split, so the result can be dereferenced
    // without a test.
    std::string_view value = KeyValue(Lines[*index])->second;
    // One pair of enclosing quotes is removed; the length test keeps a lone quote as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::string TWinIni::Get(std::string_view section, std::string_view key, std::string_view fallback) const {
    auto value = Get(section, key);
    return value ? *value : std::string(fallback);
}

bool TWinIni::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    // Tested before any line changes, because one character that cannot be encoded would make Save
    // refuse the whole file.
    if (!Cp1252Length(line) || !Cp1252Length(section)) return false;
    if (auto index = FindKey(section, key)) {
        // The whole line is replaced, including the old spelling of the key and any blanks around
        // the equals sign.
        Lines[*index] = line;
        return true;
    }
    // Append at the end of the section, before any blank lines that close it.
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        auto name = SectionName(Lines[i]);
        if (!name || !EqualNoCase(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < Lines.size() && !SectionName(Lines[end])) ++end;
        // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, end is 3
        // and insert becomes 2. The bound i + 1 keeps the new line below its header.
        std::size_t insert = end;
        while (insert > i + 1 && Trim(Lines[insert - 1]).empty()) --insert;
        Lines.insert(Lines.begin() + static_cast<std::ptrdiff_t>(insert), line);
        return true;
    }
    // A blank line sets the new section apart, unless the file is empty or already ends with one.
    if (!Lines.empty() && !Trim(Lines.back()).empty()) Lines.emplace_back();
    Lines.push_back("[" + std::string(section) + "]");
    Lines.push_back(line);
    return true;
}

void TWinIni::Remove(std::string_view section, std::string_view key) {
    if (auto index = FindKey(section, key)) Lines.erase(Lines.begin() + static_cast<std::ptrdiff_t>(*index));
}

} // namespace ot
