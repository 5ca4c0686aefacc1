/*
 * Extends the upgrade row for gem items with buying while held, a price check against the gem
 * balance and theme colours. The row stores no item: it reaches the economy through its menu,
 * finds the item by its own index and leaves the purchase to the menu's BuyPressed.
 */
#include "game/menus/IapUpgradeCell.h"

#include "engine/types/Register.h"
#include "engine/ui/graphics/Graphic.h"
#include "game/menus/GameMenu.h"
#include "idle/items/MetaDataStorageIdleHardCurrencyItem.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/images/TorvaneImage.h"

VANTREL_REGISTER(Game::IapUpgradeCell)

namespace Game {

void IapUpgradeCell::ThemedImage::Describe(Engine::RecordBuilder<ThemedImage>& record) {
    record.Field("image", &ThemedImage::image).Field("colourEnum", &ThemedImage::colourEnum);
}

void IapUpgradeCell::Describe(Engine::TypeBuilder<IapUpgradeCell>& type) {
    type.Field("progressBar", &IapUpgradeCell::progressBar)
        .Field("themedImages", &IapUpgradeCell::themedImages);
}

// Null when the row has no menu or the menu has no manager yet.
Template::IdleTemplateGameManager* IapUpgradeCell::GameManager() const {
    const GameMenu* menu = gameMenu.Get();
    return menu && menu->HasGameManager() ? &menu->GameManager() : nullptr;
}

bool IapUpgradeCell::Affordable() const {
    Template::IdleTemplateGameManager* economy = GameManager();
    if (!economy)
        return false;
    const auto& items = economy->HardCurrencyItemList();
    if (Index() < 0 || Index() >= static_cast<int>(items.size()))
        return false;
    const Template::MetaDataStorageIdleHardCurrencyItem& item = *items[static_cast<std::size_t>(Index())];
    // The last level is ruled out before the cost is asked for, since no next level exists to be
    // priced.
    if (economy->GetHardCurrencyItemLevel(item) + 1 >= item.LevelCount())
        return false;
    return economy->GetHardCurrencyItemUpgradeCost(item) <= economy->HardCurrency();
}

void IapUpgradeCell::OnInstantiate() {
    UpgradeCell::OnInstantiate();
    // Set after the base has run, so that its own set-up cannot override it.
    canHoldBuy = true;
}

void IapUpgradeCell::TriggerBuy() {
    Torvane::Ui::TorvaneButton* button = buyButton.Get();
    GameMenu* menu = gameMenu.Get();
    // The menu's UpdateCell keeps this flag in step with level and balance, so a held press stops
    // buying once the maximum is reached or the gems run short.
    if (!button || !menu || !button->Interactable())
        return;
    menu->BuyPressed(*this, ButtonPosition(), idleUpgrade);
    SetAnimatorTrigger("Bought");
}

void IapUpgradeCell::UpdateState() { ShowStateCompletingOnce(); }

// Each image names a colour role rather than a colour, so one row layout works with every theme.
void IapUpgradeCell::ThemeCell(const IAPThemeData::Theme& theme) {
    for (const ThemedImage& themed : themedImages)
        if (Engine::Graphic* image = themed.image.Get())
            image->SetColour(theme.Colour(themed.colourEnum));
}

} // namespace Game
