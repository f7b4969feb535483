#pragma once
// TInstallation: the steps of one installation, a file copied or a desktop entry written each,
// run one at a time so that the window can show the progress.

#include "setup/setup_inf.h"

#include <filesystem>
#include <string>

namespace ot::setup {

class TInstallation {
public:
    TInstallation(TSetupInf inf, std::filesystem::path source, std::filesystem::path target);

    int StepCount() const;
    // What step i does, for the progress display.
    std::string StepName(int i) const;
    // Runs step i; false with the reason in German.
    bool RunStep(int i, std::string& error);

    // Where the desktop entry of a program goes, and what it holds.
    std::filesystem::path DesktopEntryPath(const TProgramEntry& p) const;
    std::string DesktopEntry(const TProgramEntry& p) const;

private:
    bool CopyFile(const TCopyEntry& entry, std::string& error);
    bool WriteDesktopEntry(const TProgramEntry& p, std::string& error);

    TSetupInf Inf;
    std::filesystem::path Source, Target;
};

// A desktop entry's Exec value for the path: quoted, with the characters the quoting needs
// escaped, then escaped again as a string value.
std::string DesktopExec(const std::filesystem::path& program);

} // namespace ot::setup
