/*
 * Registers the customisation asset and the two text nodes, and turns a stored skin number into a
 * skin.
 */
#include "game/world/manager/CustomizationData.h"

#include "engine/types/Register.h"

VANTREL_REGISTER(Game::CustomizationData)
VANTREL_REGISTER(Game::LocalisationWar)
VANTREL_REGISTER(Game::LocalisationAirfield)

namespace Game {

void CustomizationData::Describe(Engine::TypeBuilder<CustomizationData>& type) {
    type.Field("SoldierSkins", &CustomizationData::SoldierSkins)
        .Field("FlagSkins", &CustomizationData::FlagSkins)
        .Field("uniformModels", &CustomizationData::uniformModels)
        .Field("flagModels", &CustomizationData::flagModels);
}

const CustomizationData::Skin* CustomizationData::SkinAt(const std::vector<Skin>& skins, int index) {
    // An empty list has no first skin to fall back on, so the caller must be ready for null.
    if (skins.empty())
        return nullptr;
    // With three skins, 2 gives the last, while 3 or -1 gives the first.
    return index >= 0 && index < static_cast<int>(skins.size()) ? &skins[static_cast<std::size_t>(index)]
                                                                : &skins.front();
}

} // namespace Game
