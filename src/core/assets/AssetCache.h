#pragma once

#include "core/assets/AssetNameGathering.h"
#include "core/execution/EngineDataObject.h"
#include "engine/base/Errors.h"
#include "engine/object/SceneObject.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Torvane {
class IInitialiser;
}

namespace Torvane::AssetManagement {

/// Reading assets that were loaded before, by name.
class IAssetCacheQuerying {
public:
    virtual ~IAssetCacheQuerying() = default;
    [[nodiscard]] virtual bool Contains(const std::string& assetName) const = 0;

    /// An absent name fails; a stored nothing stays nothing.
    template <typename T>
    [[nodiscard]] T* GetAsset(const std::string& assetName) const {
        Engine::Object* asset = nullptr;
        if (!FindAsset(assetName, asset))
            throw Engine::KeyNotFoundError("There is no asset '" + assetName + "' in the cache");
        return Cast<T>(asset);
    }
    template <typename T>
    bool TryGetAsset(const std::string& assetName, T*& asset) const {
        Engine::Object* found = nullptr;
        asset = nullptr;
        if (assetName.empty() || !FindAsset(assetName, found))
            return false;
        asset = Cast<T>(found);
        return true;
    }
    /// The component of class T on the stored scene object, or null when it has none.
    template <typename T>
    [[nodiscard]] T* GetComponent(const std::string& assetName) const {
        Engine::SceneObject* object = GetAsset<Engine::SceneObject>(assetName);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// True whenever the object was found, with or without the component.
    template <typename T>
    bool TryGetComponent(const std::string& assetName, T*& component) const {
        Engine::SceneObject* object = nullptr;
        component = nullptr;
        if (!TryGetAsset(assetName, object))
            return false;
        component = object ? object->GetComponent<T>() : nullptr;
        return true;
    }

protected:
    /// False when the name is absent; `asset` is null for a stored nothing.
    virtual bool FindAsset(const std::string& assetName, Engine::Object*& asset) const = 0;

private:
    template <typename T>
    static T* Cast(Engine::Object* asset) {
        if (!asset)
            return nullptr;
        if (auto* typed = dynamic_cast<T*>(asset))
            return typed;
        throw Engine::InvalidOperationError("The cached asset '" + asset->Name() + "' is not a " +
                                            T::StaticType().Name());
    }
};

/// Assets loaded ahead by name and handed out by name.
class AssetCache final : public EngineDataObject, public IAssetCacheQuerying {
    VANTREL_TYPE(AssetCache, EngineDataObject)
public:
    /// A new cache over the initialiser's AssetManager.
    static AssetCache& Create(IInitialiser& initialiser);

    /// Loads the names not cached yet (they are taken out of `assetNames`) and completes with those
    /// newly loaded.
    std::shared_ptr<AssetManager::IHandle>
    LoadAssets(AssetNameGathering& assetNames,
               DefaultAsynchronousOperationOf<std::shared_ptr<AssetDictionary>> callbacks);

    [[nodiscard]] bool Contains(const std::string& assetName) const override {
        return assetsByName.contains(assetName);
    }
    /// Cancels the load in progress and forgets every asset.
    void Reset() override;
    void Dispose() override;

protected:
    bool FindAsset(const std::string& assetName, Engine::Object*& asset) const override;

private:
    void Setup(IInitialiser& initialiser);
    void Store(AssetDictionary& loaded);

    Engine::Ref<AssetManager> assetManager;
    std::shared_ptr<AssetManager::IHandle> loadHandle;
    std::unordered_map<std::string, Engine::Ref<Engine::Object>> assetsByName;
};

} // namespace Torvane::AssetManagement
