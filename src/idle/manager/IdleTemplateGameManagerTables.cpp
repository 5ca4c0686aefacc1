// Upgrade tables, levels and save keys.

#include "data/localisation/LocalisationHelper.h"
#include "data/rows/DataStorage.h"
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleAchievements.h"
#include "idle/rows/MetaDataStorageIdleAreasModifier.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "idle/rows/MetaDataStorageIdleUpgrade.h"
#include "template/data/TemplateDataManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace Template {

namespace {

// Loads the upgrade sheets into maps keyed by kind and level, and answers queries about levels,
// display texts, areas, gates and save keys from them. SetupData has to run before any query; it
// empties the maps and fills them again, with a row's position in its sheet serving as its level.
// A query then builds a save key from kind, optional extra id, world and zone, reads the stored
// level, limits it to the table and uses it to find the row. Resets go through the same key
// builders, so they hit exactly the entries that the queries read.
template <typename Map, typename Key, typename Value>
void AddUnique(Map& map, const Key& key, Value value, const std::string& what) {
    if (!map.emplace(key, std::move(value)).second)
        throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " + what);
}

// Readable form of a key for error messages, such as (Product, 3).
std::string TupleText(const IdleTemplateGameManager::UpgradeTuple& key) {
    return "(" + Template::Name(key.first) + ", " + std::to_string(key.second) + ")";
}

template <typename Row>
std::vector<double> Values(const std::vector<Row*>& rows) {
    std::vector<double> values;
    for (const Row* row : rows)
        values.push_back(row->value);
    return values;
}

} // namespace

// May be called again to reload the data. References from GetUpgradeTuple do not survive that,
// because tupleMap is emptied first.
void IdleTemplateGameManager::SetupData() {
    // The clearing is required for a second run: AddUnique would otherwise meet the keys of the
    // first run and throw.
    tupleMap.clear();
    upgradeCostMap.clear();
    upgradeLevelDisplayMap.clear();
    upgradeLevelDisplayNameMap.clear();
    upgradeLevelDisplayMultiplierMap.clear();
    upgradeLevelMilestonesMap.clear();
    maximumUpgradeLevelMap.clear();
    rateMap.clear();
    timeMap.clear();
    capacityMap.clear();

    // Each kind is registered once. A kind left out here has no maximum, so reading its level
    // throws in GetMaximumUpgradeLevel.
    AddUpgrade<MetaDataStorageIdleInputCapacity1>(IdleUpgrade::InputCapacity1);
    AddUpgrade<MetaDataStorageIdleInputRate>(IdleUpgrade::InputRate);
    AddUpgrade<MetaDataStorageIdleInput3Modifier>(IdleUpgrade::Input3Modifier);
    AddUpgrade<MetaDataStorageIdleInput3Rate>(IdleUpgrade::Input3Rate);
    AddUpgrade<MetaDataStorageIdleInput3Capacity1>(IdleUpgrade::Input3Capacity1);
    AddUpgrade<MetaDataStorageIdleProduct>(IdleUpgrade::Product);
    AddUpgrade<MetaDataStorageIdleProcessingRate>(IdleUpgrade::ProcessingRate);
    AddUpgrade<MetaDataStorageIdleProcessingCapacity1>(IdleUpgrade::ProcessingCapacity1);
    AddUpgrade<MetaDataStorageIdleProcessingCapacity2>(IdleUpgrade::ProcessingCapacity2);
    AddUpgrade<MetaDataStorageIdlePremiumProductMultiplier>(IdleUpgrade::PremiumProductMultiplier);
    AddUpgrade<MetaDataStorageIdleInputCapacity2>(IdleUpgrade::InputCapacity2);
    AddUpgrade<MetaDataStorageIdleOutputCapacity1>(IdleUpgrade::OutputCapacity1);
    AddUpgrade<MetaDataStorageIdleOutputCapacity2>(IdleUpgrade::OutputCapacity2);
    AddUpgrade<MetaDataStorageIdleOutputRate>(IdleUpgrade::OutputRate);
    AddUpgrade<MetaDataStorageIdleDeliveryCapacity1>(IdleUpgrade::DeliveryCapacity1);
    AddUpgrade<MetaDataStorageIdleDeliveryCapacity2>(IdleUpgrade::DeliveryCapacity2);
    AddUpgrade<MetaDataStorageIdleDeliveryRate>(IdleUpgrade::DeliveryRate);

    Torvane::MetaDataStorage& storage = MetaDataStorage();
    productValueList = Values(storage.GetDataStorage<MetaDataStorageIdleProduct>());
    // Resetting the optionals marks the curves as not loaded, which ProductCurveValue tells apart
    // from a loaded curve without rows.
    productValueList2.reset();
    productValueList3.reset();
    // The second and third curves are loaded as a pair, on the presence of the second sheet.
    if (storage.HasDataStorage<MetaDataStorageIdleProduct2>()) {
        productValueList2 = Values(storage.GetDataStorage<MetaDataStorageIdleProduct2>());
        productValueList3 = Values(storage.GetDataStorage<MetaDataStorageIdleProduct3>());
    }
    premiumProductMultiplierValueList.clear();
    for (const auto* row : storage.GetDataStorage<MetaDataStorageIdlePremiumProductMultiplier>())
        premiumProductMultiplierValueList.push_back(row->productMultiplier);
    gateModifierList = storage.GetDataStorage<MetaDataStorageIdleInput3Modifier>();

    // The areas are kept as a list of pairs, so that table order survives; GetLastArea and the
    // stepping between buildings depend on it. A list does not reject duplicates, hence the check
    // by hand in the loop.
    areaModifyMap.clear();
    for (MetaDataStorageIdleAreasModifier* row : storage.GetDataStorage<MetaDataStorageIdleAreasModifier>()) {
        const std::string name = Template::Name(row->areaId);
        for (const auto& [existing, area] : areaModifyMap)
            if (existing == name)
                throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                                name);
        areaModifyMap.emplace_back(name, row);
    }
    achievementsMap.clear();
    for (MetaDataStorageIdleAchievements* row : storage.GetDataStorage<MetaDataStorageIdleAchievements>())
        AddUnique(achievementsMap, row->achievementID, row, row->achievementID);

    SetupRewardedVideoData();
    SetupDailyRewards();
}

