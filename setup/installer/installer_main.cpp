// The installation program: reads the installation description, asks for the target folder,
// copies the programs, their data, icons and desktop entries while it shows the progress,
// reports how it went and tells the waiting starter that it has ended.

#include "platform/gui/application.h"
#include "platform/gui/dialog.h"
#include "platform/gui/message_box.h"
#include "platform/gui/string_table.h"
#include "resources/setup/setup_resources.h"
#include "setup/installation.h"
#include "setup/setup_channel.h"
#include "setup/setup_inf.h"
#include "setup/setup_starter.h"
#include "setup/text_fill.h"

#include <string>
#include <system_error>

namespace {

using namespace ot;
using namespace ot::setup;

constexpr int FailureStatus = 1;
constexpr std::string_view DefaultTarget = "~/.local";

int Fail(TWindow* owner, const std::string& reason) {
    MessageBox(owner, LoadString(InstallerText::Failed) + "\n" + reason, LoadString(InstallerText::Caption),
               TMessageIcon::Stop);
    return FailureStatus;
}

// Asks for the target folder until one is given; refuses an empty one.
class TTargetDialog : public TDialog {
public:
    TTargetDialog(const TSetupInf& inf, std::string& folder)
        : TDialog(nullptr, TargetDialogDef()), Inf(inf), Folder(folder) {}
    void SetupWindow() override {
        TDialog::SetupWindow();
        SetText(TargetControl::Product, Inf.Product.empty() ? "Orvalis Tavo" : Inf.Product);
        SetText(TargetControl::Folder, Folder);
    }
    void Ok() override {
        const std::string typed = Text(TargetControl::Folder);
        if (typed.find_first_not_of(' ') == std::string::npos) {
            MessageBox(this, LoadString(InstallerText::NoTarget), LoadString(InstallerText::Caption),
                       TMessageIcon::Exclamation);
            return;
        }
        Folder = typed;
        EndDialog(IdOk);
    }

private:
    const TSetupInf& Inf;
    std::string& Folder;
};

int Install(const std::vector<std::string>& args) {
    if (args.empty()) return Fail(nullptr, LoadString(InstallerText::NoDescription));
    const auto description = DescriptionFromArgument(args.front());
    std::string error;
    auto inf = ReadSetupInf(description, error);
    if (!inf) return Fail(nullptr, error);

    std::string folder = ExpandHome(inf->Target.empty() ? DefaultTarget : inf->Target).string();
    if (TTargetDialog(*inf, folder).Execute() != IdOk) return 0;
    const auto target = ExpandHome(folder);
    std::error_code ec;
    std::filesystem::create_directories(target, ec);
    if (ec || !std::filesystem::is_directory(target, ec))
        return Fail(nullptr, "Das Verzeichnis \"" + target.string() + "\" kann nicht angelegt werden.");

    const std::string product = inf->Product.empty() ? "Orvalis Tavo" : inf->Product;
    TInstallation installation(std::move(*inf), description.parent_path(), target);
    TDialog progress(nullptr, ProgressDialogDef());
    progress.ShowModeless();
    const int steps = installation.StepCount();
    for (int i = 0; i < steps; ++i) {
        progress.SetText(ProgressControl::What, installation.StepName(i));
        progress.SetText(ProgressControl::Count, FillText(LoadString(InstallerText::StepOf),
                                                          {std::to_string(i + 1), std::to_string(steps)}));
        progress.RepaintNow();
        if (!installation.RunStep(i, error)) {
            progress.Hide();
            return Fail(nullptr, error);
        }
    }
    progress.Hide();
    MessageBox(nullptr, FillText(LoadString(InstallerText::Done), {product, target.string()}),
               LoadString(InstallerText::Caption), TMessageIcon::Information);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    int status = FailureStatus;
    {
        TApplication app(argc, argv, "installer");
        SetProgramStrings(InstallerStrings());
        RegisterSetupArtwork();
        status = Install(app.Arguments());
    }
    SendEndMessage();
    return status;
}
