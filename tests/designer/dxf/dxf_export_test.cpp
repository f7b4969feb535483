// Writing a scene as a drawing, reading it back, and reading it with another program's library.

#include "designer/dxf/dxf_export.h"
#include "designer/dxf/dxf_geometry.h"
#include "dxf_test_support.h"
#include "platform/system/file_io.h"
#include "platform/system/numbers.h"
#include "platform/system/text_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace ot {
namespace {

using namespace dxf_test;
namespace fs = std::filesystem;

// A folder of the test's own, apart from other runs of the tests under way beside it.
struct TTempDir {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string rather than a
    // literal. On failure Path stays empty and the check fails. It is an EXPECT because ASSERT
    // returns from the enclosing function with a value, which a constructor cannot do.
    TTempDir() {
        std::string pattern = (fs::temp_directory_path() / "dxf-export-XXXXXX").string();
        if (::mkdtemp(pattern.data())) Path = pattern;
        EXPECT_FALSE(Path.empty());
    }
    ~TTempDir() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
    fs::path Path;
};

TNetzKoerper& AddBody(TSzene& scene, std::string name) {
    auto body = std::make_unique<TNetzKoerper>();
    body->Name = std::move(name);
    // The reference is taken before the move, since the pointer is null afterwards. It refers to
    // the heap object, so it stays good when the ownership passes on, but must not outlive the
    // body.
    TNetzKoerper& added = *body;
    scene.AddBody(std::move(body));
    return added;
}

// A cube of 8 vertices and 12 triangles, and a second body with a tilted quad.
std::unique_ptr<TSzene> SampleScene() {
    auto scene = std::make_unique<TSzene>();
    auto net = std::make_unique<TNetz>();
    net->AddBox({1, 2, 3}, {2, 4, 7}, false);
    AddBody(*scene, "Würfel 1").AppendNets(std::move(net));
    auto quad = std::make_unique<TNetz>();
    // The four corners do not lie in one plane, so splitting the quad along the other diagonal
    // would give different triangles and show up in the comparisons. With the cube's 12 triangles
    // the scene holds 14.
    quad->AddQuad({-1, 0, 0}, {0, -1, 0}, {0.25, 0.5, 1}, {-1, 0.75, 0.5}, true);
    // As a layer name this becomes "Dach_mit_Zeilenumbruch__1_2___": each line break, space and
    // reserved character turns into an underscore, and the cut at 30 characters falls just before
    // the A.
    AddBody(*scene, "Dach\nmit Zeilenumbruch <1/2> \"A:B\"").AppendNets(std::move(quad));
    return scene;
}

// The file's lines without their line ends; every line must end in CR LF.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos);
        // Without this exit npos + 2 would wrap round to 1 and the loop would start over from the
        // beginning of the text.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        EXPECT_EQ(lines.back().find('\n'), std::string::npos);
        start = end + 2;
    }
    return lines;
}

// The values of a group code that follow a given value, e.g. the codes 71 after each POLYLINE.
std::vector<std::string> ValuesAfter(const std::vector<std::string>& lines, std::string_view start,
                                     int code) {
    std::vector<std::string> out;
    // A drawing is a sequence of line pairs, the group code at even indices and its value at odd
    // ones. Only values are compared with the start, whatever their code: "LAYER" matches both the
    // table's name (code 2) and an entry's type (code 0).
    for (std::size_t i = 1; i < lines.size(); i += 2) {
        if (lines[i] != start) continue;
        // Reading begins with the pair after the match and ends at the next code 0, where another
        // record starts. For "2 LAYER 70 1 0 LAYER 2 K 70 0", code 70 gives "1" from the table and
        // "0" from the entry.
        for (std::size_t j = i + 1; j + 1 < lines.size() && lines[j] != "0"; j += 2)
            if (lines[j] == std::to_string(code)) out.push_back(lines[j + 1]);
    }
    return out;
}

