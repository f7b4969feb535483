// The designer's dialogs over the scene and the settings: scene info and parameters, body
// hierarchy and body choice, paths, ambient light, the circle parameter, and their parts (the
// colour picker, the real-number edit, the forwarding dialog).

#include "core/mesh/netz_koerper.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "core/settings/program_settings.h"
#include "designer/shell/ambient_dialog.h"
#include "designer/shell/color_picker.h"
#include "designer/shell/forward_dialog.h"
#include "designer/shell/koerper_hierarchie_dialog.h"
#include "designer/shell/koerper_wahl_dialog.h"
#include "designer/shell/kreis_parameter_dialog.h"
#include "designer/shell/pfade_dialog.h"
#include "designer/shell/real_edit.h"
#include "designer/shell/szenen_info_dialog.h"
#include "designer/shell/szenen_parameter_dialog.h"
#include "platform/system/data_files.h"
#include "resources/scenova/scenova_dialogs.h"
#include "tests/designer/shell/dialog_checks.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace ot {
namespace {

using test::TDialogDriver;
using test::TJourney;

class SceneDialogs : public ::testing::Test {
protected:
    void SetUp() override { test::UseDesignerResources(); }
    TJourney J;
};

// The reference is taken before the pointer is moved away. It stays valid because the body itself
// does not move, and the scene owns it from then on. New bodies come first in the scene's list, as
// the body choice test shows.
TKoerper& AddBody(TSzene& scene, const char* name) {
    auto body = std::make_unique<TNetzKoerper>();
    body->Name = name;
    TKoerper& b = *body;
    scene.AddBody(std::move(body));
    return b;
}

// ---- colour picker

const TDialogDef& PickerDef() {
    // Built at the first call and kept until the program ends, so dialogs may go on referring to
    // it.
    static const TDialogDef def{"FARBE", "Farbe", Column({scenova::ColorPickerArea(101), OkCancelRow()})};
    return def;
}

// A dialog with one picker that notes the notices it receives. Heard keeps one entry for each
// message, so a test can check how many came as well as from which picker.
class TPickerDialog : public TDialog {
public:
    TPickerDialog() : TDialog(nullptr, PickerDef()), Picker(*this, 101, "RGB-Werte") {
        On<TColorChangedMsg>(&TPickerDialog::Changed);
    }
    // The message carries the id of the picker, which lets a dialog with two of them, like the
    // ambient light dialog, tell them apart.
    void Changed(const TColorChangedMsg& m) { Heard.push_back(m.Picker); }
    TColorPicker Picker;
    std::vector<int> Heard;
};

// The parts of a picker are numbered from a hundred times its own id: picker 101 has its first bar
// at 10101, and picker 102 has it at 10201.
constexpr int RedBar = 10101, GreenBar = 10102, BlueBar = 10103, RedValue = 10104, Swatch = 10107;

TEST_F(SceneDialogs, ColorPickerRoundsChannelsClampsLinkedBarsAndTellsOnlyOfTheUser) {
    EXPECT_EQ(TColorPicker::Channel(0), 0);
    EXPECT_EQ(TColorPicker::Channel(50), 128) << "127.5 rounds up";
    EXPECT_EQ(TColorPicker::Channel(100), 255);

    TPickerDialog dlg;
    // Colours go in as per cent and are shown as channels: 90 gives 229.5 and rounds to 230, 95
    // gives 242.25 and becomes 242, and 20 gives exactly 51.
    dlg.Picker.SetColor(90, 95, 20);
    J.Expect("Farbe", [&](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Text(101), "RGB-Werte");
        EXPECT_EQ(d.Text(RedValue), "90");
        EXPECT_EQ(d.FillColor(RedValue), Colors::Red);
        EXPECT_EQ(d.TextColor(RedValue), Colors::Aqua);
        EXPECT_EQ(d.FillColor(Swatch), (TColor{230, 242, 51}));
        J.Settle();
        EXPECT_TRUE(dlg.Heard.empty()) << "setting the colour from code tells nothing";

        dlg.Picker.SetLinked(true);
        // Linked bars move by the same distance. Red goes from 90 to 100, so green would go from
        // 95 to 105 and stops at 100, while blue goes from 20 to 30.
        d.ScrollTo(RedBar, 100);
        EXPECT_EQ(d.ScrollPos(GreenBar), 100) << "clamped, not 105";
        EXPECT_EQ(d.ScrollPos(BlueBar), 30);
        EXPECT_EQ(d.Text(RedValue), "100");
        // 30 per cent of 255 is 76.5, which rounds up to 77.
        EXPECT_EQ(d.FillColor(Swatch), (TColor{255, 255, 77}));
        EXPECT_TRUE(dlg.Heard.empty()) << "the move is posted, heard after the bar's own handling";
        J.Settle();
        // The round brackets matter: they make ten entries of 101, one for each step from 90 to
        // 100. With braces the vector would hold just the two numbers.
        EXPECT_EQ(dlg.Heard, (std::vector<int>(10, 101))) << "one notice per step of the thumb";

        dlg.Picker.SetLinked(false);
        d.ScrollTo(BlueBar, 28);
        EXPECT_EQ(d.ScrollPos(GreenBar), 100) << "unlinked bars move alone";
        // The unlinked move has posted notices as well. They are delivered and dropped here, so
        // that the next check counts the one from Reset alone.
        J.Settle();
        dlg.Heard.clear();
        dlg.Picker.Reset();
        // There is no Settle between Reset and this check, so a notice that was merely posted
        // would not be in the list yet.
        EXPECT_EQ(dlg.Heard, std::vector<int>{101}) << "reset tells at once";
        EXPECT_EQ(dlg.Picker.GetColor(), (TPercentColor{50, 50, 50}));
        EXPECT_EQ(d.FillColor(Swatch), (TColor{128, 128, 128}));
        d.Click(1);
    });
    dlg.Execute();
}

