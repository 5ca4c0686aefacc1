/*
 * Plays the spin wheel on a launched idle manager, with the prizes of a small sheet whose odds are
 * known. Most tests build a wheel of their own over that manager; its callback plays the part of
 * the menu, keeping the state the wheel asks for and handing changes back to it. Turns advance by
 * calling the wheel's update directly, so the app runs no frame meanwhile and the wallet changes
 * through prizes alone. The tests that quit on a prize use the HUD's own wheel instead, and the
 * last one compares that wheel's curves with the authored ones.
 */
#include "idle/spin/SpinWheel.h"

#include "data/save/SaveGameManager.h"
#include "idle/hud/MainMenuPanel.h"
#include "idle/hud/UiDataPanelIdleMainMenu.h"
#include "idle/support/IdleManagerFixture.h"
#include "template/manager/LocalNotificationService.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Template::SpinWheel;
using MenuState = Template::IdleTemplateGameManager::MenuState;

// Three segments of weights 1, 3 and 6: free spins, a soft prize of 60 s and 5 gems.
constexpr const char* SpinSheet = "type,value,probability\n"
                                  "FreeSpin,2,1\n"
                                  "Reward,60,3\n"
                                  "HardCurrency,5,6\n";

class SpinWheelTest : public IdleTest::IdleManagerFixture {
protected:
    // The sheet has to be in place before `Launch` loads the content. A test may still replace it
    // in its body, as a second `AddSheet` for the same row class overwrites the first.
    SpinWheelTest() { AddSheet("MetaDataStorageIdleSpin", SpinSheet); }

    SpinWheel& Wheel() {
        // The new state is stored before the wheel hears of it, so a request made from inside
        // `OnMenuStateChanged` compares with the current state, and a repeated state ends there
        // instead of recursing. Calling `Wheel` again destroys the previous wheel, and references
        // to it with it.
        wheel = std::make_unique<SpinWheel>(*manager, [this](MenuState state) {
            const MenuState left = std::exchange(this->state, state);
            if (left != state)
                wheel->OnMenuStateChanged(state);
        });
        return *wheel;
    }

    /// Turns the wheel to its end and lets the won segment settle.
    void Turn(SpinWheel& spun) {
        // 400 frames of 1/30 s are about 13 s of turning; the bound makes a wheel that never stops
        // fail the test rather than hang it.
        for (int frame = 0; frame < 400 && spun.Spinning(); ++frame)
            spun.Update(1.0f / 30, 1.0f / 30);
    }

    /// Spins until the wheel lands on `segment` (each spin is a fresh draw); false after 200 tries.
    bool SpinTo(SpinWheel& spun, int segment) {
        // With even draws the rarest segment, 1 in 10, is missed 200 times in a row with a chance
        // of 0.9^200, below one in a billion.
        for (int attempt = 0; attempt < 200; ++attempt) {
            // Refilled for each attempt, so the loop can't run dry. The spin then takes the count
            // to 0, which is what callers find when their segment is won.
            manager->SetDailySpinCount(1);
            spun.PressSpin();
            Turn(spun);
            // Returns before collecting, so the caller gets the wheel with the prize still unpaid.
            if (spun.LastSegment() == segment)
                return true;
            // Misses are really paid: landing on segment 1 or 2 on the way to 0 adds soft currency
            // or gems to the wallet.
            spun.PressCollect();
        }
        return false;
    }

    // Destroyed before the base fixture's destructor quits the app, so this wheel is gone before
    // the manager it refers to.
    std::unique_ptr<SpinWheel> wheel;
    MenuState state = MenuState::None;
};

