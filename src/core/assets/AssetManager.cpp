/*
 * Turns each load request into a loader object, which ends in one outcome: complete, failed,
 * exception or cancelled. Single assets come from a bundle source that knows the name, otherwise
 * from the game's resources; scenes go through the SceneManager. The outcomes meet in
 * AssetLoader::Report, which runs the caller's callback and then gives up the loader's own
 * reference through Finalise. Children hold a reference on their parent, so a group finalises
 * after the loaders attached to it. A loader whose count reaches zero goes back to the manager.
 */
#include "core/assets/AssetManager.h"

#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::AssetManagement::AssetManager)

namespace Torvane::AssetManagement {

// Managers have to be acquired in order: the SceneManager is looked up once, here, and scene loads
// depend on it.
void AssetManager::OnInitialise() {
    Manager::OnInitialise();
    sceneManager = GetInitialiser()->GetManager<SceneManager>();
    if (!sceneManager)
        throw Engine::InvalidOperationError("The SceneManager must be acquired before the AssetManager");
}

void AssetManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // Searched afresh at each activation, since the acquired managers may differ by then. The
    // first one that is a bundle source wins.
    assetBundleManager = {};
    for (BaseManager* each : GetInitialiser()->AcquiredManagers())
        if (dynamic_cast<IAssetBundleSource*>(each)) {
            assetBundleManager = Engine::Ref<BaseManager>(each);
            break;
        }
}

// Asked for each object load, so a source that becomes ready later serves the requests made from
// then on. Null sends the request to the resources.
IAssetBundleSource* AssetManager::BundleSourceFor(const std::string& assetName) const {
    auto* source = dynamic_cast<IAssetBundleSource*>(assetBundleManager.Get());
    return source && source->Ready() && source->ContainsAsset(assetName) ? source : nullptr;
}

Engine::Object& AssetManager::CopyEngineObject(const Engine::Object& original) {
    if (const auto* object = dynamic_cast<const Engine::SceneObject*>(&original))
        return Engine::Instantiate(*object);
    if (const auto* component = dynamic_cast<const Engine::Component*>(&original))
        return Engine::Instantiate(*component);
    // A data asset is copied by creating a new one of the same class and copying each registered
    // field through its codec. State that is not registered as a field keeps the value it has in a
    // new asset.
    if (dynamic_cast<const Engine::DataAsset*>(&original)) {
        Engine::DataAsset& copy = Engine::DataAsset::Create(original.Type());
        copy.SetName(original.Name());
        const Engine::CloneMap nothingMapped; // references of a data asset go to the same objects
        original.Type().ForEachField([&](const Engine::FieldInfo& field) {
            // The cast is there because `address` takes a mutable object; the original is only the
            // source of the copy.
            const void* source =
                field.address(static_cast<Engine::Object*>(const_cast<Engine::Object*>(&original)));
            field.codec->Copy(field.address(static_cast<Engine::Object*>(&copy)), source, nothingMapped);
        });
        return copy;
    }
    throw Engine::NotSupportedError("Objects of class " + original.Type().Name() + " cannot be copied");
}

// Turns the caller's plain pointer into shared ownership. Null means no parent; a handle of
// another kind is refused.
std::shared_ptr<AssetManager::AssetLoader> AssetManager::ParentLoader(IHandle* parentHandle) {
    if (!parentHandle)
        return nullptr;
    auto* loader = dynamic_cast<AssetLoader*>(parentHandle);
    if (!loader)
        throw Engine::ArgumentError("A parent handle must be a handle of the AssetManager");
    // Checked before the request is made, so a refused parent leaves no request behind.
    if (loader->ReferenceCount == 0)
        throw Engine::InvalidOperationError("Parent has already finalised");
    return std::static_pointer_cast<AssetLoader>(loader->shared_from_this());
}

