/*
 * Plays missions from launch to outcome: aircraft leave the hangars, the flight lands and joins
 * the battle queue, the dialog opens, and duels decided by scripted rolls end in a rackup. The
 * tests call StartBattle in place of the dialog, after Pass has carried the flight beyond its
 * landing, and script the rolls before the duels that use them. Other tests break into this path
 * with an abort, a prestige, a reset, the end of the war or a relaunch. They then check that
 * flights stop or resume as they should and that no aircraft is lost or returned twice.
 */
#include "WarFixture.h"

namespace {

using namespace WarTests;

class WarFlow : public WarTest {
protected:
    // The tests count back to these totals of 4 and 6. Each call adds the aircraft again while
    // Start keeps the same manager, so a test that calls it in a loop clears the counts in
    // between.
    WarManager& InWar() {
        services.Give(AircraftId::Recon1_Low, 4);
        services.Give(AircraftId::Invasion1_Para, 6);
        WarManager& manager = Start(TwoWars());
        manager.StartWar("w1");
        return manager;
    }
    // Looks the mission up on each call, so it still works after a Relaunch has replaced the
    // manager. It needs a current war; once the war has ended, tests go through GetWarById.
    WarMission& Recon() { return war->CurrentWar()->GetMissionById(MissionId::M_Rec_Low_01, "area_1", 0); }
    WarMission& City() { return war->CurrentWar()->GetMissionById(MissionId::M_Cap_City_01, "area_1", 0); }
    void Launch(WarMission& mission, int quantity) {
        war->StartMission(mission.Id(), mission.AreaId(), mission.AttackerType(), mission.MissionNumber(),
                          quantity);
    }
    /// Waits for the arrival, then lets the dialog start the battle and play it out.
    void Fight() {
        // Eleven seconds cover the default flight of ten, and two more cover the opening second
        // and the duels, whose animations end at once in the fake. Rolls have to be scripted
        // before this is called.
        Pass(11);
        war->StartBattle();
        Pass(2);
    }
};

TEST_F(WarFlow, ALaunchedMissionFliesArrivesIsFoughtAndPays) {
    WarManager& manager = InWar();
    WarMission& recon = Recon();
    Launch(recon, 3);
    EXPECT_EQ(recon.State(), MissionState::Deployed);
    EXPECT_EQ(services.Ready(AircraftId::Recon1_Low), 1);
    EXPECT_TRUE(manager.IsFlying(recon));
    // Half of the ten-second flight; the next six seconds carry it beyond the landing.
    Pass(5);
    EXPECT_TRUE(screen.battleDialogs.empty()) << "still in the air";
    Pass(6);
    ASSERT_EQ(screen.battleDialogs.size(), 1u);
    EXPECT_EQ(screen.battleDialogs[0], "M_Rec_Low_01@area_1 x3");
    EXPECT_EQ(screen.menu, WarMenuState::Map);
    EXPECT_EQ(recon.State(), MissionState::AtMission);
    EXPECT_FALSE(manager.IsFlying(recon));
    // The recon has two defenders, so two won duels finish it. The first loss is sent to the
    // screen, while the second ends the battle, which is why losses holds a single 'D'.
    services.rolls = {0.1f, 0.1f}; // two duels won
    manager.StartBattle();
    Pass(2);
    ASSERT_EQ(screen.rackups.size(), 1u);
    EXPECT_TRUE(screen.rackups[0].won);
    EXPECT_EQ(screen.rackups[0].survivors, 3);
    EXPECT_EQ(screen.losses, (std::vector<char>{'D'})) << "the last loss is not played";
    EXPECT_EQ(recon.State(), MissionState::Complete);
    EXPECT_EQ(services.Ready(AircraftId::Recon1_Low), 4);
    EXPECT_DOUBLE_EQ(services.currency, 300) << "30 seconds of earnings";
    EXPECT_EQ(manager.BattlesWon(), 1);
}

TEST_F(WarFlow, ALostBattleLosesTheAircraftAndCountsTheReinforcementsAsDestroyed) {
    WarManager& manager = InWar();
    WarMission& city = City();
    WarMission& recon = Recon();
    // The recon's two defenders join the city's own three for this battle.
    city.SetReinforcingMissions({&recon});
    Launch(city, 2);
    Pass(11);
    services.rolls = {0.1f, 0.9f, 0.9f}; // a reinforcement falls, then both attackers
    manager.StartBattle();
    Pass(3);
    ASSERT_EQ(screen.rackups.size(), 1u);
    EXPECT_FALSE(screen.rackups[0].won);
    EXPECT_EQ(screen.rackups[0].defendersDestroyed, 2)
        << "1 reinforcement fell, 1 is left and counts as lost";
    // After a defeat the survivors are the defenders: the city's own three are untouched, because
    // the one that fell was a reinforcement.
    EXPECT_EQ(screen.rackups[0].survivors, 3);
    EXPECT_EQ(city.State(), MissionState::Revealed);
    // Six less the two that fell. Their slots are given up, so the owned count drops and not only
    // the ready one.
    EXPECT_EQ(services.Owned(AircraftId::Invasion1_Para), 4);
    EXPECT_EQ(manager.BattlesLost(), 1);
    EXPECT_EQ(screen.losses, (std::vector<char>{'D', 'A'}));
}

TEST_F(WarFlow, WithoutDefendersTheBattleIsWonAfterTheOpeningSecondWithoutADuel) {
    WarManager& manager = InWar();
    WarMission& recon = Recon();
    // With no defender there is no duel whose end could finish the battle, so it has to end by
    // itself.
    recon.SetNewDefenderAmount(0);
    Launch(recon, 1);
    Pass(11);
    manager.StartBattle();
    Pass(2);
    ASSERT_EQ(screen.rackups.size(), 1u);
    EXPECT_TRUE(screen.rackups[0].won);
    EXPECT_TRUE(screen.losses.empty());
}

TEST_F(WarFlow, TheLastAttackerOfAStrongFlightCannotLose) {
    WarManager& manager = InWar();
    WarMission& recon = Recon();
    recon.SetNewDefenderAmount(1);
    // With even chances, four attackers fail against one defender only by losing four duels in a
    // row: one chance in 16, which leaves the 0.9375.
    Launch(recon, 4); // 0.9375 to win
    Pass(11);
    // Each of these rolls would lose a duel. Three attackers fall, but the fourth wins in spite of
    // its roll, so one survivor is left.
    services.rolls = {0.99f, 0.99f, 0.99f, 0.99f};
    manager.StartBattle();
    Pass(2);
    ASSERT_EQ(screen.rackups.size(), 1u);
    EXPECT_TRUE(screen.rackups[0].won);
    EXPECT_EQ(screen.rackups[0].survivors, 1);
}

TEST_F(WarFlow, TheFirstTutorialWarLosesItsFirstDuelAndWinsTheRest) {
    services.tutorial = true;
    services.Give(AircraftId::Invasion1_Para, 2);
    WarManager& manager = Start(TwoWarsWithTheTutorialFirst());
    manager.StartWar("war_01_tutorial");
    WarMission& city = manager.CurrentWar()->GetMissionById(MissionId::M_Cap_City_01, "area_1", 0);
    city.SetNewDefenderAmount(2);
    Launch(city, 2);
    Pass(11);
    // 0.9 loses a duel in an ordinary war. Here the first attacker falls, then the second beats
    // both defenders. The last loss is not played, which leaves 'A' and 'D'.
    services.rolls = {0.5f, 0.9f, 0.9f}; // the dice do not matter
    manager.StartBattle();
    Pass(2);
    EXPECT_EQ(screen.losses, (std::vector<char>{'A', 'D'}));
    EXPECT_TRUE(manager.FirstPlaneLost);
    EXPECT_TRUE(manager.FirstPlaneBeat);
    // The first-war flags stay set although the war they tell of has just ended.
    EXPECT_TRUE(manager.FirstWarWon);
    EXPECT_FALSE(manager.IsInWar()) << "its one objective is won";
}

TEST_F(WarFlow, DuelsSpeedUpInLongBattlesButNotBelowThreeUnits) {
    WarManager& manager = InWar();
    WarMission& city = City();
    city.SetNewDefenderAmount(5);
    // Four more on top of the six from InWar make the ten that are launched.
    services.Give(AircraftId::Invasion1_Para, 4);
    Launch(city, 10);
    Pass(11);
    // Five wins for five defenders, but the last loss is not played, so only four speeds are
    // recorded. The speed rises by 0.1 with each duel and drops back to 1.0 once fewer than three
    // defenders are left.
    services.rolls = std::deque<float>(5, 0.0f);
    manager.StartBattle();
    Pass(2);
    EXPECT_EQ(screen.speeds, (std::vector<float>{1.0f, 1.1f, 1.2f, 1.0f})) << "5, 4, 3 defenders, then 2";
}

TEST_F(WarFlow, TwoArrivalsAreFoughtInTurnAndTheSecondWaitsForTheContinue) {
    WarManager& manager = InWar();
    Launch(Recon(), 2);
    Launch(City(), 3);
    Pass(11);
    ASSERT_EQ(screen.battleDialogs.size(), 1u);
    EXPECT_EQ(manager.MissionsAtDestination().size(), 2u);
    // Enough for the recon's two defenders; the city's battle is not fought in this test.
    services.rolls = {0.1f, 0.1f};
    manager.StartBattle();
    Pass(2);
    screen.CloseDialog();
    // Stands for the continue button: the city has been waiting in the queue since it landed, and
    // this call offers it.
    manager.CheckIfAnotherMissionHasArrived();
    ASSERT_EQ(screen.battleDialogs.size(), 2u);
    EXPECT_EQ(screen.battleDialogs[1], "M_Cap_City_01@area_1 x3");
}

TEST_F(WarFlow, AbortingAFlightReturnsExactlyItsAircraft) {
    WarManager& manager = InWar();
    WarMission& city = City();
    Launch(city, 4);
    Pass(3);
    EXPECT_TRUE(manager.AbortMission(city));
    // The two that stayed behind and the four called back.
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 6);
    EXPECT_EQ(city.State(), MissionState::Revealed);
    EXPECT_EQ(city.QuantityOnMission(), 0);
    // Goes well beyond the original landing time, to show that the flight was stopped and not
    // merely hidden.
    Pass(12);
    EXPECT_TRUE(screen.battleDialogs.empty()) << "the stopped flight never lands";
}

