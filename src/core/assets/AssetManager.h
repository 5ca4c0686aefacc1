#pragma once

#include "core/assets/AssetBundleSource.h"
#include "core/execution/AsynchronousOperation.h"
#include "core/managers/AssetPhase.h"
#include "core/managers/ManagedObject.h"
#include "core/managers/Manager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Errors.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class LoadRequest;
class TypeInfo;
} // namespace Engine

namespace Torvane::AssetManagement {

/// Loads assets by name from the content folder, engine copies of them, and scenes beside the others
/// as asset scenes. Every request gives a handle that can be cancelled, reports one outcome through
/// the caller's operation and can be the parent of further requests: its finalise action runs once it
/// and every request under it are done, which is how a scene's asset phase waits for every manager.
class AssetManager : public Manager {
    VANTREL_TYPE(AssetManager, Manager)
public:
    using IHandle = IAssetHandle;
    static constexpr const char* LogCategory = "Torvane.AssetManagement.AssetManager";

    class AssetLoader;
    class ResourceAssetLoader;
    class GroupAssetLoader;
    class BundleAssetLoader;

    /// The trailing arguments of every request. `persistDeactivate` keeps the request through the
    /// manager's deactivation at a scene change.
    struct Options {
        IHandle* parentHandle = nullptr;
        std::function<void()> finaliseAction;
        bool persistDeactivate = false;
    };

    /// Completion passes the loaded object, which is shared: it is kept for the run.
    template <typename T>
    std::shared_ptr<IHandle>
    LoadAsset(const std::string& assetName, DefaultAsynchronousOperationOf<T*> asynchronousOperation,
              IHandle* parentHandle = nullptr, std::function<void()> finaliseAction = {},
              bool persistDeactivate = false);
    /// Completion passes an engine copy of the loaded object; the loaded one is never handed out.
    template <typename T>
    std::shared_ptr<IHandle>
    CloneAsset(const std::string& assetName, DefaultAsynchronousOperationOf<T*> asynchronousOperation,
               IHandle* parentHandle = nullptr, std::function<void()> finaliseAction = {},
               bool persistDeactivate = false);
    /// Loads a scene beside the others, queued behind the additive loads before it.
    std::shared_ptr<IHandle>
    LoadAssetScene(const std::string& sceneName,
                   DefaultAsynchronousOperationOf<std::shared_ptr<IScene>> asynchronousOperation,
                   bool synchronous, IHandle* parentHandle = nullptr,
                   std::function<void()> finaliseAction = {}, bool persistDeactivate = false);
    /// A handle that loads nothing itself: it completes one frame later and finalises once it and
    /// everything parented to it are done.
    std::shared_ptr<IHandle> CreateAssetLoadGroup(DefaultAsynchronousOperation asynchronousOperation,
                                                  IHandle* parentHandle = nullptr,
                                                  std::function<void()> finaliseAction = {},
                                                  bool persistDeactivate = false);

    [[nodiscard]] SceneManager* GetSceneManager() const { return sceneManager.Get(); }

    /// Takes the initialiser's SceneManager, which must have been acquired before.
    void OnInitialise() override;
    /// Looks again for a manager of asset bundles among the initialiser's.
    void OnActivate(bool firstActivation) override;

    /// An engine copy: a template root or a component's object is instantiated, a data asset is made
    /// anew with its stored fields copied.
    static Engine::Object& CopyEngineObject(const Engine::Object& original);

private:
    using Failures = std::shared_ptr<IAsynchronousOperationFailure>;

    std::shared_ptr<IHandle> LoadObject(const std::string& assetName, const Engine::TypeInfo& type,
                                        std::function<void(Engine::Object*)> completion,
                                        const Failures& failures, Options options);
    std::shared_ptr<AssetLoader> CreateAssetLoader(const std::string& assetName, const Failures& failures,
                                                   Options options, IAssetBundleSource* bundles = nullptr);
    [[nodiscard]] static std::shared_ptr<AssetLoader> ParentLoader(IHandle* parentHandle);
    Engine::Routine WaitForResourceLoad(std::shared_ptr<ResourceAssetLoader> loader,
                                        std::shared_ptr<Engine::LoadRequest> request);
    Engine::Routine WaitForComplete(std::shared_ptr<GroupAssetLoader> group);

    template <typename T>
    static T* CastLoaded(Engine::Object* object);

    [[nodiscard]] IAssetBundleSource* BundleSourceFor(const std::string& assetName) const;

    Engine::Ref<SceneManager> sceneManager;
    Engine::Ref<BaseManager> assetBundleManager; // also an IAssetBundleSource
};

/// A request of the asset manager, owned by it. It reports at most one outcome, counts itself and
/// each request parented to it, and runs its finalise action when the count reaches 0; then it is
/// handed back to the manager. Disposed before its outcome, it reports cancellation.
class AssetManager::AssetLoader : public ManagedObject<AssetManager>, public IAssetHandle {
public:
    /// What a load gives: an object, or a scene for scene loads; nothing for groups.
    struct Loaded {
        Engine::Object* object = nullptr;
        std::shared_ptr<IScene> scene;
    };

