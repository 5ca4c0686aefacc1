// The airfield in the running game, with its real economy, war and menus: the aircrew pool, graduates
// arriving, the hints, and what a reset or an inventory restore does to a hangar's construction.

#include "app/game/GameSession.h"
#include "data/save/SaveGameManager.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/menus/HangarMenu.h"
#include "game/tutorial/TutorialController.h"
#include "game/war/UiDataPanelWarMenu.h"
#include "game/war/WarManager.h"
#include "game/war/WarMenuPanel.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/airfield/HangarTimerUi.h"
#include "game/world/airfield/Runway.h"
#include "game/world/buildings/ConstructionKeys.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace AirfieldGameParts {

/// Counts how often its object was switched on and off.
class Probe : public Engine::Component {
    VANTREL_TYPE(Probe, Engine::Component)
public:
    int enabled = 0;
    int disabled = 0;
    // Adding the probe to an active object counts as switching it on, which is why its user sets
    // the counts back to zero before the step it watches.
    void OnEnabled() override { ++enabled; }
    void OnDisabled() override { ++disabled; }
};

} // namespace AirfieldGameParts

VANTREL_REGISTER(AirfieldGameParts::Probe)

namespace {

using Game::AircraftId;
using Game::BuildingState;
using Game::Hangar;

// The economy and the save keys take the aircraft's name, while the airfield takes
// AircraftId::Recon1_Low. Both must mean the same hangar.
constexpr const char* Recon = "Recon1_Low";

/// The game after its tutorial, with the second hangar bought: in the construction experiment it is
/// being built.
class AirfieldGame : public GameTests::SessionTest {
protected:
    /// The game launched and past its tutorial, with its airfield and first two hangars found.
    void Open(GameTests::GameSession& game) {
        // The session is a parameter because one test opens a second one. The fixture's pointers
        // then lead into the session opened last. A failed ASSERT leaves only this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(game.Launch()) << GameTests::FirstError(game.App());
        game.Cheat("Skip Tutorial");
        economy = game.Game();
        airfield = economy->GetAirfield();
        ASSERT_NE(airfield, nullptr);
        para = airfield->GetHangarByType(AircraftId::Invasion1_Para);
        recon = airfield->GetHangarByType(AircraftId::Recon1_Low);
        ASSERT_TRUE(para && recon);
    }
    void Start(GameTests::GameSession& game) {
        ASSERT_NO_FATAL_FAILURE(Open(game));
        economy->UnlockHangar(Recon, true);
        // Tests that call Start rely on this state: the paratroopers' hangar stands built and the
        // second one is under construction.
        ASSERT_EQ(recon->BuildState(), BuildingState::Building);
    }
    /// The paratroopers' hangar raised until it holds `count` aircraft, and filled.
    void FillPara(int count) {
        // Enough money that the upgrades below do not stop for want of it. The bound of 50 ends
        // the loop should an upgrade stop raising the capacity, and the ASSERT after it then
        // reports the shortfall.
        economy->SetCurrency(1e15);
        for (int level = 0; level < 50 && para->Capacity() < count; ++level)
            economy->Upgrade(Template::IdleUpgrade::HangarCapacity, "Invasion1_Para");
        ASSERT_GE(para->Capacity(), count);
        para->HackInventory(count);
    }

    [[nodiscard]] Torvane::SaveGameManager& Save() const { return economy->SaveGameManager(); }
    /// Takes the hangar's unlock away, as a world change does before it resets the airfield.
    void Lock(const std::string& type) const {
        // Only the saved key of the current world goes. The hangar itself is not told, so callers
        // follow this with Reset to have it read the lock.
        Save().DeleteKey(
            economy->GetWorldKey(Game::IdleGameManager::HangarUnlockedKey, type, economy->World()));
    }

