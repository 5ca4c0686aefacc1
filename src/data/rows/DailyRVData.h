#pragma once

#include "engine/object/DataAsset.h"

#include <string>
#include <string_view>

namespace Torvane {

/// The buff icons of the daily rewarded-video rewards: a sprite name for each kind of reward,
/// picked from a reward's identifier by the words in it.
class DailyRVData : public Engine::DataAsset {
    VANTREL_TYPE(DailyRVData, Engine::DataAsset)
public:
    /// The sprite for the reward, or empty when no word matches. Words are matched with their case.
    [[nodiscard]] std::string GetRewardSprite(std::string_view rewardIdentifier) const;

    // Sprite names.
    std::string WarEarnings, RaidEarnings, WarBoatSpeed, WarBoatCapacity, Earnings, AreaSpeedUp, BoatSeats,
        WalkSpeedUp, GateSpeed;

private:
    static void Describe(Engine::TypeBuilder<DailyRVData>& type);
};

} // namespace Torvane