    [[nodiscard]] bool Finalised() const override { return ReferenceCount == 0; }
    virtual void LoadScene(const std::string& sceneName, bool synchronous) = 0;
    virtual void Load(const std::string& assetName, const Engine::TypeInfo& type) = 0;
    /// True when this call reported the cancellation.
    bool Cancel() override;
    void OnShutdown() override;

    void OnComplete(const Loaded& loaded);
    void OnFail(const IError& error);
    void OnException(std::exception_ptr exception);

    /// Once only; counts this request in the parent, which must not have finalised.
    void SetParent(std::shared_ptr<AssetLoader> value);
    [[nodiscard]] AssetLoader* Parent() const { return parent.get(); }
    [[nodiscard]] const std::string& Asset() const { return asset; }
    [[nodiscard]] bool Finished() const { return finished; }

    std::function<void(const Loaded&)> completionAction;
    std::function<void()> CancelledAction;
    std::function<void(const IError&)> FailedAction;
    std::function<void(std::exception_ptr)> ExceptionAction;
    std::function<void()> FinaliseAction;
    int ReferenceCount = 1; // this request, and one for each request under it

protected:
    virtual void Finalise();

private:
    friend class AssetManager;
    /// Runs the outcome's action; further outcomes, also those asked for from inside it, are ignored.
    bool Report(const std::function<void()>& action, bool tellInitialiser);

    std::shared_ptr<AssetLoader> parent;
    bool released = false;
    bool finished = false;
    bool reporting = false;
    std::string asset;
};

/// Loads from the content folder, and scenes through the scene manager.
class AssetManager::ResourceAssetLoader final : public AssetLoader {
public:
    void LoadScene(const std::string& sceneName, bool synchronous) override;
    void Load(const std::string& assetName, const Engine::TypeInfo& type) override;
    /// A scene still loading is unloaded once the engine has it; a loaded one stays.
    bool Cancel() override;

private:
    friend class AssetManager;
    void ResourceLoaded(Engine::Object* object);
    void SceneLoaded(std::shared_ptr<IScene> scene);

    bool cancelled = false;
    std::shared_ptr<SceneManager::ISceneLoadHandle> sceneLoadHandle;
};

/// A request sent to the manager of asset bundles.
class AssetManager::BundleAssetLoader final : public AssetLoader {
public:
    explicit BundleAssetLoader(IAssetBundleSource& source) : assetBundleManager(&source) {}
    /// Scenes do not come from bundles: a NotSupportedError.
    void LoadScene(const std::string& sceneName, bool synchronous) override;
    void Load(const std::string& assetName, const Engine::TypeInfo& type) override;
    /// The base cancellation, then the bundle manager's request.
    bool Cancel() override;

private:
    IAssetBundleSource* assetBundleManager;
    std::shared_ptr<Torvane::IHandle> handle;
};

/// A request that only gathers others.
class AssetManager::GroupAssetLoader final : public AssetLoader {
public:
    void LoadScene(const std::string& sceneName, bool synchronous) override;
    void Load(const std::string& assetName, const Engine::TypeInfo& type) override;
    bool Cancel() override;
    /// Starts the wait of one frame for its completion.
    void OnInitialise(BaseManager& manager) override;

private:
    friend class AssetManager;
    bool cancelled = false;
};

template <typename T>
T* AssetManager::CastLoaded(Engine::Object* object) {
    if (!object)
        return nullptr;
    if (auto* typed = dynamic_cast<T*>(object))
        return typed;
    throw Engine::InvalidOperationError("The loaded object '" + object->Name() + "' is not a " +
                                        T::StaticType().Name());
}

template <typename T>
std::shared_ptr<AssetManager::IHandle>
AssetManager::LoadAsset(const std::string& assetName,
                        DefaultAsynchronousOperationOf<T*> asynchronousOperation, IHandle* parentHandle,
                        std::function<void()> finaliseAction, bool persistDeactivate) {
    auto receiver = std::make_shared<DefaultAsynchronousOperationOf<T*>>(std::move(asynchronousOperation));
    return LoadObject(assetName, T::StaticType(),
                      [receiver](Engine::Object* object) { receiver->OnComplete(CastLoaded<T>(object)); },
                      receiver, {parentHandle, std::move(finaliseAction), persistDeactivate});
}

template <typename T>
std::shared_ptr<AssetManager::IHandle>
AssetManager::CloneAsset(const std::string& assetName,
                         DefaultAsynchronousOperationOf<T*> asynchronousOperation, IHandle* parentHandle,
                         std::function<void()> finaliseAction, bool persistDeactivate) {
    auto receiver = std::make_shared<DefaultAsynchronousOperationOf<T*>>(std::move(asynchronousOperation));
    DefaultAsynchronousOperationOf<T*> copying(
        [receiver](T* loaded) {
            receiver->OnComplete(loaded ? CastLoaded<T>(&CopyEngineObject(*loaded)) : nullptr);
        },
        *receiver);
    return LoadAsset<T>(assetName, std::move(copying), parentHandle, std::move(finaliseAction),
                        persistDeactivate);
}

} // namespace Torvane::AssetManagement
