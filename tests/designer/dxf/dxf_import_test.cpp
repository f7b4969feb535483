// Reading a drawing into a scene: lines, sections, failures, layers, centring and naming.

#include "designer/dxf/dxf_colors.h"
#include "dxf_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace ot {
namespace {

using namespace dxf_test;

// Its four corners make two triangles, while a three-cornered face makes one; the totals expected
// below are sums of these, such as 2 + 1 = 3.
const std::string UnitFace = Face("WAND", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});

// A scene with one body "Alt" of two triangles spanning [0, 2] in every axis.
std::unique_ptr<TSzene> SceneWithOldBody() {
    auto scene = std::make_unique<TSzene>();
    auto body = std::make_unique<TNetzKoerper>();
    body->Name = "Alt";
    auto net = std::make_unique<TNetz>();
    // The quad is slanted, with y equal to z at each corner, so a single flat face already has the
    // full cube as its bounding box. The centring test counts on that box when it works out the
    // centre of old and new bodies together.
    net->AddQuad({0, 0, 0}, {2, 0, 0}, {2, 2, 2}, {0, 2, 2}, false);
    body->AppendNets(std::move(net));
    scene->AddBody(std::move(body));
    return scene;
}

// Replaces the matches from left to right and resumes behind the inserted text. Without that,
// turning "\n" into "\r\n" would find the inserted line feed again and not end. Two matches that
// share a character are not both replaced: in "\n0\n0\n" the pattern "\n0\n" is found once. The
// pattern must not be empty, since an empty one matches at every position.
std::string Replace(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

// Each variant carries the same single face, so each must give the same result: no message, two
// triangles and a body "WAND 1". What differs is the form of the lines, or content put in front
// that adds no geometry.
TEST(DxfImport, LinesAreReadWhateverTheirEndingsCaseAndLength) {
    const std::string plain = Drawing(UnitFace);
    const std::string longComment = Pairs({{999, std::string(1000, 'x')}});
    std::string lower = plain;
    // The layer name WAND is left out of this list on purpose of the check below: the body must
    // still be called "WAND 1", so keywords are matched in either case while names keep theirs.
    for (const char* name : {"SECTION", "ENTITIES", "ENDSEC", "3DFACE", "EOF"}) {
        std::string low(name);
        for (char& c : low) c = static_cast<char>(std::tolower(c));
        // The line breaks on both sides restrict the replacement to whole lines, so a keyword
        // inside a longer value would stay as it is.
        const std::string from = std::string("\n").append(name).append("\n");
        const std::string to = std::string("\n").append(low).append("\n");
        lower = Replace(lower, from, to);
    }
    struct TCase {
        const char* Name;
        std::string Text;
    };
    // The variant with blanks indents the codes 0 and 10 and the values after code 10. The very
    // first 0 of the drawing has no line break before it and therefore stays unindented, so both
    // forms occur in one text.
    const TCase cases[] = {
        {"line feeds", plain},
        {"carriage returns and line feeds", Replace(plain, "\n", "\r\n")},
        {"carriage returns alone", Replace(plain, "\n", "\r")},
        {"no line break after EOF", plain.substr(0, plain.size() - 1)},
        {"lower case names", lower},
        {"codes and values after blanks",
         Replace(Replace(plain, "\n0\n", "\n  0\n"), "\n10\n", "\n 10\n   ")},
        {"lines longer than any buffer", longComment + plain},
        {"a thumbnail section of long lines",
         Section("THUMBNAILIMAGE", Pairs({{310, std::string(4000, 'A')}})) + plain},
        {"a byte order mark", "\xEF\xBB\xBF" + plain},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingReporter reporter;
        std::unique_ptr<TSzene> scene;
        ASSERT_TRUE(ImportString(scene, c.Text, reporter));
        EXPECT_TRUE(reporter.Messages.empty());
        // The pointer went in as null, so a successful import has to create the scene itself; the
        // assertion stops the case before the pointer is followed.
        ASSERT_TRUE(scene);
        EXPECT_EQ(TriangleCount(*scene), 2u);
        EXPECT_NE(BodyNamed(*scene, "WAND 1"), nullptr);
    }
    // A long layer name arrives as far as a body's name can hold it, beside its number, and the
    // progress dialog is shown no more of it than it holds.
    for (std::size_t length : {std::size_t{300}, std::size_t{300'000}}) {
        SCOPED_TRACE(length);
        // The name ends in a two-byte character, so 300 characters are 301 bytes. Both lengths lie
        // beyond what a name holds, and the result has to be the same for either.
        const std::string name = std::string(length - 1, 'N') + "\xC3\xBC";
        TRecordingReporter reporter;
        std::unique_ptr<TSzene> scene;
        ASSERT_TRUE(ImportString(scene, Drawing(Face(name, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})), reporter));
        // The name is shortened before the number is added, so the number survives: 249 letters
        // plus " 1" make 251 characters.
        EXPECT_EQ(scene->Bodies.First()->Name, std::string(249, 'N') + " 1");
        // The limit counts characters and not bytes: the ü takes two bytes in UTF-8 but counts
        // once among the 21, so the expected text is one byte longer than MaxStatusCharacters. The
        // exclamation mark that ends this status text for a short name is cut off with the rest.
        const std::string prefix = "Prüfe Konsistenz von ";
        auto checking = std::find_if(reporter.Status.begin(), reporter.Status.end(),
                                     [&](const std::string& s) { return s.starts_with(prefix); });
        ASSERT_NE(checking, reporter.Status.end());
        // The prefix has 21 characters.
        EXPECT_EQ(*checking, prefix + std::string(TDxfReporter::MaxStatusCharacters - 21, 'N'));
    }
}

// Each case must give exactly one message, under the common caption 1414, and must return false.
// Running each one without a scene and with one shows both halves of the rule: a null pointer
// stays null, and an existing scene keeps its body and triangles.
TEST(DxfImport, FailuresAreReportedAndLeaveTheSceneAsItWas) {
    const std::string good = Drawing(UnitFace);
    // A block that places itself, and blocks that double at every level.
    const std::string cycle =
        Pairs({{0, "BLOCK"}, {2, "A"}, {0, "INSERT"}, {8, "0"}, {2, "A"}, {0, "ENDBLK"}});
    // B0 holds one face and each further block inserts the one before it twice, so B1 stands for 2
    // faces, B2 for 4 and B40 for 2^40, over a million million. The text itself stays short. This
    // case expects 1415, unlike the chain below, because the amount is what fails and not the
    // depth.
    std::string doubling = Pairs({{0, "BLOCK"}, {2, "B0"}}) + UnitFace + Pairs({{0, "ENDBLK"}});
    for (int level = 1; level <= 40; ++level) {
        const std::string inner = "B" + std::to_string(level - 1);
        doubling += Pairs({{0, "BLOCK"},
                           {2, "B" + std::to_string(level)},
                           {0, "INSERT"},
                           {8, "0"},
                           {2, inner},
                           {0, "INSERT"},
                           {8, "0"},
                           {2, inner},
                           {0, "ENDBLK"}});
    }
    // A chain without any doubling: C0 inserts C1, and so on up to C99, which names a block C100
    // that is not defined. Since each block is placed once, memory is no concern and the nesting
    // depth is what must stop the import.
    std::string deep;
    for (int level = 0; level < 100; ++level)
        deep += Pairs({{0, "BLOCK"},
                       {2, "C" + std::to_string(level)},
                       {0, "INSERT"},
                       {8, "0"},
                       {2, "C" + std::to_string(level + 1)},
                       {0, "ENDBLK"}});
    struct TCase {
        const char* Name;
        std::string Text;
        int Message;
    };
    // The cut texts end just before the code that introduces the keyword, or, for WAND, right
    // after the code 8, which leaves a code without its value. The two cases of skipped content
    // show that passing over something unread still needs a proper end: reaching the end of the
    // text there is a failure too.
    const TCase cases[] = {
        {"empty file", "", 1417},
        {"no EOF", good.substr(0, good.find("0\nEOF")), 1417},
        {"ends inside a section", good.substr(0, good.find("0\nENDSEC")), 1417},
        {"ends between code and value", good.substr(0, good.find("WAND")), 1417},
        {"a code that is no number", Replace(good, "\n10\n", "\nzehn\n"), 1417},
        {"a code out of range", Replace(good, "\n10\n", "\n99999\n"), 1417},
        {"a skipped entity runs to the end", Pairs({{0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"}, {1, "x"}}),
         1417},
        {"a skipped external block runs to the end",
         Pairs({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "X"}, {70, "4"}, {0, "LINE"}, {10, "0.0"}}),
         1417},
        {"a block that inserts itself", Drawing(Pairs({{0, "INSERT"}, {8, "0"}, {2, "A"}}), cycle), 1417},
        {"inserts nested too deep", Drawing(Pairs({{0, "INSERT"}, {8, "0"}, {2, "C0"}}), deep), 1417},
        {"inserts that multiply beyond memory",
         Drawing(Pairs({{0, "INSERT"}, {8, "0"}, {2, "B40"}}), doubling), 1415},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Reporter and scene are made anew for each run, so a message or body left by one case
        // cannot count in the next.
        for (bool withScene : {false, true}) {
            TRecordingReporter reporter;
            std::unique_ptr<TSzene> scene = withScene ? SceneWithOldBody() : nullptr;
            EXPECT_FALSE(ImportString(scene, c.Text, reporter));
            ASSERT_EQ(reporter.Messages.size(), 1u);
            EXPECT_EQ(reporter.Messages[0].Caption, 1414);
            EXPECT_EQ(reporter.Messages[0].Text, c.Message);
            EXPECT_EQ(reporter.Messages[0].Icon, TMessageIcon::Stop);
            if (!withScene) {
                EXPECT_FALSE(scene);
                // There is no scene to look into here, and following the null pointer below would
                // crash.
                continue;
            }
            ASSERT_EQ(scene->Bodies.Size(), 1u);
            EXPECT_EQ(scene->Bodies.First()->Name, "Alt");
            EXPECT_EQ(TriangleCount(*scene), 2u);
        }
    }
}

// Blocks belong to one drawing. If TUER survived into the second import, its insert would succeed
// there, giving four triangles and no message.
TEST(DxfImport, OneReaderServesImportAfterImport) {
    const std::string blocks = Pairs({{0, "BLOCK"}, {2, "TUER"}}) +
                               Face("0", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) + Pairs({{0, "ENDBLK"}});
    TRecordingReporter reporter;
    TDxfImport import(reporter);
    std::unique_ptr<TSzene> scene;
    const std::string first = Drawing(Pairs({{0, "INSERT"}, {8, "A"}, {2, "TUER"}}), blocks);
    ASSERT_TRUE(
        import.ImportText(scene, {reinterpret_cast<const std::uint8_t*>(first.data()), first.size()}));
    // The second drawing has no blocks: the first one's are gone.
    const std::string second = Drawing(Pairs({{0, "INSERT"}, {8, "B"}, {2, "TUER"}}) + UnitFace);
    // An insert that names an unknown block is reported but does not fail the import, so the call
    // still returns true and the remaining entities are read.
    ASSERT_TRUE(
        import.ImportText(scene, {reinterpret_cast<const std::uint8_t*>(second.data()), second.size()}));
    // The reporter is shared by both imports, so this single entry also shows that the first one
    // reported nothing.
    EXPECT_EQ(reporter.TextIds(), std::vector<int>{1404});
    // One triangle comes from the block in the first drawing and two from the face in the second,
    // which is added to the same scene.
    EXPECT_EQ(TriangleCount(*scene), 3u);
}

// A file that cannot be opened is told apart from one that cannot be read: caption 1400 with text
// 1482, where unreadable content gives caption 1414.
TEST(DxfImport, AFileThatCannotBeOpened) {
    TRecordingReporter reporter;
    std::unique_ptr<TSzene> scene;
    TDxfImport import(reporter);
    EXPECT_FALSE(import.Import(scene, "/no/such/folder/zeichnung.dxf"));
    ASSERT_EQ(reporter.Messages.size(), 1u);
    EXPECT_EQ(reporter.Messages[0].Caption, 1400);
    EXPECT_EQ(reporter.Messages[0].Text, 1482);
    EXPECT_FALSE(scene);
}

// The scene already holds a body with the bare layer name and one with the first numbered name.
// The new faces must join neither; the number moves on to the first free one, which is 2.
TEST(DxfImport, LayersAreLookedUpAmongThisImportsBodiesOnly) {
    auto scene = SceneWithOldBody();
    scene->Bodies.First()->Name = "WAND";
    auto other = std::make_unique<TNetzKoerper>();
    other->Name = "WAND 1";
    scene->AddBody(std::move(other));
    TRecordingReporter reporter;
    ASSERT_TRUE(
        ImportString(scene, Drawing(UnitFace + Face("WAND", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}})), reporter));
    ASSERT_EQ(scene->Bodies.Size(), 3u);
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "WAND")), 2u);
    // This old body has no nets at all and must still be there: the removal of empty layers
    // applies to bodies of the import, not to those the scene had before.
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "WAND 1")), 0u);
    // Both faces of the layer share one body: 2 + 1 triangles.
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "WAND 2")), 3u);
    EXPECT_EQ(scene->Bodies.First()->Name, "WAND 2"); // new bodies come first
}

