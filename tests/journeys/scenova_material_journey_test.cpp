// A material as a user makes and keeps it: on a fresh account the mesh editor's material command
// opens the material editor on the net's material with the shipped library, "Diffus" becomes red, the
// material is stored in a new category and the library saved; the preview shows it reddish; the colour is
// reset and the red fetched back from the library loaded again.

#include "core/dialogs/platform_hosts.h"
#include "core/image/bmp_file.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/szene.h"
#include "designer/app/designer_app.h"
#include "designer/editors/mesh/ntz_window.h"
#include "platform/gui/string_table.h"
#include "platform/system/data_files.h"
#include "resources/scenova/material_editor_resources.h"
#include "resources/scenova/scenova_resources.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;
using namespace scenova::MaterialControl;

// Takes a material through the material editor, its library file, an external preview viewer and
// back onto the net. The fixture redirects the user's folders into the temporary one, writes a
// small script to act as viewer and leaves an empty mesh open in the mesh editor. Nearly the whole
// test runs inside the handler of the material dialog, which stays open while further dialogs are
// queued and answered from within it. Only after its OK is the net's own material examined.
constexpr int MeshEditorType = 115;
constexpr int RedBar = 13201, GreenBar = 13202, BlueBar = 13203;
// Added to FirstComponent and to FirstSwatch alike, so the button and the swatch of one row share
// this offset.
constexpr int DiffuseRow = 1;
constexpr int InputEdit = 111;

