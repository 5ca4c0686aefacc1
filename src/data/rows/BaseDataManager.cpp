/*
 * Loads data storages through the asset manager and keeps the copies that come back. Two paths
 * lead into Clone: Enter reserves a named place in a list before the load starts, while Keep fills
 * a single slot on arrival. Clone ties each outcome of the load to a keep or a drop callback, and
 * runs neither once the manager is gone. Loading needs OnRegister to have run; OnShutdown destroys
 * the copies still held.
 */
#include "data/rows/BaseDataManager.h"

#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <algorithm>

namespace Torvane {

template <typename S>
std::shared_ptr<BaseDataManager::IHandle>
BaseDataManager::Clone(IHandle* parentHandle, const std::string& fileName, std::function<void(S&)> keep,
                       std::function<void()> dropped) {
    if (!assetManager)
        throw Engine::InvalidOperationError("Data storages load once the manager has registered");
    // The manager may be gone by the time the asset manager answers; then nothing is kept.
    const Engine::Ref<BaseDataManager> self(this);
    // `dropped` may refer to one of this manager's lists, so it must not run after the manager is
    // gone.
    const auto drop = [self, dropped] {
        if (self)
            dropped();
    };
    DefaultAsynchronousOperationOf<S*> operation([self, keep, drop](S* copy) {
        if (copy && self) {
            copy->GetTransform().SetParent(&self->GetTransform(), false);
            keep(*copy);
            return;
        }
        // A copy that arrives after the manager has gone would have no owner, so it is destroyed
        // here.
        if (copy)
            Engine::Application::Current().Destroy(copy->GetSceneObject());
        drop();
    });
    // Failure, exception and cancellation end in the same drop, which frees a name reserved by
    // Enter.
    operation.failedAction.Add([drop](const IError& error) {
        error.Log();
        drop();
    });
    operation.exceptionAction.Add([drop](std::exception_ptr) { drop(); });
    operation.cancelAction.Add(drop);
    return assetManager->CloneAsset<S>(fileName, std::move(operation), parentHandle);
}

template <typename S>
std::shared_ptr<BaseDataManager::IHandle>
BaseDataManager::Enter(StorageMap<S>& storages, IHandle* parentHandle, const std::string& fileName) {
    for (const auto& [name, storage] : storages)
        if (name == fileName)
            throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                            fileName);
    // The empty reference holds the place until the copy arrives, and row lookups skip it. If A is
    // asked for before B but B arrives first, A is still searched first.
    storages.emplace_back(fileName, Engine::Ref<S>());
    // Both callbacks search by name because other loads may add or erase entries meanwhile, which
    // would make a stored index or pointer wrong.
    const auto forget = [&storages, fileName] {
        std::erase_if(storages, [&](const auto& entry) { return entry.first == fileName; });
    };
    const auto keep = [&storages, fileName](S& copy) {
        for (auto& [name, storage] : storages)
            if (name == fileName)
                storage = Engine::Ref<S>(&copy);
    };
    try {
        return Clone<S>(parentHandle, fileName, keep, forget);
    } catch (...) {
        // Without this the name would stay reserved after a failed call, and a retry would end in
        // DuplicateKeyError.
        forget();
        throw;
    }
}

template <typename S>
std::shared_ptr<BaseDataManager::IHandle> BaseDataManager::Keep(Engine::Ref<S>& kept, IHandle* parentHandle,
                                                                const std::string& fileName) {
    // The slot changes only on arrival, so a failed or cancelled load leaves the earlier table in
    // use and the drop has nothing to undo.
    return Clone<S>(
        parentHandle, fileName, [&kept](S& copy) { kept = Engine::Ref<S>(&copy); }, [] {});
}

std::shared_ptr<BaseDataManager::IHandle>
BaseDataManager::LoadApplicationDataStorage(IHandle* parentHandle, const std::string& fileName) {
    return Enter(applicationDataByFileName, parentHandle, fileName);
}

std::shared_ptr<BaseDataManager::IHandle> BaseDataManager::LoadMetaDataStorage(IHandle* parentHandle,
                                                                               const std::string& fileName) {
    return Enter(metaDataByFileName, parentHandle, fileName);
}

std::shared_ptr<BaseDataManager::IHandle>
BaseDataManager::LoadLocalisationStorage(IHandle* parentHandle, const std::string& fileName) {
    return Keep(localisationDataStorage, parentHandle, fileName);
}

std::shared_ptr<BaseDataManager::IHandle>
BaseDataManager::LoadLocalLocalisationStorage(IHandle* parentHandle, const std::string& fileName) {
    return Keep(localLocalisationDataStorage, parentHandle, fileName);
}

// The table is chosen by which one is loaded, not by whether it holds the key.
std::string BaseDataManager::Translate(const std::string& key) const {
    if (localisationDataStorage)
        return localisationDataStorage->Translate(key);
    if (localLocalisationDataStorage)
        return localLocalisationDataStorage->Translate(key);
    return key;
}

void BaseDataManager::OnRegister() {
    Manager::OnRegister();
    Initialiser& initialiser = *GetInitialiser();
    assetManager = Engine::Ref(&initialiser.AcquireManager<AssetManagement::AssetManager>());
    debugManager = Engine::Ref(&initialiser.AcquireManager<DebugManager>());
}

void BaseDataManager::OnShutdown() {
    Engine::Application& app = Engine::Application::Current();
    const auto release = [&app](auto& storages) {
        for (const auto& [fileName, storage] : storages)
            if (storage) {
                // The asset is reached through the storage, so it is unloaded before the storage's
                // object is destroyed.
                storage->Unload();
                app.Destroy(storage->GetSceneObject());
            }
    };
    release(metaDataByFileName);
    release(applicationDataByFileName);
    for (const Engine::Ref<LocalisationDataStorage>& storage :
         {localisationDataStorage, localLocalisationDataStorage})
        if (storage)
            app.Destroy(storage->GetSceneObject());
    Manager::OnShutdown();
}

} // namespace Torvane

VANTREL_REGISTER(Torvane::BaseDataManager)
