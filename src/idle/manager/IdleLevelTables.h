#pragma once

#include "idle/upgrades/IdleUpgrade.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Template {

class MetaDataStorageIdleAchievements;
class MetaDataStorageIdleAreasModifier;
class MetaDataStorageIdleInput3Modifier;

/// The economy's tables, built once from the rows at initialisation and read by every price, rate,
/// time, capacity and shown level: one entry for each level of each upgrade kind, and the product,
/// gate and area rows in table order.
class IdleLevelTables {
public:
    /// The shared key of one level of one kind: all level tables are keyed by it.
    using UpgradeTuple = std::pair<IdleUpgrade, int>;
    /// (last milestone, next milestone).
    using Milestones = std::pair<int, int>;

    /// A rate or time without a row.
    static constexpr double NoRow = 1.7976931348623157e308;
    /// A capacity without a row.
    static constexpr int NoCapacityRow = 2147483647;

protected:
    /// The entry of one level in a level table, or none.
    template <typename Value>
    [[nodiscard]] static std::optional<Value> FindLevel(const std::map<UpgradeTuple, Value>& map,
                                                        IdleUpgrade kind, int level) {
        const auto found = map.find({kind, level});
        if (found == map.end())
            return std::nullopt;
        return found->second;
    }

    std::map<IdleUpgrade, std::map<int, UpgradeTuple>> tupleMap;
    std::map<UpgradeTuple, double> upgradeCostMap;
    std::map<UpgradeTuple, double> upgradeLevelDisplayMap;
    std::map<UpgradeTuple, std::string> upgradeLevelDisplayNameMap;
    std::map<UpgradeTuple, double> upgradeLevelDisplayMultiplierMap;
    std::map<UpgradeTuple, Milestones> upgradeLevelMilestonesMap;
    std::map<IdleUpgrade, int> maximumUpgradeLevelMap;
    std::map<UpgradeTuple, double> rateMap;
    std::map<UpgradeTuple, double> timeMap;
    std::map<UpgradeTuple, int> capacityMap;
    /// The achievement rows by id; building it refuses two rows of one id.
    std::map<std::string, MetaDataStorageIdleAchievements*> achievementsMap;
    std::vector<double> productValueList;
    std::optional<std::vector<double>> productValueList2, productValueList3;
    std::vector<double> premiumProductMultiplierValueList;
    std::vector<MetaDataStorageIdleInput3Modifier*> gateModifierList;
    /// Area rows by area name, in table order.
    std::vector<std::pair<std::string, MetaDataStorageIdleAreasModifier*>> areaModifyMap;
};

} // namespace Template