TEST(DxfExport, ACubeBecomesOneLayerAndOnePolyfaceMesh) {
    auto scene = std::make_unique<TSzene>();
    auto net = std::make_unique<TNetz>();
    net->AddBox({0, 0, 0}, {1, 1, 1}, false);
    AddBody(*scene, "Würfel 1").AppendNets(std::move(net));
    const auto lines = Lines(TDxfExport::Text(*scene));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8),
              (std::vector<std::string>{"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1008"}));
    EXPECT_EQ(std::vector<std::string>(lines.end() - 4, lines.end()),
              (std::vector<std::string>{"0", "ENDSEC", "0", "EOF"}));
    EXPECT_EQ(ValuesAfter(lines, "LAYER", 70),
              (std::vector<std::string>{"1", "0"})); // the table's count, the entry
    // The table's own name is the matched value itself and so is not collected; just the entry's
    // name remains.
    EXPECT_EQ(ValuesAfter(lines, "LAYER", 2), (std::vector<std::string>{"Wurfel_1"}));
    // Code 71 holds the number of positions and code 72 the number of faces; both must agree with
    // the VERTEX records counted below.
    EXPECT_EQ(ValuesAfter(lines, "POLYLINE", 71), (std::vector<std::string>{"8"}));
    EXPECT_EQ(ValuesAfter(lines, "POLYLINE", 72), (std::vector<std::string>{"12"}));
    // Positions and faces are both VERTEX records and differ by their flags: 192 for the 8
    // positions, 128 for the 12 faces.
    const auto flags = ValuesAfter(lines, "VERTEX", 70);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), "192"), 8);
    EXPECT_EQ(std::count(flags.begin(), flags.end(), "128"), 12);
    EXPECT_EQ(ValuesAfter(lines, "SEQEND", 8), (std::vector<std::string>{"Wurfel_1"}));
    // Corner numbers count from 1 in the order the vertices were written.
    for (int code : {71, 72, 73})
        for (const std::string& n : ValuesAfter(lines, "VERTEX", code)) {
            const auto number = ParseInteger(n);
            ASSERT_TRUE(number);
            EXPECT_TRUE(*number >= 1 && *number <= 8);
        }
}

TEST(DxfExport, PointsAndExtentsInTheDrawingsAxes) {
    auto scene = std::make_unique<TSzene>();
    auto net = std::make_unique<TNetz>();
    // A scene point (a, b, c) is written as (a, -c, b). These corners become (1, -3, 2), (1, -3,
    // 5) and (4, 6, 2), so the extents run from (1, -3, 2) to (4, 6, 5). Because of the sign
    // change, the largest c supplies the smallest second coordinate.
    net->AddTriangle({1, 2, 3}, {1, 5, 3}, {4, 2, -6}, false);
    AddBody(*scene, "K").AppendNets(std::move(net));
    const auto lines = Lines(TDxfExport::Text(*scene));
    // Gives the six lines after a header variable, three pairs of code and value. A missing
    // variable gives an empty list, which fails the comparison instead of reading past the end.
    auto after = [&](std::string_view variable) {
        auto it = std::find(lines.begin(), lines.end(), variable);
        return it == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(it + 1, it + 7);
    };
    // The second value is a negated zero and keeps its minus sign in the text, so the comparison
    // has to include it.
    EXPECT_EQ(after("$UCSORG"),
              (std::vector<std::string>{"10", "    0.000000", "20", "   -0.000000", "30", "    0.000000"}));
    EXPECT_EQ(after("$UCSYDIR"),
              (std::vector<std::string>{"10", "    0.000000", "20", "   -0.000000", "30", "    1.000000"}));
    EXPECT_EQ(after("$EXTMIN"),
              (std::vector<std::string>{"10", "    1.000000", "20", "   -3.000000", "30", "    2.000000"}));
    EXPECT_EQ(after("$EXTMAX"),
              (std::vector<std::string>{"10", "    4.000000", "20", "    6.000000", "30", "    5.000000"}));
    // The scene's (1, 2, 3) is the drawing's (1, -3, 2); each value is right-aligned in 12 characters.
    const auto x = ValuesAfter(lines, "VERTEX", 10), y = ValuesAfter(lines, "VERTEX", 20),
               z = ValuesAfter(lines, "VERTEX", 30);
    ASSERT_EQ(x.size(), 4u); // three positions and one face record
    bool found = false;
    // The three lists run in parallel, one index per VERTEX record. The point may stand at any
    // index, so the test does not depend on the order of writing.
    for (std::size_t i = 0; i < x.size(); ++i)
        found = found || (x[i] == "    1.000000" && y[i] == "   -3.000000" && z[i] == "    2.000000");
    EXPECT_TRUE(found);

    // Without bodies: an empty layer table and the seeds of the extents.
    const auto empty = Lines(TDxfExport::Text(TSzene()));
    EXPECT_EQ(ValuesAfter(empty, "LAYER", 70), (std::vector<std::string>{"0"}));
    EXPECT_EQ(std::count(empty.begin(), empty.end(), "POLYLINE"), 0);
    auto seed = std::find(empty.begin(), empty.end(), "$EXTMIN");
    ASSERT_NE(seed, empty.end());
    // Index 0 is the variable's name, 1 and 3 are the codes, 2 and 4 the values. With no vertex to
    // lower it, the minimum keeps its huge starting value, and the second axis is not negated
    // here. The number is far wider than 12 characters, so it has no padding.
    EXPECT_EQ(seed[2], FormatFixed(3.37e38, 6));
    EXPECT_EQ(seed[4], FormatFixed(3.37e38, 6));
}