// The running totals of the weights are 1, 4 and 10: draw 0 falls to segment 0, draws 1 to 3 to
// segment 1, and 4 to 9 to segment 2. The table holds the first and last draw of each range, where
// an off-by-one would show.
TEST(SpinDraw, EachSegmentTakesItsShareOfTheDraws) {
    Template::MetaDataStorageIdleSpin a, b, c;
    a.probability = 1;
    b.probability = 3;
    c.probability = 6;
    const std::vector<Template::MetaDataStorageIdleSpin*> rows{&a, &b, &c};
    const std::map<int, int> expected{{0, 0}, {1, 1}, {3, 1}, {4, 2}, {9, 2}};
    for (const auto& [draw, segment] : expected)
        EXPECT_EQ(SpinWheel::SegmentOfDraw(rows, draw), segment) << draw;
    // Left at its default weight, so the running total is still 0 after it and draw 0 has to pass
    // on to the next row.
    Template::MetaDataStorageIdleSpin none;
    const std::vector<Template::MetaDataStorageIdleSpin*> weighted{&none, &b};
    EXPECT_EQ(SpinWheel::SegmentOfDraw(weighted, 0), 1) << "a segment of weight 0 is never drawn";
}

TEST_F(SpinWheelTest, TheFreeSpinsComeBackAtLocalMidnightAndExtraOnesDoNotCarryOver) {
    Launch();
    EXPECT_EQ(manager->DailySpinCount(), 3);
    // Reading the count gives the day's 3 without storing anything; a key appears in the save game
    // only once the count has been set.
    EXPECT_FALSE(manager->SaveGameManager().HasKey(Template::IdleTemplateGameManager::DailySpinCountKey));
    manager->SetDailySpinCount(7);
    // A whole day passes local midnight wherever the clock stood. No frame runs before the next
    // read, so the reset has to show in the read itself.
    clock->Advance(86400);
    EXPECT_EQ(manager->DailySpinCount(), 3);
}

TEST_F(SpinWheelTest, ASpinCostsOneFreeSpinAndLandsOnItsSegment) {
    Launch();
    SpinWheel& spun = Wheel();
    spun.Open();
    EXPECT_EQ(state, MenuState::Spin1);
    spun.PressSpin();
    EXPECT_EQ(manager->DailySpinCount(), 2);
    EXPECT_TRUE(spun.Spinning());
    EXPECT_FALSE(spun.SpinButtonEnabled()) << "no second spin while it turns";
    // A press during the turn must neither restart it nor take another spin, so the count stays at
    // 2.
    spun.PressSpin();
    EXPECT_EQ(manager->DailySpinCount(), 2);
    Turn(spun);
    EXPECT_EQ(state, MenuState::Spin2);
    ASSERT_NE(spun.Prize(), nullptr);
    // The wheel rests on the won segment: i / n of a turn, within half a segment.
    const float turn = std::fmod(-spun.Rotation() + 3600.0f, 360.0f);
    // Segment 1 gives (3 - 1) / 3 of a turn, 240 degrees, which a rotation of -240 or 120 matches.
    // Segment 0 gives 360, which the next line folds to 0.
    const float expected = static_cast<float>(3 - spun.LastSegment()) / 3.0f * 360.0f;
    // Takes the difference the short way round: a turn of 350 against an expected 0 gives 530,
    // folded to 170, less 180 is -10. Without the fold it would count as 350 off.
    const float off = std::fmod(std::abs(turn - std::fmod(expected, 360.0f)) + 180.0f, 360.0f) - 180.0f;
    EXPECT_LT(std::abs(off), 60.0f);
}

TEST_F(SpinWheelTest, ASoftPrizeIsPendingUntilCollectedAndThenPaidOnce) {
    Launch();
    SpinWheel& spun = Wheel();
    spun.Open();
    // Can be read ahead of `SpinTo`, because the segments collected on the way there pay spins and
    // gems, never soft currency.
    const double before = manager->Currency();
    ASSERT_TRUE(SpinTo(spun, 1));
    // The sheet's value is a time: 60 s are paid as the offline reward for 60 s, so the amount
    // follows the economy.
    const double prize = manager->GetOfflineReward(60);
    ASSERT_GT(prize, 0);
    EXPECT_DOUBLE_EQ(manager->DeferredCurrency(), prize);
    EXPECT_DOUBLE_EQ(manager->Currency(), before);
    spun.PressCollect();
    EXPECT_DOUBLE_EQ(manager->Currency(), before + prize);
    EXPECT_DOUBLE_EQ(manager->DeferredCurrency(), 0);
    EXPECT_EQ(state, MenuState::Spin1);
    // The wheel is back in `Spin1` with no prize pending, so this press must pay nothing.
    spun.PressCollect();
    EXPECT_DOUBLE_EQ(manager->Currency(), before + prize);
}

