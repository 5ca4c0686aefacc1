#include "data/save/SaveGameManager.h"
#include "engine/object/SceneObject.h"
#include "game/offers/RVVehicle.h"
#include "idle/rows/MetaDataStorageIdleDailyReward.h"
#include "idle/support/IdleManagerFixture.h"

#include <set>

namespace {

using Manager = Template::IdleTemplateGameManager;

/// Ten slots with the draw's rules in view: slot 2 may not repeat slot 1's coin family, slot 3 must
/// take its first gem row, slot 4 has nothing the rule allows, slot 6 is outside slot 1's window,
/// slot 8 has a gem row before it and draws freely. The chests of cell 6 (level 7) hold two buffs and
/// a coin reward.
constexpr const char* DailySheet = "id,type,level,rewardType,multiplier1,duration\n"
                                   "coins_01,Coins,1,currency,3600,0\n"
                                   "coins_02,Coins,2,currency,600,0\n"
                                   "aircrew_02,AirCr,2,aircrew,3,0\n"
                                   "chest_03,Chest,3,ProcessingRate,1.5,600\n"
                                   "gems__03a,Gems_,3,currency,7,0\n"
                                   "gems__03b,Gems_,3,currency,9,0\n"
                                   "coins_04,Coins,4,currency,900,0\n"
                                   "gems__05,Gems_,5,currency,5,0\n"
                                   "coins_06,Coins,6,currency,1200,0\n"
                                   "aircrew_07,AirCr,7,aircrew,4,0\n"
                                   "chestSpeed,Chest,7,ProcessingRate,1.5,600\n"
                                   "chestValue,Chest,7,ProductValue,2,600\n"
                                   "chestCoins,Chest,7,currency,100,0\n"
                                   "chest_08,Chest,8,ProcessingRate,1.5,600\n"
                                   "gems__08,Gems_,8,currency,11,0\n"
                                   "coins_09,Coins,9,currency,300,0\n"
                                   "coins_10,Coins,10,currency,1800,0\n";

class DailyRewardsTest : public IdleTest::IdleManagerFixture {
protected:
    DailyRewardsTest() {
        AddSheet("MetaDataStorageIdleDailyReward", DailySheet);
        AddSheet("MetaDataStorageIdleProcessingRate", "cost,display,time,multiplier\n0,1,10,0.1\n");
    }

    std::vector<std::string> ChosenIds() const {
        std::vector<std::string> ids;
        for (int index = 0; index < manager->GetDailyRewardCount(); ++index) {
            const Template::MetaDataStorageIdleDailyReward* row = manager->GetDailyRewardAtIndex(index);
            ids.push_back(row ? row->id : "");
        }
        return ids;
    }

    /// The ids each slot took over `draws` fresh draws.
    std::vector<std::set<std::string>> Draws(int draws) const {
        std::vector<std::set<std::string>> seen(Manager::DailyRewardSlotCount);
        for (int draw = 0; draw < draws; ++draw) {
            manager->ResetDailyRewards();
            const std::vector<std::string> ids = ChosenIds();
            for (std::size_t slot = 0; slot < ids.size(); ++slot)
                seen[slot].insert(ids[slot]);
        }
        return seen;
    }

    void TakeBuff(int slot, const std::string& id) const {
        const auto now = static_cast<int>(clock->UtcSeconds());
        if (slot == 1) {
            manager->SetChestBuff1(id);
            manager->SetChestBuff1StartEpoch(now);
        } else {
            manager->SetChestBuff2(id);
            manager->SetChestBuff2StartEpoch(now);
        }
    }

