/*
 * Binds the single row of global tuning values to its columns and derives the level-up multiplier
 * from two of them. The multiplier is computed on each call and not stored, so it follows any
 * change to the row.
 */
#include "idle/rows/MetaDataStorageIdleGlobals.h"

#include "engine/types/Register.h"

namespace Template {

std::string MetaDataStorageIdleGlobals::GetDisplayName(int,
                                                       const std::vector<Torvane::DataStorageNode*>&) const {
    // A fixed label is enough, as the sheet has one row.
    return "Globals";
}

float MetaDataStorageIdleGlobals::LevelUpValueMultiplier() const {
    // cycleTime is a float, so the fraction is kept: a levelUpValueTime of 90 over a cycleTime of
    // 4 gives 22.5. The row must supply a nonzero cycleTime first, since the member starts at 0.
    return static_cast<float>(levelUpValueTime) / cycleTime;
}

void MetaDataStorageIdleGlobals::Describe(Engine::TypeBuilder<MetaDataStorageIdleGlobals>& type) {
    using Row = MetaDataStorageIdleGlobals;
    // The strings repeat the members' spelling exactly, including hardCurrenyToTimeRate,
    // contructionTimeBase and contstructionTimeCostBase. Sheet columns and these strings have to
    // agree, so a respelling must be made on both sides. Several members, such as spinsPerDay at
    // 3, start with a usable value, while others start at 0.
    type.Field("cycleTime", &Row::cycleTime)
        .Field("minimumOfflineTime", &Row::minimumOfflineTime)
        .Field("maximumOfflineTime", &Row::maximumOfflineTime)
        .Field("maximumManagedOfflineTime", &Row::maximumManagedOfflineTime)
        .Field("offlineAdvertMultiplier", &Row::offlineAdvertMultiplier)
        .Field("levelUpAdvertMultiplier", &Row::levelUpAdvertMultiplier)
        .Field("bankCollectAdvertMultiplier", &Row::bankCollectAdvertMultiplier)
        .Field("minimumOpportunityLockout", &Row::minimumOpportunityLockout)
        .Field("levelUpValueTime", &Row::levelUpValueTime)
        .Field("useWorldId", &Row::useWorldId)
        .Field("crossPromotionDuration", &Row::crossPromotionDuration)
        .Field("graduationEarnMultiplier", &Row::graduationEarnMultiplier)
        .Field("entryValue", &Row::entryValue)
        .Field("busArrivalTime", &Row::busArrivalTime)
        .Field("busExitTime", &Row::busExitTime)
        .Field("hardCurrencyToAircrewRate", &Row::hardCurrencyToAircrewRate)
        .Field("hardCurrenyToTimeRate", &Row::hardCurrenyToTimeRate)
        .Field("spinsPerDay", &Row::spinsPerDay)
        .Field("spinRewardMultiplier", &Row::spinRewardMultiplier)
        .Field("contructionTimeBase", &Row::contructionTimeBase)
        .Field("contstructionTimeCostBase", &Row::contstructionTimeCostBase)
        .Field("surveyHardCurrencyReward", &Row::surveyHardCurrencyReward)
        .Field("warMatchedOddBonus", &Row::warMatchedOddBonus)
        .Field("warScalingOddsCap", &Row::warScalingOddsCap)
        .Field("warDeltaAtScalingCap", &Row::warDeltaAtScalingCap)
        .Field("warScalingOddsExponent", &Row::warScalingOddsExponent)
        .Field("dispatchRefreshTime", &Row::dispatchRefreshTime);
}

} // namespace Template

VANTREL_REGISTER(Template::MetaDataStorageIdleGlobals)