TEST(DxfExport, LayerNames) {
    struct TCase {
        std::string Body;
        std::string Layer; // Windows-1252
    };
    // The literal with \xDF is split because the following e is a hexadecimal digit and would be
    // read as part of the escape. The limit of 30 counts converted characters, not UTF-8 bytes: 29
    // x's and two umlauts keep the first umlaut as "a". Likewise the three bytes of 墙 give one
    // underscore. An empty name falls back to "0", the layer every drawing has.
    const TCase cases[] = {
        {"Würfel 1", "Wurfel_1"},
        {"ÄÖÜäöü", "AOUaou"},
        {"Straße", "Stra\xDF"
                   "e"},
        {std::string(40, 'x'), std::string(30, 'x')},
        {std::string(29, 'x') + "ää", std::string(29, 'x') + "a"},
        {"Zeile\nZeile\r\tEnde", "Zeile_Zeile__Ende"},
        {"墙 1", "__1"},
        {"a<b>c/d\\e\"f:g;h?i*j|k=l`m", "a_b_c_d_e_f_g_h_i_j_k_l_m"},
        {"", "0"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Body);
        EXPECT_EQ(TDxfExport::ConvertLayerName(c.Body), c.Layer);
    }
}

// The triangles of the scene as the drawing holds them, formatted like the script's output.
std::multiset<std::string> DrawingLines(const TSzene& scene) {
    // A multiset ignores the order of the triangles but still notices one that is missing or
    // written twice.
    std::multiset<std::string> out;
    auto coordinate = [](double v) {
        std::string s = FormatFixed(v, 6);
        // Negating a zero coordinate gives "-0.000000", which would differ as text from the same
        // point written without the sign.
        return s == "-0.000000" ? std::string("0.000000") : s;
    };
    for (const TKoerper& body : scene.Bodies) {
        // The layer name comes back in Windows-1252, where ß is the single byte DF; the comparison
        // is made in UTF-8.
        const std::string layer = Cp1252ToUtf8(TDxfExport::ConvertLayerName(body.Name));
        for (const auto& t : DrawingTriangles(body)) {
            std::string line;
            for (const TVektor& c : t)
                for (double v : {c.a, c.b, c.c}) line += coordinate(v) + " ";
            out.insert(line + layer);
        }
    }
    return out;
}

