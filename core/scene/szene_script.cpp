// The animation script of a scene: the frame count and the events of every animated object,
// found again by the object's name.
#include "core/animation/anim_event_list.h"
#include "core/base/counted_string.h"
#include "core/scene/szene.h"

namespace ot {
namespace {

constexpr std::string_view ScriptMagic = "SCR 1.00";
constexpr std::uint8_t ObjectTag = 2;
constexpr std::uint8_t EndTag = 1;

} // namespace

bool TSzene::LoadScript(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    return bytes && LoadScriptBytes(*bytes);
}

bool TSzene::LoadScriptBytes(std::span<const std::uint8_t> bytes) {
    TBinaryReader in(bytes);
    auto magic = in.ReadBytes(ScriptMagic.size());
    if (!in || !std::equal(magic.begin(), magic.end(), ScriptMagic.begin())) return false;
    std::int16_t frames = 0;
    in >> frames;
    if (!in || frames < 1) return false;
    FrameCount = frames;
    for (;;) {
        std::uint8_t tag = 0;
        in >> tag;
        if (!in) return false;
        if (tag == EndTag) return true;
        if (tag != ObjectTag) return false;
        auto name = ReadCountedString(in);
        if (!name) return false;
        auto list = std::make_unique<TAnimEventList>();
        if (!list->Read(in)) return false;
        // A name no object carries is no error: its events are dropped.
        if (TKoerper* object = FindObject(*name)) {
            DeleteAnimation(*object);
            object->Animation = list.release();
        }
    }
}

std::vector<std::uint8_t> TSzene::ScriptBytes() const {
    TBinaryWriter out;
    out.WriteBytes(ScriptMagic);
    out << FrameCount;
    for (const TKoerper* object : Objects()) {
        if (!object->Animation) continue;
        out << ObjectTag;
        WriteCountedString(out, object->Name);
        object->Animation->Write(out);
    }
    out << EndTag;
    if (!out) return {};
    return out.TakeBytes();
}

bool TSzene::SaveScript(const std::filesystem::path& path) const {
    // The events do not depend on the frame shown, so the objects stay where they are.
    auto bytes = ScriptBytes();
    return !bytes.empty() && SaveFile(path, bytes);
}

} // namespace ot