// Layer LEER is listed in the table but has no entities, so its body must neither remain nor take
// part in the centre.
TEST(DxfImport, CentringTakesTheWholeSceneButNoEmptyLayer) {
    const std::string tables = Pairs({{0, "TABLE"},
                                      {2, "LAYER"},
                                      {70, "2"},
                                      {0, "LAYER"},
                                      {2, "LEER"},
                                      {62, "1"},
                                      {0, "LAYER"},
                                      {2, "WAND"},
                                      {62, "3"},
                                      {0, "ENDTAB"}});
    const std::string far = Face("WAND", {{10, 10, 10}, {12, 10, 10}, {12, 12, 12}, {10, 12, 12}});
    {
        TRecordingReporter reporter;
        std::unique_ptr<TSzene> scene;
        ASSERT_TRUE(ImportString(scene, Drawing(far, {}, tables), reporter));
        ASSERT_EQ(scene->Bodies.Size(), 1u); // the empty layer is gone
        TKoerper& wand = *scene->Bodies.First();
        EXPECT_EQ(wand.Name, "WAND 1");
        TVektor min, max;
        wand.GetBoundingBox(min, max);
        // The face spans 10 to 12 in the drawing, which is [10, 12] x [10, 12] x [-12, -10] in the
        // scene, with its centre at (11, 11, -11). Subtracting that leaves -1 to 1 on each axis.
        EXPECT_EQ(min, TVektor(-1, -1, -1));
        EXPECT_EQ(max, TVektor(1, 1, 1));
        EXPECT_EQ(wand.Frame.Origin, TVektor(0, 0, 0));
    }
    {
        // The new face lies on [10, 12] x [10, 12] x [-12, -10] in the scene's axes; with the old
        // body on [0, 2] the union's centre is (6, 6, -5). The new body moves, the old stays.
        TRecordingReporter reporter;
        auto scene = SceneWithOldBody();
        ASSERT_TRUE(ImportString(scene, Drawing(far, {}, tables), reporter));
        TVektor min, max;
        // BodyNamed returns a pointer to const, while the box is asked for through a non-const
        // reference. Casting the const away is allowed because the scene's bodies are not const
        // objects.
        const_cast<TKoerper*>(BodyNamed(*scene, "Alt"))->GetBoundingBox(min, max);
        EXPECT_EQ(min, TVektor(0, 0, 0));
        TKoerper& wand = *const_cast<TKoerper*>(BodyNamed(*scene, "WAND 1"));
        wand.GetBoundingBox(min, max);
        // Subtracting the centre (6, 6, -5) gives 10 - 6 = 4 twice and -12 + 5 = -7.
        EXPECT_EQ(min, TVektor(4, 4, -7));
        EXPECT_EQ(max, TVektor(6, 6, -5));
        // The frame's origin is the middle of the moved box: 4 to 6 gives 5, and -7 to -5 gives
        // -6.
        EXPECT_EQ(wand.Frame.Origin, TVektor(5, 5, -6));
    }
}

