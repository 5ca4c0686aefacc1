#pragma once

#include "core/assets/AssetManager.h"
#include "core/collections/DeferredDictionary.h"
#include "core/collections/OrderedSet.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Torvane::AssetManagement {

/// Loaded assets by name.
using AssetDictionary = DeferredDictionary<std::string, Engine::Ref<Engine::Object>>;

/// A set of asset names loaded together into one dictionary.
class AssetNameGathering {
public:
    /// An empty name is ignored.
    void Add(const std::string& assetName);
    bool Remove(const std::string& assetName);
    void RemoveRange(const std::vector<std::string>& assetNamesToRemove);
    [[nodiscard]] const OrderedSet<std::string>& AssetNames() const { return assetNames; }

    /// Loads every name, each under the one before, and completes with the dictionary of those that
    /// loaded once all are done; the others have been reported through the failure callbacks.
    /// Cancelling the returned handle cancels the last load only.
    std::shared_ptr<AssetManager::IHandle>
    LoadAssets(AssetManager& assetManager,
               DefaultAsynchronousOperationOf<std::shared_ptr<AssetDictionary>> callbacks) const;

private:
    OrderedSet<std::string> assetNames;
};

} // namespace Torvane::AssetManagement
