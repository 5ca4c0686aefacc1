#pragma once

#include "core/execution/AsynchronousOperation.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
class TypeInfo;
} // namespace Engine

namespace Torvane::AssetManagement {

/// A manager that can hand out assets from downloaded bundles. The asset manager sends a request
/// there, instead of to the game's content, when one has been acquired, is ready and knows the name.
class IAssetBundleSource {
public:
    virtual ~IAssetBundleSource() = default;
    [[nodiscard]] virtual bool Ready() const = 0;
    [[nodiscard]] virtual bool ContainsAsset(const std::string& assetName) const = 0;
    virtual std::shared_ptr<IHandle> LoadAsset(const std::string& assetName, const Engine::TypeInfo& type,
                                               DefaultAsynchronousOperationOf<Engine::Object*> operation) = 0;
};

} // namespace Torvane::AssetManagement
