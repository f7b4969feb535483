#pragma once
// What the tests of the views share: a main window with scene windows that note their scene
// renders and get tools which note what is asked of them.

#include "core/dialogs/platform_hosts.h"
#include "core/scene/szene.h"
#include "designer/generators/primitives/quader.h"
#include "designer/shell/koerper_liste.h"
#include "designer/shell/main_window.h"
#include "designer/views/szn_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ot::test {

using Notes = std::vector<std::string>;

// The frame as the marking uses it: it notes every call and draws its rectangle inverted.
class TNoteFrame : public TFrameTool {
public:
    TNoteFrame(TKooWindow& window, Notes& notes) : TFrameTool(window), Log(notes) { Log.push_back("new"); }
    ~TNoteFrame() override { Log.push_back("deleted"); }
    void SetBox(const TVektor& a, const TVektor& b, bool extend) override {
        Log.push_back(extend ? "extend" : "box");
        Min = a, Max = b;
    }
    void ClearBox() override { Log.push_back("clear"); }
    void SetViewPivot() override { Log.push_back("view pivot"); }
    void SetPivotFrame(const TKoordSystem& f) override {
        Log.push_back("pivot frame");
        Pivot = f.Origin;
    }
    void Show() override { Log.push_back("show"); }
    bool IsDragging() const override { return false; }
    void SetScaleAboutCentre(bool c) override { Log.push_back(c ? "about centre" : "about anchor"); }
    void LButtonDown(const TMouseEvent&) override { PassOn = true; }
    void Draw(TSurface& s) override {
        const TPoint a = Window.ProjectPoint(Min), b = Window.ProjectPoint(Max);
        s.InvertRect(
            {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1, std::min(a.Y, b.Y) + 1});
    }
    Notes& Log;
    TVektor Min, Max, Pivot;
};

// A handle that only notes how often it is asked to show itself anew.
class TNoteHandle : public TInteraction {
public:
    using TInteraction::TInteraction;
    void Invalidate() override { ++Invalidated; }
    int Invalidated = 0;
};

class TTestSceneWindow : public TSZNWindow {
public:
    TTestSceneWindow(TMainWindow& frame, TSzene& scene, Notes& notes)
        : TSZNWindow(&frame, &frame, scene, frame.Settings()), Log(notes) {}
    std::unique_ptr<TFrameTool> NewFrame(bool) override { return std::make_unique<TNoteFrame>(*this, Log); }
    std::unique_ptr<TInteraction> NewCameraHandle(TKamera&) override {
        return std::make_unique<TNoteHandle>(*this);
    }
    std::unique_ptr<TInteraction> NewLightHandle(TLichtquelle&) override {
        return std::make_unique<TNoteHandle>(*this);
    }
    TNoteFrame* NoteFrame() const { return static_cast<TNoteFrame*>(Frame()); }
    int ScenePaints = 0;
    Notes& Log;

protected:
    void PaintView(TSurface& s, TRect update) override {
        ++ScenePaints;
        TSZNWindow::PaintView(s, update);
    }
};

// A main window whose recordings can be refused, as the script window does at a frame taken.
class TTestMainWindow : public TMainWindow {
public:
    using TMainWindow::TMainWindow;
    bool RecordTranslation(TKoerper& o, const TVektor& d) override {
        Recorded.push_back("move " + o.Name);
        (void)d;
        return !Refuse;
    }
    bool RecordScaling(TKoerper& o, double, double, double) override {
        Recorded.push_back("scale " + o.Name);
        return !Refuse;
    }
    bool RecordRotation(TKoerper& o, double ax, double ay, double az) override {
        Recorded.push_back("rotate " + o.Name);
        LastRotation = {ax, ay, az};
        return !Refuse;
    }
    Notes Recorded;
    TVektor LastRotation;
    bool Refuse = false;
};

class ViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        BodyClipboard().Clear();
        TMainWindowParts parts;
        parts.SceneWindow = [this](TMainWindow& frame, TSzene& scene) -> TWindow* {
            auto& w = MakeWindow<TTestSceneWindow>(frame, scene, Log);
            Windows.push_back(&w);
            w.Show();
            frame.ActivateChild(w);
            return &w;
        };
        Frame = &MakeWindow<TTestMainWindow>("Scenova", Settings, J.TempDir() / "WIN.INI", parts);
        Frame->SetClientSize(900, 700);
        J.Show(*Frame);
        J.Menu(*Frame, {"Datei", "Neues Projekt"});
        J.Settle();
        ASSERT_EQ(Windows.size(), 1u);
        W = Windows[0];
        W->SetClientSize(600, 400);
        W->Send(TToOriginMsg{});
        J.Settle();
        Log.clear();
    }
    void TearDown() override {
        // The windows go while what they borrow of the test is still there.
        Frame->Destroy();
        J.Settle();
        BodyClipboard().Clear();
    }

    TSzene& Scene() { return *Frame->Scene(); }
    // A cube of edge s about the centre, told to the windows as the main window does.
    TKoerper& AddCube(const std::string& name, TVektor c, double s = 10) {
        auto cube = std::make_unique<TQuader>(c.a, c.b, c.c, s, s, s);
        cube->Name = name;
        TKoerper& body = *cube;
        Scene().AddBody(std::move(cube));
        Frame->BroadcastToChildren(TObjectChangingMsg{&body});
        return body;
    }
    // The client point of a world point in the window's view.
    TPoint At(TTestSceneWindow& w, TVektor p) { return w.ProjectPoint(p); }
    TVektor Centre(TKoerper& b) { return b.GetCenter(); }
    // Runs a command of the window as the menu does.
    void Command(TWindow& w, TCommandId id) {
        w.CommandArrived(id);
        J.Settle();
    }

    TJourney J;
    TDesignerSettings Settings;
    TTestMainWindow* Frame = nullptr;
    std::vector<TTestSceneWindow*> Windows;
    TTestSceneWindow* W = nullptr;
    Notes Log;
};

} // namespace ot::test
