#include "core/image/bmp_file.h"
#include "core/scene/szene.h"
#include "core/settings/render_settings.h"
#include "render/render_job.h"

#include "test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ot {
namespace {

const std::filesystem::path DataDir = std::filesystem::path(OT_SOURCE_DIR) / "tests" / "data";

// The sample still life exercises every shading term, spot and range lights and a light that is
// off. Rendered with the settings of an empty WIN.INI, it agrees with the picture of an
// independent tracer: at least 99.5 % of the pixels within 2 in every channel.
TEST(StillLife, AgreesWithTheExpectedPicture) {
    test::TTestDir dir;
    auto scene = TSzene::Load(DataDir / "stillleben.szn");
    ASSERT_TRUE(scene);
    TRenderSettings settings(dir.Path / "WIN.INI");
    settings.SetWriteBack(false);
    settings.ResolutionX = scene->Camera.GetResolution().Width;
    settings.ResolutionY = scene->Camera.GetResolution().Height;
    std::filesystem::path out = dir.Path / "stillleben.bmp";
    TRenderJob job(nullptr, *scene, settings, false, true, out, dir.Path);
    ASSERT_TRUE(job.Prepare());
    ASSERT_TRUE(job.Render().Done);

    auto got = TBmpFile::Open(out);
    auto want = TBmpFile::Open(DataDir / "stillleben.expected.bmp");
    ASSERT_TRUE(got && want);
    ASSERT_EQ(got->GetWidth(), want->GetWidth());
    ASSERT_EQ(got->GetHeight(), want->GetHeight());
    int agreeing = 0, identical = 0;
    for (int y = 0; y < want->GetHeight(); ++y)
        for (int x = 0; x < want->GetWidth(); ++x) {
            TRgb p = *got->GetPixel24(x, y), q = *want->GetPixel24(x, y);
            identical += p == q;
            agreeing += std::abs(p.r - q.r) <= 2 && std::abs(p.g - q.g) <= 2 && std::abs(p.b - q.b) <= 2;
        }
    const int total = want->GetWidth() * want->GetHeight();
    EXPECT_GE(agreeing, total * 995 / 1000);
    RecordProperty("IdenticalPixels", identical);
}

} // namespace
} // namespace ot
