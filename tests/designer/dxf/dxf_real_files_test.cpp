// Drawings written by other programs, from the test models of a Debian package that
// scripts/install-deps installs.

#include "dxf_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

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

} // namespace
} // namespace ot
