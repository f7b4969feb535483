/*
 * Pins down how a TSzene behaves from outside: its defaults, the refraction value kept in the
 * profile, the numbering of its objects, unique names, and the binary script that animates it. The
 * script tests assemble bytes with ScriptBuilder, load them into a scene that already holds
 * objects of the same names, step through frames and compare what the scene writes. Names are
 * UTF-8 in memory and Windows-1252 in a script, so they are converted on load and save.
 */
#include "core/animation/anim_event_list.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "core/scene/user_prompt.h"
#include "platform/system/win_ini.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>

namespace ot {
namespace {

std::unique_ptr<TKoerper> Body(const char* name) {
    auto k = std::make_unique<TKoerper>();
    k->Name = name;
    return k;
}

// A fresh folder of the test's own: the same test of another build may run at the same time.
struct TempDir {
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ot-szene-XXXXXX").string();
        // mkdtemp replaces the six X in place, which is why it gets the string's own buffer. If it
        // fails, Path stays empty and the destructor removes nothing.
        if (::mkdtemp(pattern.data())) Path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!Path.empty()) std::filesystem::remove_all(Path, ec);
    }
    std::filesystem::path Path;
};

// Answers the name dialog from a list and records the messages.
struct ScriptedPrompt : TUserPrompt {
    // An empty optional stands for a cancelled dialog. Queue one answer per expected question,
    // since front() on an empty deque is undefined.
    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> presets, messages;
    std::optional<std::string> AskText(std::string_view title, std::string_view prompt,
                                       std::string_view preset) override {
        EXPECT_EQ(title, "Körperbezeichnung");
        EXPECT_EQ(prompt, "Bitte geben Sie eine eindeutige Bezeichnung für den Körper ein:");
        presets.emplace_back(preset);
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
    void ShowMessage(std::string_view caption, std::string_view text, TMessageIcon icon) override {
        EXPECT_EQ(caption, "Fehler");
        EXPECT_EQ(icon, TMessageIcon::Stop);
        messages.emplace_back(text);
    }
};

TEST(Szene, NewDesignerSceneAndItsRefractionSetting) {
    TempDir dir;
    auto profile = dir.Path / "WIN.INI";
    {
        TSzene scene("Scenova", profile);
        EXPECT_EQ(scene.Name, "Welt");
        EXPECT_EQ(scene.Camera.Name, "Kamera");
        ASSERT_EQ(scene.Lights.Size(), 1u);
        auto& light = static_cast<TLichtquelle&>(*scene.Lights.First());
        EXPECT_EQ(light.Name, "Lichtquelle 1");
        EXPECT_TRUE(light.Active);
        EXPECT_EQ(light.GetPosition(), TVektor(90, 90, 90));
        EXPECT_EQ(scene.AmbientColor, TVektor(0.25, 0.25, 0.25));
        EXPECT_EQ(scene.FrameCount, 15);
        EXPECT_EQ(scene.CurrentFrame, 0);
        EXPECT_EQ(scene.Refraction.Get(), 1.0); // the key is missing
        scene.Refraction.Set(1.333);
    }
    TWinIni reread(profile);
    EXPECT_EQ(reread.Get("Scenova", "WorldRefractionConstant", ""), "1.333000");
    // Read as a single-precision number; out of range or no number keeps 1.000293.
    for (auto [text, expected] :
         {std::pair{"1.333000", double(1.333f)}, {"  2.25xyz", 2.25}, {"11", 1.000293}, {"abc", 1.000293}}) {
        reread.Set("Scenova", "WorldRefractionConstant", text);
        ASSERT_TRUE(reread.Save());
        TSzene scene("Scenova", profile);
        // Exact comparison matters: 1.333f widened to double is not 1.333, so a double-precision
        // read would fail here. An unusable value gives 1.000293, whereas the missing key above
        // gave 1.0.
        EXPECT_EQ(scene.Refraction.Get(), expected) << text;
    }
    // Scenes that were not made by the designer write nothing.
    TSzene plain;
    EXPECT_EQ(plain.Name, "NoName");
    EXPECT_EQ(plain.Refraction.Get(), 1.000293);
}

TEST(Szene, NumberingLookupAndIterator) {
    TSzene scene;
    scene.Lights.Clear();
    EXPECT_EQ(scene.ObjectCount(), 1);
    EXPECT_EQ(scene.ObjectAt(1), &scene.Camera);
    EXPECT_EQ(scene.ObjectAt(0), nullptr);
    TSzeneIterator it(scene);
    EXPECT_EQ(it.Current(), &scene.Camera);

    scene.Lights.PushBack(std::make_unique<TLichtquelle>());
    TSzeneIterator lightsOnly(scene);
    EXPECT_EQ(lightsOnly.Current(), scene.Lights.First());
    lightsOnly.Next();
    EXPECT_EQ(lightsOnly.Current(), &scene.Camera);
    lightsOnly.Next();
    EXPECT_EQ(lightsOnly.Current(), nullptr);

    scene.AddBody(Body("A"));
    scene.AddBody(Body("Kugel"));
    // AddBody puts a new body in front, so Kugel, added last, gets number 1 and A moves to 2. The
    // light and the camera follow as 3 and 4.
    EXPECT_EQ(scene.ObjectAt(1)->Name, "Kugel");
    EXPECT_EQ(scene.ObjectAt(2)->Name, "A");
    EXPECT_EQ(scene.ObjectAt(3), scene.Lights.First());
    EXPECT_EQ(scene.ObjectAt(4), &scene.Camera);
    EXPECT_EQ(scene.ObjectAt(5), nullptr);
    EXPECT_EQ(scene.FindBody("kugel"), nullptr);
    EXPECT_EQ(scene.FindBody("Kugel"), scene.ObjectAt(1));
    scene.Camera.Name = "Kamera";
    EXPECT_EQ(scene.FindBody("Kamera"), nullptr);
    EXPECT_EQ(scene.FindObject("Kamera"), &scene.Camera);

    // Deleting a body hands its child to its parent; a body not in the scene is left alone.
    TKoerper* a = scene.FindBody("A");
    TKoerper* kugel = scene.FindBody("Kugel");
    scene.AddBody(Body("Kind"));
    TKoerper* child = scene.FindBody("Kind");
    // Builds the chain Kugel, A, Kind. Once A is deleted, Kind hangs directly under Kugel and two
    // of the three bodies remain; the pointer a must not be used after that.
    kugel->Hierarchy.AddChild(&a->Hierarchy);
    a->Hierarchy.AddChild(&child->Hierarchy);
    scene.DeleteBody(a);
    EXPECT_EQ(scene.Bodies.Size(), 2u);
    EXPECT_EQ(child->Hierarchy.Parent(), &kugel->Hierarchy);
    TKoerper stranger;
    scene.DeleteBody(&stranger);
    EXPECT_EQ(scene.Bodies.Size(), 2u);
}

TEST(Szene, UniqueNames) {
    TSzene scene;
    scene.AddBody(Body("Kugel 1"));
    scene.AddBody(Body("Kugel 3"));
    auto fresh = Body("Kugel");
    scene.MakeUniqueName(*fresh, "Kugel");
    EXPECT_EQ(fresh->Name, "Kugel 2");
    // An object does not clash with itself; the number is always added.
    scene.MakeUniqueName(*scene.FindBody("Kugel 1"), "Kugel");
    EXPECT_EQ(scene.FindBody("Kugel 1")->Name, "Kugel 1");
    scene.MakeUniqueName(*fresh, "Würfel");
    EXPECT_EQ(fresh->Name, "Würfel 1");
    // A base too long for the number is shortened so that the name fits its file field.
    scene.MakeUniqueName(*fresh, std::string(300, 'x') + "ä");
    // 249 characters plus the two of " 1" make 251, within the 255 that a script name may have.
    // The cut also drops the ä at the end.
    EXPECT_EQ(fresh->Name, std::string(249, 'x') + " 1");

    ScriptedPrompt prompt;
    // The first four answers are refused, each with a message: empty, already taken, 256
    // characters long, and a letter that Windows-1252 lacks. The fifth is accepted, which makes
    // five questions but four messages. The preset stays Körper instead of repeating the refused
    // text.
    prompt.answers = {std::string(), std::string("Kugel 3"), std::string(256, 'k'), std::string("Ω"),
                      std::string("Neu")};
    auto body = Body("");
    EXPECT_TRUE(scene.AskUniqueName(prompt, *body));
    EXPECT_EQ(body->Name, "Neu");
    EXPECT_EQ(prompt.presets, (std::vector<std::string>(5, "Körper")));
    const std::string unstorable = "Die Bezeichnung enthält Zeichen, die sich nicht speichern lassen!";
    EXPECT_EQ(prompt.messages, (std::vector<std::string>{"Leere Eingabe!", "Bezeichnung existiert bereits!",
                                                         unstorable, unstorable}));
    prompt.answers = {std::nullopt};
    EXPECT_FALSE(scene.AskUniqueName(prompt, *body));
    EXPECT_EQ(body->Name, "Neu");
}

// Builds a script block by hand, as an independent writer would.
struct ScriptBuilder {
    TBinaryWriter out;
    // Layout of a script: eight bytes of magic, a 16-bit frame count, the object blocks, and a
    // closing byte 1.
    explicit ScriptBuilder(std::int16_t frames) {
        out.WriteBytes(std::string_view("SCR 1.00"));
        out << frames;
    }
    // An object block is the tag 2, a 16-bit length, the name without terminator, its events and a
    // byte 1. Nothing is converted, so the caller passes Windows-1252 bytes.
    ScriptBuilder& Object(std::string_view cp1252Name) {
        out << std::uint8_t{2} << static_cast<std::uint16_t>(cp1252Name.size());
        out.WriteBytes(cp1252Name);
        return *this;
    }
    ScriptBuilder& Event(std::uint8_t tag, std::int16_t s, std::int16_t e, TVektor v) {
        out << tag << s << e << v.a << v.b << v.c;
        return *this;
    }
    // The same byte closes an object and the whole script, so a complete script with an object
    // ends in two of them.
    ScriptBuilder& End() {
        out << std::uint8_t{1};
        return *this;
    }
};

TEST(SzeneScript, LoadsStepsAndWritesBack) {
    TSzene scene;
    scene.AddBody(Body("Würfel"));
    scene.Camera.Name = "Kamera";
    ScriptBuilder b(10);
    // \xFC is ü in Windows-1252, and the r after it is no hex digit, so the escape ends there.
    // Loading has to match it to the UTF-8 name.
    b.Object("W\xFCrfel").Event(3, 0, 10, {10, 0, 0}).End();
    // No object has this name; its events must be passed over without failing the load.
    b.Object("Niemand").Event(5, 0, 4, {1, 0, 0}).End();
    b.Object("Kamera").Event(3, 2, 6, {0, 8, 0}).End();
    b.Object("").End(); // an empty name is read as such and names no object
    b.End();
    ASSERT_TRUE(scene.LoadScriptBytes(b.out.Bytes()));
    EXPECT_EQ(scene.FrameCount, 10);
    TKoerper* body = scene.FindBody("Würfel");
    ASSERT_NE(body->Animation, nullptr);

    struct Log : TFrameObserver {
        int moving = 0, changed = 0;
        void ObjectMoving(TKoerper&) override { ++moving; }
        void FrameChanged() override { ++changed; }
    } log;
    scene.SetScriptWindow(&log);
    scene.SetFrame(5);
    // The shift of 10 spans frames 0 to 10, so frame 5 has half of it.
    EXPECT_NEAR(body->Frame.Origin.a, 5, 1e-12);
    EXPECT_EQ(log.moving, 4);
    EXPECT_EQ(log.changed, 1);
    scene.SetFrame(10); // outside 0..9
    scene.SetFrame(-1);
    // A frame out of range is ignored, not clamped: clamping would have given 9 and then 0.
    EXPECT_EQ(scene.CurrentFrame, 5);
    scene.SetFrame(9);
    EXPECT_NEAR(body->Frame.Origin.a, 9, 0.01);
    scene.SetFrame(0);
    // Compared exactly, so going back to frame 0 must leave no rounding remainder. The camera is
    // unshifted here as well, because its event starts at frame 2.
    EXPECT_EQ(body->Frame.Origin, TVektor());
    EXPECT_EQ(scene.Camera.GetPosition().b, 100);

    // Written in scene order with the names in the file's encoding; read back the same.
    scene.SetFrame(7);
    auto bytes = scene.ScriptBytes();
    EXPECT_EQ(scene.CurrentFrame, 7);
    TSzene other;
    other.AddBody(Body("Würfel"));
    other.Camera.Name = "Kamera";
    ASSERT_TRUE(other.LoadScriptBytes(bytes));
    // Compared with the first scene's output and not with b, which also holds blocks for names the
    // scene lacks.
    EXPECT_EQ(other.ScriptBytes(), bytes);
    EXPECT_EQ(other.FindBody("Würfel")->Animation->Translations().First()->Value, TVektor(10, 0, 0));

    // log is declared after scene and so destroyed first; the scene must let go of it before that.
    scene.SetScriptWindow(nullptr);
    scene.SetFrame(0);
    scene.ClearAnimation();
    EXPECT_EQ(body->Animation, nullptr);
    EXPECT_EQ(scene.FrameCount, 15);
}

TEST(SzeneScript, RefusesBrokenScripts) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    auto make = [](auto build) {
        ScriptBuilder b(10);
        build(b);
        return b.out.Bytes();
    };
    std::vector<Case> cases = {
        {"wrong magic",
         [] {
             auto v = ScriptBuilder(10).End().out.Bytes();
             // Index 4 is the digit 1 in "SCR 1.00"; the rest of the script stays valid.
             v[4] = 'X';
             return v;
         }()},
        {"no frames", make([](ScriptBuilder& b) {
             b.out = TBinaryWriter();
             b.out.WriteBytes(std::string_view("SCR 1.00"));
         })},
        {"zero frames", [] { return ScriptBuilder(0).End().out.Bytes(); }()},
        {"negative frames", [] { return ScriptBuilder(-3).End().out.Bytes(); }()},
        {"unknown object tag", make([](ScriptBuilder& b) { b.out << std::uint8_t{7}; })},
        {"missing end", make([](ScriptBuilder& b) { b.Object("A").Event(3, 0, 1, {}).End(); })},
        {"name longer than 255", make([](ScriptBuilder& b) {
             // The length and the 256 bytes agree and both closing bytes follow, so the name's
             // length is the only thing wrong.
             b.out << std::uint8_t{2} << std::uint16_t{256};
             b.out.WriteBytes(std::string(256, 'a'));
             b.End().End();
         })},
        {"NaN value", make([](ScriptBuilder& b) {
             b.Object("A").Event(4, 0, 1, {1, NAN, 1}).End().End();
         })},
        {"factor zero", make([](ScriptBuilder& b) {
             b.Object("A").Event(4, 0, 1, {0, 1, 1}).End().End();
         })},
    };
    for (const Case& c : cases) {
        TSzene scene;
        scene.AddBody(Body("A"));
        EXPECT_FALSE(scene.LoadScriptBytes(c.bytes)) << c.what;
        // A refused script must not leave its 0 or -3 behind as the frame count.
        EXPECT_GE(scene.FrameCount, 1) << c.what;
    }
    // Every cut of a good script fails cleanly.
    auto good = make([](ScriptBuilder& b) {
        b.Object("A").Event(3, 0, 1, {1, 2, 3}).Event(5, 1, 4, {0, 1, 0}).End().End();
    });
    // The full length is left out because it would load. Even the longest cut lacks the byte that
    // closes the script.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        TSzene scene;
        scene.AddBody(Body("A"));
        EXPECT_FALSE(scene.LoadScriptBytes(std::span(good.data(), cut))) << cut;
    }
}

TEST(SzeneScript, SaveFailureLeavesTheFileAndTheFrame) {
    TempDir dir;
    TSzene scene;
    scene.AddBody(Body("A"));
    ScriptBuilder b(10);
    b.Object("A").Event(3, 0, 9, {9, 0, 0}).End().End();
    ASSERT_TRUE(scene.LoadScriptBytes(b.out.Bytes()));
    scene.SetFrame(7);
    auto path = dir.Path / "a.scr";
    ASSERT_TRUE(scene.SaveScript(path));
    EXPECT_EQ(ReadFileBytes(path), scene.ScriptBytes());
    // A name the file cannot hold fails the save before the file is touched.
    scene.FindBody("A")->Name = "日本";
    EXPECT_FALSE(scene.SaveScript(path));
    // The file still holds the first save. That one equals b byte for byte, since A is the only
    // animated object and the scene writes the same layout.
    EXPECT_EQ(ReadFileBytes(path), b.out.Bytes());
    EXPECT_FALSE(scene.SaveScript(dir.Path / "missing" / "b.scr"));
    EXPECT_EQ(scene.CurrentFrame, 7);
}

} // namespace
} // namespace ot
