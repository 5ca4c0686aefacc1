/*
 * Checks what the game pays for time spent away: the amount, the way it reaches the player, and
 * that it is paid once. A test starts the game, leaves it through Away(), Quit() or Kill(),
 * sometimes shifts the clock, and compares wallet and pending currency with Formula(). An absence
 * of a minute or more goes to the popup event as a pending change that pays when released; a
 * shorter one is credited directly. Start() must be called again after Quit() or Kill(), since it
 * launches the game anew and subscribes the popup listener to it.
 */
#include "idle/IdleEconomyTest.h"
#include "idle/support/IdleManagerFixture.h"

#include <gmock/gmock.h>
#include <memory>
#include <vector>

namespace {

using ::testing::HasSubstr;
using Change = std::shared_ptr<Template::IdleTemplateGameManager::DeferredCurrencyChange>;

/// What the offline popup was handed.
struct Popup {
    // The three numbers are in seconds: the time priced, the time really away, and the cap. After
    // an hour away the first two are both 3600.
    int duration = 0;
    // Holding the change pays nothing. Its amount counts as deferred currency until Release()
    // moves it into the wallet.
    Change reward;
    int realDuration = 0;
    int maximumDuration = 0;
};

class OfflineEarningsTest : public IdleTest::IdleManagerFixture {
protected:
    /// Launches and listens as the HUD does.
    IdleTest::TestIdleGameManager& Start(bool pauseAtStart = false) {
        // The list is cleared and the listener added after the launch, so popups holds only what
        // this listener received since the latest Start().
        IdleTest::TestIdleGameManager& game = Launch(pauseAtStart);
        popups.clear();
        game.OfflineHasEnded.Subscribe([this](int duration, Change reward, int real, int maximum) {
            popups.push_back({duration, std::move(reward), real, maximum});
        });
        return game;
    }
    /// One free area worth 5 per 20 s cycle, no entrance: the formula for `seconds` away.
    static double Formula(int seconds) { return ProductValue * (seconds / static_cast<int>(CycleTime)); }

    std::vector<Popup> popups;
};

// With no earlier run there are no stored clocks to measure an absence from, so the wallet stays
// at the initial 100.
TEST_F(OfflineEarningsTest, AFirstLaunchPaysNothingAndCountsNoSession) {
    auto& game = Start();
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(game.Currency(), 100);
    EXPECT_EQ(game.DeferredCurrency(), 0);
    EXPECT_EQ(game.DailySessionCount(), 0);
}

TEST_F(OfflineEarningsTest, AnHourAwayHandsTheFormulasRewardToThePopupAndPaysItOnce) {
    auto& game = Start();
    // 3600 s hold 180 whole cycles of 20 s, each worth 5, so the formula gives 900.
    ASSERT_EQ(game.GetOfflineReward(3600), Formula(3600));
    Away(3600);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].duration, 3600);
    EXPECT_EQ(popups[0].realDuration, 3600);
    EXPECT_EQ(popups[0].maximumDuration, MaximumOffline);
    EXPECT_EQ(popups[0].reward->Amount(), Formula(3600));
    // Pending until collected, then paid once.
    EXPECT_EQ(game.Currency(), 100);
    EXPECT_EQ(game.DeferredCurrency(), Formula(3600));
    popups[0].reward->Release();
    // The second call must do nothing: a change pays once, however often it is released.
    popups[0].reward->Release();
    EXPECT_EQ(game.Currency(), 100 + Formula(3600));
    EXPECT_EQ(game.DeferredCurrency(), 0);
    EXPECT_TRUE(game.HasBeenOffline());
    EXPECT_EQ(game.DailySessionCount(), 1);
}

TEST_F(OfflineEarningsTest, AVideoThatIsNotShownKeepsTheBaseReward) {
    auto& game = Start();
    Away(3600);
    ASSERT_EQ(popups.size(), 1u);
    // Starts as true, so the false expected below can only have come from the callback, which must
    // have run before OfflineRewardAdvert() returned.
    bool succeeded = true;
    std::shared_ptr<Template::IdleTemplateGameManager::DeferredChange> handed;
    game.OfflineRewardAdvert(popups[0].reward, [&](bool success, auto change) {
        succeeded = success;
        handed = std::move(change);
    });
    EXPECT_FALSE(succeeded);
    // The very change the popup held comes back, not a copy, so releasing it pays the base 900 and
    // leaves nothing pending behind.
    ASSERT_EQ(handed, popups[0].reward);
    handed->Release();
    EXPECT_EQ(game.Currency(), 100 + Formula(3600));
}