// ---- real-number edit and forwarding dialog

const TDialogDef& EditDef() {
    static const TDialogDef def{"ZAHL", "Zahl",
                                Column({EditField(101), PushButton(105, "&Weiter"), OkCancelRow()})};
    return def;
}

TEST_F(SceneDialogs, RealEditReadsTheLeadingNumberInSinglePrecision) {
    // The dialog is never executed. Text can be set and read through it without a window being
    // shown.
    TDialog dlg(nullptr, EditDef());
    TRealEdit edit(dlg, 101, 256);
    struct TCase {
        const char* Text;
        std::optional<double> Value;
    };
    // Leading blanks are skipped and reading stops at the first character that does not belong to
    // the number, so "7x" gives 7. A text without a number gives no value rather than 0, and so do
    // nan and inf, although the C library's conversion would take them.
    const TCase cases[] = {
        {"2.5", 2.5},          {"7x", 7.0},           {"  -3.25e1", -32.5},   {"0.1", double(0.1f)},
        {"", std::nullopt},    {"abc", std::nullopt}, {"1e39", std::nullopt}, // beyond single precision
        {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const auto& c : cases) {
        dlg.SetText(101, c.Text);
        EXPECT_EQ(edit.GetValue(), c.Value) << '"' << c.Text << '"';
    }
    EXPECT_NE(edit.GetValue().value_or(0), 0.1);
}

// A target that notes each command as 1000 plus its id, so that 1105 in the shared log is the
// target's entry and 105 the dialog's.
class TLogWindow : public TWindow {
public:
    explicit TLogWindow(std::vector<int>& log) : TWindow(nullptr, "Ziel"), Log(log) {
        // The id is captured by value, because the loop variable is gone by the time a command
        // arrives.
        for (int id : {1, 2, 105}) OnCommand(TCommandId{id}, [this, id] { Log.push_back(1000 + id); });
    }
    std::vector<int>& Log;
};

class TLoggingForwardDialog : public TForwardDialog {
public:
    explicit TLoggingForwardDialog(std::vector<int>& log) : TForwardDialog(nullptr, EditDef()), Log(log) {
        OnCommand(TCommandId{105}, [this] { Log.push_back(105); });
    }
    // The entry is written before the base class runs, so the dialog's 1 stands in the log ahead
    // of the target's 1001.
    void Ok() override {
        Log.push_back(1);
        TForwardDialog::Ok();
    }
    std::vector<int>& Log;
};

TEST_F(SceneDialogs, ForwardDialogPassesEveryCommandOnAfterItsOwnHandling) {
    std::vector<int> log;
    TLogWindow target(log);
    TLoggingForwardDialog dlg(log);
    // Execute returns only when the dialog is closed, so what the user does is prepared
    // beforehand. The last click must close the dialog.
    J.Expect("Zahl", [](TDialogDriver& d) {
        d.Click(105);
        d.Click(1);
    });
    EXPECT_EQ(dlg.Execute(), IdOk);
    EXPECT_EQ(log, (std::vector<int>{105, 1})) << "without a target a plain dialog";

    log.clear();
    dlg.SetTarget(&target);
    EXPECT_EQ(dlg.GetTarget(), &target);
    J.Expect("Zahl", [](TDialogDriver& d) {
        d.Click(105);
        d.Click(1);
    });
    EXPECT_EQ(dlg.Execute(), IdOk);
    // Every command appears in pairs, first the dialog's own handling and then the target's. The
    // pair for 105 is complete before OK is handled, and OK still closes the dialog with IdOk.
    EXPECT_EQ(log, (std::vector<int>{105, 1105, 1, 1001}));
}

// ---- scene info and scene parameters

TEST_F(SceneDialogs, SceneInfoShowsNameRefractionAndSize) {
    TSzene empty;
    J.Expect("Szeneninfo", [](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Text(101), "NoName");
        EXPECT_EQ(d.Text(102), "1.000293");
        // A new scene already holds a light and a camera, but the counts leave them out and stay
        // at 0.
        for (int id : {111, 112, 113, 114}) EXPECT_EQ(d.Text(id), "0");
        d.Escape();
    });
    EXPECT_EQ(TSzenenInfoDialog(nullptr, empty).Execute(), IdCancel);

    TSzene scene;
    auto body = std::make_unique<TNetzKoerper>();
    // One body with two nets, each a box at a different place. The two boxes are alike, so each
    // supplies half of the last two counts: 12 of the 24 and 8 of the 16.
    for (double x : {0.0, 5.0})
        body->AppendNets(std::make_unique<TNetz>())->AddBox({x, 0, 0}, {x + 1, 1, 1}, false);
    scene.AddBody(std::move(body));
    scene.Refraction.Set(1);
    EXPECT_EQ(TSzenenInfoDialog::Count(scene), (TSzenenInfoDialog::TCounts{1, 2, 24, 16}))
        << "the lights and the camera are no bodies";
    J.Expect("Szeneninfo", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(102), "1.000000");
        EXPECT_EQ(d.Text(113), "24");
        d.Click(2);
    });
    TSzenenInfoDialog(nullptr, scene).Execute();
}

