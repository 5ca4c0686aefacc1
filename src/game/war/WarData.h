#pragma once

#include "game/war/WarTypes.h"
#include "game/world/airfield/AircraftId.h"

#include <array>
#include <string>
#include <vector>

namespace Game {

/// One area of a war as authored: up to eight mission slots, `Null` for an empty one.
struct WarAreaRow {
    std::string warId;
    std::string areaId;
    std::array<MissionId, 8> missions{};

    /// The slots that hold a mission, in order; an id may repeat.
    [[nodiscard]] std::vector<MissionId> AreaMissionIds() const;
};

/// One war of the campaign, in campaign order.
struct WarRow {
    std::string warId;
    std::string mapId;
    AircraftId warUnlockDependency = AircraftId::Area_Null;
    double deploymentDurationModifier = 1;
    double replenishmentDurationModifier = 1;
    double startingDefendersModifier = 1;
    std::string secondaryObjectiveId = "null";
    std::string primaryObjectiveId = "null";
    double rewardValue = 0;
    double diminishValue = 0;
    double diminishLowerCap = 0;
    bool isTutorial = false;
    std::vector<WarAreaRow> warAreas;

    /// The secondary objective, then the primary one, each left out when it is "null".
    [[nodiscard]] std::vector<std::string> ObjectiveIds() const;
};

struct MissionArchetype {
    MissionId missionId = MissionId::Null;
    MissionType missionType = MissionType::Rec_LowAltitude;
    DefenderId defenderId = DefenderId::BasicFighters;
    int startingDefenders = 0;
    AircraftId attackerId = AircraftId::Area_Null;
    double deploymentDuration = 0;
    double replenishmentDuration = 0;
    int secondsWorthOfValue = 0;
    int hardCurrencyReward = 0;
    bool revealedAtStart = false;
    bool revealsArea = false;
    bool completeOnce = false;
};

struct ObjectiveRow {
    std::string objectiveId;
    std::array<MissionId, 6> missions{};

    [[nodiscard]] std::vector<MissionId> ObjectiveMissionIds() const;
};

/// A mission of type `reinforcementSpawner` keeps units of kind `reinforcingUnit` coming in its area.
struct ReinforcementRow {
    DefenderId reinforcingUnit = DefenderId::BasicFighters;
    MissionType reinforcementSpawner = MissionType::Rec_LowAltitude;
};

struct DispatchRow {
    std::string dispatchId;
    int dispatchGroup = 1;
    double softCurrencyRewardDuration = 0;
    double hcRewardValue = 0;
    double powerRequired = 0;
    double dispatchDuration = 0;
};

struct PowerRow {
    AircraftId airCraftId = AircraftId::Area_Null;
    int airCraftPower = 0;
};

/// The battle and dispatch tuning of the idle globals.
struct WarTuning {
    float matchedOddBonus = 0;
    double scalingOddsExponent = 1;
    float scalingOddsCap = 1;
    double dispatchRefreshTime = 3600;
};

/// Every authored row the campaign is built from.
struct WarData {
    std::vector<WarRow> wars;
    std::vector<MissionArchetype> missions;
    std::vector<ObjectiveRow> objectives;
    std::vector<ReinforcementRow> reinforcements;
    std::vector<DispatchRow> dispatches;
    std::vector<PowerRow> powers;
    WarTuning tuning;
};

} // namespace Game
