// The mapping parameter dialog: what it shows of a mapping, the tiling it accepts, the
// projection's direction buttons, the bitmap it shows in the viewer, and OK against Cancel.

#include "designer/editors/material/mapping_parameter_dialog.h"
#include "resources/scenova/material_editor_resources.h"
#include "tests/designer/editors/material/material_editor_support.h"

namespace ot {
namespace {

using test::TDialogDriver;
using namespace scenova::MappingControl;

// Runs the mapping parameter dialog on the fixture's Mapping and checks which changes reach it.
// Run builds the dialog from the current Mapping, Viewer and Folder, so a test sets these fields
// before calling it and reads Mapping afterwards. The bitmap viewer is a script that notes its
// arguments in a file, which lets the tests see what was passed to another process. Mapping
// carries over from one Run to the next within a test, so the order of the runs matters.
constexpr int Cancel = 2;

class MappingParameterTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDesignerResources();
        Dir = J.TempDir();
        // The script is written into Dir, so the folder has to exist first.
        Viewer = test::WriteRecordingViewer(Dir).string();
        Mapping.BitmapName = "C:\\BILDER\\holz.bmp";
        // Not a whole number on purpose: the dialog shows 2, and a test can tell whether the
        // rounded value was written back.
        Mapping.TilingX = Mapping.TilingY = 2.4;
        Mapping.Placement.Plane = TMappingPlane::YZ;
    }
    int Run(const std::function<void(TDialogDriver&)>& answer, bool projection = true) {
        TMappingParameterDialog dialog(nullptr, Mapping, Viewer, Folder.string(), projection);
        J.Expect("Mappingparameter", answer);
        const int result = dialog.Execute();
        EXPECT_TRUE(J.AllExpectationsMet());
        return result;
    }

    test::TJourney J;
    // Folder stays empty unless a test sets it; it is the bitmap folder given to the dialog.
    std::filesystem::path Dir, Folder;
    std::string Viewer;
    TMapping Mapping;
};

TEST_F(MappingParameterTest, RoundedTilingPicksItsButtonAndOkWithoutTouchingKeepsTheMapping) {
    const TMapping before = Mapping;
    const int result = Run([&](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Text(FileName), "C:\\BILDER\\holz.bmp");
        EXPECT_TRUE(d.IsChecked(Tiling2));
        EXPECT_EQ(d.Text(TilingX), "2");
        EXPECT_EQ(d.Text(TilingY), "2");
        // The fields can be typed into after TilingOwn is chosen; with a fixed tiling they just
        // display its number.
        EXPECT_FALSE(d.IsEnabled(TilingX));
        EXPECT_TRUE(d.IsChecked(Plane));
        EXPECT_TRUE(d.IsChecked(PlaneYZ));
        EXPECT_TRUE(d.IsChecked(KeepAspect));
        d.Click(IdOk);
    });
    EXPECT_EQ(result, IdOk);
    EXPECT_EQ(Mapping, before);
    // Writing the displayed 2 back would have turned 2.4 into 2.0.
    EXPECT_DOUBLE_EQ(Mapping.TilingX, 2.4);
}

TEST_F(MappingParameterTest, OwnTilingMustBeWholeNumbersAboveZero) {
    const int result = Run([&](TDialogDriver& d) {
        d.Click(TilingOwn);
        EXPECT_TRUE(d.IsEnabled(TilingX));
        // Each row has one bad field next to a valid 3, so X and Y are both shown to be checked.
        struct {
            const char* X;
            const char* Y;
            const char* Message;
        } refused[] = {
            {"0", "3", "Kachelungswerte müssen größer 0 sein!"},
            {"x", "3", "Fehlerhafte Eingabe!"},
            {"3", "-1", "Kachelungswerte müssen größer 0 sein!"},
            {"3", "", "Fehlerhafte Eingabe!"},
        };
        for (const auto& c : refused) {
            d.Fill(TilingX, c.X);
            d.Fill(TilingY, c.Y);
            J.ExpectMessage("Fehler", c.Message);
            d.Click(IdOk);
            J.Settle();
            EXPECT_TRUE(d.Widget()->isVisible()) << c.X << " " << c.Y;
        }
        EXPECT_DOUBLE_EQ(Mapping.TilingX, 2.4) << "nothing changes before OK succeeds";
        d.Fill(TilingX, "3");
        d.Fill(TilingY, "5");
        // The box starts checked, so this click clears it.
        d.Click(KeepAspect);
        d.Click(IdOk);
    });
    EXPECT_EQ(result, IdOk);
    EXPECT_DOUBLE_EQ(Mapping.TilingX, 3.0);
    EXPECT_DOUBLE_EQ(Mapping.TilingY, 5.0);
    EXPECT_FALSE(Mapping.KeepAspect);
}