TEST(DxfExport, AnotherProgramReadsTheSameTriangles) {
    TTempDir dir;
    const fs::path file = dir.Path / "szene.dxf";
    auto scene = SampleScene();
    TRecordingReporter reporter;
    ASSERT_TRUE(TDxfExport(reporter).Export(scene.get(), file));
    const std::string script = std::string(OT_SOURCE_DIR) + "/tests/designer/dxf/read_with_ezdxf.py";
    // Error output is merged into the pipe, so that a failing script's message appears in the
    // assertion on its exit status.
    const std::string command = "/usr/bin/python3 '" + script + "' '" + file.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // pclose waits for the script and returns its status. The output has been read to its end
    // before this, so the script cannot be stuck on a full pipe.
    ASSERT_EQ(::pclose(pipe), 0) << output << "\n(run scripts/install-deps)";
    std::multiset<std::string> read;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) read.insert(line);
    // The cube's 12 triangles and the quad's 2. The fixed number keeps two empty sets from passing
    // as equal.
    EXPECT_EQ(read.size(), 14u);
    EXPECT_EQ(read, DrawingLines(*scene));
}

TEST(DxfExport, ImportingTheFileAgainGivesTheSameGeometryButForTheCentring) {
    // Numbers keep their decimal point under a German locale, where it has been made.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // setlocale returns null and changes nothing when the locale is not installed; the test then
    // runs under the current one.
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    SCOPED_TRACE(german ? "German numbers" : "no German locale");
    auto scene = SampleScene();
    TVektor min, max;
    DxfSceneExtents(*scene, min, max);
    // The import moves the middle of the extents to the origin, so this point is needed later to
    // undo the shift.
    const TVektor centre = (min + max) / 2.0;
    const std::string text = TDxfExport::Text(*scene);
    TRecordingReporter reporter;
    std::unique_ptr<TSzene> back;
    const bool imported = ImportString(back, text, reporter);
    // Restored before the first ASSERT, which would leave the test on failure and pass the German
    // locale on to later tests. The name was copied into a string because a later setlocale call
    // may overwrite the returned buffer.
    std::setlocale(LC_NUMERIC, previous.c_str());
    ASSERT_TRUE(imported);
    // With a decimal comma this line would read "1,000000" and the search would fail.
    EXPECT_NE(text.find("\r\n    1.000000\r\n"), std::string::npos);

    // Bodies are matched by name: the import names each one after its layer with " 1" added, so
    // "Würfel 1" comes back as "Wurfel_1 1".
    std::map<std::string, std::vector<std::array<TVektor, 3>>> written, read;
    for (const TKoerper& body : scene->Bodies)
        written[Cp1252ToUtf8(TDxfExport::ConvertLayerName(body.Name)) + " 1"] = DrawingTriangles(body);
    for (const TKoerper& body : back->Bodies) read[body.Name] = DrawingTriangles(body);
    ASSERT_EQ(read.size(), 2u);
    const TVektor shift(centre.a, -centre.c, centre.b); // the centre in the drawing's axes
    for (auto& [name, triangles] : written) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(read.contains(name));
        auto& other = read[name];
        ASSERT_EQ(other.size(), triangles.size());
        // The consistency check keeps the triangles but may relink them: compare as sets.
        auto key = [](const std::array<TVektor, 3>& t) {
            std::string s;
            for (const TVektor& c : t)
                for (double v : {c.a, c.b, c.c}) {
                    // One decimal fewer than the file has, so that tiny errors from subtracting
                    // and adding the centre round away. The corners stay in their order, so a
                    // triangle that starts at another corner counts as different.
                    const std::string value = FormatFixed(v, 5);
                    s += (value == "-0.00000" ? std::string("0.00000") : value) + " ";
                }
            return s;
        };
        std::multiset<std::string> a, b;
        for (const auto& t : triangles) a.insert(key(t));
        // Each triangle is copied, so the shift back to the original position leaves the imported
        // list unchanged.
        for (auto t : other) {
            for (TVektor& c : t) c += shift;
            b.insert(key(t));
        }
        EXPECT_EQ(a, b);
    }
}

