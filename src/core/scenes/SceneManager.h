#pragma once

#include "core/managers/AssetPhase.h"
#include "core/managers/ManagedObject.h"
#include "core/managers/Manager.h"
#include "engine/object/Ref.h"
#include "engine/object/Scene.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class LoadRequest;
class SceneObject;
} // namespace Engine

namespace Torvane {

/// Switches the main scene, loads further scenes beside it one at a time in request order, makes empty
/// scenes and runs each scene's asset phase: a prepare step and a load step that the scene's
/// initialiser installs, with notifications marking each step. It is carried from scene to scene;
/// its activation by the next scene's initialiser is the sign that the new scene has taken over.
class SceneManager : public Manager {
    VANTREL_TYPE(SceneManager, Manager)
public:
    enum class State {
        Idle = 0,
        LoadingScene = 1,
        WaitingForActivation = 2,
        Activated = 3,
        PreparingLoad = 4,
        LoadingAssets = 5
    };

    using IScene = Torvane::IScene;
    /// What a scene request hands back for cancelling it.
    class ISceneLoadHandle : public IHandle {};
    class Scene;
    struct AdditiveSceneLoader;

    /// Given the loaded scene, or null when it could not be loaded.
    using SceneCompletion = std::function<void(std::shared_ptr<IScene>)>;
    /// Given the continuation, which takes whether the load step should follow.
    using PrepareLoadAssetsAction = std::function<void(std::function<void(bool)>)>;
    /// Given the continuation to call once every load of the scene is done.
    using LoadAssetsAction = std::function<void(std::function<void()>)>;

    /// Makes `sceneName` the main scene: loads it beside the current one, lets its initialiser take the
    /// managers over, then unloads the old scene and runs the new one's asset phase. Only while idle.
    std::shared_ptr<ISceneLoadHandle> LoadScene(const std::string& sceneName);
    /// Loads a scene beside the others, after the additive loads requested before it.
    std::shared_ptr<ISceneLoadHandle> LoadSceneAdditive(const std::string& sceneName, bool synchronous,
                                                        SceneCompletion completionAction = {},
                                                        std::function<void()> cancelAction = {});
    /// A new empty scene holding the given root objects; it survives deactivation when `persistent`.
    std::shared_ptr<IScene> CreateScene(const std::string& name, bool persistent,
                                        const std::vector<Engine::SceneObject*>& transferObjectList = {});
    /// Makes a scene of this manager the engine's active scene.
    void SetActiveScene(IScene& sceneInterface);

    /// Only from the initialiser's initialise step, and once per scene: each is cleared when used.
    void SetPrepareLoadAssetsAction(PrepareLoadAssetsAction action);
    void SetLoadAssetsAction(LoadAssetsAction action);

    [[nodiscard]] const std::string& FirstSceneName() const { return firstSceneName; }
    [[nodiscard]] bool Busy() const { return currentState != State::Idle; }
    [[nodiscard]] bool IsManagedSceneLoad(const std::string& sceneName) const;
    [[nodiscard]] State CurrentState() const { return currentState; }
    [[nodiscard]] Engine::Scene* CurrentScene() const { return currentScene.Get(); }
    [[nodiscard]] static const char* StateName(State state);

    /// For a scene the engine loaded without this manager: it becomes the current scene, and its asset
    /// phase runs once its initialiser has installed a load action.
    void OnSceneLoaded(Engine::Scene& scene);

    void OnCreated() override;
    void OnStarted() override;
    void OnActivate(bool firstActivation) override;
    void OnShutdown() override;

private:
    void EnterLoadingAssets(const std::string& loadedSceneName);
    void ContinueLoadingAssets(bool proceed, const std::string& loadedSceneName);
    void CompleteLoadingAssets(const std::string& loadedSceneName);
    void ProcessUnloadSceneList();
    void RemoveLoadingName(const std::string& sceneName);
    void StartNextLoader();
    void FinishAdditiveLoad(const std::shared_ptr<AdditiveSceneLoader>& loader, SceneCompletion& caller,
                            std::shared_ptr<IScene> scene);
    void CancelAdditiveLoad(const std::weak_ptr<AdditiveSceneLoader>& weakLoader,
                            const std::function<void()>& caller);
    void AdoptMainScene(Engine::Scene& loaded, Scene& handle);
    /// The scene loaded inside the call, or null when there is none of that name.
    Engine::Scene* LoadAtOnce(const std::string& sceneName);
    Engine::Routine WaitForSceneLoad(std::string sceneName, std::shared_ptr<Engine::LoadRequest> request,
                                     Engine::Ref<Engine::Scene> sceneToUnload);
    Engine::Routine BeginLoad(std::shared_ptr<AdditiveSceneLoader> loader);
    Engine::Routine WaitForLoadAction(std::string sceneName);

    State currentState = State::Idle;
    Engine::Ref<Engine::Scene> currentScene;
    PrepareLoadAssetsAction prepareLoadAssets;
    LoadAssetsAction loadAssets;
    std::vector<std::shared_ptr<Scene>> unloadSceneList;
    std::string previousSceneName;
    std::vector<std::string> loadingSceneMap; // every load in flight or queued, in request order
    std::string firstSceneName;
    bool started = false;
    std::map<std::string, std::shared_ptr<AdditiveSceneLoader>> additiveSceneLoadersBySceneName;
    std::shared_ptr<AdditiveSceneLoader> currentAdditiveSceneLoader;
};

/// A scene as this manager hands it out, and the handle of its load. It moves from `Loading` to
/// `Loaded`, `Failed` or `Cancelled`, and from `Loaded` to `Unloaded`.
class SceneManager::Scene final : public ManagedObject<SceneManager>, public IScene, public ISceneLoadHandle {
public:
    enum class State { Loading = 0, Loaded = 1, Unloaded = 2, Cancelled = 3, Failed = 4 };

    explicit Scene(std::string requestedName) : name(std::move(requestedName)) {}

    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] std::vector<Engine::SceneObject*> RootSceneObjectList() const override;
    void TransferRootSceneObjects(const std::vector<Engine::SceneObject*>& roots) override;
    Engine::SceneObject& CreateSceneObject() override { return CreateSceneObject("Game Object"); }
    Engine::SceneObject& CreateSceneObject(std::string objectName) override;
    /// Only a loaded scene unloads; the manager lets go of it.
    void Unload(bool destroyObjects) override;
    void Persist() override;
    /// Deactivates the active roots and remembers them, or activates those remembered again.
    void SetActive(bool active) override;
    /// Only while loading: the cancel action runs at once.
    bool Cancel() override;
    void OnShutdown() override;
    [[nodiscard]] std::string ToString() const override;

    [[nodiscard]] State GetState() const { return state; }
    [[nodiscard]] Engine::Scene* EngineScene() const { return engineScene.Get(); }
    [[nodiscard]] static const char* StateName(State value);

private:
    friend class SceneManager;
    void UnloadInternal(bool destroyObjects);
    [[nodiscard]] Engine::Scene& RequireEngineScene() const;
    void RunCancelAction();

    std::vector<Engine::Ref<Engine::SceneObject>> disabledRootSceneObject;
    bool isActive = true;
    Engine::Ref<Engine::Scene> engineScene;
    State state = State::Loading;
    std::function<void()> cancelAction;
    std::string name; // the requested name, until the engine scene is there
};

/// One additive load, running or queued.
struct SceneManager::AdditiveSceneLoader {
    std::string SceneName;
    std::shared_ptr<Scene> scene;
    bool Synchronous = false;
    SceneCompletion CompletionAction;
};

} // namespace Torvane
