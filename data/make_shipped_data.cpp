// Makes the data files the programs ship: the scene on which the material editor shows a
// material ("preview.szn") and the standard material library ("standard.ofb").
//
// Use: make_shipped_data <folder>

#include "core/material/material_library.h"
#include "core/scene/kugel.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ot {
namespace {

// ---- the preview scene

constexpr const char* PreviewBody = "PREVIEW";
constexpr double SphereRadius = 25.0;
// Steps of the sphere: fine enough that Phong shading shows no facets at the picture's size.
constexpr int SphereSteps = 32;
// For a sphere centred on the origin the floor touches its lowest point, at y = -25.
constexpr double FloorLevel = -SphereRadius;
constexpr double FloorHalfWidth = 150.0;
// Has to divide the floor's full width, or the truncated tile count leaves a strip uncovered: 300
// / 25 gives 12 tiles a side.
constexpr double TileSize = 25.0;
constexpr double WallDistance = 70.0; // the back wall's distance behind the sphere's centre
// The wall runs from y = -25 to 28, so it ends 3 above the top of a sphere of radius 25 centred on
// the origin.
constexpr double WallTop = 28.0;
// Has to divide the same 300 as the tiles do; it gives 15 stripes.
constexpr double StripeWidth = 20.0;
constexpr std::int16_t PictureWidth = 80, PictureHeight = 60;

// The flag in front of each component switches it on. Specular and focus get a value here but stay
// off, so only the diffuse part counts among these three.
TMaterial Matte(TVektor diffuse) {
    TMaterial m;
    m.Component(TMaterial::Diffuse) = {true, diffuse};
    m.Component(TMaterial::Specular) = {false, {0.2, 0.2, 0.2}};
    m.Component(TMaterial::Focus) = {false, {0.2, 0.2, 0.2}};
    return m;
}

TMaterial Tiles(TVektor diffuse) {
    TMaterial m = Matte(diffuse);
    // A floor that mirrors a little, so that a mirroring or clear sphere has something to show.
    m.Component(TMaterial::Mirror) = {true, {0.25, 0.25, 0.25}};
    return m;
}

std::unique_ptr<TNetz> NetOf(const TMaterial& material) {
    auto net = std::make_unique<TNetz>();
    net->Material = material;
    return net;
}

// A chequered floor of two nets under the sphere.
std::unique_ptr<TNetzKoerper> Floor() {
    auto body = std::make_unique<TNetzKoerper>();
    body->Name = "Boden";
    // A net carries one material, so the light and the dark tiles need a net each.
    std::unique_ptr<TNetz> nets[2] = {NetOf(Tiles({0.9, 0.9, 0.85})), NetOf(Tiles({0.15, 0.2, 0.35}))};
    const int count = static_cast<int>(2 * FloorHalfWidth / TileSize);
    for (int i = 0; i < count; ++i)
        for (int k = 0; k < count; ++k) {
            // The first tile spans -150 to -125 and the last, with index 11, spans 125 to 150.
            // Neighbours differ by one in i + k, so the remainder by 2 alternates the two nets
            // along both axes.
            const double x0 = -FloorHalfWidth + i * TileSize, z0 = -FloorHalfWidth + k * TileSize;
            const double x1 = x0 + TileSize, z1 = z0 + TileSize;
            // Counter-clockwise seen from above.
            nets[(i + k) % 2]->AddQuad({x0, FloorLevel, z0}, {x0, FloorLevel, z1}, {x1, FloorLevel, z1},
                                       {x1, FloorLevel, z0}, true);
        }
    // Moves the nets into the body, so the array holds null pointers afterwards; the quads have to
    // be added before this.
    for (auto& net : nets) body->AppendNets(std::move(net));
    return body;
}

// A wall of coloured upright stripes behind the sphere: seen through a clear sphere they appear
// bent and turned over.
std::unique_ptr<TNetzKoerper> BackWall() {
    auto body = std::make_unique<TNetzKoerper>();
    body->Name = "Wand";
    const TVektor colors[] = {{0.6, 0.15, 0.12}, {0.65, 0.55, 0.15}, {0.15, 0.42, 0.2}, {0.15, 0.25, 0.6}};
    std::vector<std::unique_ptr<TNetz>> nets;
    // One net per colour, in the order of the colours, so that the stripe index modulo 4 picks
    // both.
    for (const TVektor& c : colors) nets.push_back(NetOf(Matte(c)));
    const double z = -WallDistance;
    const int count = static_cast<int>(2 * FloorHalfWidth / StripeWidth);
    for (int i = 0; i < count; ++i) {
        // Stripe 0 starts at -150 and stripe 14 ends at 150. With 15 stripes over four colours,
        // the first three colours appear four times and the last one three times.
        const double x0 = -FloorHalfWidth + i * StripeWidth, x1 = x0 + StripeWidth;
        // Counter-clockwise seen from the sphere.
        nets[std::size_t(i) % nets.size()]->AddQuad({x0, FloorLevel, z}, {x1, FloorLevel, z},
                                                    {x1, WallTop, z}, {x0, WallTop, z}, true);
    }
    for (auto& net : nets) body->AppendNets(std::move(net));
    return body;
}

std::unique_ptr<TKugel> PreviewSphere() {
    auto sphere = std::make_unique<TKugel>(SphereRadius, SphereSteps);
    sphere->Name = PreviewBody;
    // Phong shading is set on each net of the sphere, so no part of it is left with another
    // shading.
    for (TNetz& net : sphere->Nets) net.Material.Shading = TShading::Phong;
    return sphere;
}

// Builds the scene in memory and writes it with the normal scene writer, so the file has the
// current layout. Returns false for any save result other than Ok.
bool WritePreviewScene(const std::filesystem::path& path) {
    TSzene scene;
    scene.Name = "Preview";
    // Starts from an empty list, so the file holds just the two lights added below.
    scene.Lights.Clear();
    auto key = std::make_unique<TLichtquelle>(TVektor(-90, 120, 110), TVektor(1, 1, 1));
    key->Name = "Hauptlicht";
    // The aim is the negated position, so the light points at the origin: (-90, 120, 110) plus
    // (90, -120, -110) is (0, 0, 0). The fill light and the camera are aimed in the same way, and
    // moving one means changing its aim too.
    key->SetAimVector(90, -120, -110);
    key->Active = true;
    scene.Lights.PushBack(std::move(key));
    auto fill = std::make_unique<TLichtquelle>(TVektor(120, 40, 90), TVektor(0.35, 0.35, 0.4));
    fill->Name = "Fülllicht";
    fill->SetAimVector(-120, -40, -90);
    fill->Active = true;
    scene.Lights.PushBack(std::move(fill));

    scene.World.SetColor(0.55, 0.7, 0.9);
    scene.Camera.Name = "Kamera";
    scene.Camera.SetPosition(0, 18, 115);
    scene.Camera.SetAimVector(0, -18, -115);
    scene.Camera.SetViewAngle(40.0);
    scene.Camera.SetResolution(PictureWidth, PictureHeight);
    // Called after position, aim, angle and resolution are set, so that it works with their final
    // values.
    scene.Camera.UpdateViewPlane();

    scene.AddBody(BackWall());
    scene.AddBody(Floor());
    scene.AddBody(PreviewSphere());
    return scene.Save(path) == TSaveResult::Ok;
}

// ---- the standard library

struct TLook {
    // The order of these members is part of the table in StandardCategories, whose entries are
    // filled by position. Entries may stop early: "Sandstein" gives shading and diffuse colour,
    // and the rest keeps the defaults, which MaterialOf turns into switched-off components.
    TShading Shading = TShading::Phong;
    TVektor Diffuse;
    TVektor Specular{0, 0, 0};
    double Focus = 0; // 0..1: how tight the highlight is
    TVektor Mirror{0, 0, 0};
    TVektor Transparency{0, 0, 0};
    double Refraction = 1.0;
};

// Turns a table entry into a material and derives the on/off flags from the values. For "Granit"
// the focus 0.3 is stored in all three channels and switched on, while mirror and transparency
// stay zero and off.
TMaterial MaterialOf(const TLook& look) {
    TMaterial m;
    m.Shading = look.Shading;
    // One channel above zero is enough to switch a component on; black means off.
    auto active = [](const TVektor& c) { return c.a > 0 || c.b > 0 || c.c > 0; };
    m.Component(TMaterial::Diffuse) = {active(look.Diffuse), look.Diffuse};
    m.Component(TMaterial::Specular) = {active(look.Specular), look.Specular};
    m.Component(TMaterial::Focus) = {look.Focus > 0, {look.Focus, look.Focus, look.Focus}};
    m.Component(TMaterial::Mirror) = {active(look.Mirror), look.Mirror};
    m.Component(TMaterial::Transparency) = {active(look.Transparency), look.Transparency};
    m.RefractionIndex = look.Refraction;
    return m;
}

struct TNamedLook {
    const char* Name;
    TLook Look;
};

struct TCategoryDef {
    const char* Name;
    std::vector<TNamedLook> Materials;
};

const TVektor White{1, 1, 1};

// Within an entry the values after the name are shading, diffuse, specular, focus, mirror,
// transparency and refraction. A glass therefore has to give a mirror colour to reach its
// transparency and index.
std::vector<TCategoryDef> StandardCategories() {
    using enum TShading;
    return {
        {"Metalle",
         {
             {"Gold", {Phong, {0.55, 0.4, 0.08}, {1, 0.85, 0.4}, 0.9, {0.45, 0.35, 0.1}}},
             {"Silber", {Phong, {0.45, 0.45, 0.47}, White, 0.9, {0.6, 0.6, 0.62}}},
             {"Kupfer", {Phong, {0.55, 0.25, 0.12}, {1, 0.6, 0.45}, 0.8, {0.4, 0.2, 0.1}}},
             {"Chrom", {Phong, {0.2, 0.2, 0.22}, White, 1.0, {0.8, 0.8, 0.82}}},
             {"Messing", {Phong, {0.5, 0.42, 0.15}, {0.95, 0.85, 0.5}, 0.7, {0.3, 0.27, 0.1}}},
         }},
        {"Glas",
         {
             {"Klarglas", {Phong, {0.05, 0.05, 0.05}, White, 1.0, {0.1, 0.1, 0.1}, {0.85, 0.85, 0.85}, 1.5}},
             {"Rauchglas", {Phong, {0.1, 0.09, 0.08}, White, 1.0, {0.1, 0.1, 0.1}, {0.5, 0.48, 0.45}, 1.5}},
             {"Grünglas", {Phong, {0.03, 0.1, 0.05}, White, 1.0, {0.1, 0.1, 0.1}, {0.4, 0.8, 0.5}, 1.52}},
             {"Kristall", {Phong, {0.02, 0.02, 0.02}, White, 1.0, {0.15, 0.15, 0.15}, {0.9, 0.9, 0.92}, 2.0}},
             {"Wasser", {Phong, {0.02, 0.05, 0.08}, White, 0.9, {0.1, 0.12, 0.15}, {0.8, 0.88, 0.92}, 1.33}},
         }},
        {"Stein",
         {
             {"Marmor weiß", {Phong, {0.85, 0.84, 0.8}, {0.5, 0.5, 0.5}, 0.6, {0.08, 0.08, 0.08}}},
             {"Granit", {Gouraud, {0.4, 0.38, 0.38}, {0.2, 0.2, 0.2}, 0.3}},
             {"Schiefer", {Gouraud, {0.22, 0.24, 0.28}, {0.15, 0.15, 0.18}, 0.3}},
             {"Sandstein", {Gouraud, {0.76, 0.62, 0.42}}},
         }},
        {"Holz",
         {
             {"Eiche", {Gouraud, {0.55, 0.4, 0.22}, {0.15, 0.12, 0.1}, 0.3}},
             {"Kiefer", {Gouraud, {0.8, 0.62, 0.38}, {0.15, 0.12, 0.1}, 0.3}},
             {"Mahagoni", {Phong, {0.45, 0.18, 0.1}, {0.3, 0.25, 0.2}, 0.5}},
             {"Ebenholz", {Phong, {0.12, 0.09, 0.07}, {0.4, 0.4, 0.4}, 0.6}},
         }},
        {"Kunststoff",
         {
             {"Rot glänzend", {Phong, {0.8, 0.08, 0.06}, {0.9, 0.9, 0.9}, 0.8}},
             {"Blau matt", {Gouraud, {0.1, 0.2, 0.7}, {0.2, 0.2, 0.2}, 0.2}},
             {"Weiß", {Phong, {0.9, 0.9, 0.9}, {0.7, 0.7, 0.7}, 0.7}},
             {"Gelb", {Phong, {0.9, 0.75, 0.05}, {0.8, 0.8, 0.8}, 0.7}},
             {"Schwarz", {Phong, {0.05, 0.05, 0.05}, {0.8, 0.8, 0.8}, 0.9}},
         }},
    };
}

// Fills the library through its cursor: each category and material is added by name, then
// selected, and the material's values are set through the selection. Any refused name returns
// before Save, so an incomplete library is never written.
bool WriteStandardLibrary(const std::filesystem::path& path) {
    TMaterialLibrary library;
    TLibraryCursor& cursor = library.GetCursor();
    for (const TCategoryDef& category : StandardCategories()) {
        if (library.AddCategory(category.Name) != TLibraryResult::Done) return false;
        // AddMaterial gets just a name, so the category has to be selected before its materials
        // are added.
        cursor.SelectCategory(category.Name);
        for (const TNamedLook& m : category.Materials) {
            if (library.AddMaterial(m.Name) != TLibraryResult::Done) return false;
            cursor.SelectMaterial(m.Name);
            // Relies on the selection made on the line before; without it the values would not go
            // to the new material.
            cursor.GetMaterial()->Material = MaterialOf(m.Look);
        }
    }
    return static_cast<bool>(library.Save(path, TBackup::None));
}

} // namespace
} // namespace ot

// Returns 2 for a wrong argument count, 1 when a file cannot be written and 0 on success. The
// scene is written first, so a failure in the library leaves a new preview.szn in the folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    // The error code overload does not throw for a file system error, and an existing folder is no
    // error. The result is not tested because a folder that could not be made shows up as a failed
    // write below.
    std::filesystem::create_directories(dir, ec);
    if (!ot::WritePreviewScene(dir / "preview.szn")) {
        std::fprintf(stderr, "cannot write %s\n", (dir / "preview.szn").c_str());
        return 1;
    }
    if (!ot::WriteStandardLibrary(dir / "standard.ofb")) {
        std::fprintf(stderr, "cannot write %s\n", (dir / "standard.ofb").c_str());
        return 1;
    }
    return 0;
}
