#pragma once
// What the tests of the script window share: a main window in animation mode on a scene with
// cubes, whose script window edits events through an editor the test answers for.

#include "core/animation/anim_event_list.h"
#include "core/dialogs/platform_hosts.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/editors/script/scr_window.h"
#include "designer/generators/primitives/quader.h"
#include "designer/shell/main_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_commands.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ot::test {

// The event dialogs as the test answers them: each call gets the event and says Ok or Cancel.
struct TAnswers {
    std::vector<std::function<TAnimEventEditor::TResult(TAnimEvent&)>> Queue;
    int Calls = 0;
};

class TAnsweringEditor : public TAnimEventEditor {
public:
    explicit TAnsweringEditor(TAnswers& answers) : A(answers) {}
    TResult Edit(TAnimEvent& event) override {
        const std::size_t n = static_cast<std::size_t>(A.Calls++);
        if (n >= A.Queue.size()) return TResult::Cancel;
        return A.Queue[n](event);
    }

private:
    TAnswers& A;
};

// An answer that gives the event these frames and values.
inline std::function<TAnimEventEditor::TResult(TAnimEvent&)> Set(int start, int end, TVektor value) {
    return [=](TAnimEvent& e) {
        e.SetFrames(static_cast<std::int16_t>(start), static_cast<std::int16_t>(end));
        e.Value = value;
        return TAnimEventEditor::TResult::Ok;
    };
}

// The points of a mesh body, in net and list order.
inline std::vector<TVektor> Points(TKoerper& body) {
    std::vector<TVektor> out;
    for (TNetz& net : static_cast<TNetzKoerper&>(body).Nets)
        for (const TPunkt& p : net.Vertices()) out.push_back(p.Position);
    return out;
}

inline double Distance(const std::vector<TVektor>& a, const std::vector<TVektor>& b) {
    double worst = a.size() == b.size() ? 0.0 : 1e300;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        worst = std::max(worst, (a[i] - b[i]).Length());
    return worst;
}

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        Dir = J.TempDir();
        TMainWindowParts parts;
        parts.ScriptWindow = [this](TMainWindow& main, TSzene& scene) -> TWindow* {
            auto& w = MakeWindow<TSCRWindow>(&main, &main, scene, [this](TWindow&, TSzene&) {
                return std::make_unique<TAnsweringEditor>(Answers);
            });
            w.Show();
            main.ActivateChild(w);
            return &w;
        };
        Main = &MakeWindow<TMainWindow>(scenova::ProgramName, Settings, Dir / "WIN.INI", parts);
        Main->SetClientSize(900, 600);
        J.Show(*Main);
        J.Menu(*Main, {"Datei", "Neues Projekt"});
        J.Settle();
        ASSERT_NE(Main->Scene(), nullptr);
    }
    void TearDown() override {
        if (W) W->SetModified(false);
        Main->SetModified(false);
        Main->Destroy();
        J.Settle();
    }

    TSzene& Scene() { return *Main->Scene(); }
    TKoerper& AddCube(const std::string& name, TVektor c, double s = 10) {
        auto cube = std::make_unique<TQuader>(c.a, c.b, c.c, s, s, s);
        cube->Name = name;
        TKoerper& body = *cube;
        Scene().AddBody(std::move(cube));
        return body;
    }
    // Enters animation mode as the menu does; the script window is then W.
    void EnterAnimationMode() {
        Main->SetModified(false);
        Main->CommandArrived(scenova::Cmd::AnimationMode);
        J.Settle();
        W = dynamic_cast<TSCRWindow*>(Main->ScriptWindow());
        ASSERT_NE(W, nullptr);
        W->SetClientSize(700, 400);
        J.Settle();
    }
    // Runs a command of the script window as its menu does.
    void Command(TCommandId id) {
        W->Command(id);
        J.Settle();
    }
    void Click(TPoint at) {
        J.Click(*W, at);
        J.Settle();
    }
    // An event put straight into the object's list of its kind, at the list's end.
    TAnimEvent& AddEvent(TKoerper& object, TAnimEventKind kind, int start, int end, TVektor value = {}) {
        if (!object.Animation) object.Animation = new TAnimEventList;
        auto event = MakeAnimEvent(kind);
        event->SetFrames(static_cast<std::int16_t>(start), static_cast<std::int16_t>(end));
        if (kind == TAnimEventKind::Scaling && value == TVektor()) value = {1, 1, 1};
        event->Value = value;
        return *object.Animation->Append(std::move(event));
    }

    TJourney J;
    TDesignerSettings Settings;
    std::filesystem::path Dir;
    TMainWindow* Main = nullptr;
    TSCRWindow* W = nullptr;
    TAnswers Answers;
};

} // namespace ot::test
