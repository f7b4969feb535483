#include "core/animation/anim_event_list.h"
#include "core/mesh/netz_koerper.h"
#include "core/scene/kugel.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"
#include "platform/system/file_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <random>
#include <tuple>
#include <unistd.h>

namespace ot {
namespace {

const std::filesystem::path DataDir = std::filesystem::path(OT_SOURCE_DIR) / "tests" / "data";

std::vector<std::uint8_t> Bytes(const TSzene& scene) {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(scene.ToBytes(bytes), TSaveResult::Ok);
    return bytes;
}

std::vector<std::uint8_t> StilllebenBytes() {
    auto bytes = ReadFileBytes(DataDir / "stillleben.szn");
    EXPECT_TRUE(bytes);
    return bytes.value_or(std::vector<std::uint8_t>{});
}

std::vector<std::string> Names(const TChain<TKoerper>& chain) {
    std::vector<std::string> out;
    for (const TKoerper& k : chain) out.push_back(k.Name);
    return out;
}

std::size_t Triangles(const TKoerper& body) {
    std::size_t n = 0;
    for (const TNetz& net : static_cast<const TNetzKoerper&>(body).Nets) n += net.Triangles().Size();
    return n;
}

// A mesh body of one triangle, named.
std::unique_ptr<TNetzKoerper> Triangle(const char* name, double x) {
    auto body = std::make_unique<TNetzKoerper>();
    body->Name = name;
    auto net = std::make_unique<TNetz>();
    net->AddTriangle({x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}, true);
    body->AppendNets(std::move(net));
    return body;
}

TEST(SzeneFile, StilllebenLoadsWithNamesHierarchyAndScript) {
    auto scene = TSzene::Load(DataDir / "stillleben.szn");
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->Name, "Stillleben");
    EXPECT_EQ(Names(scene->Bodies),
              (std::vector<std::string>{"Boden", "Würfel", "Leuchte", "Spiegel", "Glas", "Ring"}));
    EXPECT_EQ(Names(scene->Lights),
              (std::vector<std::string>{"Lichtquelle 1", "Lichtquelle 2", "Lichtquelle 3", "Lichtquelle 4"}));
    EXPECT_EQ(scene->Camera.Name, "Kamera");
    EXPECT_EQ(scene->Camera.GetResolution().Width, 320);
    EXPECT_EQ(scene->Camera.GetResolution().Height, 240);
    std::size_t triangles = 0;
    for (const TKoerper& b : scene->Bodies) triangles += Triangles(b);
    EXPECT_EQ(triangles, 3068u);
    // "Leuchte" hangs below "Würfel".
    TKoerper* cube = scene->FindBody("Würfel");
    TKoerper* lamp = scene->FindBody("Leuchte");
    ASSERT_TRUE(cube && lamp);
    EXPECT_EQ(lamp->Hierarchy.Parent(), &cube->Hierarchy);
    EXPECT_EQ(cube->Hierarchy.Parent(), nullptr);
    auto* spot = dynamic_cast<TLichtquelle*>(scene->ObjectAt(8));
    ASSERT_TRUE(spot);
    EXPECT_TRUE(spot->Spot);
    EXPECT_EQ(spot->BeamAngle, 0.35);
    EXPECT_FALSE(static_cast<TLichtquelle&>(*scene->Lights.Last()).Active);
    EXPECT_EQ(scene->World.GetColor(), TVektor(0.15, 0.25, 0.45));
    EXPECT_EQ(scene->FrameCount, 15);
    EXPECT_EQ(scene->CurrentFrame, 0);