// An arrival that is aborted leaves the battle queue and hands the dialog to the next arrival; while
// its battle is fought the abort is refused.
TEST_F(WarFlow, AbortingAnArrivalLeavesTheQueueAndIsRefusedDuringItsBattle) {
    WarManager& manager = InWar();
    WarMission& recon = Recon();
    WarMission& city = City();
    Launch(recon, 2);
    Launch(city, 3);
    Pass(11);
    ASSERT_EQ(manager.MissionsAtDestination().size(), 2u);
    EXPECT_TRUE(manager.AbortMission(recon));
    screen.CloseDialog();
    EXPECT_EQ(services.Ready(AircraftId::Recon1_Low), 4);
    // No call to CheckIfAnotherMissionHasArrived is needed here: with the dialog free, the manager
    // offers the next arrival during its own frames.
    Frames(2);
    ASSERT_EQ(manager.MissionsAtDestination().size(), 1u);
    EXPECT_EQ(manager.MissionsAtDestination()[0], &city);
    ASSERT_EQ(screen.battleDialogs.size(), 2u);
    EXPECT_EQ(screen.battleDialogs[1], "M_Cap_City_01@area_1 x3");

    // The first duel's animation is held open, which keeps the battle running while the abort is
    // tried.
    screen.holdDuels = true;
    services.rolls = {0.1f};
    manager.StartBattle();
    Pass(2);
    ASSERT_TRUE(manager.BattleRunning());
    EXPECT_FALSE(manager.AbortMission(city));
    EXPECT_EQ(city.State(), MissionState::AtMission);
    // If the refused abort gave the three back, the end of the battle would return them a second
    // time and make 9 out of 6.
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 3) << "nothing came back twice";
    // Turned off before the held duel is released, so the duels that follow end at once and the
    // battle can finish.
    screen.holdDuels = false;
    screen.held();
    services.rolls = {0.1f, 0.1f};
    Pass(2);
    EXPECT_EQ(city.State(), MissionState::Complete);
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 6);
}