// Fills the maps for one kind. The tests on the row type are independent of one another, so a row
// can feed several maps, and a map without an entry makes the matching query come back empty.
void IdleTemplateGameManager::AddUpgradeRows(IdleUpgrade kind,
                                             const std::vector<MetaDataStorageIdleUpgrade*>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MetaDataStorageIdleUpgrade& row = *rows[i];
        // The row's index is its level, so inserting or reordering rows in a sheet changes what an
        // already saved level means.
        const UpgradeTuple& key = GetUpgradeTuple(kind, static_cast<int>(i));
        // The cost goes in first and rejects a repeated key, which is why the assignments further
        // down can use plain indexing without overwriting anything.
        AddUnique(upgradeCostMap, key, row.cost, TupleText(key));
        AddUnique(upgradeLevelDisplayMap, key, row.display, TupleText(key));
        // Empty names are left out, so a query gives nullopt and the caller can choose another
        // text.
        if (!row.displayName.empty())
            AddUnique(upgradeLevelDisplayNameMap, key, row.displayName, TupleText(key));
        if (const auto* rate = dynamic_cast<const MetaDataStorageIdleRate*>(&row)) {
            rateMap[key] = rate->multiplier;
            timeMap[key] = rate->time;
        }
        if (const auto* capacity = dynamic_cast<const MetaDataStorageIdleCapacity*>(&row))
            capacityMap[key] = capacity->amount;
        if (const auto* product = dynamic_cast<const MetaDataStorageIdleProduct*>(&row)) {
            upgradeLevelMilestonesMap[key] = {product->lastMilestone, product->nextMilestone};
            upgradeLevelDisplayMultiplierMap[key] = product->displayMultiplier;
        }
        if (const auto* premium = dynamic_cast<const MetaDataStorageIdlePremiumProductMultiplier*>(&row))
            upgradeLevelDisplayMultiplierMap[key] = premium->displayMultiplier;
    }
    // Ten rows give a maximum of 9. An empty sheet gives -1, which ReadLevel turns into level 0.
    AddUnique(maximumUpgradeLevelMap, kind, static_cast<int>(rows.size()) - 1, Template::Name(kind));
}

