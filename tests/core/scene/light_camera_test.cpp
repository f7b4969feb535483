/*
 * Checks light, camera and background: their defaults, movement, stored records and the checks on
 * their input. A light or camera has a body frame and a second frame for its aim, and moves must
 * carry both along. Records are written to memory, read back and then read again from every
 * shorter prefix, which must fail through the reader's state or the return value. For the
 * background, a bitmap has to be opened by PrepareImage before GetColorAt can use it.
 */
#include "core/scene/hintergrund.h"
#include "core/scene/kamera.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/marking_mode.h"
#include "core/scene/user_prompt.h"
#include "core/settings/designer_settings.h"

#include <gtest/gtest.h>

#include "core/image/bmp_file.h"
#include <cmath>

#include <filesystem>
#include <limits>
#include <unistd.h>

namespace ot {
namespace {

void ExpectNear(const TVektor& a, const TVektor& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.a, b.a, tolerance);
    EXPECT_NEAR(a.b, b.b, tolerance);
    EXPECT_NEAR(a.c, b.c, tolerance);
}

// Compares without tolerance, for cases where the numbers must come back from a record unchanged
// or where a call must leave a frame untouched.
void ExpectSameFrame(const TKoordSystem& a, const TKoordSystem& b) {
    EXPECT_EQ(a.Origin, b.Origin);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
    EXPECT_EQ(a.Z, b.Z);
}

TEST(Lichtquelle, Defaults) {
    TLichtquelle light;
    ExpectNear(light.GetPosition(), {90, 90, 90});
    EXPECT_EQ(light.Frame.Origin, TVektor(90, 90, 90));
    ExpectNear(light.GetAimVector(), {-40, -40, -40});
    // The aim vector keeps its length, here 40 * sqrt(3), while the direction is the same vector
    // at length 1.
    ExpectNear(light.GetDirection(), TVektor(-1, -1, -1) / std::sqrt(3.0));
    EXPECT_EQ(light.GetKind(), kind::Light);
    EXPECT_EQ(light.Kind(), kind::Plain);
    EXPECT_FALSE(light.IsLightOn());
    EXPECT_FALSE(light.IsSpot());
    EXPECT_EQ(light.GetBeamAngle(), geom::Pi / 2);
    EXPECT_FALSE(light.GetRangeLimit());
    EXPECT_EQ(light.GetRange(), 30.0);
}

TEST(Lichtquelle, AimsAlongAnyVectorAndKeepsItsPosition) {
    // The list holds aims straight up and straight down, where a frame built from a fixed up
    // direction would have no sideways axis, and lengths other than 1, which must survive.
    for (TVektor v : {TVektor(1, 0, 0), TVektor(0, 0, -3), TVektor(0, 0, 7), TVektor(0, 5, 0),
                      TVektor(0, -2, 0), TVektor(-3, 4, 12), TVektor(1e-3, -7, 2)}) {
        TLichtquelle light;
        light.SetAimVector(v.a, v.b, v.c);
        ExpectNear(light.GetAimVector(), v);
        ExpectNear(light.GetPosition(), {90, 90, 90});
        // The frame stays a frame: unit axes at right angles.
        EXPECT_NEAR(Dot(light.LightFrame.X, light.LightFrame.Y), 0, 1e-9);
        EXPECT_NEAR(light.LightFrame.X.Length(), 1, 1e-9);
    }
    TLichtquelle light;
    TLinksKoordSystem before = light.LightFrame;
    // An aim this short gives no usable direction and is ignored, so the old frame stays to the
    // last bit.
    light.SetAimVector(1e-6, 0, 0);
    ExpectSameFrame(light.LightFrame, before);
}

TEST(Lichtquelle, RecordRoundTripAndOldForm) {
    TLichtquelle light({1, 2, 3}, {0.5, 0.25, 1});
    light.Name = "Spot über";
    light.SetAimVector(0, -10, 0);
    light.Spot = true;
    light.BeamAngle = 0.35;
    light.RangeLimit = true;
    light.Range = 45;
    light.Active = true;
    TBinaryWriter out;
    light.Write(out);
    ASSERT_TRUE(out.Ok());
    // Two single bytes and the name come before the frame. The name counts 9 because it is stored
    // with one byte per character, although the ü takes two in UTF-8.
    const std::size_t body = 2 + 9 + TKoordSystem::BlockSize;
    ASSERT_EQ(out.Size(), body + TLichtquelle::RecordSizeAfterBody);
    EXPECT_EQ(TLichtquelle::RecordSizeAfterBody, 144u);
    EXPECT_EQ(out.Bytes()[body], 0xDE);
    EXPECT_EQ(out.Bytes()[body + 1], 0x38);
    TBinaryReader in(out.Bytes());
    // A constructor cannot return a failure, so the state of the reader has to be asked
    // afterwards.
    TLichtquelle back(in);
    ASSERT_TRUE(in.Ok());
    EXPECT_EQ(back.Name, "Spot über");
    ExpectSameFrame(back.LightFrame, light.LightFrame);
    ExpectSameFrame(back.Frame, light.Frame);
    EXPECT_TRUE(back.Spot && back.RangeLimit && back.Active);
    EXPECT_EQ(back.BeamAngle, 0.35);
    EXPECT_EQ(back.Range, 45);
    EXPECT_EQ(back.Color, TVektor(0.5, 0.25, 1));
    // The full length is left out of the loop; each shorter one must fail, wherever in a field the
    // cut falls.
    for (std::size_t cut = 0; cut < out.Size(); ++cut) {
        TBinaryReader shortIn(std::span<const std::uint8_t>(out.Bytes()).first(cut));
        TLichtquelle partial(shortIn);
        EXPECT_FALSE(shortIn.Ok()) << cut;
    }
    // A colour that is not a number is refused.
    auto bytes = out.Bytes();
    // Sets the last double, which ends two bytes before the end of the record, to seven bytes 0xFF
    // and a high byte 0x7F. All exponent bits and some of the fraction are then set, which is a
    // NaN.
    for (std::size_t i = 0; i < 8; ++i) bytes[bytes.size() - 2 - 8 + i] = i == 7 ? 0x7F : 0xFF;
    TBinaryReader nanIn(bytes);
    TLichtquelle bad(nanIn);
    EXPECT_FALSE(nanIn.Ok());

    // The old form copies the position into the light frame and leaves the body frame.
    TBinaryWriter old;
    // Kind byte, length and text of the name, position, colour, and a 16-bit number that switches
    // the light on.
    old << std::uint8_t{6} << std::uint8_t{1} << std::uint8_t{'L'} << 5.0 << 6.0 << 7.0 << 0.1 << 0.2 << 0.3
        << std::int16_t{1};
    TBinaryReader oldIn(old.Bytes());
    // Starts from a default light, so whatever the old record does not contain still shows its
    // default after reading.
    TLichtquelle oldLight;
    ASSERT_TRUE(oldLight.Read(oldIn));
    EXPECT_EQ(oldLight.Kind(), kind::Plain);
    EXPECT_EQ(oldLight.GetPosition(), TVektor(5, 6, 7));
    EXPECT_EQ(oldLight.Frame.Origin, TVektor(90, 90, 90));
    EXPECT_TRUE(oldLight.Active);
    // Turning in place goes about the body frame's origin, so the position moves.
    oldLight.RotateSelfInPlace(0, 0, geom::Pi);
    // Half a turn about the z axis through (90, 90, 90) mirrors x and y: 180 - 5 = 175 and 180 - 6
    // = 174, while z stays 7.
    ExpectNear(oldLight.GetPosition(), {175, 174, 7});
}

TEST(Lichtquelle, MovesKeepBothFramesTogetherAndScalingChangesNothing) {
    TLichtquelle light;
    light.Translate(10, 0, -5, false);
    ExpectNear(light.GetPosition(), {100, 90, 85});
    EXPECT_EQ(light.Frame.Origin, light.GetPosition());
    light.Rotate(0, geom::Pi / 2, 0, {0, 0, 0}, false);
    // A quarter turn about y takes (x, z) to (z, -x), so (100, 90, 85) becomes (85, 90, -100). The
    // aim turns by the same rule but is not shifted.
    ExpectNear(light.GetPosition(), {85, 90, -100});
    // Compared with a tolerance, unlike after the translation, because the turn brings rounding
    // into both frames.
    ExpectNear(light.Frame.Origin, light.GetPosition());
    ExpectNear(light.GetAimVector(), {-40, -40, 40});
    TLinksKoordSystem before = light.LightFrame;
    // A light has no extent, so scaling must not distort the axes its aim is read from.
    light.Scale(3, 2, 1, true);
    ExpectSameFrame(light.LightFrame, before);
}

TEST(Kamera, DefaultsAndAimWithoutRoll) {
    TKamera camera;
    ExpectNear(camera.GetPosition(), {100, 100, 100});
    ExpectNear(camera.GetAimVector(), {-100, -100, -100});
    EXPECT_EQ(camera.GetViewAngle(), 46.0);
    EXPECT_EQ(camera.GetResolution().Width, 160);
    EXPECT_EQ(camera.GetResolution().Height, 120);
    EXPECT_EQ(camera.PlaneDistance, 1.0);
    EXPECT_TRUE(camera.DepthOfField);
    EXPECT_EQ(camera.DepthNear, 25.0);
    EXPECT_EQ(camera.DepthFar, 50.0);
    EXPECT_EQ(camera.GetKind(), kind::Plain);
    EXPECT_NEAR(camera.GetFocalLength(), 43.31, 0.01);

    // A level camera stays level: its X axis has no up component.
    for (TVektor v : {TVektor(1, 0, 0), TVektor(-5, -2, 3), TVektor(0, 1, -8), TVektor(4, 0.5, 0)}) {
        camera.SetAimVector(v.a, v.b, v.c);
        ExpectNear(camera.GetAimVector(), v);
        EXPECT_NEAR(camera.ViewFrame.X.b, 0, 1e-9);
        // Together with the level X axis this rules out a camera that is level but upside down.
        EXPECT_GT(camera.ViewFrame.Y.b, 0);
    }
    camera.SetAimVector(0, 0, -8);
    camera.Roll(0.3);
    // Before the roll the X axis is horizontal. Rolling by 0.3 tips it out of the horizontal by
    // sin(0.3), about 0.296, downwards.
    EXPECT_NEAR(camera.ViewFrame.X.b, -std::sin(0.3), 1e-9);
}

TEST(Kamera, FocalLengthAndResolution) {
    TKamera camera;
    for (double f : {28.0, 50.0, 135.0}) {
        camera.SetFocalLength(f);
        // The setter turns the focal length into a view angle and the getter turns it back, so the
        // two formulas must be inverse to each other.
        EXPECT_NEAR(camera.GetFocalLength(), f, 1e-9 * f);
    }
    double angle = camera.GetViewAngle();
    // No angle belongs to a focal length of 0; the call is ignored and the angle stays exactly as
    // it was.
    camera.SetFocalLength(0);
    EXPECT_EQ(camera.GetViewAngle(), angle);

    // Stands in for the user interface: it answers no question and counts the messages, whose
    // wording is part of the check.
    struct Prompt : TUserPrompt {
        int messages = 0;
        std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view) override {
            return std::nullopt;
        }
        void ShowMessage(std::string_view caption, std::string_view text, TMessageIcon icon) override {
            EXPECT_EQ(caption, "Fehler");
            EXPECT_EQ(text, "Auflösung muß zwischen 2x2 und 800x600 liegen!");
            EXPECT_EQ(icon, TMessageIcon::Exclamation);
            ++messages;
        }
    } prompt;
    // Both limits are themselves allowed, 2x2 as well as 800x600.
    EXPECT_TRUE(camera.SetResolution(2, 2));
    EXPECT_TRUE(camera.SetResolutionChecked(&prompt, 800, 600));
    // Each pair breaks a single limit, so that no check can hide behind another. The cast is
    // needed because the pairs hold int.
    for (auto [w, h] : {std::pair{1, 100}, {801, 100}, {100, 601}, {100, 1}})
        EXPECT_FALSE(
            camera.SetResolutionChecked(&prompt, static_cast<std::int16_t>(w), static_cast<std::int16_t>(h)));
    EXPECT_EQ(prompt.messages, 4);
    // The refused sizes have left the last accepted one in place.
    EXPECT_EQ(camera.GetResolution().Width, 800);
    EXPECT_EQ(camera.GetResolution().Height, 600);
}

