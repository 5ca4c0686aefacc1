/*
 * Sends aircraft on errands through the real war manager and checks when their results open and
 * what they pay. Moving services.now only makes an errand due; the manager notices it at the next
 * UpdateDispatches or OnUpdate and opens a result on the recording screen. The money comes later,
 * when CollectDispatchResult is called or the game quits. Results and battles compete for one
 * dialog, so a test both collects the result and calls screen.CloseDialog before it expects the
 * next one to open.
 */
#include "WarFixture.h"

namespace {

using namespace WarTests;

class WarDispatches : public WarTest {
protected:
    // Six Invasion1_Para are enough for one strong errand of four, with two left over. The update
    // draws the first offers, so tests can pick them by index straight away.
    WarManager& Ready() {
        services.Give(AircraftId::Invasion1_Para, 6);
        services.Give(AircraftId::Recon1_Low, 2);
        WarManager& manager = Start(TwoWars());
        manager.UpdateDispatches();
        return manager;
    }
    /// Sends the offer at `index` with enough power for a certain great success.
    std::string SendStrong(std::size_t index) {
        // The id is copied out first, so it stays usable if the list of offers changes later. Four
        // Invasion1_Para at 50 power each make 200. An index past the offers throws from at().
        const std::string id = war->ActiveDispatchMissionIds().at(index);
        war->DispatchSent(id, {{"Invasion1_Para", 4}});
        return id;
    }
};

TEST_F(WarDispatches, TheFirstUpdateOffersOneErrandOfEachGroupInOrder) {
    WarManager& manager = Ready();
    EXPECT_EQ(manager.ActiveDispatchMissionIds(), (std::vector<std::string>{"d1", "d2", "d3"}));
    // 60 seconds of earnings at the fake's 10 a second.
    EXPECT_DOUBLE_EQ(manager.GetDispatch("d1").SoftCurrencyReward(), 600);
    EXPECT_EQ(manager.LastDispatchRefreshTime(), services.now);
    EXPECT_THROW(static_cast<void>(manager.GetDispatch("d9")), Engine::InvalidOperationError);
}

TEST_F(WarDispatches, AircraftSentAreUsedUpAndTheReturnPaysTwiceOnAGreatSuccess) {
    WarManager& manager = Ready();
    const std::string id = SendStrong(0);
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 2);
    // In the fake, Deploy lowers only the ready count. The owned count falls through
    // ReturnAircraft, so the manager must have reported the four as destroyed when they were sent,
    // not when the errand came back.
    EXPECT_EQ(services.Owned(AircraftId::Invasion1_Para), 2) << "their slots are empty at once";
    EXPECT_EQ(manager.GetDispatch(id).CellState(), DispatchCellState::OnMission);
    EXPECT_EQ(manager.GetCurrentDispatchPower(manager.GetDispatch(id).PlanesOnDispatch()), 200);
    // The errand takes 120 seconds: at 119 nothing opens, and the one second more reaches the
    // limit exactly, which already counts as returned.
    services.now += 119;
    manager.UpdateDispatches();
    EXPECT_TRUE(screen.dispatchResults.empty());
    services.now += 1;
    manager.UpdateDispatches();
    ASSERT_EQ(screen.dispatchResults, (std::vector<std::string>{id}));
    ASSERT_TRUE(manager.OpenDispatchResult());
    EXPECT_TRUE(manager.OpenDispatchResult()->isCrit);
    EXPECT_EQ(manager.GetDispatch(id).CellState(), DispatchCellState::MissionComplete);
    manager.DispatchVideoWatched();
    EXPECT_TRUE(manager.CollectDispatchResult(false));
    // 600 doubled for the great success and doubled again for the video gives 2400; the hard
    // currency goes from 5 to 20 in the same way.
    EXPECT_DOUBLE_EQ(services.currency, 4 * 600);
    EXPECT_DOUBLE_EQ(services.hardCurrency, 4 * 5);
    // The first collection closes the account, so a second call returns false and leaves the
    // balance alone.
    EXPECT_FALSE(manager.CollectDispatchResult(false)) << "paid once";
    EXPECT_DOUBLE_EQ(services.currency, 4 * 600);
}

TEST_F(WarDispatches, ClosingTheResultPaysWithoutTheVideosDoubling) {
    WarManager& manager = Ready();
    SendStrong(0);
    services.now += 200;
    manager.UpdateDispatches();
    manager.DispatchVideoWatched();
    // True means the result was closed, not claimed: the great success still pays 1200, but the
    // watched video adds nothing.
    manager.CollectDispatchResult(true);
    EXPECT_DOUBLE_EQ(services.currency, 2 * 600);
    // The fake notes one source for each soft currency award, so a single entry shows that the
    // doubled sum was paid in one go.
    EXPECT_EQ(services.sources, (std::vector<std::string>{"Dispatch"}));
}