    ASSERT_TRUE(scene->LoadScript(DataDir / "stillleben.scr"));
    EXPECT_EQ(scene->FrameCount, 10);
    ASSERT_TRUE(cube->Animation);
    EXPECT_EQ(cube->Animation->Rotations().Size(), 1u);
    const TVektor lampAt0 = lamp->Frame.Origin;
    scene->SetFrame(9);
    // The cube slides by (0, 0, 40) and takes its child along.
    EXPECT_NEAR(lamp->Frame.Origin.c - lampAt0.c, 40, 1e-9);
    scene->SetFrame(4);
    scene->SetFrame(0);
    EXPECT_LT((lamp->Frame.Origin - lampAt0).Length(), 1e-9);
}

std::vector<TVektor> Geometry(TSzene& scene) {
    std::vector<TVektor> out;
    for (TKoerper& body : scene.Bodies) {
        out.push_back(body.Frame.Origin);
        out.push_back(body.Frame.X);
        for (const TNetz& net : static_cast<TNetzKoerper&>(body).Nets)
            for (const TPunkt& p : net.Vertices()) out.push_back(p.Position);
    }
    return out;
}

double Distance(const std::vector<TVektor>& a, const std::vector<TVektor>& b) {
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) d = std::max(d, (a[i] - b[i]).Length());
    return d;
}

TEST(SzeneFile, MeshesComeBackWhenSteppingBack) {
    // The sample script, and a ring that turns about three axes while the cube under it scales unevenly.
    auto load = [] {
        auto scene = TSzene::Load(DataDir / "stillleben.szn");
        EXPECT_TRUE(scene && scene->LoadScript(DataDir / "stillleben.scr"));
        TKoerper* ring = scene->FindBody("Ring");
        ring->Animation = new TAnimEventList;
        auto turn = MakeAnimEvent(TAnimEventKind::Rotation);
        turn->SetFrames(1, 8);
        turn->Value = {0.7, -1.1, 0.4};
        ring->Animation->Append(std::move(turn));
        auto squeeze = MakeAnimEvent(TAnimEventKind::Scaling);
        squeeze->SetFrames(0, 9);
        squeeze->Value = {0.5, 2.0, 1.5};
        scene->FindBody("Würfel")->Animation->Append(std::move(squeeze));
        scene->FindBody("Würfel")->Hierarchy.AddChild(&ring->Hierarchy);
        return scene;
    };
    auto scene = load();
    const auto frame0 = Geometry(*scene);
    for (int t : {3, 6, 9, 5, 8, 2, 7, 0}) scene->SetFrame(t);
    EXPECT_LT(Distance(Geometry(*scene), frame0), 1e-9);
    scene->SetFrame(4);
    scene->SetFrame(9);
    scene->SetFrame(6);
    auto direct = load();
    direct->SetFrame(6);
    EXPECT_LT(Distance(Geometry(*scene), Geometry(*direct)), 1e-9);
    EXPECT_GT(Distance(Geometry(*direct), frame0), 1);
}

TEST(SzeneFile, SavedBytesAreStable) {
    auto original = StilllebenBytes();
    auto first = TSzene::FromBytes(original);
    ASSERT_TRUE(first);
    auto saved = Bytes(*first);
    auto second = TSzene::FromBytes(saved);
    ASSERT_TRUE(second);
    EXPECT_EQ(Bytes(*second), saved);
    // An independent writer's file comes back byte for byte.
    EXPECT_EQ(saved, original);
}

TEST(SzeneFile, EmptySceneLayoutAndBackgroundKind) {
    TSzene scene;
    scene.Lights.Clear();
    scene.Name = "Leer";
    auto bytes = Bytes(scene);
    const std::size_t camera =
        2 + 7 + TKoordSystem::BlockSize + TKamera::RecordSizeAfterBody; // named "Koerper"
    const std::size_t background = THintergrund::RecordSizeWithoutName;
    ASSERT_EQ(bytes.size(), 8 + 5 + 24 + 8 + camera + 1 + 1 + 1 + background + 2);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 8), "SZN 2.03");
    std::size_t counts = 8 + 5 + 32 + camera;
    EXPECT_EQ(bytes[counts], 0);
    EXPECT_EQ(bytes[counts + 1], 0);
    EXPECT_EQ(bytes[counts + 2], 5);
    EXPECT_EQ(bytes[bytes.size() - 2], 0);
    EXPECT_EQ(bytes[bytes.size() - 1], 0);

    // Another background kind byte: no background record, and the parent numbers follow.
    std::vector<std::uint8_t> noBackground(bytes.begin(),
                                           bytes.begin() + static_cast<std::ptrdiff_t>(counts + 2));
    noBackground.push_back(0);
    noBackground.push_back(0);
    noBackground.push_back(0);
    auto loaded = TSzene::FromBytes(noBackground);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->World.GetColor(), TVektor());
    EXPECT_EQ(loaded->Name, "Leer");
}

