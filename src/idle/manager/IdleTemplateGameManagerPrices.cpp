// Prices, rates, times, capacities and values. Every formula multiplies from left to right in the
// order written; a gem item's factor and the chest buff on the same target always act together.

#include "engine/base/Errors.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleAreasModifier.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "idle/rows/MetaDataStorageIdleUpgrade.h"

#include <algorithm>
#include <cstdint>

namespace Template {

namespace {

// Turns saved upgrade levels and table rows into the economy's numbers: what an upgrade costs, how
// fast and how much an area processes, and what a product sells for. The short overloads fill in
// world 0 and the current zone and hand on to the full ones, which read the level, look up its row
// and apply the item, area, world, zone and game modifiers that the quantity calls for. Yield sits
// at the top of the chain and joins product value, rate and capacity. SetupData must have filled
// the tables first, since an empty cost map or product curve throws.
constexpr const char* BusStopId = "BusStop";

/// The sum in 32 bits, saturating: a capacity never wraps round to a negative number.
int AddCapacity(std::int64_t a, std::int64_t b, std::int64_t c) {
    // The terms are added in 64 bits and clamped once at the end, so a negative term can still
    // bring a large sum back into range: 2147483647 + 5 - 10 gives 2147483642.
    return static_cast<int>(std::clamp<std::int64_t>(a + b + c, INT32_MIN, INT32_MAX));
}

} // namespace

// Throws instead of returning a marker value, because a marker multiplied by the cost factors
// would look like a real price.
double IdleTemplateGameManager::CheckedCost(const UpgradeTuple& key) const {
    const auto found = upgradeCostMap.find(key);
    if (found == upgradeCostMap.end())
        throw Engine::KeyNotFoundError("No cost for " + Template::Name(key.first) + " level " +
                                       std::to_string(key.second));
    return found->second;
}

// The two sources multiply and do not add: a factor of 2 with a buff of 1.5 gives 3.
double IdleTemplateGameManager::ItemMultiplier(IdleUpgrade kind) {
    return GetHardCurrencyMultiplier(kind) * GetDailyRewardMultiplier(kind);
}

double IdleTemplateGameManager::ItemMultiplier(IdleModifier modifier) {
    return GetHardCurrencyMultiplier(modifier) * GetDailyRewardMultiplier(modifier);
}

// Offsets add where multipliers multiply. The sum already saturates here, before CapacityAt adds
// it to the row's amount.
int IdleTemplateGameManager::ItemOffset(IdleUpgrade kind) {
    return AddCapacity(GetHardCurrencyOffset(kind), GetDailyRewardOffset(kind), 0);
}

// Costs.

double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade kind) { return GetUpgradeCost(kind, 0, Zone()); }

// Prices the step from the current level to the next one, so a caller must check for the maximum
// first. With ten rows the levels run from 0 to 9; at level 9 this asks for row 10 and CheckedCost
// throws.
double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade kind, int world, int zoneIndex) {
    const int level = GetUpgradeLevel(kind, world, zoneIndex);
    return CheckedCost({kind, level + 1}) * ItemMultiplier(GetCostModifier(kind)) *
           GetWorldCostMuliplier(kind, world) * GetZoneCostMuliplier(kind, zoneIndex) *
           GetGameCostMuliplier(kind, world, zoneIndex);
}

double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade kind, AreaId area) {
    return GetUpgradeCost(kind, Template::Name(area), 0, Zone());
}

double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade kind, const std::string& extraId) {
    return GetUpgradeCost(kind, extraId, 0, Zone());
}

