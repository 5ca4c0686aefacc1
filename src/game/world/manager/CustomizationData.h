#pragma once

#include "data/localisation/LocalisationDataStorage.h"
#include "engine/base/Colour.h"
#include "engine/object/DataAsset.h"
#include "engine/types/Codecs.h"

#include <string>
#include <vector>

namespace Game {

/// The skins the player may give the base: uniforms for the soldiers and flags for the masts. A
/// skin repaints the colours of the models that wear it, so every soldier or every flag changes at once.
class CustomizationData : public Engine::DataAsset {
    VANTREL_TYPE(CustomizationData, Engine::DataAsset)
public:
    /// One colour of the models as authored, and what it becomes.
    struct ColourSwap {
        Engine::Colour from;
        Engine::Colour to;
        static void Describe(Engine::RecordBuilder<ColourSwap>& record) {
            record.Field("from", &ColourSwap::from).Field("to", &ColourSwap::to);
        }
    };
    struct Skin {
        std::string name;                // a short id, for the author
        std::string sprite;              // the picture shown in the menu
        std::vector<ColourSwap> colours; // none: the models as authored
        static void Describe(Engine::RecordBuilder<Skin>& record) {
            record.Field("name", &Skin::name).Field("sprite", &Skin::sprite).Field("colours", &Skin::colours);
        }
    };

    std::vector<Skin> SoldierSkins;
    std::vector<Skin> FlagSkins;
    std::vector<std::string> uniformModels; // the models dressed in the uniform
    std::vector<std::string> flagModels;    // the models that fly the flag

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
