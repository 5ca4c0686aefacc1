// Unlocking areas and zones in table order, and selecting the world and the zone.

#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "engine/app/Clock.h"
#include "engine/base/Errors.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleAreasModifier.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "template/analytics/TemplateAnalyticsManager.h"

#include <cfloat>
#include <fmt/format.h>

namespace Template {

namespace {

/// The local date and time as "2026-12-28 22:15:28".
std::string LocalDateTimeText() {
    // The clock is read once, so all six fields belong to the same instant; a read for each field
    // could mix two dates around midnight.
    const Engine::LocalDateTime now = Engine::Application::Current().GetClock().LocalTime();
    // Zero padding gives each field a fixed width, so stored times sort as text in date order: 9
    // March 2026, 7:05:03 becomes "2026-03-09 07:05:03".
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                       now.minute, now.second);
}

} // namespace

// Both overloads meet in the name, because the save keys and the area table are looked up by name.
bool IdleTemplateGameManager::GetAreaUnlocked(AreaId area) { return GetAreaUnlocked(Template::Name(area)); }

// Three sources are asked in turn: the two areas that are open from the start, the saved flag,
// then the price. The first two names return before the save or the table is read.
bool IdleTemplateGameManager::GetAreaUnlocked(const std::string& areaName) {
    if (areaName == "BusStop" || areaName == "Entrance")
        return true;
    // A flag that was never stored reads as false and falls through to the price test.
    if (SaveGameManager().GetBoolean(GetAreaUnlockedKey(areaName, 0), false))
        return true;
    // Written as a negated "greater than", so a cost of zero, a negative cost and NaN all count as
    // free. A cost of 0.5 keeps the area locked until its flag is stored.
    return !(GetArea(areaName).cost > DBL_TRUE_MIN); // a free area needs no flag
}

double IdleTemplateGameManager::GetAreaUnlockCost(const std::string& areaName) {
    return GetArea(areaName).cost;
}

// Walks areaModifyMap in its iteration order and answers at the first match. With the first area
// open and the second locked, the third gives PreviousLocked, even with ignoreCost. The second, at
// cost 100, gives TooExpensive with a balance of 80 and CanUnlock with exactly 100. Whether the
// area itself is already unlocked is not considered here; UnlockArea tests that.
IdleTemplateGameManager::AreaUnlockState IdleTemplateGameManager::CanUnlockArea(const std::string& areaName,
                                                                                bool ignoreCost) {
    bool earlierUnlocked = true;
    for (const auto& [name, row] : areaModifyMap) {
        if (name == areaName) {
            if (!earlierUnlocked)
                return AreaUnlockState::PreviousLocked;
            if (!ignoreCost && Currency() < row->cost)
                return AreaUnlockState::TooExpensive;
            return AreaUnlockState::CanUnlock;
        }
        // Reached only for areas before the requested one, so its own state does not influence the
        // answer.
        if (!GetAreaUnlocked(name))
            earlierUnlocked = false;
    }
    // A name that is not in the map ends here and reads as PreviousLocked instead of raising an
    // error.
    return AreaUnlockState::PreviousLocked;
}

// Both tests throw before anything is stored. The order of the areas is not tested here, so a
// caller that must keep it asks CanUnlockArea first.
void IdleTemplateGameManager::UnlockArea(const std::string& areaName) {
    // Prevents a second payment. It also rejects the areas that count as open without a flag, such
    // as "Entrance" or one with cost 0.
    if (GetAreaUnlocked(areaName))
        throw Engine::InvalidOperationError("Area " + areaName + " is already unlocked");
    const double cost = GetArea(areaName).cost;
    if (cost > Currency())
        throw Engine::InvalidOperationError("Insufficient currency to unlock area: " + areaName + ": have: " +
                                            DoubleText(Currency()) + ": require: " + DoubleText(cost));
    // The flag and time are stored before the balance changes, so code that reacts to the new
    // balance already finds the area unlocked. The event comes last, when both are in place.
    SaveGameManager().SetBoolean(GetAreaUnlockedKey(areaName, 0), true);
    SaveGameManager().SetString(GetAreaUnlockedTimeKey(areaName, 0), LocalDateTimeText());
    SetCurrency(Currency() - cost);
    LogCurrencySink("AreaUnlocked", areaName, cost);
    ShowUpgradeInterstitial();
    LogUnlockArea(areaName);
    AreaHasUnlocked.Invoke(areaName);
}