TEST(DxfImport, TheDrawingsZAxisBecomesTheScenesYAxis) {
    TRecordingReporter reporter;
    std::unique_ptr<TSzene> scene;
    // The anchor face keeps the common centre at the origin. Without it, centring would shift the
    // triangle and the corners below would no longer show the exchange of axes alone.
    ASSERT_TRUE(
        ImportString(scene, Drawing(Anchor() + Face("WAND", {{1, 2, 0}, {3, 2, 0}, {3, 5, 0}})), reporter));
    const TKoerper& wand = *BodyNamed(*scene, "WAND 1");
    auto* mesh = dynamic_cast<const TNetzKoerper*>(&wand);
    ASSERT_TRUE(mesh);
    std::vector<TVektor> corners;
    for (const TPunkt& v : mesh->Nets.First()->Vertices()) corners.push_back(v.Position);
    // Sorting makes the comparison independent of the order in which the net stores its vertices.
    // The second coordinate can be left out of the key because it is 0 for all three.
    std::sort(corners.begin(), corners.end(),
              [](auto& p, auto& q) { return std::tie(p.a, p.c) < std::tie(q.a, q.c); });
    // A point (x, y, z) becomes (x, z, -y): the drawing's (3, 5, 0) turns into (3, 0, -5). The
    // minus sign keeps the exchange a rotation; a plain swap would mirror the drawing.
    EXPECT_EQ(corners, (std::vector<TVektor>{{1, 0, -2}, {3, 0, -5}, {3, 0, -2}}));
}