TEST_F(OfflineEarningsTest, KilledWithThePopupOpenTheRewardIsPaidOnceAtTheNextLaunch) {
    Start();
    Away(3600);
    ASSERT_EQ(popups.size(), 1u);
    Kill();
    auto& game = Start();
    // Wallet and pending currency are added up, because the reward may stand in either after the
    // launch; what counts is that it is there once.
    const double paid = game.Currency() - 100 + game.DeferredCurrency();
    EXPECT_EQ(paid, Formula(3600));

    // Killed again after the periodic save: the pending reward is credited, nothing is paid twice.
    Away(3600);
    // Runs two frames past the autosave interval, so the save has surely happened. At 60 frames
    // per second, half a minute makes 1802 frames.
    Frames(static_cast<int>(AutosaveInterval * 60) + 2);
    const double before = game.Currency() + game.DeferredCurrency();
    Kill();
    auto& again = Start();
    EXPECT_EQ(again.DeferredCurrency(), 0);
    // The tolerance is the income of a minute, 3 cycles or 15. It is far below the reward of 900,
    // so losing that or paying it twice would still fail.
    EXPECT_NEAR(again.Currency(), before, Formula(60));
}

TEST_F(OfflineEarningsTest, ClocksAndRebootsNeverGiveANegativeOrUncappedReward) {
    struct Case {
        const char* name;
        bool reboot;
        double wallChange; // seconds the device's time is moved while away
        int expected;      // seconds priced; 0 for no reward
    };
    // Without a reboot a changed wall time has no effect and the hour is priced as it passed.
    // After a reboot only the wall time is left: a day back gives 3600 - 86400, which is negative
    // and pays 0; ten days forward gives 867600 s, which is cut to the maximum.
    for (const Case& c :
         {Case{"reboot", true, 0, 3600}, Case{"clock back", false, -86400, 3600},
          Case{"clock forward", false, 864000, 3600}, Case{"reboot and clock back", true, -86400, 0},
          Case{"reboot and clock forward", true, 864000, MaximumOffline}}) {
        SCOPED_TRACE(c.name);
        auto& game = Start();
        // The save carries over from case to case, so the wallet is read anew each time instead of
        // being taken as 100.
        const double wallet = game.Currency();
        Quit();
        if (c.reboot)
            Reboot();
        // The hour passes first, for the UTC time too, and the player's change is then laid on top
        // of it.
        clock->Advance(3600);
        clock->SetUtcSeconds(clock->UtcSeconds() + c.wallChange);
        auto& next = Start();
        EXPECT_GE(next.DeferredCurrency(), 0);
        EXPECT_EQ(next.DeferredCurrency(), c.expected ? Formula(c.expected) : 0);
        EXPECT_EQ(next.Currency(), wallet);
        next.ApplyDeferredCurrencies(); // collected, so the next case starts clean
        Quit();
    }
}

// The pause arrives before the manager has read the stored clocks. Had it stored the present ones
// over them, the hour would have vanished and the reward would be 0 instead of 900.
TEST_F(OfflineEarningsTest, APauseDuringStartUpKeepsTheClocksOfTheLastRun) {
    Start();
    Quit();
    clock->Advance(3600);
    auto& game = Start(true);
    // The pause reached the manager while it started, before its return had read the clocks.
    EXPECT_GE(game.pausesBeforeOnline, 1);
    EXPECT_EQ(game.DeferredCurrency(), Formula(3600));
}

TEST_F(OfflineEarningsTest, AShortAbsenceIsCreditedAtOnceWithoutThePopup) {
    auto& game = Start();
    // One second below the popup's limit of 60. The time still counts: 59 s hold two whole cycles,
    // so 10 is paid and the remaining 19 s are dropped.
    Away(59);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(game.Currency(), 100 + Formula(59));
    EXPECT_EQ(game.DeferredCurrency(), 0);
    Away(60);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(OfflineEarningsTest, ARewardCreditedAtOnceIsLoggedWithWhatWasPaid) {
    auto& game = Start();
    // Analytics is activated before the absence, so that the event of the payment is among those
    // recorded.
    game.AnalyticsManager().Activate();
    Away(59);
    std::vector<std::string> offline;
    for (const std::string& event : IdleTest::RecordedEvents(game.AnalyticsManager()))
        if (event.find("ItemType=Offline ") != std::string::npos)
            offline.push_back(event);
    ASSERT_EQ(offline.size(), 1u);
    // The expected text is built from a float, by the same formatter the events use, so the
    // comparison does not fail over how the number is written.
    EXPECT_THAT(offline[0],
                HasSubstr("Amount=" + Torvane::Analytics::EventValueText(static_cast<float>(Formula(59)))));
}

TEST_F(OfflineEarningsTest, ProgressIsSavedEveryHalfMinuteOfPlay) {
    auto& game = Start();
    Away(3600);
    ASSERT_EQ(popups.size(), 1u);
    Frames(static_cast<int>(AutosaveInterval * 60) + 2);
    // Read after the save but before the kill. The next launch must find exactly this sum in the
    // wallet, which shows that pending rewards are saved and then credited without a popup.
    const double pending = game.DeferredCurrency();
    Kill();
    auto& next = Start();
    // The pending reward reached the disk, and the clocks say that no time has passed since.
    EXPECT_EQ(next.Currency(), 100 + pending);
    EXPECT_TRUE(popups.empty());
}

} // namespace
