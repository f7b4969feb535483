// setup: unpacks the installation program into a private folder, starts it with the path of
// SETUP.INF (or of the description named on the command line) and waits, invisibly, until it
// says that it has ended or it is gone; then removes it. One starter runs at a time.

#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialog.h"
#include "platform/gui/message_box.h"
#include "platform/gui/string_table.h"
#include "platform/system/data_files.h"
#include "resources/setup/setup_resources.h"
#include "setup/program_check.h"
#include "setup/setup_channel.h"
#include "setup/setup_starter.h"
#include "setup/text_fill.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <system_error>
#include <vector>

// The packed installation program and its check, put into the starter when it is built.
asm(".section .rodata\n"
    ".balign 16\n"
    ".global ot_setup_packed_begin\n"
    "ot_setup_packed_begin:\n"
    ".incbin \"" OT_PACKED_INSTALLER "\"\n"
    ".global ot_setup_packed_end\n"
    "ot_setup_packed_end:\n"
    ".global ot_setup_check\n"
    "ot_setup_check:\n"
    ".incbin \"" OT_INSTALLER_CHECK "\"\n"
    ".previous\n");
extern "C" const std::uint8_t ot_setup_packed_begin[];
extern "C" const std::uint8_t ot_setup_packed_end[];
extern "C" const std::uint8_t ot_setup_check[ot::setup::TProgramCheck::RecordSize];

namespace {

using namespace ot;
using namespace ot::setup;

// The exit status after an error message.
constexpr int FailureStatus = 1;

int ShowSetupError(int textId) {
    Beep();
    MessageBox(nullptr, LoadString(textId), LoadString(StarterText::Caption), TMessageIcon::Stop);
    return FailureStatus;
}

// Where the program may be unpacked: the temporary folder first, then the user's cache, for a
// temporary folder from which nothing may be started.
std::vector<std::filesystem::path> TemporaryBases() {
    std::error_code ec;
    auto temporary = std::filesystem::temp_directory_path(ec);
    std::vector<std::filesystem::path> bases{ec ? std::filesystem::path("/tmp") : temporary};
    std::filesystem::path cache;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        cache = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        cache = std::filesystem::path(home) / ".cache";
    if (!cache.empty() && std::filesystem::is_directory(cache, ec)) bases.push_back(cache);
    return bases;
}

} // namespace

int main(int argc, char** argv) {
    TApplication app(argc, argv, "setup");
    SetProgramStrings(StarterStrings());
    RegisterSetupArtwork();
    const auto& args = app.Arguments();

    // A second starter ends at once and shows nothing; a channel that cannot be made at all is
    // told, as the starter could never hear the installation program's end.
    auto channel = TStarterChannel::Open();
    if (!channel) return TStarterChannel::HeldByAnother() ? 0 : ShowSetupError(StarterText::NoMemory);

    TDialog box(nullptr, LoadingDialogDef());
    box.ShowModeless();
    box.SetText(LoadingControl::Text,
                FillText(box.Text(LoadingControl::Text), {LoadString(StarterText::Caption)}));
    box.RepaintNow();

    const std::span<const std::uint8_t> packed(ot_setup_packed_begin,
                                               std::size_t(ot_setup_packed_end - ot_setup_packed_begin));
    const auto check = TProgramCheck::FromRecord(std::span(ot_setup_check, TProgramCheck::RecordSize));
    const auto description = DescriptionPath(ProgramDirectory(), args.empty() ? "" : args.front());
    TUnpackedProgram unpacked;
    std::optional<pid_t> installer;
    int error = 0;
    for (const auto& base : TemporaryBases()) {
        error = ExtractInstaller(packed, *check, base, unpacked);
        if (error == StarterText::Damaged) break; // the same stream anywhere
        if (error) continue;
        installer = StartInstaller(unpacked, description);
        if (installer) break;
        RemoveUnpacked(unpacked);
        unpacked = {};
        error = StarterText::LoadFailed;
    }
    box.Hide();
    if (error) {
        RemoveUnpacked(unpacked);
        return ShowSetupError(error);
    }
    channel->WaitForEnd(*installer);
    RemoveUnpacked(unpacked);
    return 0;
}
