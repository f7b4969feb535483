#pragma once
// The start and end of a Scenova journey: the program's texts and pictures, its main window
// with the designer's parts on a fresh folder, a new project with its scene window; at the end
// the window goes without questions.

#include "core/dialogs/platform_hosts.h"
#include "core/settings/designer_settings.h"
#include "designer/app/designer_app.h"
#include "designer/shell/main_window.h"
#include "designer/views/szn_window.h"
#include "platform/gui/string_table.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ot::test {

class ScenovaJourney : public ::testing::Test {
protected:
    // The main window's client size; a fixture may set others before SetUp.
    int Width = 1000, Height = 760;

    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        Dir = J.TempDir();
        Main = &MakeWindow<TMainWindow>(scenova::ProgramName, Settings, Dir / "WIN.INI", DesignerParts());
        Main->SetClientSize(Width, Height);
        J.Show(*Main);
        J.Menu(*Main, {"Datei", "Neues Projekt"});
        J.Settle();
        ASSERT_NE(Main->Scene(), nullptr);
        ASSERT_NE(SceneWindow(), nullptr);
    }
    void TearDown() override {
        Main->SetModified(false);
        Main->Destroy();
        J.Settle();
    }
    // The first scene window of the project.
    TSZNWindow* SceneWindow() const {
        for (TWindow* w : Main->DocumentWindows())
            if (auto* s = dynamic_cast<TSZNWindow*>(w)) return s;
        return nullptr;
    }

    // Declared before the journey, which closes the windows that use them.
    TDesignerSettings Settings;
    TJourney J;
    std::filesystem::path Dir;
    TMainWindow* Main = nullptr;
};

} // namespace ot::test