const IdleTemplateGameManager::UpgradeTuple& IdleTemplateGameManager::GetUpgradeTuple(IdleUpgrade kind,
                                                                                      int level) {
    std::map<int, UpgradeTuple>& levels = tupleMap[kind];
    // Creates the key on first use and returns the stored one afterwards. The reference stays
    // valid while more levels are added, since the nodes of a std::map do not move.
    return levels.try_emplace(level, kind, level).first->second;
}

// Levels.

int IdleTemplateGameManager::ReadLevel(const std::string& key, int maximum) {
    // A level beyond a table that was shortened reads as its last row; a stored value below 0 (a
    // damaged save) as the first. The stored value itself stays.
    const int stored = SaveGameManager().GetInt(key, 0);
    // The lower bound is applied last on purpose: with a maximum of -1 the inner minimum gives -1
    // and the outer maximum lifts it to 0. A stored 12 with a maximum of 9 reads as 9.
    return std::max(0, std::min(stored, maximum));
}

int IdleTemplateGameManager::GetUpgradeLevel(IdleUpgrade kind) { return GetUpgradeLevel(kind, 0, Zone()); }

int IdleTemplateGameManager::GetUpgradeLevel(IdleUpgrade kind, int world, int zoneIndex) {
    return ReadLevel(GetUpgradeLevelKey(kind, world, zoneIndex), GetMaximumUpgradeLevel(kind));
}

int IdleTemplateGameManager::GetUpgradeLevel(IdleUpgrade kind, AreaId area) {
    return GetUpgradeLevel(kind, Template::Name(area), 0, Zone());
}

int IdleTemplateGameManager::GetUpgradeLevel(IdleUpgrade kind, const std::string& extraId) {
    return ReadLevel(GetUpgradeLevelKey(kind, extraId, 0, Zone()), GetMaximumUpgradeLevel(kind));
}

// The maximum depends on extraId here, so for the two processing capacities extraId must name an
// area in the table; otherwise GetArea throws.
int IdleTemplateGameManager::GetUpgradeLevel(IdleUpgrade kind, const std::string& extraId, int world,
                                             int zoneIndex) {
    return ReadLevel(GetUpgradeLevelKey(kind, extraId, world, zoneIndex),
                     GetMaximumUpgradeLevel(kind, extraId));
}

int IdleTemplateGameManager::GetMaximumUpgradeLevel(IdleUpgrade kind) const {
    const auto found = maximumUpgradeLevelMap.find(kind);
    if (found == maximumUpgradeLevelMap.end())
        throw Engine::KeyNotFoundError("No upgrade table for: " + Template::Name(kind));
    return found->second;
}

// Highest level index, not a count of levels.
int IdleTemplateGameManager::GetMaximumUpgradeLevel(IdleUpgrade kind, const std::string& extraId) const {
    const int maximum = GetMaximumUpgradeLevel(kind);
    if (kind != IdleUpgrade::ProcessingCapacity1 && kind != IdleUpgrade::ProcessingCapacity2)
        return maximum;
    // Levels start at 0, so a cap of 5 allows levels 0 to 4: with a table maximum of 9 the result
    // is min(9, 5 - 1) = 4.
    return std::min(maximum, GetAreaProessingCapacityCap(kind, extraId) - 1);
}

