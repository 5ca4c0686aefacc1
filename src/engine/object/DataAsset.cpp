/*
 * Makes data assets at run time and runs their enable and disable hooks through the application's
 * Guard, once per change of state.
 */
#include "engine/object/DataAsset.h"

#include "engine/app/Application.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"

#include <fmt/format.h>

VANTREL_REGISTER(Engine::DataAsset)

namespace Engine {

DataAsset& DataAsset::Create(const TypeInfo& type) {
    if (!type.IsA(DataAsset::StaticType()))
        throw ArgumentError(fmt::format("{} is not a data asset", type.QualifiedName()));
    // Adoption comes before Enable, so the asset already has its handle when OnEnabled runs.
    auto& asset = static_cast<DataAsset&>(*Application::Current().Objects().Adopt(type.Create()));
    asset.Enable();
    return asset;
}

void DataAsset::Enable() {
    if (enabled)
        return;
    // Set before the hook, so a nested Enable returns at once.
    enabled = true;
    Application::Current().Guard("asset enable hook", [this] { OnEnabled(); });
}

void DataAsset::Disable() {
    if (!enabled)
        return;
    enabled = false;
    Application::Current().Guard("asset disable hook", [this] { OnDisabled(); });
}

} // namespace Engine
