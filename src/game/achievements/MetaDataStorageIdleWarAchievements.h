#pragma once

#include "idle/rows/MetaDataStorageIdleAchievements.h"

namespace Game {

/// A war goal: as a base goal, with an aircraft type in `areaId` and, for a won war, its id in
/// `element`.
class MetaDataStorageIdleWarAchievements : public Template::MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleWarAchievements, Template::MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string GetDisplayName(int,
                                             const std::vector<Torvane::DataStorageNode*>&) const override {
        return achievementID;
    }

    std::string achievementID;
    Template::Achievements::Condition condition = Template::Achievements::Condition::areabuilt;
    std::string areaId;
    std::string element;
    int amount = 0;
    Template::Achievements::AmountType amountType = Template::Achievements::AmountType::total;
    double rewardSoftCurrency = 0;
    double rewardHardCurrency = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleWarAchievements>& type);
};

} // namespace Game
