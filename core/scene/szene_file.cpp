// The scene file: the current layout "SZN 2.03", written and read, and the oldest layout
// "SZN 1.00", read only.
#include "core/mesh/netz_koerper.h"
#include "core/scene/kugel.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/szene.h"

#include <unordered_map>

namespace ot {
namespace {

constexpr std::string_view CurrentMagic = "SZN 2.03";
constexpr std::string_view OldMagic = "SZN 1.00";
constexpr std::size_t MagicSize = 8;
// The old layout keeps two vectors after the name that nothing uses.
constexpr std::size_t OldUnusedBytes = 48;

// Reads into a local first, so v keeps its value when the data ends early or a component is NaN or
// infinite. Fail puts such a value into the same error state as a short read, so callers need one
// test.
bool ReadVektor(TBinaryReader& in, TVektor& v) {
    TVektor r;
    in >> r.a >> r.b >> r.c;
    if (in && !r.IsFinite()) in.Fail();
    if (!in) return false;
    v = r;
    return true;
}

bool ReadRefraction(TBinaryReader& in, TLuftbrechungszahl& refraction) {
    double value = 0;
    in >> value;
    // A NaN or an infinity fails the load, whereas a finite value goes on to Set and the load
    // continues.
    if (in && !std::isfinite(value)) in.Fail();
    if (!in) return false;
    // A value outside 1.0 .. 10.0 cannot be held; the index keeps its default then.
    refraction.Set(value);
    return true;
}

} // namespace

std::unique_ptr<TSzene> TSzene::Load(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return nullptr;
    return FromBytes(*bytes);
}

// The eight magic bytes choose the reader, and an unknown magic gives null. A reader that fails
// midway may have filled part of the scene, but the object is owned here and destroyed on return,
// so the caller gets a whole scene or none.
std::unique_ptr<TSzene> TSzene::FromBytes(std::span<const std::uint8_t> bytes) {
    TBinaryReader in(bytes);
    auto magicBytes = in.ReadBytes(MagicSize);
    if (!in) return nullptr;
    std::string_view magic(reinterpret_cast<const char*>(magicBytes.data()), magicBytes.size());
    std::unique_ptr<TSzene> scene(new TSzene(TLoadTag{}));
    bool ok = false;
    if (magic == CurrentMagic)
        ok = scene->ReadCurrent(in);
    else if (magic == OldMagic)
        ok = scene->LoadOldFormat(in);
    if (!ok) return nullptr;
    return scene;
}

bool TSzene::ReadCurrent(TBinaryReader& in) {
    Name = ReadShortName(in);
    if (!in || !ReadVektor(in, AmbientColor) || !ReadRefraction(in, Refraction)) return false;

    // Read into a temporary, so the scene's camera changes only after the whole record has been
    // read.
    TKamera camera(in);
    if (!in) return false;
    Camera.Assign(camera);

    // The records are read in order; the nets' vertices and triangles, most of the file, are
    // built afterwards, side by side.
    std::vector<TNetzKoerper::TNetTables> tables;
    std::uint8_t bodies = 0;
    in >> bodies;
    for (int i = 0; in && i < bodies; ++i) {
        std::uint8_t k = 0;
        in >> k;
        if (!in || k != kind::Mesh) return false;
        auto body = std::make_unique<TNetzKoerper>(in, tables);
        if (!in) return false;
        Bodies.PushBack(std::move(body));
    }

    std::uint8_t lights = 0;
    in >> lights;
    // Unlike the first list, this one may hold nets as well as lights. A net here adds to the same
    // tables vector, so it is built together with the bodies at the end.
    for (int i = 0; in && i < lights; ++i) {
        std::uint8_t k = 0;
        in >> k;
        if (!in) return false;
        std::unique_ptr<TKoerper> object;
        if (k == kind::Light)
            object = std::make_unique<TLichtquelle>(in);
        else if (k == kind::Mesh)
            object = std::make_unique<TNetzKoerper>(in, tables);
        else
            return false;
        if (!in) return false;
        Lights.PushBack(std::move(object));
    }

    std::uint8_t backgroundKind = 0;
    in >> backgroundKind;
    if (!in) return false;
    // Any other byte leaves the default background and goes on with the hierarchy.
    if (backgroundKind == kind::Background && !World.ReadRecord(in)) return false;

    // Taken after both lists are complete, because the parent numbers in the file are positions in
    // this sequence, counted from 1: a parent of 3 means objects[2]. ToBytes numbers the objects
    // by the same call, so changing its order changes what saved links mean.
    std::vector<TKoerper*> objects = Objects();
    for (TKoerper* object : objects) {
        std::int16_t parent = 0;
        in >> parent;
        if (!in) return false;
        // Zero means no parent; a negative number or one beyond the list is treated likewise and
        // does not fail the load.
        if (parent < 1 || parent > static_cast<int>(objects.size())) continue;
        // A link that would close a cycle (or make an object its own parent) is not made.
        objects[static_cast<std::size_t>(parent - 1)]->Hierarchy.AddChild(&object->Hierarchy);
    }
    // The load succeeds only if as many nets were built as tables were collected.
    return TNetzKoerper::BuildNets(tables) == tables.size();
}

bool TSzene::LoadOldFormat(TBinaryReader& in) {
    Name = ReadShortName(in);
    in.Skip(OldUnusedBytes);
    if (!in || !ReadVektor(in, AmbientColor) || !ReadRefraction(in, Refraction)) return false;
    if (!Camera.Read(in)) return false;
    // The old camera has no name: it becomes the default object name with a number.
    MakeUniqueName(Camera, Camera.Name);

    std::uint8_t bodies = 0;
    in >> bodies;
    for (int i = 0; in && i < bodies; ++i) {
        std::uint8_t k = 0;
        in >> k;
        if (!in) return false;
        std::unique_ptr<TNetzKoerper> body;
        if (k == kind::OldSphere) {
            auto sphere = std::make_unique<TKugel>();
            if (!sphere->Read(in)) return false;
            if (TNetz* first = sphere->Nets.First()) first->Material.Shading = TShading::Phong;
            body = std::move(sphere);
        } else if (k == kind::Mesh) {
            body = std::make_unique<TNetzKoerper>();
            if (!body->Read(in)) return false;
        } else {
            return false;
        }
        TKoerper* added = Bodies.PushBack(std::move(body));
        MakeUniqueName(*added, added->Name);
        added->Frame.Origin = added->GetCenter();
    }

    std::uint8_t lights = 0;
    in >> lights;
    for (int i = 0; in && i < lights; ++i) {
        std::uint8_t k = 0;
        in >> k;
        // Stricter than ReadCurrent: a net among the lights ends the load here.
        if (!in || k != kind::Light) return false;
        auto light = std::make_unique<TLichtquelle>();
        if (!light->Read(in)) return false;
        TKoerper* added = Lights.PushBack(std::move(light));
        MakeUniqueName(*added, added->Name);
    }

    std::uint8_t backgroundKind = 0;
    in >> backgroundKind;
    if (!in) return false;
    // This reader takes nothing after the background, so it makes no parent links, and any other
    // kind byte still counts as success.
    if (backgroundKind == kind::Background) {
        if (!World.Read(in)) return false;
        MakeUniqueName(World, World.Name);
    }
    return true;
}

// Fills bytes only on Ok; on an error the caller's vector stays as it was. The fields must go out
// in the order in which ReadCurrent takes them.
TSaveResult TSzene::ToBytes(std::vector<std::uint8_t>& bytes) const {
    // Tested before anything is written, because each count is cast to a single byte below.
    if (Bodies.Size() > MaxFileObjects || Lights.Size() > MaxFileObjects) return TSaveResult::TooManyObjects;
    TBinaryWriter out;
    out.WriteBytes(CurrentMagic);
    WriteShortName(out, Name);
    out << AmbientColor.a << AmbientColor.b << AmbientColor.c << Refraction.Get();
    Camera.Write(out);
    out << static_cast<std::uint8_t>(Bodies.Size());
    for (const TKoerper& body : Bodies) {
        out << static_cast<std::uint8_t>(body.GetKind());
        body.Write(out);
    }
    out << static_cast<std::uint8_t>(Lights.Size());
    for (const TKoerper& light : Lights) {
        out << static_cast<std::uint8_t>(light.GetKind());
        light.Write(out);
    }
    out << static_cast<std::uint8_t>(World.GetKind());
    World.Write(out);

    std::vector<const TKoerper*> objects = Objects();
    // Maps a hierarchy node to its object's position plus one, which leaves 0 free for "no
    // parent". If the parent is the second object, 2 is written; a null parent, or one outside the
    // scene's objects, is not found and gives 0.
    std::unordered_map<const THierarchyNode*, std::int16_t> numbers;
    for (std::size_t i = 0; i < objects.size(); ++i)
        numbers.emplace(&objects[i]->Hierarchy, static_cast<std::int16_t>(i + 1));
    for (const TKoerper* object : objects) {
        auto it = numbers.find(object->Hierarchy.Parent());
        out << (it == numbers.end() ? std::int16_t{0} : it->second);
    }
    if (!out) return TSaveResult::InvalidObject;
    bytes = out.TakeBytes();
    return TSaveResult::Ok;
}

TSaveResult TSzene::Save(const std::filesystem::path& path, TBackup backup) const {
    std::vector<std::uint8_t> bytes;
    // The bytes are complete before the file is touched, so an object that cannot be stored leaves
    // an existing file alone.
    if (TSaveResult r = ToBytes(bytes); r != TSaveResult::Ok) return r;
    return SaveFile(path, bytes, backup) ? TSaveResult::Ok : TSaveResult::WriteError;
}

} // namespace ot
