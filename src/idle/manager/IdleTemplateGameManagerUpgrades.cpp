// Buying an upgrade: world-wide (one level for the whole base) or per extra id (one level for each
// area, gate or hangar). A purchase either fails having changed nothing, or has stored the level,
// changed the balance and raised its event before it returns.

#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "template/analytics/TemplateAnalyticsManager.h"

namespace Template {

namespace {

using UpgradeType = TemplateAnalyticsManager::UpgradeType;
using CurrencyType = BaseTemplateGameManager::CurrencyType;

// The overloads with an extra id ask this both when checking and when paying, so the two steps use
// the same balance.
bool PaidInHardCurrency(IdleUpgrade kind) { return kind == IdleUpgrade::PremiumProductMultiplier; }

} // namespace

// Fills in world 0 and the current zone, as the other short overloads do.
bool IdleTemplateGameManager::CanUpgrade(IdleUpgrade kind, bool ignoreCost) {
    return CanUpgrade(kind, 0, Zone(), ignoreCost);
}

// The level cap comes first and ignoreCost does not lift it. With a maximum of 10, level 10 gives
// false whatever the balance; level 9 at cost 50 gives true with a balance of exactly 50.
bool IdleTemplateGameManager::CanUpgrade(IdleUpgrade kind, int world, int zoneIndex, bool ignoreCost) {
    if (GetUpgradeLevel(kind, world, zoneIndex) >= GetMaximumUpgradeLevel(kind))
        return false;
    return ignoreCost || GetUpgradeCost(kind, world, zoneIndex) <= Currency();
}

// The area's name serves as the extra id, so this call and the string overload address the same
// level.
bool IdleTemplateGameManager::CanUpgrade(IdleUpgrade kind, AreaId area, bool ignoreCost) {
    return CanUpgrade(kind, Template::Name(area), 0, Zone(), ignoreCost);
}

bool IdleTemplateGameManager::CanUpgrade(IdleUpgrade kind, const std::string& extraId, bool ignoreCost) {
    return CanUpgrade(kind, extraId, 0, Zone(), ignoreCost);
}

bool IdleTemplateGameManager::CanUpgrade(IdleUpgrade kind, const std::string& extraId, int world,
                                         int zoneIndex, bool ignoreCost) {
    // The maximum is asked for with the extra id, so one kind may have different caps for
    // different ids.
    if (GetUpgradeLevel(kind, extraId, world, zoneIndex) >= GetMaximumUpgradeLevel(kind, extraId))
        return false;
    if (ignoreCost)
        return true;
    const double balance = PaidInHardCurrency(kind) ? HardCurrency() : Currency();
    return GetUpgradeCost(kind, extraId, world, zoneIndex) <= balance;
}

// True as soon as one kind can be bought; an empty list gives false. Each kind is held against the
// whole balance, so costs of 60 and 70 with a balance of 70 give true although both cannot be
// bought.
bool IdleTemplateGameManager::CanUpgrade(const std::vector<IdleUpgrade>& kinds, const std::string& extraId,
                                         int world, int zoneIndex) {
    for (IdleUpgrade kind : kinds)
        if (CanUpgrade(kind, extraId, world, zoneIndex, false))
            return true;
    return false;
}

void IdleTemplateGameManager::Upgrade(IdleUpgrade kind) { Upgrade(kind, 0, Zone()); }

// The price is read once at the start, so the amount tested, deducted and logged is the same. This
// body tests the balance; the comparison with the maximum level is made in CanUpgrade.
void IdleTemplateGameManager::Upgrade(IdleUpgrade kind, int world, int zoneIndex) {
    const double cost = GetUpgradeCost(kind, world, zoneIndex);
    if (cost > Currency())
        throw Engine::InvalidOperationError("Insufficient currency to upgrade: " + Template::Name(kind) +
                                            ": have: " + DoubleText(Currency()) +
                                            ": require: " + DoubleText(cost));
    const int level = GetUpgradeLevel(kind, world, zoneIndex);
    // The level is stored before the balance changes, so currency listeners already see the new
    // level here, unlike in the overload with an extra id. From level 3, the value 4 is stored,
    // logged and sent with the event.
    SaveGameManager().SetInt(GetUpgradeLevelKey(kind, world, zoneIndex), level + 1);
    SetCurrency(Currency() - cost);
    LogCurrencySink("Upgrade", Template::Name(kind), cost);
    LogUpgradeAnalytics(kind, level + 1, cost, CurrencyType::Soft);
    ShowUpgradeInterstitial();
    UpgradeHasChangedLevel.Invoke(kind, level + 1);
}

void IdleTemplateGameManager::Upgrade(IdleUpgrade kind, const std::string& extraId) {
    Upgrade(kind, extraId, 0, Zone());
}

// Picks the balance by kind, then tests, pays, stores the level, logs and raises the event, in
// that order.
void IdleTemplateGameManager::Upgrade(IdleUpgrade kind, const std::string& extraId, int world,
                                      int zoneIndex) {
    const double cost = GetUpgradeCost(kind, extraId, world, zoneIndex);
    const bool hard = PaidInHardCurrency(kind);
    // At most one of the two balance tests can apply, and both stand before the first change, so a
    // refused purchase leaves balance and level as they were.
    if (hard && cost > HardCurrency())
        throw Engine::InvalidOperationError("Insufficient hard currency to upgrade: " + Template::Name(kind) +
                                            ": have: " + DoubleText(HardCurrency()) +
                                            ": require: " + DoubleText(cost));
    if (!hard && cost > Currency())
        throw Engine::InvalidOperationError("Insufficient currency to upgrade: " + Template::Name(kind) +
                                            ": have: " + DoubleText(Currency()) +
                                            ": require: " + DoubleText(cost));
    if (hard)
        SetHardCurrency(HardCurrency() - cost);
    else
        SetCurrency(Currency() - cost);
    // The balance changed before the level: currency listeners still see the old level.
    const int level = GetUpgradeLevel(kind, extraId, world, zoneIndex);
    // The level was read after the payment, so a level change made while the balance was being set
    // is built upon and not overwritten.
    SaveGameManager().SetInt(GetUpgradeLevelKey(kind, extraId, world, zoneIndex), level + 1);
    if (hard)
        LogHardCurrencySink("Upgrade", Template::Name(kind), cost);
    else
        LogCurrencySink("Upgrade", Template::Name(kind), cost);
    LogUpgradeAnalytics(kind, level + 1, cost, hard ? CurrencyType::Hard : CurrencyType::Soft);
    ShowUpgradeInterstitial();
    // This event carries the extra id, so listeners can tell which area, gate or hangar changed.
    // World-wide upgrades raise UpgradeHasChangedLevel instead.
    AreaUpgradeHasChangedLevel.Invoke(kind, extraId, level + 1);
}

// Shared by upgrades and by area and zone unlocks. The result is discarded, so a purchase goes on
// in the same way whether or not an advert was shown.
void IdleTemplateGameManager::ShowUpgradeInterstitial() {
    (void)ShowInterstitial(AdvertServedReason::Upgrade, {}, {});
}

// Sends two records: one with the new level and price, one with the currency used. The price is
// narrowed to float, so large amounts are rounded: 16777217 is logged as 16777216.
void IdleTemplateGameManager::LogUpgradeAnalytics(IdleUpgrade kind, int level, double cost,
                                                  CurrencyType currencyType) {
    TemplateAnalyticsManager& analytics = AnalyticsManager();
    analytics.LogIdleUpgrade("Upgrade", Template::Name(kind), level, static_cast<float>(cost));
    analytics.LogUpgradeInterval(UpgradeType::Unlock, currencyType);
}

} // namespace Template
