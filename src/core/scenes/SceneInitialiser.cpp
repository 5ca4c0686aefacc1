/*
 * Runs a scene's asset phase on behalf of the SceneManager. OnInitialise acquires the managers and
 * installs two actions, which the SceneManager later calls in turn, first to prepare and then to
 * load. LoadAssets opens one parent handle, with or without an asset scene, and passes it to the
 * managers and the notification's listeners. When that handle finishes, FinishAssetLoading first
 * returns control to the SceneManager through completion and then runs the closing hooks. The
 * callbacks hold the initialiser through a Ref, since it may be gone when they run.
 */
#include "core/scenes/SceneInitialiser.h"

#include "core/hierarchy/HierarchyHelper.h"
#include "core/scenes/SceneNotifications.h"
#include "core/scenes/SceneRoots.h"
#include "engine/base/Errors.h"
#include "engine/object/Scene.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Hierarchy::SceneInitialiser)

namespace Torvane::Hierarchy {

void SceneInitialiser::Describe(Engine::TypeBuilder<SceneInitialiser>& type) {
    type.Field("assetSceneName", &SceneInitialiser::assetSceneName)
        .Field("makeAssetSceneActive", &SceneInitialiser::makeAssetSceneActive)
        .Field("defaultGameSceneName", &SceneInitialiser::defaultGameSceneName);
}

void SceneInitialiser::OnCreated() {
    Initialiser::OnCreated();
    scene = std::make_shared<InitialiserScene>(GetSceneObject().GetScene());
}

IScene& SceneInitialiser::GetScene() const {
    if (!scene)
        throw Engine::InvalidOperationError(ToString() + " has not been created yet");
    return *scene;
}

void SceneInitialiser::OnInitialise() {
    Initialiser::OnInitialise();
    sceneManager = AcquireManager<SceneManager>();
    assetManager = AcquireManager<AssetManagement::AssetManager>();
    debugManager = AcquireManager<DebugManager>();
    // The SceneManager stores both actions, so they check a Ref instead of keeping a bare this.
    // They have to be installed here: the setters throw outside OnInitialise, and also while an
    // earlier action is still waiting to be used.
    const Engine::Ref<SceneInitialiser> self(this);
    sceneManager->SetPrepareLoadAssetsAction([self](std::function<void(bool)> callback) {
        if (SceneInitialiser* initialiser = self.Get())
            initialiser->PrepareLoadAssets(std::move(callback));
    });
    sceneManager->SetLoadAssetsAction([self](std::function<void()> completion) {
        if (SceneInitialiser* initialiser = self.Get())
            initialiser->LoadAssets(std::move(completion));
    });
}

void SceneInitialiser::OnDeactivate() {
    // Nothing is sent when no asset scene was loaded or when there is no notification bus.
    if (assetScene && HasNotificationBus())
        GetNotificationBus().Trigger(NotificationAssetSceneUnloaded(assetScene));
    Initialiser::OnDeactivate();
}

void SceneInitialiser::PrepareLoadAssets(std::function<void(bool)> callback) { callback(true); }

void SceneInitialiser::OnLoadSceneAssets(IAssetHandle& parentHandle) {
    for (BaseManager* manager : AcquiredManagers())
        manager->OnLoadSceneAssets(parentHandle);
}

void SceneInitialiser::OnAssetSceneLoaded(IScene& loaded, IAssetHandle& parentHandle) {
    if (makeAssetSceneActive)
        sceneManager->SetActiveScene(loaded);
    for (BaseManager* manager : AcquiredManagers())
        manager->OnAssetSceneLoaded(loaded, parentHandle);
}

void SceneInitialiser::OnAssetLoadingComplete(IScene* loaded) {
    for (BaseManager* manager : AcquiredManagers())
        manager->OnAssetLoadingComplete(loaded);
}

void SceneInitialiser::Guarded(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        InitialisationException(std::current_exception());
        // Rethrows the same exception, so the caller still sees the failure and the steps after
        // Guarded do not run.
        throw;
    }
}

