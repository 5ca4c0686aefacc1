#pragma once

#include "game/war/WarMission.h"

#include <memory>
#include <string>
#include <vector>

namespace Game {

/// One area of a war map and the missions in it, in slot order.
class WarArea {
public:
    WarArea(std::string areaId, std::string warId, std::vector<std::unique_ptr<WarMission>> missions,
            Torvane::SaveGameManager& save);

    [[nodiscard]] const std::string& AreaId() const { return areaId; }
    [[nodiscard]] const std::string& WarId() const { return warId; }
    [[nodiscard]] std::vector<WarMission*> MissionsInArea() const;
    [[nodiscard]] std::string AreaRevealedKey() const { return areaId + "_" + warId + "Revealed"; }
    [[nodiscard]] bool AreaRevealed() const;
    /// Only true is written; false leaves the key as it is.
    void SetAreaRevealed(bool revealed);
    /// Revealed at once when every mission in it is shown (also when it has none).
    void Initialise();
    void Prestige();

private:
    std::string areaId;
    std::string warId;
    std::vector<std::unique_ptr<WarMission>> missions;
    Torvane::SaveGameManager* save;
};

/// A group of missions that together count as one goal of a war.
class WarObjective {
public:
    WarObjective(std::vector<WarMission*> missions, std::string objectiveId, std::string warId,
                 Torvane::SaveGameManager& save);

    [[nodiscard]] const std::vector<WarMission*>& MissionsInObjective() const { return missions; }
    [[nodiscard]] const std::string& ObjectiveId() const { return objectiveId; }
    [[nodiscard]] std::string ObjectiveCompleteKey() const {
        return warId + "_" + objectiveId + "_ObjectiveComplete";
    }
    [[nodiscard]] bool Complete() const;
    void SetComplete(bool complete);
    /// The number of its missions that are complete.
    [[nodiscard]] int CompleteCount() const;
    void Prestige();

private:
    std::vector<WarMission*> missions;
    std::string objectiveId;
    std::string warId;
    Torvane::SaveGameManager* save;
};

/// One war: its areas, every mission in them, its objectives and its saved progress.
class War {
public:
    War(std::string warId, std::string mapId, std::vector<std::unique_ptr<WarArea>> areas,
        Torvane::SaveGameManager& save, bool tutorialWar);

    void Initialise(std::vector<std::unique_ptr<WarObjective>> objectives);

    [[nodiscard]] const std::string& WarId() const { return warId; }
    [[nodiscard]] const std::string& MapId() const { return mapId; }
    [[nodiscard]] bool TutorialWar() const { return tutorialWar; }
    [[nodiscard]] std::vector<WarArea*> WarAreas() const;
    [[nodiscard]] const std::vector<WarMission*>& AllMissions() const { return allMissions; }
    [[nodiscard]] std::vector<WarObjective*> WarObjectives() const;
    [[nodiscard]] WarMission* CurrentMission() const { return currentMission; }

    [[nodiscard]] WarArea& GetAreaById(const std::string& areaId) const;
    [[nodiscard]] WarMission& GetMissionById(MissionId id, const std::string& areaId, int number) const;
    /// The areas that hold the id, once per mission of that id.
    [[nodiscard]] std::vector<WarArea*> GetAreasThatContainMission(MissionId id) const;
    [[nodiscard]] std::vector<WarMission*> GetAvailableMissions() const;
    void StartMission(MissionId id, const std::string& areaId, int number, int quantity,
                      std::int32_t startEpochSeconds);

    [[nodiscard]] std::string WarCompleteKey() const { return "War_Complete" + warId; }
    [[nodiscard]] std::string ThisRunKey() const { return WarCompleteKey() + "_ThisRun"; }
    [[nodiscard]] std::string NumberOfTimesCompleteKey() const { return "NumberOfTimesComplete" + warId; }
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] bool CompleteInThisRun() const;
    [[nodiscard]] int NumberOfTimesComplete() const;

    void WarComplete();
    void Prestige();
    void PrestigeTutorial();
    /// The tutorial's reset: not complete, never counted, every mission back on the map and free.
    void Reset();

private:
    std::string warId;
    std::string mapId;
    std::vector<std::unique_ptr<WarArea>> areas;
    std::vector<WarMission*> allMissions;
    std::vector<std::unique_ptr<WarObjective>> objectives;
    WarMission* currentMission = nullptr;
    Torvane::SaveGameManager* save;
    bool tutorialWar;
};

} // namespace Game