TEST(Kamera, RecordRoundTripLeavesImagePlaneToBeComputed) {
    TKamera camera;
    camera.Name = "Kamera";
    camera.SetAimVector(-3, -1, -2);
    camera.SetResolution(320, 240);
    camera.ViewAngle = 35;
    camera.PixelScaleY = 1.25;
    camera.DepthOfField = false;
    // Gives this camera its pixel steps before writing, so that the zero StepX of the camera read
    // back shows that the steps are not part of the record.
    camera.UpdateViewPlane();
    TBinaryWriter out;
    camera.Write(out);
    ASSERT_TRUE(out.Ok());
    ASSERT_EQ(out.Size(), 2 + 6 + TKoordSystem::BlockSize + TKamera::RecordSizeAfterBody);
    EXPECT_EQ(TKamera::RecordSizeAfterBody, 152u);
    TBinaryReader in(out.Bytes());
    TKamera back(in);
    ASSERT_TRUE(in.Ok());
    ExpectSameFrame(back.ViewFrame, camera.ViewFrame);
    EXPECT_EQ(back.GetResolution().Width, 320);
    EXPECT_EQ(back.ViewAngle, 35);
    EXPECT_EQ(back.PixelScaleY, 1.25);
    EXPECT_FALSE(back.DepthOfField);
    EXPECT_EQ(back.StepX, TVektor());
    back.UpdateViewPlane();
    ExpectNear(back.StepX, camera.StepX, 1e-15);
    // The view angle is in degrees and spans the image width: tan(17.5°) is about 0.3153, and
    // twice that over 320 columns gives about 0.00197 per pixel at plane distance 1. StepY has
    // this length even though PixelScaleY is 1.25.
    double s = 2 * std::tan(35.0 / 360 * geom::Pi) / 320;
    EXPECT_NEAR(back.StepY.Length(), s, 1e-15);
    for (std::size_t cut = 0; cut < out.Size(); ++cut) {
        TBinaryReader shortIn(std::span<const std::uint8_t>(out.Bytes()).first(cut));
        TKamera partial(shortIn);
        EXPECT_FALSE(shortIn.Ok()) << cut;
    }

    // The old record has no name in front. Its doubles are position, plane centre, aim, distance,
    // view angle and the two pixel steps; then come the size and the pixel scales. It has no field
    // for depth of field, which therefore keeps its default.
    TBinaryWriter old;
    for (double v :
         {10.0, 20.0, 30.0, 0.0, 0.0, 1.0, 0.0, -5.0, -30.0, 2.0, 40.0, 0.1, 0.0, 0.0, 0.0, 0.1, 0.0})
        old << v;
    old << std::int16_t{640} << std::int16_t{480} << 1.0 << 1.0;
    ASSERT_EQ(old.Size(), TKamera::OldRecordSize);
    TBinaryReader oldIn(old.Bytes());
    TKamera oldCamera;
    ASSERT_TRUE(oldCamera.Read(oldIn));
    ExpectNear(oldCamera.GetPosition(), {10, 20, 30});
    ExpectNear(oldCamera.GetAimVector(), {0, -5, -30});
    EXPECT_EQ(oldCamera.GetResolution().Width, 640);
    EXPECT_EQ(oldCamera.ViewAngle, 40);
    EXPECT_TRUE(oldCamera.DepthOfField);
}