    Game::IdleGameManager* economy = nullptr;
    Game::Airfield* airfield = nullptr;
    Hangar* para = nullptr;
    Hangar* recon = nullptr;
};

TEST_F(AirfieldGame, AResetHangarStillUnlockedIsBuiltAtOnceWithoutShowingItsSite) {
    Start(session);
    session.Clock().Advance(600); // the second hangar's construction is well under way
    // The two hangars cover both starting points: the first is built already, the second is in the
    // middle of its construction. The reset has to leave both in the same state.
    for (Hangar* hangar : {para, recon}) {
        const std::string type = Game::Name(hangar->AircraftType());
        SCOPED_TRACE(type);
        Engine::SceneObject& built = hangar->GetTransform().Find("Built")->GetSceneObject();
        Engine::SceneObject& site = hangar->GetTransform().Find("Site")->GetSceneObject();
        auto& builtProbe = built.AddComponent<AirfieldGameParts::Probe>();
        auto& siteProbe = site.AddComponent<AirfieldGameParts::Probe>();
        const bool wasBuilt = hangar->Built();
        builtProbe.enabled = siteProbe.enabled = 0; // counted from here, not from their adding
        hangar->Reset(); // still unlocked, as in a world reset before the unlock keys go
        EXPECT_EQ(hangar->BuildState(), BuildingState::Built);
        EXPECT_TRUE(hangar->Built());
        // The save must tell the same story as the hangar: the built flag is set and no start time
        // is left that could be taken for a running construction.
        EXPECT_TRUE(Save().GetBoolean(Game::ConstructionKeys::Built(type), false));
        EXPECT_FALSE(Save().HasKey(Game::ConstructionKeys::Time(type)));
        EXPECT_TRUE(built.ActiveSelf());
        EXPECT_FALSE(site.ActiveSelf());
        EXPECT_EQ(siteProbe.enabled, 0) << "the building site never shows";
        EXPECT_EQ(builtProbe.disabled, 0) << "the built hangar never hides";
        // The expected count depends on the state before the reset, hence wasBuilt. The finished
        // hangar was showing already and must not be switched on again, so 0; the one under
        // construction changes from its site to the building, so 1. The site's own switching off
        // is not checked, as it rightly happens for the second.
        EXPECT_EQ(builtProbe.enabled, wasBuilt ? 0 : 1);
    }
}

TEST_F(AirfieldGame, AResetLockedHangarStartsItsConstructionAfreshWhenUnlockedAgain) {
    Start(session);
    const std::string timeKey = Game::ConstructionKeys::Time(Recon);
    // Zero and a negative start both mean that no construction has begun. Setting either must
    // remove the saved key, not store the number.
    for (const std::int64_t start : {std::int64_t{-1}, std::int64_t{0}}) {
        SCOPED_TRACE(start);
        recon->SetStartBuildTime(start);
        EXPECT_EQ(recon->currentBuildTime(), 0) << "read as unset, not as a date";
        EXPECT_FALSE(Save().HasKey(timeKey));
    }
    session.Clock().Advance(600);
    // The lock has to go before the reset. With the unlock key still in place the same reset would
    // finish the hangar at once, as the test above expects.
    Lock(Recon);
    recon->Reset();
    EXPECT_EQ(recon->BuildState(), BuildingState::Locked);
    EXPECT_FALSE(recon->Built());
    EXPECT_FALSE(Save().HasKey(Game::ConstructionKeys::Built(Recon)));
    EXPECT_FALSE(Save().HasKey(timeKey));

    // Puts 600 seconds between the reset and the new unlock. A construction dated from the reset
    // or from its first start would then have far less than its full time left, and the check for
    // the total within one second would fail.
    session.Clock().Advance(600);
    economy->UnlockHangar(Recon, true);
    EXPECT_EQ(recon->BuildState(), BuildingState::Building);
    EXPECT_GT(recon->StartBuildTime(), 0) << "the construction starts now";
    EXPECT_NEAR(recon->RemainingBuildTime(), recon->TotalBuildTime(), 1);
    EXPECT_EQ(Save().GetString(timeKey, ""), std::to_string(recon->StartBuildTime()));
}

TEST_F(AirfieldGame, AnInventoryRestoreSetsOnlyTheSlotsAndLeavesTheConstructionAlone) {
    Start(session);
    session.Clock().Advance(60);
    // Taken before the restore, and the clock is not moved afterwards, so the start must be the
    // same to the digit and the remaining time within a tenth.
    const std::int64_t started = recon->StartBuildTime();
    const double remaining = recon->RemainingBuildTime();
    recon->HackInventory(1);
    EXPECT_EQ(recon->BuildState(), BuildingState::Building);
    EXPECT_EQ(recon->StartBuildTime(), started);
    EXPECT_NEAR(recon->RemainingBuildTime(), remaining, 0.1);
    EXPECT_EQ(recon->AvailableAircrafts(), 1);

    para->HackInventory(1);
    EXPECT_TRUE(para->Built());
    EXPECT_TRUE(Save().GetBoolean(Game::ConstructionKeys::Built("Invasion1_Para"), false));
    EXPECT_EQ(para->AvailableAircrafts(), 1);
    // The restored aircraft is simply there: it does not pass through an order that would still
    // have to be delivered.
    EXPECT_EQ(para->ActiveOrders(), 0);
}

TEST_F(AirfieldGame, ALongConstructionAsksForNotificationsAtMostThreeTimesInAGamesLife) {
    // The folder is declared before the session that works in it, so it is destroyed after it.
    // Opening that session turns the fixture's pointers from the usual one to this one.
    TestSupport::TempFolder folder;
    GameTests::GameSession longer(GameTests::ContentWithLongConstructions(folder.Path()),
                                  folder.Path() / "data");
    ASSERT_NO_FATAL_FAILURE(Open(longer));
    economy->SetNotificationsEnabled(false);
    Save().DeleteKey("NotificationsRequests");
    economy->UnlockHangar(Recon, true);
    // The request belongs to long constructions, so the test stops here if the content gives a
    // shorter one.
    ASSERT_GE(recon->TotalBuildTime(), 900);
    auto* menus = economy->GameMenuController<Game::GameMenuController>();
    ASSERT_NE(menus, nullptr);
    EXPECT_EQ(Save().GetInt("NotificationsRequests", 0), 1);
    EXPECT_EQ(menus->CurrentMenu(), menus->CachedMenu(Game::GameMenuKeys::NotificationRequest));
    for (int again = 0; again < 4; ++again) {
        longer.Frames(30);
        // With the menu closed before each new start, a current menu found afterwards can only
        // have been opened by that start.
        menus->ForceCloseMenu();
        Lock(Recon); // bought again after a world change: its construction starts again
        recon->Reset();
        economy->UnlockHangar(Recon, true);
        ASSERT_EQ(recon->BuildState(), BuildingState::Building);
        // The first start, before the loop, has used one request. Rounds 0 and 1 are starts 2 and
        // 3 and ask again; rounds 2 and 3 are starts 4 and 5 and open nothing. The saved count
        // therefore ends at 3 after five starts.
        EXPECT_EQ(menus->CurrentMenu() != nullptr, again < 2) << "start " << again + 2;
    }
    EXPECT_EQ(Save().GetInt("NotificationsRequests", 0), 3);
    // Ends the extra session while its content and data folders still exist.
    longer.Quit();
}

TEST_F(AirfieldGame, TheAircrewPoolNeverGoesBelowZero) {
    Start(session);
    airfield->SetAircrew(-3);
    EXPECT_EQ(airfield->Aircrew(), 0);
    // The fallback of -1 tells a stored zero from a missing key, so this proves that the limited
    // value was saved and not just held in memory.
    EXPECT_EQ(Save().GetDouble(Game::Airfield::AircrewKey, -1), 0);

    para->HackInventory(0);
    // Half of one aircraft's cost. The order is still accepted and takes what there is: with a
    // cost of 10 the pool holds 5, and paying in full would leave -5, which is held at 0.
    airfield->SetAircrew(economy->GetAircraftCost("Invasion1_Para") / 2);
    airfield->OrderAircraft(AircraftId::Invasion1_Para, 1); // more than the pool holds
    EXPECT_EQ(para->ActiveOrders(), 1);
    EXPECT_EQ(airfield->Aircrew(), 0);
}

TEST_F(AirfieldGame, AGraduateCountsAsAircrewBelowCapacityAndAlwaysAsAFlyBy) {
    Start(session);
    ASSERT_TRUE(airfield->AircrewEnabled());
    const double capacity = airfield->Capacity();
    // One less than the capacity is used as a pool below, and it must not be negative, since
    // SetAircrew would raise it to zero.
    ASSERT_GE(capacity, 1);
    Game::GraduationHangar* hall = airfield->GetGraduationHangar();
    ASSERT_NE(hall, nullptr);
    struct Case {
        double pool, after;
    };
    // With one place left the graduate fills the pool to its capacity; with a full pool the number
    // stays. The fly-by is counted in both cases, so `flyBys` is read afresh each round, as is the
    // graduate, whom Arrive sends to destruction.
    for (const Case& each : {Case{capacity - 1, capacity}, Case{capacity, capacity}}) {
        SCOPED_TRACE(each.pool);
        airfield->SetAircrew(each.pool);
        const int flyBys = hall->PlanesToSpawn();
        Game::Character& graduate = GameTests::NewCivilian("Graduate"); // trained, at the airfield
        airfield->Arrive(graduate);
        EXPECT_EQ(airfield->Aircrew(), each.after);
        EXPECT_EQ(hall->PlanesToSpawn(), flyBys + 1);
        EXPECT_TRUE(graduate.SelfDestroying());
    }
}

TEST_F(AirfieldGame, AnOrderPutsTheWarsFirstAircraftHintAway) {
    Start(session);
    // The menu is opened first so that the cached one, which carries the hint, exists when it is
    // looked up.
    economy->OpenHangarMenu(AircraftId::Invasion1_Para);
    session.Frames(30);
    auto* menus = economy->GameMenuController<Game::GameMenuController>();
    auto* menu = dynamic_cast<Game::HangarMenu*>(menus->CachedMenu(Game::GameMenuKeys::Hangar));
    ASSERT_TRUE(menu && menu->tutorialArrowTransform);
    Engine::SceneObject& hint = menu->tutorialArrowTransform->GetSceneObject();
    // The hint is switched on and checked before the order, so that finding it off later is the
    // order's doing. The emptied hangar and the aircrew of 10 let that order go through.
    menus->ToggleHangarMenuTutorial(true);
    ASSERT_TRUE(hint.ActiveSelf());
    para->HackInventory(0);
    airfield->SetAircrew(10);
    airfield->OrderAircraft(AircraftId::Invasion1_Para, 1);
    EXPECT_FALSE(hint.ActiveSelf());
}

TEST_F(AirfieldGame, HintArrowsShowWhatCanBeDoneAndTheGraduationOneHidesWhileATutorialPhaseRuns) {
    Start(session);
    Engine::Transform* graduation = airfield->GetGraduationHangar()->GetTransform().Find("prefab_arrow");
    ASSERT_NE(graduation, nullptr);
    Engine::Transform* paraArrow = para->GetTransform().Find("prefab_arrow");
    ASSERT_TRUE(paraArrow && para->GetIsArrowVisible() && recon->GetIsArrowVisible());
    economy->SetCurrency(1e15); // the aircrew capacity can be raised
    para->HackInventory(0);
    airfield->SetAircrew(10);
    // The arrows are refreshed by hand after each change, so the test need not wait for the game's
    // own refresh.
    airfield->RefreshArrows();
    EXPECT_TRUE(graduation->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(para->CanDoSomething());
    EXPECT_TRUE(paraArrow->GetSceneObject().ActiveSelf());

    // This flag is static and outlives the test, so it must be put back. Keep to EXPECT until
    // then: a failed ASSERT would return early and leave later tests inside a tutorial phase.
    Game::Tutorial::TutorialController::active = true;
    // More money than before, so the arrow cannot have gone because the upgrade became too dear.
    economy->SetCurrency(2e15);
    airfield->RefreshArrows();
    EXPECT_FALSE(graduation->GetSceneObject().ActiveSelf());
    Game::Tutorial::TutorialController::active = false;

    // Nothing to pay aircraft with and nothing to upgrade: the hangar's own arrow goes.
    economy->SetCurrency(0);
    airfield->SetAircrew(0);
    airfield->RefreshArrows();
    EXPECT_FALSE(para->CanDoSomething());
    EXPECT_FALSE(paraArrow->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(graduation->GetSceneObject().ActiveSelf());
}

TEST_F(AirfieldGame, EightDeployedShowTwoAircraftAtTheFrontOfTheWayOutWhenTheWarScreenCloses) {
    Start(session);
    ASSERT_NO_FATAL_FAILURE(FillPara(8));
    Game::WarManager* war = economy->WarManager();
    ASSERT_NE(war, nullptr);
    // The war screen must be open before the aircraft are sent, because the deployment is then
    // held back and shown when the screen closes.
    economy->OpenWarMenu();
    session.Frames(15);
    ASSERT_TRUE(war->WarMenuOpen());
    para->Deploy(8); // a full hangar at its largest: eight to twelve sent show two
    Game::Runway* outbound = airfield->GetOutboundRunway(AircraftId::Invasion1_Para);
    ASSERT_NE(outbound, nullptr);
    EXPECT_EQ(outbound->GetAircraftCount(AircraftId::Invasion1_Para), 0) << "nothing leaves under the screen";

    // No frame runs between this press and the checks, so the aircraft have to be placed part of
    // the way along at once and cannot have taxied there.
    war->Panel()->GetPanelData<Game::UiDataPanelWarMenu>()->closeMenuButton->OnPressed();
    std::vector<float> along;
    // Each aircraft's place is its share of the path, from 0 at the start to 1 at the end, so the
    // check does not depend on the runway's length. Those without a path are passed over here but
    // still counted by GetAircraftCount, where one too many would show.
    for (const auto& aircraft : outbound->CurrentAircrafts())
        if (aircraft && aircraft->Path())
            along.push_back(aircraft->Distance() / aircraft->Path()->Length());
    // The order in the runway's list is not relied on. The size is asserted before the two places
    // are read by index.
    std::sort(along.begin(), along.end());
    ASSERT_EQ(along.size(), 2u);
    EXPECT_NEAR(along[0], 0.65f, 1e-3);
    EXPECT_NEAR(along[1], 0.95f, 1e-3);
    EXPECT_EQ(outbound->GetAircraftCount(AircraftId::Invasion1_Para), 2) << "none waits at the door";
    EXPECT_EQ(airfield->PendingDeployNumber(), 0);
    // All eight have left the hangar although only two are shown.
    EXPECT_EQ(para->AvailableAircrafts(), 0);
}

TEST_F(AirfieldGame, ThreeBackFromASortieShowOneLandingAndAreReadyAgain) {
    Start(session);
    ASSERT_NO_FATAL_FAILURE(FillPara(4));
    para->Deploy(4);
    ASSERT_EQ(para->AvailableAircrafts(), 0);
    // Of the four sent, one is lost and three come home. A sent aircraft keeps its slot and only a
    // lost one gives it up, so four slots become three, all holding aircraft that are ready again.
    airfield->ReturnAircraft(AircraftId::Invasion1_Para, 1, 3);
    Game::Runway* inbound = airfield->GetInboundRunway(AircraftId::Invasion1_Para);
    ASSERT_NE(inbound, nullptr);
    EXPECT_EQ(inbound->GetAircraftCount(AircraftId::Invasion1_Para), 1) << "one aircraft lands for all three";
    EXPECT_EQ(para->AvailableAircrafts(), 3);
    EXPECT_EQ(para->OccupiedSlots(), 3) << "the one lost frees its slot";
    EXPECT_EQ(airfield->PendingDeployNumber(), 0) << "the take-off of the sortie is not shown any more";
}

TEST_F(AirfieldGame, TheHangarMenuSwitchesOnlyBetweenBuiltHangars) {
    Start(session);
    // With no other built hangar the answer is null and not the hangar asked about, in both
    // directions.
    EXPECT_EQ(airfield->GetNextHangar(AircraftId::Invasion1_Para), nullptr)
        << "the other is still being built";
    EXPECT_EQ(airfield->GetPreviousHangar(AircraftId::Invasion1_Para), nullptr);
    economy->OpenHangarMenu(AircraftId::Invasion1_Para);
    session.Frames(30);
    auto* menus = economy->GameMenuController<Game::GameMenuController>();
    auto* menu = dynamic_cast<Game::HangarMenu*>(menus->CachedMenu(Game::GameMenuKeys::Hangar));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->GetHangar(), para);
    menu->ScrollRight();
    EXPECT_EQ(menu->GetHangar(), para) << "one built hangar: the arrows stay on it";

    // Finishes the construction directly, without moving the clock. From here on there are two
    // built hangars.
    recon->FinishBuilding();
    ASSERT_TRUE(recon->Built());
    // With two hangars the next and the previous are the same one, so each start must give the
    // other hangar both ways. One of these steps passes the end of the list.
    for (const AircraftId from : {AircraftId::Invasion1_Para, AircraftId::Recon1_Low}) {
        const Hangar* other = from == AircraftId::Invasion1_Para ? recon : para;
        EXPECT_EQ(airfield->GetNextHangar(from), other) << Game::Name(from);
        EXPECT_EQ(airfield->GetPreviousHangar(from), other) << Game::Name(from) << ": the walk wraps round";
    }
    menu->ScrollRight();
    session.Frames(30);
    EXPECT_EQ(menu->GetHangar(), recon);
    // The airfield's current hangar has to follow the menu's.
    EXPECT_EQ(airfield->CurrentHangar(), recon);
    menu->ScrollLeft();
    session.Frames(30);
    EXPECT_EQ(menu->GetHangar(), para);
}

TEST_F(AirfieldGame, ATutorialPhaseHoldsDeliveriesAndASpeedUpInItArrivesAtTheFirstPassAfter) {
    Start(session);
    para->HackInventory(0);
    airfield->SetAircrew(10);
    airfield->OrderAircraft(AircraftId::Invasion1_Para, 1);
    ASSERT_EQ(para->ActiveOrders(), 1);
    const auto* timer = para->GetSceneObject().GetComponentInChildren<Game::HangarTimerUi>(true);
    ASSERT_NE(timer, nullptr);
    // Worked out from the full delivery time, with fractions of a second dropped. While the phase
    // holds the order the timer must go on showing this, however far the clock runs.
    const std::string fullTime =
        Game::HangarTimerUi::ConvertIntToTimer(static_cast<int>(para->DeliveryTime()));

    Game::Tutorial::TutorialController::active = true;
    session.Clock().Advance(para->DeliveryTime() + 60); // long past due
    // Thirty frames are about one second and deliveries are looked at every half second, so there
    // was a chance to deliver and the order was truly held.
    session.Frames(30);
    EXPECT_EQ(para->AvailableAircrafts(), 0) << "held while the phase runs";
    EXPECT_EQ(para->ActiveOrders(), 1);
    EXPECT_EQ(timer->Shown(), fullTime);

    para->SpeedupOrders();
    session.Frames(30);
    EXPECT_EQ(para->AvailableAircrafts(), 0) << "a speed-up only dates the order back";

    // The flag is static, so it is cleared here for the later tests as well as for the delivery
    // that follows.
    Game::Tutorial::TutorialController::active = false;
    // At 30 frames a second, 16 frames are about 0.53 seconds, just over one interval, so the very
    // first pass has to deliver.
    session.Frames(16); // one pass, half a second on
    EXPECT_EQ(para->AvailableAircrafts(), 1);
    EXPECT_EQ(para->ActiveOrders(), 0);
}

} // namespace