TEST(SzeneFile, HierarchyNamesAndLimits) {
    TSzene scene;
    scene.AddBody(Triangle("Zwei", 5));
    scene.AddBody(Triangle("Eins", 0));
    TKoerper* one = scene.ObjectAt(1);
    TKoerper* two = scene.ObjectAt(2);
    one->Hierarchy.AddChild(&two->Hierarchy);
    scene.Lights.First()->Name = std::string(255, 'L');
    auto bytes = Bytes(scene);
    // Parent numbers: body 1 none, body 2 under body 1, the light and the camera none.
    std::vector<std::uint8_t> tail(bytes.end() - 8, bytes.end());
    EXPECT_EQ(tail, (std::vector<std::uint8_t>{0, 0, 1, 0, 0, 0, 0, 0}));
    auto back = TSzene::FromBytes(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ObjectAt(2)->Hierarchy.Parent(), &back->ObjectAt(1)->Hierarchy);
    EXPECT_EQ(back->Lights.First()->Name.size(), 255u);

    // A file whose parents close a cycle loads; the link that would close it is not made.
    bytes[bytes.size() - 8] = 2;
    auto cyclic = TSzene::FromBytes(bytes);
    ASSERT_TRUE(cyclic);
    TKoerper* a = cyclic->ObjectAt(1);
    TKoerper* b = cyclic->ObjectAt(2);
    EXPECT_EQ(a->Hierarchy.Parent(), &b->Hierarchy);
    EXPECT_EQ(b->Hierarchy.Parent(), nullptr);
    // So does an object named as its own parent, and numbers outside the objects.
    bytes[bytes.size() - 8] = 1;
    bytes[bytes.size() - 6] = 9;
    auto odd = TSzene::FromBytes(bytes);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->ObjectAt(1)->Hierarchy.Parent(), nullptr);
    EXPECT_EQ(odd->ObjectAt(2)->Hierarchy.Parent(), nullptr);
}

