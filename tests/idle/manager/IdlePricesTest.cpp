/*
 * Checks which factors enter each price, time, capacity and product value, and which are left out.
 * The tests start a game on small sheets, write levels into the save and compare the economy's
 * answer with the product written out by hand. The factors come from the level row, the gem items,
 * the area, the zone, the world and the game. Missing data gives a neutral value in some queries
 * and an exception in others, and the tests fix which is which.
 */
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "idle/IdleEconomyTest.h"
#include "idle/rows/MetaDataStorageIdleModifier.h"

#include <gtest/gtest.h>

namespace {

using IdleTest::Economy;
using Template::AreaId;
using Template::IdleModifier;
using Template::IdleUpgrade;

// A gem item on bus-rate prices, one on processing speed, one on the bus's seats.
const std::map<std::string, std::string> items{
    {"Items", "id,type1,type2\nbuscost,InputRateCost,\ntraining,ProcessingRate,\nseats,InputCapacity1,\n"},
    {"ItemLevels",
     "id,cost,multiplier,offset\nbuscost,0,1,0\nbuscost,5,0.8,0\ntraining,0,1,0\ntraining,5,1.25,0\n"
     "seats,0,1,0\nseats,5,1,3\n"},
    {"Worlds", "world,initialCurrency,inputRateCostMultiplier,productValueMultiplier\nBase,100,1.5,2\n"},
    {"BusRate", "cost,display,time,multiplier\n0,1,20,0.05\n60,2,19,0.06\n120,3,18,0.07\n100,4,17,0.08\n"},
};

class IdlePrices : public Economy {
protected:
    // Raises all three items to level 1 without paying: bus-rate prices x 0.8, processing speed x
    // 1.25 and three more seats.
    void BuyItems() {
        for (const char* id : {"buscost", "training", "seats"})
            Save().SetInt(std::string("IdleGameManager_HardCurrencyItemLevel_") + id, 1);
    }
};

TEST_F(IdlePrices, AWorldWidePriceTakesTheItemTheWorldAndTheGamesFactors) {
    Start(items);
    BuyItems();
    // Level 2 asks for the price of the row after it, index 3, which costs 100.
    Save().SetInt("IdleGameManager_InputRate_0_0", 2);
    // Widened to double, 0.8f is slightly more than 0.8. The expected price has to start from the
    // same single, and the EXPECT_NE below shows that the difference is visible.
    const double item = 0.8f; // an item's multiplier is a single
    EXPECT_DOUBLE_EQ(economy->GetUpgradeCost(IdleUpgrade::InputRate), 100 * item * 1.5);
    EXPECT_NE(economy->GetUpgradeCost(IdleUpgrade::InputRate), 100 * 0.8 * 1.5);
    economy->gameCost = 2;
    EXPECT_DOUBLE_EQ(economy->GetUpgradeCost(IdleUpgrade::InputRate), 100 * item * 1.5 * 2);
    // gameCost is still 2, but this form of the call does not apply it: 60 x 0.8 x 1.5 uses only
    // the row, the item and the world.
    EXPECT_DOUBLE_EQ(economy->GetUpgradeCost(IdleUpgrade::InputRate, "BusStop", 0), 60 * item * 1.5)
        << "the price after a given level, with the item's factor";
    Save().SetInt("IdleGameManager_InputRate_0_0", 3);
    EXPECT_THROW((void)economy->GetUpgradeCost(IdleUpgrade::InputRate), Engine::KeyNotFoundError)
        << "no row above the last level";
}

TEST_F(IdlePrices, APerAreaPriceTakesTheAreasFactorAndNoItem) {
    Start(items);
    // The items are bought on purpose, to show that the 0.8 of "buscost" does not reach a per-area
    // price.
    BuyItems();
    EXPECT_DOUBLE_EQ(economy->GetUpgradeCost(IdleUpgrade::Product, AreaId::Area_Gym), 10 * 8);
    EXPECT_DOUBLE_EQ(economy->GetUpgradeCost(IdleUpgrade::InputRate, std::string("BusStop")), 60 * 1.5)
        << "the bus stop has no area factor, and per-area prices take no gem factor";
    EXPECT_DOUBLE_EQ(economy->GetUpgradeCost(IdleUpgrade::Input3Rate, std::string("Gate_02")), 40 * 12);
    EXPECT_THROW((void)economy->GetUpgradeCost(IdleUpgrade::Input3Rate, std::string("Gate_05")),
                 Engine::KeyNotFoundError);
    EXPECT_THROW((void)economy->GetUpgradeCost(IdleUpgrade::PremiumProductMultiplier),
                 Engine::NotSupportedError);
}

TEST_F(IdlePrices, TimesDivideBySpeedAndItemsAndMissingRowsAreNeutral) {
    Start(items);
    BuyItems();
    // The area's speed 2 and the item's 1.25 both divide: 10 / 2 / 1.25 = 4. Without an area only
    // the item counts, which gives 8.
    EXPECT_DOUBLE_EQ(economy->GetTime(IdleUpgrade::ProcessingRate, "Area_Gym"), 10 / 2.0 / 1.25);
    EXPECT_DOUBLE_EQ(economy->GetTime(IdleUpgrade::ProcessingRate), 10 / 1.25);
    EXPECT_DOUBLE_EQ(economy->GetRate(IdleUpgrade::ProcessingRate, AreaId::Area_Gym), 0.1 * 1.25);
    // A missing row gives the largest double, or the largest int for a capacity, so it sets no
    // limit on anything compared with it.
    EXPECT_EQ(economy->GetRate(IdleUpgrade::OutputRate, AreaId::Area_Gym), 1.7976931348623157e308);
    EXPECT_EQ(economy->GetTime(IdleUpgrade::DeliveryRate), 1.7976931348623157e308);
    EXPECT_EQ(economy->GetCapacity(IdleUpgrade::DeliveryCapacity1), 2147483647);
    EXPECT_THROW((void)economy->GetRate(IdleUpgrade::HangarCapacity, AreaId::Area_Gym),
                 Engine::KeyNotFoundError)
        << "a kind nobody registered";
}

TEST_F(IdlePrices, CapacitiesAddTheItemsOffsetAndAreBoundByTheArea) {
    Start(items);
    BuyItems();
    EXPECT_EQ(economy->GetCapacity(IdleUpgrade::InputCapacity1, "BusStop"), 4 + 3);
    EXPECT_EQ(economy->GetNextLevelCapacity(IdleUpgrade::InputCapacity1), 5 + 3);
    Save().SetInt("IdleGameManager_InputCapacity1_0_0", 2);
    // Level 2 is the last row. A next capacity then reads as unlimited, whereas a next price
    // throws.
    EXPECT_EQ(economy->GetNextLevelCapacity(IdleUpgrade::InputCapacity1), 2147483647);
    EXPECT_EQ(economy->GetAreaProcessingCapacity(IdleUpgrade::Input3Capacity1, AreaId::Gate_01), 8);
    Save().SetInt("IdleGameManager_ProcessingCapacity1_Area_Gym_0_0", 4); // 5 stations in the table
    // Level 4 stands for 5 stations, but the area allows only 3 and the smaller number wins.
    EXPECT_EQ(economy->GetAreaProcessingCapacity(IdleUpgrade::ProcessingCapacity1, AreaId::Area_Gym), 3);
    EXPECT_EQ(economy->GetCapacity(IdleUpgrade::ProcessingCapacity1, IdleUpgrade::ProcessingCapacity2,
                                   "Area_Gym", 0, 0),
              1);
    EXPECT_THROW((void)economy->GetAreaProcessingCapacity(IdleUpgrade::Product, AreaId::Area_Gym),
                 Engine::ArgumentError);
}

TEST_F(IdlePrices, ProductValueMultipliesCurvePremiumItemAreaWorldAndGame) {
    Start({{"Items", "id,type1,type2\nearnings,ProductValue,ProductValue\n"},
           {"ItemLevels", "id,cost,multiplier,offset\nearnings,0,1,0\nearnings,5,1.5,0\n"},
           {"Worlds", "world,initialCurrency,productValueMultiplier\nBase,100,2\n"}});
    Save().SetInt("IdleGameManager_HardCurrencyItemLevel_earnings", 1);
    Save().SetInt("IdleGameManager_Product_Area_Gym_0_0", 1);
    Save().SetInt("IdleGameManager_PremiumProductMultiplier_Area_Gym_0_0", 1);
    // In the order of the test's name: curve 6, premium 2, item 1.5 x 1.5 because it fills both
    // slots, area 5, world 2. The game's own factor is 1 here, and the result is 270.
    EXPECT_DOUBLE_EQ(economy->GetProductValue("Area_Gym"), 6 * 2 * 2.25 * 5 * 2);
    EXPECT_EQ(economy->Yield(), 0) << "no zones, no yield";
}

TEST_F(IdlePrices, ZoneFactorsActOnlyWithTwoZonesAndRecordsRefuseWhatTheyLack) {
    Start({{"Zones", "cost,inputRateCostMultiplier\n0,3\n"}});
    // The sheet gives the only zone a factor of 3, yet 1 comes back, and GetZone returns false and
    // leaves the pointer null.
    EXPECT_EQ(economy->GetZoneCostMuliplier(IdleUpgrade::InputRate, 0), 1);
    Template::MetaDataStorageIdleZone* zone = nullptr;
    EXPECT_FALSE(economy->GetZone(0, zone));
    EXPECT_EQ(zone, nullptr);
    const Template::MetaDataStorageIdleModifier& world = *economy->GetWorld(0);
    // A capacity has no rate factor and a rate has no value factor, so both calls throw. The cost
    // query below answers a kind without a factor with the neutral 1.
    EXPECT_THROW((void)economy->GetModifierRateMuliplier(IdleUpgrade::InputCapacity1, world),
                 Engine::InvalidOperationError);
    EXPECT_THROW((void)economy->GetModifierValueMuliplier(IdleUpgrade::ProcessingRate, world),
                 Engine::InvalidOperationError);
    EXPECT_EQ(economy->GetModifierCostMuliplier(IdleUpgrade::HangarCapacity, world), 1);
}

TEST_F(IdlePrices, WithTwoZonesEachZonesFactorsAndUnlockedAreasYield) {
    Start({{"Zones", "cost,inputRateCostMultiplier\n0,1\n1000,3\n"}});
    EXPECT_EQ(economy->GetZoneCostMuliplier(IdleUpgrade::InputRate, 1), 3);
    // The key ends with the world and then the zone, so this is the bus stop's level in zone 1.
    // Level 1 leads to the 120 of the next row, times that zone's factor 3.
    Save().SetInt("IdleGameManager_InputRate_BusStop_0_1", 1);
    EXPECT_DOUBLE_EQ(economy->GetUpgradeCost(IdleUpgrade::InputRate, std::string("BusStop"), 0, 1), 120 * 3);
    // Only the free first area is open, in zone 0: value 5 x rate 0.1 x one station.
    EXPECT_DOUBLE_EQ(economy->Yield(), 5 * 0.1 * 1);
}

} // namespace