// Sections are announced in the order of the file, here BLOCKS before TABLES, and the work on the
// finished bodies follows. The empty BLOCKS section is written with Section directly, because
// Drawing leaves out a section without content.
TEST(DxfImport, StatusTextsAndLineCount) {
    const std::string text = Section("HEADER", Pairs({{9, "$ACADVER"}, {1, "AC1009"}})) +
                             Section("BLOCKS", "") +
                             Drawing(UnitFace, {}, Pairs({{0, "TABLE"}, {2, "LTYPE"}, {0, "ENDTAB"}}));
    TRecordingReporter reporter;
    std::unique_ptr<TSzene> scene;
    ASSERT_TRUE(ImportString(scene, text, reporter));
    EXPECT_EQ(reporter.Status,
              (std::vector<std::string>{"Durchsuche HEADER-Sektion!", "Durchsuche BLOCKS-Sektion!",
                                        "Durchsuche TABLES-Sektion!", "Durchsuche ENTITIES-Sektion!",
                                        "Prüfe Konsistenz von WAND!", "Vertausche y- und z-Achse!",
                                        "Zentriere Szene!", "Lösche leere Körper!"}));
    // The text ends in a line break, so the number of breaks equals the number of lines, those of
    // EOF and of unread content included.
    EXPECT_EQ(reporter.LastLineCount, static_cast<std::uint32_t>(std::count(text.begin(), text.end(), '\n')));
}

