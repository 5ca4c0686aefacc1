/*
 * Runs the war campaign: it builds the wars from authored rows and saved progress, flies missions,
 * queues their battles, and handles wins, prestige and the war's tutorial step. Setup must come
 * first, since saving, time and aircraft are reached through services. A mission goes from
 * StartMission into the Deployment routine, which waits for its landing time and a free screen,
 * and then through MissionArrived into the queue missionsAtDestination, whose front is the battle
 * on offer. MissionComplete may end the war and clear currentWar, so code after it has to test
 * that pointer again. Flights under way are kept in missionsWithTimers by the mission's timer key.
 */
#include "game/war/WarManager.h"

#include "core/managers/Initialiser.h"
#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"
#include "engine/types/Register.h"
#include "game/war/GameWarServices.h"
#include "game/war/WarMenuPanel.h"
#include "game/war/WarRows.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/rows/MetaDataStorageIdleGlobals.h"
#include "template/ui/TemplateUiManager.h"

#include <algorithm>

VANTREL_REGISTER(Game::WarManager)

namespace Game {

namespace {

/// Aircraft on their way out or at the target, not yet home.
bool OutOnMission(MissionState state) {
    return state == MissionState::Deployed || state == MissionState::AtMission;
}

} // namespace

void WarManager::Describe(Engine::TypeBuilder<WarManager>&) {}

// Goes through services, so it may be used only after Setup has set them.
Torvane::SaveGameManager& WarManager::Save() const { return services->SaveStore(); }

// Drops the fraction: 100.9 reads as 100. Mission times are compared in these whole seconds.
std::int32_t WarManager::Now() const { return static_cast<std::int32_t>(services->RealEpochSeconds()); }

// Can run again. The pointers to wars and missions are cleared along with the wars that own them,
// and the rows are stored before InitialiseWars, which looks missions and objectives up in them.
void WarManager::Setup(WarServices& given, WarData rows) {
    services = &given;
    data = std::move(rows);
    wars.clear();
    currentWar = nullptr;
    missionsAtDestination.clear();
    missionsWithTimers.clear();
    dispatches.clear();
    shuffledDispatchRows.clear();
    // Holds positions in data.dispatches and not copies of the rows: three rows give 0, 1, 2.
    for (std::size_t i = 0; i < data.dispatches.size(); ++i)
        shuffledDispatchRows.push_back(i);
    InitialiseWars();
    // The false keeps the saved flags, so an errand that was out or finished before the restart
    // still is.
    for (const std::string& id : Save()
                                     .GetList<std::vector<std::string>>(ActiveDispatchMissionsKey)
                                     .value_or(std::vector<std::string>{}))
        dispatches.push_back(MakeDispatch(id, false));
    openResult.reset();
    // A result that was saved but not yet collected comes back here and, through
    // DispatchResultShown, holds battles back until it is settled.
    unpaidResult = StoredDispatchResult();
}

// The screen is not owned. Setting it lets flights land that have been waiting for one.
void WarManager::AttachScreen(WarScreen* shown) { screen = shown; }

bool WarManager::WarMenuOpen() const { return screen && screen->MenuState() != WarMenuState::None; }

// Look-ups.

War& WarManager::GetWarById(const std::string& id) const {
    for (const auto& war : wars)
        if (war->WarId() == id)
            return *war;
    throw Engine::InvalidOperationError("No War with id " + id);
}

const WarRow& WarManager::GetWarData(const std::string& warId) const {
    for (const WarRow& row : data.wars)
        if (row.warId == warId)
            return row;
    throw Engine::InvalidOperationError("No war with id " + warId);
}

const MissionArchetype& WarManager::GetMissionArchetypeById(MissionId id) const {
    for (const MissionArchetype& row : data.missions)
        if (row.missionId == id)
            return row;
    throw Engine::InvalidOperationError("No mission of id " + Game::Name(id) + " in the data");
}

const ObjectiveRow& WarManager::GetObjectiveArchetypeById(const std::string& id) const {
    for (const ObjectiveRow& row : data.objectives)
        if (row.objectiveId == id)
            return row;
    throw Engine::InvalidOperationError("No objective of id " + id + " in the data");
}

// A war opens when its aircraft's hangar is or was unlocked and the war before it in the rows is
// complete. The first war has none before it, so only the hangar counts. An id that is not in the
// rows is locked.
bool WarManager::CheckIfWarIsUnlocked(const std::string& warId) const {
    const War* previous = nullptr;
    for (std::size_t i = 0; i < data.wars.size(); ++i) {
        const WarRow& row = data.wars[i];
        if (row.warId == warId)
            return services->HangarUnlockedOrEver(row.warUnlockDependency) &&
                   (previous == nullptr || previous->IsComplete());
        // Wars are built in row order, so position i in both lists is the same war; the bound
        // covers a call made before that war has been built.
        previous = i < wars.size() ? wars[i].get() : nullptr;
    }
    return false;
}

// Building the wars.

void WarManager::InitialiseWars() {
    Torvane::SaveGameManager& save = Save();
    for (const WarRow& row : data.wars) {
        std::vector<std::unique_ptr<WarArea>> areas;
        for (const WarAreaRow& areaRow : row.warAreas) {
            std::vector<std::unique_ptr<WarMission>> missions;
            for (MissionId id : areaRow.AreaMissionIds()) {
                const MissionArchetype& archetype = GetMissionArchetypeById(id);
                WarMissionSpec spec;
                spec.missionId = id;
                spec.areaId = areaRow.areaId;
                // The product is cut to whole seconds: 25 with a modifier of 1.5 is 37.5 and
                // becomes 37. The defenders below are cut the same way.
                spec.deploymentDuration =
                    static_cast<std::int32_t>(archetype.deploymentDuration * row.deploymentDurationModifier);
                spec.replenishmentDuration = static_cast<std::int32_t>(archetype.replenishmentDuration *
                                                                       row.replenishmentDurationModifier);
                spec.startingDefenders =
                    static_cast<std::int32_t>(row.startingDefendersModifier * archetype.startingDefenders);
                spec.defenderType = archetype.defenderId;
                spec.attackerType = archetype.attackerId;
                spec.revealedAtStart = archetype.revealedAtStart;
                spec.revealsArea = archetype.revealsArea;
                spec.completeOnce = archetype.completeOnce;
                spec.missionType = archetype.missionType;
                spec.warId = row.warId;
                // Counts the missions of this id already built in the area, so the slots A, B, A
                // get the numbers 0, 0 and 1. It must run before the push, or the first would be
                // 1.
                spec.missionNumber = static_cast<int>(std::count_if(
                    missions.begin(), missions.end(), [id](const auto& m) { return m->Id() == id; }));
                missions.push_back(std::make_unique<WarMission>(spec, save, *this));
            }
            auto area = std::make_unique<WarArea>(areaRow.areaId, row.warId, std::move(missions), save);
            // Reads the reveal state of the missions, so it has to follow their construction.
            area->Initialise();
            areas.push_back(std::move(area));
        }
        auto war = std::make_unique<War>(row.warId, row.mapId, std::move(areas), save, row.isTutorial);
        // Objectives point at missions inside the war, so they can be built only once the war
        // exists.
        std::vector<std::unique_ptr<WarObjective>> objectives;
        const std::vector<std::string> objectiveIds = row.ObjectiveIds();
        for (const std::string& objectiveId : objectiveIds) {
            const std::vector<MissionId> ids = GetObjectiveArchetypeById(objectiveId).ObjectiveMissionIds();
            // The next step reads the first id, so an objective without missions is refused here.
            if (ids.empty())
                throw Engine::IndexOutOfRangeError("Objective " + objectiveId + " names no mission");
            // The areas that hold the objective's first id set the pairing: its mission i is
            // looked up in the i-th of them, with number 0. An objective that lists one id three
            // times thus takes that mission from three areas, and fewer than three stop the build.
            const std::vector<WarArea*> holding = war->GetAreasThatContainMission(ids[0]);
            std::vector<WarMission*> missions;
            for (std::size_t i = 0; i < ids.size(); ++i) {
                if (i >= holding.size())
                    throw Engine::IndexOutOfRangeError("Objective " + objectiveId +
                                                       " has more missions than areas");
                missions.push_back(&war->GetMissionById(ids[i], holding[i]->AreaId(), 0));
            }
            // Only the primary objective's missions get dependencies, and these come from the
            // war's other objective. A war without a secondary one gives them an empty list.
            if (objectiveId == row.primaryObjectiveId)
                for (WarMission* mission : missions) {
                    std::vector<WarMission*> dependencies;
                    for (const std::string& other : objectiveIds) {
                        if (other == row.primaryObjectiveId)
                            continue;
                        const std::vector<MissionId> ids2 =
                            GetObjectiveArchetypeById(other).ObjectiveMissionIds();
                        if (ids2.empty())
                            throw Engine::IndexOutOfRangeError("Objective " + other + " names no mission");
                        const std::vector<WarArea*> areas2 = war->GetAreasThatContainMission(ids2[0]);
                        for (std::size_t j = 0; j < ids2.size(); ++j) {
                            if (j >= areas2.size())
                                throw Engine::IndexOutOfRangeError("Objective " + other +
                                                                   " has more missions than areas");
                            dependencies.push_back(&war->GetMissionById(ids2[0], areas2[j]->AreaId(), 0));
                        }
                    }
                    mission->SetDependencies(std::move(dependencies));
                }
            objectives.push_back(
                std::make_unique<WarObjective>(std::move(missions), objectiveId, row.warId, save));
        }
        war->Initialise(std::move(objectives));
        wars.push_back(std::move(war));
    }
    // Comes last because it searches the finished wars and may start routines on their missions.
    RestoreCurrentWar();
}

// A flight that was under way when the game stopped lands again; a battle that was waiting is
// offered again.
void WarManager::RestoreCurrentWar() {
    const std::string id = Save().GetString(WarManagerCurrentWarKey, "");
    for (const auto& war : wars) {
        if (war->WarId() != id)
            continue;
        // Set before the missions are walked, because FindReplenishingMission searches the areas
        // of the current war.
        currentWar = war.get();
        // A completed war is not taken up again even if its id is still saved as the current one.
        if (war->IsComplete()) {
            currentWar = nullptr;
            return;
        }
        for (WarMission* mission : war->AllMissions()) {
            const MissionState state = mission->State();
            // A mission that had already arrived goes through Deployment as well; its landing time
            // has passed, so it waits only for the screen and the airfield and joins the queue
            // anew.
            if (OutOnMission(state))
                missionsWithTimers[mission->TimerKey()] =
                    StartRoutine(Deployment(mission, mission->QuantityOnMission()));
            else if (state == MissionState::Replenishing)
                // A replenishment whose spawner has gone runs out its time all the same.
                StartRoutine(Replenishment(mission, FindReplenishingMission(*mission)));
        }
    }
}

// Wars and flights.

void WarManager::StartWar(const std::string& warId) {
    // An unknown id throws here, before anything is saved.
    currentWar = &GetWarById(warId);
    Save().SetString(WarManagerCurrentWarKey, warId);
    services->LogDesignEvent({"War Started", warId});
    warStarted.Invoke();
    AdvanceTutorialIfOn();
    // This is the war's own tutorial step, kept in the save apart from the game's tutorial
    // advanced above. It moves only from the step that waits for a war to begin.
    if (CurrentTutorialState() == WarTutorialState::BeginFirstWar)
        SetCurrentTutorialState(WarTutorialState::BeginFirstMission);
}

// True from launch until arrival or abort; a mission waiting in the battle queue is no longer
// flying.
bool WarManager::IsFlying(const WarMission& mission) const {
    return missionsWithTimers.contains(mission.TimerKey());
}

void WarManager::StartMission(MissionId id, const std::string& areaId, AircraftId type, int number,
                              int quantity) {
    if (!currentWar)
        throw Engine::InvalidOperationError("No war is being played");
    WarMission& mission = currentWar->GetMissionById(id, areaId, number);
    const std::string key = mission.TimerKey();
    // A second launch would replace the timer's handle, and the first flight could then no longer
    // be stopped.
    if (missionsWithTimers.contains(key))
        throw Engine::InvalidOperationError("Mission " + key + " is already flying");
    savedMissionId = id;
    savedAreaId = areaId;
    savedAircraftId = type;
    savedMissionNumber = number;
    savedQuantity = quantity;
    // Saved before the aircraft leave, so the stored inventory still has them at home.
    services->SaveInventoryState();
    currentWar->StartMission(id, areaId, number, quantity, Now());
    DeployAircraft(type, quantity);
    services->LogDesignEvent({"Mission Launched", Game::Name(id) + "_" + areaId, currentWar->WarId()});
    // The handle is kept so that an abort can stop the landing.
    missionsWithTimers[key] = StartRoutine(Deployment(&mission, quantity));
}

void WarManager::DeployAircraft(AircraftId type, int quantity) { services->Deploy(type, quantity); }

Engine::Routine WarManager::Deployment(WarMission* mission, int quantity) {
    // Lets StartMission finish and store the timer before listeners hear of the launch.
    co_await Engine::NextFrame();
    missionStarted.Invoke(*mission);
    // The landing time is asked for again each frame, so a flight whose time is shortened lands
    // early. A restored flight whose time has passed falls straight through.
    while (Now() < mission->TimeDeploymentFinishes())
        co_await Engine::NextFrame();
    while (displayingSpeedUpRv)
        co_await Engine::NextFrame();
    while (!screen)
        co_await Engine::NextFrame();
    // Landing may need hangars to return aircraft to, so the flight stays in the air until the
    // airfield is set up.
    while (!services->HasAirfield())
        co_await Engine::NextFrame();
    // A dispatch result on screen, or one to show again, is collected before the battle takes the
    // dialog.
    while (DispatchResultShown())
        co_await Engine::NextFrame();
    // The map opens a frame ahead of the battle dialog, which is laid over it.
    OpenWarMenu();
    co_await Engine::NextFrame();
    MissionArrived(mission, quantity);
}

// One is the result on screen now, the other a result read back from the save; either keeps the
// dialog from a battle.
bool WarManager::DispatchResultShown() const { return openResult || unpaidResult; }

// The mission joins the queue; only the first arrival opens its battle, the others wait for the
// result dialog's continue. A result that opened while the map was opening keeps the dialog: the
// battle is offered once it has been collected.
void WarManager::MissionArrived(WarMission* mission, int attackers) {
    missionsAtDestination.push_back(mission);
    mission->MissionArrived();
    // The routine that calls this is at its last step, so its entry is removed without being
    // stopped.
    missionsWithTimers.erase(mission->TimerKey());
    // With one mission in the queue its battle is offered. A second arrival makes the size 2 and
    // returns here, since the first still holds the dialog.
    if (missionsAtDestination.size() > 1)
        return;
    if (DispatchResultShown())
        OfferArrivalWhenFree();
    else
        OpenAttackMenu(attackers);
}

// The queue must not be empty: at throws if it is.
void WarManager::OpenAttackMenu(int attackers) {
    WarMission& first = *missionsAtDestination.at(0);
    attackersOnMission = attackers;
    OpenBattleDialog(first.Id(), first.AreaId(), first.MissionNumber(), attackers);
}

void WarManager::OpenBattleDialog(MissionId id, const std::string& areaId, int number, int attackers) {
    // Set even without a screen, because it records that a battle was offered and not that a
    // dialog is visible.
    BattleButtonPressed = true;
    if (screen)
        screen->OpenBattleDialog(id, areaId, number, attackers);
    battleDialogOpened.Invoke();
}

void WarManager::CheckIfAnotherMissionHasArrived() {
    // The number of attackers is read from the mission itself, since the value passed on landing
    // belonged to an earlier arrival.
    if (!missionsAtDestination.empty())
        OpenAttackMenu(missionsAtDestination.front()->QuantityOnMission());
}

// Works for a mission in the air, which has a timer, and for one that has landed, which is in the
// queue; whichever is absent is passed over.
void WarManager::AbortFlight(WarMission& mission) {
    if (auto timer = missionsWithTimers.find(mission.TimerKey()); timer != missionsWithTimers.end()) {
        StopRoutine(timer->second);
        missionsWithTimers.erase(timer);
    }
    std::erase(missionsAtDestination, &mission);
    // Comes before MissionAborted, while the mission still has its state and quantity. None count
    // as destroyed: a flight of 4 returns 4.
    if (OutOnMission(mission.State()))
        services->ReturnAircraft(mission.AttackerType(), 0, mission.QuantityOnMission());
    mission.MissionAborted();
    missionAborted.Invoke(mission);
}

// Refuses when no war is on, when the mission belongs to another war, and when its own battle is
// running. A mission further back in the queue can be aborted during someone else's battle.
bool WarManager::AbortMission(WarMission& mission) {
    if (!currentWar)
        return false;
    const auto& all = currentWar->AllMissions();
    if (std::find(all.begin(), all.end(), &mission) == all.end())
        return false;
    // Noted before AbortFlight takes the mission out of the queue; afterwards the front would be
    // the next one.
    const bool head = !missionsAtDestination.empty() && missionsAtDestination.front() == &mission;
    if (head && battleRunning)
        return false;
    AbortFlight(mission);
    if (head)
        OfferArrivalWhenFree();
    return true;
}

// A waiting offer is replaced, so two routines cannot open the same battle one after the other.
void WarManager::OfferArrivalWhenFree() {
    if (!offerRoutine.IsNull())
        StopRoutine(offerRoutine);
    offerRoutine = StartRoutine(OfferNextArrival());
}

// The aborted arrival's dialog closes in the same frame; the next arrival waits until no dialog,
// battle or dispatch result holds the screen, however long that takes.
Engine::Routine WarManager::OfferNextArrival() {
    co_await Engine::NextFrame();
    while (battleRunning || DispatchResultShown() ||
           (screen && screen->DialogState() != WarMenuDialogState::None))
        co_await Engine::NextFrame();
    // Cleared before the dialog opens, so that later calls do not try to stop a routine that is
    // already ending.
    offerRoutine = {};
    CheckIfAnotherMissionHasArrived();
}

// Winning.

void WarManager::RevealArea(const WarMission& won) {
    // Needs a current war. The saved flag covers the area as a whole, while each mission keeps its
    // own reveal state and has to be told separately.
    for (WarArea* area : currentWar->WarAreas())
        if (area->AreaId() == won.AreaId()) {
            area->SetAreaRevealed(true);
            for (WarMission* mission : area->MissionsInArea())
                mission->MissionRevealed();
        }
}

// The first row for the won mission's type decides; later rows for the same type are not read. A
// win that is no spawner changes nothing.
void WarManager::DefeatSpawner(const WarMission& won) {
    const ReinforcementRow* row = nullptr;
    for (const ReinforcementRow& each : data.reinforcements)
        if (each.reinforcementSpawner == won.Type()) {
            row = &each;
            break;
        }
    if (!row)
        return;
    // Takes away the missions in the area that are waiting for units of that kind, as nothing
    // supplies them any more. Missions not replenishing stay to be fought, and the won mission is
    // left out by id and number because its own completion follows.
    for (WarMission* mission : currentWar->GetAreaById(won.AreaId()).MissionsInArea())
        if ((mission->Id() != won.Id() || mission->MissionNumber() != won.MissionNumber()) &&
            !mission->CompleteOnce() && mission->State() == MissionState::Replenishing &&
            mission->DefenderType() == row->reinforcingUnit)
            mission->RemoveMission();
}

// The order matters: revealing the area and defeating the spawner use currentWar, which the
// objective check may clear. The mission must be marked complete before that check, or its own win
// would not be counted.
void WarManager::MissionComplete(WarMission& mission) {
    if (mission.RevealsArea()) {
        RevealArea(mission);
        areaRevealed.Invoke(mission.AreaId());
    }
    DefeatSpawner(mission);
    mission.MissionComplete(Now());
    CheckIfMissionCompletesObjective();
    // The war may have ended in the check above, and then nothing replenishes.
    // GetReplenishingMission throws when the area has no spawner left, so a mission may be in this
    // state only while one remains.
    if (currentWar && mission.State() == MissionState::Replenishing)
        StartRoutine(Replenishment(&mission, &GetReplenishingMission(mission)));
    CheckForMissionReward(mission);
    missionCompleted.Invoke();
}

// The last objective completes the war, which ends the current war: the walk stops there.
void WarManager::CheckIfMissionCompletesObjective() {
    if (!currentWar)
        return;
    for (WarObjective* objective : currentWar->WarObjectives()) {
        // Skipping finished objectives keeps objectiveComplete from firing twice for one goal.
        if (objective->Complete())
            continue;
        // An objective of three missions needs a count of 3 at this moment.
        if (objective->CompleteCount() >= static_cast<int>(objective->MissionsInObjective().size())) {
            objective->SetComplete(true);
            objectiveComplete.Invoke();
            CheckIfWarIsComplete();
            if (!currentWar)
                return;
        }
    }
}

void WarManager::CheckIfWarIsComplete() {
    for (const WarObjective* objective : currentWar->WarObjectives())
        if (!objective->Complete())
            return;
    WarComplete();
}

// Everything under way stops: flights, the battle being fought and an arrival waiting to be offered.
void WarManager::StopFlights() {
    for (const auto& [key, routine] : missionsWithTimers)
        StopRoutine(routine);
    missionsWithTimers.clear();
    missionsAtDestination.clear();
    // The loop runs over addresses so that the members themselves are emptied and not copies of
    // them.
    for (Engine::RoutineHandle* routine : {&battleRoutine, &offerRoutine})
        if (!routine->IsNull()) {
            StopRoutine(*routine);
            *routine = {};
        }
    battleRunning = false;
    battlePaused = false;
}

// Safe to reach twice: the second call finds no current war and does not count another win.
void WarManager::WarComplete() {
    if (!currentWar)
        return;
    // Kept as a reference because currentWar is cleared below while the war is still needed.
    War& war = *currentWar;
    cachedDominationRewardMultiplier = 1;
    cachedDominationRewardMultiplierThisRun = 1;
    ForgetCachedLists();
    services->LogDesignEvent({"War Complete", war.WarId()});
    // Flights are brought home while the missions still hold them, before the war is marked
    // complete.
    RecallAircraft(&war);
    war.WarComplete();
    lastWarComplete = &war;
    currentWar = nullptr;
    Save().SetString(WarManagerCurrentWarKey, "");
    // Called with currentWar already empty, so anything that asks during the closing sees that no
    // war is on.
    CloseMap();
    warComplete.Invoke(war.WarId());
}

// AbortFlight gives the aircraft back and tells listeners; StopFlights does neither and only
// clears the routines and queues left over, including a battle in progress. With a null war just
// that clearing is done.
void WarManager::RecallAircraft(War* war) {
    if (war)
        for (WarMission* mission : war->AllMissions())
            if (OutOnMission(mission->State()))
                AbortFlight(*mission);
    StopFlights();
}

// Call this whenever a war's completion changes, or the lists would go on showing the earlier
// wins.
void WarManager::ForgetCachedLists() {
    cachedCompletedWarList.reset();
    cachedCompletedWarListThisRun.reset();
}

// Prestige and the tutorial's reset take every aircraft back home: no flight lands afterwards and
// no battle waits for a war that is no longer played.
void WarManager::Prestige() {
    RecallAircraft(currentWar);
    for (const auto& war : wars) {
        // A finished tutorial war stays finished and keeps its missions and objectives; only its
        // mark for this run is cleared. One that is unfinished is reset like the others.
        if (war->TutorialWar() && war->IsComplete()) {
            war->PrestigeTutorial();
            continue;
        }
        for (WarObjective* objective : war->WarObjectives())
            objective->Prestige();
        for (WarArea* area : war->WarAreas()) {
            // Missions go before their area, because the area works out from them whether it is
            // revealed.
            for (WarMission* mission : area->MissionsInArea())
                mission->Prestige();
            area->Prestige();
        }
        war->Prestige();
    }
    currentWar = nullptr;
    Save().DeleteKey(WarManagerCurrentWarKey);
    ForgetCachedLists();
    cachedDominationRewardMultiplier = 1;
    cachedDominationRewardMultiplierThisRun = 1;
}

// Resets every war, not just the current one, and then clears the flags that record the first
// war's steps.
void WarManager::ResetCurrentWar() {
    RecallAircraft(currentWar);
    for (const auto& war : wars)
        war->Reset();
    ForgetCachedLists();
    Save().DeleteKey(WarManagerCurrentWarKey);
    currentWar = nullptr;
    FirstWarRewardCollected = false;
    FirstWarRackupCollected = false;
    WarMenuClosed = false;
    BattleButtonPressed = false;
    services->SetWarMenuFirstOpen(false);
}

Engine::Routine WarManager::Replenishment(WarMission* mission, WarMission* spawner) {
    // An event without listeners would be lost, so the start is held until someone is listening.
    // The finish is a fixed time, so the wait does not lengthen the replenishment.
    while (missionStartedReplenishing.Empty())
        co_await Engine::NextFrame();
    // The spawner may be null for a replenishment taken up after a restart; listeners have to
    // allow for that.
    missionStartedReplenishing.Invoke(*mission, spawner, mission->AreaId());
    while (Now() < mission->TimeReplenishmentFinishes())
        co_await Engine::NextFrame();
    mission->FullyReplenished();
    missionFinishedReplenishment.Invoke(*mission, mission->AreaId());
}

// Aircraft marked away that belong to no flight are ready again.
void WarManager::CheckForMissingPlanes() {
    // Without an airfield the counts would all be zero and say nothing about what is away.
    if (!currentWar || !services->HasAirfield())
        return;
    std::array<int, AircraftIdCount> flying{};
    // Adds up the aircraft on missions by type, as several missions may use the same one.
    for (const WarMission* mission : currentWar->AllMissions())
        flying[static_cast<std::size_t>(mission->AttackerType())] += mission->QuantityOnMission();
    const std::array<int, AircraftIdCount> ready = services->ReadyAircraft();
    const std::array<int, AircraftIdCount> occupied = services->AllAircraft();
    for (std::size_t i = 0; i < occupied.size(); ++i)
        if (flying[i] + ready[i] < occupied[i])
            services->ReturnAircraft(static_cast<AircraftId>(i), 0, occupied[i] - flying[i] - ready[i]);
}

// Shows the map while a war is on and the list of wars otherwise. The tutorial steps and the event
// follow even without a screen.
void WarManager::OpenWarMenu() {
    if (currentWar) {
        if (screen)
            screen->OpenWarMap();
        for (WarMission* mission : currentWar->AllMissions())
            StartRoutine(ReinforcementCheck(mission));
    } else if (screen) {
        screen->OpenWarList();
    }
    services->SetWarMenuFirstOpen(true);
    AdvanceTutorialIfOn();
    if (CurrentTutorialState() == WarTutorialState::PressWarButton)
        SetCurrentTutorialState(WarTutorialState::BeginFirstWar);
    warMenuOpened.Invoke();
}

Engine::Routine WarManager::ReinforcementCheck(WarMission* mission) {
    // Gives the map that was just opened a frame before listeners are asked about reinforcements.
    co_await Engine::NextFrame();
    checkForReinforcements.Invoke(*mission);
}

void WarManager::OpenDispatchMenu() {
    if (screen)
        screen->OpenDispatchMenu();
}

void WarManager::ToggleWarMenuEnabled(bool on) {
    if (screen)
        screen->SetEnabled(on);
}

void WarManager::ShowReinforcements() {
    if (screen)
        screen->ShowReinforcements();
}

void WarManager::OpenObjectives() {
    if (screen && currentWar)
        screen->OpenObjectives(currentWar->WarObjectives());
}

// The tutorial is advanced with or without a screen, and also when a won war closes the map.
void WarManager::CloseMap() {
    if (screen)
        screen->CloseMap();
    AdvanceTutorialIfOn();
}

void WarManager::AdvanceTutorialIfOn() {
    if (services->TutorialEnabled())
        services->AdvanceTutorial();
}

void WarManager::SetupInventory() {
    if (screen)
        screen->SetupInventory();
}

// Spawners.

WarMission* WarManager::FindReplenishingMission(const WarMission& mission) const {
    // Looks in the mission's own area for a mission whose type supplies the mission's defenders
    // according to a reinforcement row. The first match in slot order is taken, and a spawner that
    // is complete no longer counts. Null means that nothing supplies it.
    if (!currentWar)
        return nullptr;
    for (WarMission* candidate : currentWar->GetAreaById(mission.AreaId()).MissionsInArea())
        for (const ReinforcementRow& row : data.reinforcements)
            if (candidate->Type() == row.reinforcementSpawner &&
                row.reinforcingUnit == mission.DefenderType() && candidate->State() != MissionState::Complete)
                return candidate;
    return nullptr;
}

WarMission& WarManager::GetReplenishingMission(const WarMission& mission) const {
    if (WarMission* found = FindReplenishingMission(mission))
        return *found;
    throw Engine::InvalidOperationError("no replenishing mission for the mission " +
                                        Game::Name(mission.Id()));
}

bool WarManager::CheckMissionHasReplenishmentSpawner(const WarMission& mission) {
    return FindReplenishingMission(mission) != nullptr;
}

// A fixed list that does not look at the reinforcement rows: a row for another type of mission
// leaves this answer unchanged.
bool WarManager::CheckIfMissionTypeReinforces(MissionType type) {
    return type == MissionType::Atk_BasicFighters || type == MissionType::Atk_AdvFighters ||
           type == MissionType::Atk_LightInfantry || type == MissionType::Atk_HeavyTanks;
}

// The war's tutorial step.

WarTutorialState WarManager::CurrentTutorialState() const {
    // A missing key and a name that cannot be read both count as WaitingToBegin. From there the
    // steps run BuyFirstPlane, PressWarButton, BeginFirstWar, BeginFirstMission and Complete.
    return ParseWarTutorialState(Save().GetString(TutorialWarKey, "WaitingToBegin"))
        .value_or(WarTutorialState::WaitingToBegin);
}

void WarManager::SetCurrentTutorialState(WarTutorialState state) {
    Save().SetString(TutorialWarKey, Game::Name(state));
}

void WarManager::InitialiseTutorial() {
    // Writes back what was read, so that a missing or unreadable entry becomes a valid one.
    SetCurrentTutorialState(CurrentTutorialState());
    // A player who already has a hangar is past the first step, so the tutorial is closed instead
    // of waiting for an unlock.
    if (CurrentTutorialState() == WarTutorialState::WaitingToBegin && services->AnyHangarUnlocked())
        SetCurrentTutorialState(WarTutorialState::Complete);
    services->HideHangarMenuTutorial();
}

void WarManager::HangarUnlocked(AircraftId) {
    // The first unlock starts the tutorial; an unlock at any later step ends it.
    SetCurrentTutorialState(CurrentTutorialState() == WarTutorialState::WaitingToBegin
                                ? WarTutorialState::BuyFirstPlane
                                : WarTutorialState::Complete);
    services->HideHangarMenuTutorial();
}

void WarManager::AircraftOrdered() { services->HideHangarMenuTutorial(); }

// Counts only at BuyFirstPlane, so a later call cannot set the tutorial back.
void WarManager::SetTutorialToPressWarButton() {
    if (CurrentTutorialState() != WarTutorialState::BuyFirstPlane)
        return;
    SetCurrentTutorialState(WarTutorialState::PressWarButton);
    services->HideHangarMenuTutorial();
}

void WarManager::MissionClicked() {
    // The tutorial ends with the first mission clicked after a war has begun; clicks at other
    // steps change nothing.
    if (CurrentTutorialState() == WarTutorialState::BeginFirstMission)
        SetCurrentTutorialState(WarTutorialState::Complete);
}

} // namespace Game