TEST_F(SpinWheelTest, ClosingTheHudOnAPrizePaysItAsIfCollected) {
    Launch();
    SpinWheel& spun = Wheel();
    spun.Open();
    const double gems = manager->HardCurrency();
    ASSERT_TRUE(SpinTo(spun, 2));
    state = MenuState::Spin2;
    // Tells the wheel directly that the menu has closed, without the callback. The prize is paid
    // here, and the second call finds nothing left to pay.
    spun.OnMenuStateChanged(MenuState::None);
    EXPECT_DOUBLE_EQ(manager->HardCurrency(), gems + 5);
    spun.OnMenuStateChanged(MenuState::None);
    EXPECT_DOUBLE_EQ(manager->HardCurrency(), gems + 5);
}

TEST_F(SpinWheelTest, AMultiplyVideoThatCannotBeShownLeavesTheFreeSpinsSingle) {
    Launch();
    SpinWheel& spun = Wheel();
    spun.Open();
    ASSERT_TRUE(SpinTo(spun, 0));
    // `SpinTo` leaves 0 spins here, so collecting the segment's 2 unmultiplied must give 2; a
    // doubled prize would give 4.
    const int left = manager->DailySpinCount();
    spun.PressMultiply();
    EXPECT_EQ(state, MenuState::Spin3);
    EXPECT_EQ(spun.Multiplier(), 1);
    spun.PressCollect();
    EXPECT_EQ(manager->DailySpinCount(), left + 2);
}

TEST_F(SpinWheelTest, WithNoSpinsLeftAndNoVideoNothingTurns) {
    Launch();
    SpinWheel& spun = Wheel();
    spun.Open();
    manager->SetDailySpinCount(0);
    spun.PressSpin();
    EXPECT_FALSE(spun.Spinning());
    EXPECT_EQ(manager->DailySpinCount(), 0);
}

// Closing the game on a prize pays it as closing the wheel would, once: extra spins are kept nowhere
// but in the count, and gems wait in the wallet's pending amount until they are paid.
TEST_F(SpinWheelTest, APrizeStillShownWhenTheGameClosesIsPaidOnce) {
    Launch();
    // Quitting reaches the wheel through the manager's HUD, so the prize has to be won on that
    // wheel and not on one from `Wheel`.
    ASSERT_TRUE(manager->MainMenu() && manager->MainMenu()->Wheel());
    manager->MainMenu()->Wheel()->Open();
    ASSERT_TRUE(SpinTo(*manager->MainMenu()->Wheel(), 0));
    const int spins = manager->DailySpinCount();
    Quit();
    Launch();
    EXPECT_EQ(manager->DailySpinCount(), spins + 2);

    // The relaunch made a new manager and HUD, so the wheel is fetched again; one kept from before
    // `Quit` would dangle.
    manager->MainMenu()->Wheel()->Open();
    ASSERT_TRUE(SpinTo(*manager->MainMenu()->Wheel(), 2));
    // Read after the win and before the quit, so gems paid by earlier misses can't count towards
    // the 5.
    const double gems = manager->HardCurrency();
    Quit();
    Launch();
    EXPECT_DOUBLE_EQ(manager->HardCurrency(), gems + 5);
    EXPECT_DOUBLE_EQ(manager->DeferredHardCurrency(), 0);
    // A second relaunch shows that the paid amount was cleared from the save as well, and isn't
    // paid at each start.
    Quit();
    Launch();
    EXPECT_DOUBLE_EQ(manager->HardCurrency(), gems + 5);
    EXPECT_EQ(manager->DailySpinCount(), 0) << "the spin that won the gems stays spent";
}

// Tomorrow's reminder follows the day's last free spin: whether the prize was collected first or the
// wheel was closed on it, and never while a spin is left.
struct ReminderCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    int spinsAtOpening;
    bool collect;
    bool reminded;
};

class SpinReminderTest : public SpinWheelTest, public ::testing::WithParamInterface<ReminderCase> {};

