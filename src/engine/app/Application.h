#pragma once

#include "engine/app/Clock.h"
#include "engine/app/Services.h"
#include "engine/app/SystemClock.h"
#include "engine/app/Time.h"
#include "engine/base/Event.h"
#include "engine/math/Random.h"
#include "engine/object/ObjectTable.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/routine/RoutineScheduler.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class DataAsset;
class Resources;
class Scene;
class TweenRunner;
class SceneObject;

/// The stages of a frame where engine systems (input, navigation, animation, triggers, layout and
/// drawing) do their work, in frame order.
enum class FrameStage : std::uint8_t { Input, Navigation, Animation, Triggers, Layout, Draw, Count };

/// An error that escaped a hook, handler or routine step: recorded, and the frame went on.
struct RecordedError {
    std::string where;
    std::string message;
};

/// Holds all state of one run of the game: clocks, scenes, objects and routines. Ending it leaves
/// nothing behind, so a test can launch, quit and launch again in one process.
class Application {
public:
    explicit Application(std::unique_ptr<Clock> clock = std::make_unique<SystemClock>());
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The running application; throws when there is none.
    static Application& Current();
    static bool Exists() { return current != nullptr; }

    [[nodiscard]] const Time& GetTime() const { return time; }
    void SetTimeScale(double scale);
    void SetFixedDeltaTime(double seconds);
    [[nodiscard]] Clock& GetClock() const { return *clock; }
    /// The outside services installed by the host program.
    [[nodiscard]] Services& GetServices() { return services; }
    /// The one source of chance: the same seed and the same input give the same game.
    [[nodiscard]] Random& GetRandom() { return random; }
    void SetSeed(std::uint64_t seed) { random = Random(seed); }
    [[nodiscard]] ObjectTable& Objects() { return objects; }
    [[nodiscard]] RoutineScheduler& Routines() { return routines; }

    // Scenes, in load order. One is active and takes new objects.
    Scene& CreateScene(std::string name);
    [[nodiscard]] Scene& ActiveScene() const { return *activeScene; }
    void SetActiveScene(Scene& scene);
    [[nodiscard]] const std::vector<Scene*>& Scenes() const { return scenes; }
    /// The scene whose objects outlive scene changes.
    [[nodiscard]] Scene& PersistentScene() const { return *persistentScene; }
    /// Destroys the scene's objects at once and forgets the scene.
    void UnloadScene(Scene& scene);
    /// Where loaded templates live: never active, never searched, never drawn.
    [[nodiscard]] Scene& TemplateScene() const { return *templateScene; }

    /// The tweens of this run, made on first use.
    [[nodiscard]] TweenRunner& Tweens();

    /// Reads content from `root` from now on.
    void UseContent(const std::filesystem::path& root);
    /// The content folder; throws when none was given.
    [[nodiscard]] Resources& GetResources() const;

    /// Destroys an object or a single component at the end of the frame (or after `delay` seconds of
    /// scaled time). Repeating it is harmless.
    void Destroy(Object& object, double delaySeconds = 0);
    /// Destroys at once: hooks run inside this call, memory is freed between frames.
    void DestroyImmediate(Object& object);

    /// One frame of `seconds` of unscaled time, read from the clock when negative.
    void RunFrame(double seconds = -1);
    /// Frames run only when not paused; pausing and resuming reach every live component once.
    void SetPaused(bool paused);
    [[nodiscard]] bool IsPaused() const { return paused; }
    /// Tells every live component that the application quits, before anything is destroyed.
    void Quit();
    [[nodiscard]] bool IsQuitting() const { return quitting; }
    /// Ends the run as a crash would: from here on no hook runs, not even when objects are destroyed.
    void Abandon() { quitting = abandoned = true; }
    /// Stops the host's loop after this frame.
    void RequestExit() { exitRequested = true; }
    [[nodiscard]] bool ExitRequested() const { return exitRequested; }
    [[nodiscard]] bool HasGraphics() const { return hasGraphics; }
    /// Seconds of wall time the last frame's drawing stage took, to tell it from the rest.
    [[nodiscard]] double LastDrawSeconds() const { return lastDrawSeconds; }
    void SetHasGraphics(bool value) { hasGraphics = value; }

    /// Work for an engine system at one stage of every frame, until `owner` dies.
    SubscriptionId AddFrameWork(FrameStage stage, OwnerToken owner, std::function<void()> work);
    void RemoveFrameWork(FrameStage stage, SubscriptionId work);

    /// Runs `call`, recording anything it throws under `where`. True when it returned normally.
    bool Guard(const char* where, const std::function<void()>& call);
    void RecordError(std::string where, std::string message);
    /// An error that the game deliberately lets pass: not recorded, but printed when verbose.
    void NoteSwallowedError(std::string_view where, std::string_view message) const;
    [[nodiscard]] const std::vector<RecordedError>& Errors() const { return errors; }
    void ClearErrors() { errors.clear(); }
    /// Print each recorded error to standard error as it happens.
    void SetVerbose(bool value) { verbose = value; }

    /// Every live component of class T in all scenes, in scene order, depth first.
    template <typename T>
    [[nodiscard]] std::vector<T*> FindAll(bool includeInactive = false) const;
    [[nodiscard]] SceneObject* FindByName(std::string_view name) const;
    [[nodiscard]] std::vector<SceneObject*> FindByTag(std::string_view tag) const;
    void ForEachSceneObject(const std::function<void(SceneObject&)>& visit, bool includeInactive) const;

private:
    friend class SceneObject;
    friend class Component;

    void RegisterUpdates(Component& component);
    void UnregisterUpdates(Component& component);
    void QueueStart(Component& component);
    void RunStarts();
    void RunUpdates(int phase);
    void RunFixedSteps();
    void RunStage(FrameStage stage);
    void RunDestructions();
    void DestroyNow(Object& object);
    void DestroySceneObject(SceneObject& object);
    void DestroyComponent(Component& component);
    void DestroyAsset(DataAsset& asset);
    void ReleaseSubtree(SceneObject& object);
    void AdvanceTime(double seconds);
    void NotifyComponents(const std::function<void(Component&)>& call);

    struct PendingDestroy {
        ObjectHandle handle;
        double due;
    };

    static inline Application* current = nullptr;

    std::unique_ptr<Clock> clock;
    ObjectTable objects;
    RoutineScheduler routines{*this};
    Time time;
    Random random{1};
    Services services;
    double lastRealSeconds = 0;
    double lastDrawSeconds = 0;
    double fixedAccumulator = 0;
    std::vector<Scene*> scenes;
    Scene* activeScene = nullptr;
    Scene* persistentScene = nullptr;
    Scene* templateScene = nullptr;
    std::unique_ptr<Resources> resources;
    std::unique_ptr<TweenRunner> tweens;
    std::array<std::vector<Component*>, 3> updateLists;
    std::array<bool, 3> updateListDirty{};
    std::vector<Ref<Component>> pendingStarts;
    std::vector<PendingDestroy> pendingDestroys;
    std::array<Event<>, static_cast<std::size_t>(FrameStage::Count)> stages;
    std::vector<RecordedError> errors;
    bool paused = false;
    bool quitting = false;
    bool exitRequested = false;
    bool hasGraphics = false;
    bool verbose = false;
    bool shuttingDown = false;
    bool abandoned = false;
};

template <typename T>
std::vector<T*> Application::FindAll(bool includeInactive) const {
    std::vector<T*> result;
    ForEachSceneObject([&](SceneObject& object) { object.GetComponents(result); }, includeInactive);
    return result;
}

} // namespace Engine
