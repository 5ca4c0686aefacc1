/*
 * Moves one war mission through its states, with everything that changes kept in the saved game.
 * The usual round is Hidden, Revealed, Deployed, AtMission; MissionComplete then chooses
 * Replenishing, Complete or Removed, while a failure or an abort leads back to Revealed. There is
 * no clock here: callers pass in epoch seconds and decide when MissionArrived and FullyReplenished
 * are due. StartMission, MissionArrived and the methods that end a battle don't check the state
 * they start from, so the caller must keep the order.
 */
#include "game/war/WarMission.h"

#include "data/save/SaveGameManager.h"
#include "engine/base/Errors.h"

namespace Game {

// The spec is copied, but save and rules are kept as pointers and must outlive the mission.
WarMission::WarMission(const WarMissionSpec& spec, Torvane::SaveGameManager& save, IWarRules& rules)
    : spec(spec), save(&save), rules(&rules) {
    // An amount never saved reads as 0, so a new mission gets its garrison here, while a loaded
    // one keeps the defenders it has left.
    if (DefenderAmount() == 0)
        SetNewDefenderAmount(spec.startingDefenders);
    if (spec.revealedAtStart && State() == MissionState::Hidden)
        MissionRevealed();
}

std::string WarMission::TimerKey() const {
    return Name(spec.missionId) + "_" + spec.areaId + "_" + std::to_string(spec.missionNumber);
}

// The war id in front keeps equal missions of two wars apart. War w1, mission M, area a and number
// 2 give "w1_M_a_2", followed by a suffix such as "_State".
std::string WarMission::KeyPrefix() const { return spec.warId + "_" + TimerKey(); }

// The suffixes are part of the save format: with a changed spelling, values saved earlier are no
// longer found.
std::string WarMission::Key(const char* suffix) const { return KeyPrefix() + suffix; }

MissionState WarMission::State() const {
    const std::string key = Key("_State");
    if (!save->HasKey(key))
        return MissionState::Hidden;
    const std::string text = save->GetString(key, "Hidden");
    const std::optional<MissionState> state = ParseMissionState(text);
    // A missing key means Hidden, but a saved text that names no state throws, and so does every
    // method that reads the state.
    if (!state)
        throw Engine::ArgumentError("Requested value '" + text + "' was not found.");
    return *state;
}

void WarMission::SetState(MissionState state) { save->SetString(Key("_State"), Name(state)); }
bool WarMission::HasStateKey() const { return save->HasKey(Key("_State")); }

std::int32_t WarMission::TimeDeploymentFinishes() const { return save->GetInt(Key("_Deploment_Timer"), 0); }
void WarMission::SetTimeDeploymentFinishes(std::int32_t epochSeconds) {
    save->SetInt(Key("_Deploment_Timer"), epochSeconds);
}
int WarMission::QuantityOnMission() const { return save->GetInt(Key("_MissionQuantity"), 0); }
void WarMission::SetQuantityOnMission(int quantity) { save->SetInt(Key("_MissionQuantity"), quantity); }
std::int32_t WarMission::TimeReplenishmentFinishes() const {
    return save->GetInt(Key("_Reinforcement_Timer"), 0);
}
void WarMission::SetTimeReplenishmentFinishes(std::int32_t epochSeconds) {
    save->SetInt(Key("_Reinforcement_Timer"), epochSeconds);
}
// Only the key's presence counts, so writing 0 wouldn't clear the flag.
bool WarMission::SpawnerDefeated() const { return save->HasKey(Key("_MissionReinforcementSpawnerDefeated")); }
void WarMission::SetSpawnerDefeated() { save->SetInt(Key("_MissionReinforcementSpawnerDefeated"), 1); }
int WarMission::DefenderAmount() const { return save->GetInt(Key("_DefenderAmountKey"), 0); }
void WarMission::SetNewDefenderAmount(int amount) { save->SetInt(Key("_DefenderAmountKey"), amount); }

bool WarMission::IsMissionRevealed() const {
    // The "_Revealed" key stays when a mission is removed, so the state has to be tested as well.
    return (spec.revealedAtStart || save->HasKey(Key("_Revealed"))) && State() != MissionState::Removed;
}

bool WarMission::DependenciesMet() const {
    std::size_t complete = 0;
    for (const WarMission* mission : dependentMissions)
        if (mission->State() == MissionState::Complete)
            ++complete;
    return complete >= dependentMissions.size();
}

// A mission already flying or fought when its area is revealed keeps its flight.
void WarMission::MissionRevealed() {
    const MissionState state = State();
    if (state == MissionState::Complete)
        return;
    if (state != MissionState::Deployed && state != MissionState::AtMission)
        SetState(MissionState::Revealed);
    save->SetInt(Key("_Revealed"), 1);
}

void WarMission::StartMission(int quantity, std::int32_t startEpochSeconds) {
    SetState(MissionState::Deployed);
    SetQuantityOnMission(quantity);
    // An absolute time, so it holds across a restart: a start at 1000 with a duration of 60 saves
    // 1060.
    SetTimeDeploymentFinishes(startEpochSeconds + spec.deploymentDuration);
}

void WarMission::MissionArrived() { SetState(MissionState::AtMission); }

void WarMission::MissionAborted() {
    SetState(MissionState::Revealed);
    SetQuantityOnMission(0);
}

void WarMission::MissionFailed() {
    SetState(MissionState::Revealed);
    SetQuantityOnMission(0);
}

void WarMission::MissionComplete(std::int32_t completionEpochSeconds) {
    // Asked before the state changes, since the rule receives this mission and may read its state.
    const bool spawner = rules->CheckMissionHasReplenishmentSpawner(*this);
    if (!spec.completeOnce && spawner) {
        SetState(MissionState::Replenishing);
        SetTimeReplenishmentFinishes(completionEpochSeconds + spec.replenishmentDuration);
    } else {
        // Reached by missions that don't come back. Complete is for a completeOnce mission that
        // reveals no area; one that reveals an area, or a repeatable one without a spawner, is
        // Removed.
        SetState(spec.completeOnce && !spec.revealsArea ? MissionState::Complete : MissionState::Removed);
        // Listeners find the new state already saved, but the quantity still uncleared. They
        // mustn't destroy the mission, which is used again below.
        thisMissionHasBeenCompleted.Invoke(*this);
    }
    SetQuantityOnMission(0);
}

void WarMission::FullyReplenished() {
    // The test keeps a late call from reviving a mission that was removed in the meantime.
    if (State() == MissionState::Replenishing)
        SetState(MissionState::Revealed);
}

void WarMission::RemoveMission() {
    SetState(MissionState::Removed);
    thisMissionHasBeenCompleted.Invoke(*this);
}

void WarMission::Prestige() {
    if (!HasStateKey())
        return;
    // Deleting comes first: with the state key gone State reads Hidden, so an old Complete can't
    // stop MissionRevealed below. A new suffix must join this list, or its value survives into the
    // next campaign.
    for (const char* suffix :
         {"_Revealed", "_State", "_Deploment_Timer", "_MissionQuantity", "_Reinforcement_Timer",
          "_MissionReinforcementSpawnerDefeated", "_DefenderAmountKey"})
        save->DeleteKey(Key(suffix));
    SetNewDefenderAmount(spec.startingDefenders);
    if (spec.revealedAtStart)
        MissionRevealed();
}

std::vector<WarMission*> WarMission::GetReinforcingMissions() const {
    std::vector<WarMission*> free;
    for (WarMission* mission : reinforcingMissions)
        if (mission->State() == MissionState::Revealed)
            free.push_back(mission);
    return free;
}

int WarMission::GetReinforcementNumbers() const {
    int total = 0;
    for (const WarMission* mission : GetReinforcingMissions())
        total += mission->DefenderAmount();
    return total;
}

} // namespace Game