// An unlock for testing: no payment, no analytics, no advert.
void IdleTemplateGameManager::DebugUnlockArea(const std::string& areaName) {
    // Returns quietly where UnlockArea throws, so repeated calls keep the first unlock time and do
    // not raise the event again.
    if (GetAreaUnlocked(areaName))
        return;
    SaveGameManager().SetBoolean(GetAreaUnlockedKey(areaName, 0), true);
    SaveGameManager().SetString(GetAreaUnlockedTimeKey(areaName, 0), LocalDateTimeText());
    LogUnlockArea(areaName);
    AreaHasUnlocked.Invoke(areaName);
}

// The multiplier of the area's row scales one global base: a base of 30 and a multiplier of 4 give
// 120.
double IdleTemplateGameManager::GetAreaBuildTime(AreaId area) {
    return Globals().contructionTimeBase * static_cast<float>(GetArea(area).constructionTimeMultiplier);
}

// Uses the same multiplier as the build time, so raising it in the table lengthens the build and
// makes the rush dearer in proportion.
int IdleTemplateGameManager::GetAreaBuildRushCost(AreaId area) {
    return GetArea(area).constructionTimeMultiplier * Globals().contstructionTimeCostBase;
}

// Zones.

bool IdleTemplateGameManager::GetZoneUnlocked(int zoneIndex) {
    // Zone 0 is open without a save entry, which gives CanUnlockZone a starting point for zone 1.
    return zoneIndex == 0 || SaveGameManager().GetBoolean(GetZoneUnlockedKey(zoneIndex, 0), false);
}

double IdleTemplateGameManager::GetZoneUnlockCost(int zoneIndex) { return GetZone(zoneIndex).cost; }

int IdleTemplateGameManager::GetZoneUnlockLevel(int zoneIndex) { return GetZone(zoneIndex).unlockLevel; }

// Only the direct predecessor and the price are tested. The zone's unlock level takes no part, so
// a caller that needs it compares GetZoneUnlockLevel separately.
bool IdleTemplateGameManager::CanUnlockZone(int zoneIndex, bool ignoreCost) {
    // Must come before the predecessor test, which would otherwise ask about zone -1.
    if (zoneIndex == 0)
        throw Engine::InvalidOperationError("Zone zero is implicitly unlocked");
    if (!GetZoneUnlocked(zoneIndex - 1))
        return false;
    return ignoreCost || Currency() >= GetZone(zoneIndex).cost;
}

// Follows the steps of UnlockArea, but stores no unlock time. Zone 0 throws here, since it already
// counts as unlocked. The new zone is not entered: that takes a call to SelectZone.
void IdleTemplateGameManager::UnlockZone(int zoneIndex) {
    if (GetZoneUnlocked(zoneIndex))
        throw Engine::InvalidOperationError("Zone " + std::to_string(zoneIndex) + " is already unlocked");
    const double cost = GetZone(zoneIndex).cost;
    if (cost > Currency())
        throw Engine::InvalidOperationError(
            "Insufficient currency to unlock zone: " + std::to_string(zoneIndex) +
            ": have: " + DoubleText(Currency()) + ": require: " + DoubleText(cost));
    SaveGameManager().SetBoolean(GetZoneUnlockedKey(zoneIndex, 0), true);
    SetCurrency(Currency() - cost);
    LogCurrencySink("ZoneUnlocked", std::to_string(zoneIndex), cost);
    ShowUpgradeInterstitial();
    ZoneHasUnlocked.Invoke(zoneIndex);
}

void IdleTemplateGameManager::SelectZone(int zoneIndex) {
    if (!GetZoneUnlocked(zoneIndex))
        throw Engine::InvalidOperationError("Zone " + std::to_string(zoneIndex) + " is not unlocked");
    // The old index is kept for the event, and the member is changed first so that listeners find
    // the new zone in place. Selecting the current zone again still raises the event, for example
    // with (2, 2).
    const int previous = zone;
    zone = zoneIndex;
    ZoneHasChanged.Invoke(previous, zoneIndex);
}

// Worlds.

int IdleTemplateGameManager::GetWorldUnlockLevel(int world) { return RequiredWorld(world).unlockLevel; }

void IdleTemplateGameManager::SelectWorld(int world) {
    if (world != 0)
        throw Engine::InvalidOperationError("Multiple world supoort has been disabled");
    // Both members are emptied before the event, so listeners do not meet the contents held before
    // the call.
    currency.reset();
    deferredCurrency.reset();
    WorldHasChanged.Invoke(0, 0);
    AnalyticsManager().LogIdleSelectWorld(0);
}

} // namespace Template