// The area's own cost factor stands where the plain overload has the item multiplier. A base cost
// of 100 with an area factor of 1.5, a world factor of 2, a zone factor of 1 and a game factor of
// 0.5 gives 150.
double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade kind, const std::string& extraId, int world,
                                               int zoneIndex) {
    // For the two processing capacities this level is held below the area's cap, not just the
    // table's end. At the cap a longer table still has a next row, so a price comes back although
    // the level can rise no further.
    const int level = GetUpgradeLevel(kind, extraId, world, zoneIndex);
    return CheckedCost({kind, level + 1}) * GetAreaCostModifier(kind, extraId) *
           GetWorldCostMuliplier(kind, world) * GetZoneCostMuliplier(kind, zoneIndex) *
           GetGameCostMuliplier(kind, extraId, world, zoneIndex);
}

// Prices the row after requiredLevel without reading the saved level: a requiredLevel of 3 uses
// row 4. The argument is not clamped, so the last level or anything beyond it throws.
double IdleTemplateGameManager::GetUpgradeCost(IdleUpgrade kind, const std::string& extraId,
                                               int requiredLevel) {
    return CheckedCost({kind, requiredLevel + 1}) * ItemMultiplier(GetCostModifier(kind)) *
           GetWorldCostMuliplier(kind, 0) * GetZoneCostMuliplier(kind, Zone()) *
           GetGameCostMuliplier(kind, extraId, 0, Zone());
}

// Rates and times.

double IdleTemplateGameManager::GetRate(IdleUpgrade kind, AreaId area) {
    return GetRate(kind, area, 0, Zone());
}

// World and zone factors exist for the input, processing, output and delivery rates. Another kind
// that does have a rate row throws in GetModifierRateMuliplier.
double IdleTemplateGameManager::GetRate(IdleUpgrade kind, AreaId area, int world, int zoneIndex) {
    const std::optional<double> rate =
        FindLevel(rateMap, kind, GetUpgradeLevel(kind, Template::Name(area), world, zoneIndex));
    // Returns the marker before any factor is applied, so that a caller can still compare the
    // result with NoRow.
    if (!rate)
        return NoRow;
    return *rate * ItemMultiplier(kind) * GetWorldRateMuliplier(kind, world) *
           GetZoneRateMuliplier(kind, zoneIndex) * GetGameRateMuliplier(kind, world, zoneIndex);
}

double IdleTemplateGameManager::GetTime(IdleUpgrade kind) { return GetTime(kind, 0, Zone()); }

double IdleTemplateGameManager::GetTime(IdleUpgrade kind, int world, int zoneIndex) {
    const std::optional<double> time = FindLevel(timeMap, kind, GetUpgradeLevel(kind, world, zoneIndex));
    if (!time)
        return NoRow;
    // Divides, because the item multiplier is a speed-up: a time of 10 with a multiplier of 2
    // becomes 5. GetRate multiplies by the same factor.
    return *time / ItemMultiplier(kind);
}

double IdleTemplateGameManager::GetTime(IdleUpgrade kind, const std::string& extraId) {
    return GetTime(kind, extraId, 0, Zone());
}

// The game class can adjust this time per extraId through GetGameTimeMuliplier, which the overload
// without an extraId does not call.
double IdleTemplateGameManager::GetTime(IdleUpgrade kind, const std::string& extraId, int world,
                                        int zoneIndex) {
    const std::optional<double> time =
        FindLevel(timeMap, kind, GetUpgradeLevel(kind, extraId, world, zoneIndex));
    if (!time)
        return NoRow;
    // The area and item factors shorten the time while the game factor scales it directly: 12 with
    // an area factor of 2, an item factor of 3 and a game factor of 1.5 gives 12 / 2 / 3 * 1.5 =
    // 3. An area factor other than 1 applies to Product and ProcessingRate.
    return *time / GetAreaValueModifier(kind, extraId) / ItemMultiplier(kind) *
           GetGameTimeMuliplier(kind, extraId, world, zoneIndex);
}

// Capacities.