// A battle opened from the map after an abort, not by an arrival, is still fought by its own flight.
TEST_F(WarFlow, ABattleIsFoughtByTheAircraftOfTheMissionAtTheHeadOfTheQueue) {
    WarManager& manager = InWar();
    Launch(Recon(), 4);
    Launch(City(), 3);
    Pass(11);
    // The recon's dialog set this count to 4.
    ASSERT_EQ(manager.AttackersOnMission(), 4);
    ASSERT_TRUE(manager.AbortMission(Recon()));
    services.rolls = {0.1f, 0.1f, 0.1f};
    // No frame runs between the abort and this call, so no new dialog has updated the count.
    // StartBattle has to take the city's three from the queue itself; with the recon's four, 3
    // ready and 4 returned would make 7.
    manager.StartBattle();
    EXPECT_EQ(manager.AttackersOnMission(), 3);
    Pass(2);
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 6) << "no more came back than flew";
    EXPECT_EQ(services.Ready(AircraftId::Recon1_Low), 4);
}

TEST_F(WarFlow, CompletingAWarBringsEveryOtherFlightHomeAndEndsTheWar) {
    WarManager& manager = InWar();
    WarMission& recon = Recon();
    Launch(City(), 3);
    Pass(11);
    // Launched only after the city's flight has landed, so it is about two seconds into its ten
    // when the city falls and the war ends.
    Launch(recon, 2); // still in the air when the city falls
    services.rolls = {0.1f, 0.1f, 0.1f};
    manager.StartBattle();
    Pass(2);
    EXPECT_FALSE(manager.IsInWar());
    EXPECT_EQ(save.GetString(WarManager::WarManagerCurrentWarKey, "x"), "");
    EXPECT_EQ(recon.State(), MissionState::Revealed) << "the flight still out was aborted";
    EXPECT_EQ(services.Ready(AircraftId::Recon1_Low), 4);
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 6);
    EXPECT_TRUE(manager.MissionsAtDestination().empty());
    EXPECT_TRUE(manager.GetWarById("w1").IsComplete());
    EXPECT_EQ(screen.menu, WarMenuState::None) << "the map closes before the rackup";
    ASSERT_EQ(screen.rackups.size(), 1u);
    Pass(12);
    EXPECT_EQ(screen.battleDialogs.size(), 1u) << "the aborted flight never lands";
    // The finished war must not be taken up again from the save.
    Relaunch(TwoWars());
    EXPECT_FALSE(war->IsInWar());
}