std::shared_ptr<AssetManager::AssetLoader> AssetManager::CreateAssetLoader(const std::string& assetName,
                                                                           const Failures& failures,
                                                                           Options options,
                                                                           IAssetBundleSource* bundles) {
    if (assetName.empty())
        throw Engine::InvalidOperationError("Cannot pass a null or empty file name to Load/Clone. Use "
                                            "CreateAssetLoadGroup if a handle is required");
    // Resolved before the loader is created: a parent that is refused throws while there is still
    // nothing to undo.
    std::shared_ptr<AssetLoader> parent = ParentLoader(options.parentHandle);
    std::shared_ptr<AssetLoader> loader;
    if (bundles)
        loader = CreateManagedObject<BundleAssetLoader>(*bundles);
    else
        loader = CreateManagedObject<ResourceAssetLoader>();
    if (options.persistDeactivate)
        PersistManagedObject(*loader);
    loader->asset = assetName;
    if (parent)
        loader->SetParent(parent);
    // The callbacks share ownership of `failures`, so it lives as long as the loader may still
    // report.
    loader->CancelledAction = [failures] { failures->OnCancel(); };
    loader->ExceptionAction = [failures](std::exception_ptr error) {
        failures->OnException(std::move(error));
    };
    loader->FailedAction = [failures](const IError& error) { failures->OnFailed(error); };
    loader->FinaliseAction = std::move(options.finaliseAction);
    return loader;
}

std::shared_ptr<AssetManager::IHandle>
AssetManager::LoadObject(const std::string& assetName, const Engine::TypeInfo& type,
                         std::function<void(Engine::Object*)> completion, const Failures& failures,
                         Options options) {
    std::shared_ptr<AssetLoader> loader =
        CreateAssetLoader(assetName, failures, std::move(options), BundleSourceFor(assetName));
    // Set before Load, because a source may answer while Load is still running and the result
    // would then find no callback.
    loader->completionAction = [completion = std::move(completion)](const AssetLoader::Loaded& loaded) {
        completion(loaded.object);
    };
    loader->Load(assetName, type);
    return loader;
}

std::shared_ptr<AssetManager::IHandle>
AssetManager::LoadAssetScene(const std::string& sceneName,
                             DefaultAsynchronousOperationOf<std::shared_ptr<IScene>> asynchronousOperation,
                             bool synchronous, IHandle* parentHandle, std::function<void()> finaliseAction,
                             bool persistDeactivate) {
    // One receiver serves both the completion and the failures, so it is shared between them.
    // BundleSourceFor is not asked for scenes.
    auto receiver = std::make_shared<DefaultAsynchronousOperationOf<std::shared_ptr<IScene>>>(
        std::move(asynchronousOperation));
    std::shared_ptr<AssetLoader> loader =
        CreateAssetLoader(sceneName, receiver, {parentHandle, std::move(finaliseAction), persistDeactivate});
    loader->completionAction = [receiver](const AssetLoader::Loaded& loaded) {
        receiver->OnComplete(loaded.scene);
    };
    loader->LoadScene(sceneName, synchronous);
    return loader;
}

std::shared_ptr<AssetManager::IHandle>
AssetManager::CreateAssetLoadGroup(DefaultAsynchronousOperation asynchronousOperation, IHandle* parentHandle,
                                   std::function<void()> finaliseAction, bool persistDeactivate) {
    auto receiver = std::make_shared<DefaultAsynchronousOperation>(std::move(asynchronousOperation));
    std::shared_ptr<AssetLoader> parent = ParentLoader(parentHandle);
    std::shared_ptr<GroupAssetLoader> group = CreateManagedObject<GroupAssetLoader>();
    if (persistDeactivate)
        PersistManagedObject(*group);
    // This tells the caller that the group itself has completed, which WaitForComplete does after
    // one frame, whether or not its children are done. To learn when the children have finished
    // too, use `finaliseAction`.
    group->completionAction = [receiver](const AssetLoader::Loaded&) { receiver->OnComplete(); };
    if (parent)
        group->SetParent(parent);
    group->CancelledAction = [receiver] { receiver->OnCancel(); };
    group->FinaliseAction = std::move(finaliseAction);
    return group;
}

// Both pointers are held by value in the routine, so the loader and its request stay alive until
// the request is done, even when the caller drops the handle.
Engine::Routine AssetManager::WaitForResourceLoad(std::shared_ptr<ResourceAssetLoader> loader,
                                                  std::shared_ptr<Engine::LoadRequest> request) {
    while (!request->IsDone())
        co_await Engine::NextFrame();
    loader->ResourceLoaded(request->Result());
}

Engine::Routine AssetManager::WaitForComplete(std::shared_ptr<GroupAssetLoader> group) {
    // The frame's delay leaves time to set the callbacks and to attach children. Once the group
    // has completed it has given up its own reference, and without children it would finalise at
    // once and refuse new ones.
    co_await Engine::NextFrame();
    if (!group->cancelled)
        group->OnComplete({});
}

// The loader's outcomes and counting.