TEST_F(WarDispatches, TwoReturnsInOneFrameOpenOneResultAtATime) {
    WarManager& manager = Ready();
    SendStrong(0);
    // The first errand left two aircraft. Four more make six, enough for a second errand of four.
    services.Give(AircraftId::Invasion1_Para, 4);
    SendStrong(1);
    services.now += 200;
    manager.UpdateDispatches();
    EXPECT_EQ(screen.dispatchResults.size(), 1u);
    // The second errand is due as well, but another update must not open it over the first result.
    manager.UpdateDispatches();
    EXPECT_EQ(screen.dispatchResults.size(), 1u);
    manager.CollectDispatchResult(false);
    screen.CloseDialog();
    manager.UpdateDispatches();
    EXPECT_EQ(screen.dispatchResults, (std::vector<std::string>{"d1", "d2"}));
}

// The battle dialog and the dispatch result share one dialog: neither may replace the other.
TEST_F(WarDispatches, AResultWaitsForTheBattleDialogAndAnArrivalWaitsForTheResult) {
    WarManager& manager = Ready();
    manager.StartWar("w1");
    WarMission& city = manager.CurrentWar()->GetMissionById(MissionId::M_Cap_City_01, "area_1", 0);
    SendStrong(0);
    // The two aircraft left from the errand fly to the city. The ten-second flight lands within
    // Pass(11), long before the errand's 120 seconds are over.
    manager.StartMission(city.Id(), city.AreaId(), city.AttackerType(), 0, 2);
    Pass(11);
    ASSERT_EQ(screen.dialog, WarMenuDialogState::Battle);
    services.now += 200;
    manager.UpdateDispatches();
    EXPECT_TRUE(screen.dispatchResults.empty()) << "the battle dialog is up";
    screen.CloseDialog();
    manager.UpdateDispatches();
    ASSERT_EQ(screen.dispatchResults.size(), 1u);

    WarMission& recon = manager.CurrentWar()->GetMissionById(MissionId::M_Rec_Low_01, "area_1", 0);
    // The city's flight has landed but was not fought, so it still heads the battle queue.
    // Aborting it leaves the recon as the next possible arrival.
    manager.AbortMission(city);
    Frames(2);
    manager.StartMission(recon.Id(), recon.AreaId(), recon.AttackerType(), 0, 1);
    const std::size_t dialogs = screen.battleDialogs.size();
    Pass(12);
    EXPECT_EQ(screen.battleDialogs.size(), dialogs) << "the result is still open";
    // The landing itself is put off, not only its dialog: after 12 seconds of a ten-second flight
    // the mission still counts as under way.
    EXPECT_EQ(recon.State(), MissionState::Deployed);
    manager.CollectDispatchResult(false);
    screen.CloseDialog();
    Frames(3);
    EXPECT_EQ(screen.battleDialogs.size(), dialogs + 1);
    EXPECT_DOUBLE_EQ(services.currency, 2 * 600) << "the result was paid, not replaced";
}

// Two flights have landed and an errand is due under the first battle's dialog. Aborting that
// arrival lets the result open first; the next arrival is offered once the result is collected and
// fought with its own aircraft, not the aborted flight's.
TEST_F(WarDispatches, AnArrivalAfterAnAbortWaitsForTheResultAndFliesItsOwnAircraft) {
    WarManager& manager = Ready();
    services.Give(AircraftId::Recon1_Low, 2);
    manager.StartWar("w1");
    War& w1 = *manager.CurrentWar();
    WarMission& recon = w1.GetMissionById(MissionId::M_Rec_Low_01, "area_1", 0);
    WarMission& city = w1.GetMissionById(MissionId::M_Cap_City_01, "area_1", 0);
    // Of the six Invasion1_Para two go on the errand and three fly to the city, which leaves one.
    // The three that survive the battle bring the ready count to the 4 checked at the end.
    manager.DispatchSent(manager.ActiveDispatchMissionIds().at(0), {{"Invasion1_Para", 2}});
    manager.StartMission(recon.Id(), recon.AreaId(), recon.AttackerType(), 0, 4);
    manager.StartMission(city.Id(), city.AreaId(), city.AttackerType(), 0, 3);
    Pass(11);
    ASSERT_EQ(manager.MissionsAtDestination().size(), 2u);
    services.now += 200;
    manager.UpdateDispatches();
    ASSERT_TRUE(screen.dispatchResults.empty()) << "the battle dialog is up";

    // The recon landed first, so the open battle dialog is its own. The abort takes it out of the
    // queue, and the test then closes the dialog as the player would.
    ASSERT_TRUE(manager.AbortMission(recon));
    screen.CloseDialog();
    manager.UpdateDispatches();
    ASSERT_EQ(screen.dispatchResults.size(), 1u);
    Frames(5);
    EXPECT_EQ(screen.battleDialogs.size(), 1u) << "the result keeps the dialog";
    manager.CollectDispatchResult(false);
    screen.CloseDialog();
    Frames(2);
    ASSERT_EQ(screen.battleDialogs.size(), 2u);
    EXPECT_EQ(screen.battleDialogs[1], "M_Cap_City_01@area_1 x3");

    // The city has three defenders, so three won duels end the battle without a loss.
    services.rolls = {0.1f, 0.1f, 0.1f};
    manager.StartBattle();
    EXPECT_EQ(manager.AttackersOnMission(), 3);
    Pass(2);
    ASSERT_EQ(screen.rackups.size(), 1u);
    EXPECT_EQ(screen.rackups[0].survivors, 3);
    EXPECT_EQ(services.Ready(AircraftId::Invasion1_Para), 4)
        << "three came home, two are on the errand's account";
    EXPECT_EQ(services.Ready(AircraftId::Recon1_Low), 4);
}

