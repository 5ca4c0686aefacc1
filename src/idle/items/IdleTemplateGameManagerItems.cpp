// Hard-currency items: permanent upgrades bought with gems, whose level gives a multiplier and an
// offset to the targets their two slots name.

#include "data/rows/DataStorage.h"
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "idle/items/MetaDataStorageIdleHardCurrencyItem.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"

#include <algorithm>

namespace Template {

namespace {

using Item = MetaDataStorageIdleHardCurrencyItem;

// The slot tests take the target as an untyped pointer, so one pair of combining routines can
// serve kinds, modifiers and identifiers. The pointer must point to the type the test casts it to,
// here an IdleUpgrade. The flag is tested first because a slot without a kind still holds a
// default one, which could otherwise match.
bool Slot1Upgrade(const Item& item, const void* target) {
    return item.type1UpgradeHasValue && item.type1Upgrade == *static_cast<const IdleUpgrade*>(target);
}
bool Slot2Upgrade(const Item& item, const void* target) {
    return item.type2UpgradeHasValue && item.type2Upgrade == *static_cast<const IdleUpgrade*>(target);
}
// Same rule as for kinds, but the target must point to an IdleModifier.
bool Slot1Modifier(const Item& item, const void* target) {
    return item.type1ModifierHasValue && item.type1Modifier == *static_cast<const IdleModifier*>(target);
}
bool Slot2Modifier(const Item& item, const void* target) {
    return item.type2ModifierHasValue && item.type2Modifier == *static_cast<const IdleModifier*>(target);
}
// The text counts only when the slot is neither a kind nor a modifier, so a slot parsed as a kind
// does not match here even if its text equals the target.
bool Slot1Identifier(const Item& item, const void* target) {
    return !item.type1UpgradeHasValue && !item.type1ModifierHasValue &&
           item.type1Id == *static_cast<const std::string*>(target);
}
bool Slot2Identifier(const Item& item, const void* target) {
    return !item.type2UpgradeHasValue && !item.type2ModifierHasValue &&
           item.type2Id == *static_cast<const std::string*>(target);
}

/// The entry in force at `level`; a level at or beyond a shortened list keeps the last entry's values.
const Item::Level* LevelAt(const Item& item, int level) {
    // Besides giving the callers a null to test, this keeps std::clamp valid: with no entries its
    // upper bound would be -1, below the lower bound of 0.
    if (item.levelList.empty())
        return nullptr;
    // With three entries, a saved level of 5 gives entry 2 and a level of -1 gives entry 0.
    return &item.levelList[static_cast<std::size_t>(std::clamp(level, 0, item.LevelCount() - 1))];
}

} // namespace

const std::vector<MetaDataStorageIdleHardCurrencyItem*>& IdleTemplateGameManager::HardCurrencyItemList() {
    // The storage is asked only while the cache is unset; after that the kept list is returned.
    if (!cachedHardCurrencyItemList)
        cachedHardCurrencyItemList = MetaDataStorage().GetDataStorage<MetaDataStorageIdleHardCurrencyItem>();
    return *cachedHardCurrencyItemList;
}

std::string
IdleTemplateGameManager::GetHardCurrencyItemLevelKey(const MetaDataStorageIdleHardCurrencyItem& item) {
    // The save key depends on the item's id, so an item whose id changes reads as level 0 again.
    return HardCurrencyItemLevelKeyPrefix + item.id;
}

int IdleTemplateGameManager::GetHardCurrencyItemLevel(const MetaDataStorageIdleHardCurrencyItem& item) {
    // An item never bought is at level 0, so entry 0 of its list holds the values in force before
    // the first purchase.
    return SaveGameManager().GetInt(GetHardCurrencyItemLevelKey(item), 0);
}

double
IdleTemplateGameManager::GetHardCurrencyItemUpgradeCost(const MetaDataStorageIdleHardCurrencyItem& item) {
    // The cost belongs to the level being reached. With three entries, an item at level 1 pays the
    // cost of entry 2, while at level 2 the next would be 3 and the call throws.
    const int next = GetHardCurrencyItemLevel(item) + 1;
    if (next < 1 || next >= item.LevelCount())
        throw Engine::IndexOutOfRangeError(item.id + " has no level " + std::to_string(next));
    return item.levelList[static_cast<std::size_t>(next)].cost;
}

double
IdleTemplateGameManager::GetHardCurrencyItemMultiplier(const MetaDataStorageIdleHardCurrencyItem& item) {
    const MetaDataStorageIdleHardCurrencyItem::Level* level = LevelAt(item, GetHardCurrencyItemLevel(item));
    // An item without levels gives 1, which leaves a product unchanged.
    return level ? level->multiplier : 1.0;
}

double IdleTemplateGameManager::GetHardCurrencyItemOffset(const MetaDataStorageIdleHardCurrencyItem& item) {
    const MetaDataStorageIdleHardCurrencyItem::Level* level = LevelAt(item, GetHardCurrencyItemLevel(item));
    // An item without levels gives 0, which leaves a sum unchanged.
    return level ? level->offset : 0;
}

void IdleTemplateGameManager::UpgradeHardCurrencyItem(const MetaDataStorageIdleHardCurrencyItem& item) {
    // Reading the cost first makes an item at its last level throw before anything has been spent
    // or saved.
    const double cost = GetHardCurrencyItemUpgradeCost(item);
    const int level = GetHardCurrencyItemLevel(item);
    // A balance equal to the cost is enough.
    if (cost > HardCurrency())
        throw Engine::InvalidOperationError("Cannot afford this upgrade");
    SetHardCurrency(HardCurrency() - cost);
    SaveGameManager().SetInt(GetHardCurrencyItemLevelKey(item), level + 1);
    LogHardCurrencySink("Upgrade", item.id, cost);
    AnalyticsManager().LogUpgradeInterval(TemplateAnalyticsManager::UpgradeType::Epic, CurrencyType::Hard);
    // Raised after the new level is stored, so a handler that looks up the item's multiplier gets
    // the new one.
    HardCurrencyItemHasChangedLevel.Invoke(item, level + 1);
}

// Combining the items that name one target: the first item whose slot 1 names it and the first
// whose slot 2 does, each counted once.

double IdleTemplateGameManager::GetHardCurrencyMultiplier(SlotTest slot1, SlotTest slot2,
                                                          const void* target) {
    // Starting from 1, a slot 1 match at 2 and a slot 2 match at 1.5 give 3. One item that names
    // the target in both slots is found by both passes, so its multiplier of 2 gives 4.
    double multiplier = 1;
    const std::vector<Item*>& items = HardCurrencyItemList();
    for (SlotTest slot : {slot1, slot2}) {
        // The search stops at the first match in list order; a later item naming the target in the
        // same slot adds nothing.
        const auto found =
            std::find_if(items.begin(), items.end(), [&](const Item* item) { return slot(*item, target); });
        if (found != items.end())
            multiplier *= GetHardCurrencyItemMultiplier(**found);
    }
    return multiplier;
}

int IdleTemplateGameManager::GetHardCurrencyOffset(SlotTest slot1, SlotTest slot2, const void* target) {
    double offset = 0;
    const std::vector<Item*>& items = HardCurrencyItemList();
    for (SlotTest slot : {slot1, slot2}) {
        const auto found =
            std::find_if(items.begin(), items.end(), [&](const Item* item) { return slot(*item, target); });
        if (found != items.end())
            offset += GetHardCurrencyItemOffset(**found);
    }
    // The sum is cut towards zero; the level offsets are whole numbers, so nothing is lost here.
    return static_cast<int>(offset);
}

double IdleTemplateGameManager::GetHardCurrencyMultiplier(IdleUpgrade kind) {
    // The address of the parameter is enough, since the tests use it only during this call.
    return GetHardCurrencyMultiplier(Slot1Upgrade, Slot2Upgrade, &kind);
}

double IdleTemplateGameManager::GetHardCurrencyMultiplier(IdleModifier modifier) {
    return GetHardCurrencyMultiplier(Slot1Modifier, Slot2Modifier, &modifier);
}

double IdleTemplateGameManager::GetHardCurrencyMultiplier(const std::string& identifier) {
    return GetHardCurrencyMultiplier(Slot1Identifier, Slot2Identifier, &identifier);
}

int IdleTemplateGameManager::GetHardCurrencyOffset(IdleUpgrade kind) {
    return GetHardCurrencyOffset(Slot1Upgrade, Slot2Upgrade, &kind);
}

// The sum comes from the shared int routine and is widened to double on return.
double IdleTemplateGameManager::GetHardCurrencyOffset(const std::string& identifier) {
    return GetHardCurrencyOffset(Slot1Identifier, Slot2Identifier, &identifier);
}

} // namespace Template