bool AssetManager::AssetLoader::Report(const std::function<void()>& action, bool tellInitialiser) {
    if (finished || reporting)
        return false;
    const std::shared_ptr<ManagedObjectBase> keep = shared_from_this(); // finalising hands it back
    reporting = true;
    try {
        if (action)
            action();
    } catch (...) {
        // A callback that throws leaves the loader unfinished and not finalised, so another
        // outcome can still be reported, for instance the exception itself.
        reporting = false;
        if (Initialiser* initialiser = tellInitialiser ? GetInitialiser() : nullptr)
            initialiser->InitialisationException(std::current_exception());
        throw;
    }
    reporting = false;
    finished = true;
    Finalise();
    return true;
}

void AssetManager::AssetLoader::OnComplete(const Loaded& loaded) {
    Report(
        [&] {
            if (completionAction)
                completionAction(loaded);
        },
        true);
}

void AssetManager::AssetLoader::OnFail(const IError& error) {
    Report(
        [&] {
            if (FailedAction)
                FailedAction(error);
        },
        true);
}

void AssetManager::AssetLoader::OnException(std::exception_ptr exception) {
    Report(
        [&] {
            // A throw from this callback is not passed to the initialiser, unlike those of the
            // other outcomes; it still reaches whoever called.
            if (ExceptionAction)
                ExceptionAction(exception);
        },
        false);
}

// False when an outcome was reported before or is being reported now.
bool AssetManager::AssetLoader::Cancel() { return Report(CancelledAction, true); }

void AssetManager::AssetLoader::SetParent(std::shared_ptr<AssetLoader> value) {
    if (parent)
        throw Engine::InvalidOperationError("Parent has already been set");
    if (!value)
        return;
    if (value->ReferenceCount == 0)
        throw Engine::InvalidOperationError("Parent has already finalised");
    // The count keeps the parent from finalising and the pointer keeps it in memory. Finalise
    // gives the count back, so the two must stay paired.
    ++value->ReferenceCount;
    parent = std::move(value);
}

// Gives up one reference; the last one ends the loader. A parent at count 1 that gains two
// children stands at 3: its own completion brings it to 2, and the children bring it to 1 and then
// 0, where its FinaliseAction runs. One call too many throws.
void AssetManager::AssetLoader::Finalise() {
    if (ReferenceCount == 0)
        throw Engine::InvalidOperationError("Reference count error");
    if (--ReferenceCount > 0)
        return;
    // Handing the loader back may drop the last other pointer to it while this method is still
    // running.
    const std::shared_ptr<ManagedObjectBase> keep = shared_from_this();
    if (FinaliseAction)
        FinaliseAction();
    // Comes after the loader's own FinaliseAction, so a child's action runs before that of the
    // parent it was holding up.
    if (parent)
        parent->Finalise();
    if (released)
        return;
    released = true;
    if (AssetManager* manager = Manager())
        manager->ReleaseManagedObject(*this);
}

void AssetManager::AssetLoader::OnShutdown() {
    if (!released) {
        // Set before Cancel, so that the Finalise it leads to does not hand the loader back to a
        // manager that is already shutting it down. A loader that has finished but still waits for
        // children makes no second report.
        released = true;
        Cancel();
    }
    ManagedObject<AssetManager>::OnShutdown();
}

// Loads from the content folder.

void AssetManager::ResourceAssetLoader::Load(const std::string& assetName, const Engine::TypeInfo& type) {
    if (assetName.empty())
        throw Engine::ArgumentError("Loading an empty asset is not supported");
    AssetManager* manager = Manager();
    if (!manager)
        throw Engine::InvalidOperationError(ToString() + " has no AssetManager");
    std::shared_ptr<Engine::LoadRequest> request = manager->App().GetResources().LoadAsync(assetName, type);
    manager->StartRoutine(manager->WaitForResourceLoad(
        std::static_pointer_cast<ResourceAssetLoader>(shared_from_this()), std::move(request)));
}

void AssetManager::ResourceAssetLoader::ResourceLoaded(Engine::Object* object) {
    // The resource request is not stopped by a cancel, so its result can still arrive here and is
    // dropped.
    if (cancelled)
        return;
    // A missing asset counts as a failure, so a completion from the resources carries an object.
    if (!object)
        OnFail(LogError(LogCategory, "Failed to load asset: '" + Asset() + "'."));
    else
        OnComplete({object, nullptr});
}