TEST(Kamera, TurnViewKeepsThePosition) {
    TKamera camera;
    TVektor aim = camera.GetAimVector();
    camera.TurnView(0, geom::Pi / 6, 0);
    ExpectNear(camera.GetPosition(), {100, 100, 100});
    ExpectNear(camera.Frame.Origin, {100, 100, 100});
    EXPECT_NEAR(camera.GetAimVector().Length(), aim.Length(), 1e-9);
    // The full 30 degrees appear between the two aims because the turn goes about the camera's own
    // upright axis, at right angles to the aim. About the world's y axis this slanting aim would
    // change by less, with a cosine of about 0.91 instead of 0.87.
    EXPECT_NEAR(CosAngle(camera.GetAimVector(), aim), std::cos(geom::Pi / 6), 1e-9);
}

TEST(Lichtquelle, PivotModeMovesDescendantsAlong) {
    TDesignerSettings settings;
    for (auto mode : {TMarkierungsweise::Standard, TMarkierungsweise::Pivot}) {
        settings.Markierungsweise = mode;
        // The settings are handed over by address, so they must live as long as they are in force.
        SetProgramSettings(&settings);
        TLichtquelle light;
        TKamera camera;
        TKoerper child, grandchild;
        light.Hierarchy.AddChild(&child.Hierarchy);
        camera.Hierarchy.AddChild(&grandchild.Hierarchy);
        light.SetPosition(100, 90, 90);
        camera.SetPosition(100, 100, 110);
        bool along = mode == TMarkierungsweise::Pivot;
        // The light moves from x = 90 to 100 and the camera from z = 100 to 110. In Pivot mode the
        // attached body makes the same step from the origin; in Standard mode it stays. Both
        // bodies hang directly below their object.
        EXPECT_EQ(child.Frame.Origin, along ? TVektor(10, 0, 0) : TVektor()) << static_cast<int>(mode);
        EXPECT_EQ(grandchild.Frame.Origin, along ? TVektor(0, 0, 10) : TVektor()) << static_cast<int>(mode);
    }
    // Takes the pointer back before the local settings go out of scope; later tests would
    // otherwise read a dead object.
    SetProgramSettings(nullptr);
}

