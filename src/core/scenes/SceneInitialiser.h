#pragma once

#include "core/assets/AssetManager.h"
#include "core/logging/DebugManager.h"
#include "core/managers/AssetPhase.h"
#include "core/managers/Initialiser.h"
#include "core/scenes/SceneManager.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Torvane::Hierarchy {

/// The initialiser every scene's initialiser derives from. It acquires the SceneManager, the
/// AssetManager and the DebugManager, drives the scene's asset phase through them: loads the scene's asset
/// scene (when it names one) and lets every acquired manager load what the scene needs under one handle, so
/// that the scene goes on only once all of it has loaded.
class SceneInitialiser : public Initialiser {
    VANTREL_TYPE(SceneInitialiser, Initialiser)
public:
    class InitialiserScene;

    void OnCreated() override;

    /// The save-game manager of the concrete initialiser.
    [[nodiscard]] virtual BaseManager* GetSaveGameManager() const = 0;

    /// The initialiser's own scene.
    [[nodiscard]] IScene& GetScene() const;
    /// The loaded asset scene, or null.
    [[nodiscard]] const std::shared_ptr<IScene>& AssetScene() const { return assetScene; }
    [[nodiscard]] SceneManager* GetSceneManager() const { return sceneManager.Get(); }
    [[nodiscard]] AssetManagement::AssetManager* GetAssetManager() const { return assetManager.Get(); }
    [[nodiscard]] DebugManager* GetDebugManager() const { return debugManager.Get(); }

    /// Empty when the scene has no asset scene.
    [[nodiscard]] const std::string& AssetSceneName() const { return assetSceneName; }
    void SetAssetSceneName(std::string name) { assetSceneName = std::move(name); }
    [[nodiscard]] bool MakeAssetSceneActive() const { return makeAssetSceneActive; }
    void SetMakeAssetSceneActive(bool value) { makeAssetSceneActive = value; }
    /// The scene the game plays in, for the initialisers that load it.
    [[nodiscard]] const std::string& DefaultGameSceneName() const { return defaultGameSceneName; }

protected:
    /// The base step, then the SceneManager and the AssetManager, then the two actions of the asset phase.
    void OnInitialise() override;
    /// Tells that the asset scene goes before handing the managers on.
    void OnDeactivate() override;

    /// Calls `callback` with true at once; subclasses may wait for their own steps first.
    virtual void PrepareLoadAssets(std::function<void(bool)> callback);
    /// Each of these calls the hook of the same name on every acquired manager.
    virtual void OnLoadSceneAssets(IAssetHandle& parentHandle);
    /// Makes the asset scene active first, when it should be.
    virtual void OnAssetSceneLoaded(IScene& scene, IAssetHandle& parentHandle);
    /// `scene` is null when the asset scene could not be loaded.
    virtual void OnAssetLoadingComplete(IScene* scene);
    /// Once the scene manager is idle again, so it may start the next scene change.
    virtual void OnLoadingComplete() {}

private:
    void LoadAssets(std::function<void()> completion);
    void AssetSceneHasLoaded(std::shared_ptr<IScene> scene);
    void FinishAssetLoading(const std::function<void()>& completion, bool withAssetScene);
    /// Tells the exception handler of an error before passing it on.
    void Guarded(const std::function<void()>& step);
    static void Describe(Engine::TypeBuilder<SceneInitialiser>& type);

    std::string assetSceneName;
    bool makeAssetSceneActive = true;
    std::string defaultGameSceneName;
    std::shared_ptr<InitialiserScene> scene;
    std::shared_ptr<IScene> assetScene;
    std::shared_ptr<IAssetHandle> loadHandle;
    Engine::Ref<SceneManager> sceneManager;
    Engine::Ref<AssetManagement::AssetManager> assetManager;
    Engine::Ref<DebugManager> debugManager;
};

/// The initialiser's own scene as the framework hands scenes out; it cannot be unloaded, kept or
/// switched off through here.
class SceneInitialiser::InitialiserScene final : public IScene {
public:
    explicit InitialiserScene(Engine::Scene& scene) : engineScene(scene) {}

    [[nodiscard]] std::string Name() const override;
    [[nodiscard]] std::vector<Engine::SceneObject*> RootSceneObjectList() const override;
    void TransferRootSceneObjects(const std::vector<Engine::SceneObject*>& roots) override;
    Engine::SceneObject& CreateSceneObject() override { return CreateSceneObject("Game Object"); }
    /// Made under the active scene's "Game Objects", then moved to the top of this scene.
    Engine::SceneObject& CreateSceneObject(std::string name) override;
    void Unload(bool destroyObjects) override;
    void Persist() override;
    void SetActive(bool active) override;

private:
    Engine::Ref<Engine::Scene> engineScene;
};

} // namespace Torvane::Hierarchy
