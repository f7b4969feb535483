#include "setup/setup_inf.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ot::setup {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A program's name is a plain file name.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

} // namespace

bool StaysInside(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name() ||
        relative.has_root_directory())
        return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

std::optional<std::filesystem::path> InsideFolder(const std::filesystem::path& folder,
                                                  const std::filesystem::path& relative) {
    if (!StaysInside(relative)) return std::nullopt;
    std::error_code ec;
    const auto base = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return std::nullopt;
    const auto full = std::filesystem::weakly_canonical(base / relative, ec);
    if (ec) return std::nullopt;
    // Every part of the base must begin the resolved path.
    auto b = base.begin();
    auto f = full.begin();
    for (; b != base.end(); ++b, ++f)
        if (f == full.end() || *f != *b) return std::nullopt;
    if (f == full.end()) return std::nullopt; // the folder itself
    return full;
}

std::filesystem::path ExpandHome(std::string_view path) {
    if (path == "~" || path.starts_with("~/")) {
        const char* home = std::getenv("HOME");
        std::filesystem::path h = home && *home ? home : ".";
        return path.size() <= 2 ? h : h / std::string(path.substr(2));
    }
    return std::filesystem::path(std::string(path));
}

std::optional<TSetupInf> ParseSetupInf(std::string_view text, std::string& error) {
    TSetupInf inf;
    std::string section;
    int lineNumber = 0;
    bool seenSetup = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == ';') continue;
        const std::string where = "SETUP.INF, Zeile " + std::to_string(lineNumber) + ": ";
        if (line.front() == '[') {
            if (line.back() != ']') return error = where + "Abschnitt ohne \"]\".", std::nullopt;
            section = std::string(Trim(line.substr(1, line.size() - 2)));
            seenSetup |= SameName(section, "Setup");
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return error = where + "\"=\" fehlt.", std::nullopt;
        const std::string_view key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        if (SameName(section, "Setup")) {
            if (SameName(key, "Produkt")) inf.Product = value;
            if (SameName(key, "Ziel")) inf.Target = value;
        } else if (SameName(section, "Dateien")) {
            const std::filesystem::path source{std::string(key)}, target{std::string(value)};
            if (!StaysInside(source) || !StaysInside(target))
                return error = where + "Der Pfad führt aus seinem Verzeichnis heraus.", std::nullopt;
            inf.Files.push_back({source, target});
        } else if (SameName(section, "Programme")) {
            const std::size_t semi = value.find(';');
            TProgramEntry p{std::string(key), std::string(Trim(value.substr(0, semi))),
                            semi == std::string_view::npos ? std::string()
                                                           : std::string(Trim(value.substr(semi + 1)))};
            if (!IsPlainName(p.Program) || p.Name.empty())
                return error = where + "Ungültiger Programmeintrag.", std::nullopt;
            inf.Programs.push_back(std::move(p));
        }
    }
    if (!seenSetup) return error = "SETUP.INF enthält keinen Abschnitt [Setup].", std::nullopt;
    if (inf.Files.empty()) return error = "SETUP.INF nennt keine Dateien.", std::nullopt;
    return inf;
}

std::optional<TSetupInf> ReadSetupInf(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return error = "Die Datei \"" + file.string() + "\" kann nicht gelesen werden.", std::nullopt;
    std::ostringstream all;
    all << in.rdbuf();
    return ParseSetupInf(all.str(), error);
}

} // namespace ot::setup
