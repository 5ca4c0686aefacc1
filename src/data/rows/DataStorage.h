#pragma once

#include "core/execution/EngineBehaviour.h"
#include "data/rows/DataStorageAsset.h"
#include "engine/object/Ref.h"

#include <string>
#include <vector>

namespace Torvane {

/// Carries one data-storage asset and answers queries for the rows of a class.
class DataStorage : public EngineBehaviour {
    VANTREL_TYPE(DataStorage, EngineBehaviour)
public:
    /// Every row of the asset that is a T, subclasses included, in sheet order; a new list each call.
    template <typename T>
    [[nodiscard]] std::vector<T*> GetDataStorage() const {
        return asset->template GetDataStorage<T>();
    }
    /// The one row that is a T; an InvalidOperationError "There must be exactly 1: T data entry
    /// (currently n)" for any other count.
    template <typename T>
    [[nodiscard]] T& GetSingleDataStorage() const {
        std::vector<T*> rows = GetDataStorage<T>();
        if (rows.size() != 1)
            throw ExactlyOneError(T::StaticType().Name(), rows.size());
        return *rows.front();
    }
    template <typename T>
    [[nodiscard]] bool HasDataStorage() const {
        return !GetDataStorage<T>().empty();
    }
    [[nodiscard]] bool IsOwner(const DataStorageAsset& other) const { return asset == &other; }
    void Unload() { asset->Unload(); }
    /// The asset class this kind of storage expects.
    [[nodiscard]] virtual const Engine::TypeInfo& AssetType() const { return DataStorageAsset::StaticType(); }

    [[nodiscard]] DataStorageAsset* Asset() const { return asset.Get(); }
    void SetAsset(DataStorageAsset* value) { asset = Engine::Ref<DataStorageAsset>(value); }

    /// The error of a query that wanted one row of `rowClass` and found `count`.
    [[nodiscard]] static Engine::InvalidOperationError ExactlyOneError(const std::string& rowClass,
                                                                       std::size_t count);

private:
    static void Describe(Engine::TypeBuilder<DataStorage>& type);

    Engine::Ref<DataStorageAsset> asset;
};

class ApplicationDataStorage : public DataStorage {
    VANTREL_TYPE(ApplicationDataStorage, DataStorage)
public:
    [[nodiscard]] const Engine::TypeInfo& AssetType() const override {
        return ApplicationDataStorageAsset::StaticType();
    }
    [[nodiscard]] ApplicationDataStorageAsset* ApplicationAsset() const {
        return dynamic_cast<ApplicationDataStorageAsset*>(Asset());
    }
};

class MetaDataStorage : public DataStorage {
    VANTREL_TYPE(MetaDataStorage, DataStorage)
public:
    [[nodiscard]] const Engine::TypeInfo& AssetType() const override {
        return MetaDataStorageAsset::StaticType();
    }
    [[nodiscard]] const std::string& Hash() const { return assetHash; }

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorage>& type);
    std::string assetHash;
};

class ConfigurationDataStorage : public DataStorage {
    VANTREL_TYPE(ConfigurationDataStorage, DataStorage)
public:
    [[nodiscard]] const Engine::TypeInfo& AssetType() const override {
        return ConfigurationDataStorageAsset::StaticType();
    }
};

} // namespace Torvane
