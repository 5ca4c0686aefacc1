// The game manager's hangars: the hangar rows, the order in which hangars unlock, the unlock itself,
// and the per-type factors that make each type's upgrades dearer or slower.
#include "data/save/SaveGameManager.h"
#include "engine/app/Application.h"
#include "game/war/WarManager.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/airfield/MetaDataStorageIdleHangarsModifier.h"
#include "game/world/buildings/AreaOrder.h"
#include "game/world/buildings/ConstructionKeys.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/upgrades/IdleUpgrade.h"

#include <algorithm>

namespace Game {

using Template::IdleUpgrade;

// Throws for a name without a row, so callers must pass a hangar type from the table. The upgrade
// factors below use FindRow instead, which tolerates other names.
MetaDataStorageIdleHangarsModifier& IdleGameManager::HangarRow(const std::string& type) {
    ReadHangarRows();
    for (const auto& [name, row] : hangarModifyMap)
        if (name == type)
            return *row;
    throw Engine::KeyNotFoundError("The given key '" + type + "' was not present in the dictionary.");
}

// Fills the map on first use and leaves it alone afterwards. It is a list of pairs rather than a
// sorted map because its order is the table's order, which decides what unlocks after what. The
// rows are held by pointer, so they must outlive the map.
void IdleGameManager::ReadHangarRows() {
    if (hangarModifyMap.empty())
        for (MetaDataStorageIdleHangarsModifier* row :
             MetaDataStorage().GetDataStorage<MetaDataStorageIdleHangarsModifier>()) {
            const std::string name = Game::Name(row->id);
            for (const auto& existing : hangarModifyMap)
                if (existing.first == name)
                    throw Engine::DuplicateKeyError(
                        "An item with the same key has already been added. Key: " + name);
            hangarModifyMap.emplace_back(name, row);
        }
}

std::vector<std::string> IdleGameManager::GetHangarsList() {
    ReadHangarRows();
    std::vector<std::string> names;
    for (const auto& entry : hangarModifyMap)
        names.push_back(entry.first);
    return names;
}

// The two unlock flags are kept per world and default to false. Both are set together on
// unlocking, but HackHangarCapacity deletes only the second, so they can differ.
bool IdleGameManager::IsHangarUnlocked(const std::string& type) {
    return SaveGameManager().GetBoolean(GetWorldKey(HangarUnlockedKey, type, World()), false);
}

bool IdleGameManager::HasHangarBeenUnlocked(const std::string& type) {
    return SaveGameManager().GetBoolean(GetWorldKey(HangarBeenUnlockedKey, type, World()), false);
}

// Unlocked and built are separate facts: this flag belongs to the construction, and its key is
// made from the type alone, without the world.
bool IdleGameManager::GetHangarBuilt(const std::string& type) {
    return SaveGameManager().GetBoolean(ConstructionKeys::Built(type), false);
}

double IdleGameManager::GetHangarUnlockPrice(const std::string& type) { return HangarRow(type).unlockCost; }
Template::AreaId IdleGameManager::GetHangarUnlockArea(const std::string& type) {
    return HangarRow(type).unlockArea;
}
double IdleGameManager::GetAircraftCost(const std::string& type) { return HangarRow(type).aircraftCost; }

// Gives the shortfall, never below zero: a cost of 5 with 3 aircrew gives 2, with 8 aircrew 0.
// Without an airfield the aircrew counts as 0, so the full cost is returned.
double IdleGameManager::GetAircrewNeededForAircraft(const std::string& type) {
    Airfield* field = GetAirfield();
    const double crew = field ? field->Aircrew() : 0;
    return std::max(0.0, GetAircraftCost(type) - crew);
}

// The base time is shared by all hangars and scaled by the row: a base of 60 with a multiplier of
// 3 gives 180.
double IdleGameManager::GetHangarBuildTime(AircraftId type) {
    return static_cast<double>(Globals().contructionTimeBase) *
           HangarRow(Game::Name(type)).constructionTimeMultiplier;
}

bool IdleGameManager::GetAreaBuilt(const std::string& area) { return AreaOrder::GetAreaBuilt(*this, area); }

// Returns HangarOrder::Answer as its number: 0 can unlock, 1 locked, 2 too expensive. The row's
// area has to be unlocked, not built, whereas the preceding hangar has to be built.
int IdleGameManager::GetCanUnlockHangar(const std::string& type) {
    const MetaDataStorageIdleHangarsModifier& row = HangarRow(type);
    // The names passed in are hangar types. Asking GetAreaBuilt works because hangars and areas
    // keep their built flag under the same ConstructionKeys::Built key.
    const auto built = [this](const std::string& name) { return GetAreaBuilt(name); };
    return static_cast<int>(HangarOrder::CanUnlockHangar(
        GetHangarsList(), type, built, GetAreaUnlocked(row.unlockArea), Currency(), row.unlockCost));
}

// Neither the order nor the balance is checked here, so ask GetCanUnlockHangar first; calling
// twice charges twice.
void IdleGameManager::UnlockHangar(const std::string& type, bool refreshData) {
    Torvane::SaveGameManager& save = SaveGameManager();
    save.SetBoolean(GetWorldKey(HangarUnlockedKey, type, World()), true);
    save.SetBoolean(GetWorldKey(HangarBeenUnlockedKey, type, World()), true);
    SetCurrency(Currency() - GetHangarUnlockPrice(type));
    AfterHangarUnlocked(type, refreshData);
}

// Unlocks without charging. The early return keeps an unlocked hangar from announcing itself again
// through hangarUnlocked.
void IdleGameManager::DebugUnlockHangar(const std::string& type) {
    if (IsHangarUnlocked(type))
        return;
    Torvane::SaveGameManager& save = SaveGameManager();
    save.SetBoolean(GetWorldKey(HangarUnlockedKey, type, World()), true);
    save.SetBoolean(GetWorldKey(HangarBeenUnlockedKey, type, World()), true);
    AfterHangarUnlocked(type, true);
}

// A standing hangar shows the aircrew pill and moves the war's tutorial on to buying an aircraft.
void IdleGameManager::AfterHangarUnlocked(const std::string& type, bool refreshData) {
    ShowAircrewLabel();
    const std::optional<AircraftId> id = ParseAircraftId(type);
    if (Game::WarManager* war = WarManager(); id && war && war->IsSetUp())
        war->HangarUnlocked(*id);
    if (refreshData) {
        if (Airfield* field = GetAirfield())
            field->RefreshData();
        RefreshPrestigeLevel();
    }
    // Comes last, so that with refreshData set the listeners run after the airfield and the
    // prestige level were refreshed. A name that parses to no AircraftId still gets the label and
    // the refresh, but neither the war nor the listeners hear of it.
    if (id)
        hangarUnlocked.Invoke(*id);
}

// Wipes the airfield's inventory, then puts the Invasion1_Para hangar back to capacity level 1
// with HackInventory(1). HangarUnlockedKey is left as it was, so the hangar stays unlocked.
// Nothing happens without an airfield.
void IdleGameManager::HackHangarCapacity() {
    Airfield* field = GetAirfield();
    if (!field)
        return;
    const std::string type = Game::Name(AircraftId::Invasion1_Para);
    Hangar* hangar = field->GetHangarByType(AircraftId::Invasion1_Para);
    field->WipeInventory();
    SaveGameManager().DeleteKey(GetWorldKey(HangarBeenUnlockedKey, type, World()));
    SaveGameManager().SetInt(GetUpgradeLevelKey(IdleUpgrade::HangarCapacity, type, World(), Zone()), 1);
    if (hangar) {
        hangar->Setup(*this);
        hangar->HackInventory(1);
    }
    field->RefreshData();
    RefreshData();
    SaveGameManager().Save();
}

// Deletes the level instead of writing 1 as above, so the next read falls back to its own default.
void IdleGameManager::HackResetUpgrades() {
    SaveGameManager().DeleteKey(GetUpgradeLevelKey(
        IdleUpgrade::ProcessingCapacity1, Template::Name(Template::AreaId::Area_Simulator), World(), Zone()));
    RefreshData();
    SaveGameManager().Save();
}

// Searches only while the kept reference is empty, so an airfield that appears later is still
// found. The result may be null and callers have to check it.
Airfield* IdleGameManager::GetAirfield() {
    if (!airfield) {
        const std::vector<Airfield*> found = App().FindAll<Airfield>(true);
        airfield = found.empty() ? nullptr : found.front();
    }
    return airfield.Get();
}

void IdleGameManager::SetupAirfield() {
    Airfield* field = GetAirfield();
    if (!field)
        return;
    field->Setup(*this);
}

namespace {

// Returns null for an unknown name, since the upgrade factors are also asked for with ids that are
// not hangar types.
const MetaDataStorageIdleHangarsModifier*
FindRow(const std::vector<std::pair<std::string, MetaDataStorageIdleHangarsModifier*>>& rows,
        const std::string& type) {
    for (const auto& [name, row] : rows)
        if (name == type)
            return row;
    return nullptr;
}

} // namespace

// Scales the template's factor by the hangar's own: a base of 2 with a capacityCostMultiplier of
// 1.5 gives 3. Other upgrades and ids without a row keep the base.
double IdleGameManager::GetGameCostMuliplier(IdleUpgrade upgrade, const std::string& extraId, int world,
                                             int zone) {
    const double base = IdleTemplateGameManager::GetGameCostMuliplier(upgrade, extraId, world, zone);
    if (upgrade != IdleUpgrade::HangarCapacity && upgrade != IdleUpgrade::HangarDeliveryTime)
        return base;
    // FindRow only scans the list it is given. Without this call, a query made before the table
    // was read would silently lose the hangar's factor.
    ReadHangarRows();
    const MetaDataStorageIdleHangarsModifier* row = FindRow(hangarModifyMap, extraId);
    if (!row)
        return base;
    return base * (upgrade == IdleUpgrade::HangarCapacity ? row->capacityCostMultiplier
                                                          : row->deliveryTimeCostMultiplier);
}

// Only the delivery upgrade has a time factor per hangar; HangarCapacity keeps the template's time
// although its cost is scaled.
double IdleGameManager::GetGameTimeMuliplier(IdleUpgrade upgrade, const std::string& extraId, int world,
                                             int zone) {
    const double base = IdleTemplateGameManager::GetGameTimeMuliplier(upgrade, extraId, world, zone);
    if (upgrade != IdleUpgrade::HangarDeliveryTime)
        return base;
    ReadHangarRows();
    const MetaDataStorageIdleHangarsModifier* row = FindRow(hangarModifyMap, extraId);
    return row ? base * row->deliveryTimeMultiplier : base;
}

} // namespace Game