void AssetManager::ResourceAssetLoader::LoadScene(const std::string& sceneName, bool synchronous) {
    AssetManager* manager = Manager();
    SceneManager* scenes = manager ? manager->GetSceneManager() : nullptr;
    if (!scenes)
        throw Engine::InvalidOperationError(ToString() + " has no SceneManager to load scenes with");
    // Weak, because the loader holds the scene's handle: a shared pointer in the callback could
    // make the two keep each other alive. If the loader is gone, the scene's arrival is ignored.
    std::weak_ptr<ResourceAssetLoader> weak =
        std::static_pointer_cast<ResourceAssetLoader>(shared_from_this());
    sceneLoadHandle =
        scenes->LoadSceneAdditive(sceneName, synchronous, [weak](std::shared_ptr<IScene> scene) {
            if (std::shared_ptr<ResourceAssetLoader> loader = weak.lock())
                loader->SceneLoaded(std::move(scene));
        });
}

void AssetManager::ResourceAssetLoader::SceneLoaded(std::shared_ptr<IScene> scene) {
    if (!scene)
        OnFail(LogError(LogCategory, "Failed to load scene: '" + Asset() + "'."));
    else
        OnComplete({nullptr, std::move(scene)});
}

bool AssetManager::ResourceAssetLoader::Cancel() {
    // Set even when the outcome was already reported; the return value tells whether this call was
    // the one that cancelled.
    cancelled = true;
    if (sceneLoadHandle)
        sceneLoadHandle->Cancel();
    return AssetLoader::Cancel();
}

// Bundles.

void AssetManager::BundleAssetLoader::LoadScene(const std::string&, bool) {
    if (handle)
        throw Engine::InvalidOperationError("Cannot load two assets with the same AssetLoader");
    throw Engine::NotSupportedError("Asset bundle loading is not yet implemented");
}

void AssetManager::BundleAssetLoader::Load(const std::string& assetName, const Engine::TypeInfo& type) {
    if (handle)
        throw Engine::InvalidOperationError("Cannot load two assets with the same AssetLoader");
    // The source's operation does not keep the loader alive; answers that come after it is gone
    // are ignored.
    std::weak_ptr<BundleAssetLoader> weak = std::static_pointer_cast<BundleAssetLoader>(shared_from_this());
    DefaultAsynchronousOperationOf<Engine::Object*> operation([weak](Engine::Object* object) {
        // The object is passed on unchecked, so unlike a load from the resources this can complete
        // with null.
        if (const auto loader = weak.lock())
            loader->OnComplete({object, nullptr});
    });
    operation.failedAction.Add([weak](const IError& error) {
        if (const auto loader = weak.lock())
            loader->OnFail(error);
    });
    operation.exceptionAction.Add([weak](std::exception_ptr error) {
        if (const auto loader = weak.lock())
            loader->OnException(error);
    });
    operation.cancelAction.Add([weak] {
        if (const auto loader = weak.lock())
            loader->Cancel();
    });
    // Kept so that Cancel can reach the source, and as the mark that this loader has been used: a
    // second load throws.
    handle = assetBundleManager->LoadAsset(assetName, type, std::move(operation));
}

bool AssetManager::BundleAssetLoader::Cancel() {
    // The loader reports first and the source is cancelled after. If the source answers with its
    // own cancel action, that comes back here, finds the loader finished and stops, so the caller
    // is told once.
    if (!AssetLoader::Cancel())
        return false;
    return handle ? handle->Cancel() : true;
}

// Groups.

void AssetManager::GroupAssetLoader::LoadScene(const std::string&, bool) {
    throw Engine::InvalidOperationError("Group asset loaders cannot load assets themselves");
}

void AssetManager::GroupAssetLoader::Load(const std::string&, const Engine::TypeInfo&) {
    throw Engine::InvalidOperationError("Group asset loaders cannot load assets themselves");
}

bool AssetManager::GroupAssetLoader::Cancel() {
    // Tells the waiting routine not to complete the group when its frame comes.
    cancelled = true;
    return AssetLoader::Cancel();
}

// Starts the group's completion by itself, as a group has no load of its own to wait for. The
// routine's shared pointer keeps the group alive until then.
void AssetManager::GroupAssetLoader::OnInitialise(BaseManager& manager) {
    AssetLoader::OnInitialise(manager);
    auto& owner = static_cast<AssetManager&>(manager);
    owner.StartRoutine(owner.WaitForComplete(std::static_pointer_cast<GroupAssetLoader>(shared_from_this())));
}

} // namespace Torvane::AssetManagement
