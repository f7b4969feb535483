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
#include <filesystem>
#include <span>
#include <system_error>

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

std::filesystem::path TemporaryBase() {
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : base;
}

} // namespace

int main(int argc, char** argv) {
    TApplication app(argc, argv, "setup");
    SetProgramStrings(StarterStrings());
    const auto& args = app.Arguments();

    // A second starter ends at once and shows nothing.
    auto channel = TStarterChannel::Open();
    if (!channel) return 0;

    TDialog box(nullptr, LoadingDialogDef());
    box.ShowModeless();
    box.SetText(LoadingControl::Text,
                FillText(box.Text(LoadingControl::Text), {LoadString(StarterText::Caption)}));
    box.RepaintNow();

    const std::span<const std::uint8_t> packed(ot_setup_packed_begin,
                                               std::size_t(ot_setup_packed_end - ot_setup_packed_begin));
    TUnpackedProgram unpacked;
    const auto check = TProgramCheck::FromRecord(std::span(ot_setup_check, TProgramCheck::RecordSize));
    int error = UnpackInstaller(packed, *check, TemporaryBase(), unpacked);
    std::optional<pid_t> installer;
    if (!error) {
        installer =
            StartInstaller(unpacked, DescriptionPath(ProgramDirectory(), args.empty() ? "" : args.front()));
        if (!installer) error = StarterText::LoadFailed;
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
