// The material editor's preview: which bodies of the preview scene get the working material,
// where the picture goes, and when the viewer is started.

#include "core/image/bmp_file.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "designer/editors/material/material_editor.h"
#include "resources/scenova/material_editor_resources.h"
#include "tests/designer/editors/material/material_editor_support.h"

namespace ot {
namespace {

using test::TDialogDriver;
using namespace scenova::MaterialControl;

constexpr double StripHalfHeight = 40.0;
// Three upright strips side by side fill the picture; the camera looks at them from +z.
constexpr double StripEdges[] = {-80.0, -15.0, 15.0, 80.0};
// Columns of the 80-pixel picture that fall on the left, middle and right strip.
constexpr int StripColumns[] = {10, 40, 70};
constexpr int MiddleRow = 30;

// A body of one net per strip.
std::unique_ptr<TNetzKoerper> Strips(const char* name, int nets) {
    auto body = std::make_unique<TNetzKoerper>();
    body->Name = name;
    std::vector<std::unique_ptr<TNetz>> made;
    made.reserve(static_cast<std::size_t>(nets));
    for (int i = 0; i < nets; ++i) made.push_back(std::make_unique<TNetz>());
    for (int i = 0; i < 3; ++i) {
        const double x0 = StripEdges[i], x1 = StripEdges[i + 1], h = StripHalfHeight;
        made[std::size_t(i % nets)]->AddQuad({x0, -h, 0}, {x1, -h, 0}, {x1, h, 0}, {x0, h, 0}, true);
    }
    for (auto& net : made) body->AppendNets(std::move(net));
    return body;
}

std::filesystem::path WriteScene(const std::filesystem::path& path, std::unique_ptr<TNetzKoerper> body) {
    TSzene scene;
    scene.Lights.Clear();
    auto light = std::make_unique<TLichtquelle>(TVektor(0, 0, 100), TVektor(1, 1, 1));
    light->SetAimVector(0, 0, -100);
    light->Active = true;
    scene.Lights.PushBack(std::move(light));
    scene.Camera.SetPosition(0, 0, 100);
    scene.Camera.SetAimVector(0, 0, -100);
    scene.Camera.SetResolution(80, 60);
    scene.Camera.UpdateViewPlane();
    scene.AddBody(std::move(body));
    EXPECT_EQ(scene.Save(path), TSaveResult::Ok);
    return path;
}

bool Reddish(const TRgb& c) { return c.r > 2 * c.g && c.r > 2 * c.b; }

class MaterialPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::UseDesignerResources();
        Dir = J.TempDir() / "mit Leerzeichen";
        std::filesystem::create_directories(Dir);
        Viewer = test::WriteRecordingViewer(Dir).string();
        Red.Component(TMaterial::Diffuse) = {true, {1, 0, 0}};
        Red.Component(TMaterial::Specular).Active = false;
    }
    // Opens the editor on the red material with the preview scene and presses "PreView"; the
    // answer runs after the press.
    // A message expected after the press is given as its text ("-" for any text).
    void RunPreview(const std::string& scene, const std::string& message = {},
                    const std::function<void(TDialogDriver&)>& after = {}) {
        TMaterial material = Red;
        TMaterialEditor editor(nullptr, &material, "", scene, Viewer, "");
        J.ExpectMessage("Fehler", "Fehler bei Dateizugriff!"); // the unnamed library
        J.Expect("[noname.ofb]", [&](TDialogDriver& d) {
            if (!message.empty()) J.ExpectMessage("Fehler", message == "-" ? std::string() : message);
            d.Click(Preview);
            J.Settle();
            if (after) after(d);
            d.Click(IdOk);
        });
        editor.Execute();
        EXPECT_TRUE(J.AllExpectationsMet());
    }
    std::vector<TRgb> StripColours(const std::filesystem::path& picture) {
        auto bmp = TBmpFile::Open(picture);
        EXPECT_TRUE(bmp);
        std::vector<TRgb> colours;
        if (bmp)
            for (int x : StripColumns) colours.push_back(bmp->GetPixel24(x, MiddleRow).value_or(TRgb{}));
        return colours;
    }
    bool ViewerStarted() {
        return J.WaitUntil([&] { return std::filesystem::exists(Dir / "viewer-args.txt"); });
    }

    test::TJourney J;
    std::filesystem::path Dir;
    std::string Viewer;
    TMaterial Red;
};

TEST_F(MaterialPreviewTest, EveryNetOfAPreviewBodyInAnyCaseGetsTheMaterialAndTheViewerTheOnePicture) {
    const auto scene = WriteScene(Dir / "vorschau.szn", Strips("Preview", 3));
    const auto before = test::FileBytes(scene);
    RunPreview(scene.string());
    ASSERT_TRUE(ViewerStarted());
    EXPECT_EQ(test::ViewerArguments(Dir), (std::vector<std::string>{(Dir / "vorschau.bmp").string()}))
        << "the picture's path is one argument, blanks and all";
    for (const TRgb& c : StripColours(Dir / "vorschau.bmp"))
        EXPECT_TRUE(Reddish(c)) << int(c.r) << " " << int(c.g);
    EXPECT_EQ(test::FileBytes(scene), before) << "the scene file is left as it was";
}

