/*
 * Follows soft and hard currency from the opening balances through awards, spending, pending
 * rewards and restarts. Balances live in the save's wallet keys, so Restart shows what survives
 * and what older keys bring in. Changes are watched from two sides: the economy's own events,
 * which the tests collect in lists, and the analytics lines that Events returns. Pending rewards
 * are kept apart from the balance until they are released or applied at the next start.
 */
#include "data/save/SaveGameManager.h"
#include "idle/IdleEconomyTest.h"

#include <gmock/gmock.h>

namespace {

using IdleTest::Economy;
using Template::IdleTemplateGameManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class IdleCurrency : public Economy {
protected:
    // Called after Start, so the lists hold only the changes a test makes. Each entry is the
    // balance before and after.
    void Listen() {
        economy->CurrencyHasChanged.Subscribe(
            [this](double from, double to) { soft.emplace_back(from, to); });
        economy->HardCurrencyHasChanged.Subscribe(
            [this](double from, double to) { hard.emplace_back(from, to); });
    }
    std::vector<std::pair<double, double>> soft, hard;
};

TEST_F(IdleCurrency, ANewGameStartsWithWorldZerosBalancesAndTheWalletKeepsThem) {
    Start();
    EXPECT_EQ(economy->Currency(), 100);
    EXPECT_EQ(economy->HardCurrency(), 10);
    // The fallback -1 tells a missing key from a stored zero.
    EXPECT_EQ(Save().GetDouble("PurchaseManager_Currency_CurrencyType.Soft", -1), 100);
    EXPECT_EQ(Save().GetDouble("PurchaseManager_Currency_CurrencyType.Hard", -1), 10);
    // A new game sets the flag as well, so the merge of older gems does not run on it later.
    EXPECT_TRUE(Save().GetBoolean("HardCurrencyPatched_1.5.0", false));
}

TEST_F(IdleCurrency, OlderSavesCarryTheirBalancesAndPerWorldGemsIntoTheWalletOnce) {
    Start({{"Worlds", "world,initialCurrency,initialHardCurrency\nBase,100,10\nSecond,0,0\n"}});
    // Removing the wallet keys and the flag turns the fresh save into an older one, whose balances
    // exist only under the per-world keys written next.
    Save().DeleteKey("PurchaseManager_Currency_CurrencyType.Soft");
    Save().DeleteKey("PurchaseManager_Currency_CurrencyType.Hard");
    Save().DeleteKey("HardCurrencyPatched_1.5.0");
    Save().SetDouble("IdleGameManager_SoftCurrency_0", 500);
    Save().SetDouble("IdleGameManager_HardCurrency_0", 7);
    Save().SetDouble("IdleGameManager_HardCurrency_1", 20);
    Restart();
    EXPECT_EQ(economy->Currency(), 500);
    // The gems of both worlds are added, 7 + 20 = 27, and the merged key of world 1 is set to 0.
    EXPECT_EQ(economy->HardCurrency(), 27);
    EXPECT_EQ(Save().GetDouble("IdleGameManager_HardCurrency_1", -1), 0);
    EXPECT_EQ(Save().GetDouble("PurchaseManager_Currency_CurrencyType.Hard", -1), 27);
    Save().SetDouble("IdleGameManager_HardCurrency_1", 20); // the flag is set: nothing more merges
    Restart();
    EXPECT_EQ(economy->HardCurrency(), 27);
}

TEST_F(IdleCurrency, ANegativeSoftBalanceIsReportedAndClampedWhileEqualWritesDoNothing) {
    Start();
    Listen();
    economy->SetCurrency(economy->Currency()); // unchanged: no event
    EXPECT_TRUE(soft.empty());
    // The event reports the clamped change, 100 to 0, while the analytics line keeps the rejected
    // value -5.
    economy->SetCurrency(-5);
    EXPECT_EQ(economy->Currency(), 0);
    EXPECT_THAT(soft, ElementsAre(std::pair{100.0, 0.0}));
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_THAT(Events()[0], StartsWith("Debug Value=Currency went negative. Current currency = -5 Previous "
                                        "currency =  100 Stack Trace "));
    economy->SetHardCurrency(-3); // a negative hard balance is neither clamped nor reported
    EXPECT_EQ(economy->HardCurrency(), -3);
    EXPECT_EQ(Events().size(), 1u);
}

TEST_F(IdleCurrency, AwardsPayPositiveAmountsAndShowUpToFiveCoins) {
    Start();
    std::vector<int> coins;
    economy->ShowSoftCurrencyUIEarnEffect.Subscribe([&](int count, glm::vec3) { coins.push_back(count); });
    // Bonus counts are stored as negative numbers, so that one list shows both kinds of effect in
    // order.
    economy->ShowBonusCurrencyUiEarnEffect.Subscribe([&](int count, glm::vec3) { coins.push_back(-count); });
    economy->AwardCurrency(0, "Gift", "none");
    economy->AwardCurrency(-4, "Gift", "none");
    EXPECT_EQ(economy->Currency(), 100);
    EXPECT_TRUE(Events().empty());
    // The coin count is the whole part of the amount held between 1 and 5: 3.7 gives 3, 0.5 gives
    // 1, 12 gives 5. The amount 1e300 would not fit an int and also gives 5.
    for (double amount : {3.7, 0.5, 12.0, 1e300})
        economy->AwardUICurrency(amount, "Gift", "box", {});
    economy->AwardUIBonusCurrency(2, {});
    EXPECT_THAT(coins, ElementsAre(3, 1, 5, 5, -2));
    // Four lines for the four awards; the bonus effect logs none.
    EXPECT_EQ(Events().size(), 4u);
    EXPECT_THAT(Events()[0],
                HasSubstr("FlowType=Source ItemType=Gift ItemID=box Amount=3.7 Currency=SoftCurrency"));
    economy->AwardHardCurrency(5, "Gift", "gems");
    EXPECT_EQ(economy->HardCurrency(), 15);
    EXPECT_THAT(Events().back(), HasSubstr("Currency=HardCurrency"));
}

TEST_F(IdleCurrency, ALinkedPendingRewardIsStoredAtOnceAndPaidWholeOnce) {
    Start();
    auto first = std::make_shared<IdleTemplateGameManager::DeferredCurrencyChange>(*economy, 400);
    // Linking joins the two amounts, 400 + 100 = 500, so releasing the bonus also pays the first
    // reward. Later releases of either one find it paid and add nothing.
    auto bonus = std::make_shared<IdleTemplateGameManager::DeferredCurrencyChange>(first, 100);
    EXPECT_EQ(economy->DeferredCurrency(), 500);
    EXPECT_EQ(Save().GetDouble("IdleGameManager_DeferredSoftCurrency_0", -1), 500);
    EXPECT_EQ(bonus->LinkedAmount(), 500);
    bonus->Release();
    EXPECT_EQ(economy->Currency(), 600);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    bonus->Release();
    first->Release();
    EXPECT_EQ(economy->Currency(), 600);
    auto gems = std::make_shared<IdleTemplateGameManager::DeferredHardCurrencyChange>(*economy, 4);
    EXPECT_EQ(economy->DeferredHardCurrency(), 4);
    gems->Release();
    EXPECT_EQ(economy->HardCurrency(), 14);
}

TEST_F(IdleCurrency, AnOfferedRewardNeverCollectedIsPaidAtTheNextStart) {
    Start();
    (void)std::make_shared<IdleTemplateGameManager::DeferredCurrencyChange>(*economy, 250);
    (void)std::make_shared<IdleTemplateGameManager::DeferredHardCurrencyChange>(*economy, 3);
    // The temporaries above are already destroyed without a release, so the amounts exist only in
    // the save from here on.
    Save().Save();
    Restart(); // as if the game had ended with the reward on screen
    economy->ApplyDeferredCurrencies();
    // The pending amounts are added once, 100 + 250 and 10 + 3, and then reset to 0 so that a
    // further start cannot pay them again.
    EXPECT_EQ(economy->Currency(), 350);
    EXPECT_EQ(economy->HardCurrency(), 13);
    EXPECT_EQ(economy->DeferredCurrency(), 0);
    EXPECT_EQ(economy->DeferredHardCurrency(), 0);
}

TEST_F(IdleCurrency, ProductsSoldReachAnalyticsAsOneBatchBeforeTheNextSoftSpend) {
    Start();
    // The two sales are held back and summed: 1 + 2 = 3 products for 10 + 35 = 45. The second soft
    // spend finds nothing waiting, which leaves four lines in all.
    economy->AccumulateProduct(1, 10);
    economy->AccumulateProduct(2, 35);
    economy->LogHardCurrencySink("Upgrade", "gems", 2); // a hard spend does not flush
    economy->LogCurrencySink("Upgrade", "InputRate", 60);
    economy->LogCurrencySink("Upgrade", "InputRate", 70);
    const std::vector<std::string> events = Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_THAT(events[1],
                HasSubstr("FlowType=Source ItemType=Product ItemID=3 Amount=45 Currency=SoftCurrency"));
    EXPECT_THAT(events[2], HasSubstr("FlowType=Sink ItemType=Upgrade ItemID=InputRate Amount=60"));
    EXPECT_THAT(events[3], HasSubstr("Amount=70"));
}

TEST_F(IdleCurrency, OverlappingScreenCoversAnnounceTheFirstAndTheLast) {
    Start();
    std::vector<bool> covered;
    economy->UiHasCoveredScreen.Subscribe([&](bool value) { covered.push_back(value); });
    auto menu = economy->SetScreenCovered();
    auto popup = economy->SetScreenCovered();
    menu->Dispose();
    // If this counted again, it would use up the popup's cover and announce a free screen too
    // early.
    menu->Dispose(); // a second disposal is harmless
    EXPECT_THAT(covered, ElementsAre(true));
    // Dropping the last owner ends the cover just as Dispose does.
    popup.reset();
    EXPECT_THAT(covered, ElementsAre(true, false));
}

TEST_F(IdleCurrency, TheWorldsRowGivesSymbolsAndTheGlobalsTheConversions) {
    Start({{"Worlds", "world,currencyPrefix\nBase,¢\n"}});
    EXPECT_EQ(economy->GetWorldCurrencyPrefix(0), "¢");
    EXPECT_EQ(economy->GetWorldHardCurrencyPrefix(0), "£");
    EXPECT_EQ(economy->GetWorld(1), nullptr);
    EXPECT_EQ(economy->GetAircrewToHardCurrencyConversion(4), 12);
    // 19 seconds hold one whole ten, worth 2 gems; 9 seconds hold none.
    EXPECT_EQ(economy->GetTimeToHardCurrencyConversion(19), 2) << "only whole tens of seconds count";
    EXPECT_EQ(economy->GetTimeToHardCurrencyConversion(9), 0);
    EXPECT_FALSE(economy->HasZones());
}

} // namespace