TEST_F(MappingParameterTest, OnlyThePlaneHasADirectionAndCancelUndoesEverything) {
    const TMapping before = Mapping;
    const int result = Run([&](TDialogDriver& d) {
        d.Click(PlaneXZ);
        // Leaving the plane projection drops the direction just picked: on return the mapping's
        // stored YZ is checked, not XZ.
        d.Click(Sphere);
        for (int id : {PlaneXY, PlaneYZ, PlaneXZ}) EXPECT_FALSE(d.IsEnabled(id));
        d.Click(Plane);
        for (int id : {PlaneXY, PlaneYZ, PlaneXZ}) EXPECT_TRUE(d.IsEnabled(id));
        EXPECT_TRUE(d.IsChecked(PlaneYZ)) << "the mapping's own direction again";
        d.Click(Tiling4);
        d.Click(Cylinder);
        d.Click(Cancel);
    });
    EXPECT_EQ(result, IdCancel);
    EXPECT_EQ(Mapping, before);

    // The run before was cancelled, so this one starts from YZ and a tiling of 2.4 again.
    Run([&](TDialogDriver& d) {
        d.Click(PlaneXZ);
        d.Click(Tiling3);
        d.Click(IdOk);
    });
    EXPECT_EQ(Mapping.Placement.Plane, TMappingPlane::XZ);
    EXPECT_DOUBLE_EQ(Mapping.TilingY, 3.0);

    Run(
        [&](TDialogDriver& d) {
            // With projection off, the projection and its directions are locked, though the dialog
            // can still be confirmed.
            for (int id : {Plane, Sphere, Cylinder, PlaneXY, PlaneYZ, PlaneXZ}) EXPECT_FALSE(d.IsEnabled(id));
            d.Click(IdOk);
        },
        false);
}

TEST_F(MappingParameterTest, ShowingPrefersTheBareNameInTheBitmapFolder) {
    Folder = Dir / "bilder";
    // The stream below creates the file but not its folder.
    std::filesystem::create_directories(Folder);
    std::ofstream(Folder / "holz.bmp") << "BM";
    Run([&](TDialogDriver& d) {
        d.Click(ShowBitmap);
        d.Click(IdOk);
    });
    // The viewer is a process of its own and may finish after the dialog. Its script renames the
    // note file into place when complete, so existence is enough to wait for.
    ASSERT_TRUE(J.WaitUntil([&] { return std::filesystem::exists(Dir / "viewer-args.txt"); }));
    // Of the stored C:\BILDER\holz.bmp just the last part was looked up in Folder. The viewer gets
    // the full path of the file found there.
    EXPECT_EQ(test::ViewerArguments(Dir), (std::vector<std::string>{(Folder / "holz.bmp").string()}));

    // Not in the folder: the name as stored. Without a viewer: a message.
    std::filesystem::remove(Dir / "viewer-args.txt");
    Mapping.BitmapName = "stein.bmp";
    Run([&](TDialogDriver& d) {
        d.Click(ShowBitmap);
        d.Click(IdOk);
    });
    // The old note file was removed above, so this wait cannot be satisfied by the first viewer's
    // output.
    ASSERT_TRUE(J.WaitUntil([&] { return std::filesystem::exists(Dir / "viewer-args.txt"); }));
    EXPECT_EQ(test::ViewerArguments(Dir), (std::vector<std::string>{"stein.bmp"}));
    // Run passes Viewer on, so the next dialog has no viewer to start.
    Viewer.clear();
    Run([&](TDialogDriver& d) {
        J.ExpectMessage("Fehler", "Kein Bitmapviewer angegeben!");
        d.Click(ShowBitmap);
        J.Settle();
        d.Click(IdOk);
    });
}

TEST_F(MappingParameterTest, BrowseOpensInTheBitmapFolderAndTakesTheChosenFile) {
    Folder = Dir / "bilder";
    std::filesystem::create_directories(Folder);
    std::ofstream(Folder / "marmor.bmp") << "BM";
    Run([&](TDialogDriver& d) {
        // Announced before Browse is clicked, as the file dialog needs its answer while it is open
        // on top of this one.
        J.Expect("Datei öffnen", [&](TDialogDriver& f) {
            // The dialog reads its folder in the background.
            EXPECT_TRUE(J.WaitUntil([&] {
                // Polls the listing until the file turns up; typing the path earlier would race
                // with the reading of the folder.
                const auto listed = f.ListedFiles();
                return std::find(listed.begin(), listed.end(), "marmor.bmp") != listed.end();
            })) << ::testing::PrintToString(f.ListedFiles());
            f.TypePath(Folder / "marmor.bmp");
        });
        d.Click(Browse);
        J.Settle();
        EXPECT_EQ(d.Text(FileName), (Folder / "marmor.bmp").string());
        d.Click(IdOk);
    });
    // The chosen path is stored with its folder, not shortened to the bare name.
    EXPECT_EQ(Mapping.BitmapName, (Folder / "marmor.bmp").string());
}

} // namespace
} // namespace ot