// The table holds entries meant to mislead: a VIEW with a layer's name, WAND listed twice, a layer
// without a name, and a colour number out of range. None of them may fail the import.
TEST(DxfImport, LayerColoursGiveTheMaterial) {
    const std::string tables = Pairs({{0, "TABLE"},
                                      {2, "VIEW"},
                                      {0, "VIEW"},
                                      {2, "WAND"},
                                      {0, "ENDTAB"},
                                      {0, "TABLE"},
                                      {2, "LAYER"},
                                      {0, "LAYER"},
                                      {2, "WAND"},
                                      {62, "3"},
                                      {0, "LAYER"},
                                      {2, "WAND"},
                                      {62, "-1"},
                                      {0, "LAYER"},
                                      {62, "5"},
                                      {0, "LAYER"},
                                      {2, "DACH"},
                                      {62, "9999"},
                                      {0, "ENDTAB"}});
    TRecordingReporter reporter;
    std::unique_ptr<TSzene> scene;
    // The first import has no layer table, which gives bodies numbered 1 with the default
    // material. The second goes into the same scene, so its bodies carry the number 2 and both
    // kinds can be compared side by side.
    ASSERT_TRUE(
        ImportString(scene, Drawing(UnitFace + Face("DACH", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})), reporter));
    ASSERT_TRUE(ImportString(
        scene, Drawing(UnitFace + Face("DACH", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {}, tables), reporter));
    // The later entry of two with the same name takes the entities; a switched-off layer keeps its colour.
    auto* wand = dynamic_cast<const TNetzKoerper*>(BodyNamed(*scene, "WAND 2"));
    ASSERT_TRUE(wand);
    const TMaterial& m = wand->Nets.First()->Material;
    // Colour -1 counts as 1, which is (1, 0, 0), and each component takes a fixed share of it:
    // 0.3, 0.8 and 0.5. The first WAND entry, with colour 3, must leave no trace.
    EXPECT_EQ(m.Component(TMaterial::OwnColor).Color, TVektor(0.3, 0, 0));
    EXPECT_EQ(m.Component(TMaterial::Diffuse).Color, TVektor(0.8, 0, 0));
    EXPECT_EQ(m.Component(TMaterial::Specular).Color, TVektor(0.5, 0, 0));
    // The layer sets the colour of a component but not whether it is active; that stays as in a
    // default material.
    EXPECT_EQ(m.Component(TMaterial::Diffuse).Active, TMaterial().Component(TMaterial::Diffuse).Active);
    // A colour outside the table, and a layer the table does not list, keep the default material.
    EXPECT_EQ(dynamic_cast<const TNetzKoerper*>(BodyNamed(*scene, "DACH 2"))->Nets.First()->Material,
              TMaterial());
    EXPECT_EQ(dynamic_cast<const TNetzKoerper*>(BodyNamed(*scene, "WAND 1"))->Nets.First()->Material,
              TMaterial());
    EXPECT_EQ(TriangleCount(*BodyNamed(*scene, "WAND 2")), 2u);
}

