/*
 * Changes the main scene, runs the asset phase that follows, and loads further scenes additively,
 * one at a time. A main change takes currentState from Idle through LoadingScene and Activated,
 * then through the asset phase's PreparingLoad and LoadingAssets where actions are installed, and
 * back to Idle; LoadScene starts only from Idle. The initialiser must install its actions during
 * OnInitialise, before the phase takes them. Additive loads leave currentState alone and queue
 * behind currentAdditiveSceneLoader. Both kinds record their names in loadingSceneMap, so that
 * OnSceneLoaded can tell them from loads started elsewhere.
 */
#include "core/scenes/SceneManager.h"

#include "core/managers/Initialiser.h"
#include "core/scenes/SceneNotifications.h"
#include "core/scenes/SceneRoots.h"
#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/content/Resources.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <fmt/format.h>

VANTREL_REGISTER(Torvane::SceneManager)

namespace Torvane {

namespace {

/// Runs `after` when the scope ends, also when the scope is left by an error.
template <typename F>
class Finally {
public:
    explicit Finally(F call) : action(std::move(call)) {}
    // A destructor is noexcept by default, so an action that lets an exception out would end the
    // program.
    ~Finally() { action(); }
    // A copy would run the action a second time.
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    F action;
};

} // namespace

const char* SceneManager::StateName(State state) {
    switch (state) {
    case State::Idle:
        return "Idle";
    case State::LoadingScene:
        return "LoadingScene";
    case State::WaitingForActivation:
        return "WaitingForActivation";
    case State::Activated:
        return "Activated";
    case State::PreparingLoad:
        return "PreparingLoad";
    case State::LoadingAssets:
        return "LoadingAssets";
    }
    return "Unknown";
}

void SceneManager::OnCreated() { Manager::OnCreated(); }

void SceneManager::OnStarted() {
    // A repeated call must not run the first scene's asset phase again.
    if (started)
        return;
    started = true;
    Engine::Scene& active = App().ActiveScene();
    currentScene = active;
    firstSceneName = active.Name();
    EnterLoadingAssets(firstSceneName);
}

void SceneManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // Unloads the scenes whose handles shut down while still loaded. The state set afterwards is
    // what WaitForSceneLoad polls for before it goes on.
    ProcessUnloadSceneList();
    currentState = State::Activated;
}

void SceneManager::OnShutdown() {
    ProcessUnloadSceneList();
    Manager::OnShutdown();
}

void SceneManager::ProcessUnloadSceneList() {
    // The list is swapped out first, so a scene queued during the loop goes to a fresh list and
    // does not disturb the iteration.
    const std::vector<std::shared_ptr<Scene>> scenes = std::exchange(unloadSceneList, {});
    for (const std::shared_ptr<Scene>& scene : scenes)
        scene->UnloadInternal(false);
}

bool SceneManager::IsManagedSceneLoad(const std::string& sceneName) const {
    return std::find(loadingSceneMap.begin(), loadingSceneMap.end(), sceneName) != loadingSceneMap.end();
}

void SceneManager::RemoveLoadingName(const std::string& sceneName) {
    // Takes out one entry only. The list may hold a name twice, once for the running additive load
    // and once for a queued one, and the other entry must stay.
    if (auto found = std::find(loadingSceneMap.begin(), loadingSceneMap.end(), sceneName);
        found != loadingSceneMap.end())
        loadingSceneMap.erase(found);
}