TEST_F(SceneDialogs, SceneInfoStoresNothingUntilEveryFieldPassed) {
    struct TCase {
        const char* Name;
        const char* Refraction;
        const char* Title;   // of the refusal; null: accepted
        const char* Message; // its text
    };
    // Both ends of the range, 1 and 10, are accepted, and 0.99 and 10.01 are the nearest refusals.
    // "1.5abc" passes because only the leading number is read. The refused rows keep one of the
    // two fields acceptable, so a dialog that stored field by field would be caught.
    const TCase cases[] = {
        {"Hof", "1", nullptr, nullptr},
        {"Hof", "10", nullptr, nullptr},
        {"Hof", "1.5abc", nullptr, nullptr},
        {"Hof", "0.99", "Fehler", "Brechzahl muß zwischen 1.0 und 10.0 liegen!"},
        {"Hof", "10.01", "Fehler", "Brechzahl muß zwischen 1.0 und 10.0 liegen!"},
        {"Hof", "x", "Eingabefehler", "gültige Zahl"},
        {"Hof", "", "Eingabefehler", "gültige Zahl"},
        {"", "2", "Fehler", "Leere Eingabe!"},
        {"Łódź", "2", "Fehler", "nicht speichern"},
    };
    for (const auto& c : cases) {
        TSzene scene;
        scene.Name = "Alt";
        J.Expect("Szeneninfo", [&](TDialogDriver& d) {
            d.Fill(101, c.Name);
            d.Fill(102, c.Refraction);
            if (c.Title) {
                // The message box opens while the click on OK is still being handled, so its
                // answer is prepared before the click.
                J.ExpectMessage(c.Title, c.Message);
                d.Click(1);
                EXPECT_TRUE(d.Widget()->isVisible()) << "stays open after " << c.Message;
                // The refusal leaves the dialog open, and Execute would not return unless it is
                // cancelled here.
                d.Click(2);
            } else {
                d.Enter();
            }
        });
        int result = TSzenenInfoDialog(nullptr, scene).Execute();
        EXPECT_TRUE(J.AllExpectationsMet());
        if (c.Title) {
            EXPECT_EQ(result, IdCancel);
            EXPECT_EQ(scene.Name, "Alt") << "nothing stored before every field passed: " << c.Refraction;
            EXPECT_DOUBLE_EQ(scene.Refraction.Get(), TLuftbrechungszahl::Default);
        } else {
            EXPECT_EQ(result, IdOk);
            EXPECT_EQ(scene.Name, "Hof");
            // atof also stops at the first character that is not part of the number, so "1.5abc"
            // gives 1.5. The accepted values 1, 10 and 1.5 are exact in single precision, so no
            // rounding enters the comparison.
            EXPECT_DOUBLE_EQ(scene.Refraction.Get(), std::atof(c.Refraction));
        }
    }
}