// The expected values from 10 to 249 fit one scheme. The tens choose the hue in steps of 15
// degrees from red at 10; the last digit, halved and rounded down, takes off that many sixths of
// brightness; an odd digit mixes in half white. For 249 that is 345 degrees, or (1, 0, 0.25),
// paled to (1, 0.5, 0.625) and multiplied by 1 - 4/6 = 1/3.
TEST(DxfImport, ColourNumbers) {
    struct TCase {
        int Number;
        TVektor Rgb;
    };
    const TCase cases[] = {
        {0, {0, 0, 0}},
        {1, {1, 0, 0}},
        {6, {1, 0, 1}},
        {7, {1, 1, 1}},
        {255, {1, 1, 1}},
        {250, {0.75, 0.75, 0.75}},
        {8, {0.333, 0.333, 0.333}},
        {254, {0.833, 0.833, 0.833}},
        {10, {1, 0, 0}},
        {11, {1, 0.5, 0.5}},
        {12, {5.0 / 6, 0, 0}},
        {19, {1.0 / 3, 0.5 / 3, 0.5 / 3}},
        {249, {1.0 / 3, 0.5 / 3, 0.625 / 3}},
        {132, {0, 5.0 / 6, 5.0 / 6}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Number);
        auto rgb = DxfColorToRgb(c.Number);
        // Numbers outside the table give an empty result, so it must be checked before the
        // components are read.
        ASSERT_TRUE(rgb);
        EXPECT_NEAR(rgb->a, c.Rgb.a, 1e-12);
        EXPECT_NEAR(rgb->b, c.Rgb.b, 1e-12);
        EXPECT_NEAR(rgb->c, c.Rgb.c, 1e-12);
    }
    // The valid numbers end at 0 and 255, both covered above; these are their nearest neighbours
    // outside.
    EXPECT_FALSE(DxfColorToRgb(256));
    EXPECT_FALSE(DxfColorToRgb(-1));
}