namespace Game {

void WarManager::OnInitialise() { Manager::OnInitialise(); }

// The wars are built once per asset load, from the rows of the game's data and its saved game.
void WarManager::OnLoadSceneAssets(Torvane::IAssetHandle& parentHandle) {
    Manager::OnLoadSceneAssets(parentHandle);
    // Without the game manager nothing is set up: services stay as they were, and OnUpdate and
    // OnQuitting test them before use.
    auto* game = GetInitialiser() ? GetInitialiser()->GetManager<IdleGameManager>() : nullptr;
    if (!game)
        return;
    ownServices = std::make_unique<GameWarServices>(*game);
    WarData rows;
    // Without an asset the rows stay empty and the campaign has no wars.
    if (Torvane::DataStorageAsset* asset = game->MetaDataStorage().Asset())
        rows = ReadWarData(*asset);
    const Template::MetaDataStorageIdleGlobals& globals = game->Globals();
    // Filled by position, so the order must match the fields of WarTuning: bonus, exponent, cap,
    // refresh time.
    rows.tuning = {globals.warMatchedOddBonus, globals.warScalingOddsExponent, globals.warScalingOddsCap,
                   globals.dispatchRefreshTime};
    // The wars are built before the screen is asked for, so a panel that loads finds them ready.
    Setup(*ownServices, std::move(rows));
    LoadScreen(&parentHandle);
}

Torvane::UpdateState WarManager::OnUpdate() {
    // Offers stand still while one of them is open on screen, so it does not change under the
    // player.
    if (services && !(screen && screen->DispatchMissionOpen()))
        UpdateDispatches();
    if (panel)
        panel->Tick();
    return Torvane::UpdateState::Updating;
}

// Quitting on a dispatch result pays it as its close control would, before the last save.
void WarManager::OnQuitting() {
    Manager::OnQuitting();
    // The extra save is made only when a result was in fact paid.
    if (services && CollectDispatchResult(true))
        Save().Save();
}

void WarManager::OnShutdown() {
    // Points into the panel, so it is cleared before the panel is let go.
    screen = nullptr;
    panel.reset();
    Manager::OnShutdown();
}

// Until the war screen has loaded, flights wait to land and nothing is shown.
void WarManager::LoadScreen(Torvane::IAssetHandle* parentHandle) {
    auto* game = GetInitialiser() ? GetInitialiser()->GetManager<IdleGameManager>() : nullptr;
    if (!game)
        return;
    // The callback may run after the manager is gone. It holds this reference instead of a bare
    // pointer and asks it again on arrival.
    Engine::Ref<WarManager> self(*this);
    Torvane::Ui::UiManager& ui = game->UiManager(); // the framework's loading, which takes any panel class
    ui.Load<WarMenuPanel>(std::string(WarMenuPanel::PanelName),
                          Torvane::DefaultAsynchronousOperationOf<std::shared_ptr<WarMenuPanel>>(
                              [self](std::shared_ptr<WarMenuPanel> loaded) {
                                  WarManager* live = self.Get();
                                  if (!live || !loaded)
                                      return;
                                  auto* owner = live->GetInitialiser()
                                                    ? live->GetInitialiser()->GetManager<IdleGameManager>()
                                                    : nullptr;
                                  if (!owner)
                                      return;
                                  // The shared pointer is kept first, because screen is a plain
                                  // pointer and would not keep the panel alive.
                                  live->panel = loaded;
                                  loaded->Setup(*live, *owner);
                                  // Attached only after the panel's own set-up: a waiting flight
                                  // goes on as soon as it sees a screen and would open the map on
                                  // it.
                                  live->AttachScreen(loaded.get());
                                  // Drops the cached domination values and clears their text on
                                  // the HUD, now that the war screen is there.
                                  owner->SetDominationMultiplier();
                              }),
                          parentHandle, std::function<void()>{}, false, true);
}

} // namespace Game