int IdleTemplateGameManager::CapacityAt(IdleUpgrade kind, int level, int world, int zoneIndex) {
    // The level comes in as an argument so that the same sum serves the current level and the one
    // after it.
    const std::optional<int> amount = FindLevel(capacityMap, kind, level);
    // The marker goes back without offsets, otherwise an item's bonus would turn a missing row
    // into a plausible capacity.
    if (!amount)
        return NoCapacityRow;
    return AddCapacity(*amount, GetGameCapacityModifier(kind, world, zoneIndex), ItemOffset(kind));
}

int IdleTemplateGameManager::GetCapacity(IdleUpgrade kind) { return GetCapacity(kind, 0, Zone()); }

int IdleTemplateGameManager::GetCapacity(IdleUpgrade kind, int world, int zoneIndex) {
    return CapacityAt(kind, GetUpgradeLevel(kind, world, zoneIndex), world, zoneIndex);
}

int IdleTemplateGameManager::GetCapacity(IdleUpgrade kind, const std::string& extraId) {
    return GetCapacity(kind, extraId, 0, Zone());
}

int IdleTemplateGameManager::GetCapacity(IdleUpgrade kind, const std::string& extraId, int world,
                                         int zoneIndex) {
    return CapacityAt(kind, GetUpgradeLevel(kind, extraId, world, zoneIndex), world, zoneIndex);
}

// The smaller of two capacities is the bottleneck: 6 places of one kind and 4 of the other let 4
// work at once.
int IdleTemplateGameManager::GetCapacity(IdleUpgrade firstKind, IdleUpgrade secondKind,
                                         const std::string& extraId, int world, int zoneIndex) {
    return std::min(GetCapacity(firstKind, extraId, world, zoneIndex),
                    GetCapacity(secondKind, extraId, world, zoneIndex));
}

// At the last level there is no further row, so this returns NoCapacityRow, which a caller can use
// to see that the table has ended.
int IdleTemplateGameManager::GetNextLevelCapacity(IdleUpgrade kind) {
    return CapacityAt(kind, GetUpgradeLevel(kind) + 1, 0, Zone());
}

// Accepts just the kinds listed in the switch and throws for the rest, so a new processing
// capacity needs its own case here.
int IdleTemplateGameManager::GetAreaProcessingCapacity(IdleUpgrade kind, AreaId area) {
    const std::string name = Template::Name(area);
    switch (kind) {
    case IdleUpgrade::InputCapacity1:
        return GetCapacity(kind, name);
    case IdleUpgrade::Input3Capacity1:
        return 8; // the spaces of one gate
    case IdleUpgrade::ProcessingCapacity1:
        // The area's maximum limits the amount as well as the level, because item and game offsets
        // are added after the row is read. A row of 7 with an offset of 2 would give 9; with a
        // maximum of 8 the result is 8.
        return std::min(GetCapacity(kind, name), GetArea(name).processingCapacity1Max);
    case IdleUpgrade::ProcessingCapacity2:
        return std::min(GetCapacity(kind, name), GetArea(name).processingCapacity2Max);
    default:
        throw Engine::ArgumentError(Template::Name(kind) + " is not a processing capacity.");
    }
}

// Values.

double IdleTemplateGameManager::ProductCurveValue(const MetaDataStorageIdleAreasModifier& area,
                                                  int level) const {
    // Points at the chosen list to avoid copying it on each call. The lists change only when
    // SetupData rebuilds them.
    const std::vector<double>* curve = &productValueList;
    if (area.productCurve != MetaDataStorageIdleAreasModifier::ProductCurve::Product) {
        const auto& list = area.productCurve == MetaDataStorageIdleAreasModifier::ProductCurve::Product2
                               ? productValueList2
                               : productValueList3;
        // The second and third lists are optional in the data, so an area row may name a curve
        // that was not loaded.
        if (!list)
            throw Engine::InvalidOperationError("There is no product sheet for the curve of " +
                                                Template::Name(area.areaId));
        curve = &*list;
    }
    // Has to come before the clamp: with no rows the upper bound would be -1, below the lower
    // bound of 0, and std::clamp requires the bounds in order.
    if (curve->empty())
        throw Engine::InvalidOperationError("The product curve of " + Template::Name(area.areaId) +
                                            " has no rows");
    // A level beyond a shortened curve pays the curve's last value.
    return (*curve)[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(curve->size()) - 1))];
}

