#pragma once
// TSzene: the scene. It owns the bodies, the light sources, the camera and the background,
// holds the ambient light, the refraction index of the air and the animation frame state,
// numbers its objects and keeps their names unique. Its file and its animation script are
// read and written here too.

#include "core/animation/frame_observer.h"
#include "core/animation/frame_stepper.h"
#include "core/base/chain.h"
#include "core/base/core_helpers.h"
#include "core/mesh/koerper.h"
#include "core/scene/hintergrund.h"
#include "core/scene/kamera.h"
#include "platform/system/file_io.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ot {

class TUserPrompt;

// The outcome of writing a scene.
enum class TSaveResult {
    Ok,
    // More than 255 bodies or 255 lights, which the file cannot count; nothing was written.
    TooManyObjects,
    // An object that cannot be stored (a name too long, a value that is not finite); nothing was written.
    InvalidObject,
    // The file could not be written; an existing file is as it was.
    WriteError,
};

class TSzene {
public:
    static constexpr const char* DefaultName = "NoName";
    static constexpr TVektor DefaultAmbient{0.25, 0.25, 0.25};
    static constexpr std::int16_t DefaultFrameCount = 15;
    static constexpr std::int16_t DefaultSortMode = 1;
    // The WIN.INI key of the refraction index, in the section named after the program.
    static constexpr const char* RefractionKey = "WorldRefractionConstant";
    // The most bodies, and the most lights, a scene file can count.
    static constexpr std::size_t MaxFileObjects = 255;

    // The default scene, with one switched-on light.
    TSzene();
    // A new scene of the designer: named "Welt", its camera "Kamera", its light "Lichtquelle 1",
    // and the refraction index from the program's section of the WIN.INI at the path, written
    // back there on destruction.
    TSzene(std::string applicationName, std::filesystem::path profile);
    TSzene(const TSzene&) = delete;
    TSzene& operator=(const TSzene&) = delete;
    ~TSzene();

    // Reads a scene file of either format; null when the file cannot be read or is not a
    // valid scene.
    static std::unique_ptr<TSzene> Load(const std::filesystem::path& path);
    static std::unique_ptr<TSzene> FromBytes(std::span<const std::uint8_t> bytes);
    // Writes the scene in the current format through the shared save routine.
    TSaveResult Save(const std::filesystem::path& path, TBackup backup = TBackup::None) const;
    // The file's bytes, or the reason why the scene cannot be stored.
    TSaveResult ToBytes(std::vector<std::uint8_t>& bytes) const;

    // Bodies enter at the front (the new body is number 1); the scene owns them.
    void AddBody(std::unique_ptr<TKoerper> body);
    // Unlinks and deletes a body of the body chain, with its events; its children go to its parent.
    void DeleteBody(TKoerper* body);
    // Unlinks a light of the light chain, lets `deleting` see it once it is no longer in the
    // scene (windows drop what points to it), then deletes it with its events; its children go
    // to its parent.
    void DeleteLight(TKoerper* light, const std::function<void(TKoerper&)>& deleting = {});
    TKoerper* FindBody(std::string_view name);
    TKoerper* FindObject(std::string_view name);
    // Object n: bodies 1..B, lights B+1..B+L, the camera B+L+1; null outside.
    TKoerper* ObjectAt(int n);
    int ObjectCount() const { return static_cast<int>(Bodies.Size() + Lights.Size()) + 1; }
    // Every numbered object in numbering order.
    std::vector<TKoerper*> Objects();
    std::vector<const TKoerper*> Objects() const;

    // Asks until the user gives a name no other object has, or cancels (false).
    bool AskUniqueName(TUserPrompt& prompt, TKoerper& object) const;
    // The first of "base 1", "base 2", ... that no other object carries.
    void MakeUniqueName(TKoerper& object, std::string_view base) const;
    bool IsNameTaken(std::string_view name, const TKoerper* except) const;

    // The window that frame stepping reports to; null detaches.
    void SetScriptWindow(TFrameObserver* window) { ScriptWindow = window; }
    TFrameObserver* GetScriptWindow() const { return ScriptWindow; }
    bool IsScriptLoaded() const { return ScriptLoaded; }
    void SetPainterSort(std::int16_t mode, const TVektor* eye, const TVektor* direction);

    // Moves the animated objects to frame t, 0 <= t < FrameCount; other frames do nothing. A
    // step that would move an object beyond the representable range (RepresentableLimit) is
    // refused: nothing changes, the script window is told (FrameRefused) and the result is false.
    bool SetFrame(int t);
    bool StepForward(int t);
    bool StepBackward(int t);
    // Deletes the events of every object; the objects stay as they are.
    void ClearAnimation();
    // Reads an animation script into the objects it names; false when it cannot be read.
    bool LoadScript(const std::filesystem::path& path);
    bool LoadScriptBytes(std::span<const std::uint8_t> bytes);
    // Writes the events of every animated object as a script.
    bool SaveScript(const std::filesystem::path& path) const;
    std::vector<std::uint8_t> ScriptBytes() const;

    std::string Name = DefaultName;
    TChain<TKoerper> Bodies;
    // Light sources; a loaded file may also put mesh bodies here.
    TChain<TKoerper> Lights;
    THintergrund World;
    TVektor AmbientColor = DefaultAmbient;
    TLuftbrechungszahl Refraction;
    TKamera Camera;
    // Written by the camera view's shaded painter display; nothing else reads it.
    TVektor CameraPosition;
    std::int16_t SortMode = DefaultSortMode;
    TVektor EyePoint, ViewDirection;
    std::int16_t CurrentFrame = 0;
    std::int16_t FrameCount = DefaultFrameCount;

private:
    struct TLoadTag {};
    explicit TSzene(TLoadTag) {}

    bool ReadCurrent(TBinaryReader& in);
    bool LoadOldFormat(TBinaryReader& in);
    void DeleteAnimation(TKoerper& object);
    // Ends a step to frame t: taken when ok, else refused.
    bool Stepped(bool ok, int t);

    // Set for a designer scene: where the refraction index is written back.
    std::string ApplicationName;
    std::filesystem::path Profile;
    TFrameObserver* ScriptWindow = nullptr;
    bool ScriptLoaded = false;
    TFrameStepper Stepper;
};

// Visits the heads of the object chains: bodies, lights, then the camera; empty chains are skipped.
class TSzeneIterator {
public:
    explicit TSzeneIterator(TSzene& scene) : Scene(&scene) { First(); }
    void First();
    void Next();
    TKoerper* Current() const { return Head; }

private:
    TSzene* Scene;
    TKoerper* Head = nullptr;
};

} // namespace ot