// Finds the first exact match, or gives -1 when the text is missing.
int IndexOf(const std::vector<std::string>& items, const std::string& text) {
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

class MaterialJourney : public ::testing::Test {
protected:
    void SetUp() override {
        InstallPlatformHosts();
        SetProgramStrings(scenova::Strings());
        scenova::RegisterArtwork();
        Dir = J.TempDir();
        // A fresh account: empty data and configuration folders, the shipped copies beside the
        // programs of the build tree.
        ::setenv("XDG_DATA_HOME", (Dir / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
        // Asked for only after the environment is set, so that it names the folder under Dir and
        // not the real account's.
        UserData = UserDataDirectory();
        Settings.Previewszene = "preview.szn";
        Settings.StandardMaterialbibliothek = "standard.ofb";
        Settings.MappingbitmapsPfad = "\\";
        // The viewer notes the picture it was started on.
        Settings.Bitmapviewer = (Dir / "viewer.sh").string();
        // The script writes to shown.tmp and then renames it, so shown.txt appears only when
        // complete and a test polling for it never reads half a line. The stream is a temporary
        // that closes at the end of the statement, before the script can be started.
        std::ofstream(Dir / "viewer.sh")
            << "#!/bin/sh\nprintf '%s\\n' \"$1\" > '" << (Dir / "shown.tmp").string() << "' && mv '"
            << (Dir / "shown.tmp").string() << "' '" << (Dir / "shown.txt").string() << "'\n";
        // Without the execute right the script could not be run as a program.
        std::filesystem::permissions(Dir / "viewer.sh", std::filesystem::perms::owner_all);

        Main = &MakeWindow<TMainWindow>(scenova::ProgramName, Settings, Dir / "WIN.INI", DesignerParts());
        Main->SetClientSize(1000, 760);
        J.Show(*Main);
        J.Menu(*Main, {"Datei", "Neues Projekt"});
        // An empty mesh in its mesh editor, from the new-body dialog.
        J.Expect("Körpertyp", [](TDialogDriver& d) {
            d.Click(MeshEditorType);
            d.Click(IdOk);
        });
        J.Expect("Körperbezeichnung", [](TDialogDriver& d) { d.Enter(); });
        J.Menu(*Main, {"Körper", "Neu"});
        J.Settle();
        ASSERT_TRUE(J.AllExpectationsMet());
    }
    void TearDown() override {
        // Clearing the modified mark lets the window go without asking about unsaved work. The two
        // variables are removed afterwards so that later tests in the same process do not inherit
        // this folder.
        Main->SetModified(false);
        Main->Destroy();
        J.Settle();
        ::unsetenv("XDG_DATA_HOME");
        ::unsetenv("XDG_CONFIG_HOME");
    }
    // Lists are selected by position, so the name is looked up first; a missing name fails with
    // that name in the message.
    void Select(TDialogDriver& d, int list, const std::string& name) {
        const int at = IndexOf(d.Items(list), name);
        ASSERT_GE(at, 0) << name;
        d.Select(list, at);
        J.Settle();
    }
    void ExpectName(const std::string& title, const std::string& name) {
        // The name is captured by value because the handler runs after ExpectName has returned.
        J.Expect(title, [name](TDialogDriver& d) {
            d.Fill(InputEdit, name);
            d.Click(IdOk);
        });
    }
    // The mean colour of the picture's middle, where the body of the preview scene stands.
    static TVektor MiddleColour(const std::filesystem::path& picture) {
        auto bmp = TBmpFile::Open(picture);
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns
        // a value; the empty result then takes the place of the colour.
        EXPECT_TRUE(bmp);
        if (!bmp) return {};
        TVektor sum;
        int n = 0;
        // Six rows and eight columns to either side of the middle make 13 by 17, or 221 pixels. A
        // pixel that cannot be read adds black but still counts in n. Red, green and blue go to a,
        // b and c.
        for (int y = bmp->GetHeight() / 2 - 6; y <= bmp->GetHeight() / 2 + 6; ++y)
            for (int x = bmp->GetWidth() / 2 - 8; x <= bmp->GetWidth() / 2 + 8; ++x, ++n) {
                const TRgb c = bmp->GetPixel24(x, y).value_or(TRgb{});
                sum += TVektor(c.r, c.g, c.b);
            }
        return sum * (1.0 / n);
    }

    TJourney J;
    TDesignerSettings Settings;
    std::filesystem::path Dir, UserData;
    TMainWindow* Main = nullptr;
};

TEST_F(MaterialJourney, RedDiffuseKeptInANewCategoryPreviewedAndFetchedBack) {
    // SetUp leaves the new mesh's editor as the active child; the material command works on its
    // net.
    auto* editor = dynamic_cast<TNTZWindow*>(Main->ActiveChild());
    ASSERT_NE(editor, nullptr);
    const auto library = UserData / "standard.ofb";

    // The title carries the full path, so the handler runs only if the editor opened the library
    // in the user's folder.
    J.Expect("[" + library.string() + "]", [&](TDialogDriver& d) {
        ASSERT_FALSE(d.Items(CategoryList).empty()) << "the shipped library, without a message";

        d.Click(FirstComponent + DiffuseRow);
        // Bars at 100, 0 and 0 must show as 255, 0 and 0 in the swatch.
        d.ScrollTo(RedBar, 100);
        d.ScrollTo(GreenBar, 0);
        d.ScrollTo(BlueBar, 0);
        J.Settle();
        EXPECT_EQ(d.FillColor(FirstSwatch + DiffuseRow), (TColor{255, 0, 0}));

        // The name dialogs open from within this handler, so each answer is queued just before the
        // click that calls for it.
        ExpectName("Neue Kategorie", "Eigene");
        d.Click(NewCategory);
        ExpectName("Neue Materialdefinition", "Signalrot");
        d.Click(NewMaterial);
        // Putting the material into the library and writing the library file are separate steps;
        // the later reload needs both.
        d.Click(PutToLibrary);
        d.Menu({"Bibliothek", "Speichern"});
        J.Settle();
        EXPECT_TRUE(std::filesystem::exists(UserData / "standard.bak")) << "the shipped state kept as backup";

        d.Click(Preview);
        J.Settle();
        // The viewer is a process of its own, so its note has to be waited for before it is read.
        ASSERT_TRUE(J.WaitUntil([&] { return std::filesystem::exists(Dir / "shown.txt"); }, 10000));
        std::ifstream shown(Dir / "shown.txt");
        std::string picture;
        std::getline(shown, picture);
        EXPECT_EQ(picture, (UserData / "preview.bmp").string());
        const TVektor middle = MiddleColour(picture);
        // Lighting shades the body, so only the proportion is tested: a mean of 120 red passes
        // with 60 green, but not with 90.
        EXPECT_GT(middle.a, 1.5 * middle.b) << "reddish: " << middle.a << " " << middle.b << " " << middle.c;
        EXPECT_GT(middle.a, 1.5 * middle.c);

        d.Click(ResetColor);
        J.Settle();
        // Grey here proves that the red seen later comes from the library and was not simply left
        // in the dialog.
        EXPECT_EQ(d.FillColor(FirstSwatch + DiffuseRow), (TColor{127, 127, 127}));

        J.Expect("Datei öffnen", [&](TDialogDriver& f) { f.TypePath(library); });
        d.Menu({"Bibliothek", "Laden"});
        J.Settle();
        // The material was stored under "Eigene", so that category is selected before the material
        // is sought.
        Select(d, CategoryList, "Eigene");
        Select(d, MaterialList, "Signalrot");
        d.Click(TakeFromLibrary);
        J.Settle();
        EXPECT_EQ(d.FillColor(FirstSwatch + DiffuseRow), (TColor{255, 0, 0}));
        d.Click(IdOk);
    });
    J.Menu(*Main, {"Netz", "Materialeditor"});
    J.Settle();
    ASSERT_TRUE(J.AllExpectationsMet());
    ASSERT_FALSE(editor->Body()->Nets.Empty());
    const TMaterial& material = editor->Body()->Nets.begin()->Material;
    // The full red bar arrives on the net as 1, with green and blue at 0.
    EXPECT_EQ(material.Component(TMaterial::Diffuse).Color, TVektor(1, 0, 0));
    EXPECT_TRUE(material.Component(TMaterial::Diffuse).Active);
}

} // namespace
} // namespace ot