void SceneInitialiser::LoadAssets(std::function<void()> completion) {
    const Engine::Ref<SceneInitialiser> self(this);
    // Fixed now because SetAssetSceneName could change the name before the load ends, and
    // FinishAssetLoading must know how this load began.
    const bool withAssetScene = !assetSceneName.empty();
    // Completion is called even if the initialiser has gone; otherwise the SceneManager would be
    // left in LoadingAssets, where LoadScene is refused.
    auto finalise = [self, completion = std::move(completion), withAssetScene] {
        if (SceneInitialiser* initialiser = self.Get())
            initialiser->FinishAssetLoading(completion, withAssetScene);
        else
            completion();
    };
    if (withAssetScene) {
        // The asset scene's failure reaches nobody: the phase still ends once everything is done.
        DefaultAsynchronousOperationOf<std::shared_ptr<IScene>> loaded([self](std::shared_ptr<IScene> scene) {
            if (SceneInitialiser* initialiser = self.Get())
                initialiser->AssetSceneHasLoaded(std::move(scene));
        });
        loadHandle =
            assetManager->LoadAssetScene(assetSceneName, std::move(loaded), false, nullptr, finalise, false);
    } else {
        loadHandle =
            assetManager->CreateAssetLoadGroup(DefaultAsynchronousOperation(), nullptr, finalise, false);
    }
    // The local copy keeps the handle alive through the hooks and the notification, even if the
    // member is replaced meanwhile.
    const std::shared_ptr<IAssetHandle> handle = loadHandle;
    Guarded([&] { OnLoadSceneAssets(*handle); });
    GetNotificationBus().Trigger(NotificationLoadSceneAssets(handle));
}

// Dereferences loadHandle, so it must run after LoadAssets has stored it. The member assetScene is
// set before the hook and the notification, so AssetScene() already returns the new scene in both.
void SceneInitialiser::AssetSceneHasLoaded(std::shared_ptr<IScene> loaded) {
    assetScene = std::move(loaded);
    const std::shared_ptr<IScene> current = assetScene;
    const std::shared_ptr<IAssetHandle> handle = loadHandle;
    Guarded([&] { OnAssetSceneLoaded(*current, *handle); });
    GetNotificationBus().Trigger(NotificationAssetSceneLoaded(current));
}

void SceneInitialiser::FinishAssetLoading(const std::function<void()>& completion, bool withAssetScene) {
    // Puts the SceneManager back to Idle and sends its notifications before the hooks run, so
    // OnLoadingComplete may call LoadScene.
    completion();
    // When an asset scene was named, the hook gets the loaded scene, or null if it failed to load.
    // When none was named, the hook is skipped and only OnLoadingComplete runs.
    if (withAssetScene) {
        const std::shared_ptr<IScene> current = assetScene;
        Guarded([&] { OnAssetLoadingComplete(current.get()); });
    }
    Guarded([&] { OnLoadingComplete(); });
}

// The initialiser's own scene.

std::string SceneInitialiser::InitialiserScene::Name() const {
    // The Ref yields null once the engine scene is gone; the name is then empty, as is the root
    // list below.
    const Engine::Scene* scene = engineScene.Get();
    return scene ? scene->Name() : std::string();
}

std::vector<Engine::SceneObject*> SceneInitialiser::InitialiserScene::RootSceneObjectList() const {
    const Engine::Scene* scene = engineScene.Get();
    return scene ? scene->Roots() : std::vector<Engine::SceneObject*>{};
}

void SceneInitialiser::InitialiserScene::TransferRootSceneObjects(
    const std::vector<Engine::SceneObject*>& roots) {
    Engine::Scene& target = *engineScene;
    for (Engine::SceneObject* root : roots)
        if (root)
            MoveToSceneRoot(*root, target);
}

Engine::SceneObject& SceneInitialiser::InitialiserScene::CreateSceneObject(std::string name) {
    Engine::SceneObject& object = HierarchyHelper::CreateSceneObject(std::move(name));
    MoveToSceneRoot(object, *engineScene);
    return object;
}

void SceneInitialiser::InitialiserScene::Unload(bool) {
    throw Engine::InvalidOperationError("Cannot manually unload an initialiser scene");
}

void SceneInitialiser::InitialiserScene::Persist() {
    throw Engine::NotSupportedError("Persist not implemented on initialiser scene");
}

void SceneInitialiser::InitialiserScene::SetActive(bool) {
    throw Engine::NotSupportedError("Enable not implemented on initialiser scene");
}

} // namespace Torvane::Hierarchy