void SceneManager::SetPrepareLoadAssetsAction(PrepareLoadAssetsAction action) {
    // Both setters accept an action only during the initialiser's OnInitialise, and one per asset
    // phase: the slot is free again once the phase has taken the action out.
    const Initialiser* initialiser = GetInitialiser();
    if (!initialiser || !initialiser->InInitialise())
        throw Engine::InvalidOperationError(
            "PrepareLoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    if (prepareLoadAssets)
        throw Engine::InvalidOperationError("PrepareLoadAssets action has already been assigned");
    prepareLoadAssets = std::move(action);
}

void SceneManager::SetLoadAssetsAction(LoadAssetsAction action) {
    const Initialiser* initialiser = GetInitialiser();
    if (!initialiser || !initialiser->InInitialise())
        throw Engine::InvalidOperationError(
            "LoadAssetsAction can only be assigned from Initialiser.OnInitialise");
    if (loadAssets)
        throw Engine::InvalidOperationError("LoadAssets action has already been assigned");
    loadAssets = std::move(action);
}

// The asset phase. Each action is taken out before it is called, so every scene installs its own.

void SceneManager::EnterLoadingAssets(const std::string& loadedSceneName) {
    if (!prepareLoadAssets) {
        ContinueLoadingAssets(true, loadedSceneName);
        return;
    }
    currentState = State::PreparingLoad;
    const PrepareLoadAssetsAction prepare = std::exchange(prepareLoadAssets, nullptr);
    // The answer may come at once or many frames later, when this call has long returned, so the
    // name is captured by value and the manager through a Ref.
    prepare([self = Engine::Ref<SceneManager>(this), loadedSceneName](bool proceed) {
        if (SceneManager* manager = self.Get())
            manager->ContinueLoadingAssets(proceed, loadedSceneName);
    });
}

void SceneManager::ContinueLoadingAssets(bool proceed, const std::string& loadedSceneName) {
    // A refusal drops the load action, so that it does not block or reach the next scene, and ends
    // the phase without a transition notification. previousSceneName keeps its old value.
    if (!proceed) {
        loadAssets = nullptr;
        currentState = State::Idle;
        return;
    }
    if (!loadAssets) {
        // With nothing to load, the transition completes here. Going from A to B, exchange yields
        // A for the notification and stores B for the next change.
        std::string previous = std::exchange(previousSceneName, loadedSceneName);
        currentState = State::Idle;
        Trigger(NotificationSceneTransitionComplete(std::move(previous), loadedSceneName));
        return;
    }
    currentState = State::LoadingAssets;
    Trigger(NotificationBeforeLoadSceneAssets());
    const LoadAssetsAction load = std::exchange(loadAssets, nullptr);
    load([self = Engine::Ref<SceneManager>(this), loadedSceneName] {
        if (SceneManager* manager = self.Get())
            manager->CompleteLoadingAssets(loadedSceneName);
    });
}

void SceneManager::CompleteLoadingAssets(const std::string& loadedSceneName) {
    std::string previous = std::exchange(previousSceneName, loadedSceneName);
    // Idle is set before the notifications, so that a listener may start the next LoadScene.
    currentState = State::Idle;
    Trigger(NotificationLoadSceneAssetsComplete());
    Trigger(NotificationSceneTransitionComplete(std::move(previous), loadedSceneName));
}

// Changing the main scene.

std::shared_ptr<SceneManager::ISceneLoadHandle> SceneManager::LoadScene(const std::string& sceneName) {
    if (currentState != State::Idle)
        throw Engine::InvalidOperationError(
            std::string("Cannot load a scene when SceneManager is in state ") + StateName(currentState));
    Engine::Scene* current = currentScene.Get();
    if (current && current->Name() == sceneName)
        throw Engine::ArgumentError("Cannot load into a scene from within itself (" + sceneName + ")");
    Engine::Resources& resources = App().GetResources();
    // The engine would start no load for it, and the change would wait for ever.
    if (!resources.HasScene(sceneName))
        throw Engine::ArgumentError("There is no scene '" + sceneName + "' to load");
    // Recorded before the engine starts loading, so that OnSceneLoaded can recognise the scene as
    // managed.
    loadingSceneMap.push_back(sceneName);
    std::shared_ptr<Engine::LoadRequest> request = resources.LoadSceneAsync(sceneName);
    currentState = State::LoadingScene;
    std::shared_ptr<Scene> handle = CreateManagedObject<Scene>(sceneName);
    // Taken as the active scene as soon as it is there, before its initialiser starts.
    request->Completed.Subscribe(Token(), [this, handle](Engine::LoadRequest& done) {
        if (Engine::Scene* loaded = done.GetScene())
            AdoptMainScene(*loaded, *handle);
    });
    StartRoutine(WaitForSceneLoad(sceneName, request, Engine::Ref<Engine::Scene>(current)));
    return handle;
}

void SceneManager::AdoptMainScene(Engine::Scene& loaded, Scene& handle) {
    RemoveLoadingName(handle.name);
    currentScene = loaded;
    App().SetActiveScene(loaded);
    handle.engineScene = loaded;
    // currentScene, the active scene and the handle's engine scene are all set before listeners
    // hear of the load. shared_from_this returns a pointer to the base type, hence the cast.
    Trigger(
        SceneManagement::SceneLoadedNotification(std::static_pointer_cast<Scene>(handle.shared_from_this())));
}

// The parameters are taken by value because a coroutine outlives the call that starts it, and
// references to the caller's variables would dangle.
Engine::Routine SceneManager::WaitForSceneLoad(std::string sceneName,
                                               std::shared_ptr<Engine::LoadRequest> request,
                                               Engine::Ref<Engine::Scene> sceneToUnload) {
    while (!request->IsDone())
        co_await Engine::NextFrame();
    // AdoptMainScene did not run, so the name is still listed and has to be removed here. The old
    // scene stays loaded, and Idle permits another LoadScene.
    if (!request->GetScene()) {
        // The scene's content failed to build; the engine has recorded why.
        RemoveLoadingName(sceneName);
        currentState = State::Idle;
        co_return;
    }
    // This manager's OnActivate sets Activated. Until then the old scene stays loaded, and the
    // asset phase in turn waits until its unload is done.
    while (currentState != State::Activated)
        co_await Engine::NextFrame();
    if (Engine::Scene* old = sceneToUnload.Get()) {
        std::shared_ptr<Engine::LoadRequest> unloading = App().GetResources().UnloadSceneAsync(*old);
        while (!unloading->IsDone())
            co_await Engine::NextFrame();
    }
    // Loaded content is kept for the run, so there are no unreferenced assets to release here.
    EnterLoadingAssets(sceneName);
}

// Additive loads, one at a time.

std::shared_ptr<SceneManager::ISceneLoadHandle>
SceneManager::LoadSceneAdditive(const std::string& sceneName, bool synchronous,
                                SceneCompletion completionAction, std::function<void()> cancelAction) {
    // Checked before anything is recorded, so a refused request leaves no trace.
    if (currentAdditiveSceneLoader && additiveSceneLoadersBySceneName.contains(sceneName))
        throw Engine::DuplicateKeyError("A load of the scene '" + sceneName + "' is queued already");
    std::shared_ptr<Scene> scene = CreateManagedObject<Scene>(sceneName);
    auto loader =
        std::make_shared<AdditiveSceneLoader>(AdditiveSceneLoader{sceneName, scene, synchronous, {}});
    // Weak because the loader owns its CompletionAction and also the scene, which owns
    // cancelAction. A strong pointer in either callback would form a cycle and keep loader and
    // scene alive.
    std::weak_ptr<AdditiveSceneLoader> weak = loader;
    loader->CompletionAction =
        [this, weak, caller = std::move(completionAction)](std::shared_ptr<IScene> loaded) mutable {
            FinishAdditiveLoad(weak.lock(), caller, std::move(loaded));
        };
    scene->cancelAction = [this, weak, caller = std::move(cancelAction)] {
        CancelAdditiveLoad(weak, caller);
    };
    // Appended in request order, which StartNextLoader relies on to pick the next load.
    loadingSceneMap.push_back(sceneName);
    if (currentAdditiveSceneLoader) {
        additiveSceneLoadersBySceneName.emplace(sceneName, loader);
        return scene;
    }
    currentAdditiveSceneLoader = loader;
    StartRoutine(BeginLoad(loader));
    return scene;
}

void SceneManager::FinishAdditiveLoad(const std::shared_ptr<AdditiveSceneLoader>& loader,
                                      SceneCompletion& caller, std::shared_ptr<IScene> scene) {
    // A caller's error must not hold up the loads queued behind this one.
    Finally next([&] {
        // The name goes before the next load is chosen. With A running and B and another A queued,
        // the list is A, B, A; removing the first A leaves B in front, so B runs next.
        if (loader)
            RemoveLoadingName(loader->SceneName);
        StartNextLoader();
    });
    if (caller)
        caller(std::move(scene));
}

void SceneManager::CancelAdditiveLoad(const std::weak_ptr<AdditiveSceneLoader>& weakLoader,
                                      const std::function<void()>& caller) {
    Finally drop([&] {
        std::shared_ptr<AdditiveSceneLoader> loader = weakLoader.lock();
        if (!loader)
            return;
        RemoveLoadingName(loader->SceneName);
        // A cancelled running load gives up its turn at once. BeginLoad then ends without calling
        // CompletionAction, so the queue is not advanced a second time.
        if (loader == currentAdditiveSceneLoader) {
            StartNextLoader();
            return;
        }
        // A queued load is dropped from the queue; the running one goes on alone.
        std::erase_if(additiveSceneLoadersBySceneName,
                      [&](const auto& entry) { return entry.second == loader; });
    });
    if (caller)
        caller();
}

void SceneManager::StartNextLoader() {
    // Clearing the current loader lets the next LoadSceneAdditive start directly instead of
    // queueing.
    if (additiveSceneLoadersBySceneName.empty()) {
        currentAdditiveSceneLoader = nullptr;
        return;
    }
    // The queue is keyed by name, so the request order comes from loadingSceneMap. Names without a
    // queued loader, such as a main scene's, are passed over and the first queued one wins; the
    // first entry of the queue is the fallback.
    auto next = additiveSceneLoadersBySceneName.begin();
    for (const std::string& name : loadingSceneMap)
        if (auto queued = additiveSceneLoadersBySceneName.find(name);
            queued != additiveSceneLoadersBySceneName.end()) {
            next = queued;
            break;
        }
    currentAdditiveSceneLoader = next->second;
    additiveSceneLoadersBySceneName.erase(next);
    StartRoutine(BeginLoad(currentAdditiveSceneLoader));
}

// Returns null for an empty name, for a scene the resources do not have, and when the guarded load
// yields no scene; BeginLoad treats null as a failed load.
Engine::Scene* SceneManager::LoadAtOnce(const std::string& sceneName) {
    Engine::Resources& resources = App().GetResources();
    Engine::Scene* loaded = nullptr;
    if (!sceneName.empty() && resources.HasScene(sceneName))
        App().Guard("scene load", [&] { loaded = &resources.LoadScene(sceneName); });
    return loaded;
}

Engine::Routine SceneManager::BeginLoad(std::shared_ptr<AdditiveSceneLoader> loader) {
    Engine::Ref<Engine::Scene> loaded;
    if (loader->Synchronous) {
        loaded = LoadAtOnce(loader->SceneName);
        // The load has already been tried, but its outcome waits a frame, so LoadSceneAdditive has
        // returned the handle before completionAction runs.
        co_await Engine::NextFrame();
    } else {
        std::shared_ptr<Engine::LoadRequest> request = App().GetResources().LoadSceneAsync(loader->SceneName);
        while (!request->IsDone())
            co_await Engine::NextFrame();
        loaded = request->GetScene();
    }
    Scene& handle = *loader->scene;
    Engine::Scene* engineScene = loaded.Get();
    // A load cancelled while it ran can still deliver its scene, which is unloaded here.
    // CancelAdditiveLoad has already passed the turn on, so CompletionAction must not be called.
    if (engineScene && handle.state == Scene::State::Cancelled) {
        std::shared_ptr<Engine::LoadRequest> unloading = App().GetResources().UnloadSceneAsync(*engineScene);
        while (!unloading->IsDone())
            co_await Engine::NextFrame();
        co_return;
    }
    if (handle.state == Scene::State::Cancelled)
        co_return;
    // The load is over, so there is nothing left to cancel; this also releases what the callback
    // captured.
    handle.cancelAction = nullptr;
    if (!engineScene) {
        handle.state = Scene::State::Failed;
        // Null tells the caller of the failure, and the same call starts the next queued load.
        loader->CompletionAction(nullptr);
        co_return;
    }
    handle.engineScene = engineScene;
    handle.state = Scene::State::Loaded;
    // Runs the caller's action and then starts the next loader, which replaces
    // currentAdditiveSceneLoader. This routine's own pointer keeps the loader and its
    // CompletionAction alive during the call.
    loader->CompletionAction(loader->scene);
    Trigger(SceneManagement::SceneLoadedNotification(loader->scene));
}

std::shared_ptr<IScene>
SceneManager::CreateScene(const std::string& name, bool persistent,
                          const std::vector<Engine::SceneObject*>& transferObjectList) {
    Engine::Scene& engineScene = App().CreateScene(name);
    std::shared_ptr<Scene> scene = CreateManagedObject<Scene>(name);
    if (persistent)
        PersistManagedObject(*scene);
    // Must be set before the transfer, which throws on a handle without an engine scene. The
    // Loaded state below is what later lets Unload act.
    scene->engineScene = engineScene;
    scene->TransferRootSceneObjects(transferObjectList);
    scene->state = Scene::State::Loaded;
    return scene;
}

void SceneManager::SetActiveScene(IScene& sceneInterface) {
    // Other kinds of IScene, such as an initialiser's own scene, fail the cast and are refused.
    auto* scene = dynamic_cast<Scene*>(&sceneInterface);
    if (!scene)
        throw Engine::ArgumentError("SetActiveScene takes a scene made by the SceneManager");
    App().SetActiveScene(scene->RequireEngineScene());
}

void SceneManager::OnSceneLoaded(Engine::Scene& scene) {
    // Loads that this manager started are handled by their own routines. A scene loaded otherwise
    // becomes the current one, and its asset phase waits until an initialiser has installed a load
    // action.
    if (IsManagedSceneLoad(scene.Name()))
        return;
    currentScene = scene;
    StartRoutine(WaitForLoadAction(scene.Name()));
}

Engine::Routine SceneManager::WaitForLoadAction(std::string sceneName) {
    while (!loadAssets)
        co_await Engine::NextFrame();
    EnterLoadingAssets(sceneName);
}

// The scene handle.

const char* SceneManager::Scene::StateName(State value) {
    switch (value) {
    case State::Loading:
        return "Loading";
    case State::Loaded:
        return "Loaded";
    case State::Unloaded:
        return "Unloaded";
    case State::Cancelled:
        return "Cancelled";
    case State::Failed:
        return "Failed";
    }
    return "Unknown";
}

std::string SceneManager::Scene::Name() const {
    const Engine::Scene* scene = engineScene.Get();
    return scene ? scene->Name() : name;
}

std::vector<Engine::SceneObject*> SceneManager::Scene::RootSceneObjectList() const {
    const Engine::Scene* scene = engineScene.Get();
    return scene ? scene->Roots() : std::vector<Engine::SceneObject*>{};
}

Engine::Scene& SceneManager::Scene::RequireEngineScene() const {
    Engine::Scene* scene = engineScene.Get();
    if (!scene)
        throw Engine::InvalidOperationError(ToString() + " has no loaded scene");
    return *scene;
}

void SceneManager::Scene::TransferRootSceneObjects(const std::vector<Engine::SceneObject*>& roots) {
    Engine::Scene& target = RequireEngineScene();
    for (Engine::SceneObject* root : roots)
        if (root)
            MoveToSceneRoot(*root, target);
}

Engine::SceneObject& SceneManager::Scene::CreateSceneObject(std::string objectName) {
    return Engine::SceneObject::Create(std::move(objectName), &RequireEngineScene());
}

void SceneManager::Scene::Unload(bool destroyObjects) {
    if (state != State::Loaded)
        return;
    const std::shared_ptr<ManagedObjectBase> keep = shared_from_this(); // the manager may hold the only owner
    UnloadInternal(destroyObjects);
    if (SceneManager* manager = Manager())
        manager->ReleaseManagedObject(*this);
}

void SceneManager::Scene::UnloadInternal(bool destroyObjects) {
    if (state != State::Loaded)
        return;
    if (Engine::Scene* scene = engineScene.Get()) {
        if (destroyObjects) {
            // Works on a copy of the list, since destroying roots changes the scene. Every root is
            // switched off before the first one is destroyed.
            const std::vector<Engine::SceneObject*> roots = scene->Roots();
            for (Engine::SceneObject* root : roots)
                root->SetActive(false);
            for (Engine::SceneObject* root : roots)
                Engine::Application::Current().DestroyImmediate(*root);
        }
        Engine::Application::Current().GetResources().UnloadSceneAsync(*scene);
    }
    state = State::Unloaded;
}

void SceneManager::Scene::Persist() {
    SceneManager* manager = Manager();
    if (!manager)
        throw Engine::InvalidOperationError(ToString() + " has no manager to persist it");
    manager->PersistManagedObject(*this);
}

void SceneManager::Scene::SetActive(bool active) {
    if (isActive == active)
        return;
    isActive = active;
    if (active) {
        for (const Engine::Ref<Engine::SceneObject>& root : std::exchange(disabledRootSceneObject, {}))
            if (Engine::SceneObject* object = root.Get())
                object->SetActive(true);
        return;
    }
    // Records just the roots that were on. With A on and B off, switching the scene off stores A;
    // switching it on again restores A, and B stays off.
    for (Engine::SceneObject* root : RootSceneObjectList())
        if (root->ActiveSelf()) {
            disabledRootSceneObject.emplace_back(root);
            root->SetActive(false);
        }
}

void SceneManager::Scene::RunCancelAction() {
    // The action is taken out before it is called, so it runs at most once even if it leads back
    // here.
    if (const std::function<void()> action = std::exchange(cancelAction, nullptr))
        action();
}

bool SceneManager::Scene::Cancel() {
    if (state != State::Loading)
        return false;
    state = State::Cancelled;
    RunCancelAction();
    return true;
}

void SceneManager::Scene::OnShutdown() {
    if (SceneManager* manager = Manager()) {
        if (state == State::Loading) {
            state = State::Cancelled;
            RunCancelAction();
        } else if (state == State::Loaded) {
            // The engine scene is not unloaded here but queued for the manager's next OnActivate
            // or OnShutdown. The pointer in the list keeps the handle alive until then.
            manager->unloadSceneList.push_back(std::static_pointer_cast<Scene>(shared_from_this()));
        }
    }
    ManagedObject<SceneManager>::OnShutdown();
}

std::string SceneManager::Scene::ToString() const {
    return fmt::format("[Scene: name={}, state={}]", Name(), StateName(state));
}

} // namespace Torvane