TEST_F(SceneDialogs, SceneParametersCheckTheRefractionFirstAndTakeAnEmptyName) {
    TSzene scene;
    J.Expect("Szenenparameter", [&](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Text(101), "1.000293");
        EXPECT_EQ(d.Text(102), "NoName");
        d.Fill(101, "abc");
        // The name is emptied before the first click on OK, yet both refusals concern the
        // refraction. The empty name is no obstacle here, unlike in the scene info dialog.
        d.Fill(102, "");
        J.ExpectMessage("Eingabefehler", "");
        d.Click(1);
        d.Fill(101, "11");
        J.ExpectMessage("Fehler", "Brechzahl muß zwischen 1.0 und 10.0 liegen!");
        d.Click(1);
        // Two attempts have failed by now, and the name in the scene is still the old one.
        EXPECT_EQ(scene.Name, "NoName");
        d.Fill(101, "1.33");
        d.Click(1);
    });
    EXPECT_EQ(TSzenenParameterDialog(nullptr, scene).Execute(), IdOk);
    EXPECT_EQ(scene.Name, "");
    // The value passes through single precision, so it equals 1.33f and not the double 1.33.
    EXPECT_DOUBLE_EQ(scene.Refraction.Get(), double(1.33f));
}

// ---- body hierarchy