TEST_P(SpinReminderTest, ClosingTheWheelAfterTheLastFreeSpinSchedulesTheReminderForTomorrow) {
    // With a single segment every spin wins gems. A prize of free spins would raise the count
    // again and blur which spin was the last.
    AddSheet("MetaDataStorageIdleSpin", "type,value,probability\nHardCurrency,5,1\n");
    Launch();
    manager->SetDailySpinCount(GetParam().spinsAtOpening);
    SpinWheel& spun = Wheel();
    spun.Open();
    spun.PressSpin();
    Turn(spun);
    ASSERT_NE(spun.Prize(), nullptr);
    if (GetParam().collect) {
        spun.PressCollect();
        EXPECT_EQ(state, MenuState::Spin1);
    }
    spun.OnMenuStateChanged(MenuState::None);
    std::vector<Template::LocalNotification> reminders;
    for (const Template::LocalNotification& scheduled :
         dynamic_cast<Template::LocalNotificationService&>(manager->LocalNotifications()).Scheduled())
        if (scheduled.Group == Template::IdleTemplateGameManager::SpinNotificationChannel)
            reminders.push_back(scheduled);
    // Opening with 1 spin leaves 0 and one reminder; opening with 2 leaves 1 and none. The exact
    // size also catches a reminder scheduled both on collecting and on closing.
    ASSERT_EQ(reminders.size(), GetParam().reminded ? 1u : 0u);
    if (GetParam().reminded) {
        EXPECT_EQ(reminders.front().DeliveryTime,
                  Engine::DateTimeAt(manager->DailyLaunchTime() + 86400,
                                     app->GetClock().LocalTime().utcOffsetSeconds))
            << "a day after the day's first launch";
    }
}

INSTANTIATE_TEST_SUITE_P(Closings, SpinReminderTest,
                         ::testing::Values(ReminderCase{"CollectedThenClosed", 1, true, true},
                                           ReminderCase{"ClosedOnThePrize", 1, false, true},
                                           ReminderCase{"CollectedWithASpinLeft", 2, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The HUD's authored turns: the wheel draws among them, and each starts at rest and ends on the prize.
TEST_F(SpinWheelTest, TheHudsTurnsStartAtRestEndOnThePrizeAndOneRunsPastItAndBack) {
    Launch();
    Template::IdleTemplateGameManager::MainMenuPanel* hud = manager->MainMenu();
    ASSERT_TRUE(hud && hud->SpinData && hud->Wheel());
    const std::vector<Engine::AnimationCurve>& authored = hud->SpinData->curveList;
    ASSERT_GE(authored.size(), 2u);
    ASSERT_EQ(hud->Wheel()->curves.size(), authored.size()) << "the wheel turns along the HUD's curves";
    bool runsPast = false;
    for (std::size_t i = 0; i < authored.size(); ++i) {
        const auto& turn = hud->Wheel()->curves[i];
        EXPECT_FLOAT_EQ(turn(0), 0) << i;
        EXPECT_FLOAT_EQ(turn(1), 1) << i;
        // Adding 0.01 in floats may stop just short of 1, which is why both ends are checked on
        // their own above.
        for (float t = 0; t <= 1; t += 0.01f) {
            EXPECT_FLOAT_EQ(turn(t), authored[i].Evaluate(t)) << i << " at " << t;
            runsPast |= turn(t) > 1.001f;
        }
    }
    EXPECT_TRUE(runsPast);

    // A turn along a curve that runs past the prize shows the wheel beyond its resting place, then
    // brings it back there.
    SpinWheel& spun = Wheel();
    // Leaves one curve to draw from, so the turn is sure to use the one expected to run past the
    // prize.
    spun.curves = {hud->Wheel()->curves[1]};
    spun.Open();
    spun.PressSpin();
    float furthest = 0;
    for (int frame = 0; frame < 400 && spun.Spinning(); ++frame) {
        spun.Update(1.0f / 30, 1.0f / 30);
        furthest = std::max(furthest, std::abs(spun.Rotation()));
    }
    // The loop has ended at rest, so the furthest point must lie more than a degree beyond the
    // final rotation.
    EXPECT_GT(furthest, std::abs(spun.Rotation()) + 1.0f);
}

} // namespace
