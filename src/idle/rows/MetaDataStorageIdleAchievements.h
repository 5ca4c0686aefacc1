/*
 * Declares the achievement row and the three enums that describe its goal: the condition, the
 * element it concerns and how the amount is meant. The row only holds data; Describe binds its
 * members to column names.
 */
#pragma once

#include "idle/rows/AreaId.h"
#include "idle/rows/MetaDataStorageIdle.h"

namespace Template {

namespace Achievements {
// The numbers are written out, so inserting a line does not shift the others. New names also
// belong in the VANTREL_ENUM list.
enum class Condition {
    areabuilt = 0,
    Product = 1,
    ProcessingRate = 2,
    ProcessingCapacity1 = 3,
    ProcessingCapacity2 = 4,
    gatebuilt = 5,
    Input3Rate = 6,
    InputRate = 7,
    InputCapacity1 = 8,
    soldiercomplete = 9,
    aircraftComplete = 10,
    warwon = 11,
    battleswon = 12,
};
enum class Element { element_null = 0, soldierclass_all = 1 };
enum class AmountType { total = 0, delta = 1, level = 2, boolean = 3 };
} // namespace Achievements

/// One achievement: what must happen, how much, and the reward.
class MetaDataStorageIdleAchievements : public MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleAchievements, MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;

    std::string achievementID;
    // The enum members start at their zero values, so an unfilled row reads as areabuilt in
    // Area_Null with amount 0.
    Achievements::Condition condition = Achievements::Condition::areabuilt;
    AreaId areaId = AreaId::Area_Null;
    Achievements::Element element = Achievements::Element::element_null;
    int amount = 0;
    Achievements::AmountType amountType = Achievements::AmountType::total;
    double rewardSoftCurrency = 0;
    double rewardHardCurrency = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleAchievements>& type);
};

} // namespace Template