TEST_F(SceneDialogs, HierarchyHangsMovesUpAndUnhooksObjects) {
    TSzene scene; // one light, the camera "Kamera"
    scene.Camera.Name = "Kamera";
    scene.Lights.First()->Name = "licht";
    TKoerper& c = AddBody(scene, "C");
    TKoerper& b = AddBody(scene, "B");
    TKoerper& a = AddBody(scene, "A");
    const std::vector<std::string> all{"A", "B", "C", "Kamera", "licht"};
    // Reads the children from the scene's objects and not from the dialog's lists. The buttons
    // change the scene at once, so this can be checked while the dialog is still open.
    auto children = [](TKoerper& o) {
        std::vector<TKoerper*> out;
        for (auto* n : o.Hierarchy.ChildNodes()) out.push_back(&n->Object());
        return out;
    };

    J.Expect("Körperhierarchie", [&](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Items(101), all) << "sorted, letter case aside";
        for (int id : {102, 103, 104}) EXPECT_TRUE(d.Items(id).empty());
        EXPECT_FALSE(d.IsEnabled(107));
        EXPECT_FALSE(d.IsEnabled(105)) << "the arrows have no task";
        EXPECT_FALSE(d.IsEnabled(106));

        d.Select(101, 0); // A
        EXPECT_EQ(d.Text(132), "A");
        EXPECT_EQ(d.Items(104), (std::vector<std::string>{"B", "C", "Kamera", "licht"}));
        EXPECT_EQ(d.SelectedIndex(104), 0);
        EXPECT_FALSE(d.IsEnabled(107)) << "enabled only by the user's choice in the free list";
        EXPECT_FALSE(d.IsEnabled(108)) << "nothing is above level 1";
        d.Select(104, 0); // B
        EXPECT_TRUE(d.IsEnabled(107));
        // Hangs the choice from the free list under the object chosen last in a level list. B
        // thereby leaves the top level and shows up on level 2.
        d.Click(107);
        EXPECT_EQ(children(a), std::vector<TKoerper*>{&b});
        EXPECT_EQ(d.Items(101), (std::vector<std::string>{"A", "C", "Kamera", "licht"}));
        EXPECT_EQ(d.Items(102), std::vector<std::string>{"B"});

        // C under B: choose B on level 2, hang C under it; C appears on level 3.
        d.Select(102, 0);
        EXPECT_EQ(d.Text(133), "B");
        EXPECT_EQ(d.Items(104), (std::vector<std::string>{"C", "Kamera", "licht"}))
            << "the root of B's own tree is no candidate";
        d.Select(104, 0);
        d.Click(107);
        EXPECT_EQ(children(b), std::vector<TKoerper*>{&c});
        EXPECT_EQ(d.Items(103), std::vector<std::string>{"C"});

        // "Zurückstufen" on C (level 3) makes it a child of A.
        d.Select(103, 0);
        EXPECT_TRUE(d.IsEnabled(108));
        // C moves up one level by changing its parent from B to B's own parent A. It is added
        // behind B among A's children.
        d.Click(108);
        EXPECT_EQ(children(a), (std::vector<TKoerper*>{&b, &c}));
        EXPECT_TRUE(children(b).empty());
        EXPECT_EQ(d.Items(102), (std::vector<std::string>{"B", "C"}));

        // "Aushängen" on B (level 2) makes it top-level again, and the hierarchy stays acyclic.
        d.Select(102, 0);
        // B goes to the top level alone. C became its sibling in the step before and stays under
        // A.
        d.Click(109);
        EXPECT_EQ(b.Hierarchy.Parent(), nullptr);
        EXPECT_EQ(children(a), std::vector<TKoerper*>{&c});
        EXPECT_EQ(d.Items(101), (std::vector<std::string>{"A", "B", "Kamera", "licht"}));
        d.Click(1);
    });
    TKoerperHierarchieDialog(nullptr, scene).Execute();
    // C now hangs directly under the top-level A. The top counts as 1, so the result is 2.
    EXPECT_EQ(TKoerperHierarchieDialog::HierarchyDepth(c), 2);
}

TEST_F(SceneDialogs, HierarchyMovesALevelTwoObjectToTheTopAndLetsLevelFourGoUnseen) {
    TSzene scene;
    TKoerper& d4 = AddBody(scene, "D");
    TKoerper& c3 = AddBody(scene, "C");
    TKoerper& b2 = AddBody(scene, "B");
    TKoerper& a1 = AddBody(scene, "A");
    // The chain A, B, C, D is built before the dialog opens, since its three level lists could not
    // show the lowest link.
    a1.Hierarchy.AddChild(&b2.Hierarchy);
    b2.Hierarchy.AddChild(&c3.Hierarchy);
    c3.Hierarchy.AddChild(&d4.Hierarchy); // level 4: no list shows it
    J.Expect("Körperhierarchie", [&](TDialogDriver& d) {
        d.Select(101, 0);
        d.Select(102, 0);
        EXPECT_EQ(d.Items(103), std::vector<std::string>{"C"});
        // B's parent A has no parent of its own, so moving up one level makes B a top-level
        // object. The links below B are left alone, which keeps C and D with it.
        d.Click(108); // B to the top, with C and D
        EXPECT_EQ(b2.Hierarchy.Parent(), nullptr);
        EXPECT_EQ(c3.Hierarchy.Parent(), &b2.Hierarchy);
        EXPECT_TRUE(d.Items(102).empty());
        EXPECT_EQ(d.SelectedIndex(102), -1);
        d.Click(1);
    });
    TKoerperHierarchieDialog(nullptr, scene).Execute();
}