// Other kinds get 1, but GetMaximumUpgradeLevel filters those out before it calls this.
int IdleTemplateGameManager::GetAreaProessingCapacityCap(IdleUpgrade kind,
                                                         const std::string& areaName) const {
    if (kind == IdleUpgrade::ProcessingCapacity1)
        return GetArea(areaName).processingCapacity1Max;
    if (kind == IdleUpgrade::ProcessingCapacity2)
        return GetArea(areaName).processingCapacity2Max;
    return 1;
}

int IdleTemplateGameManager::GetGatesCap() const {
    // One gate per gate row. Counted from the table, not from the level keys handed out, which a
    // query beyond the last level would add to.
    return GetMaximumUpgradeLevel(IdleUpgrade::Input3Modifier) + 1;
}

// Resets.

void IdleTemplateGameManager::ResetUpgrade(IdleUpgrade kind) { ResetUpgradeLevel(kind, 0, Zone()); }

// Deleting the entry is the same as level 0, because ReadLevel uses 0 as the default. No level
// event is raised here.
void IdleTemplateGameManager::ResetUpgradeLevel(IdleUpgrade kind, int world, int zoneIndex) {
    SaveGameManager().DeleteKey(GetUpgradeLevelKey(kind, world, zoneIndex));
}

void IdleTemplateGameManager::ResetUpgrade(IdleUpgrade kind, AreaId area) {
    ResetUpgrade(kind, Template::Name(area));
}

void IdleTemplateGameManager::ResetUpgrade(IdleUpgrade kind, const std::string& extraId) {
    ResetUpgradeLevel(kind, extraId, 0, Zone());
}

void IdleTemplateGameManager::ResetUpgradeLevel(IdleUpgrade kind, const std::string& extraId, int world,
                                                int zoneIndex) {
    SaveGameManager().DeleteKey(GetUpgradeLevelKey(kind, extraId, world, zoneIndex));
}

// The unlock key has no zone part, so this resets the area for every zone of world 0 at once.
void IdleTemplateGameManager::ResetBuildingUnlocked(AreaId area) {
    SaveGameManager().DeleteKey(GetAreaUnlockedKey(area, 0));
}

// Display.

double IdleTemplateGameManager::GetUpgradeLevelDisplay(IdleUpgrade kind, const std::string& extraId) {
    const int level = GetUpgradeLevel(kind, extraId, 0, Zone());
    const std::optional<double> display = FindLevel(upgradeLevelDisplayMap, kind, level);
    if (!display)
        throw Engine::KeyNotFoundError("No level " + TupleText({kind, level}));
    return *display;
}

// An empty result means that the row has no name of its own, as AddUpgradeRows stores just the
// non-empty ones.
std::optional<std::string> IdleTemplateGameManager::GetUpgradeLevelDisplayName(IdleUpgrade kind) {
    return FindLevel(upgradeLevelDisplayNameMap, kind, GetUpgradeLevel(kind));
}

std::optional<std::string> IdleTemplateGameManager::GetUpgradeLevelDisplayName(IdleUpgrade kind, int world,
                                                                               int zoneIndex) {
    return FindLevel(upgradeLevelDisplayNameMap, kind, GetUpgradeLevel(kind, world, zoneIndex));
}

std::optional<std::string> IdleTemplateGameManager::GetUpgradeLevelDisplayName(IdleUpgrade kind,
                                                                               const std::string& extraId) {
    return FindLevel(upgradeLevelDisplayNameMap, kind, GetUpgradeLevel(kind, extraId));
}

std::optional<std::string> IdleTemplateGameManager::GetUpgradeLevelDisplayName(IdleUpgrade kind,
                                                                               const std::string& extraId,
                                                                               int world, int zoneIndex) {
    return FindLevel(upgradeLevelDisplayNameMap, kind, GetUpgradeLevel(kind, extraId, world, zoneIndex));
}

std::optional<std::string>
IdleTemplateGameManager::GetUpgradeLevelDisplayMultiplier(IdleUpgrade kind, const std::string& extraId) {
    const std::optional<double> multiplier =
        FindLevel(upgradeLevelDisplayMultiplierMap, kind, GetUpgradeLevel(kind, extraId, 0, Zone()));
    if (!multiplier)
        return std::nullopt;
    // Always two decimals, so 1.5 is shown as 1.50.
    return fmt::format("{:.2f}", *multiplier);
}

