#pragma once

#include "data/localisation/LocalisationDataStorage.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Codecs.h"

#include <string>
#include <vector>

namespace Game {

/// The skins the player may give the base: uniforms for the soldiers and flags for the masts.
class CustomizationData : public Engine::DataAsset {
    VANTREL_TYPE(CustomizationData, Engine::DataAsset)
public:
    struct Skin {
        std::string texture; // the texture's resource name
        std::string sprite;  // the picture shown in the menu
        static void Describe(Engine::RecordBuilder<Skin>& record) {
            record.Field("texture", &Skin::texture).Field("sprite", &Skin::sprite);
        }
    };

    std::vector<Skin> SoldierSkins;
    std::vector<Skin> FlagSkins;

    /// The skin at `index`; skin 0 for an index that no longer exists, as after a skin was removed.
    [[nodiscard]] static const Skin* SkinAt(const std::vector<Skin>& skins, int index);

private:
    static void Describe(Engine::TypeBuilder<CustomizationData>& type);
};

/// The war's texts.
class LocalisationWar : public Torvane::LocalisationDataStorageNode {
    VANTREL_TYPE(LocalisationWar, Torvane::LocalisationDataStorageNode)
};

/// The airfield's texts.
class LocalisationAirfield : public Torvane::LocalisationDataStorageNode {
    VANTREL_TYPE(LocalisationAirfield, Torvane::LocalisationDataStorageNode)
};

} // namespace Game