// ---- body choice

TEST_F(SceneDialogs, BodyChoiceFindsByNameBodiesFirst) {
    TSzene scene;
    scene.Camera.Name = "Kamera";
    // The light shares its name with a body on purpose, so that a choice by name alone is
    // ambiguous.
    scene.Lights.First()->Name = "Zwilling";
    AddBody(scene, "Kiste");
    TKoerper& twin = AddBody(scene, "Zwilling");

    J.Expect("Körperwahl", [](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Items(101), (std::vector<std::string>{"Zwilling", "Kiste"})) << "bodies in list order";
        // The first entry is selected from the start, but after Cancel, Chosen() still returns
        // null.
        EXPECT_EQ(d.SelectedIndex(101), 0);
        d.Click(2);
    });
    TKoerperWahlDialog bodies(nullptr, scene, false);
    EXPECT_EQ(bodies.Execute(), IdCancel);
    EXPECT_EQ(bodies.Chosen(), nullptr);

    J.Expect("Körperwahl", [](TDialogDriver& d) {
        // With the third argument true, the lights and then the camera follow the bodies, so the
        // same name stands at 0 and at 2.
        EXPECT_EQ(d.Items(101), (std::vector<std::string>{"Zwilling", "Kiste", "Zwilling", "Kamera"}));
        d.Select(101, 2); // the light's entry
        d.Click(1);
    });
    TKoerperWahlDialog all(nullptr, scene, true);
    EXPECT_EQ(all.Execute(), IdOk);
    EXPECT_EQ(all.Chosen(), &twin) << "a name stands for the body before the light";

    TSzene none;
    J.Expect("Körperwahl", [](TDialogDriver& d) {
        EXPECT_TRUE(d.Items(101).empty());
        d.Click(1);
    });
    TKoerperWahlDialog empty(nullptr, none, false);
    // With nothing to choose from, OK still returns IdOk. A caller must therefore check Chosen()
    // for null and not rely on the result alone.
    EXPECT_EQ(empty.Execute(), IdOk);
    EXPECT_EQ(empty.Chosen(), nullptr);
}

// ---- paths