TEST_F(WarFlow, AFlightThatEndedWhileTheGameWasClosedLandsAtTheNextLaunch) {
    InWar();
    Launch(City(), 3);
    Pass(2);
    Relaunch(TwoWars());
    EXPECT_TRUE(war->IsInWar());
    // Only the wall clock jumps. The three frames after it are far shorter than the rest of the
    // flight, so the landing has to be judged by the clock and not by frames played.
    services.now += 100;
    Frames(3);
    ASSERT_EQ(screen.battleDialogs.size(), 1u);
    EXPECT_EQ(City().State(), MissionState::AtMission);
    // The mission is now saved as landed and not yet fought, so the new manager has to queue it
    // again and bring back its count of three attackers.
    Relaunch(TwoWars());
    Frames(3);
    EXPECT_EQ(screen.battleDialogs.size(), 2u) << "a battle that was waiting is offered again";
    EXPECT_EQ(war->AttackersOnMission(), 3);
}

TEST_F(WarFlow, TheArrivalWaitsForTheScreenAndTheAirfield) {
    WarManager& manager = InWar();
    Launch(City(), 3);
    // Both conditions are taken away and then given back one at a time. The screen alone is not
    // enough; the flight lands only once the airfield is there too, late but not lost.
    manager.AttachScreen(nullptr);
    services.airfield = false;
    Pass(12);
    EXPECT_EQ(City().State(), MissionState::Deployed);
    manager.AttachScreen(&screen);
    Frames(3);
    EXPECT_EQ(City().State(), MissionState::Deployed);
    services.airfield = true;
    Frames(3);
    EXPECT_EQ(City().State(), MissionState::AtMission);
}

