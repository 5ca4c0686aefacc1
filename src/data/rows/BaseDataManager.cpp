#include "data/rows/BaseDataManager.h"

#include "core/managers/Initialiser.h"
#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

namespace Torvane {

template <typename S>
S* BaseDataManager::Copy(const std::string& fileName) {
    const S* original = Engine::Application::Current().GetResources().Load<S>(fileName);
    return original ? &Engine::Instantiate(*original, &GetTransform()) : nullptr;
}

template <typename S>
S* BaseDataManager::Enter(StorageMap<S>& storages, const std::string& fileName) {
    for (const auto& [name, storage] : storages)
        if (name == fileName)
            throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                            fileName);
    S* storage = Copy<S>(fileName);
    if (storage)
        storages.emplace_back(fileName, Engine::Ref<S>(storage));
    return storage;
}

ApplicationDataStorage* BaseDataManager::LoadApplicationDataStorage(const std::string& fileName) {
    return Enter(applicationDataByFileName, fileName);
}

MetaDataStorage* BaseDataManager::LoadMetaDataStorage(const std::string& fileName) {
    return Enter(metaDataByFileName, fileName);
}

LocalisationDataStorage* BaseDataManager::LoadLocalisationStorage(const std::string& fileName) {
    if (LocalisationDataStorage* storage = Copy<LocalisationDataStorage>(fileName))
        localisationDataStorage = Engine::Ref<LocalisationDataStorage>(storage);
    return localisationDataStorage.Get();
}

LocalisationDataStorage* BaseDataManager::LoadLocalLocalisationStorage(const std::string& fileName) {
    if (LocalisationDataStorage* storage = Copy<LocalisationDataStorage>(fileName))
        localLocalisationDataStorage = Engine::Ref<LocalisationDataStorage>(storage);
    return localLocalisationDataStorage.Get();
}

std::string BaseDataManager::Translate(const std::string& key) const {
    if (localisationDataStorage)
        return localisationDataStorage->Translate(key);
    return localLocalisationDataStorage->Translate(key);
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
