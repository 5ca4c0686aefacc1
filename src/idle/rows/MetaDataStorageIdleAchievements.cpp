/*
 * Lists the achievement enums and the row's columns for the type system, and shows a row under its
 * achievementID.
 */
#include "idle/rows/MetaDataStorageIdleAchievements.h"

#include "engine/types/Register.h"

// The enumerators stand in declared order and keep their mixed spelling, such as areabuilt beside
// aircraftComplete.
VANTREL_ENUM(Template::Achievements::Condition, areabuilt, Product, ProcessingRate, ProcessingCapacity1,
             ProcessingCapacity2, gatebuilt, Input3Rate, InputRate, InputCapacity1, soldiercomplete,
             aircraftComplete, warwon, battleswon)
VANTREL_ENUM(Template::Achievements::Element, element_null, soldierclass_all)
VANTREL_ENUM(Template::Achievements::AmountType, total, delta, level, boolean)

namespace Template {

std::string
MetaDataStorageIdleAchievements::GetDisplayName(int, const std::vector<Torvane::DataStorageNode*>&) const {
    return achievementID;
}

void MetaDataStorageIdleAchievements::Describe(Engine::TypeBuilder<MetaDataStorageIdleAchievements>& type) {
    using Row = MetaDataStorageIdleAchievements;
    // Each string is paired with the member it fills. Renaming a member leaves its string as it
    // was, so a column name changes only when the string is edited.
    type.Field("achievementID", &Row::achievementID)
        .Field("condition", &Row::condition)
        .Field("areaId", &Row::areaId)
        .Field("element", &Row::element)
        .Field("amount", &Row::amount)
        .Field("amountType", &Row::amountType)
        .Field("rewardSoftCurrency", &Row::rewardSoftCurrency)
        .Field("rewardHardCurrency", &Row::rewardHardCurrency);
}

} // namespace Template

VANTREL_REGISTER(Template::MetaDataStorageIdleAchievements)