// Prestige and the tutorial's reset end the war; a flight that was out must neither land later nor
// keep its aircraft away.
TEST_F(WarFlow, PrestigeAndResetStopEveryFlightAndEmptyTheBattleQueue) {
    for (const bool prestige : {true, false}) {
        SCOPED_TRACE(prestige ? "prestige" : "reset");
        WarManager& manager = InWar();
        Launch(Recon(), 2);
        Launch(City(), 3);
        Pass(11);
        // Aborted and launched again, so when the war ends one flight is in the air and the other
        // is waiting in the battle queue. Both kinds have to be cleared up.
        manager.AbortMission(Recon());
        Launch(Recon(), 2);
        ASSERT_EQ(manager.MissionsAtDestination().size(), 1u);
        if (prestige)
            manager.Prestige();
        else
            manager.ResetCurrentWar();
        EXPECT_FALSE(manager.IsInWar());
        EXPECT_TRUE(manager.MissionsAtDestination().empty());
        EXPECT_EQ(services.Ready(AircraftId::Recon1_Low), 4);
        EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 6);
        const std::size_t dialogs = screen.battleDialogs.size();
        Pass(15);
        EXPECT_EQ(screen.battleDialogs.size(), dialogs) << "nothing lands afterwards";
        // InWar adds aircraft on each round. Without this the second round would start with 8
        // recon aircraft, and the counts above would be wrong.
        services.ready = {};
        services.occupied = {};
        // Assigned in place, so the pointer the manager was given still leads to this screen, now
        // with empty records.
        screen = FakeScreen();
    }
}

TEST_F(WarFlow, PrestigeAndResetStopABattleBeingFought) {
    for (const bool prestige : {true, false}) {
        SCOPED_TRACE(prestige ? "prestige" : "reset");
        WarManager& manager = InWar();
        Launch(City(), 3);
        Pass(11);
        screen.holdDuels = true;
        services.rolls = {0.1f};
        manager.StartBattle();
        // The duel's completion is held, so the battle is still in the middle of its first duel
        // when the war is ended.
        Pass(2);
        ASSERT_TRUE(manager.BattleRunning());
        if (prestige)
            manager.Prestige();
        else
            manager.ResetCurrentWar();
        EXPECT_FALSE(manager.BattleRunning());
        EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 6);
        // An animation can finish after its battle has been stopped. The late completion must
        // neither throw nor carry the old battle on to a rackup.
        screen.held();
        EXPECT_NO_THROW(Pass(3));
        EXPECT_TRUE(screen.rackups.empty()) << "the stopped battle never ends";
        services.ready = {};
        services.occupied = {};
        screen = FakeScreen();
    }
}

// A flight under way when its area is revealed keeps flying and lands; the war's end still brings
// it home.
TEST_F(WarFlow, RevealingAnAreaLeavesAFlightInItUnderWay) {
    WarData data = TwoWars();
    data.missions[0].revealsArea = true;
    // The recon is fought and won after about 13 seconds, so a flight of 30 seconds is still in
    // the air when the area is revealed.
    data.missions[1].deploymentDuration = 30;
    services.Give(AircraftId::Recon1_Low, 2);
    services.Give(AircraftId::Invasion1_Para, 3);
    WarManager& manager = Start(data);
    manager.StartWar("w1");
    WarMission& city = City();
    Launch(city, 3);
    Launch(Recon(), 2);
    services.rolls = {0.1f, 0.1f};
    Fight();
    // A mission that reveals its area goes to Removed when it is won, where the recon of the plain
    // TwoWars data goes to Complete.
    ASSERT_EQ(Recon().State(), MissionState::Removed) << "the reveal was won";
    EXPECT_EQ(city.State(), MissionState::Deployed);
    EXPECT_TRUE(manager.IsFlying(city));
    // The city's flight has to be known to the manager even after the reveal, or its three
    // aircraft would not come home here.
    manager.Prestige();
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 3);
    EXPECT_FALSE(manager.IsFlying(city));
}