// A result that opens in the frame between the map opening for an arrival and the arrival itself
// keeps the dialog; the battle is offered after it.
TEST_F(WarDispatches, AResultOpeningAsAFlightLandsIsNotReplacedByTheBattle) {
    WarManager& manager = Ready();
    manager.StartWar("w1");
    WarMission& city = manager.CurrentWar()->GetMissionById(MissionId::M_Cap_City_01, "area_1", 0);
    SendStrong(0);
    manager.StartMission(city.Id(), city.AreaId(), city.AttackerType(), 0, 2);
    Pass(1);
    // With the map closed, the arrival has to open it before it can land, and that leaves a gap
    // between the two steps. The jump of 200 seconds then makes the flight and the errand due
    // together.
    screen.CloseMap();
    services.now += 200;
    // Goes one frame at a time to stop right after the map opens, before the landing follows. The
    // limit of ten ends the loop if the map stays closed, and the assertion below then reports it.
    for (int frame = 0; frame < 10 && screen.menu != WarMenuState::Map; ++frame)
        Frames(1);
    ASSERT_EQ(screen.menu, WarMenuState::Map);
    ASSERT_TRUE(screen.battleDialogs.empty());
    manager.UpdateDispatches();
    ASSERT_EQ(screen.dispatchResults.size(), 1u);
    Frames(3);
    // Here the flight does land while the result is open; only its battle dialog is kept back.
    EXPECT_EQ(city.State(), MissionState::AtMission);
    EXPECT_TRUE(screen.battleDialogs.empty());
    EXPECT_EQ(screen.dialog, WarMenuDialogState::DispatchRackup);
    manager.CollectDispatchResult(false);
    screen.CloseDialog();
    Frames(2);
    ASSERT_EQ(screen.battleDialogs, (std::vector<std::string>{"M_Cap_City_01@area_1 x2"}));
    EXPECT_DOUBLE_EQ(services.currency, 2 * 600);
}

TEST_F(WarDispatches, QuittingOnAnOpenResultPaysItBeforeTheLastSave) {
    WarManager& manager = Ready();
    SendStrong(0);
    services.now += 200;
    manager.UpdateDispatches();
    // Quitting collects the open result by itself, without a call to CollectDispatchResult. The
    // 1200 is the great success without a video.
    manager.OnQuitting();
    EXPECT_DOUBLE_EQ(services.currency, 2 * 600);
    EXPECT_FALSE(manager.OpenDispatchResult());
    Relaunch(TwoWars());
    war->UpdateDispatches();
    // The screen outlives the relaunch and keeps its records, so the one entry is the showing from
    // before the quit.
    EXPECT_TRUE(screen.dispatchResults.size() == 1u) << "the returned errand is not shown again";
}

