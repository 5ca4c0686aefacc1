/*
 * Reads small CSV sheets into the typed rows of the idle economy and checks what the rows give
 * back: defaults for columns left out, names matched to enums, and texts built from several
 * columns. Each test hands its own sheets to Start() and must do so before it asks for rows;
 * sheets it does not name come from the fixture, which is why a test can read rows it never wrote.
 * The rows are reached through Rows() or the economy's own accessors.
 */
#include "data/rows/DataStorage.h"
#include "idle/IdleEconomyTest.h"
#include "idle/rows/MetaDataStorageIdleAchievements.h"
#include "idle/rows/MetaDataStorageIdleAreasModifier.h"
#include "idle/rows/MetaDataStorageIdleDailyReward.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"
#include "idle/rows/MetaDataStorageIdleRewardedVideo.h"
#include "idle/rows/MetaDataStorageIdleUpgrade.h"

#include <gtest/gtest.h>

namespace {

using namespace Template;

class IdleRows : public IdleTest::Economy {
protected:
    // Gives the rows of type T in the order of their sheet, as pointers into the economy's
    // storage. They are usable after Start().
    template <typename T>
    std::vector<T*> Rows() const {
        return economy->MetaDataStorage().GetDataStorage<T>();
    }
};

// Multipliers default to 1, so a sheet without the column leaves a price or rate as it is; a
// default of 0 would wipe it out.
TEST_F(IdleRows, ColumnsLeftOutKeepTheirNeutralDefaults) {
    Start({{"Areas", "areaId,cost\nArea_Simulator,0\n"},
           {"Globals", "cycleTime,levelUpValueTime\n7,10\n"},
           {"Worlds", "world,initialCurrency\nBase,100\n"}});
    const MetaDataStorageIdleAreasModifier& area = *Rows<MetaDataStorageIdleAreasModifier>().front();
    EXPECT_EQ(area.productCurve, MetaDataStorageIdleAreasModifier::ProductCurve::Product);
    EXPECT_EQ(area.processingRateMultiplier, 1);
    EXPECT_EQ(area.productValueMultiplier, 1);
    EXPECT_EQ(area.processingCapacity1Max, 1);
    EXPECT_EQ(area.constructionTimeMultiplier, 1);
    const MetaDataStorageIdleGlobals& globals = economy->Globals();
    EXPECT_EQ(globals.spinsPerDay, 3);
    EXPECT_EQ(globals.surveyHardCurrencyReward, 500);
    EXPECT_FLOAT_EQ(globals.busArrivalTime, 7.8f);
    // The value is levelUpValueTime over cycleTime, 10 / 7 or about 1.43. The comparison is exact,
    // so a division in double precision would differ in the last digits and fail.
    EXPECT_EQ(globals.LevelUpValueMultiplier(), 10.0f / 7.0f) << "in single precision";
    const MetaDataStorageIdleWorld& world = *economy->GetWorld(0);
    EXPECT_EQ(world.currencyPrefix, "$");
    EXPECT_EQ(world.hardCurrencyPrefix, "£");
    EXPECT_EQ(world.bonusCurrencyPrefix, "£");
    EXPECT_EQ(world.inputRateCostMultiplier, 1);
    // The sheet gives the world no separate display name, and the label is its id.
    EXPECT_EQ(world.GetDisplayName(0, {}), "Base");
}

// Each row's rewardType is tried against two vocabularies, upgrades and modifiers. A getter
// returns false when the name is not in its own, and the identifier getter answers only for a name
// found in neither, such as currency. ProductValue is a modifier, ProcessingRate an upgrade, and
// HangarDeliveryTime both.
TEST_F(IdleRows, ARewardsTargetIsAKindAModifierOrElseAnIdentifier) {
    Start({{"Daily",
            "id,type,level,rewardType,multiplier1,duration\n"
            "a,Coins,1,currency,300,0\nb,Chest,2,ProductValue,2,600\nc,Chest,3,ProcessingRate,1.5,600\n"
            "d,Gems_,3,HangarDeliveryTime,5,0\n"}});
    const std::vector<MetaDataStorageIdleDailyReward*> rows = Rows<MetaDataStorageIdleDailyReward>();
    ASSERT_EQ(rows.size(), 4u);
    std::string text;
    IdleUpgrade kind{};
    IdleModifier modifier{};
    EXPECT_TRUE(rows[0]->GetType1Identifier(text));
    EXPECT_EQ(text, "currency");
    EXPECT_FALSE(rows[0]->GetType1Upgrade(kind));
    EXPECT_TRUE(rows[1]->GetType1Modifier(modifier));
    EXPECT_EQ(modifier, IdleModifier::ProductValue);
    EXPECT_FALSE(rows[1]->GetType1Identifier(text));
    EXPECT_TRUE(rows[2]->GetType1Upgrade(kind));
    EXPECT_EQ(kind, IdleUpgrade::ProcessingRate);
    EXPECT_TRUE(rows[3]->GetType1Upgrade(kind)) << "a name of both vocabularies sets both";
    EXPECT_TRUE(rows[3]->GetType1Modifier(modifier));
    // The type column is matched by the enumerator's spelling, trailing underscore included.
    EXPECT_EQ(rows[3]->type, ::Game::DailyCellType::Gems_);
    EXPECT_EQ(rows[1]->duration, 600);
    EXPECT_EQ(rows[0]->GetDisplayName(0, {}), "a");
}

TEST_F(IdleRows, OffersNameTheirPlacementAndRowsTheirLevel) {
    Start({{"Videos", "type,offerDuration,duration,lockout,multiplier\nCrateSoft,30,0,120,2.5\n"},
           {"Achievements",
            "achievementID,condition,areaId,amount,amountType\nbuild_gym,areabuilt,Area_Gym,1,boolean\n"}});
    const MetaDataStorageIdleRewardedVideo& crate = *Rows<MetaDataStorageIdleRewardedVideo>().front();
    // The placement is the kind's name in lower case with _boost added.
    EXPECT_EQ(crate.Placement(), "cratesoft_boost");
    // The text takes its multiplier, 2.5, and its seconds, 0, from the row. The seconds are the
    // effect's duration, not the 30 of offerDuration or the 120 of lockout.
    EXPECT_EQ(crate.GetDisplayName(0, {}), "CrateSoft boost x2.5 0s");
    const MetaDataStorageIdleAchievements& achievement = *Rows<MetaDataStorageIdleAchievements>().front();
    EXPECT_EQ(achievement.amountType, Achievements::AmountType::boolean);
    EXPECT_EQ(achievement.areaId, AreaId::Area_Gym);
    EXPECT_EQ(Rows<MetaDataStorageIdleInputRate>().front()->GetDisplayName(2, {}), "Level 2");
    EXPECT_EQ(Rows<MetaDataStorageIdleInput3Modifier>()[1]->GetDisplayName(1, {}), "Gate_02");
    EXPECT_EQ(economy->ZoneList().front()->GetDisplayName(0, {}), "Zone 0");
}

} // namespace
