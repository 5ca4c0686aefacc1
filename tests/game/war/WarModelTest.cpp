/*
 * Builds wars from altered copies of `TwoWars()` and checks how missions, areas, objectives and
 * saves turn into live state. Each test edits its data or save before `Start`, then reaches
 * missions through the manager and its wars. Some tests set mission states by hand, while the
 * winning test goes through `MissionComplete`, which also changes other missions in the same area.
 * The fixture's `services` and `save` stand in for the hangars, the clock and the stored progress.
 */
#include "WarFixture.h"
#include "engine/base/Errors.h"

namespace {

using namespace WarTests;

class WarModel : public WarTest {};

TEST_F(WarModel, MissionsAreBuiltWithTruncatedModifiersNumberedRepeatsAndEmptyAreasRevealed) {
    WarData data = TwoWars();
    // The odd values make truncation visible once the war's modifiers apply: 7 x 1.5 = 10.5
    // becomes 10, and 5 x 0.5 = 2.5 becomes 2. Rounding to nearest would give 11 for the duration.
    data.missions[0].deploymentDuration = 7;
    data.missions[0].startingDefenders = 5;
    data.missions[0].revealedAtStart = false;
    data.wars[0].deploymentDurationModifier = 1.5;
    data.wars[0].startingDefendersModifier = 0.5;
    data.wars[0].warAreas.push_back(
        Area("w1", "area_2", {MissionId::M_Rec_Low_01, MissionId::M_Rec_Low_01, MissionId::M_Rec_Low_01}));
    // An area with no missions has nothing to win that could reveal it, so it must start revealed.
    data.wars[0].warAreas.push_back(Area("w1", "empty", {}));
    WarManager& manager = Start(data);
    War& war = manager.GetWarById("w1");
    // Repeats of one mission in an area are numbered from 0, so number 2 is the third. The number
    // also ends the key prefix, which keeps the repeats' saved values apart.
    const WarMission& third = war.GetMissionById(MissionId::M_Rec_Low_01, "area_2", 2);
    EXPECT_EQ(third.MissionNumber(), 2);
    EXPECT_EQ(third.DeploymentDuration(), 10);
    EXPECT_EQ(third.DefenderAmount(), 2);
    EXPECT_EQ(third.KeyPrefix(), "w1_M_Rec_Low_01_area_2_2");
    EXPECT_TRUE(war.GetAreaById("empty").AreaRevealed());
    EXPECT_FALSE(war.GetAreaById("area_2").AreaRevealed());
    // One match in `area_1` and three in `area_2` make 4, so an area is listed again for each
    // repeat. The count of all missions adds the city in `area_1`, giving 5.
    EXPECT_EQ(war.GetAreasThatContainMission(MissionId::M_Rec_Low_01).size(), 4u) << "once per mission";
    EXPECT_EQ(war.AllMissions().size(), 5u);
    // Number 3 is one past the last repeat, and the lookup throws instead of returning an empty
    // result.
    EXPECT_THROW(static_cast<void>(war.GetMissionById(MissionId::M_Rec_Low_01, "area_2", 3)),
                 Engine::InvalidOperationError);
    EXPECT_THROW(static_cast<void>(war.GetAreaById("nowhere")), Engine::InvalidOperationError);
    EXPECT_THROW(static_cast<void>(manager.GetWarById("w9")), Engine::InvalidOperationError);
}

TEST_F(WarModel, BadDataStopsTheBuildInsteadOfMakingAWarThatCannotBeWon) {
    WarData missingArchetype = TwoWars();
    missingArchetype.missions.pop_back();
    EXPECT_THROW(Start(missingArchetype), Engine::InvalidOperationError);
    WarData tooFewAreas = TwoWars();
    // Two missions in one objective ask for more areas than the war data has, which stops the
    // build with an index error, not the invalid-operation error used for a missing archetype.
    tooFewAreas.objectives[0] = Objective("take_city", {MissionId::M_Cap_City_01, MissionId::M_Rec_Low_01});
    EXPECT_THROW(Start(tooFewAreas), Engine::IndexOutOfRangeError);
}

TEST_F(WarModel, ThePrimaryObjectiveWaitsForTheSecondaryAndWarsOpenOneAfterAnother) {
    WarData data = TwoWars();
    // Naming a secondary objective is enough to hold back the primary one: the city's dependencies
    // stay unmet until the recon mission is complete.
    data.wars[0].secondaryObjectiveId = "recon";
    data.objectives.push_back(Objective("recon", {MissionId::M_Rec_Low_01}));
    WarManager& manager = Start(data);
    War& war = manager.GetWarById("w1");
    ASSERT_EQ(war.WarObjectives().size(), 2u);
    EXPECT_EQ(war.WarObjectives()[0]->ObjectiveId(), "recon") << "the secondary comes first";
    WarMission& city = war.GetMissionById(MissionId::M_Cap_City_01, "area_1", 0);
    WarMission& recon = war.GetMissionById(MissionId::M_Rec_Low_01, "area_1", 0);
    EXPECT_FALSE(city.DependenciesMet());
    EXPECT_TRUE(recon.DependenciesMet());
    // Setting the state is enough to free the city; no call to `MissionComplete` is needed.
    recon.SetState(MissionState::Complete);
    EXPECT_TRUE(city.DependenciesMet());

    EXPECT_FALSE(manager.CheckIfWarIsUnlocked("w1")) << "no hangar yet";
    // The first war depends on hangars alone, the second also on the war before it, so `w2` stays
    // locked after these two are unlocked.
    services.unlocked[static_cast<std::size_t>(AircraftId::Invasion1_Para)] = true;
    services.unlocked[static_cast<std::size_t>(AircraftId::AirSup1_Strike)] = true;
    EXPECT_TRUE(manager.CheckIfWarIsUnlocked("w1"));
    EXPECT_FALSE(manager.CheckIfWarIsUnlocked("w2")) << "the war before is not complete";
    war.WarComplete();
    // The second completion leaves the saved flag at 1 but raises the count to 2: the flag says
    // whether the war was ever won, the count how often.
    war.WarComplete();
    EXPECT_TRUE(manager.CheckIfWarIsUnlocked("w2"));
    EXPECT_EQ(save.GetInt(war.WarCompleteKey(), 0), 1);
    EXPECT_EQ(war.NumberOfTimesComplete(), 2);
    // An unknown id is simply not unlocked here, whereas `GetWarById` throws for it.
    EXPECT_FALSE(manager.CheckIfWarIsUnlocked("w9"));
}

TEST_F(WarModel, WinningDecidesBetweenReplenishingCompleteAndRemoved) {
    WarData data = TwoWars();
    MissionArchetype fighters = Archetype(MissionId::M_Atk_BasicFighters_01, MissionType::Atk_BasicFighters,
                                          AircraftId::AirSup1_Strike, 4);
    // A mission that is not completed once and for all can replenish, provided its area still has
    // a spawner to win.
    fighters.completeOnce = false;
    MissionArchetype revealer =
        Archetype(MissionId::M_Rec_High_01, MissionType::Rec_HighAltitude, AircraftId::Recon2_High, 1);
    revealer.revealsArea = true;
    data.missions.push_back(fighters);
    data.missions.push_back(revealer);
    // This pair makes the airfield mission the spawner of basic fighters, so an unbeaten airfield
    // in the same area decides whether beaten fighters return.
    data.reinforcements = {{DefenderId::BasicFighters, MissionType::Atk_BasicFighterAirfield}};
    data.wars[0].warAreas.push_back(
        Area("w1", "north",
             {MissionId::M_Atk_BasicFighters_01, MissionId::M_Atk_BasicFighters_01,
              MissionId::M_Atk_BasicFighterAirfield_01, MissionId::M_Rec_High_01}));
    data.wars[0].warAreas.push_back(Area("w1", "south", {MissionId::M_Atk_BasicFighters_01}));
    WarManager& manager = Start(data);
    manager.StartWar("w1");
    War& war = *manager.CurrentWar();
    WarMission& first = war.GetMissionById(MissionId::M_Atk_BasicFighters_01, "north", 0);
    WarMission& second = war.GetMissionById(MissionId::M_Atk_BasicFighters_01, "north", 1);
    WarMission& airfield = war.GetMissionById(MissionId::M_Atk_BasicFighterAirfield_01, "north", 0);
    WarMission& lonely = war.GetMissionById(MissionId::M_Atk_BasicFighters_01, "south", 0);

    manager.MissionComplete(first);
    EXPECT_EQ(first.State(), MissionState::Replenishing) << "the airfield in its area sends more";
    EXPECT_EQ(first.TimeReplenishmentFinishes(), static_cast<int>(services.now) + 60);
    // The second fighters are won while the airfield still stands, so winning the airfield
    // afterwards has two replenishing missions to remove, not just one.
    manager.MissionComplete(second);
    manager.MissionComplete(airfield);
    EXPECT_EQ(first.State(), MissionState::Removed) << "winning the spawner removes what it was replenishing";
    EXPECT_EQ(second.State(), MissionState::Removed);
    EXPECT_EQ(airfield.State(), MissionState::Complete);
    manager.MissionComplete(lonely);
    EXPECT_EQ(lonely.State(), MissionState::Removed) << "no spawner in its area";

    WarMission& high = war.GetMissionById(MissionId::M_Rec_High_01, "north", 0);
    // The first fighters were removed above, so they are put back in flight with 3 aircraft. A
    // reveal that reset every mission in the area would change the state or the quantity.
    first.SetState(MissionState::Deployed);
    first.SetQuantityOnMission(3);
    manager.MissionComplete(high);
    EXPECT_EQ(high.State(), MissionState::Removed) << "a mission that reveals never counts as complete";
    EXPECT_TRUE(war.GetAreaById("north").AreaRevealed());
    EXPECT_EQ(first.State(), MissionState::Deployed) << "the reveal leaves a flight under way alone";
    EXPECT_EQ(first.QuantityOnMission(), 3);
    EXPECT_EQ(airfield.State(), MissionState::Complete);
}

TEST_F(WarModel, StatesAreReadWhateverTheirCaseAndAStoredGarrisonIsKept) {
    // The save is filled before `Start`, because the missions take up their stored values while
    // the war is built. Each key is the mission's key prefix plus a suffix.
    save.SetString("w1_M_Rec_Low_01_area_1_0_State", "revealed");
    save.SetInt("w1_M_Cap_City_01_area_1_0_DefenderAmountKey", 1);
    WarManager& manager = Start(TwoWars());
    War& war = manager.GetWarById("w1");
    EXPECT_EQ(war.GetMissionById(MissionId::M_Rec_Low_01, "area_1", 0).State(), MissionState::Revealed);
    EXPECT_EQ(war.GetMissionById(MissionId::M_Cap_City_01, "area_1", 0).DefenderAmount(), 1);
}

} // namespace
