#pragma once

#include "idle/rows/MetaDataStorageIdle.h"

namespace Template {

/// The global tuning of the idle economy: a sheet of one row.
class MetaDataStorageIdleGlobals : public MetaDataStorageNodeIdle {
    VANTREL_TYPE(MetaDataStorageIdleGlobals, MetaDataStorageNodeIdle)
public:
    [[nodiscard]] std::string
    GetDisplayName(int index, const std::vector<Torvane::DataStorageNode*>& nodeList) const override;
    /// `levelUpValueTime` / `cycleTime`, in single precision.
    [[nodiscard]] float LevelUpValueMultiplier() const;

    float cycleTime = 0; // seconds
    int minimumOfflineTime = 0;
    int maximumOfflineTime = 0;
    int maximumManagedOfflineTime = 0;
    double offlineAdvertMultiplier = 0;
    double levelUpAdvertMultiplier = 0;
    double bankCollectAdvertMultiplier = 3;
    int minimumOpportunityLockout = 0;
    int levelUpValueTime = 0;
    bool useWorldId = false; // world rows' ids, not indexes, end the save keys
    double crossPromotionDuration = 60;
    double graduationEarnMultiplier = 0.1;
    double entryValue = 0; // pay per recruit entering
    float busArrivalTime = 7.8f;
    float busExitTime = 8;
    int hardCurrencyToAircrewRate = 0; // hard currency per aircrew member
    int hardCurrenyToTimeRate = 0;     // hard currency per ten seconds of delivery time
    int spinsPerDay = 3;
    int spinRewardMultiplier = 2;
    float contructionTimeBase = 1;     // seconds
    int contstructionTimeCostBase = 1; // hard currency
    double surveyHardCurrencyReward = 500;
    float warMatchedOddBonus = 0;
    float warScalingOddsCap = 0;
    float warDeltaAtScalingCap = 0;
    double warScalingOddsExponent = 0;
    double dispatchRefreshTime = 0;

private:
    static void Describe(Engine::TypeBuilder<MetaDataStorageIdleGlobals>& type);
};

} // namespace Template
