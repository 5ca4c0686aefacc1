/*
 * Checks what wars and missions pay: the multiplier that grows with repeated wins, and the
 * currency for a single mission. The multiplier is cached apart from the completed-war lists, so
 * resetting one does not reset the other.
 */
#include "WarFixture.h"

namespace {

using namespace WarTests;

class WarRewards : public WarTest {};

TEST_F(WarRewards, RepeatedCompletionsAddADiminishedRewardDownToTheFloor) {
    WarManager& manager = Start(TwoWars());
    EXPECT_FLOAT_EQ(manager.DominationRewardMultiplier(), 1.0f);
    War& w1 = manager.GetWarById("w1");
    for (std::size_t n = 0; n < 6; ++n) {
        manager.StartWar("w1");
        w1.GetMissionById(MissionId::M_Cap_City_01, "area_1", 0).SetState(MissionState::AtMission);
        manager.WarComplete();
        // The total goes 1.5, 1.9, 2.3 and on to 3.5: the first win adds 0.5, each later one 0.4.
        // The current run's own multiplier falls 1.5, 1.4, 1.3 and then stays at 1.2.
        EXPECT_FLOAT_EQ(manager.DominationRewardMultiplier(), 1.0f + 0.5f * (n + 1) - 0.1f * n) << n + 1;
        EXPECT_FLOAT_EQ(manager.CurrentRunRewardMultiplier(), std::max(1.5f - 0.1f * n, 1.2f)) << n + 1;
    }
    EXPECT_FLOAT_EQ(manager.DominationRewardMultiplier(), 3.5f);
}

TEST_F(WarRewards, AMissionPaysSoftCurrencyOrElseItsHardReward) {
    WarData data = TwoWars();
    // With no soft value the city falls through to its hard reward, while the recon mission pays
    // soft currency and leaves the hard balance untouched.
    data.missions[1].secondsWorthOfValue = 0;
    data.missions[1].hardCurrencyReward = 7;
    WarManager& manager = Start(data);
    manager.StartWar("w1");
    manager.CheckForMissionReward(manager.CurrentWar()->GetMissionById(MissionId::M_Rec_Low_01, "area_1", 0));
    EXPECT_DOUBLE_EQ(services.currency, 300);
    EXPECT_DOUBLE_EQ(services.hardCurrency, 0);
    manager.CheckForMissionReward(
        manager.CurrentWar()->GetMissionById(MissionId::M_Cap_City_01, "area_1", 0));
    EXPECT_DOUBLE_EQ(services.hardCurrency, 7);
}

TEST_F(WarRewards, TheTutorialsResetKeepsTheCachedMultiplierUntilTheNextCompletion) {
    WarManager& manager = Start(TwoWars());
    manager.StartWar("w1");
    manager.WarComplete();
    ASSERT_FLOAT_EQ(manager.DominationRewardMultiplier(), 1.5f);
    manager.ResetCurrentWar();
    EXPECT_FLOAT_EQ(manager.DominationRewardMultiplier(), 1.5f);
    EXPECT_TRUE(manager.CompletedWarList().empty()) << "the lists are read again";
    // Only dropping the cache makes the multiplier be worked out again, now from the emptied list,
    // which gives 1.
    manager.ResetDominationCache();
    EXPECT_FLOAT_EQ(manager.DominationRewardMultiplier(), 1.0f);
}

} // namespace
