// The war campaign as authored. A war cannot be left once started, so a row that makes one
// unwinnable ends the game: these are the rules the rows must keep.

#include "engine/content/Resources.h"
#include "game/war/WarFixture.h"
#include "game/war/WarRows.h"
#include "game/world/airfield/MetaDataStorageIdleHangarsModifier.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace WarTests;

// Loads the authored campaign once per test. The rows are read into data, and hangars keeps the
// ids in the order of their table, which AvailableFor depends on.
class WarTables : public WarTest {
protected:
    WarTables() {
        app.UseContent(std::filesystem::path(VANTREL_SOURCE_DIR) / "content");
        asset = app.GetResources().Load<Template::MetaDataStorageIdleAsset>("data/idle");
        data = ReadWarData(*asset);
        for (const MetaDataStorageIdleHangarsModifier* row :
             asset->GetDataStorage<MetaDataStorageIdleHangarsModifier>())
            hangars.push_back(row->id);
    }

    // Throws when no row has the id, so a mission listed in an area without an archetype fails
    // whichever test looks it up. The reference points into data and lives as long as the fixture.
    [[nodiscard]] const MissionArchetype& Archetype(MissionId id) const {
        for (const MissionArchetype& row : data.missions)
            if (row.missionId == id)
                return row;
        throw std::runtime_error("no archetype " + Game::Name(id));
    }
    [[nodiscard]] const ObjectiveRow* Objective(const std::string& id) const {
        for (const ObjectiveRow& row : data.objectives)
            if (row.objectiveId == id)
                return &row;
        return nullptr;
    }
    /// The hangar types open once the war's own hangar is: the table's order, up to it.
    [[nodiscard]] std::set<AircraftId> AvailableFor(const WarRow& war) const {
        // With hangars A, B, C and a war that depends on B, the result is A and B. The type is
        // inserted before the comparison, so the war's own hangar is part of the set.
        std::set<AircraftId> open;
        for (AircraftId type : hangars) {
            open.insert(type);
            if (type == war.warUnlockDependency)
                return open;
        }
        // The dependency is no hangar of the table. The empty set tells this apart from a war open
        // from the first hangar, which gives a set of one.
        return {};
    }
    [[nodiscard]] std::set<MissionType> SpawnerTypes() const {
        // A set, so two reinforcement rows for the same spawner type collapse into one entry;
        // comparing its size with the number of rows finds such duplicates.
        std::set<MissionType> types;
        for (const ReinforcementRow& row : data.reinforcements)
            types.insert(row.reinforcementSpawner);
        return types;
    }

    Template::MetaDataStorageIdleAsset* asset = nullptr;
    WarData data;
    std::vector<AircraftId> hangars;
};

TEST_F(WarTables, TheCampaignOpensWithTwoTutorialsTheFirstAShortSureFight) {
    ASSERT_GE(data.wars.size(), 2u);
    EXPECT_EQ(data.wars[0].warId, "war_01_tutorial");
    EXPECT_EQ(data.wars[1].warId, "war_02_tutorial");
    const WarRow& first = data.wars[0];
    std::vector<MissionId> missions;
    for (const WarAreaRow& area : first.warAreas)
        for (MissionId id : area.AreaMissionIds())
            missions.push_back(id);
    // Exactly one mission over all areas of the war, because only missions[0] is examined below.
    ASSERT_EQ(missions.size(), 1u);
    const MissionArchetype& mission = Archetype(missions[0]);
    EXPECT_EQ(mission.attackerId, AircraftId::Invasion1_Para);
    // The product is cut down to a whole number, not rounded: 4 defenders with a modifier of 0.5
    // give 2, and so would a product of 2.9.
    EXPECT_EQ(static_cast<int>(mission.startingDefenders * first.startingDefendersModifier), 2)
        << "its first duel is always lost, so it takes 2 aircraft";
    // Cut down as well, so a product of 0.9 becomes 0 and fails the lower bound.
    const int flight = static_cast<int>(mission.deploymentDuration * first.deploymentDurationModifier);
    EXPECT_GE(flight, 1);
    EXPECT_LE(flight, 10);
    EXPECT_TRUE(mission.revealedAtStart);
}

TEST_F(WarTables, AtLeastTenWarsOnFiveMapsBringInEveryMissionTypeAndEveryAircraft) {
    EXPECT_GE(data.wars.size(), 10u);
    // Sets, so a map, type or aircraft used by several wars counts once.
    std::set<std::string> maps;
    std::set<MissionType> types;
    std::set<AircraftId> aircraft;
    for (const WarRow& war : data.wars) {
        maps.insert(war.mapId);
        EXPECT_FALSE(war.warAreas.empty()) << war.warId;
        for (const WarAreaRow& area : war.warAreas)
            for (MissionId id : area.AreaMissionIds()) {
                types.insert(Archetype(id).missionType);
                aircraft.insert(Archetype(id).attackerId);
            }
    }
    EXPECT_GE(maps.size(), 5u);
    // Missions count only when an area of some war lists them; an archetype row that no war uses
    // does not help to reach this number.
    EXPECT_EQ(types.size(), static_cast<std::size_t>(MissionTypeCount));
    EXPECT_EQ(aircraft.size(), 8u);
    EXPECT_EQ(hangars.size(), 8u);
}

