#include "setup/installation.h"

#include <fstream>
#include <system_error>

namespace ot::setup {
namespace {

const std::filesystem::path ProgramFolder = "bin";
const std::filesystem::path IconFolder = "share/icons/hicolor/scalable/apps";
const std::filesystem::path EntryFolder = "share/applications";
constexpr std::string_view EntryPrefix = "orvalis-tavo-";

// Writes beside the target and moves it into place, so that no half file is left.
bool CopyInto(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(to.parent_path(), ec);
    if (ec)
        return error = "Das Verzeichnis \"" + to.parent_path().string() + "\" kann nicht angelegt werden.",
               false;
    auto temporary = to;
    temporary += ".neu";
    std::filesystem::copy_file(from, temporary, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) std::filesystem::permissions(temporary, std::filesystem::status(from).permissions(), ec);
    if (!ec) std::filesystem::rename(temporary, to, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return error = "Die Datei \"" + to.string() + "\" kann nicht geschrieben werden.", false;
    }
    return true;
}

} // namespace

std::string DesktopExec(const std::filesystem::path& program) {
    std::string quoted = "\"";
    for (char c : program.native()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        if (c == '\\') value += '\\';
        value += c;
    }
    return value;
}

TInstallation::TInstallation(TSetupInf inf, std::filesystem::path source, std::filesystem::path target)
    : Inf(std::move(inf)), Source(std::move(source)), Target(std::move(target)) {}

int TInstallation::StepCount() const { return int(Inf.Files.size() + Inf.Programs.size()); }

std::string TInstallation::StepName(int i) const {
    if (i < int(Inf.Files.size())) return Inf.Files[std::size_t(i)].Target.string();
    return (EntryFolder /
            (std::string(EntryPrefix) + Inf.Programs[std::size_t(i) - Inf.Files.size()].Program + ".desktop"))
        .string();
}

bool TInstallation::RunStep(int i, std::string& error) {
    if (i < 0 || i >= StepCount()) return false;
    if (i < int(Inf.Files.size())) return CopyFile(Inf.Files[std::size_t(i)], error);
    return WriteDesktopEntry(Inf.Programs[std::size_t(i) - Inf.Files.size()], error);
}

bool TInstallation::CopyFile(const TCopyEntry& entry, std::string& error) {
    const auto from = InsideFolder(Source, entry.Source);
    const auto to = InsideFolder(Target, entry.Target);
    if (!from || !to)
        return error = "Der Pfad \"" + entry.Source.string() + "\" führt aus seinem Verzeichnis heraus.",
               false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*from, ec))
        return error = "Die Datei \"" + entry.Source.string() + "\" fehlt.", false;
    return CopyInto(*from, *to, error);
}

std::filesystem::path TInstallation::DesktopEntryPath(const TProgramEntry& p) const {
    return Target / EntryFolder / (std::string(EntryPrefix) + p.Program + ".desktop");
}

std::string TInstallation::DesktopEntry(const TProgramEntry& p) const {
    std::string e = "[Desktop Entry]\nType=Application\n";
    e += "Name=" + p.Name + "\n";
    if (!p.Comment.empty()) e += "Comment=" + p.Comment + "\n";
    e += "Exec=" + DesktopExec(Target / ProgramFolder / p.Program) + "\n";
    e += "Icon=" + (Target / IconFolder / (std::string(EntryPrefix) + p.Program + ".svg")).string() + "\n";
    e += "Terminal=false\nCategories=Graphics;3DGraphics;\n";
    return e;
}

bool TInstallation::WriteDesktopEntry(const TProgramEntry& p, std::string& error) {
    const auto path = DesktopEntryPath(p);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    auto temporary = path;
    temporary += ".neu";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << DesktopEntry(p);
        out.flush();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return error = "Die Datei \"" + path.string() + "\" kann nicht geschrieben werden.", false;
        }
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) return error = "Die Datei \"" + path.string() + "\" kann nicht geschrieben werden.", false;
    return true;
}

} // namespace ot::setup
