/*
 * Collects distinct asset names and later loads them as one batch into a single shared dictionary.
 * Loading leaves the name set untouched and chains the requests, handing each one the handle of
 * the request before it. The callers' callbacks sit in one shared object, so failures, exceptions
 * and cancellations from any single load reach the same receiver.
 */
#include "core/assets/AssetNameGathering.h"

namespace Torvane::AssetManagement {

void AssetNameGathering::Add(const std::string& assetName) {
    if (!assetName.empty())
        assetNames.Add(assetName);
}

bool AssetNameGathering::Remove(const std::string& assetName) { return assetNames.Remove(assetName); }

void AssetNameGathering::RemoveRange(const std::vector<std::string>& assetNamesToRemove) {
    for (const std::string& name : assetNamesToRemove)
        assetNames.Remove(name);
}

std::shared_ptr<AssetManager::IHandle> AssetNameGathering::LoadAssets(
    AssetManager& assetManager,
    DefaultAsynchronousOperationOf<std::shared_ptr<AssetDictionary>> callbacks) const {
    // With no names the loop would issue no load, so nothing would carry the finalise action and
    // completion would never be reported.
    if (assetNames.Empty())
        throw Engine::InvalidOperationError("Must have assets in order to load them.");
    auto result = std::make_shared<AssetDictionary>();
    auto sink = std::make_shared<DefaultAsynchronousOperationOf<std::shared_ptr<AssetDictionary>>>(
        std::move(callbacks));
    std::function<void()> finalise = [sink, result] { sink->OnComplete(result); };
    std::shared_ptr<AssetManager::IHandle> previous;
    for (const std::string& name : assetNames) {
        // The name is captured by copy, so the callback does not depend on the set still holding
        // it. Names are unique in the set, so these additions do not collide on a key.
        DefaultAsynchronousOperationOf<Engine::Object*> each([result, name](Engine::Object* loaded) {
            result->Add(name, Engine::Ref<Engine::Object>(loaded));
        });
        each.failedAction.Add([sink](const IError& error) { sink->OnFailed(error); });
        each.exceptionAction.Add([sink](std::exception_ptr error) { sink->OnException(std::move(error)); });
        each.cancelAction.Add([sink] { sink->OnCancel(); });
        // The first load carries the finalise action, and each later one counts in the one before.
        previous = assetManager.LoadAsset<Engine::Object>(name, std::move(each), previous.get(),
                                                          std::exchange(finalise, nullptr), false);
    }
    return previous;
}

} // namespace Torvane::AssetManagement