double IdleTemplateGameManager::PremiumMultiplierValue(int level) const {
    if (premiumProductMultiplierValueList.empty())
        throw Engine::InvalidOperationError("There are no premium product multiplier rows");
    // Clamps to the last row in the same way as the product curve: with four rows, level 6 reads
    // index 3.
    const int last = static_cast<int>(premiumProductMultiplierValueList.size()) - 1;
    return premiumProductMultiplierValueList[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

double IdleTemplateGameManager::GetProductValue(const std::string& areaName) {
    return GetProductValue(areaName, Zone());
}

// Value of one product in world 0. Product and premium levels are saved per area and per zone, so
// the same area can pay differently in two zones.
double IdleTemplateGameManager::GetProductValue(const std::string& areaName, int zoneIndex) {
    const MetaDataStorageIdleAreasModifier& area = GetArea(areaName);
    return ProductCurveValue(area, GetUpgradeLevel(IdleUpgrade::Product, areaName, 0, zoneIndex)) *
           PremiumMultiplierValue(
               GetUpgradeLevel(IdleUpgrade::PremiumProductMultiplier, areaName, 0, zoneIndex)) *
           ItemMultiplier(IdleModifier::ProductValue) * area.productValueMultiplier *
           GetWorldValueMuliplier(IdleUpgrade::Product, 0) *
           GetZoneValueMuliplier(IdleUpgrade::Product, zoneIndex) *
           GetGameValueMuliplier(IdleUpgrade::Product, 0, zoneIndex);
}

// Rate times the tighter of the two capacities: a rate of 0.5 with capacities of 6 and 4 gives 2.
double IdleTemplateGameManager::GetVolume(IdleUpgrade rateKind, AreaId area, IdleUpgrade firstCapacityKind,
                                          IdleUpgrade secondCapacityKind, int world, int zoneIndex) {
    return GetRate(rateKind, area, world, zoneIndex) *
           GetCapacity(firstCapacityKind, secondCapacityKind, Template::Name(area), world, zoneIndex);
}

// Uses the processing rate and the two processing capacities, so input, output and delivery limits
// do not lower this figure.
double IdleTemplateGameManager::GetYield(AreaId area, int zoneIndex) {
    return GetProductValue(Template::Name(area), zoneIndex) *
           GetVolume(IdleUpgrade::ProcessingRate, area, IdleUpgrade::ProcessingCapacity1,
                     IdleUpgrade::ProcessingCapacity2, 0, zoneIndex);
}

double IdleTemplateGameManager::Yield() {
    // With fewer than two zones the total is 0, not the yield of the single zone. Callers must not
    // read 0 as proof that nothing is unlocked.
    if (ZoneCount() < 2)
        return 0;
    double total = 0;
    for (int zoneIndex = 0; zoneIndex < ZoneCount(); ++zoneIndex) {
        if (!GetZoneUnlocked(zoneIndex))
            continue;
        // The unlock test takes the area alone, without the zone, so an unlocked area counts once
        // for each unlocked zone, with that zone's own levels and factors.
        for (const auto& [name, row] : areaModifyMap)
            if (GetAreaUnlocked(name))
                total += GetYield(row->areaId, zoneIndex);
    }
    return total;
}

// Number of cycles in the duration times the amount per cycle: a duration of 60 with a time of 5
// and a capacity of 4 gives 48. The duration must be in the same unit as the table's times.
double IdleTemplateGameManager::GetInputVolume(double duration) {
    return duration / GetTime(IdleUpgrade::InputRate, BusStopId) *
           GetCapacity(IdleUpgrade::InputCapacity1, BusStopId);
}

// Modifiers.

double IdleTemplateGameManager::GetAreaCostModifier(IdleUpgrade kind, const std::string& extraId) {
    // The bus stop is priced without an area factor. Returning here keeps its id out of GetArea
    // and RequiredGate, which throw for a name without a row.
    if (extraId == BusStopId)
        return 1.0;
    switch (kind) {
    // For the Input3 kinds extraId is the name of a gate, while the cases further down look it up
    // as an area. Passing the wrong sort of name ends in KeyNotFoundError.
    case IdleUpgrade::Input3Rate:
        return RequiredGate(extraId).inputRateCost;
    case IdleUpgrade::Input3Capacity1:
        return RequiredGate(extraId).inputCapacityCost;
    case IdleUpgrade::Product:
        return GetArea(extraId).productCostMultiplier;
    case IdleUpgrade::ProcessingRate:
        return GetArea(extraId).processingCostMultiplier;
    case IdleUpgrade::ProcessingCapacity1:
        return GetArea(extraId).processingCapacity1CostMultiplier;
    case IdleUpgrade::ProcessingCapacity2:
        return GetArea(extraId).processingCapacity2CostMultiplier;
    case IdleUpgrade::PremiumProductMultiplier:
        return GetArea(extraId).premiumProductMultiplier;
    default:
        return 1.0;
    }
}

// Factor on what an upgrade yields, as opposed to what it costs. The area version of GetTime
// divides by it, so a processing factor of 2 halves the time.
double IdleTemplateGameManager::GetAreaValueModifier(IdleUpgrade kind, const std::string& extraId) {
    if (extraId == BusStopId)
        return 1.0;
    switch (kind) {
    case IdleUpgrade::Product:
        return GetArea(extraId).productValueMultiplier;
    case IdleUpgrade::ProcessingRate:
        return GetArea(extraId).processingRateMultiplier;
    default:
        return 1.0;
    }
}

double IdleTemplateGameManager::GetAreaValueModifier(IdleUpgrade kind, AreaId area) {
    return GetAreaValueModifier(kind, Template::Name(area));
}

// For callers that cannot go on without the row. GetGateModifier returns null for an unknown name
// and leaves the decision to its caller.
MetaDataStorageIdleInput3Modifier& IdleTemplateGameManager::RequiredGate(const std::string& gateName) const {
    MetaDataStorageIdleInput3Modifier* gate = GetGateModifier(gateName);
    if (!gate)
        throw Engine::KeyNotFoundError("No gate row for " + gateName);
    return *gate;
}

// Serves world and zone rows alike, since both can be passed as the common modifier record. A kind
// without a rate column is a caller's mistake and throws; a silent 1.0 would hide it.
double IdleTemplateGameManager::GetModifierRateMuliplier(IdleUpgrade kind,
                                                         const MetaDataStorageIdleModifier& record) {
    switch (kind) {
    case IdleUpgrade::InputRate:
        return record.inputRateMultiplier;
    case IdleUpgrade::ProcessingRate:
        return record.processingRateMultiplier;
    case IdleUpgrade::OutputRate:
        return record.outputRateMultiplier;
    case IdleUpgrade::DeliveryRate:
        return record.deliveryRateMultiplier;
    default:
        throw Engine::InvalidOperationError("Cannot get the rate multiplier for: " + Template::Name(kind));
    }
}

// Unlike the rate version, a kind without a column costs the unscaled price. Input3Rate and
// PremiumProductMultiplier take this path, so they can be priced without a world or zone factor.
double IdleTemplateGameManager::GetModifierCostMuliplier(IdleUpgrade kind,
                                                         const MetaDataStorageIdleModifier& record) {
    switch (kind) {
    case IdleUpgrade::InputRate:
        return record.inputRateCostMultiplier;
    case IdleUpgrade::InputCapacity1:
        return record.inputCapacity1CostMultiplier;
    case IdleUpgrade::InputCapacity2:
        return record.inputCapacity2CostMultiplier;
    case IdleUpgrade::Product:
        return record.productCostMultiplier;
    case IdleUpgrade::ProcessingRate:
        return record.processingCostMultiplier;
    case IdleUpgrade::ProcessingCapacity1:
        return record.processingCapacity1CostMultiplier;
    case IdleUpgrade::ProcessingCapacity2:
        return record.processingCapacity2CostMultiplier;
    case IdleUpgrade::OutputRate:
        return record.outputRateCostMultiplier;
    case IdleUpgrade::OutputCapacity1:
        return record.outputCapacity1CostMultiplier;
    case IdleUpgrade::OutputCapacity2:
        return record.outputCapacity2CostMultiplier;
    case IdleUpgrade::DeliveryRate:
        return record.deliveryRateCostMultiplier;
    case IdleUpgrade::DeliveryCapacity1:
        return record.deliveryCapacity1CostMultiplier;
    case IdleUpgrade::DeliveryCapacity2:
        return record.deliveryCapacity2CostMultiplier;
    default:
        return 1.0;
    }
}

// Product is the one kind with a value column in the modifier record.
double IdleTemplateGameManager::GetModifierValueMuliplier(IdleUpgrade kind,
                                                          const MetaDataStorageIdleModifier& record) {
    if (kind != IdleUpgrade::Product)
        throw Engine::InvalidOperationError("Cannot get the value multiplier for: " + Template::Name(kind));
    return record.productValueMultiplier;
}

double IdleTemplateGameManager::GetWorldRateMuliplier(IdleUpgrade kind, int world) {
    return GetModifierRateMuliplier(kind, RequiredWorld(world));
}

double IdleTemplateGameManager::GetWorldCostMuliplier(IdleUpgrade kind, int world) {
    return GetModifierCostMuliplier(kind, RequiredWorld(world));
}

double IdleTemplateGameManager::GetWorldValueMuliplier(IdleUpgrade kind, int world) {
    return GetModifierValueMuliplier(kind, RequiredWorld(world));
}

// A game without several zones uses a neutral 1.0. The cost and value versions below follow the
// same pattern.
double IdleTemplateGameManager::GetZoneRateMuliplier(IdleUpgrade kind, int zoneIndex) {
    MetaDataStorageIdleZone* row = nullptr;
    return GetZone(zoneIndex, row) ? GetModifierRateMuliplier(kind, *row) : 1.0;
}

double IdleTemplateGameManager::GetZoneCostMuliplier(IdleUpgrade kind, int zoneIndex) {
    MetaDataStorageIdleZone* row = nullptr;
    return GetZone(zoneIndex, row) ? GetModifierCostMuliplier(kind, *row) : 1.0;
}

double IdleTemplateGameManager::GetZoneValueMuliplier(IdleUpgrade kind, int zoneIndex) {
    MetaDataStorageIdleZone* row = nullptr;
    return GetZone(zoneIndex, row) ? GetModifierValueMuliplier(kind, *row) : 1.0;
}

// False means that the game has fewer than two zones, in which case row is null. With two or more,
// a bad index does not return false but throws in the overload below.
bool IdleTemplateGameManager::GetZone(int index, MetaDataStorageIdleZone*& row) {
    row = nullptr;
    if (ZoneCount() < 2)
        return false;
    row = &GetZone(index);
    return true;
}

// The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
MetaDataStorageIdleZone& IdleTemplateGameManager::GetZone(int index) {
    const std::vector<MetaDataStorageIdleZone*>& zones = ZoneList();
    if (index < 0 || index >= static_cast<int>(zones.size()))
        throw Engine::IndexOutOfRangeError("There is no zone row " + std::to_string(index));
    return *zones[static_cast<std::size_t>(index)];
}

} // namespace Template
