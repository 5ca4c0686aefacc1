/*
 * Checks how the levels of items bought with gems turn into multipliers and offsets on the idle
 * economy. The tests start a game on the two item sheets, then either write levels straight into
 * the save or buy one through the economy, and ask the economy for the resulting factors. Queries
 * read the level from the save at the time of the call, so a level written after Start counts
 * without a restart.
 */
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "idle/IdleEconomyTest.h"
#include "idle/items/MetaDataStorageIdleHardCurrencyItem.h"

#include <gmock/gmock.h>

namespace {

using IdleTest::Economy;
using Template::IdleModifier;
using Template::IdleUpgrade;
using Template::MetaDataStorageIdleHardCurrencyItem;
using testing::HasSubstr;

// Two items on bus speed in slot 1 (only the first counts), one on bus speed in both slots, an
// identifier, and one whose slot names a kind although its text could read as an identifier.
const std::map<std::string, std::string> items{
    {"Items",
     "id,type1,type2\nfast,InputRate,\nfaster,InputRate,\ntwice,Input3Rate,Input3Rate\nwalk,walkspeed,\n"
     "seats,InputCapacity1,rv_boatcapacity\nhangar,HangarCapacity,\n"},
    {"ItemLevels",
     "id,cost,multiplier,offset\nfast,0,1,0\nfast,10,2,0\nfaster,0,5,0\ntwice,0,1,0\ntwice,4,1.5,0\n"
     "walk,0,1,0\nwalk,3,1.2,0\nseats,0,1,0\nseats,6,1,3\nhangar,0,1,0\nhangar,1,2,1\n"},
};

class HardCurrencyItems : public Economy {
protected:
    // Searches the economy's own list, so the caller owns nothing. An unknown id throws, which
    // makes a misspelt id fail the test at once.
    const MetaDataStorageIdleHardCurrencyItem& Item(const std::string& id) {
        for (const MetaDataStorageIdleHardCurrencyItem* item : economy->HardCurrencyItemList())
            if (item->id == id)
                return *item;
        throw Engine::KeyNotFoundError(id);
    }
    // Skips the purchase: no gems are spent and no level event is raised. The key has to match the
    // one that buying writes, which the buying test reads back.
    void SetLevel(const std::string& id, int level) {
        Save().SetInt("IdleGameManager_HardCurrencyItemLevel_" + id, level);
    }
};

TEST_F(HardCurrencyItems, ANewGameUsesEveryItemsFirstEntry) {
    Start(items);
    EXPECT_EQ(economy->HardCurrencyItemList().size(), 6u);
    EXPECT_EQ(Item("fast").LevelCount(), 2);
    EXPECT_EQ(economy->GetHardCurrencyItemLevel(Item("fast")), 0);
    EXPECT_EQ(economy->GetHardCurrencyMultiplier(IdleUpgrade::InputRate), 1)
        << "the first of two items counts";
    // No item names ProcessingRate, so the factor stays at the neutral 1; a missing offset is
    // likewise neutral at 0.
    EXPECT_EQ(economy->GetHardCurrencyMultiplier(IdleUpgrade::ProcessingRate), 1);
    EXPECT_EQ(economy->GetHardCurrencyOffset(IdleUpgrade::InputCapacity1), 0);
}

TEST_F(HardCurrencyItems, TargetsCombineTheFirstItemOfEachSlot) {
    Start(items);
    SetLevel("fast", 1);
    SetLevel("twice", 1);
    SetLevel("walk", 1);
    SetLevel("seats", 1);
    SetLevel("hangar", 1);
    EXPECT_EQ(economy->GetHardCurrencyMultiplier(IdleUpgrade::InputRate), 2);
    // The item names this kind in both slots, so its 1.5 is applied twice: 1.5 x 1.5 = 2.25.
    EXPECT_DOUBLE_EQ(economy->GetHardCurrencyMultiplier(IdleUpgrade::Input3Rate), 2.25) << "both slots count";
    EXPECT_FLOAT_EQ(static_cast<float>(economy->GetHardCurrencyMultiplier("walkspeed")), 1.2f);
    EXPECT_EQ(economy->GetHardCurrencyMultiplier("WalkSpeed"), 1) << "identifiers keep their case";
    EXPECT_EQ(economy->GetHardCurrencyOffset(IdleUpgrade::InputCapacity1), 3);
    EXPECT_EQ(economy->GetHardCurrencyOffset("rv_boatcapacity"), 3);
    // "HangarCapacity" names both a kind and a modifier; it is never an identifier.
    EXPECT_EQ(economy->GetHardCurrencyMultiplier(IdleUpgrade::HangarCapacity), 2);
    EXPECT_EQ(economy->GetHardCurrencyMultiplier(IdleModifier::HangarCapacity), 2);
    EXPECT_EQ(economy->GetHardCurrencyMultiplier("HangarCapacity"), 1);
    EXPECT_THROW((void)economy->GetHardCurrencyCostMultiplier(IdleUpgrade::PremiumProductMultiplier),
                 Engine::NotSupportedError);
    EXPECT_THROW((void)economy->GetHardCurrencyValueMultiplier(IdleUpgrade::InputRate),
                 Engine::NotSupportedError);
}

TEST_F(HardCurrencyItems, ATimeItemDividesAndACapacityItemAdds) {
    Start(items);
    SetLevel("fast", 1);
    SetLevel("seats", 1);
    // The multiplier 2 halves a time of 20 to 10, while the offset 3 of "seats" raises 4 places to
    // 7.
    EXPECT_EQ(economy->GetTime(IdleUpgrade::InputRate), 10);
    EXPECT_EQ(economy->GetCapacity(IdleUpgrade::InputCapacity1), 7);
}

TEST_F(HardCurrencyItems, BuyingTakesTheGemsStoresTheLevelLogsAndTells) {
    Start(items);
    std::vector<std::string> heard;
    economy->HardCurrencyItemHasChangedLevel.Subscribe(
        [&](const MetaDataStorageIdleHardCurrencyItem& item, int level) {
            // The balance is read inside the handler to prove the order: the gems are already gone
            // when the event is raised.
            heard.push_back(item.id + " " + std::to_string(level) + " with " +
                            std::to_string(int(economy->HardCurrency())));
        });
    // The price is that of the next entry: at level 0 it is the 10 of the second "fast" row, not
    // the 0 of the first.
    EXPECT_EQ(economy->GetHardCurrencyItemUpgradeCost(Item("fast")), 10);
    economy->UpgradeHardCurrencyItem(Item("fast")); // 10 gems, exactly the balance
    EXPECT_EQ(economy->HardCurrency(), 0);
    EXPECT_EQ(Save().GetInt("IdleGameManager_HardCurrencyItemLevel_fast", 0), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"fast 1 with 0"}));
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_THAT(events[0],
                HasSubstr("FlowType=Sink ItemType=Upgrade ItemID=fast Amount=10 Currency=HardCurrency"));
    EXPECT_THAT(events[1], HasSubstr("0=UpgradeInterval 1=Hard"));
    EXPECT_THROW((void)economy->GetHardCurrencyItemUpgradeCost(Item("fast")), Engine::IndexOutOfRangeError)
        << "at the last level";
    // Caught by hand because the message is checked too. The balance is 0 and the price 4, and the
    // refused purchase must leave the level at 0.
    try {
        economy->UpgradeHardCurrencyItem(Item("twice"));
        ADD_FAILURE();
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Cannot afford this upgrade");
    }
    EXPECT_EQ(economy->GetHardCurrencyItemLevel(Item("twice")), 0);
}

TEST_F(HardCurrencyItems, ALevelBeyondAShortenedListKeepsTheLastEntry) {
    Start(items);
    // The item has two entries, so level 7 is read as the last one, index 1, with multiplier 2.
    SetLevel("fast", 7);
    EXPECT_EQ(economy->GetHardCurrencyItemMultiplier(Item("fast")), 2);
    EXPECT_EQ(economy->GetHardCurrencyMultiplier(IdleUpgrade::InputRate), 2);
}

} // namespace