TEST_F(MaterialPreviewTest, BodiesOfOtherNamesKeepTheirMaterial) {
    const auto scene = WriteScene(Dir / "vorschau.szn", Strips("Kiste", 1));
    RunPreview(scene.string());
    ASSERT_TRUE(ViewerStarted());
    for (const TRgb& c : StripColours(Dir / "vorschau.bmp")) {
        EXPECT_FALSE(Reddish(c));
        EXPECT_GT(c.g, 0);
    }
}

TEST_F(MaterialPreviewTest, TheLastPictureSurvivesOneMoreRenderAsBackup) {
    const auto scene = WriteScene(Dir / "vorschau.szn", Strips("PREVIEW", 1));
    RunPreview(scene.string(), {}, [&](TDialogDriver& d) {
        const auto first = test::FileBytes(Dir / "vorschau.bmp");
        ASSERT_FALSE(first.empty());
        d.Click(FirstComponent + 1); // Diffus
        d.ScrollTo(13202, 100);      // green to full
        J.Settle();
        d.Click(Preview);
        J.Settle();
        EXPECT_EQ(test::FileBytes(Dir / "vorschau.bak"), first);
        EXPECT_NE(test::FileBytes(Dir / "vorschau.bmp"), first);
    });
}

TEST_F(MaterialPreviewTest, FailuresAreToldAndTheViewerStartsOnlyAfterAFinishedRender) {
    // No scene named.
    {
        TMaterialEditor editor(nullptr, nullptr, "", "", Viewer, "");
        J.ExpectMessage("Fehler", "Fehler bei Dateizugriff!");
        J.Expect("[noname.ofb]", [&](TDialogDriver& d) {
            J.ExpectMessage("Fehler", "Keine Previewszene angegeben!");
            d.Click(Preview);
            J.Settle();
            d.Click(IdOk);
        });
        editor.Execute();
    }
    // A scene file that is none.
    const auto broken = Dir / "kaputt.szn";
    std::ofstream(broken) << "SZN";
    RunPreview(broken.string(), "Fehler bei Dateizugriff!");

    // The picture cannot be written: a folder stands where it goes, and another at the backup.
    const auto scene = WriteScene(Dir / "vorschau.szn", Strips("PREVIEW", 1));
    std::filesystem::create_directories(Dir / "vorschau.bmp" / "belegt");
    std::filesystem::create_directories(Dir / "vorschau.bak" / "belegt");
    RunPreview(scene.string(), "-");
    J.Settle(200);
    EXPECT_FALSE(std::filesystem::exists(Dir / "viewer-args.txt")) << "no viewer without a picture";
    std::filesystem::remove_all(Dir / "vorschau.bmp");
    std::filesystem::remove_all(Dir / "vorschau.bak");

    // A viewer that cannot be started.
    Viewer = (Dir / "fehlt" / "pixoram").string();
    RunPreview(scene.string(), "Applikation kann nicht gestartet werden!");
    EXPECT_TRUE(std::filesystem::exists(Dir / "vorschau.bmp"));
}

// The shipped preview scene: a smooth sphere named "PREVIEW", lit, before surroundings that
// mirror, at the preview's picture size.
TEST(ShippedPreviewScene, HoldsALitSmoothPreviewSphereBeforeMirroringSurroundings) {
    auto scene = TSzene::Load(std::filesystem::path(OT_BINARY_DIR) / "data" / "preview.szn");
    ASSERT_TRUE(scene);
    int previews = 0;
    bool mirroring = false;
    for (TKoerper& body : scene->Bodies) {
        auto* mesh = dynamic_cast<TNetzKoerper*>(&body);
        ASSERT_NE(mesh, nullptr) << body.Name;
        for (const TNetz& net : mesh->Nets) {
            if (body.Name == "PREVIEW") {
                ++previews;
                EXPECT_EQ(net.Material.Shading, TShading::Phong);
            } else {
                mirroring = mirroring || net.Material.Component(TMaterial::Mirror).Active;
            }
        }
    }
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(mirroring);
    EXPECT_TRUE(std::any_of(scene->Lights.begin(), scene->Lights.end(),
                            [](const TKoerper& light) { return light.IsLightOn(); }));
    EXPECT_EQ(scene->Camera.GetResolution().Width, 80);
    EXPECT_EQ(scene->Camera.GetResolution().Height, 60);
}

} // namespace
} // namespace ot
