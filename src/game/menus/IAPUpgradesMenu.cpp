/*
 * Shows the economy's gem items in a recycling list and sells their levels. A row's index is the
 * position of its item in the economy's list, and both drawing and buying find the item through
 * it. Each row that UpdateCell fills also joins cellSet, which is walked to redraw the rows when
 * the gem balance changes. Opening the menu empties that set, fills the list and subscribes to the
 * balance; closing it undoes all of this.
 */
#include "game/menus/IAPUpgradesMenu.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/RecyclingList.h"
#include "engine/ui/graphics/TextLabel.h"
#include "game/menus/IapUpgradeCell.h"
#include "game/menus/MenuImages.h"
#include "game/menus/MenuText.h"
#include "game/menus/TopPanelColourChanger.h"
#include "idle/items/MetaDataStorageIdleHardCurrencyItem.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "ui/widgets/buttons/TorvaneButton.h"
#include "ui/widgets/images/TorvaneImage.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Game::IAPUpgradesMenu)

namespace Game {

namespace {

constexpr const char* Sheet = "modifiers";

using MenuText::SetText;

} // namespace

void IAPUpgradesMenu::SpriteReference::Describe(Engine::RecordBuilder<SpriteReference>& record) {
    record.Field("id", &SpriteReference::id).Field("sprite", &SpriteReference::sprite);
}

void IAPUpgradesMenu::Describe(Engine::TypeBuilder<IAPUpgradesMenu>& type) {
    type.Field("spriteList", &IAPUpgradesMenu::spriteList)
        .Field("iAPThemeData", &IAPUpgradesMenu::iAPThemeData);
}

void IAPUpgradesMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    Template::IdleTemplateGameManager& economy = GameManager();
    scrollRect = Engine::Ref<Engine::RecyclingList>(
        GetSceneObject().GetComponentInChildren<Engine::RecyclingList>(true));
    SetText(titleText, Localise("title", Sheet));
    SetText(descriptionText, Localise("subtitle", Sheet));
    if (TopPanelColourChanger* changer = topPanelColourChanger.Get())
        changer->ChangeColour(topPanelColour);
    if (Torvane::Ui::TorvaneImage* image = topPanelImage.Get())
        image->SetColour(topPanelColour);
    if (Torvane::Ui::TorvaneImage* notch = topPanelNotchImage.Get())
        notch->SetColour(topPanelColour);
    // Has to come before the list is filled: UpdateCell adds the rows to the set, and clearing it
    // afterwards would cut them off from balance changes.
    cellSet.clear();
    if (Engine::RecyclingList* list = scrollRect.Get()) {
        list->SetItemCount(static_cast<int>(economy.HardCurrencyItemList().size()));
        list->ScrollTo(0);
        // Rows kept from the last opening are filled again, so that each joins the new set.
        list->Refresh();
    }
    // The flag allows one subscription at a time even if the menu is enabled twice in a row; the
    // id is kept for OnMenuDisabled.
    if (!hardCurrencySubscribed) {
        hardCurrencySubscription = economy.HardCurrencyHasChanged.Subscribe(
            Token(), [this](double from, double to) { OnHardCurrencyChanged(from, to); });
        hardCurrencySubscribed = true;
    }
}

void IAPUpgradesMenu::OnMenuDisabled() {
    GameMenu::OnMenuDisabled();
    if (Engine::RecyclingList* list = scrollRect.Get())
        list->SetItemCount(0);
    // GameManager() returns a reference, so the manager's presence is tested first. The flag is
    // reset either way, so that the next opening subscribes again.
    if (hardCurrencySubscribed && HasGameManager())
        GameManager().HardCurrencyHasChanged.Unsubscribe(hardCurrencySubscription);
    hardCurrencySubscribed = false;
    cellSet.clear();
}

void IAPUpgradesMenu::OnHardCurrencyChanged(double from, double to) {
    (void)from, (void)to;
    // A copy: a refresh must not change the set it walks.
    const std::vector<Engine::Ref<UpgradeCell>> rows = cellSet;
    // Rows that no longer exist are skipped. A reused row is redrawn for the index it has now, not
    // the one it had when it joined the set.
    for (const Engine::Ref<UpgradeCell>& row : rows)
        if (UpgradeCell* live = row.Get())
            UpdateCell(*live, live->Index());
}

// The whole level list decides the form, not the present level, so a factor item whose multiplier
// is still 1 reads "+0%". A multiplier of 0.8 gives (0.8 - 1) * 100, rounded to -20, and reads
// "-20%". An offset of 0 reads "+0".
std::string IAPUpgradesMenu::BonusText(Template::IdleTemplateGameManager& economy,
                                       const Template::MetaDataStorageIdleHardCurrencyItem& item) {
    // A discount is a factor below 1: it shows as a negative percentage, not as a "+0" amount.
    const bool factor = std::any_of(item.levelList.begin(), item.levelList.end(),
                                    [](const auto& level) { return level.multiplier != 1.0f; });
    const auto signedText = [](long value) { return (value < 0 ? "" : "+") + std::to_string(value); };
    if (factor)
        return signedText(std::lround((economy.GetHardCurrencyItemMultiplier(item) - 1) * 100)) + "%";
    return signedText(std::lround(economy.GetHardCurrencyItemOffset(item)));
}

