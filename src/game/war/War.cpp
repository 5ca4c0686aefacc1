/*
 * Keeps the model of a war: areas own their missions, objectives point at some of them, and the
 * war owns both and finds them by id. Progress lives in the save store under keys made from the
 * ids, so the objects can be rebuilt at any time and read the same progress again. The constructor
 * needs finished areas, and the objectives follow through Initialise because they point at
 * missions the war already holds. WarManager decides when a war starts, completes or is reset.
 */
#include "game/war/War.h"

#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"

namespace Game {

// Areas.

WarArea::WarArea(std::string areaId, std::string warId, std::vector<std::unique_ptr<WarMission>> missions,
                 Torvane::SaveGameManager& save)
    : areaId(std::move(areaId)), warId(std::move(warId)), missions(std::move(missions)), save(&save) {}

// Plain pointers into the area's own list; they stay good as long as the area lives.
std::vector<WarMission*> WarArea::MissionsInArea() const {
    std::vector<WarMission*> list;
    for (const auto& mission : missions)
        list.push_back(mission.get());
    return list;
}

bool WarArea::AreaRevealed() const { return save->HasKey(AreaRevealedKey()); }

// Since false writes nothing, Prestige is the only way here to hide an area again: it deletes the
// key.
void WarArea::SetAreaRevealed(bool revealed) {
    if (revealed)
        save->SetInt(AreaRevealedKey(), 1);
}

void WarArea::Initialise() {
    std::size_t shown = 0;
    for (const auto& mission : missions)
        if (mission->IsMissionRevealed())
            ++shown;
    // With three missions of which two are shown, 2 is not 3 and the key is left alone, so an area
    // revealed earlier stays revealed.
    if (shown == missions.size())
        SetAreaRevealed(true);
}

// Prestige the missions first: Initialise reads which of them are shown and would reveal the area
// again from their old state.
void WarArea::Prestige() {
    save->DeleteKey(AreaRevealedKey());
    Initialise();
}

// Objectives.

WarObjective::WarObjective(std::vector<WarMission*> missions, std::string objectiveId, std::string warId,
                           Torvane::SaveGameManager& save)
    : missions(std::move(missions)), objectiveId(std::move(objectiveId)), warId(std::move(warId)),
      save(&save) {}

bool WarObjective::Complete() const { return save->GetBoolean(ObjectiveCompleteKey(), false); }
void WarObjective::SetComplete(bool complete) { save->SetBoolean(ObjectiveCompleteKey(), complete); }

// Counts the state of the moment, so a mission that is replenishing does not count. The saved flag
// behind Complete is what lasts.
int WarObjective::CompleteCount() const {
    int done = 0;
    for (const WarMission* mission : missions)
        if (mission->State() == MissionState::Complete)
            ++done;
    return done;
}

void WarObjective::Prestige() { save->DeleteKey(ObjectiveCompleteKey()); }

// Wars.

War::War(std::string warId, std::string mapId, std::vector<std::unique_ptr<WarArea>> areas,
         Torvane::SaveGameManager& save, bool tutorialWar)
    : warId(std::move(warId)), mapId(std::move(mapId)), areas(std::move(areas)), save(&save),
      tutorialWar(tutorialWar) {
    // The parameter of the same name has been moved from, so the member must be named through
    // this. Missions are held by pointer, which keeps the addresses in allMissions good.
    for (const auto& area : this->areas) {
        area->Initialise();
        for (WarMission* mission : area->MissionsInArea())
            allMissions.push_back(mission);
    }
}

void War::Initialise(std::vector<std::unique_ptr<WarObjective>> list) { objectives = std::move(list); }

std::vector<WarArea*> War::WarAreas() const {
    std::vector<WarArea*> list;
    for (const auto& area : areas)
        list.push_back(area.get());
    return list;
}

std::vector<WarObjective*> War::WarObjectives() const {
    std::vector<WarObjective*> list;
    for (const auto& objective : objectives)
        list.push_back(objective.get());
    return list;
}

WarArea& War::GetAreaById(const std::string& areaId) const {
    for (const auto& area : areas)
        if (area->AreaId() == areaId)
            return *area;
    throw Engine::InvalidOperationError("No area " + areaId + " in current war");
}

// The number tells missions with the same id in one area apart: the first is 0, the second 1. A
// wrong area and a wrong number end in the same error.
WarMission& War::GetMissionById(MissionId id, const std::string& areaId, int number) const {
    for (const auto& area : areas)
        if (area->AreaId() == areaId)
            for (WarMission* mission : area->MissionsInArea())
                if (mission->Id() == id && mission->MissionNumber() == number)
                    return *mission;
    throw Engine::InvalidOperationError("No Mission of type " + Name(id) + " in area " + areaId + " in war " +
                                        warId);
}

// The order is that of the areas. InitialiseWars relies on it to pair the missions of an objective
// with areas by position.
std::vector<WarArea*> War::GetAreasThatContainMission(MissionId id) const {
    std::vector<WarArea*> found;
    for (const auto& area : areas)
        for (const WarMission* mission : area->MissionsInArea())
            if (mission->Id() == id)
                found.push_back(area.get());
    return found;
}

std::vector<WarMission*> War::GetAvailableMissions() const {
    std::vector<WarMission*> shown;
    for (WarMission* mission : allMissions)
        if (mission->IsMissionRevealed())
            shown.push_back(mission);
    return shown;
}

void War::StartMission(MissionId id, const std::string& areaId, int number, int quantity,
                       std::int32_t startEpochSeconds) {
    // The look-up throws for an unknown mission before anything has changed, and currentMission
    // moves on only after the start has gone through.
    WarMission& mission = GetMissionById(id, areaId, number);
    mission.StartMission(quantity, startEpochSeconds);
    currentMission = &mission;
}

// The presence of the key counts, not its value, so a war is made incomplete by deleting the key.
bool War::IsComplete() const { return save->HasKey(WarCompleteKey()); }
bool War::CompleteInThisRun() const { return save->HasKey(ThisRunKey()); }
int War::NumberOfTimesComplete() const { return save->GetInt(NumberOfTimesCompleteKey(), 0); }

void War::WarComplete() {
    save->SetInt(WarCompleteKey(), 1);
    // Every call counts: a stored 2 becomes 3. Callers must therefore complete a war once per win.
    save->SetInt(NumberOfTimesCompleteKey(), NumberOfTimesComplete() + 1);
    save->SetInt(ThisRunKey(), 1);
}

// The count of completions is kept across a prestige.
void War::Prestige() {
    save->DeleteKey(WarCompleteKey());
    save->DeleteKey(ThisRunKey());
}

// The war stays complete and only this run's mark goes, so a war that depends on the tutorial war
// remains open.
void War::PrestigeTutorial() { save->DeleteKey(ThisRunKey()); }

void War::Reset() {
    save->DeleteKey(WarCompleteKey());
    save->SetInt(NumberOfTimesCompleteKey(), 0);
    for (WarMission* mission : allMissions)
        mission->MissionAborted();
    for (const auto& objective : objectives)
        objective->SetComplete(false);
}

} // namespace Game