TEST(SzeneFile, SaveRefusesWhatTheFileCannotHold) {
    auto dir = std::filesystem::temp_directory_path() / ("szene-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto path = dir / "welt.szn";
    TSzene scene;
    scene.AddBody(Triangle("A", 0));
    ASSERT_EQ(scene.Save(path), TSaveResult::Ok);
    auto before = ReadFileBytes(path);

    TSzene many;
    for (int i = 0; i < 256; ++i) many.AddBody(Triangle("K", i));
    EXPECT_EQ(many.Save(path), TSaveResult::TooManyObjects);
    TSzene lights;
    for (int i = 0; i < 255; ++i) lights.Lights.PushBack(std::make_unique<TLichtquelle>());
    EXPECT_EQ(lights.Save(path), TSaveResult::TooManyObjects);
    scene.FindBody("A")->Name = "名前";
    EXPECT_EQ(scene.Save(path), TSaveResult::InvalidObject);
    scene.FindBody("名前")->Name = "A";
    EXPECT_EQ(scene.Save(dir / "fehlt" / "welt.szn"), TSaveResult::WriteError);
    EXPECT_EQ(ReadFileBytes(path), before);
    // Kept as ".bak" when asked.
    scene.Name = "Neu";
    ASSERT_EQ(scene.Save(path, TBackup::Keep), TSaveResult::Ok);
    EXPECT_EQ(ReadFileBytes(dir / "welt.bak"), before);
    std::filesystem::remove_all(dir);
}

TEST(SzeneFile, MagicMustMatchExactly) {
    auto bytes = StilllebenBytes();
    for (std::size_t i = 0; i < 8; ++i) {
        auto changed = bytes;
        changed[i] ^= 0x20;
        EXPECT_FALSE(TSzene::FromBytes(changed)) << i;
    }
    auto cut = bytes;
    cut[7] = '\n';
    EXPECT_FALSE(TSzene::FromBytes(cut));
    EXPECT_FALSE(TSzene::Load(DataDir / "fehlt.szn"));
}

TEST(SzeneFile, NonFiniteValuesFailTheLoad) {
    auto bytes = StilllebenBytes();
    const std::size_t nameEnd = 8 + 1 + bytes[8];
    // The ambient colour, then the first origin double of the camera's body frame.
    const std::size_t cameraFrame = nameEnd + 32 + 1 + 1 + 6 + 2;
    // The first vertex of "Boden": after the camera, the count, the kind byte, its body record
    // and the net and vertex counts.
    const std::size_t vertex = nameEnd + 32 + 258 + 1 + 1 + 105 + 2 + 2;
    for (std::size_t at : {nameEnd, nameEnd + 24, cameraFrame, vertex, vertex + 16}) {
        for (double bad :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
            auto changed = bytes;
            std::memcpy(changed.data() + at, &bad, sizeof bad);
            EXPECT_FALSE(TSzene::FromBytes(changed)) << at;
        }
    }
}

// The vertex and triangle tables of every body are built after the records are read, side by
// side: a damaged table in any body, not only the first, gives no scene.
TEST(SzeneFile, ADamagedTableInAnyBodyFailsTheLoad) {
    TSzene scene;
    scene.AddBody(Triangle("Eins", 101.5));
    scene.AddBody(Triangle("Zwei", 202.5));
    scene.AddBody(Triangle("Drei", 303.5));
    const auto bytes = Bytes(scene);
    auto back = TSzene::FromBytes(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(Names(back->Bodies), (std::vector<std::string>{"Drei", "Zwei", "Eins"}));
    for (const TKoerper& body : back->Bodies) EXPECT_EQ(Triangles(body), 1u);
    for (double x : {303.5, 202.5, 101.5}) {
        // The first vertex of the body's table is its corner (x, 1, 0); the corner numbers
        // follow the three vertices and the triangle count.
        auto at = std::search(bytes.begin(), bytes.end(), reinterpret_cast<const std::uint8_t*>(&x),
                              reinterpret_cast<const std::uint8_t*>(&x) + sizeof x);
        ASSERT_NE(at, bytes.end());
        const auto table = static_cast<std::size_t>(at - bytes.begin());
        const std::size_t corners = table + 3 * 24 + 2;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const std::int16_t zero = 0, four = 4, three = 3;
        for (auto [where, value, size] :
             {std::tuple{table + 8, static_cast<const void*>(&nan), sizeof nan},
              std::tuple{corners, static_cast<const void*>(&zero), sizeof zero},
              std::tuple{corners + 4, static_cast<const void*>(&four), sizeof four}}) {
            auto changed = bytes;
            std::memcpy(changed.data() + where, value, size);
            EXPECT_FALSE(TSzene::FromBytes(changed)) << x << " at " << where;
        }
        auto same = bytes; // a valid change loads
        std::memcpy(same.data() + corners, &three, sizeof three);
        std::memcpy(same.data() + corners + 4, &three, sizeof three);
        EXPECT_TRUE(TSzene::FromBytes(same)) << x;
    }
}

TEST(SzeneFile, ValuesBeyondTheRepresentableRangeFailTheLoadAndTheSave) {
    // A vertex, a body's frame, a light's position and the camera's each carry a mark that
    // occurs once in the file; that double is then changed as a damaged byte or a foreign writer
    // would change it.
    auto scene = TSzene::FromBytes(StilllebenBytes());
    ASSERT_TRUE(scene);
    auto& body = static_cast<TNetzKoerper&>(*scene->Bodies.First());
    body.Nets.First()->EditVertices().First()->Position.a = 1234.5625;
    body.Frame.Origin.b = 2345.5625;
    scene->Lights.First()->TranslateSelf(3456.5625 - scene->Lights.First()->GetLightPosition().a, 0, 0);
    scene->Camera.TranslateSelf(0, 0, 4567.5625 - scene->Camera.GetPosition().c);
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(scene->ToBytes(bytes), TSaveResult::Ok);
    for (double mark : {1234.5625, 2345.5625, 3456.5625, 4567.5625}) {
        std::uint8_t pattern[8];
        std::memcpy(pattern, &mark, sizeof mark);
        const auto at = std::search(bytes.begin(), bytes.end(), pattern, pattern + 8);
        ASSERT_NE(at, bytes.end()) << mark;
        const auto offset = static_cast<std::size_t>(at - bytes.begin());
        // A byte of a double changed to 0x7F or 0xFF gives about 1e308 or no number; 2e7 is
        // finite and beyond the range; the limit itself loads as it stands.
        for (std::uint8_t high : {0x7F, 0xFF}) {
            auto changed = bytes;
            changed[offset + 7] = high;
            EXPECT_FALSE(TSzene::FromBytes(changed)) << mark << " " << int(high);
        }
        for (double value : {2e7, -2e7, RepresentableLimit}) {
            auto changed = bytes;
            std::memcpy(changed.data() + offset, &value, sizeof value);
            EXPECT_EQ(TSzene::FromBytes(changed) != nullptr, value == RepresentableLimit)
                << mark << " " << value;
        }
    }
    // A body moved beyond the range in memory is not saved, so no file holds what cannot load.
    scene->Bodies.First()->TranslateSelf(3e7, 0, 0);
    auto path = std::filesystem::temp_directory_path() / ("weit-" + std::to_string(::getpid()) + ".szn");
    EXPECT_EQ(scene->Save(path), TSaveResult::InvalidObject);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SzeneFile, DamagedFilesFailCleanlyOrLoad) {
    auto bytes = StilllebenBytes();
    // Every cut before the last byte fails: the parent numbers end the file.
    for (std::size_t cut = 0; cut < bytes.size(); cut += cut < 1500 ? 1 : 13)
        EXPECT_FALSE(TSzene::FromBytes(std::span(bytes.data(), cut))) << cut;
    std::mt19937 random(1234);
    std::uniform_int_distribution<std::size_t> position(0, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int round = 0; round < 400; ++round) {
        auto changed = bytes;
        for (int k = 0; k < 1 + round % 4; ++k)
            changed[position(random)] = static_cast<std::uint8_t>(value(random));
        if (auto scene = TSzene::FromBytes(changed)) {
            // Whatever loads can be saved or is refused as a whole.
            std::vector<std::uint8_t> out;
            TSaveResult r = scene->ToBytes(out);
            EXPECT_TRUE(r == TSaveResult::Ok || r == TSaveResult::InvalidObject);
        }
    }
}

// Builds an old scene by hand, field by field.
TEST(SzeneFile, OldLayoutLoads) {
    TBinaryWriter out;
    out.WriteBytes(std::string_view("SZN 1.00"));
    out << std::uint8_t{4};
    out.WriteBytes(std::string_view("Alt\xE4"));
    for (int i = 0; i < 6; ++i) out << 9.0; // two vectors nobody reads
    out << 0.3 << 0.3 << 0.3 << 1.2;
    // The camera: position, plane centre, aim, distance, angle, two steps, size, pixel scales.
    for (double v :
         {0.0, 50.0, 200.0, 0.0, 0.0, 0.0, 0.0, -50.0, -200.0, 1.0, 40.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0})
        out << v;
    out << std::int16_t{320} << std::int16_t{200} << 1.0 << 1.0;
    const std::vector<std::uint8_t> oldMaterial(TMaterial::OldRecordSize, 0);
    out << std::uint8_t{2};
    // A sphere: header, centre, radius, old material.
    out << std::uint8_t{1} << std::uint8_t{1} << std::uint8_t{5};
    out.WriteBytes(std::string_view("Kugel"));
    out << 10.0 << 0.0 << 0.0 << 5.0;
    out.WriteBytes(oldMaterial);
    // A mesh body: header, one net of one triangle, old material.
    out << std::uint8_t{4} << std::uint8_t{4} << std::uint8_t{5};
    out.WriteBytes(std::string_view("Kugel"));
    out << std::int16_t{1} << std::int16_t{3};
    for (double v : {0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 2.0, 0.0}) out << v;
    out << std::int16_t{1} << std::int16_t{1} << std::int16_t{2} << std::int16_t{3};
    out.WriteBytes(oldMaterial);
    out << std::uint8_t{1};
    out << std::uint8_t{6} << std::uint8_t{0} << std::uint8_t{1} << std::uint8_t{'L'};
    out << 1.0 << 2.0 << 3.0 << 1.0 << 0.5 << 0.25 << std::int16_t{1};
    out << std::uint8_t{5} << 0.1 << 0.2 << 0.3;
    ASSERT_TRUE(out.Ok());
    const auto& bytes = out.Bytes();

    auto scene = TSzene::FromBytes(bytes);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->Name, "Altä");
    EXPECT_EQ(scene->AmbientColor, TVektor(0.3, 0.3, 0.3));
    EXPECT_EQ(scene->Camera.Name, "Koerper 1");
    EXPECT_EQ(scene->Camera.GetResolution().Width, 320);
    // Every object passes through the unique naming.
    EXPECT_EQ(Names(scene->Bodies), (std::vector<std::string>{"Kugel 1", "Kugel 2"}));
    const auto& sphere = static_cast<const TNetzKoerper&>(*scene->Bodies.First());
    EXPECT_NE(dynamic_cast<const TKugel*>(&sphere), nullptr);
    EXPECT_EQ(sphere.Kind(), kind::Mesh);
    ASSERT_EQ(sphere.Nets.Size(), 1u);
    EXPECT_EQ(sphere.Nets.First()->Vertices().Size(), 110u);
    EXPECT_EQ(sphere.Nets.First()->Triangles().Size(), 200u);
    EXPECT_EQ(sphere.Nets.First()->Material.Shading, TShading::Phong);
    EXPECT_NEAR((sphere.Frame.Origin - TVektor(10, 0, 0)).Length(), 0, 1e-9);
    const auto& mesh = static_cast<const TNetzKoerper&>(*scene->Bodies.Last());
    EXPECT_EQ(mesh.Nets.First()->Material.Shading, TShading::Gouraud);
    EXPECT_NEAR((mesh.Frame.Origin - TVektor(1, 1, 0)).Length(), 0, 1e-12);
    const auto& light = static_cast<const TLichtquelle&>(*scene->Lights.First());
    EXPECT_EQ(light.Name, "L 1");
    EXPECT_EQ(light.GetPosition(), TVektor(1, 2, 3));
    EXPECT_TRUE(light.Active);
    EXPECT_EQ(scene->World.GetColor(), TVektor(0.1, 0.2, 0.3));
    EXPECT_EQ(scene->FrameCount, 15);

    // An old scene is saved in the current layout.
    auto saved = Bytes(*scene);
    EXPECT_EQ(std::string(saved.begin(), saved.begin() + 8), "SZN 2.03");
    ASSERT_TRUE(TSzene::FromBytes(saved));

    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_FALSE(TSzene::FromBytes(std::span(bytes.data(), cut))) << cut;
    // Any one byte changed: the old readers load or fail, and what loads can be saved or is refused.
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        auto changed = bytes;
        changed[at] ^= 0xFF;
        if (auto damaged = TSzene::FromBytes(changed)) {
            std::vector<std::uint8_t> reSaved;
            TSaveResult r = damaged->ToBytes(reSaved);
            EXPECT_TRUE(r == TSaveResult::Ok || r == TSaveResult::InvalidObject) << at;
        }
    }
}

TEST(Kugel, NetOfTheGivenSteps) {
    TKugel sphere(2.0, 3);
    ASSERT_EQ(sphere.Nets.Size(), 1u);
    const TNetz& net = *sphere.Nets.First();
    EXPECT_EQ(net.Vertices().Size(), 12u);
    EXPECT_EQ(net.Triangles().Size(), 18u);
    int degenerate = 0;
    for (const TDreieck& t : net.Triangles()) {
        TVektor n = CrossProduct(t.Position(1) - t.Position(0), t.Position(2) - t.Position(0));
        if (n.Length() < 1e-12) ++degenerate;
    }
    EXPECT_EQ(degenerate, 6);
    for (const TPunkt& p : net.Vertices()) EXPECT_NEAR(p.Position.Length(), 2.0, 1e-12);
    EXPECT_EQ(net.Vertices().First()->Position, TVektor(2, 0, 0));
    EXPECT_EQ(sphere.Kind(), kind::Mesh);
    TKugel empty;
    EXPECT_TRUE(empty.Nets.Empty());
}

} // namespace
} // namespace ot
