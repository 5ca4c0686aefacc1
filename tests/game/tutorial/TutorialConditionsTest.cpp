/*
 * Puts each tutorial condition to the question directly, with no phase or step around it, and
 * compares the answer with what the fake game, the fake war, the touch state or the clock was just
 * set to. Most tests change a public field of a fake and ask again at once; those about time run
 * frames between the questions. Conditions that remember something, such as a first balance or a
 * tap, are asked several times in a fixed order, so the order of the lines in those tests is part
 * of what they check.
 */
#include "game/tutorial/TutorialFixture.h"

namespace TutorialTest {

using namespace Game::Tutorial;

class TutorialConditions : public TutorialFixture {
protected:
    // The base class has already built the fakes and the controller, so both can be used here.
    // Every test therefore begins with a war, and the one that wants none takes it away again.
    TutorialConditions() {
        controller->SetWar(&war);
        Start();
    }
    // Asking is not always free of effects: a condition that remembers may take its starting value
    // from the first question, so an extra call can change a later answer.
    bool Verified(TutorialCondition& condition) { return condition.GetIsVerified(*controller); }
};

// The conditions that only read one answer of the game or of the war.
TEST_F(TutorialConditions, EachReadsItsAnswer) {
    struct Case {
        const char* name;
        TutorialCondition& condition;
        // `on` means that the condition should hold, not that the raw flag is true. CloseMenu and
        // AreaNotUnlocked hold when their flag is false, so their setters invert it.
        std::function<void(bool)> set;
    };
    // The two area conditions are created without an area being set, which is why their answers
    // are stored under Area_Null.
    const Case cases[] = {
        {"AircraftBeat", Asset<TutorialConditionAircraftBeat>(), [&](bool on) { war.beat = on; }},
        {"AircraftLost", Asset<TutorialConditionAircraftLost>(), [&](bool on) { war.lost = on; }},
        {"AttackButtonPressed", Asset<TutorialConditionAttackButtonPressed>(),
         [&](bool on) { war.attack = on; }},
        {"BattleButtonPressed", Asset<TutorialConditionBattleButtonPressed>(),
         [&](bool on) { war.battle = on; }},
        {"WarMenuClosed", Asset<TutorialConditionWarMenuClosed>(), [&](bool on) { war.menuClosed = on; }},
        {"WarRackupCollected", Asset<TutorialConditionWarRackupCollected>(),
         [&](bool on) { war.rackup = on; }},
        {"WarRewardCollected", Asset<TutorialConditionWarRewardCollected>(),
         [&](bool on) { war.reward = on; }},
        {"WarWon", Asset<TutorialConditionWarWon>(), [&](bool on) { war.won = on; }},
        {"WarMenuFirstOpen", Asset<TutorialConditionWarMenuFirstOpen>(),
         [&](bool on) { game.warMenuFirstOpen = on; }},
        {"BusArrived", Asset<TutorialConditionBusArrived>(), [&](bool on) { game.busUnloading = on; }},
        {"WaitForTrainingStart", Asset<TutorialConditionWaitForTrainingStart>(),
         [&](bool on) { game.soldierTraining = on; }},
        {"CloseMenu", Asset<TutorialConditionCloseMenu>(), [&](bool on) { game.menuOpen = !on; }},
        {"WaitForMenuOpen", Asset<TutorialConditionWaitForMenuOpen>(),
         [&](bool on) { game.menuFullyOpened = on; }},
        {"WaitForMenuClose", Asset<TutorialConditionWaitForMenuClose>(),
         [&](bool on) { game.menuFullyClosed = on; }},
        {"WaitForAircraftOrder", Asset<TutorialConditionWaitForAircraftOrder>(),
         [&](bool on) { game.orders[Game::AircraftId::Invasion1_Para] = on ? 1 : 0; }},
        {"AreaUnlocked", Asset<TutorialConditionAreaUnlocked>(),
         [&](bool on) { game.unlocked[Template::AreaId::Area_Null] = on; }},
        {"AreaNotUnlocked", Asset<TutorialConditionAreaNotUnlocked>(),
         [&](bool on) { game.unlocked[Template::AreaId::Area_Null] = !on; }},
    };
    // Both directions are needed, since an answer stuck at either value passes one check and fails
    // the other. False is set explicitly because some fields start in the holding state: menuOpen
    // begins false, which already satisfies CloseMenu.
    for (const Case& each : cases) {
        each.set(false);
        EXPECT_FALSE(Verified(each.condition)) << each.name;
        each.set(true);
        EXPECT_TRUE(Verified(each.condition)) << each.name;
    }
}

TEST_F(TutorialConditions, WithoutAWarTheWarsFlagsNeverHold) {
    // A null war is a legal state for the controller, and the conditions must answer false instead
    // of reaching through the pointer.
    controller->SetWar(nullptr);
    EXPECT_FALSE(Verified(Asset<TutorialConditionWarWon>()));
    EXPECT_FALSE(Verified(Asset<TutorialConditionFirstWarStarted>()));
}

TEST_F(TutorialConditions, TheFirstWarHasStartedOnlyForATutorialWar) {
    auto& started = Asset<TutorialConditionFirstWarStarted>();
    // The number in the id does not matter: war_01_tutorial and war_02_tutorial both count, while
    // war_03 and an empty id do not.
    for (const auto& [id, expected] : std::vector<std::pair<std::string, bool>>{
             {"", false}, {"war_03", false}, {"war_01_tutorial", true}, {"war_02_tutorial", true}}) {
        war.warId = id;
        EXPECT_EQ(Verified(started), expected) << id;
    }
}

TEST_F(TutorialConditions, TheFollowedRecruitIsACivilianThenASoldierThenGone) {
    auto& civilian = Asset<TutorialConditionFirstCivilianSpawned>();
    auto& soldier = Asset<TutorialConditionFirstSoldierSpawned>();
    auto& graduated = Asset<TutorialConditionGraduationDone>();
    auto& trained = Asset<TutorialConditionTrainingDone>();
    game.firstExiting = true; // stale, with nobody followed
    // The answers are in the order civilian, soldier, graduated, trained. Graduation holds when
    // nobody is followed, so it is also true before the first recruit appears. The exiting flag
    // alone does not make training done.
    EXPECT_EQ(
        (std::vector<bool>{Verified(civilian), Verified(soldier), Verified(graduated), Verified(trained)}),
        (std::vector<bool>{false, false, true, false}));
    game.firstCharacter = FirstCharacterKind::Civilian;
    game.firstExiting = false;
    EXPECT_EQ(
        (std::vector<bool>{Verified(civilian), Verified(soldier), Verified(graduated), Verified(trained)}),
        (std::vector<bool>{true, false, false, false}));
    game.firstCharacter = FirstCharacterKind::Soldier;
    game.firstExiting = true;
    // The same exiting flag that was ignored above now counts, because a soldier is being
    // followed.
    EXPECT_EQ(
        (std::vector<bool>{Verified(civilian), Verified(soldier), Verified(graduated), Verified(trained)}),
        (std::vector<bool>{false, true, false, true}));
}

TEST_F(TutorialConditions, MoneyAndAircrewThresholds) {
    auto& money = Asset<TutorialConditionEnoughMoney>();
    money.moneyToReach = 50;
    auto& afford = Asset<TutorialConditionEnoughMoneyToAfford>();
    afford.enoughMoneyToAfford = Template::AreaId::Area_Gym;
    // The price comes from the game for the chosen area, while the other two thresholds are fields
    // of the conditions themselves.
    game.unlockCost[Template::AreaId::Area_Gym] = 300;
    auto& crew = Asset<TutorialConditionEnoughAircrew>();
    crew.aircrewToReach = 2;
    // Just below 50, so a balance rounded to the nearest whole number would wrongly pass.
    game.currency = 49.9;
    game.aircrew = 1;
    EXPECT_FALSE(Verified(money));
    EXPECT_FALSE(Verified(afford));
    EXPECT_FALSE(Verified(crew));
    // Exactly the price of 300 and exactly the two aircrew: reaching a threshold is enough, it
    // need not be passed.
    game.currency = 300;
    game.aircrew = 2;
    EXPECT_TRUE(Verified(money));
    EXPECT_TRUE(Verified(afford));
    EXPECT_TRUE(Verified(crew));
}

TEST_F(TutorialConditions, MoneyEarnedNeedsMoreThanTheFirstBalanceItSaw) {
    auto& earned = Asset<TutorialConditionMoneyEarned>();
    // The first question below fixes 100 as the balance to beat.
    game.currency = 100;
    EXPECT_FALSE(Verified(earned));
    game.currency = 40; // spent
    EXPECT_FALSE(Verified(earned));
    // Back to 100 after 40 is a gain of 60 since the last question, yet it does not count, because
    // the baseline stays at the first balance and does not follow the lowest one.
    game.currency = 100;
    EXPECT_FALSE(Verified(earned));
    game.currency = 101;
    EXPECT_TRUE(Verified(earned));
}

TEST_F(TutorialConditions, AnUpgradeLevelIsReadForTheArea) {
    auto& level = Asset<TutorialConditionUpgradeLevel>();
    level.upgrade = Template::IdleUpgrade::ProcessingCapacity1;
    level.areaId = Template::AreaId::Area_Simulator;
    EXPECT_FALSE(Verified(level));
    // A level in another area must not satisfy the condition, even though it is higher than the
    // one that does so below.
    game.levels["ProcessingCapacity1/Area_Gym"] = 3;
    EXPECT_FALSE(Verified(level));
    game.levels["ProcessingCapacity1/Area_Simulator"] = 1;
    EXPECT_TRUE(Verified(level));
}

TEST_F(TutorialConditions, TheSecondPlaneNeedsASetUpAirfieldAndTwoReadyParatroopers) {
    auto& second = Asset<TutorialConditionSecondPlaneUnlocked>();
    game.ready[Game::AircraftId::Invasion1_Para] = 1;
    EXPECT_FALSE(Verified(second));
    game.ready[Game::AircraftId::Invasion1_Para] = 2;
    EXPECT_TRUE(Verified(second));
    // Two planes are still ready here, so the airfield alone turns the answer back to false.
    game.airfieldInitialised = false;
    EXPECT_FALSE(Verified(second));
}

// Asked once a frame, as the runner does.
TEST_F(TutorialConditions, AWaitHoldsOnlyOnceMoreThanItsSecondsHavePassed) {
    auto& wait = Asset<TutorialConditionWait>();
    wait.waitForSeconds = 1;
    EXPECT_FALSE(Verified(wait));
    // 0.25 has an exact binary form, so four frames add up to 1 without rounding and the check
    // lands on the boundary itself. Ten frames of 0.1 would not.
    Frames(4, 0.25); // exactly one second
    EXPECT_FALSE(Verified(wait));
    Frames(1, 0.01);
    EXPECT_TRUE(Verified(wait));
}

TEST_F(TutorialConditions, ATapCountsOnlyAfterItsTimeAndThenHoldsForGood) {
    auto& tap = Asset<TutorialConditionTap>();
    Touch(true);
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1, 0.1);
        EXPECT_FALSE(Verified(tap)) << frame; // 1.0 s so far, touched all along
    }
    Touch(false);
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1, 0.1);
        EXPECT_FALSE(Verified(tap)) << frame; // past 1.8 s, but nobody touches
    }
    // The touch begins at 2.0 s and is seen in the next frame, at 2.1 s. Neither time alone nor
    // touch alone was enough before.
    Touch(true);
    Frames(1, 0.1);
    EXPECT_TRUE(Verified(tap));
    Touch(false);
    Frames(3, 0.1);
    EXPECT_TRUE(Verified(tap)); // also for a later step that lists the same asset
}

TEST_F(TutorialConditions, StoppedGameTimeHoldsTapsAndWaits) {
    auto& wait = Asset<TutorialConditionWait>();
    auto& tap = Asset<TutorialConditionTap>();
    EXPECT_FALSE(Verified(wait));
    // This sets the application's own scale. FakeGame::SetTimeScale only records the order and
    // would leave the clock running.
    app.SetTimeScale(0);
    Touch(true);
    // Sixty frames of 0.1 make 6 s of unscaled time, far past the 1.8 s a tap needs, with the
    // finger down throughout.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1, 0.1);
        EXPECT_FALSE(Verified(wait));
        EXPECT_FALSE(Verified(tap));
    }
    app.SetTimeScale(1);
    bool tapped = false;
    // Two seconds of running game time pass the tap's limit. The finger was never lifted, so the
    // touch begun while time stood still serves here.
    for (int frame = 0; frame < 20; ++frame) {
        Frames(1, 0.1);
        tapped = Verified(tap);
    }
    EXPECT_TRUE(Verified(wait));
    EXPECT_TRUE(tapped);
}

} // namespace TutorialTest
