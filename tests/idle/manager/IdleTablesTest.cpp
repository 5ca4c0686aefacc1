/*
 * Checks what the economy reads out of its tables and the save: levels and their caps, save keys,
 * display texts, areas and gates. Each test calls Start before it uses the economy. Many then
 * write levels straight into the save under literal keys and ask the economy for the result, so a
 * changed key format breaks them just as a changed cap does. Stored values are not trusted as they
 * stand: they are brought into the table's range when read.
 */
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "idle/IdleEconomyTest.h"
#include "idle/rows/MetaDataStorageIdleAreasModifier.h"
#include "idle/rows/MetaDataStorageIdleUpgrade.h"

#include <gmock/gmock.h>

namespace {

using IdleTest::Economy;
using Template::AreaId;
using Template::IdleUpgrade;

class IdleTables : public Economy {};

TEST_F(IdleTables, LevelsAreRowIndexesCappedByTheTableAndTheAreasMaximum) {
    Start();
    // Levels count from 0, so a highest level of 4 means five rows.
    EXPECT_EQ(economy->GetMaximumUpgradeLevel(IdleUpgrade::ProcessingCapacity1), 4);
    EXPECT_EQ(economy->GetMaximumUpgradeLevel(IdleUpgrade::ProcessingCapacity1, std::string("Area_Gym")), 2)
        << "an area maximum of 3 allows levels 0 to 2";
    EXPECT_EQ(economy->GetMaximumUpgradeLevel(IdleUpgrade::ProcessingRate, std::string("Area_Gym")), 1);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate), 0);
    // One stored 9 is read through two overloads: by AreaId it comes back as the area's 2, by
    // string as the table's 4. For an area with a maximum of its own the two forms are not
    // interchangeable.
    Save().SetInt("IdleGameManager_ProcessingCapacity1_Area_Gym_0_0", 9);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1, AreaId::Area_Gym), 2);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1, std::string("Area_Gym")), 4)
        << "this form caps with the kind's own maximum";
    EXPECT_EQ(Save().GetInt("IdleGameManager_ProcessingCapacity1_Area_Gym_0_0", 0), 9)
        << "the stored level stays";
    Save().SetInt("IdleGameManager_InputRate_0_0", -3); // a damaged save
    // Reading limits the level from below too, so -3 counts as level 0, the first row.
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate), 0);
    EXPECT_EQ(economy->GetGatesCap(), 2);
    EXPECT_THROW((void)economy->GetMaximumUpgradeLevel(IdleUpgrade::HangarCapacity), Engine::KeyNotFoundError)
        << "the game registers the hangar kinds";
}

TEST_F(IdleTables, AStoredLevelBeyondAShortenedTableStillPricesAndPays) {
    Start();
    Save().SetInt("IdleGameManager_Product_Area_Simulator_0_0", 40);
    Save().SetInt("IdleGameManager_PremiumProductMultiplier_Area_Simulator_0_0", 40);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::Product, AreaId::Area_Simulator), 2);
    // Both stored levels of 40 lie far past their tables, yet the price comes out as 14 * 2 = 28
    // instead of failing on a missing row.
    EXPECT_EQ(economy->GetProductValue("Area_Simulator"), 14 * 2);
    // With true the price is left out of the question, so the refusal rests on the level alone.
    EXPECT_FALSE(economy->CanUpgrade(IdleUpgrade::Product, AreaId::Area_Simulator, true));
}

TEST_F(IdleTables, SaveKeysNameTheKindTheAreaTheWorldAndTheZone) {
    Start();
    EXPECT_EQ(economy->GetUpgradeLevelKey(IdleUpgrade::InputRate, 0, 0), "IdleGameManager_InputRate_0_0");
    EXPECT_EQ(economy->GetUpgradeLevelKey(IdleUpgrade::Product, AreaId::Area_Gym, 0, 0),
              "IdleGameManager_Product_Area_Gym_0_0");
    // The last two arguments end the key in the order they are passed: world 0 and zone 1 give
    // "_0_1".
    EXPECT_EQ(economy->GetUpgradeLevelKey(IdleUpgrade::HangarCapacity, std::string("Hangar_3"), 0, 1),
              "IdleGameManager_HangarCapacity_Hangar_3_0_1");
    // The repeated prefix here and the double underscore in the area keys are part of the stored
    // names. Tidying them up would leave flags in existing saves unread.
    EXPECT_EQ(economy->GetZoneUnlockedKey(1, 0), "IdleGameManager_IdleGameManager_ZoneUnlocked_1_0");
    EXPECT_EQ(economy->GetAreaUnlockedKey(AreaId::Area_Gym, 0),
              "IdleGameManager_IdleGameManager_AreaUnlocked__Area_Gym_0");
    EXPECT_EQ(economy->GetAreaUnlockedTimeKey("Area_Gym", 0),
              "IdleGameManager_IdleGameManager_AreaUnlockedTime__Area_Gym_0");
    EXPECT_EQ(economy->GetCurrencyKey(0), "IdleGameManager_SoftCurrency_0");
    EXPECT_EQ(economy->GetDeferredHardCurrencyKey(0), "IdleGameManager_DeferredHardCurrency_0");
}

