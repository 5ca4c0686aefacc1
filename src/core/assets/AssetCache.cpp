/*
 * Keeps assets by name so that later readers get them without another load. LoadAssets asks the
 * AssetManager for the names not yet held, stores what arrives and then passes the result to the
 * caller. Reset cancels the load that `loadHandle` refers to and empties the cache.
 */
#include "core/assets/AssetCache.h"

#include "core/managers/Initialiser.h"
#include "core/util/HandleHelper.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::AssetManagement::AssetCache)

namespace Torvane::AssetManagement {

AssetCache& AssetCache::Create(IInitialiser& initialiser) {
    auto& cache = Engine::DataAsset::Create<AssetCache>();
    cache.Setup(initialiser);
    return cache;
}

void AssetCache::Setup(IInitialiser& initialiser) {
    assetManager = initialiser.GetManager<AssetManager>();
    if (!assetManager)
        throw Engine::InvalidOperationError("An AssetCache needs the initialiser's AssetManager");
}

std::shared_ptr<AssetManager::IHandle>
AssetCache::LoadAssets(AssetNameGathering& assetNames,
                       DefaultAsynchronousOperationOf<std::shared_ptr<AssetDictionary>> callbacks) {
    std::vector<std::string> cached;
    for (const std::string& name : assetNames.AssetNames())
        if (assetsByName.contains(name))
            cached.push_back(name);
    // The caller's own gathering is changed here, and the completed dictionary will not hold the
    // names taken out.
    assetNames.RemoveRange(cached);
    // Shared, because the four outcomes below each need the caller's callbacks.
    auto sink = std::make_shared<DefaultAsynchronousOperationOf<std::shared_ptr<AssetDictionary>>>(
        std::move(callbacks));
    DefaultAsynchronousOperationOf<std::shared_ptr<AssetDictionary>> storing(
        [self = Engine::Ref<AssetCache>(this), sink](std::shared_ptr<AssetDictionary> loaded) {
            // Stored before the caller is told, so its callback can already read the new assets
            // from the cache.
            if (AssetCache* cache = self.Get())
                cache->Store(*loaded);
            sink->OnComplete(loaded);
            // Looked up again, because the callback may have disposed of the cache.
            if (AssetCache* cache = self.Get())
                cache->loadHandle = nullptr;
        });
    storing.failedAction.Add([sink](const IError& error) { sink->OnFailed(error); });
    storing.exceptionAction.Add([sink](std::exception_ptr error) { sink->OnException(std::move(error)); });
    storing.cancelAction.Add([sink] { sink->OnCancel(); });
    loadHandle = assetNames.LoadAssets(*assetManager, std::move(storing));
    return loadHandle;
}

void AssetCache::Store(AssetDictionary& loaded) {
    DeferredEnumerator<std::string> names = loaded.Keys().Enumerate();
    while (names.MoveNext()) {
        const std::string& name = names.Current();
        // Names stored before the duplicate stay in the cache when this throws.
        if (assetsByName.contains(name))
            throw Engine::DuplicateKeyError("The asset '" + name + "' is in the cache already");
        assetsByName.emplace(name, loaded.At(name));
    }
}

// An absent name leaves `asset` as the caller had it.
bool AssetCache::FindAsset(const std::string& assetName, Engine::Object*& asset) const {
    const auto found = assetsByName.find(assetName);
    if (found == assetsByName.end())
        return false;
    asset = found->second.Get();
    return true;
}

void AssetCache::Reset() {
    EngineDataObject::Reset();
    // Cancelled before the clear, so a cancel callback that runs within it still finds the cached
    // assets.
    HandleHelper::CancelAndMakeDefault(loadHandle);
    assetsByName.clear();
}

void AssetCache::Dispose() {
    Reset();
    EngineDataObject::Dispose();
}

} // namespace Torvane::AssetManagement