// A value must not be mistaken for structure: ENDSEC after code 3 does not end the section, as it
// does after code 0, and the text "0" after code 1 does not start an entity. Treating either line
// by its content would put the reader out of step with the pairs.
TEST(DxfImport, SectionsAndEntitiesThatAreNotReadArePassedOver) {
    // Entities of a section that is not read stay out; so do kinds between two faces.
    const std::string text =
        Section("CLASSES", Face("FREMD", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})) +
        Section("OBJECTS", Pairs({{0, "DICTIONARY"}, {3, "ENDSEC"}})) +
        Drawing(UnitFace + Pairs({{0, "MTEXT"}, {1, "0"}, {0, "DIMENSION"}, {2, "*D1"}}) +
                Face("WAND", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}));
    TRecordingReporter reporter;
    std::unique_ptr<TSzene> scene;
    ASSERT_TRUE(ImportString(scene, text, reporter));
    // A second body here would mean that the face on FREMD had been read.
    EXPECT_EQ(scene->Bodies.Size(), 1u);
    EXPECT_EQ(TriangleCount(*scene), 3u);
}

TEST(DxfImport, NamesInEitherEncodingBecomeBodyNames) {
    struct TCase {
        std::string Layer;
        std::string Body;
    };
    // A byte such as FC is no valid UTF-8 on its own, so that name is read as Windows-1252. A
    // character that cannot be kept becomes one underscore, not one per byte: the three bytes E5
    // A2 99 give a single "_". Escapes need a capital U and four hexadecimal digits in either
    // case; "\U+12 ", a small u or a G leave the text as written.
    const TCase cases[] = {
        {"W\xC3\xBCrfel", "Würfel 1"}, // UTF-8, as newer drawings are written
        {"W\xFCrfel", "Würfel 1"},     // Windows-1252
        {"\xE5\xA2\x99", "_ 1"},       // a character a scene file cannot hold
        {"A\tB", "A_B 1"},             // a control character
        // Older drawings escape a character their code page lacks.
        {"Zw\\U+00f6lf \\U+20AC\xFC", "Zwölf €ü 1"},
        {"\\U+5899\\U+0009", "__ 1"},
        {"\\U+12 \\u+00F6 \\U+00G6", "\\U+12 \\u+00F6 \\U+00G6 1"}, // no escapes
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Body);
        TRecordingReporter reporter;
        std::unique_ptr<TSzene> scene;
        ASSERT_TRUE(ImportString(scene, Drawing(Face(c.Layer, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})), reporter));
        EXPECT_EQ(scene->Bodies.First()->Name, c.Body);
        std::vector<std::uint8_t> bytes;
        // Writing the scene proves that what is left of the name can really be stored, beyond
        // merely looking right in memory.
        EXPECT_EQ(scene->ToBytes(bytes), TSaveResult::Ok);
    }
}

