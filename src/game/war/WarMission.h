#pragma once

#include "engine/base/Event.h"
#include "game/war/WarTypes.h"
#include "game/world/airfield/AircraftId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Torvane {
class SaveGameManager;
}

namespace Game {

class WarMission;

/// The campaign's rules that a mission asks about itself.
class IWarRules {
public:
    virtual ~IWarRules() = default;
    /// Whether a mission in the mission's area still brings its kind of defender back.
    [[nodiscard]] virtual bool CheckMissionHasReplenishmentSpawner(const WarMission& mission) = 0;
};

/// The authored values a mission is made from, the war's modifiers applied.
struct WarMissionSpec {
    MissionId missionId = MissionId::Null;
    std::string areaId;
    int deploymentDuration = 0;
    int replenishmentDuration = 0;
    DefenderId defenderType = DefenderId::BasicFighters;
    int startingDefenders = 0;
    AircraftId attackerType = AircraftId::Area_Null;
    bool revealedAtStart = false;
    bool revealsArea = false;
    bool completeOnce = false;
    MissionType missionType = MissionType::Rec_LowAltitude;
    std::string warId;
    int missionNumber = 0;
};

/// One target on a war map. Its progress lives in the saved game and is read on every access.
class WarMission {
public:
    WarMission(const WarMissionSpec& spec, Torvane::SaveGameManager& save, IWarRules& rules);

    [[nodiscard]] MissionId Id() const { return spec.missionId; }
    [[nodiscard]] const std::string& AreaId() const { return spec.areaId; }
    [[nodiscard]] const std::string& WarId() const { return spec.warId; }
    [[nodiscard]] int MissionNumber() const { return spec.missionNumber; }
    [[nodiscard]] int DeploymentDuration() const { return spec.deploymentDuration; }
    [[nodiscard]] int ReplenishmentDuration() const { return spec.replenishmentDuration; }
    [[nodiscard]] DefenderId DefenderType() const { return spec.defenderType; }
    [[nodiscard]] AircraftId AttackerType() const { return spec.attackerType; }
    [[nodiscard]] int StartingDefenderAmount() const { return spec.startingDefenders; }
    [[nodiscard]] bool RevealedAtStart() const { return spec.revealedAtStart; }
    [[nodiscard]] bool RevealsArea() const { return spec.revealsArea; }
    [[nodiscard]] bool CompleteOnce() const { return spec.completeOnce; }
    [[nodiscard]] MissionType Type() const { return spec.missionType; }
    /// Identity on the map and in the timers: id, area and number.
    [[nodiscard]] std::string TimerKey() const;
    [[nodiscard]] bool Is(MissionId id, const std::string& area, int number) const {
        return spec.missionId == id && spec.areaId == area && spec.missionNumber == number;
    }

    // Saved state.
    [[nodiscard]] std::string KeyPrefix() const;
    [[nodiscard]] MissionState State() const;
    void SetState(MissionState state);
    [[nodiscard]] std::int32_t TimeDeploymentFinishes() const;
    void SetTimeDeploymentFinishes(std::int32_t epochSeconds);
    [[nodiscard]] int QuantityOnMission() const;
    void SetQuantityOnMission(int quantity);
    [[nodiscard]] std::int32_t TimeReplenishmentFinishes() const;
    void SetTimeReplenishmentFinishes(std::int32_t epochSeconds);
    [[nodiscard]] bool SpawnerDefeated() const;
    void SetSpawnerDefeated();
    [[nodiscard]] int DefenderAmount() const;
    void SetNewDefenderAmount(int amount);
    [[nodiscard]] bool HasStateKey() const;

    /// Shown on the map: revealed at the start or since, and not removed.
    [[nodiscard]] bool IsMissionRevealed() const;
    /// Every mission it depends on is complete (true for none).
    [[nodiscard]] bool DependenciesMet() const;

    void MissionRevealed();
    void StartMission(int quantity, std::int32_t startEpochSeconds);
    void MissionArrived();
    void MissionAborted();
    void MissionFailed();
    /// A won battle: back after a replenishment, complete for good, or removed.
    void MissionComplete(std::int32_t completionEpochSeconds);
    void FullyReplenished();
    void RemoveMission();
    /// The campaign starts again: every key goes, the garrison is full again.
    void Prestige();

    [[nodiscard]] const std::vector<WarMission*>& DependentMissions() const { return dependentMissions; }
    void SetDependencies(std::vector<WarMission*> missions) { dependentMissions = std::move(missions); }
    void SetReinforcingMissions(std::vector<WarMission*> missions) {
        reinforcingMissions = std::move(missions);
    }
    /// The reinforcing missions that are on the map and free.
    [[nodiscard]] std::vector<WarMission*> GetReinforcingMissions() const;
    [[nodiscard]] int GetReinforcementNumbers() const;

    /// Raised when the mission leaves the map for good (complete or removed).
    Engine::Event<WarMission&> thisMissionHasBeenCompleted;

private:
    [[nodiscard]] std::string Key(const char* suffix) const;

    WarMissionSpec spec;
    Torvane::SaveGameManager* save;
    IWarRules* rules;
    std::vector<WarMission*> dependentMissions;
    std::vector<WarMission*> reinforcingMissions;
};

} // namespace Game