TEST(DxfExport, ALargeNetIsWrittenAsSeveralPolyfaceMeshes) {
    auto scene = std::make_unique<TSzene>();
    auto net = std::make_unique<TNetz>();
    constexpr int Side = 200;
    // Each quad rises from 0 to 0.5 along j, so adjacent rows meet at different heights and have
    // no corner in common. That makes 200 * 2 * 201 = 80400 distinct points.
    for (int i = 0; i < Side; ++i)
        for (int j = 0; j < Side; ++j)
            net->AddQuad({double(i), double(j), 0}, {double(i + 1), double(j), 0},
                         {double(i + 1), double(j + 1), 0.5}, {double(i), double(j + 1), 0.5}, true);
    // The test means something only if the net exceeds the limit for one mesh.
    ASSERT_GT(net->Vertices().Size(), TDxfExport::MaxPolyfaceCount);
    AddBody(*scene, "Gitter").AppendNets(std::move(net));
    const std::string text = TDxfExport::Text(*scene);
    const auto lines = Lines(text);
    const auto counts = ValuesAfter(lines, "POLYLINE", 71);
    EXPECT_GE(counts.size(), 3u);
    for (const std::string& count : counts)
        EXPECT_LE(ParseInteger(count).value_or(INT64_MAX), std::int64_t{TDxfExport::MaxPolyfaceCount});
    TRecordingReporter reporter;
    std::unique_ptr<TSzene> back;
    ASSERT_TRUE(ImportString(back, text, reporter));
    // 2 * 200 * 200 = 80000 triangles: splitting the net may neither lose nor repeat a face at the
    // seams.
    EXPECT_EQ(TriangleCount(*back), std::size_t{2} * Side * Side);
}

TEST(DxfExport, FailuresAreReportedAndLeaveTheFileAsItWas) {
    TTempDir dir;
    const fs::path file = dir.Path / "alt.dxf";
    ASSERT_TRUE(SaveFile(file, std::vector<std::uint8_t>{'a', 'l', 't'}));
    auto scene = SampleScene();
    struct TCase {
        const char* Name;
        const TSzene* Scene;
        fs::path Target;
        int Message;
    };
    // A folder that bears the target's name and is not empty, so it can be neither replaced by a
    // file nor simply removed.
    fs::create_directories(dir.Path / "ordner.dxf" / "inhalt");
    const TCase cases[] = {
        {"no scene", nullptr, file, 1402},
        {"a missing folder", scene.get(), dir.Path / "fehlt" / "x.dxf", 1577},
        {"a folder in the way", scene.get(), dir.Path / "ordner.dxf", 1577},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new reporter for each case, so that exactly one message per failure can be required.
        TRecordingReporter reporter;
        EXPECT_FALSE(TDxfExport(reporter).Export(c.Scene, c.Target));
        ASSERT_EQ(reporter.Messages.size(), 1u);
        EXPECT_EQ(reporter.Messages[0].Caption, 1401);
        EXPECT_EQ(reporter.Messages[0].Text, c.Message);
        EXPECT_EQ(reporter.Messages[0].Icon, TMessageIcon::Stop);
    }
    EXPECT_EQ(ReadFileBytes(file), (std::vector<std::uint8_t>{'a', 'l', 't'}));
    EXPECT_TRUE(fs::is_directory(dir.Path / "ordner.dxf" / "inhalt"));
    // The two entries are alt.dxf and ordner.dxf; the iterator does not descend into folders. A
    // leftover temporary file or a newly made "fehlt" would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path), fs::directory_iterator()), 2); // no temporaries
}

} // namespace
} // namespace ot