TEST_F(WarTables, ObjectivesNameOneLastingMissionOncePerArea) {
    for (const WarRow& war : data.wars) {
        ASSERT_FALSE(war.ObjectiveIds().empty()) << war.warId;
        for (const std::string& objectiveId : war.ObjectiveIds()) {
            const ObjectiveRow* objective = Objective(objectiveId);
            ASSERT_NE(objective, nullptr) << war.warId << " " << objectiveId;
            const std::vector<MissionId> ids = objective->ObjectiveMissionIds();
            ASSERT_FALSE(ids.empty()) << objectiveId;
            EXPECT_LE(ids.size(), 6u);
            // An objective repeats one mission id, and the length of the list says how often it
            // has to be completed.
            EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [&](MissionId id) { return id == ids[0]; }))
                << objectiveId << " names one mission";
            std::size_t areasHolding = 0;
            for (const WarAreaRow& area : war.warAreas) {
                const std::vector<MissionId> inArea = area.AreaMissionIds();
                const auto count = std::count(inArea.begin(), inArea.end(), ids[0]);
                EXPECT_LE(count, 1) << war.warId << " " << area.areaId << " holds " << Game::Name(ids[0])
                                    << " twice";
                // Adds 0 or 1 for each area, however often the area holds the mission.
                areasHolding += count > 0;
            }
            // An objective that lists mission M three times needs exactly three areas of the war
            // that hold M. With two it could not be filled, and with four the number on the
            // objective would not match the map.
            EXPECT_EQ(areasHolding, ids.size()) << war.warId << " " << objectiveId;
            EXPECT_TRUE(Archetype(ids[0]).completeOnce) << objectiveId;
            EXPECT_FALSE(Archetype(ids[0]).revealsArea) << objectiveId << " would never count as complete";
        }
    }
}

TEST_F(WarTables, HiddenMissionsHaveOneRevealingMissionInSightAndSpawnersLast) {
    const std::set<MissionType> spawners = SpawnerTypes();
    // Fewer types than rows means that two rows share a spawner type.
    EXPECT_EQ(spawners.size(), data.reinforcements.size()) << "one reinforcement row per spawner type";
    for (const WarRow& war : data.wars)
        for (const WarAreaRow& area : war.warAreas) {
            // Both are gathered over the whole area before they are compared, so the order of the
            // missions in the row does not matter.
            int revealing = 0;
            bool hidden = false;
            for (MissionId id : area.AreaMissionIds()) {
                const MissionArchetype& mission = Archetype(id);
                if (mission.revealsArea) {
                    ++revealing;
                    // If the revealing mission were hidden itself, nothing in the area could be
                    // flown to uncover it.
                    EXPECT_TRUE(mission.revealedAtStart) << war.warId << " " << area.areaId;
                }
                hidden = hidden || !mission.revealedAtStart;
                if (spawners.contains(mission.missionType)) {
                    EXPECT_TRUE(mission.completeOnce) << Game::Name(id) << " is a spawner";
                }
            }
            EXPECT_LE(revealing, 1) << war.warId << " " << area.areaId;
            // Stricter than the check above: an area with everything in sight may have no
            // revealing mission, but one that hides a mission needs exactly one.
            if (hidden) {
                EXPECT_EQ(revealing, 1) << war.warId << " " << area.areaId << " hides missions";
            }
        }
}

TEST_F(WarTables, EveryMissionNeededCanBeFlownByThenWithSaneFlightsAndGarrisons) {
    for (const WarRow& war : data.wars) {
        const std::set<AircraftId> open = AvailableFor(war);
        ASSERT_FALSE(open.empty()) << war.warId << " opens with no hangar of the table";
        // Areas where an objective's mission is hidden at the start. There the revealing mission
        // is needed too, although no objective names it, so the second pass over the areas also
        // checks its aircraft. The set has to be complete before that pass begins.
        std::set<std::string> needAreas;
        for (const std::string& objectiveId : war.ObjectiveIds())
            for (MissionId id : Objective(objectiveId)->ObjectiveMissionIds())
                for (const WarAreaRow& area : war.warAreas) {
                    const std::vector<MissionId> inArea = area.AreaMissionIds();
                    // Only areas that hold the objective's mission matter here; the others need
                    // not be revealed.
                    if (std::find(inArea.begin(), inArea.end(), id) == inArea.end())
                        continue;
                    EXPECT_TRUE(open.contains(Archetype(id).attackerId))
                        << war.warId << " " << Game::Name(id);
                    if (!Archetype(id).revealedAtStart)
                        needAreas.insert(area.areaId);
                }
        for (const WarAreaRow& area : war.warAreas)
            for (MissionId id : area.AreaMissionIds()) {
                const MissionArchetype& mission = Archetype(id);
                if (mission.revealsArea && needAreas.contains(area.areaId)) {
                    EXPECT_TRUE(open.contains(mission.attackerId)) << war.warId << " " << Game::Name(id);
                }
                EXPECT_GE(static_cast<int>(mission.deploymentDuration * war.deploymentDurationModifier), 1);
                // After the cut to a whole number, 1 to 99 defenders are allowed: a product of 0.8
                // becomes 0 and fails, and 99.5 becomes 99 and passes.
                const int defenders =
                    static_cast<int>(war.startingDefendersModifier * mission.startingDefenders);
                EXPECT_GE(defenders, 1) << war.warId << " " << Game::Name(id);
                EXPECT_LT(defenders, 100) << war.warId << " " << Game::Name(id);
            }
    }
}