// Gives 0 when the row has no display multiplier. Use the text version above to tell a missing
// value from a real 0.
double IdleTemplateGameManager::GetUpgradeLevelDisplayMultiplierDouble(IdleUpgrade kind,
                                                                       const std::string& extraId) {
    return FindLevel(upgradeLevelDisplayMultiplierMap, kind, GetUpgradeLevel(kind, extraId, 0, Zone()))
        .value_or(0);
}

std::optional<IdleTemplateGameManager::Milestones> IdleTemplateGameManager::GetMilestones(IdleUpgrade kind,
                                                                                          AreaId area) {
    return GetMilestones(kind, Template::Name(area));
}

// The milestones belong to the kind's table; the area serves only to find the current level.
std::optional<IdleTemplateGameManager::Milestones>
IdleTemplateGameManager::GetMilestones(IdleUpgrade kind, const std::string& areaName) {
    return GetMilestones(kind, areaName, GetUpgradeLevel(kind, areaName, 0, Zone()));
}

// The area name has no influence once the level is given. The level is not clamped, so one outside
// the table gives nullopt, as does a kind whose rows are not product rows.
std::optional<IdleTemplateGameManager::Milestones>
IdleTemplateGameManager::GetMilestones(IdleUpgrade kind, const std::string&, int level) {
    return FindLevel(upgradeLevelMilestonesMap, kind, level);
}

std::optional<IdleTemplateGameManager::Milestones>
IdleTemplateGameManager::GetMilestones(IdleUpgrade kind, AreaId area, int level) {
    return GetMilestones(kind, Template::Name(area), level);
}

bool IdleTemplateGameManager::GetUpgradeSubtitle(IdleUpgrade kind, std::string& subtitle) {
    const std::string key =
        Torvane::LocalisationHelper::FormatLocalisationKey("idle", "level_prefix_" + Template::Name(kind));
    // A conversion that hands back the key itself counts as no text found. The output then holds
    // the raw key, so show it only when this returns true.
    subtitle = DataManager().ConvertLocalisationText(key);
    return subtitle != key;
}

// Tables.

MetaDataStorageIdleAreasModifier& IdleTemplateGameManager::GetArea(AreaId area) const {
    return GetArea(Template::Name(area));
}

// A linear search, since the list is kept in table order. The reference leads to the shared row,
// so a change made through it is seen by every other user of that row.
MetaDataStorageIdleAreasModifier& IdleTemplateGameManager::GetArea(const std::string& areaName) const {
    for (const auto& [name, row] : areaModifyMap)
        if (name == areaName)
            return *row;
    throw Engine::KeyNotFoundError("No area with id " + areaName);
}

std::vector<MetaDataStorageIdleAreasModifier*> IdleTemplateGameManager::GetAreaValues() const {
    std::vector<MetaDataStorageIdleAreasModifier*> rows;
    for (const auto& entry : areaModifyMap)
        rows.push_back(entry.second);
    return rows;
}

// Lists every area of the table, unlocked or not, in the same order as GetAreaValues.
std::vector<std::string> IdleTemplateGameManager::GetAreas() const {
    std::vector<std::string> names;
    for (const auto& entry : areaModifyMap)
        names.push_back(entry.first);
    return names;
}

// Despite the parameter's name this compares with the id of the gate row. Null when there is none;
// RequiredGate is the variant that throws.
MetaDataStorageIdleInput3Modifier*
IdleTemplateGameManager::GetGateModifier(const std::string& areaName) const {
    for (MetaDataStorageIdleInput3Modifier* row : gateModifierList)
        if (Template::Name(row->id) == areaName)
            return row;
    return nullptr;
}