TEST_F(IdleTables, WorldsKeyedByIdEndTheKeyWithTheirId) {
    Start({{"Globals", "cycleTime,useWorldId\n20,true\n"},
           {"Worlds", "world,id,initialCurrency\nBase,WID,100\n"}});
    // The id takes the place of "_0" for the world and follows the kind without an underscore:
    // InputRate, then WID, then "_0" for the zone.
    EXPECT_EQ(economy->GetUpgradeLevelKey(IdleUpgrade::InputRate, 0, 0), "IdleGameManager_InputRateWID_0");
    // The Worlds sheet passed above has a single row, so index 1 is already out of range.
    EXPECT_THROW((void)economy->GetKeySuffix(1), Engine::IndexOutOfRangeError);
}

TEST_F(IdleTables, ResetsDeleteTheLevelWithoutAnEvent) {
    Start();
    int events = 0;
    // Subscribed before the save is filled, so the count of 0 at the end covers the direct writes
    // as well as the resets.
    economy->UpgradeHasChangedLevel.Subscribe([&](IdleUpgrade, int) { ++events; });
    Save().SetInt("IdleGameManager_InputRate_0_0", 2);
    Save().SetInt("IdleGameManager_Product_Area_Gym_0_0", 2);
    Save().SetBoolean("IdleGameManager_IdleGameManager_AreaUnlocked__Area_Gym_0", true);
    economy->ResetUpgrade(IdleUpgrade::InputRate);
    economy->ResetUpgrade(IdleUpgrade::Product, AreaId::Area_Gym);
    economy->ResetBuildingUnlocked(AreaId::Area_Gym);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate), 0);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::Product, AreaId::Area_Gym), 0);
    EXPECT_FALSE(economy->GetAreaUnlocked(AreaId::Area_Gym));
    EXPECT_EQ(events, 0);
}

TEST_F(IdleTables, DisplayNamesMilestonesAndMultipliersFollowTheCurrentLevel) {
    Start();
    EXPECT_EQ(economy->GetUpgradeLevelDisplayName(IdleUpgrade::Product, std::string("Area_Gym")), "Rookie");
    // The stored level 0 is shown to the player as 1.
    EXPECT_EQ(economy->GetUpgradeLevelDisplay(IdleUpgrade::Product, "Area_Gym"), 1);
    EXPECT_EQ(economy->GetMilestones(IdleUpgrade::Product, AreaId::Area_Gym), (std::pair{0, 2}));
    Save().SetInt("IdleGameManager_Product_Area_Gym_0_0", 1);
    EXPECT_EQ(economy->GetUpgradeLevelDisplayName(IdleUpgrade::Product, std::string("Area_Gym")),
              std::nullopt)
        << "an empty name is no name";
    Save().SetInt("IdleGameManager_Product_Area_Gym_0_0", 2);
    EXPECT_EQ(economy->GetUpgradeLevelDisplayMultiplier(IdleUpgrade::Product, "Area_Gym"), "2.00");
    EXPECT_EQ(economy->GetUpgradeLevelDisplayMultiplierDouble(IdleUpgrade::InputRate, "BusStop"), 0);
    // Level 2 is stored by now, but passing 0 gives the same pair as the reading at level 0 above.
    EXPECT_EQ(economy->GetMilestones(IdleUpgrade::Product, "Area_Gym", 0), (std::pair{0, 2}));
    std::string subtitle;
    // The text is filled in even though the call returns false, so false does not mean that the
    // argument was left alone.
    EXPECT_FALSE(economy->GetUpgradeSubtitle(IdleUpgrade::InputRate, subtitle));
    EXPECT_EQ(subtitle, "loc_idle_level_prefix_inputrate");
}

TEST_F(IdleTables, AreasAndGatesAreFoundByNameInTableOrder) {
    Start();
    EXPECT_EQ(economy->GetAreas(),
              (std::vector<std::string>{"Area_Simulator", "Area_Gym", "Area_PistolRange"}));
    EXPECT_EQ(economy->GetArea(AreaId::Area_Gym).cost, 500);
    EXPECT_EQ(economy->GetGateModifier("Gate_02")->inputRateCost, 12);
    // An unknown gate name gives null, while an unknown area name throws, so callers have to
    // handle the two lookups differently.
    EXPECT_EQ(economy->GetGateModifier("Gate_03"), nullptr);
    // Comparing addresses shows that index and name lead to the same row and not to two copies;
    // index 1 is the second gate.
    EXPECT_EQ(&economy->GetGateModifier(1), economy->GetGateModifier("Gate_02"));
    EXPECT_THROW((void)economy->GetArea("Area_Gyroscope"), Engine::KeyNotFoundError);
}

TEST_F(IdleTables, AKindRegisteredTwiceIsRefused) {
    Start();
    EXPECT_THROW(economy->AddUpgrade<Template::MetaDataStorageIdleInputRate>(IdleUpgrade::InputRate),
                 Engine::DuplicateKeyError);
    economy->AddUpgrade<Template::MetaDataStorageIdleHangarCapacity>(IdleUpgrade::HangarCapacity);
    // The maximum is the row count less one, so an empty sheet gives -1 and code using it as a row
    // index must rule that out.
    EXPECT_EQ(economy->GetMaximumUpgradeLevel(IdleUpgrade::HangarCapacity), -1) << "a sheet without rows";
}

} // namespace
