// The material editor's preview: the working material on the bodies named "PREVIEW" of the
// preview scene, rendered into a picture beside the scene and shown in the bitmap viewer.

#include "core/base/wait_cursor.h"
#include "core/dialogs/common_dialogs.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "designer/editors/material/material_editor.h"
#include "designer/shell/window_prompt.h"
#include "platform/gui/desktop.h"
#include "platform/gui/string_table.h"
#include "platform/system/data_files.h"
#include "platform/system/process.h"
#include "render/render_host.h"
#include "render/render_job.h"
#include "resources/scenova/material_editor_resources.h"

#include <system_error>

namespace ot {
namespace {

namespace Texts = scenova::MaterialText;

// The render runs without status and without handling messages; what it reports goes to the
// editor's parent as message dialogs.
class TPreviewHost : public TRenderHost {
public:
    explicit TPreviewHost(TWindow* parent) : Prompt(parent) {}
    std::optional<std::string> AskText(std::string_view title, std::string_view prompt,
                                       std::string_view preset) override {
        return Prompt.AskText(title, prompt, preset);
    }
    void ShowMessage(std::string_view caption, std::string_view text, TMessageIcon icon) override {
        Prompt.ShowMessage(caption, text, icon);
    }

private:
    TWindowPrompt Prompt;
};

} // namespace

void TMaterialEditor::PreView() {
    if (PreviewScene.empty()) {
        ShowMessage(this, Texts::Error, Texts::NoPreviewScene, StopIcon);
        return;
    }
    bool rendered = false;
    std::filesystem::path picture;
    {
        TWaitCursor wait;
        const std::filesystem::path scenePath = ResolveDataFile(PreviewScene);
        std::unique_ptr<TSzene> scene = TSzene::Load(scenePath);
        if (!scene) {
            ShowMessage(this, Texts::Error, Texts::FileAccess, StopIcon);
            return;
        }
        const std::string& previewName = LoadString(Texts::PreviewBodyName);
        for (TKoerper& body : scene->Bodies)
            if (auto* mesh = dynamic_cast<TNetzKoerper*>(&body); mesh && SameName(mesh->Name, previewName))
                for (TNetz& net : mesh->Nets) net.Material = Working;

        TRenderSettings settings;
        settings.SetWriteBack(false);
        picture = std::filesystem::path(scenePath).replace_extension(LoadString(Texts::BitmapExtension));
        const auto backup =
            std::filesystem::path(scenePath).replace_extension(LoadString(Texts::BackupExtension));
        // The last picture survives one more render as the backup.
        std::error_code ec;
        std::filesystem::remove(backup, ec);
        std::filesystem::rename(picture, backup, ec);

        TPreviewHost host(ParentWindow);
        TRenderJob job(&host, *scene, settings, false, false, picture, MappingDirectory, -1);
        if (job.Prepare()) {
            job.Start();
            const TRenderJob::TResult result = job.Render();
            rendered = result.Done && result.WriteOk;
        }
    }
    Beep();
    // Only a finished picture is shown: the viewer would otherwise report a missing file, or
    // show the one of an earlier material.
    if (rendered && !StartProgram(Viewer, {picture.string()}))
        ShowMessage(this, Texts::Error, Texts::CannotStart, ExclamationIcon);
}

} // namespace ot
