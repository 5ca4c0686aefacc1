#pragma once

#include "core/assets/AssetManager.h"
#include "core/logging/DebugManager.h"
#include "core/managers/Manager.h"
#include "data/localisation/LocalisationDataStorage.h"
#include "data/rows/DataStorage.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Torvane {

/// The base of the game's data manager: it loads data storages by file name, owns the copies it
/// made, and answers for rows across them.
class BaseDataManager : public Manager {
    VANTREL_TYPE(BaseDataManager, Manager)
public:
    /// The one row of class T of the application storages; an argument error when none has one, an
    /// InvalidOperationError "There must be exactly 1: ..." for two or more.
    template <typename T>
    [[nodiscard]] T& GetSingleApplicationDataStorage() const {
        std::vector<T*> rows = GetApplicationDataStorage<T>();
        if (rows.size() != 1)
            throw DataStorage::ExactlyOneError(T::StaticType().Name(), rows.size());
        return *rows.front();
    }
    /// Through the main localisation table, else the local one; the key itself while neither has
    /// been loaded.
    [[nodiscard]] std::string Translate(const std::string& key) const;
    virtual void LoadRemoteData(std::function<void()> completion) = 0;

    /// Acquired from the initialiser at registration; null before.
    [[nodiscard]] DebugManager* GetDebugManager() const { return debugManager.Get(); }
    /// Takes the AssetManager and the DebugManager from the initialiser.
    void OnRegister() override;
    void OnShutdown() override;

protected:
    using IHandle = AssetManagement::AssetManager::IHandle;

    // Each asks the asset manager for a copy of the storage template of that name, under
    // `parentHandle` (so a scene's asset phase waits for it), and keeps the copy under this
    // manager's object once it arrives. A name already loaded or on its way is a DuplicateKeyError at
    // the call and the earlier storage stays; a load that fails or is cancelled keeps nothing.
    std::shared_ptr<IHandle> LoadApplicationDataStorage(IHandle* parentHandle, const std::string& fileName);
    std::shared_ptr<IHandle> LoadMetaDataStorage(IHandle* parentHandle, const std::string& fileName);
    // The main and the local table: a later load replaces the one kept.
    std::shared_ptr<IHandle> LoadLocalisationStorage(IHandle* parentHandle, const std::string& fileName);
    std::shared_ptr<IHandle> LoadLocalLocalisationStorage(IHandle* parentHandle, const std::string& fileName);

    /// The rows of class T of the first application storage, in load order, that has any; an
    /// ArgumentError when none has.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetApplicationDataStorage() const {
        return FirstWith<T>(applicationDataByFileName, "application");
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetMetaDataStorage() const {
        return FirstWith<T>(metaDataByFileName, "meta");
    }

    [[nodiscard]] AssetManagement::AssetManager* GetAssetManager() const { return assetManager.Get(); }
    [[nodiscard]] LocalisationDataStorage* MainLocalisationStorage() const {
        return localisationDataStorage.Get();
    }
    [[nodiscard]] LocalisationDataStorage* LocalLocalisationStorage() const {
        return localLocalisationDataStorage.Get();
    }

private:
    template <typename S>
    using StorageMap = std::vector<std::pair<std::string, Engine::Ref<S>>>;

    template <typename T, typename S>
    static std::vector<T*> FirstWith(const StorageMap<S>& storages, const char* family) {
        for (const auto& [fileName, storage] : storages)
            if (storage)
                if (std::vector<T*> rows = storage->template GetDataStorage<T>(); !rows.empty())
                    return rows;
        throw Engine::ArgumentError(
            std::string("The data type you are looking for was not found in any of the ") + family +
            " data sheets: " + T::StaticType().Name());
    }
    /// The copy of `fileName` goes to `keep` once loaded; `dropped` runs when it never comes.
    template <typename S>
    std::shared_ptr<IHandle> Clone(IHandle* parentHandle, const std::string& fileName,
                                   std::function<void(S&)> keep, std::function<void()> dropped);
    /// Reserves the name's place in load order at the call, so that rows are looked up in the
    /// order the storages were asked for.
    template <typename S>
    std::shared_ptr<IHandle> Enter(StorageMap<S>& storages, IHandle* parentHandle,
                                   const std::string& fileName);
    template <typename S>
    std::shared_ptr<IHandle> Keep(Engine::Ref<S>& kept, IHandle* parentHandle, const std::string& fileName);

    Engine::Ref<AssetManagement::AssetManager> assetManager;
    StorageMap<ApplicationDataStorage> applicationDataByFileName;
    StorageMap<MetaDataStorage> metaDataByFileName;
    Engine::Ref<LocalisationDataStorage> localisationDataStorage;
    Engine::Ref<LocalisationDataStorage> localLocalisationDataStorage;
    Engine::Ref<DebugManager> debugManager;
};

} // namespace Torvane
