/*
 * Checks the purchase of upgrade levels: when it is allowed, what it costs, and in which order
 * save, balance, listeners and event log change. World-wide kinds store the new level before they
 * pay, while per-area kinds pay first and store afterwards. The recorder in the fixture makes this
 * visible by noting the levels that can be read while the balance is changing. A purchase that
 * cannot be paid throws and leaves level, listeners and log untouched. The debug route sets levels
 * without any payment.
 */
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "idle/IdleEconomyTest.h"

#include <gmock/gmock.h>

namespace {

using IdleTest::Economy;
using Template::AreaId;
using Template::IdleTemplateGameManager;
using Template::IdleUpgrade;
using testing::ElementsAre;
using testing::HasSubstr;

// A text literal with no cost flag would be taken as the flag of the world-wide form: it is refused.
template <typename M>
concept TakesALiteralAlone = requires(M& manager) {
    // A string literal reaches bool by a standard conversion, which outranks the user-defined one
    // to std::string. If this call compiled, the area name would silently mean "true".
    manager.CanUpgrade(IdleUpgrade::Product, "Area_Gym");
};
template <typename M>
concept TakesALiteralWithTheFlag = requires(M& manager) {
    manager.CanUpgrade(IdleUpgrade::Product, "Area_Gym", true);
};
// The manager has to come in as a template parameter: only then does a call that does not compile
// make the concept false instead of stopping the build.
static_assert(!TakesALiteralAlone<IdleTemplateGameManager>);
static_assert(TakesALiteralWithTheFlag<IdleTemplateGameManager>);

class IdleUpgrades : public Economy {
protected:
    /// Everything the economy tells, in order.
    void Listen() {
        // The levels are read inside the callback, so the text keeps the state in the middle of a
        // purchase. "at 1/0" means that InputRate is already at 1 and the simulator's Product
        // still at 0.
        economy->CurrencyHasChanged.Subscribe([this](double from, double to) {
            heard.push_back(
                "currency " + std::to_string(int(from)) + " " + std::to_string(int(to)) + " at " +
                std::to_string(economy->GetUpgradeLevel(IdleUpgrade::InputRate)) + "/" +
                std::to_string(economy->GetUpgradeLevel(IdleUpgrade::Product, AreaId::Area_Simulator)));
        });
        economy->HardCurrencyHasChanged.Subscribe([this](double from, double to) {
            heard.push_back("gems " + std::to_string(int(from)) + " " + std::to_string(int(to)));
        });
        economy->UpgradeHasChangedLevel.Subscribe([this](IdleUpgrade kind, int level) {
            // The balance is read here as well, which shows whether the payment was through when
            // the level was announced.
            heard.push_back("level " + Template::Name(kind) + " " + std::to_string(level) + " balance " +
                            std::to_string(int(economy->Currency())));
        });
        economy->AreaUpgradeHasChangedLevel.Subscribe(
            [this](IdleUpgrade kind, const std::string& id, int level) {
                heard.push_back("area " + Template::Name(kind) + " " + id + " " + std::to_string(level));
            });
    }
    // The callbacks append to this through the captured this pointer, so its order is the order of
    // the announcements.
    std::vector<std::string> heard;
};

TEST_F(IdleUpgrades, AWorldWidePurchaseStoresTheLevelFirstThenPaysLogsAndTells) {
    Start();
    Listen();
    economy->Upgrade(IdleUpgrade::InputRate);
    EXPECT_EQ(Save().GetInt("IdleGameManager_InputRate_0_0", 0), 1);
    EXPECT_EQ(economy->Currency(), 40);
    // The price of 60 turns 100 into 40. The 1 in "1/0" is the proof that the level was stored
    // before the balance moved.
    EXPECT_THAT(heard, ElementsAre("currency 100 40 at 1/0", "level InputRate 1 balance 40"));
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(events[0], HasSubstr("FlowType=Sink ItemType=Upgrade ItemID=InputRate Amount=60"));
    EXPECT_THAT(events[1], HasSubstr("Design Value=60 0=Upgrade 1=InputRate 2=2"));
    EXPECT_THAT(events[2], HasSubstr("0=UpgradeInterval 1=Soft"));
}

TEST_F(IdleUpgrades, APerAreaPurchasePaysFirstAndItsListenersSeeTheOldLevel) {
    Start();
    Listen();
    // Puts a batch of 15 in waiting without a sale, so that the purchase has something to flush
    // ahead of its own event.
    economy->AccumulateProduct(3, 15);
    economy->Upgrade(IdleUpgrade::Product, std::string("Area_Simulator"));
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::Product, AreaId::Area_Simulator), 1);
    // The second number is the level being bought: it is still 0 while the balance drops from 100
    // to 90. A balance listener that needs the new area level has to wait for the area
    // announcement.
    EXPECT_THAT(heard, ElementsAre("currency 100 90 at 0/0", "area Product Area_Simulator 1"));
    const std::vector<std::string> events = Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_THAT(events[0], HasSubstr("ItemType=Product ItemID=3 Amount=15"))
        << "the product batch goes first";
    EXPECT_THAT(events[1], HasSubstr("FlowType=Sink ItemType=Upgrade ItemID=Product Amount=10"));
}