// The index is the position in the gate sheet, valid from 0 to the number of rows minus 1.
MetaDataStorageIdleInput3Modifier& IdleTemplateGameManager::GetGateModifier(int index) const {
    if (index < 0 || index >= static_cast<int>(gateModifierList.size()))
        throw Engine::IndexOutOfRangeError("No gate row " + std::to_string(index));
    return *gateModifierList[static_cast<std::size_t>(index)];
}

// Save keys.

std::string IdleTemplateGameManager::GetKeySuffix(int world) {
    // Switching useWorldId changes every key made here, and levels saved under the other form are
    // then no longer found.
    if (!Globals().useWorldId)
        return "_" + std::to_string(world);
    // The id is appended as it stands, with no separator in front of it.
    return RequiredWorld(world).id;
}

// All the save keys in this section are built on the two GetWorldKey forms. A change to their
// format makes existing saves read as level 0 until they are migrated.
std::string IdleTemplateGameManager::GetWorldKey(const std::string& id, int world) {
    return std::string(GameManagerKeyName) + "_" + id + GetKeySuffix(world);
}

std::string IdleTemplateGameManager::GetWorldKey(const std::string& id, const std::string& extraId,
                                                 int world) {
    return std::string(GameManagerKeyName) + "_" + id + "_" + extraId + GetKeySuffix(world);
}

// The zone comes last, after the world suffix: with numbered worlds, Product in world 0 and zone 2
// ends in _Product_0_2.
std::string IdleTemplateGameManager::GetWorldZoneKey(const std::string& id, int world, int zoneIndex) {
    return GetWorldKey(id, world) + "_" + std::to_string(zoneIndex);
}

std::string IdleTemplateGameManager::GetWorldZoneKey(const std::string& id, const std::string& extraId,
                                                     int world, int zoneIndex) {
    return GetWorldKey(id, extraId, world) + "_" + std::to_string(zoneIndex);
}

std::string IdleTemplateGameManager::GetUpgradeLevelKey(IdleUpgrade kind, int world, int zoneIndex) {
    return GetWorldZoneKey(Template::Name(kind), world, zoneIndex);
}

std::string IdleTemplateGameManager::GetUpgradeLevelKey(IdleUpgrade kind, AreaId area, int world,
                                                        int zoneIndex) {
    return GetWorldZoneKey(Template::Name(kind), Template::Name(area), world, zoneIndex);
}

// Builds the same key as the AreaId overload when extraId is that area's name, so levels can be
// written through one and read through the other.
std::string IdleTemplateGameManager::GetUpgradeLevelKey(IdleUpgrade kind, const std::string& extraId,
                                                        int world, int zoneIndex) {
    return GetWorldZoneKey(Template::Name(kind), extraId, world, zoneIndex);
}

// The zone number is part of the id and follows the key name directly; the world suffix comes
// after it. Zone 2 of world 0 therefore ends in 2_0, not in _0_2 as a level key does.
std::string IdleTemplateGameManager::GetZoneUnlockedKey(int zoneIndex, int world) {
    return GetWorldKey(ZoneUnlockedKeyName + std::to_string(zoneIndex), world);
}

std::string IdleTemplateGameManager::GetAreaUnlockedKey(AreaId area, int world) {
    return GetAreaUnlockedKey(Template::Name(area), world);
}

// Carries the world but no zone, so an area is unlocked for the whole world while its levels are
// kept per zone.
std::string IdleTemplateGameManager::GetAreaUnlockedKey(const std::string& areaName, int world) {
    return GetWorldKey(AreaUnlockedKeyName, areaName, world);
}

std::string IdleTemplateGameManager::GetAreaUnlockedTimeKey(AreaId area, int world) {
    return GetAreaUnlockedTimeKey(Template::Name(area), world);
}

// A separate entry beside the unlock flag, so deleting one leaves the other in the save.
std::string IdleTemplateGameManager::GetAreaUnlockedTimeKey(const std::string& areaName, int world) {
    return GetWorldKey(AreaUnlockedTimeKeyName, areaName, world);
}

} // namespace Template