class TEnvironment {
public:
    // Sets a variable for as long as the object lives. The old value is copied first, because the
    // pointer from getenv may become invalid once setenv runs.
    TEnvironment(const char* name, const std::string& value) : Name(name) {
        if (const char* old = std::getenv(name)) Old = old;
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again instead of being set to an empty value,
    // which other code could tell apart.
    ~TEnvironment() {
        if (Old)
            ::setenv(Name, Old->c_str(), 1);
        else
            ::unsetenv(Name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* Name;
    std::optional<std::string> Old;
};

// The stream is closed at the end of its statement, so the file exists in full before its
// permissions change. Only with executable set does the owner get the right to run it.
void Touch(const std::filesystem::path& path, bool executable = false) {
    std::ofstream(path) << "x";
    if (executable) std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

TEST_F(SceneDialogs, PathsRefuseTheFirstMissingFileAndStoreNothing) {
    auto dir = J.TempDir();
    Touch(dir / "vorschau.szn");
    Touch(dir / "lager.ofb");
    TProgramSettings settings;
    settings.Previewszene = (dir / "vorschau.szn").string();
    settings.StandardMaterialbibliothek = (dir / "lager.ofb").string();
    settings.MappingbitmapsPfad = "\\";
    settings.Bitmapviewer = (dir / "betrachter").string(); // no such program

    struct TCase {
        int Field;
        std::string Text;
        const char* Message;
    };
    // The viewer in the settings does not exist in any of these cases, yet the scene and the
    // library are named first when they are at fault. The viewer is therefore checked after them.
    // In the first row all else is in order and its turn comes. The last row also names no
    // existing program, but is refused for its character, so that check precedes the search.
    const TCase cases[] = {
        {104, settings.Bitmapviewer, "Bitmapviewer kann nicht gefunden werden!"},
        {101, "", "Previewszene kann nicht gefunden werden!"},
        {101, dir.string(), "Previewszene kann nicht gefunden werden!"}, // a folder is no scene
        {102, (dir / "fehlt.ofb").string(), "Materialbibliothek kann nicht gefunden werden!"},
        // Found, but WIN.INI's Windows-1252 cannot hold the name: refused here, not lost at the end.
        {101, (dir / "vorschau\u0142.szn").string(),
         "Der Eintrag enthält ein Zeichen, das WIN.INI nicht speichern kann!"},
        {104, (dir / "betrachter\u0142").string(),
         "Der Eintrag enthält ein Zeichen, das WIN.INI nicht speichern kann!"},
    };
    // This file really exists, so the refusal can only come from its name.
    Touch(dir / "vorschau\u0142.szn");
    for (const auto& c : cases) {
        J.Expect("Verzeichnisse und Defaultdateien", [&](TDialogDriver& d) {
            test::ExpectNothingClipped(d);
            EXPECT_EQ(d.Text(101), settings.Previewszene);
            EXPECT_EQ(d.Text(103), "\\");
            EXPECT_FALSE(d.IsEnabled(103));
            d.Fill(c.Field, c.Text);
            J.ExpectMessage("Fehler", c.Message);
            d.Click(1);
            // OK was refused and left the dialog open. Cancel closes it, and the settings must be
            // as before for the next case.
            d.Click(2);
        });
        EXPECT_EQ(TPfadeDialog(nullptr, &settings).Execute(), IdCancel);
        EXPECT_TRUE(J.AllExpectationsMet());
        EXPECT_EQ(settings.Previewszene, (dir / "vorschau.szn").string()) << "nothing stored";
        EXPECT_EQ(settings.StandardMaterialbibliothek, (dir / "lager.ofb").string());
    }
}

TEST_F(SceneDialogs, PathsAcceptTheDefaultSettingsOnAFreshAccount) {
    // A fresh account: no user data yet, the shipped copies beside the program, the viewer on
    // the PATH, and a current folder that holds none of them.
    auto root = J.TempDir();
    auto shipped = root / "share", bin = root / "bin", work = root / "work";
    for (const auto& d : {shipped, bin, work}) std::filesystem::create_directories(d);
    Touch(shipped / "preview.szn");
    Touch(shipped / "standard.ofb");
    // The program is called pixoram while the setting says pixoram.exe, so the search has to
    // manage without the extension.
    Touch(bin / "pixoram", true);
    TEnvironment data("XDG_DATA_HOME", (root / "data").string());
    TEnvironment path("PATH", bin.string());
    SetShippedDataDirectory(shipped);
    // The current folder belongs to the whole process and is put back by hand at the end. An
    // ASSERT in between would return early and leave later tests in the temporary folder, so the
    // checks are EXPECTs.
    auto here = std::filesystem::current_path();
    std::filesystem::current_path(work);

    TProgramSettings defaults(root / "WIN.INI");
    defaults.SetWriteBack(false);
    J.Expect("Verzeichnisse und Defaultdateien", [](TDialogDriver& d) {
        EXPECT_EQ(d.Text(101), "preview.szn");
        EXPECT_EQ(d.Text(104), "pixoram.exe");
        d.Click(1);
    });
    EXPECT_EQ(TPfadeDialog(nullptr, &defaults).Execute(), IdOk);
    EXPECT_EQ(defaults.Previewszene, "preview.szn") << "the name stays as the user wrote it";
    EXPECT_EQ(defaults.Bitmapviewer, "pixoram.exe");

    std::filesystem::current_path(here);
    SetShippedDataDirectory({});
}

// ---- ambient light and background

TEST_F(SceneDialogs, AmbientDialogShowsRoundedPerCentAndStoresOnlyOnOk) {
    TSzene scene;
    scene.AmbientColor = {0.25, 0.996, 0};
    scene.World.SetColor(0.5, 0.125, 1);
    J.Expect("Ambientes Licht / Hintergrund", [](TDialogDriver& d) {
        test::ExpectNothingClipped(d);
        EXPECT_EQ(d.Text(101), "Ambient");
        EXPECT_EQ(d.Text(102), "Hinterg.");
        EXPECT_EQ(d.ScrollPos(10101), 25);
        EXPECT_EQ(d.ScrollPos(10102), 100);
        EXPECT_EQ(d.ScrollPos(10203), 100);
        EXPECT_EQ(d.ScrollPos(10202), 13) << "12.5 rounds up";
        // The bar is moved before Escape, so there is a change for Cancel to drop.
        d.ScrollTo(10201, 60);
        d.Escape();
    });
    EXPECT_EQ(TAmbientDialog(nullptr, scene).Execute(), IdCancel);
    EXPECT_EQ(scene.World.GetColor().a, 0.5) << "Cancel changes nothing";

    J.Expect("Ambientes Licht / Hintergrund", [](TDialogDriver& d) {
        d.ScrollTo(10201, 60);
        d.Click(1);
    });
    EXPECT_EQ(TAmbientDialog(nullptr, scene).Execute(), IdOk);
    EXPECT_DOUBLE_EQ(scene.AmbientColor.a, 0.25);
    // OK stores the rounded per cent on show, even for bars nobody moved: 0.996 was shown as 100
    // and comes back as 1.0, and 0.125 was shown as 13 and comes back as 0.13. A value like 0.25,
    // a whole number of per cent, survives unchanged.
    EXPECT_DOUBLE_EQ(scene.AmbientColor.b, 1.0);
    EXPECT_DOUBLE_EQ(scene.World.GetColor().a, 0.6);
    EXPECT_DOUBLE_EQ(scene.World.GetColor().b, 0.13);
}

// ---- circle parameter

TEST_F(SceneDialogs, CircleParameterTakesOneToHundred) {
    struct TCase {
        const char* Text;
        const char* Refusal; // the title of the refusing dialog; null: accepted
    };
    // 0 and 101 are numbers just outside the range and get the range message. 99999 does not fit a
    // std::int16_t and is refused as an input error, like the letter.
    const TCase cases[] = {{"1", nullptr},
                           {"100", nullptr},
                           {"0", "Falscher Parameter"},
                           {"101", "Falscher Parameter"},
                           {"x", "Eingabefehler"},
                           {"99999", "Eingabefehler"}};
    for (const auto& c : cases) {
        // -1 lies outside 1 to 100, so an unchanged value can be told from a stored one. The
        // dialog offers 10 regardless of it.
        std::int16_t value = -1;
        J.Expect("Kreisparameter", [&](TDialogDriver& d) {
            test::ExpectNothingClipped(d);
            EXPECT_EQ(d.Text(101), "10");
            d.Fill(101, c.Text);
            if (c.Refusal) {
                // The refusal is a dialog of its own that opens over the first. It has its own
                // driver, and Enter closes it so that the click on OK can finish.
                J.Expect(c.Refusal, [](TDialogDriver& e) {
                    test::ExpectNothingClipped(e);
                    e.Enter();
                });
                d.Click(1);
                d.Click(2);
            } else {
                d.Click(1);
            }
        });
        int result = TKreisParameterDialog(nullptr, value).Execute();
        EXPECT_TRUE(J.AllExpectationsMet()) << c.Text;
        EXPECT_EQ(result, c.Refusal ? IdCancel : IdOk) << c.Text;
        EXPECT_EQ(value, c.Refusal ? -1 : std::atoi(c.Text));
    }
}

} // namespace
} // namespace ot