TEST_F(IdleUpgrades, ThePremiumMultiplierIsPaidInGems) {
    Start();
    Listen();
    // The waiting batch gives the event count below its meaning: a flush would have added an event
    // to the three of the purchase.
    economy->AccumulateProduct(1, 5);
    EXPECT_FALSE(economy->CanUpgrade(IdleUpgrade::PremiumProductMultiplier, AreaId::Area_Simulator, false))
        << "20 gems against 10";
    economy->SetHardCurrency(20);
    // Drops what setting the gems to 20 announced, leaving just the purchase in the list.
    heard.clear();
    EXPECT_TRUE(economy->CanUpgrade(IdleUpgrade::PremiumProductMultiplier, AreaId::Area_Simulator, false));
    economy->Upgrade(IdleUpgrade::PremiumProductMultiplier, std::string("Area_Simulator"));
    EXPECT_EQ(economy->HardCurrency(), 0);
    EXPECT_EQ(economy->Currency(), 100);
    EXPECT_THAT(heard, ElementsAre("gems 20 0", "area PremiumProductMultiplier Area_Simulator 1"));
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 3u) << "no product flush for a gem spend";
    EXPECT_THAT(
        events[0],
        HasSubstr("ItemType=Upgrade ItemID=PremiumProductMultiplier Amount=20 Currency=HardCurrency"));
    EXPECT_THAT(events[2], HasSubstr("0=UpgradeInterval 1=Hard"));
}

TEST_F(IdleUpgrades, ABalanceEqualToThePriceIsEnoughAndAShortOneChangesNothing) {
    Start();
    economy->SetCurrency(60);
    EXPECT_TRUE(economy->CanUpgrade(IdleUpgrade::InputRate, false));
    economy->Upgrade(IdleUpgrade::InputRate);
    EXPECT_EQ(economy->Currency(), 0);
    // Level 1 is reached, so the next price is 120, and the balance is one hundredth short of it.
    economy->SetCurrency(119.99);
    // The successful purchase above left events in the log. Clearing them and listening only from
    // here on lets the empty checks at the end speak for the refused purchase alone.
    ClearEvents();
    Listen();
    EXPECT_FALSE(economy->CanUpgrade(IdleUpgrade::InputRate, false));
    // With true the same short balance is no obstacle, so this form answers whether a level is
    // left and not whether it can be paid.
    EXPECT_TRUE(economy->CanUpgrade(IdleUpgrade::InputRate, true));
    try {
        economy->Upgrade(IdleUpgrade::InputRate);
        ADD_FAILURE() << "bought without the money";
    } catch (const Engine::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "Insufficient currency to upgrade: InputRate: have: 119.99: require: 120");
    }
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::InputRate), 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Events().empty());
}

TEST_F(IdleUpgrades, TheLastLevelAndTheAreasMaximumCannotBeBought) {
    Start();
    economy->SetCurrency(1e9);
    // Level 2 is the last one of InputRate. The huge balance rules out money as the reason for the
    // refusals.
    Save().SetInt("IdleGameManager_InputRate_0_0", 2);
    EXPECT_FALSE(economy->CanUpgrade(IdleUpgrade::InputRate, true));
    // Buying past the end fails with KeyNotFoundError, not with the InvalidOperationError of a
    // short balance, and the stored level stays at 2.
    EXPECT_THROW(economy->Upgrade(IdleUpgrade::InputRate), Engine::KeyNotFoundError);
    EXPECT_EQ(Save().GetInt("IdleGameManager_InputRate_0_0", 0), 2);
    Save().SetInt("IdleGameManager_ProcessingCapacity1_Area_Gym_0_0", 2);
    EXPECT_FALSE(economy->CanUpgrade(IdleUpgrade::ProcessingCapacity1, AreaId::Area_Gym, true))
        << "the area allows three stations, though the table has five";
    // The list form is true as soon as one kind can be bought: none in an empty list, but Product
    // in the next one, although ProcessingCapacity1 is at its limit.
    EXPECT_FALSE(economy->CanUpgrade({}, "Area_Gym", 0, 0));
    EXPECT_TRUE(
        economy->CanUpgrade({IdleUpgrade::ProcessingCapacity1, IdleUpgrade::Product}, "Area_Gym", 0, 0));
}

TEST_F(IdleUpgrades, ADebugLevelIsAShareOfTheMaximumSetWithoutPaying) {
    Start();
    Listen();
    economy->DebugUpgrade(IdleUpgrade::ProcessingCapacity1, 0, 0, 0.5f); // 2 of the table's 4
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1), 2);
    economy->DebugUpgrade(IdleUpgrade::ProcessingCapacity1, std::string("Area_Gym"), 0, 0, 0.25f); // 0.5 of 2
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1, AreaId::Area_Gym), 0)
        << "a half goes to the even neighbour";
    // The full share ends at the area's maximum of 2, not at the table's 4.
    economy->DebugUpgrade(IdleUpgrade::ProcessingCapacity1, std::string("Area_Gym"), 0, 0, 1.0f);
    EXPECT_EQ(economy->GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1, AreaId::Area_Gym), 2);
    EXPECT_EQ(economy->Currency(), 100);
    EXPECT_TRUE(Events().empty());
    // The second entry reports level 0 for an area that was at 0 already: a debug step is
    // announced even when it changes nothing.
    EXPECT_THAT(heard,
                ElementsAre("level ProcessingCapacity1 2 balance 100", "area ProcessingCapacity1 Area_Gym 0",
                            "area ProcessingCapacity1 Area_Gym 2"));
}

} // namespace