// Fills a row with the item at this index; an index outside the item list leaves the row
// untouched. It may run many times for the same row, on scrolling, balance changes and purchases.
void IAPUpgradesMenu::UpdateCell(UpgradeCell& cell, int index) {
    Template::IdleTemplateGameManager& economy = GameManager();
    const auto& items = economy.HardCurrencyItemList();
    if (index < 0 || index >= static_cast<int>(items.size()))
        return;
    const Template::MetaDataStorageIdleHardCurrencyItem& item = *items[static_cast<std::size_t>(index)];
    cell.id = item.id;
    const int level = economy.GetHardCurrencyItemLevel(item);
    const int count = item.LevelCount();
    // Levels count from 0 but are shown from 1. An item with 5 levels runs from 0 to 4 and reads 1
    // to 5; at level 4, 4 + 1 >= 5 marks the maximum, and no cost is asked for.
    const bool atMaximum = level + 1 >= count;
    const double cost = atMaximum ? 0.0 : economy.GetHardCurrencyItemUpgradeCost(item);

    SetText(cell.titleText, Localise(item.id + "_title", Sheet));
    SetText(cell.desciptionText, Localise(item.id + "_description", Sheet));
    if (Engine::TextLabel* levelLabel = cell.levelText.Get()) {
        levelLabel->SetText(Localise("level", Sheet) + " " + std::to_string(level + 1));
        levelLabel->SetColour(levelLabel->GetColour().WithAlpha(level == 0 ? 0.5f : 1.0f));
    }
    // Only an IapUpgradeCell has a progress bar and theme colours; any other kind of row still
    // gets its texts and button. With 5 levels, level 2 fills the bar to 2 / 4 = 0.5. A single
    // level counts as full, which also avoids a division by zero.
    auto* row = dynamic_cast<IapUpgradeCell*>(&cell);
    if (row)
        if (Torvane::Ui::TorvaneImage* bar = row->progressBar.Get())
            bar->SetFillAmount(count > 1 ? static_cast<float>(level) / static_cast<float>(count - 1) : 1.0f);
    // The price shows green only when it can be paid; a press on it otherwise still sounds its refusal.
    if (Torvane::Ui::TorvaneButton* button = cell.buyButton.Get())
        button->SetInteractable(!atMaximum && cost <= economy.HardCurrency());
    SetText(cell.costText,
            atMaximum ? Localise("maximum", Sheet)
                      : Localise("upgrade", Sheet) + " " + std::to_string(static_cast<long long>(cost)));
    SetText(cell.badgeText, BonusText(economy, item));
    const auto sprite = std::find_if(spriteList.begin(), spriteList.end(),
                                     [&](const SpriteReference& each) { return each.id == item.id; });
    if (sprite != spriteList.end())
        MenuImages::SetSprite(cell.icon.Get(), sprite->sprite);
    const IAPThemeData* themes = iAPThemeData.Get();
    // Themes repeat down the list: with 3 themes, the row at index 4 takes theme 4 % 3 = 1. The
    // test for an empty list also guards the modulo against zero.
    if (row && themes && !themes->themes.empty())
        row->ThemeCell(themes->themes[static_cast<std::size_t>(index) % themes->themes.size()]);
    // A row is filled again and again, so it is added only if absent; a duplicate would be redrawn
    // twice at each balance change.
    const bool known = std::any_of(cellSet.begin(), cellSet.end(),
                                   [&](const Engine::Ref<UpgradeCell>& each) { return each.Get() == &cell; });
    if (!known)
        cellSet.emplace_back(&cell);
}

// Buys one level of the item at the row's index; the upgrade argument is merely passed on to the
// base. A refusal returns false before anything has changed.
bool IAPUpgradesMenu::BuyPressed(UpgradeCell& cell, glm::vec2 position, Template::IdleUpgrade upgrade) {
    Template::IdleTemplateGameManager& economy = GameManager();
    const auto& items = economy.HardCurrencyItemList();
    const int index = cell.Index();
    if (index < 0 || index >= static_cast<int>(items.size()))
        return false;
    const Template::MetaDataStorageIdleHardCurrencyItem& item = *items[static_cast<std::size_t>(index)];
    // The last level has no price: buying past it would read beyond the level list.
    if (economy.GetHardCurrencyItemLevel(item) + 1 >= item.LevelCount() ||
        economy.GetHardCurrencyItemUpgradeCost(item) > economy.HardCurrency())
        return false;
    economy.UpgradeHardCurrencyItem(item);
    // Redrawn here directly, so the row shows its new level and price before the base handles the
    // press.
    UpdateCell(cell, index);
    return GameMenu::BuyPressed(cell, position, upgrade);
}

} // namespace Game
