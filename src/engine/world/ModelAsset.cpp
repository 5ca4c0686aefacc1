/*
 * Teaches the resource system to load model assets from the "models" folder, building each from
 * its YAML parts.
 */
#include "engine/world/ModelAsset.h"

#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/render/ModelLoader.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Engine::ModelAsset)

namespace Engine {

namespace {

/// Model files are YAML with a list of `parts`.
Object* LoadModelAsset(Resources& resources, const Content::Resource& file) {
    const Content::Node* node = resources.ReadYaml(file.name);
    // A file that cannot be read, is no mapping or lacks `parts` gives null, before any asset is
    // made.
    if (!node || !node->IsMapping() || !node->Find("parts"))
        return nullptr;
    auto& asset =
        static_cast<ModelAsset&>(*Application::Current().Objects().Adopt(std::make_unique<ModelAsset>()));
    asset.SetName(file.name);
    asset.Set(LoadModel(*node));
    return &asset;
}

// The variable exists for its initialiser, which adds the loader during static initialisation.
[[maybe_unused]] const bool registered =
    Resources::AddStandardLoader(ModelAsset::StaticType(), LoadModelAsset, "models");

} // namespace

} // namespace Engine
