/*
 * Repaints shared model assets by swapping vertex colours. Paint loads each named asset, gets its
 * first-seen copy from OriginalOf, has Recoloured build a swapped version and puts those meshes
 * back on the asset node by node. The copy must be taken before the first SetMesh, or later skins
 * would start from painted colours.
 */
#include "game/customisation/SkinPainter.h"

#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/world/ModelAsset.h"

#include <memory>

namespace Game {

SkinPainter& SkinPainter::Of(Engine::Application& app) {
    return app.GetServices().FindOrCreate<SkinPainter>();
}

// The returned reference lasts only until the next call, which may erase entries or reallocate the
// list.
const Engine::Model& SkinPainter::OriginalOf(Engine::ModelAsset& asset) {
    std::erase_if(originals, [](const Original& each) { return !each.asset; });
    for (const Original& each : originals)
        if (each.asset.Get() == &asset)
            return each.model;
    originals.push_back({Engine::Ref<Engine::ModelAsset>(&asset), asset.Get()});
    return originals.back().model;
}

void SkinPainter::Paint(Engine::Application& app, const std::vector<std::string>& models,
                        const CustomizationData::Skin* skin) {
    static const std::vector<CustomizationData::ColourSwap> none;
    const std::vector<CustomizationData::ColourSwap>& swaps = skin ? skin->colours : none;
    for (const std::string& name : models) {
        auto* asset = app.GetResources().Load<Engine::ModelAsset>(name);
        if (!asset)
            continue;
        const Engine::Model painted = Recoloured(OriginalOf(*asset), swaps);
        for (std::size_t node = 0; node < painted.nodes.size(); ++node)
            asset->SetMesh(node, painted.nodes[node].mesh);
    }
}

Engine::Model SkinPainter::Recoloured(const Engine::Model& model,
                                      const std::vector<CustomizationData::ColourSwap>& swaps) {
    std::vector<std::pair<Engine::Rgba8, Engine::Rgba8>> pairs;
    for (const CustomizationData::ColourSwap& swap : swaps)
        pairs.emplace_back(swap.from.ToRgba8(), swap.to.ToRgba8());
    Engine::Model result = model;
    if (pairs.empty())
        return result;
    for (Engine::ModelNode& node : result.nodes) {
        if (!node.mesh)
            continue;
        // The kept original shares this mesh through its pointer, so the colours are changed in a
        // fresh copy.
        auto mesh = std::make_shared<Engine::Mesh>(*node.mesh);
        for (Engine::Rgba8& colour : mesh->colours)
            for (const auto& [from, to] : pairs)
                if (colour == from) {
                    colour = to;
                    // The first match ends the search: with swaps A to B and B to C, a vertex of
                    // colour A ends as B, not C.
                    break;
                }
        node.mesh = std::move(mesh);
    }
    return result;
}

} // namespace Game
