// Drawings written by other programs: the test models of a Debian package, and drawings that
// another program's library writes in every version, both of which scripts/install-deps installs.

#include "dxf_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sys/wait.h>

namespace ot {
namespace {

using namespace dxf_test;

const std::filesystem::path ModelFolder = "/usr/share/assimp/models/DXF";

TEST(DxfRealFiles, TriangleCountsOfOtherProgramsDrawings) {
    struct TCase {
        const char* File;
        std::size_t Triangles;
    };
    for (const TCase& c : {TCase{"PinkEggFromLW.dxf", 528}, TCase{"wuson.dxf", 3732}}) {
        SCOPED_TRACE(c.File);
        const auto path = ModelFolder / c.File;
        ASSERT_TRUE(std::filesystem::exists(path)) << "run scripts/install-deps";
        TRecordingReporter reporter;
        std::unique_ptr<TSzene> scene;
        TDxfImport import(reporter);
        ASSERT_TRUE(import.Import(scene, path));
        EXPECT_TRUE(reporter.Messages.empty());
        ASSERT_TRUE(scene);
        EXPECT_EQ(TriangleCount(*scene), c.Triangles);
    }
}

// What a drawing imports to: per body, its triangles in the drawing's axes, rounded.
using TImported = std::map<std::string, std::multiset<std::string>>;

TImported Imported(const TSzene& scene) {
    TImported out;
    for (const TKoerper& body : scene.Bodies)
        for (const auto& t : DrawingTriangles(body)) {
            std::string corners;
            for (const TVektor& c : t)
                for (double v : {c.a, c.b, c.c}) corners += std::to_string(std::round(v * 1e6) / 1e6) + " ";
            out[body.Name].insert(corners);
        }
    return out;
}

TEST(DxfRealFiles, EveryVersionOfADrawingImportsAlike) {
    // A folder of this run's own: other runs of the tests may be under way beside it.
    std::string pattern = (std::filesystem::temp_directory_path() / "dxf-versions-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const struct TRemoved {
        std::filesystem::path Folder;
        ~TRemoved() {
            std::error_code ec;
            std::filesystem::remove_all(Folder, ec);
        }
    } removed{folder};
    const std::string script = std::string(OT_SOURCE_DIR) + "/tests/designer/dxf/write_with_ezdxf.py";
    const int status = std::system(("/usr/bin/python3 '" + script + "' '" + folder.string() + "'").c_str());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "run scripts/install-deps";
    ASSERT_EQ(status, 0);

    std::optional<TImported> first;
    for (const char* version : {"R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"}) {
        SCOPED_TRACE(version);
        TRecordingReporter reporter;
        std::unique_ptr<TSzene> scene;
        ASSERT_TRUE(
            TDxfImport(reporter).Import(scene, folder / ("drawing_" + std::string(version) + ".dxf")));
        EXPECT_TRUE(reporter.Messages.empty());
        // The face on the sheet stays out; the name keeps what a scene file can hold.
        std::set<std::string> names;
        for (const TKoerper& body : scene->Bodies) names.insert(body.Name);
        EXPECT_EQ(names, (std::set<std::string>{"FLAECHE 1", "WAND 1", "Zwölf €_ 1"}));

        // The walls stand on the polyline's elevation, 2, up to 2 + 1.5, in the centred drawing.
        const TKoerper& wand = *BodyNamed(*scene, "WAND 1");
        double bottom = 1e9, top = -1e9;
        for (const auto& t : DrawingTriangles(wand))
            for (const TVektor& c : t) bottom = std::min(bottom, c.c), top = std::max(top, c.c);
        // The drawing spans z from -1.5 (the twisted face) to 3.5 (the walls' top).
        EXPECT_NEAR(top - bottom, 1.5, 1e-9);
        EXPECT_NEAR(top, 3.5 - 1.0, 1e-9);
        EXPECT_EQ(DrawingTriangles(wand).size(), 4u);

        // The twisted face is its two triangles on one diagonal: together they have four corners.
        const auto face = DrawingTriangles(*BodyNamed(*scene, "FLAECHE 1"));
        ASSERT_EQ(face.size(), 2u);
        std::set<std::string> corners;
        for (const auto& t : face)
            for (const TVektor& c : t)
                corners.insert(std::to_string(c.a) + std::to_string(c.b) + std::to_string(c.c));
        EXPECT_EQ(corners.size(), 4u);

        const TImported imported = Imported(*scene);
        if (!first)
            first = imported;
        else
            EXPECT_EQ(imported, *first);
    }
}

} // namespace
} // namespace ot