// A game stopped without a quit under an open result (its video watched) shows the same result at
// the next launch, once the dialog is free, and pays it once.
TEST_F(WarDispatches, AResultOpenWhenTheGameIsKilledShowsAgainAndPaysOnce) {
    WarManager& manager = Ready();
    const std::string id = SendStrong(0);
    services.now += 200;
    manager.UpdateDispatches();
    manager.DispatchVideoWatched();
    ASSERT_EQ(screen.dispatchResults.size(), 1u);

    // No OnQuitting comes first, so the new manager has only what was saved while the game ran.
    Relaunch(TwoWars());
    screen.dialog = WarMenuDialogState::Battle;
    war->UpdateDispatches();
    EXPECT_EQ(screen.dispatchResults.size(), 1u) << "it waits for the dialog";
    screen.CloseDialog();
    services.ranges = {99}; // a new roll would not be a great success
    war->UpdateDispatches();
    // The same id twice: once before the game stopped and once after the relaunch.
    ASSERT_EQ(screen.dispatchResults, (std::vector<std::string>{id, id}));
    ASSERT_TRUE(war->OpenDispatchResult());
    EXPECT_TRUE(war->OpenDispatchResult()->isCrit);
    EXPECT_TRUE(war->OpenDispatchResult()->watchedVideo);
    EXPECT_DOUBLE_EQ(services.currency, 0);
    EXPECT_TRUE(war->CollectDispatchResult(false));
    // Four times 600 is reached only if both the great success and the watched video came back
    // from the save.
    EXPECT_DOUBLE_EQ(services.currency, 4 * 600);
    EXPECT_DOUBLE_EQ(services.hardCurrency, 4 * 5);

    Relaunch(TwoWars());
    screen.CloseDialog();
    war->UpdateDispatches();
    EXPECT_EQ(screen.dispatchResults.size(), 2u) << "paid, it is gone";
    EXPECT_DOUBLE_EQ(services.currency, 4 * 600);
}

// A refresh under the open result may draw the same id again with fresh flags; the result pays what
// it showed.
TEST_F(WarDispatches, ARefreshUnderTheOpenResultDoesNotChangeWhatItPays) {
    WarData data = TwoWars();
    // With a single row to draw from, the refresh can only offer d1 again, which puts a new errand
    // under the id of the open result.
    data.dispatches = {{"d1", 1, 60, 5, 100, 120}};
    services.Give(AircraftId::Invasion1_Para, 6);
    WarManager& manager = Start(data);
    manager.UpdateDispatches();
    manager.DispatchSent("d1", {{"Invasion1_Para", 4}});
    services.now += 200;
    manager.UpdateDispatches();
    ASSERT_TRUE(manager.OpenDispatchResult()->isCrit);
    // A whole refresh period goes by while the result is still uncollected.
    services.now += 3600;
    manager.UpdateDispatches();
    EXPECT_FALSE(manager.GetDispatch("d1").IsCrit()) << "the same id drawn again, fresh";
    manager.CollectDispatchResult(false);
    EXPECT_DOUBLE_EQ(services.currency, 2 * 600);
}

TEST_F(WarDispatches, AnErrandOutAtARefreshIsReplacedRightAfterItsResultOpens) {
    WarData data = TwoWars();
    // A refresh every 60 seconds falls in the middle of a 120-second errand, so the errand has to
    // be marked for replacement instead of being replaced on the spot.
    data.tuning.dispatchRefreshTime = 60;
    services.Give(AircraftId::Invasion1_Para, 6);
    WarManager& manager = Start(data);
    manager.UpdateDispatches();
    const std::string id = SendStrong(1);
    services.now += 60;
    manager.UpdateDispatches();
    EXPECT_EQ(manager.ActiveDispatchMissionIds()[1], id) << "kept while it is out";
    EXPECT_TRUE(manager.GetDispatch(id).RefreshWhenFinished());
    // This reaches the full 120 seconds. One update both opens the result and fills the errand's
    // place with a new offer.
    services.now += 60;
    manager.UpdateDispatches();
    ASSERT_EQ(screen.dispatchResults, (std::vector<std::string>{id}));
    EXPECT_EQ(manager.ActiveDispatchMissionIds().size(), 3u);
    EXPECT_EQ(manager.GetDispatch(manager.ActiveDispatchMissionIds()[1]).CellState(),
              DispatchCellState::Available)
        << "the only offer of its group is drawn again, fresh";
    manager.CollectDispatchResult(false);
    EXPECT_DOUBLE_EQ(services.currency, 2 * 600);
}

TEST_F(WarDispatches, TheDispatchPageHoldsEveryErrandStill) {
    WarManager& manager = Ready();
    SendStrong(0);
    screen.dispatchMissionOpen = true;
    // The errand is 80 seconds overdue, yet its result stays back while the page is open. The
    // first update after the page closes shows it, so it is delayed and not lost.
    services.now += 200;
    manager.OnUpdate();
    EXPECT_TRUE(screen.dispatchResults.empty());
    screen.dispatchMissionOpen = false;
    manager.OnUpdate();
    EXPECT_EQ(screen.dispatchResults.size(), 1u);
}

} // namespace