TEST_F(WarFlow, ClosingTheMapStepsTheTutorialOnlyWhenItIsOn) {
    WarManager& manager = InWar();
    for (const bool on : {false, true}) {
        // The manager is not set up again between the rounds, so it has to ask for this switch at
        // each opening and closing instead of keeping an early answer.
        services.tutorial = on;
        const int before = services.tutorialSteps;
        manager.OpenWarMenu();
        manager.CloseMap();
        EXPECT_EQ(screen.menu, WarMenuState::None);
        EXPECT_EQ(services.tutorialSteps - before, on ? 2 : 0) << "the opening and the closing";
    }
}

TEST_F(WarFlow, PrestigeReturnsMissionsToTheStartButKeepsCompletionCounts) {
    WarManager& manager = InWar();
    Launch(City(), 3);
    services.rolls = {0.1f, 0.1f, 0.1f};
    Fight();
    ASSERT_TRUE(manager.GetWarById("w1").IsComplete());
    // The win before this ended the war, so there is no current war to leave. Prestige still has
    // to reset w1, which is why it is looked up by id from here on.
    manager.Prestige();
    War& w1 = manager.GetWarById("w1");
    EXPECT_FALSE(w1.IsComplete());
    EXPECT_FALSE(w1.CompleteInThisRun());
    EXPECT_EQ(w1.NumberOfTimesComplete(), 1);
    WarMission& city = w1.GetMissionById(MissionId::M_Cap_City_01, "area_1", 0);
    EXPECT_EQ(city.State(), MissionState::Revealed);
    EXPECT_EQ(city.DefenderAmount(), 3);
    EXPECT_FALSE(w1.WarObjectives()[0]->Complete());
    // One completion at a reward value of 0.5 gives 1.5, and it is kept after the prestige. The
    // multiplier of the current run starts again at 1.
    EXPECT_FLOAT_EQ(manager.DominationRewardMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(manager.CurrentRunRewardMultiplier(), 1.0f);
}

TEST_F(WarFlow, AReplenishmentWhoseSpawnerIsGoneRunsOutItsTimeAtTheNextLaunch) {
    WarData data = TwoWars();
    WarManager& manager = InWar();
    WarMission& recon = Recon();
    // Puts the mission into replenishment directly, without a win. The data has no camp that could
    // act as its spawner, and after the relaunch the remaining time has to run out all the same.
    recon.SetState(MissionState::Replenishing);
    recon.SetTimeReplenishmentFinishes(static_cast<int>(services.now) + 5);
    ASSERT_FALSE(manager.CheckMissionHasReplenishmentSpawner(recon));
    Relaunch(data);
    war->missionStartedReplenishing.Subscribe(
        [](WarMission&, WarMission* spawner, const std::string&) { EXPECT_EQ(spawner, nullptr); });
    Pass(6);
    EXPECT_EQ(Recon().State(), MissionState::Revealed);
}

// A company beaten back in its camp's area is sent again after its time, also across a relaunch;
// its win paid once and its aircraft came home.
TEST_F(WarFlow, AReplenishmentWithItsCampGoesOnAfterARelaunchWithoutPayingAgain) {
    WarData data = TwoWars();
    MissionArchetype company = Archetype(MissionId::M_Atk_LightInfantry_01, MissionType::Atk_LightInfantry,
                                         AircraftId::Invasion1_Para, 1);
    // A mission that can be completed again goes to Replenishing after a win instead of Complete.
    company.completeOnce = false;
    company.defenderId = DefenderId::LightGround;
    data.missions.push_back(company);
    data.missions.push_back(Archetype(MissionId::M_Atk_LightInfantryBase_01,
                                      MissionType::Atk_LightInfantryBase, AircraftId::Recon1_Low, 4));
    // Ties the company's defender type to the camp's mission type. With both in the same area, the
    // camp becomes the company's spawner.
    data.reinforcements = {{DefenderId::LightGround, MissionType::Atk_LightInfantryBase}};
    data.wars[0].warAreas[0] =
        Area("w1", "area_1",
             {MissionId::M_Rec_Low_01, MissionId::M_Cap_City_01, MissionId::M_Atk_LightInfantry_01,
              MissionId::M_Atk_LightInfantryBase_01});
    services.Give(AircraftId::Invasion1_Para, 3);
    Start(data).StartWar("w1");
    // Looked up anew on each call, because the relaunch below replaces the manager and its
    // missions.
    const auto companyMission = [this]() -> WarMission& {
        return war->CurrentWar()->GetMissionById(MissionId::M_Atk_LightInfantry_01, "area_1", 0);
    };
    Launch(companyMission(), 3);
    services.rolls = {0.1f};
    Fight();
    ASSERT_EQ(companyMission().State(), MissionState::Replenishing);
    EXPECT_DOUBLE_EQ(services.currency, 300);
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 3);

    Relaunch(data);
    WarMission* spawner = nullptr;
    // Subscribed right after the relaunch and before time moves on, since the event comes while
    // the frames of the next Pass run.
    war->missionStartedReplenishing.Subscribe(
        [&spawner](WarMission&, WarMission* camp, const std::string&) { spawner = camp; });
    Pass(30);
    ASSERT_NE(spawner, nullptr);
    EXPECT_EQ(spawner->Id(), MissionId::M_Atk_LightInfantryBase_01);
    EXPECT_EQ(companyMission().State(), MissionState::Replenishing);
    // The replenishment takes 60 seconds. After the first 30 the company is still away; these 31
    // carry it beyond the end.
    Pass(31);
    EXPECT_EQ(companyMission().State(), MissionState::Revealed);
    EXPECT_EQ(companyMission().DefenderAmount(), 1) << "it comes back as strong as it was";
    // Still the 300 of the first win: going through the relaunch and the replenishment must not
    // pay again.
    EXPECT_DOUBLE_EQ(services.currency, 300);
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 3);
}

