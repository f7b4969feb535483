// The preview animation: the frames recorded into "preview.avi" with their numbers, the size
// chosen kept on the camera, the frame shown before coming back, and write failures told.

#include "tests/editors/script/script_support.h"
#include "tests/render/ffmpeg_decode.h"

namespace ot {
namespace {

using test::ScriptTest;
using test::TDialogDriver;
namespace fs = std::filesystem;

constexpr int StartEdit = 102, EndEdit = 112, WidthEdit = 131, HeightEdit = 132;

class ScriptPreviewTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        Before = fs::current_path();
        fs::current_path(Dir);
    }
    void TearDown() override {
        fs::current_path(Before);
        ScriptTest::TearDown();
    }
    // Runs the preview with the range and size typed in; `message` is expected after the dialog.
    void Preview(int start, int end, int width, int height, const char* message = nullptr) {
        J.Expect("Preview-Animation", [=](TDialogDriver& d) {
            d.Fill(StartEdit, std::to_string(start));
            d.Fill(EndEdit, std::to_string(end));
            d.Fill(WidthEdit, std::to_string(width));
            d.Fill(HeightEdit, std::to_string(height));
            d.Click(IdOk);
        });
        if (message) J.ExpectMessage("Fehler", message);
        Command(scenova::Cmd::PreviewAnimation);
    }
    fs::path Before;
};

TEST_F(ScriptPreviewTest, FramesAreRecordedWithTheirNumbersAndTheSceneComesBack) {
    if (!test::FfmpegAvailable()) GTEST_SKIP() << "no ffmpeg";
    TKoerper& cube = AddCube("Würfel", {0, 0, 0}, 30);
    AddEvent(cube, TAnimEventKind::Translation, 0, 14, {40, 0, 0});
    EnterAnimationMode();
    Click(W->HeaderPoint(7));
    const TVektor at7 = cube.GetCenter();

    // One frame for start = end, of the size chosen, which the camera keeps.
    Preview(3, 3, 160, 120);
    EXPECT_TRUE(J.AllExpectationsMet());
    auto one = test::DecodeRgb24(Dir / "preview.avi");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->size(), std::size_t{160} * 120 * 3);
    EXPECT_EQ(Scene().Camera.GetResolution().Width, 160);
    EXPECT_EQ(Scene().Camera.GetResolution().Height, 120);
    EXPECT_EQ(Scene().CurrentFrame, 7);
    EXPECT_NEAR((cube.GetCenter() - at7).Length(), 0, 1e-9);

    // Frames 8 and 9 differ in their top left corner, where the number is written.
    Preview(8, 9, 100, 80);
    auto two = test::DecodeRgb24(Dir / "preview.avi");
    ASSERT_TRUE(two);
    const std::size_t frame = std::size_t{100} * 80 * 3;
    ASSERT_EQ(two->size(), 2 * frame);
    auto corner = [&](std::size_t f) {
        std::vector<std::uint8_t> c;
        for (std::size_t y = 0; y < 14; ++y)
            for (std::size_t x = 0; x < 10; ++x)
                for (std::size_t k = 0; k < 3; ++k) c.push_back((*two)[f * frame + (y * 100 + x) * 3 + k]);
        return c;
    };
    EXPECT_NE(corner(0), corner(1));
    int dark = 0;
    for (std::uint8_t v : corner(0)) dark += v < 100 ? 1 : 0;
    EXPECT_GT(dark, 5) << "the number is drawn";
}

TEST_F(ScriptPreviewTest, AFileThatCannotBeWrittenIsTold) {
    AddCube("Würfel", {0, 0, 0}, 30);
    EnterAnimationMode();
    // A folder in the way: the frames are written, but the file cannot be put in its place.
    fs::create_directories(Dir / "preview.avi" / "belegt");
    Preview(0, 2, 40, 30, "Fehler beim Schreiben der AVI-Datei!");
    EXPECT_TRUE(J.AllExpectationsMet());
    EXPECT_EQ(Scene().CurrentFrame, 1);
    // Cancelled, the dialog leaves the camera's size as it was.
    J.Expect("Preview-Animation", [](TDialogDriver& d) {
        d.Fill(WidthEdit, "320");
        d.Click(IdCancel);
    });
    Command(scenova::Cmd::PreviewAnimation);
    EXPECT_EQ(Scene().Camera.GetResolution().Width, 40);
}

} // namespace
} // namespace ot