// A drawing with every part the import reads, to be damaged.
std::string Everything() {
    const std::string tables = Pairs({{0, "TABLE"},
                                      {2, "LAYER"},
                                      {0, "LAYER"},
                                      {2, "WAND"},
                                      {62, "12"},
                                      {0, "ENDTAB"},
                                      {0, "TABLE"},
                                      {2, "STYLE"},
                                      {0, "STYLE"},
                                      {0, "ENDTAB"}});
    // AUSSEN inserts INNEN scaled and turned, so the blocks are nested, and XREF carries the same
    // flag 70 = 4 as the skipped external block in the failure test.
    const std::string blocks = Pairs({{0, "BLOCK"}, {2, "INNEN"}, {10, "1"}, {20, "0"}, {30, "0"}}) +
                               Face("0", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}) +
                               Pairs({{0, "ENDBLK"}, {0, "BLOCK"}, {2, "AUSSEN"}}) +
                               Pairs({{0, "INSERT"},
                                      {8, "0"},
                                      {2, "INNEN"},
                                      {41, "2"},
                                      {50, "30"},
                                      {0, "CIRCLE"},
                                      {8, "DACH"},
                                      {10, "0"},
                                      {20, "0"},
                                      {30, "0"},
                                      {40, "1"},
                                      {39, "1"},
                                      {0, "ENDBLK"},
                                      {0, "BLOCK"},
                                      {2, "XREF"},
                                      {70, "4"},
                                      {0, "LINE"},
                                      {0, "ENDBLK"}});
    std::string entities = UnitFace + Pairs({{0, "SOLID"},
                                             {8, "WAND"},
                                             {10, "0"},
                                             {20, "0"},
                                             {11, "1"},
                                             {21, "0"},
                                             {12, "0"},
                                             {22, "1"},
                                             {13, "1"},
                                             {23, "1"},
                                             {39, "0.5"}});
    // The first three vertices carry coordinates; the fourth has none and instead names them
    // through 71 to 73, counted from 1.
    entities += Pairs({{0, "POLYLINE"}, {8, "NETZ"}, {66, "1"},     {70, "64"},   {0, "VERTEX"}, {10, "0"},
                       {20, "0"},       {70, "192"}, {0, "VERTEX"}, {10, "1"},    {20, "0"},     {70, "192"},
                       {0, "VERTEX"},   {10, "0"},   {20, "1"},     {70, "192"},  {0, "VERTEX"}, {70, "128"},
                       {71, "1"},       {72, "2"},   {73, "3"},     {0, "SEQEND"}});
    // A grid of 2 by 2 vertices, several of which leave out some of their coordinates.
    entities += Pairs({{0, "POLYLINE"}, {8, "NETZ"}, {66, "1"},    {70, "17"},    {71, "2"}, {72, "2"},
                       {0, "VERTEX"},   {10, "0"},   {70, "64"},   {0, "VERTEX"}, {10, "1"}, {70, "64"},
                       {0, "VERTEX"},   {20, "1"},   {70, "64"},   {0, "VERTEX"}, {10, "1"}, {20, "1"},
                       {30, "1"},       {70, "64"},  {0, "SEQEND"}});
    entities += Pairs({{0, "INSERT"}, {8, "TUER"},  {2, "AUSSEN"}, {10, "5"},     {42, "-1"},  {66, "1"},
                       {0, "ATTRIB"}, {1, "x"},     {0, "SEQEND"}, {0, "INSERT"}, {8, "TUER"}, {2, "XREF"},
                       {0, "ARC"},    {8, "BOGEN"}, {40, "2"},     {50, "10"},    {51, "200"}, {39, "1"},
                       {210, "0"},    {220, "1"},   {230, "0"}});
    return Drawing(entities, blocks, tables);
}

// First the undamaged text must load, since otherwise the damaged ones would prove little. After
// that, damage may lead to success or failure, but a failure must give one message, 1417, and
// leave the old body alone in the scene.
TEST(DxfImport, DamagedFilesFailCleanlyOrLoad) {
    const std::string text = Everything();
    {
        TRecordingReporter reporter;
        std::unique_ptr<TSzene> scene;
        ASSERT_TRUE(ImportString(scene, text, reporter));
        // A message does not mean failure: the import returned true and the other entities
        // arrived.
        EXPECT_EQ(reporter.TextIds(), (std::vector<int>{1405}));
        // The face on layer 0 lies inside nested blocks and takes the layer of the outer insert,
        // which is why there is a TUER and no body for layer 0.
        EXPECT_EQ(scene->Bodies.Size(), 5u); // WAND, DACH, NETZ, TUER and BOGEN
    }
    // An ASSERT macro returns from the function it stands in, so it needs one that returns void.
    // Here it leaves this lambda, and the loops below go on with the next text.
    auto tryText = [](const std::string& damaged) {
        TRecordingReporter reporter;
        auto scene = SceneWithOldBody();
        const bool ok = ImportString(scene, damaged, reporter);
        if (!ok) {
            ASSERT_EQ(reporter.Messages.size(), 1u);
            EXPECT_EQ(reporter.Messages[0].Text, 1417);
            EXPECT_EQ(scene->Bodies.Size(), 1u);
        }
    };
    // Each shorter beginning is tried, from the empty text to the one that lacks just the last
    // line break; that last one may load, as a missing break after EOF is allowed.
    for (std::size_t cut = 0; cut < text.size(); ++cut) tryText(text.substr(0, cut));
    // The fixed seed makes each run damage the same bytes, so a failure can be repeated. Taking
    // remainders instead of a library distribution keeps the sequence equal across standard
    // libraries as well.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string damaged = text;
        // Up to three bytes change: positions can coincide, and a new byte can equal the old one.
        // The value is drawn before the position, because the right side of an assignment is
        // evaluated first.
        for (int k = 0; k < 3; ++k) damaged[random() % damaged.size()] = static_cast<char>(random() % 256);
        tryText(damaged);
    }
}

} // namespace
} // namespace ot
