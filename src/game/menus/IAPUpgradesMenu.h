#pragma once

#include "engine/base/Event.h"
#include "game/menus/GameMenu.h"
#include "game/menus/IapThemeData.h"

#include <string>
#include <vector>

namespace Engine {
class RecyclingList;
}

namespace Template {
class MetaDataStorageIdleHardCurrencyItem;
}

namespace Game {

/// The gem upgrades: one row per lasting item, in the item list's order, each with its level, the
/// bonus it gives now and the gem price of its next level. Rows buy one level per tap, or keep
/// buying while held; every open row is refreshed whenever the gem balance changes.
class IAPUpgradesMenu : public GameMenu {
    VANTREL_TYPE(IAPUpgradesMenu, GameMenu)
public:
    /// The icon of an item.
    struct SpriteReference {
        std::string id;     // an item id
        std::string sprite; // sprite name
        static void Describe(Engine::RecordBuilder<SpriteReference>& record);
    };

    void OnMenuEnabled() override;
    void OnMenuDisabled() override;
    void UpdateCell(UpgradeCell& cell, int index) override;
    bool BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) override;

    /// The bonus an item gives at its present level: "+25%" for a factor, "+2" for an amount.
    [[nodiscard]] static std::string BonusText(Template::IdleTemplateGameManager& economy,
                                               const Template::MetaDataStorageIdleHardCurrencyItem& item);
    /// The rows filled since the menu opened.
    [[nodiscard]] const std::vector<Engine::Ref<UpgradeCell>>& CellSet() const { return cellSet; }

    std::vector<SpriteReference> spriteList;
    Engine::Ref<IAPThemeData> iAPThemeData;

private:
    static void Describe(Engine::TypeBuilder<IAPUpgradesMenu>& type);
    void OnHardCurrencyChanged(double from, double to);

    Engine::Ref<Engine::RecyclingList> scrollRect;
    std::vector<Engine::Ref<UpgradeCell>> cellSet; // each row once
    Engine::SubscriptionId hardCurrencySubscription = 0;
    bool hardCurrencySubscribed = false;
};

} // namespace Game