TEST_F(WarTables, DispatchesComeInThreeGroupsAndEveryAircraftHasPower) {
    std::set<int> groups;
    for (const DispatchRow& row : data.dispatches) {
        groups.insert(row.dispatchGroup);
        EXPECT_GT(row.powerRequired, 0) << row.dispatchId;
        EXPECT_GT(row.dispatchDuration, 0) << row.dispatchId;
    }
    // Compared as whole sets, so a missing group fails and so does a fourth one.
    EXPECT_EQ(groups, (std::set<int>{1, 2, 3}));
    std::set<AircraftId> powered;
    for (const PowerRow& row : data.powers) {
        EXPECT_GT(row.airCraftPower, 0);
        powered.insert(row.airCraftId);
    }
    // Holds in both directions: a hangar aircraft without a power row fails, and so does a power
    // row for an aircraft without a hangar.
    EXPECT_EQ(powered, std::set<AircraftId>(hangars.begin(), hangars.end()));
}

// Plays the whole campaign against its own rows: every war is opened by the hangar before it and
// won in order, and each one raises the income.
TEST_F(WarTables, EveryWarOfTheCampaignCanBeWonInOrder) {
    WarManager& manager = Start(data);
    float multiplier = manager.DominationRewardMultiplier();
    for (const WarRow& row : data.wars) {
        SCOPED_TRACE(row.warId);
        // Unlocks add up from war to war and are not taken back, as they would be for a player who
        // goes through the campaign in order.
        for (AircraftId type : AvailableFor(row))
            services.unlocked[static_cast<std::size_t>(type)] = true;
        ASSERT_TRUE(manager.CheckIfWarIsUnlocked(row.warId));
        manager.StartWar(row.warId);
        for (int battle = 0; manager.IsInWar(); ++battle) {
            // Ends a war that makes no progress instead of looping forever; at most 60 battles are
            // fought per war.
            ASSERT_LT(battle, 60) << "the war does not end";
            WarMission* next = nullptr;
            // Takes the first mission that can be flown now and is either completed once or
            // reveals its area. Missions that are neither are passed over, as they could be
            // repeated until the battle limit is reached.
            for (WarMission* mission : manager.CurrentWar()->GetAvailableMissions())
                if (mission->State() == MissionState::Revealed && mission->DependenciesMet() &&
                    services.unlocked[static_cast<std::size_t>(mission->AttackerType())] &&
                    (mission->CompleteOnce() || mission->RevealsArea())) {
                    next = mission;
                    break;
                }
            ASSERT_NE(next, nullptr) << "nothing left to fly";
            // One aircraft more than the defenders and their reinforcements together: 5 defenders
            // with 2 reinforcements are met by 8.
            const int attackers = next->DefenderAmount() + next->GetReinforcementNumbers() + 1;
            services.Give(next->AttackerType(), attackers);
            manager.StartMission(next->Id(), next->AreaId(), next->AttackerType(), next->MissionNumber(),
                                 attackers);
            // One more than the flight takes, so the aircraft have arrived when the state is
            // checked; the battle is started only after that.
            Pass(next->DeploymentDuration() + 1);
            ASSERT_EQ(next->State(), MissionState::AtMission);
            // A fresh queue for each battle replaces what the last one left over, so the result
            // does not hang on chance or on earlier battles.
            services.rolls = std::deque<float>(200, 0.0f);
            manager.StartBattle();
            Pass(3);
            screen.CloseDialog();
        }
        EXPECT_TRUE(manager.GetWarById(row.warId).IsComplete());
        const float now = manager.DominationRewardMultiplier();
        // Compared with the value after the previous war, so each single war has to raise the
        // multiplier, not just the campaign as a whole.
        EXPECT_GT(now, multiplier);
        multiplier = now;
    }
}

} // namespace