    Torvane::SaveGameManager& Save() const { return manager->SaveGameManager(); }
};

TEST_F(DailyRewardsTest, TheDayIsDrawnOnceAndKeptWithItsValuesUntilTheDayOfTheYearChanges) {
    Launch();
    EXPECT_FALSE(manager->HasDailyRewardValuesBeenSetUp());
    manager->SetDailyVideosWatched(4);
    manager->SetupDailyRewardValues();
    ASSERT_EQ(manager->GetDailyRewardCount(), 10);
    for (int index = 0; index < 10; ++index)
        EXPECT_EQ(manager->GetDailyRewardAtIndex(index)->level, index + 1);
    EXPECT_EQ(manager->GetDailyDaySaved(), 318) << "14 November";
    EXPECT_EQ(manager->GetDailyVideosWatched(), 0) << "a new day's count starts again";

    const std::vector<std::string> drawn = ChosenIds();
    Save().SetDouble(Manager::GetDailyRewardValueKey(10, 0), 123);
    Quit();
    clock->Advance(3600); // still 14 November, local time
    Launch();
    manager->SetupDailyRewardValues();
    EXPECT_EQ(ChosenIds(), drawn);
    EXPECT_EQ(manager->GetDailyRewardValueAtIndex(10), 123) << "stored values are not priced again";

    Quit();
    clock->Advance(86400);
    Launch();
    manager->SetupDailyRewardValues();
    EXPECT_EQ(manager->GetDailyDaySaved(), 319);
    EXPECT_NE(manager->GetDailyRewardValueAtIndex(10), 123);
}

TEST_F(DailyRewardsTest, TheDrawKeepsItsRulesOfVarietyAndAlwaysEnds) {
    Launch();
    const std::vector<std::set<std::string>> seen = Draws(60);
    const std::vector<std::set<std::string>> expected = {
        {"coins_01"},
        {"aircrew_02"}, // coins_02 is of slot 1's family
        {"gems__03a"},  // no gem in slots 1 and 2: the first gem row, without a draw
        {"coins_04"},   // every row is refused, so the refused one is taken rather than none
        {"gems__05"},
        {"coins_06"}, // slot 6 is outside the window of slots 1 to 5
        {"aircrew_07", "chestCoins", "chestSpeed", "chestValue"},
        {"chest_08", "gems__08"}, // slot 5 holds a gem: drawn like any other
        {"coins_09"},
        {"coins_10"},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(DailyRewardsTest, CoinSlotsArePricedInSecondsOfOfflineEarningsAndPricedAgainOnRefresh) {
    Launch();
    manager->SetupDailyRewardValues();
    // One free area pays 5 a 20 s cycle: an hour is 900.
    EXPECT_EQ(manager->GetDailyRewardValueAtIndex(1), 900);
    EXPECT_EQ(manager->GetDailyRewardValueAtIndex(3), 7) << "other slots store their own number";
    manager->DebugUpgrade(Template::IdleUpgrade::Product, "Area_Simulator", 0, 0, 1); // 6 a product
    EXPECT_EQ(manager->GetDailyRewardValueAtIndex(1), 900);
    Save().DeleteKey(Manager::GetDailyRewardValueKey(3, 0));
    manager->RefreshDailyRewardValues();
    EXPECT_EQ(manager->GetDailyRewardValueAtIndex(1), 1080);
    EXPECT_EQ(manager->GetDailyRewardValueAtIndex(3), 0) << "no world holds a value to give";
}

TEST_F(DailyRewardsTest, AChestNeverYieldsASecondBuffOfTheActiveKindNorABuffIntoFullSlots) {
    Launch();
    manager->SetupDailyRewardValues();
    const auto draws = [&] {
        std::set<std::string> ids;
        for (int draw = 0; draw < 60; ++draw)
            ids.insert(manager->GetRandomChestReward(6)->id);
        return ids;
    };
    EXPECT_EQ(draws(), (std::set<std::string>{"aircrew_07", "chestSpeed", "chestValue", "chestCoins"}));
    TakeBuff(1, "chestSpeed");
    EXPECT_EQ(draws(), (std::set<std::string>{"aircrew_07", "chestValue", "chestCoins"}));
    TakeBuff(2, "chestValue");
    EXPECT_EQ(draws(), (std::set<std::string>{"chestCoins"})) << "currency rewards only";
}

// The buffs are announced, and they change the economy exactly as the gem items do.
TEST_F(DailyRewardsTest, AnActiveBuffChangesTheEconomyUntilItsSlotIsFreed) {
    Launch();
    int announced = 0, modifiers = 0;
    manager->DailyBuffHasChanged.Subscribe(manager->Token(), [&] { ++announced; });
    manager->GameModifierHasChanged.Subscribe(manager->Token(), [&] { ++modifiers; });
    EXPECT_EQ(manager->GetDailyRewardMultiplier(Template::IdleModifier::ProductValue), 1.0);
    EXPECT_EQ(manager->GetOfflineReward(3600), 900);

    TakeBuff(1, "chestValue");
    EXPECT_EQ(manager->GetDailyRewardMultiplier(Template::IdleModifier::ProductValue), 2.0);
    EXPECT_EQ(manager->GetOfflineReward(3600), 1800) << "the product is worth twice as much";
    TakeBuff(2, "chestSpeed");
    EXPECT_DOUBLE_EQ(manager->GetTime(Template::IdleUpgrade::ProcessingRate), 10 / 1.5)
        << "training is faster";
    EXPECT_GE(announced, 2);
    EXPECT_GE(modifiers, 2) << "the world is told to read its values again";

    manager->SetChestBuff1StartEpoch(0);
    EXPECT_EQ(manager->GetOfflineReward(3600), 900);
}

TEST_F(DailyRewardsTest, ACurrencyRewardLeftInABuffSlotIsFreedAtTheNextStart) {
    Launch();
    TakeBuff(1, "chestCoins");
    TakeBuff(2, "chestSpeed");
    Quit();
    Launch();
    EXPECT_EQ(manager->ChestBuff1StartEpoch(), 0);
    EXPECT_EQ(manager->ChestBuff1(), "");
    EXPECT_EQ(manager->ChestBuff2(), "chestSpeed") << "a buff keeps its slot";
}

// A buff taken from an older table holds no slot for good, and the chest draw goes on.
TEST_F(DailyRewardsTest, ABuffTheTableNoLongerHasIsFreedAtTheNextStart) {
    Launch();
    TakeBuff(1, "chestRetired");
    TakeBuff(2, "chestSpeed");
    Quit();
    Launch();
    EXPECT_EQ(manager->ChestBuff1StartEpoch(), 0);
    EXPECT_EQ(manager->ChestBuff1(), "");
    EXPECT_EQ(manager->ChestBuff2(), "chestSpeed");
    manager->InvokeBuffChanged();
    EXPECT_NE(manager->GetRandomChestReward(6), nullptr);
}

// The two buffs that the world reads itself: the ferry's extra seats and the faster walking.
TEST_F(DailyRewardsTest, TheFerryBuffBringsItsExtraRecruitsAndTheWalkingBuffSpeedsEveryoneUp) {
    AddSheet("MetaDataStorageIdleDailyReward", std::string(DailySheet) +
                                                   "chestSeats,Chest,9,rv_boatcapacity,5,600\n"
                                                   "chestWalk,Chest,9,walkspeed,1.5,600\n");
    AddSheet("MetaDataStorageIdleRewardedVideo",
             "type,offerDuration,duration,lockout,multiplier\nRecruitsCargo,30,0,120,20\n");
    Launch();
    auto& ferry = Engine::SceneObject::Create("Ferry").AddComponent<Game::RVFerry>();
    ferry.Setup(*manager);
    EXPECT_EQ(ferry.Amount(), 20);
    EXPECT_DOUBLE_EQ(manager->WalkSpeedMultiplier(), 1);
    TakeBuff(1, "chestSeats");
    TakeBuff(2, "chestWalk");
    EXPECT_EQ(ferry.Amount(), 25);
    EXPECT_DOUBLE_EQ(manager->WalkSpeedMultiplier(), 1.5);
    manager->SetChestBuff1StartEpoch(0);
    EXPECT_EQ(ferry.Amount(), 20);
}

} // namespace
