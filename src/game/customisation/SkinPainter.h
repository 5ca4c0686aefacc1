#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Model.h"
#include "game/world/manager/CustomizationData.h"

#include <string>
#include <vector>

namespace Engine {
class Application;
class ModelAsset;
} // namespace Engine

namespace Game {

/// Dresses shared models in a skin: every renderer of a painted model shows the new colours from the
/// next frame on. The models as authored are kept, so a later skin always starts from them.
class SkinPainter {
public:
    /// The painter of the run, made on first use.
    static SkinPainter& Of(Engine::Application& app);

    /// Paints each named model with the skin's colour swaps; a skin without swaps, or none, gives
    /// the models back as authored. Names that are no model are passed over.
    void Paint(Engine::Application& app, const std::vector<std::string>& models,
               const CustomizationData::Skin* skin);

    /// A copy of `model` in which every vertex of a swap's `from` colour has its `to` colour.
    [[nodiscard]] static Engine::Model Recoloured(const Engine::Model& model,
                                                  const std::vector<CustomizationData::ColourSwap>& swaps);

private:
    struct Original {
        Engine::Ref<Engine::ModelAsset> asset;
        Engine::Model model;
    };
    const Engine::Model& OriginalOf(Engine::ModelAsset& asset);

    std::vector<Original> originals;
};

} // namespace Game