// Creates a folder with a bitmap of 100 x 50 pixels, the left half white and the right half black,
// and removes it in the destructor, also when an ASSERT leaves the test early. The process number
// keeps runs at the same time apart.
struct TempBitmaps {
    TempBitmaps() {
        Dir = std::filesystem::temp_directory_path() / ("hintergrund-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Dir / "bilder");
        auto bmp = TBmpFile::Create(Dir / "bilder" / "wolke.bmp", 100, 50, 24);
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 50; ++y) bmp->SetPixel24(x, y, x < 50 ? TRgb{255, 255, 255} : TRgb{0, 0, 0});
        bmp->Save();
    }
    ~TempBitmaps() { std::filesystem::remove_all(Dir); }
    std::filesystem::path Dir;
};

TEST(Hintergrund, RecordKindsAndPlainColour) {
    THintergrund world;
    EXPECT_EQ(world.Kind(), 1);
    EXPECT_EQ(world.GetKind(), kind::Background);
    world.SetColor(0.1, 0.2, 0.3);
    world.Bitmap.BitmapName = "himmel.bmp";
    world.BitmapSwitch.Active = true;
    TBinaryWriter out;
    world.Write(out);
    ASSERT_TRUE(out.Ok());
    // The 10 is the length of "himmel.bmp"; the rest of the record has a fixed size.
    EXPECT_EQ(out.Size(), THintergrund::RecordSizeWithoutName + 10);
    EXPECT_EQ(THintergrund::RecordSizeWithoutName, 296u);
    TBinaryReader in(out.Bytes());
    THintergrund back;
    ASSERT_TRUE(back.ReadRecord(in));
    EXPECT_EQ(back.GetColor(), TVektor(0.1, 0.2, 0.3));
    EXPECT_EQ(back.Bitmap, world.Bitmap);
    EXPECT_TRUE(back.BitmapSwitch.Active);
    // Without an open bitmap every ray sees the colour.
    THitInfo hit;
    // The switch is on, but PrepareImage was not called, so the column has no effect.
    hit.Column = 7;
    EXPECT_EQ(back.GetColorAt(TRay{}, hit), TVektor(0.1, 0.2, 0.3));
    for (std::size_t cut = 0; cut < out.Size(); ++cut) {
        TBinaryReader shortIn(std::span<const std::uint8_t>(out.Bytes()).first(cut));
        THintergrund partial;
        EXPECT_FALSE(partial.ReadRecord(shortIn)) << cut;
    }
}