TEST_F(WarFlow, AReplayRestoresTheAircraftLaunchesAgainAndUncountsTheLoss) {
    WarManager& manager = InWar();
    Launch(City(), 2);
    Pass(11);
    // Two attackers and two lost duels: the flight is destroyed and leaves 4 of the 6.
    services.rolls = {0.9f, 0.9f};
    manager.StartBattle();
    Pass(2);
    ASSERT_EQ(manager.BattlesLost(), 1);
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 4);
    // Has to give the two lost aircraft back before it can launch them again, and takes the defeat
    // off the count.
    manager.ReplayLastBattle();
    EXPECT_EQ(manager.BattlesLost(), 0);
    EXPECT_EQ(City().State(), MissionState::Deployed);
    // The wall clock does not move here, so the replayed flight cannot be waiting out its ten
    // seconds again.
    Frames(3);
    EXPECT_EQ(City().State(), MissionState::AtMission) << "the replayed flight lands at once";
}

TEST_F(WarFlow, TheMenuOpensTheMapInAWarAndTheListOutsideAndStepsTheWarTutorial) {
    services.Give(AircraftId::Invasion1_Para, 1);
    WarManager& manager = Start(TwoWars());
    // These steps belong to the war itself: they advance here although services.tutorial is off.
    manager.SetCurrentTutorialState(WarTutorialState::PressWarButton);
    manager.OpenWarMenu();
    EXPECT_EQ(screen.menu, WarMenuState::WarList);
    EXPECT_EQ(manager.CurrentTutorialState(), WarTutorialState::BeginFirstWar);
    manager.StartWar("w1");
    EXPECT_EQ(manager.CurrentTutorialState(), WarTutorialState::BeginFirstMission);
    manager.OpenWarMenu();
    // Opening the menu again with the map already up leaves the map there and does not switch it
    // to another page.
    manager.OpenWarMenu();
    EXPECT_EQ(screen.menu, WarMenuState::Map);
    EXPECT_TRUE(services.warMenuFirstOpen);
    manager.MissionClicked();
    EXPECT_EQ(manager.CurrentTutorialState(), WarTutorialState::Complete);
    // Sets the state back to an earlier step to try the other way to the end: unlocking a hangar
    // also completes it, without a mission click.
    manager.SetCurrentTutorialState(WarTutorialState::BuyFirstPlane);
    manager.HangarUnlocked(AircraftId::Recon1_Low);
    EXPECT_EQ(manager.CurrentTutorialState(), WarTutorialState::Complete);
}

} // namespace
