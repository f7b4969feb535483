/*
 * Keeps bodies and lights in two owning chains beside a camera that is a plain member, and treats
 * them as one list, bodies first and camera last, for numbering, name checks, frame steps and
 * clean-up. Events hang on an object by a raw pointer, so the code that deletes objects here frees
 * them explicitly first. A frame change runs from SetFrame through one of the two step methods to
 * Stepped, which records the new frame and tells the script window.
 */
#include "core/scene/szene.h"

#include "core/animation/anim_event_list.h"
#include "core/scene/lichtquelle.h"
#include "core/scene/user_prompt.h"
#include "platform/system/numbers.h"
#include "platform/system/text_codec.h"
#include "platform/system/win_ini.h"

#include <unordered_set>

namespace ot {
namespace {

// The numbers MakeUniqueName tries, as the 16-bit counter of the names allows.
constexpr int MaxNameNumber = 32767;
// How WIN.INI gives the refraction index when the key is missing.
constexpr const char* RefractionFallback = "1.0";
constexpr int RefractionDecimals = 6;

// The longest start of a UTF-8 text that takes at most `bytes` bytes in the file; it ends before
// the first character the file cannot hold. Every character the file holds takes one byte there,
// so one pass over the characters that fit finds it, however long the text.
std::string FitToFile(std::string_view text, std::size_t bytes) {
    std::size_t end = 0;
    for (std::size_t characters = 0; characters < bytes && end < text.size(); ++characters) {
        const auto lead = static_cast<unsigned char>(text[end]);
        const std::size_t length = lead < 0x80             ? 1
                                   : (lead & 0xE0) == 0xC0 ? 2
                                   : (lead & 0xF0) == 0xE0 ? 3
                                                           : 4;
        // The budget counts characters, not UTF-8 bytes: an umlaut takes two bytes in the text but
        // one in the file.
        if (!Utf8ToCp1252(text.substr(end, length))) break;
        end += length;
    }
    return std::string(text.substr(0, end));
}

} // namespace

TSzene::TSzene() {
    auto light = std::make_unique<TLichtquelle>(TLichtquelle::DefaultPosition, TVektor(1, 1, 1));
    light->Active = true;
    Lights.PushBack(std::move(light));
}

TSzene::TSzene(std::string applicationName, std::filesystem::path profile) : TSzene() {
    ApplicationName = std::move(applicationName);
    Profile = std::move(profile);
    TWinIni ini(Profile);
    Name = scene_text::NewSceneName;
    Camera.Name = scene_text::CameraName;
    std::string text = ini.Get(ApplicationName, RefractionKey, RefractionFallback);
    // Text that does not start with a number leaves the refraction index at its default.
    if (auto value = ParseLeadingFloat(text)) Refraction.Set(*value);
    for (TKoerper& light : Lights) MakeUniqueName(light, scene_text::LightName);
}

TSzene::~TSzene() {
    if (!Profile.empty()) {
        // Read afresh, so that what was written meanwhile under other keys survives.
        TWinIni ini(Profile);
        ini.Set(ApplicationName, RefractionKey, FormatFixed(Refraction.Get(), RefractionDecimals));
        ini.Save();
    }
    // This must come before the chains are cleared, since Objects() finds the bodies and lights
    // through them.
    for (TKoerper* object : Objects()) DeleteAnimation(*object);
    DeleteAnimation(World);
    // Bodies go before lights; each body hands its children to its parent as it goes.
    Bodies.Clear();
    // Left to the members' own destruction, the order would be camera, lights, bodies, the reverse
    // of their declaration.
    Lights.Clear();
}

// The pointer is reset so that a repeated call on the same object deletes null, which does
// nothing.
void TSzene::DeleteAnimation(TKoerper& object) {
    delete object.Animation;
    object.Animation = nullptr;
}

void TSzene::AddBody(std::unique_ptr<TKoerper> body) {
    if (body) Bodies.PushFront(std::move(body));
}

// The search makes sure that the body belongs to this chain; a light, the camera or another
// scene's body is left alone. The loop must end after Erase because its current element is gone.
void TSzene::DeleteBody(TKoerper* body) {
    if (!body) return;
    for (TKoerper& b : Bodies)
        if (&b == body) {
            DeleteAnimation(b);
            Bodies.Erase(&b);
            return;
        }
}

void TSzene::DeleteLight(TKoerper* light, const std::function<void(TKoerper&)>& deleting) {
    if (!light) return;
    for (TKoerper& l : Lights)
        if (&l == light) {
            // Unlink hands over ownership, so the light stays alive, events included, while the
            // callback runs, and is destroyed when this function returns.
            std::unique_ptr<TKoerper> gone = Lights.Unlink(light);
            if (deleting) deleting(*gone);
            DeleteAnimation(*gone);
            return;
        }
}

TKoerper* TSzene::FindBody(std::string_view name) {
    for (TKoerper& b : Bodies)
        if (b.Name == name) return &b;
    return nullptr;
}

// When names coincide, a body wins over a light and a light over the camera; within a chain the
// frontmost wins.
TKoerper* TSzene::FindObject(std::string_view name) {
    if (TKoerper* b = FindBody(name)) return b;
    for (TKoerper& l : Lights)
        if (l.Name == name) return &l;
    return Camera.Name == name ? &Camera : nullptr;
}

// With 3 bodies and 2 lights, n = 5 passes the bodies and leaves i = 2, so the loop takes one step
// to the second light; n = 6 gives the camera. The decrement comes before the test, so i = 1 takes
// no step.
TKoerper* TSzene::ObjectAt(int n) {
    if (n < 1 || n > ObjectCount()) return nullptr;
    auto i = static_cast<std::size_t>(n);
    if (i <= Bodies.Size()) {
        TKoerper* b = Bodies.First();
        while (--i) b = TChain<TKoerper>::NextOf(b);
        return b;
    }
    i -= Bodies.Size();
    if (i <= Lights.Size()) {
        TKoerper* l = Lights.First();
        while (--i) l = TChain<TKoerper>::NextOf(l);
        return l;
    }
    return &Camera;
}

// The list is a snapshot of bare pointers: deleting an object leaves its entry dangling, and a
// body added later is missing.
std::vector<TKoerper*> TSzene::Objects() {
    std::vector<TKoerper*> out;
    out.reserve(static_cast<std::size_t>(ObjectCount()));
    for (TKoerper& b : Bodies) out.push_back(&b);
    for (TKoerper& l : Lights) out.push_back(&l);
    out.push_back(&Camera);
    return out;
}

std::vector<const TKoerper*> TSzene::Objects() const {
    std::vector<const TKoerper*> out;
    out.reserve(static_cast<std::size_t>(ObjectCount()));
    for (const TKoerper& b : Bodies) out.push_back(&b);
    for (const TKoerper& l : Lights) out.push_back(&l);
    out.push_back(&Camera);
    return out;
}

bool TSzene::IsNameTaken(std::string_view name, const TKoerper* except) const {
    for (const TKoerper* o : Objects())
        if (o != except && o->Name == name) return true;
    return false;
}

bool TSzene::AskUniqueName(TUserPrompt& prompt, TKoerper& object) const {
    // This replacement stays even if the user then cancels. Each new round offers the object's
    // name again, not the refused entry.
    if (object.Name.empty()) object.Name = scene_text::DefaultBodyName;
    for (;;) {
        auto entry = prompt.AskText(scene_text::NameTitle, scene_text::NamePrompt, object.Name);
        if (!entry) return false;
        if (entry->empty()) {
            prompt.ShowMessage(scene_text::ErrorCaption, scene_text::EmptyEntry, TMessageIcon::Stop);
            continue;
        }
        auto length = Cp1252Length(*entry);
        if (!length || *length > TKoerper::MaxNameBytes) {
            // The file could not hold it: say so, as every other naming dialog does.
            prompt.ShowMessage(scene_text::ErrorCaption, scene_text::UnstorableName, TMessageIcon::Stop);
            continue;
        }
        if (IsNameTaken(*entry, &object)) {
            prompt.ShowMessage(scene_text::ErrorCaption, scene_text::NameExists, TMessageIcon::Stop);
            continue;
        }
        object.Name = *entry;
        return true;
    }
}

// The names are gathered once, so each try is a lookup instead of a walk over the objects. The
// object's own name does not count. With "Lichtquelle 1" and "Lichtquelle 3" on other objects, the
// base "Lichtquelle" gives "Lichtquelle 2".
void TSzene::MakeUniqueName(TKoerper& object, std::string_view base) const {
    std::unordered_set<std::string_view> taken;
    for (const TKoerper* o : Objects())
        if (o != &object) taken.insert(o->Name);
    // The number and its blank must fit beside the base in a name.
    const std::string fitted =
        FitToFile(base, TKoerper::MaxNameBytes - 1 - std::to_string(MaxNameNumber).size());
    std::string candidate;
    for (int n = 1; n <= MaxNameNumber; ++n) {
        candidate = fitted + " " + std::to_string(n);
        if (!taken.contains(candidate)) break;
    }
    object.Name = candidate;
}

// A null eye or direction keeps the value stored before.
void TSzene::SetPainterSort(std::int16_t mode, const TVektor* eye, const TVektor* direction) {
    SortMode = mode;
    if (eye) EyePoint = *eye;
    if (direction) ViewDirection = *direction;
}

// A frame out of range or already current counts as success, so false means only that a step was
// refused. With FrameCount 15, frames 0 to 14 are valid.
bool TSzene::SetFrame(int t) {
    if (t < 0 || t >= FrameCount || t == CurrentFrame) return true;
    return t < CurrentFrame ? StepBackward(t) : StepForward(t);
}

bool TSzene::StepForward(int t) {
    auto objects = Objects();
    return Stepped(Stepper.StepForward(objects, CurrentFrame, t, ScriptWindow), t);
}

bool TSzene::StepBackward(int t) {
    auto objects = Objects();
    return Stepped(Stepper.StepBackward(objects, CurrentFrame, t, ScriptWindow), t);
}

bool TSzene::Stepped(bool ok, int t) {
    if (!ok) {
        if (ScriptWindow) ScriptWindow->FrameRefused();
        return false;
    }
    // The frame is recorded before the window is told, so that an observer asking the scene sees
    // the new one. After a refusal CurrentFrame keeps its old value.
    CurrentFrame = static_cast<std::int16_t>(t);
    if (ScriptWindow) ScriptWindow->FrameChanged();
    return true;
}

void TSzene::ClearAnimation() {
    for (TKoerper* object : Objects()) DeleteAnimation(*object);
    ScriptLoaded = false;
    FrameCount = DefaultFrameCount;
    Stepper.Forget();
}

// The camera is the last resort and is there in every scene, so Head is not null after this call.
void TSzeneIterator::First() {
    if (!Scene->Bodies.Empty())
        Head = Scene->Bodies.First();
    else if (!Scene->Lights.Empty())
        Head = Scene->Lights.First();
    else
        Head = &Scene->Camera;
}

// The place is found by comparing Head with the present chain heads, so the chains must not change
// their first elements during a walk. It goes from chain to chain, not along one: a scene with 3
// bodies and 2 lights gives the first body, the first light, the camera, then null.
void TSzeneIterator::Next() {
    if (!Head) return;
    if (Head == Scene->Bodies.First())
        Head = Scene->Lights.Empty() ? static_cast<TKoerper*>(&Scene->Camera) : Scene->Lights.First();
    else if (Head == Scene->Lights.First())
        Head = &Scene->Camera;
    else
        Head = nullptr;
}

} // namespace ot
