/*
 * Checks how areas, zones and the world are opened and selected, and what is refused. Areas and
 * zones open one after the other for a price; the order and the balance are tested before anything
 * changes. A successful area purchase moves the balance, stores a flag and a time, logs the
 * spending and tells the listeners. The tests compare balance, save and announcements after each
 * step, so they also fix the order in which these become visible.
 */
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "idle/IdleEconomyTest.h"
#include "idle/rows/MetaDataStorageIdleAreasModifier.h"

#include <gmock/gmock.h>

namespace {

using IdleTest::Economy;
using Template::AreaId;
using State = Template::IdleTemplateGameManager::AreaUnlockState;
using testing::ElementsAre;
using testing::HasSubstr;

class IdleUnlocks : public Economy {};

TEST_F(IdleUnlocks, ANewGameHasTheStopTheEntranceAndTheFreeAreasOpen) {
    Start();
    EXPECT_TRUE(economy->GetAreaUnlocked("BusStop"));
    EXPECT_TRUE(economy->GetAreaUnlocked(AreaId::Entrance));
    EXPECT_TRUE(economy->GetAreaUnlocked(AreaId::Area_Simulator));
    EXPECT_FALSE(economy->GetAreaUnlocked(AreaId::Area_Gym));
    // The last area is the furthest one unlocked in the table, not the last row; it moves on to
    // Area_Gym once that is bought in the next test.
    EXPECT_EQ(economy->GetLastArea()->areaId, AreaId::Area_Simulator);
}

TEST_F(IdleUnlocks, AreasUnlockInTableOrderForTheirPrice) {
    Start();
    economy->SetCurrency(1000);
    EXPECT_EQ(economy->CanUnlockArea("Area_Gym", false), State::CanUnlock);
    EXPECT_EQ(economy->CanUnlockArea("Area_PistolRange", false), State::PreviousLocked);
    // The flag leaves out the price but not the order: while Area_Gym is locked, Area_PistolRange
    // stays closed either way.
    EXPECT_EQ(economy->CanUnlockArea("Area_PistolRange", true), State::PreviousLocked);
    // An unknown name gets an ordinary refusal here, whereas GetArea throws for it.
    EXPECT_EQ(economy->CanUnlockArea("Area_Gyroscope", true), State::PreviousLocked) << "not in the table";
    std::vector<std::string> heard;
    economy->CurrencyHasChanged.Subscribe(
        [&](double, double to) { heard.push_back(std::to_string(int(to))); });
    economy->AreaHasUnlocked.Subscribe([&](const std::string& name) { heard.push_back(name); });
    economy->UnlockArea("Area_Gym");
    // The price of 500 has left the balance of 1000 before the area is announced, so an
    // AreaHasUnlocked listener can read the new balance.
    EXPECT_THAT(heard, ElementsAre("500", "Area_Gym"));
    EXPECT_TRUE(Save().GetBoolean("IdleGameManager_IdleGameManager_AreaUnlocked__Area_Gym_0", false));
    EXPECT_FALSE(
        Save().GetString("IdleGameManager_IdleGameManager_AreaUnlockedTime__Area_Gym_0", "").empty());
    EXPECT_THAT(Events().front(),
                HasSubstr("FlowType=Sink ItemType=AreaUnlocked ItemID=Area_Gym Amount=500"));
    // The order is now satisfied, so the remaining 500 becomes the obstacle, and it vanishes when
    // the price is left out.
    EXPECT_EQ(economy->CanUnlockArea("Area_PistolRange", false), State::TooExpensive);
    EXPECT_EQ(economy->CanUnlockArea("Area_PistolRange", true), State::CanUnlock);
    EXPECT_EQ(economy->GetLastArea()->areaId, AreaId::Area_Gym);
}

TEST_F(IdleUnlocks, AnUnlockThatCannotBePaidOrWasDoneFailsBeforeAnyChange) {
    Start();
    // One below the price of 500, the closest whole amount that must be refused.
    economy->SetCurrency(499);
    try {
        economy->UnlockArea("Area_Gym");
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Insufficient currency to unlock area: Area_Gym: have: 499: require: 500");
    }
    EXPECT_FALSE(economy->GetAreaUnlocked(AreaId::Area_Gym));
    // With plenty of money the refusal can only come from the area being open already. The balance
    // check at the end shows that nothing was charged for the attempt.
    economy->SetCurrency(1e6);
    try {
        economy->UnlockArea("Area_Simulator");
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Area Area_Simulator is already unlocked");
    }
    EXPECT_EQ(economy->Currency(), 1e6);
}

TEST_F(IdleUnlocks, ConstructionTimeAndRushCostScaleWithTheArea) {
    Start({{"Areas", "areaId,cost,constructionTimeMultiplier\nArea_Simulator,0,1\nArea_Gym,500,3\n"}});
    // The sheet above gives Area_Gym a multiplier of 3: the build time of 180 is 3 times 60 and
    // the rush cost of 15 is 3 times 5.
    EXPECT_EQ(economy->GetAreaBuildTime(AreaId::Area_Gym), 180);
    EXPECT_EQ(economy->GetAreaBuildRushCost(AreaId::Area_Gym), 15);
}

TEST_F(IdleUnlocks, ZonesUnlockAfterTheirPredecessorAndSelectingOneIsAnnounced) {
    Start({{"Zones", "cost\n0\n1000\n2000\n"}});
    EXPECT_TRUE(economy->GetZoneUnlocked(0));
    // Asking about a zone that is already open throws instead of returning false, so callers
    // should check GetZoneUnlocked first.
    EXPECT_THROW((void)economy->CanUnlockZone(0, true), Engine::InvalidOperationError);
    EXPECT_FALSE(economy->CanUnlockZone(2, true)) << "zone 1 is still locked";
    // Here the order is fine, but the opening balance does not cover the price of 1000.
    EXPECT_FALSE(economy->CanUnlockZone(1, false));
    EXPECT_THROW(economy->SelectZone(1), Engine::InvalidOperationError);
    economy->SetCurrency(1000);
    EXPECT_TRUE(economy->CanUnlockZone(1, false));
    std::vector<std::pair<int, int>> changes;
    economy->ZoneHasChanged.Subscribe([&](int from, int to) { changes.emplace_back(from, to); });
    economy->UnlockZone(1);
    // A balance equal to the price is enough and ends at exactly 0.
    EXPECT_EQ(economy->Currency(), 0);
    EXPECT_THROW(economy->UnlockZone(1), Engine::InvalidOperationError);
    economy->SelectZone(1);
    // Selecting the current zone again is not filtered out: listeners hear a change from 1 to 1
    // and must cope with equal values.
    economy->SelectZone(1);
    EXPECT_THAT(changes, ElementsAre(std::pair{0, 1}, std::pair{1, 1}));
    EXPECT_EQ(economy->Zone(), 1);
}

TEST_F(IdleUnlocks, OnlyWorldZeroCanBeSelectedAndSelectingItRereadsTheSoftBalance) {
    Start();
    EXPECT_EQ(economy->Currency(), 100);
    try {
        economy->SelectWorld(1);
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Multiple world supoort has been disabled");
    }
    Save().SetDouble("PurchaseManager_Currency_CurrencyType.Soft", 321); // behind the cache's back
    EXPECT_EQ(economy->Currency(), 100);
    int worlds = 0;
    economy->WorldHasChanged.Subscribe([&](int, int) { ++worlds; });
    // Selecting world 0 is announced even though it was in use already, and it drops the balance
    // held in memory, so the next read finds the 321 in the save.
    economy->SelectWorld(0);
    EXPECT_EQ(worlds, 1);
    EXPECT_EQ(economy->Currency(), 321);
}

} // namespace
