/*
 * Checks how settings travel between memory and a WIN.INI: what a missing key, an unusable text
 * and a plain default object each give, and what is written back. Constructing with a path reads
 * the profile, and destroying the object writes its values unless SetWriteBack(false) was called,
 * so tests of the written file end a block before they read it again. WriteIni lays down a profile
 * with foreign keys and sections that must survive such a write. Objects built without a path
 * write nothing.
 */
#include "core/settings/designer_settings.h"
#include "core/settings/render_settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <string>

namespace ot {
namespace {

namespace fs = std::filesystem;

struct TTempDir {
    fs::path Path;
    TTempDir() {
        std::string pattern = (fs::temp_directory_path() / "ot-settings-XXXXXX").string();
        Path = ::mkdtemp(pattern.data());
    }
    ~TTempDir() {
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
};

std::string ReadText(const fs::path& p) {
    // Binary mode keeps the CR LF pairs, so two reads can be compared byte for byte.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A WIN.INI holding the given product-section lines and a foreign section.
fs::path WriteIni(const TTempDir& dir, const std::string& productLines) {
    fs::path path = dir.Path / "WIN.INI";
    // productLines must end in CR LF unless it is empty, or its last line would run into
    // Fremd=bleibt. The stream is a temporary that closes at the end of the statement, so the file
    // is complete when the path is returned.
    std::ofstream(path, std::ios::binary) << "[windows]\r\nload=\r\n\r\n[Orvalis Tavo]\r\n"
                                          << productLines << "Fremd=bleibt\r\n\r\n[Scenova]\r\n"
                                          << "WorldRefractionConstant=1.000293\r\n";
    return path;
}

TEST(RenderSettings, MissingKeysAndBuiltInDefaultsDiffer) {
    TTempDir dir;
    fs::path path = WriteIni(dir, "");
    {
        TRenderSettings s(path);
        s.SetWriteBack(false);
        EXPECT_EQ(s.Colordepth, TColorDepth::Bits24);
        EXPECT_TRUE(s.Color);
        EXPECT_EQ(s.Priority, TRenderPriority::High);
        EXPECT_TRUE(s.Shadows);
        EXPECT_TRUE(s.Mirrors);
        EXPECT_TRUE(s.Transparency);
        EXPECT_FALSE(s.Texturing);
        EXPECT_FALSE(s.Bumping);
        EXPECT_EQ(s.MaxRecDepth, 8);
        // The missing-key value passes through single precision, and 0.01f widened to double is
        // not 0.01; the built-in value further down is the plain double.
        EXPECT_EQ(s.Luminositylimit, static_cast<double>(0.01f));
        EXPECT_EQ(s.MaxOctDepth, 6);
        EXPECT_EQ(s.MaxIntersections, 3);
        EXPECT_EQ(s.ResolutionX, 80);
        EXPECT_EQ(s.ResolutionY, 60);
        EXPECT_EQ(s.Previewszene, "preview.szn");
        EXPECT_EQ(s.StandardMaterialbibliothek, "standard.ofb");
        EXPECT_EQ(s.MappingbitmapsPfad, "\\");
        EXPECT_EQ(s.Bitmapviewer, "pixoram.exe");
        EXPECT_EQ(s.Cameramode, TDisplayMode::FullWireFrame);
    }
    // An object without a profile has defaults of its own: Shadows is off where a missing key
    // means on, and MaxOctDepth is 5 instead of 6. SetDefaults returns to this set and not to the
    // missing-key values.
    TRenderSettings built;
    EXPECT_FALSE(built.Shadows);
    EXPECT_TRUE(built.Texturing);
    EXPECT_TRUE(built.Bumping);
    EXPECT_EQ(built.MaxOctDepth, 5);
    EXPECT_EQ(built.Luminositylimit, 0.01);
    EXPECT_TRUE(built.Previewszene.empty());
    built.Shadows = true;
    built.MaxOctDepth = 9;
    built.SetDefaults();
    EXPECT_FALSE(built.Shadows);
    EXPECT_EQ(built.MaxOctDepth, 5);
}

// Only exact texts and valid numbers in range change a member; everything else leaves the fallback.
TEST(RenderSettings, ReadingTakesOnlyExactTextsAndValidNumbers) {
    struct TCase {
        const char* Line;
        std::function<bool(const TRenderSettings&)> Holds;
    };
    // A key that is present but unusable does not act like a missing one. An empty MaxOctDepth
    // gives the built-in 5, not 6, and a refused Luminositylimit gives 0.01 as a double. A switch
    // with an unknown text is on, so Shadows=off and Bumping=ja both read as true. Since the
    // leading number counts, 0,5 reads as 0 and is refused as out of range; 1e-60 is too small for
    // single precision and ends the same way.
    const TCase cases[] = {
        {"Colordepth=8Bit", [](auto& s) { return s.Colordepth == TColorDepth::Bits8; }},
        {"Colordepth=24bit", [](auto& s) { return s.Colordepth == TColorDepth::Bits24; }},
        {"Colordepth=8bit", [](auto& s) { return s.Colordepth == TColorDepth::Bits24; }},
        {"Color=Off", [](auto& s) { return !s.Color; }},
        {"Priority=Low", [](auto& s) { return s.Priority == TRenderPriority::Low; }},
        {"Priority=Medium", [](auto& s) { return s.Priority == TRenderPriority::Medium; }},
        {"Priority=low", [](auto& s) { return s.Priority == TRenderPriority::High; }},
        {"Shadows=off", [](auto& s) { return s.Shadows; }},
        {"Shadows=Off", [](auto& s) { return !s.Shadows; }},
        {"Texturing=On", [](auto& s) { return s.Texturing; }},
        {"Bumping=ja", [](auto& s) { return s.Bumping; }},
        {"ResolutionX=801", [](auto& s) { return s.ResolutionX == 80; }},
        {"ResolutionX=800", [](auto& s) { return s.ResolutionX == 800; }},
        {"ResolutionX=1", [](auto& s) { return s.ResolutionX == 80; }},
        {"ResolutionY=600", [](auto& s) { return s.ResolutionY == 600; }},
        {"ResolutionY=601", [](auto& s) { return s.ResolutionY == 60; }},
        {"ResolutionY=65596", [](auto& s) { return s.ResolutionY == 60; }},
        {"MaxRecDepth=0", [](auto& s) { return s.MaxRecDepth == 8; }},
        // Numbers are read as "%d" and "%f" read them: the leading number counts.
        {"MaxRecDepth=12abc", [](auto& s) { return s.MaxRecDepth == 12; }},
        {"MaxRecDepth=abc12", [](auto& s) { return s.MaxRecDepth == 8; }},
        {"Luminositylimit=0.5 hell", [](auto& s) { return s.Luminositylimit == 0.5; }},
        {"MaxRecDepth= 12 ", [](auto& s) { return s.MaxRecDepth == 12; }},
        {"MaxOctDepth=", [](auto& s) { return s.MaxOctDepth == 5; }},
        {"MaxIntersections=-4", [](auto& s) { return s.MaxIntersections == 3; }},
        {"Luminositylimit=0.25", [](auto& s) { return s.Luminositylimit == 0.25; }},
        {"Luminositylimit=1", [](auto& s) { return s.Luminositylimit == 1.0; }},
        {"Luminositylimit=1.5", [](auto& s) { return s.Luminositylimit == 0.01; }},
        {"Luminositylimit=0", [](auto& s) { return s.Luminositylimit == 0.01; }},
        {"Luminositylimit=0,5", [](auto& s) { return s.Luminositylimit == 0.01; }},
        {"Luminositylimit=nan", [](auto& s) { return s.Luminositylimit == 0.01; }},
        {"Luminositylimit=1e-60", [](auto& s) { return s.Luminositylimit == 0.01; }},
    };
    for (const auto& c : cases) {
        TTempDir dir;
        TRenderSettings s(WriteIni(dir, std::string(c.Line) + "\r\n"));
        s.SetWriteBack(false);
        EXPECT_TRUE(c.Holds(s)) << c.Line;
    }
}

TEST(DesignerSettings, CameraAndMarkingModesFallBack) {
    struct TCase {
        const char* Lines;
        TDisplayMode Camera;
        TMarkierungsweise Marking;
    };
    // Cameramode is stored as a number, Markierungsweise as a text. 199, 200 and 176 each select a
    // mode, whereas 178 falls back to FullWireFrame just as a missing key does. The leading number
    // counts here too, so "176 Linien" is accepted, but the marking text must match in case.
    const TCase cases[] = {
        {"", TDisplayMode::FullWireFrame, TMarkierungsweise::Standard},
        {"Cameramode=199\r\nMarkierungsweise=Pivot\r\n", TDisplayMode::PainterWhite,
         TMarkierungsweise::Pivot},
        {"Cameramode=200\r\n", TDisplayMode::PainterShaded, TMarkierungsweise::Standard},
        {"Cameramode=178\r\nMarkierungsweise=pivot\r\n", TDisplayMode::FullWireFrame,
         TMarkierungsweise::Standard},
        {"Cameramode=Boxen\r\n", TDisplayMode::FullWireFrame, TMarkierungsweise::Standard},
        {"Cameramode=176 Linien\r\n", TDisplayMode::EveryThirdLine, TMarkierungsweise::Standard},
    };
    for (const auto& c : cases) {
        TTempDir dir;
        TDesignerSettings s(WriteIni(dir, c.Lines));
        s.SetWriteBack(false);
        EXPECT_EQ(s.Cameramode, c.Camera) << c.Lines;
        EXPECT_EQ(s.Markierungsweise, c.Marking) << c.Lines;
    }
}

// The checks at the end tell refusal from clamping: MaxOctDepth is still 5 after -1, and
// MaxIntersections still 3 after 0. The bounds themselves are valid: 2 for ResolutionX, 600 for
// ResolutionY and 1.0 for the luminosity limit.
TEST(RenderSettings, SettersRefuseOutOfRange) {
    TRenderSettings s;
    EXPECT_FALSE(s.SetMaxRecDepth(0));
    EXPECT_TRUE(s.SetMaxRecDepth(1));
    EXPECT_FALSE(s.SetMaxOctDepth(-1));
    EXPECT_FALSE(s.SetMaxIntersections(0));
    EXPECT_FALSE(s.SetLuminosityLimit(0.0));
    EXPECT_FALSE(s.SetLuminosityLimit(1.0000001));
    EXPECT_TRUE(s.SetLuminosityLimit(1.0));
    EXPECT_FALSE(s.SetResolutionX(1));
    EXPECT_FALSE(s.SetResolutionX(801));
    EXPECT_TRUE(s.SetResolutionX(2));
    EXPECT_FALSE(s.SetResolutionY(601));
    EXPECT_TRUE(s.SetResolutionY(600));
    EXPECT_EQ(s.MaxRecDepth, 1);
    EXPECT_EQ(s.MaxOctDepth, 5);
    EXPECT_EQ(s.MaxIntersections, 3);
    EXPECT_EQ(s.Luminositylimit, 1.0);
    EXPECT_EQ(s.ResolutionX, 2);
    EXPECT_EQ(s.ResolutionY, 600);
}

TEST(RenderSettings, AssignCopiesOnlyTheRenderMembers) {
    TRenderSettings from;
    from.Colordepth = TColorDepth::Bits8;
    from.Color = false;
    from.Priority = TRenderPriority::Low;
    from.Shadows = true;
    // The built-in defaults have Shadows off but Texturing and Bumping on. The values here are the
    // opposite, so a member that Assign left out would show.
    from.Mirrors = from.Transparency = from.Texturing = from.Bumping = false;
    from.MaxRecDepth = 2;
    from.MaxOctDepth = 3;
    from.MaxIntersections = 4;
    from.Luminositylimit = 0.5;
    from.ResolutionX = 320;
    from.ResolutionY = 200;
    // This member, Cameramode and WriteBack must not travel. A copied WriteBack would let the
    // source decide whether the target saves.
    from.Previewszene = "andere.szn";
    from.Cameramode = TDisplayMode::BoundingBoxes;
    from.SetWriteBack(false);

    TRenderSettings to;
    to.Assign(from);
    EXPECT_EQ(to.Colordepth, TColorDepth::Bits8);
    EXPECT_FALSE(to.Color);
    EXPECT_EQ(to.Priority, TRenderPriority::Low);
    EXPECT_TRUE(to.Shadows);
    EXPECT_FALSE(to.Mirrors || to.Transparency || to.Texturing || to.Bumping);
    EXPECT_EQ(to.MaxRecDepth, 2);
    EXPECT_EQ(to.MaxOctDepth, 3);
    EXPECT_EQ(to.MaxIntersections, 4);
    EXPECT_EQ(to.Luminositylimit, 0.5);
    EXPECT_EQ(to.ResolutionX, 320);
    EXPECT_EQ(to.ResolutionY, 200);
    EXPECT_TRUE(to.Previewszene.empty());
    EXPECT_EQ(to.Cameramode, TDisplayMode::FullWireFrame);
    EXPECT_TRUE(to.WriteBack);
}

TEST(RenderSettings, WritesEveryKeyBackAndKeepsForeignOnes) {
    TTempDir dir;
    // In lower case, off is no valid text, so Shadows reads as on and the rewritten key says On.
    fs::path path = WriteIni(dir, "Shadows=off\r\n");
    {
        TRenderSettings s(path);
        s.Colordepth = TColorDepth::Bits8;
        s.Priority = TRenderPriority::Medium;
        s.Color = false;
        s.Texturing = true;
        s.Luminositylimit = 0.01;
        s.SetMaxOctDepth(7);
        s.Bitmapviewer = "pixoram";
        s.MappingbitmapsPfad = "/home/anna/Bilder/Größe";
        s.Cameramode = TDisplayMode::PainterShaded;
    }
    // Members that the block did not set are in the file too, with their missing-key values, such
    // as MaxIntersections=3 and Bumping=Off.
    TWinIni ini(path);
    auto get = [&](const char* key) { return ini.Get(ProfileSection, key).value_or("<missing>"); };
    EXPECT_EQ(get("Colordepth"), "8Bit");
    EXPECT_EQ(get("Color"), "Off");
    EXPECT_EQ(get("Priority"), "Medium");
    EXPECT_EQ(get("Shadows"), "On");
    EXPECT_EQ(get("Mirrors"), "On");
    EXPECT_EQ(get("Transparency"), "On");
    EXPECT_EQ(get("Texturing"), "On");
    EXPECT_EQ(get("Bumping"), "Off");
    EXPECT_EQ(get("MaxRecDepth"), "8");
    EXPECT_EQ(get("Luminositylimit"), "0.010000");
    EXPECT_EQ(get("MaxOctDepth"), "7");
    EXPECT_EQ(get("MaxIntersections"), "3");
    EXPECT_EQ(get("ResolutionX"), "80");
    EXPECT_EQ(get("ResolutionY"), "60");
    EXPECT_EQ(get("Previewszene"), "preview.szn");
    EXPECT_EQ(get("StandardMaterialbibliothek"), "standard.ofb");
    EXPECT_EQ(get("MappingbitmapsPfad"), "/home/anna/Bilder/Größe");
    EXPECT_EQ(get("Bitmapviewer"), "pixoram");
    // PainterShaded is stored as its number, the same 200 that reading maps back to the mode.
    EXPECT_EQ(get("Cameramode"), "200");
    EXPECT_EQ(get("Fremd"), "bleibt");
    EXPECT_EQ(ini.Get("windows", "load"), "");
    EXPECT_EQ(ini.Get("Scenova", "WorldRefractionConstant"), "1.000293");

    // What was written reads back as it was.
    TRenderSettings again(path);
    again.SetWriteBack(false);
    EXPECT_EQ(again.Colordepth, TColorDepth::Bits8);
    EXPECT_EQ(again.Priority, TRenderPriority::Medium);
    EXPECT_EQ(again.MaxOctDepth, 7);
    EXPECT_EQ(again.MappingbitmapsPfad, "/home/anna/Bilder/Größe");
}

TEST(Settings, ClearedWriteBackAndDefaultObjectsWriteNothing) {
    TTempDir dir;
    fs::path path = WriteIni(dir, "Priority=Low\r\n");
    std::string before = ReadText(path);
    {
        TRenderSettings s(path);
        s.Priority = TRenderPriority::High;
        s.Previewszene = "x.szn";
        // The flag counts at destruction, so clearing it after the changes still keeps them out of
        // the file.
        s.SetWriteBack(false);
    }
    {
        TDesignerSettings d(path);
        d.Markierungsweise = TMarkierungsweise::Pivot;
        d.SetWriteBack(false);
    }
    { TRenderSettings preview; }
    { TDesignerSettings unread; }
    // Byte equality also rules out a rewrite that merely reorders or reformats the lines.
    EXPECT_EQ(ReadText(path), before);
}

// The raytracer holds designer settings for its run and render settings per window; each writes
// what it holds without losing what the other wrote, and the last one to go wins a shared key.
TEST(Settings, ObjectsOnOneProfileDoNotLoseEachOthersKeys) {
    TTempDir dir;
    // The folder sub does not exist yet; the first write has to create it.
    fs::path path = dir.Path / "sub" / "WIN.INI";
    {
        // Both objects read the profile before either has written, so neither knows of the other's
        // changes.
        auto designer = std::make_unique<TDesignerSettings>(path);
        auto render = std::make_unique<TRenderSettings>(path);
        designer->Markierungsweise = TMarkierungsweise::Pivot;
        designer->Bitmapviewer = "erster";
        render->ResolutionX = 640;
        render->Bitmapviewer = "zweiter";
        // render writes ResolutionX=640 and zweiter first; designer then adds Pivot and replaces
        // zweiter with erster. The 640 must survive that second write.
        render.reset();
        designer.reset();
    }
    TDesignerSettings d(path);
    d.SetWriteBack(false);
    TRenderSettings r(path);
    r.SetWriteBack(false);
    EXPECT_EQ(d.Markierungsweise, TMarkierungsweise::Pivot);
    EXPECT_EQ(r.ResolutionX, 640);
    EXPECT_EQ(d.Bitmapviewer, "erster");
}

// One setting that WIN.INI's Windows-1252 cannot hold loses only itself; a write that fails is
// reported to whoever writes the settings.
TEST(Settings, AValueTheFileCannotHoldLosesNothingElse) {
    TTempDir dir;
    fs::path path = WriteIni(dir, "Bitmapviewer=pixoram.exe\r\n");
    {
        TDesignerSettings d(path);
        d.Markierungsweise = TMarkierungsweise::Pivot;
        // The bytes C5 82 are the UTF-8 form of ł, which Windows-1252 lacks. Write still succeeds:
        // the other two changes are stored, and the file keeps its old Bitmapviewer.
        d.Bitmapviewer = "/home/pawe\xC5\x82/pixoram";
        d.Previewszene = "andere.szn";
        EXPECT_TRUE(d.Write());
    }
    TDesignerSettings again(path);
    again.SetWriteBack(false);
    EXPECT_EQ(again.Markierungsweise, TMarkierungsweise::Pivot);
    EXPECT_EQ(again.Previewszene, "andere.szn");
    EXPECT_EQ(again.Bitmapviewer, "pixoram.exe");
    EXPECT_NE(ReadText(path).find("Fremd=bleibt"), std::string::npos);

    // A plain file stands where the folder should be, so the folder cannot be created and the
    // write fails with FolderMissing.
    std::ofstream(dir.Path / "datei") << "x";
    TRenderSettings blocked(dir.Path / "datei" / "WIN.INI");
    EXPECT_EQ(blocked.Write().Failure, TSaveFailure::FolderMissing);
    EXPECT_TRUE(blocked.Write()) << "written once: nothing is left to write";
}

TEST(Settings, NumbersIgnoreTheGermanLocale) {
    // setlocale returns null and changes nothing when the locale is not installed, so skipping
    // here needs no reset.
    const char* german = std::setlocale(LC_ALL, "de_DE.UTF-8");
    if (!german) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    TTempDir dir;
    fs::path path = WriteIni(dir, "Luminositylimit=0.25\r\nMaxRecDepth=4\r\n");
    {
        // German uses a decimal comma. A conversion bound to the locale would stop at the point
        // and read 0.25 as 0, then write 0,500000 when the block ends.
        TRenderSettings s(path);
        EXPECT_EQ(s.Luminositylimit, 0.25);
        EXPECT_EQ(s.MaxRecDepth, 4);
        s.Luminositylimit = 0.5;
    }
    TWinIni ini(path);
    // The locale belongs to the whole process. Resetting it before the checks keeps it from
    // reaching later tests; an ASSERT that returned before this line would leave it German.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(ini.Get(ProfileSection, "Luminositylimit"), "0.500000");
    EXPECT_EQ(ini.Get(ProfileSection, "MaxRecDepth"), "4");
}

} // namespace
} // namespace ot