TEST(Hintergrund, BitmapIsFoundTiledAndAdded) {
    TempBitmaps files;
    THintergrund world;
    world.SetColor(0.5, 0.5, 0.5);
    world.BitmapSwitch.Active = true;
    // The folder in the stored name does not exist here. The file is found by its last part in the
    // folder given to PrepareImage.
    world.Bitmap.BitmapName = "X:\\ALT\\wolke.bmp";
    world.Bitmap.TilingX = 1;
    world.Bitmap.KeepAspect = true;
    world.PrepareImage(nullptr, 200, 200, files.Dir / "bilder");
    ASSERT_NE(world.Bitmap.Bitmap(), nullptr);
    // One tile spreads 100 bitmap pixels over 200 columns, so each covers two image pixels. The 50
    // rows then fill 100 of the 200 lines, which takes two tiles.
    EXPECT_EQ(world.Bitmap.TilingY, 2.0); // one bitmap pixel covers a square of the image
    THitInfo hit;
    hit.Column = 10;
    // Column 10 falls on bitmap column 5, which is white. The bitmap is added to the background
    // colour, 0.5 + 1, and the sum is not limited to 1. Column 150 falls on the black half and
    // adds nothing.
    EXPECT_EQ(world.GetColorAt(TRay{}, hit), TVektor(1.5, 1.5, 1.5));
    hit.Column = 150;
    EXPECT_EQ(world.GetColorAt(TRay{}, hit), TVektor(0.5, 0.5, 0.5));
    // With two tiles the middle column starts the second tile again.
    world.Bitmap.TilingX = 2;
    // Each tile is now 100 columns wide, so column 100 is the white first column of the second
    // one.
    hit.Column = 100;
    EXPECT_EQ(world.GetColorAt(TRay{}, hit), TVektor(1.5, 1.5, 1.5));

    struct Prompt : TUserPrompt {
        std::string text;
        std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view) override {
            return std::nullopt;
        }
        void ShowMessage(std::string_view, std::string_view t, TMessageIcon) override { text = t; }
    } prompt;
    THintergrund missing;
    missing.BitmapSwitch.Active = true;
    missing.Bitmap.BitmapName = "/nirgends/regen.bmp";
    missing.PrepareImage(&prompt, 100, 100, files.Dir);
    // The message names the file without its folder. The failed load also turns the switch off, so
    // the background goes on with its plain colour.
    EXPECT_EQ(prompt.text, "Bitmap \"regen.bmp\" kann nicht geladen werden!");
    EXPECT_FALSE(missing.BitmapSwitch.Active);
    EXPECT_EQ(missing.Bitmap.Bitmap(), nullptr);
}

} // namespace
} // namespace ot
