#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/buildings/BuildingTheme.h"
#include "game/world/manager/IdleController.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class BoxCollider;
}

namespace Template {
enum class AreaId;
enum class IdleUpgrade;
class IdleTemplateGameManager;
class MetaDataStorageIdleHardCurrencyItem;
} // namespace Template

namespace Game {

class Building;
class BusStop;
class Character;
class Entrance;
class ProgressMeter;
class Queue;
class WorldExitController;

/// The world controller that owns every training building of the game scene, with the entrance and
/// the bus stop: it sets them up, keeps them in lists, sends recruits to the next building with room,
/// finds buildings by area, hands out the menus' themes, finishes constructions for gems and reacts
/// to the economy's level changes and unlocks.
class BuildingsController : public IdleController {
    VANTREL_TYPE(BuildingsController, IdleController)
public:
    static constexpr const char* ConstructionNotificationChannel = "constructionBuildings";

    // World controller operations.
    void Setup(Template::IdleTemplateGameManager& manager) override;
    void Reset() override;
    void RefreshData() override;
    void OnUpgradeLevelChanged(Template::IdleUpgrade upgrade, int level) override;
    void OnAreaUpgradeLevelChanged(Template::IdleUpgrade upgrade, const std::string& areaId,
                                   int level) override;
    void OnHardCurrencyItemLevelChanged(const Template::MetaDataStorageIdleHardCurrencyItem& item,
                                        int level) override;

    void SetupNotifications();
    void RefreshBuildingData(std::string_view areaName);
    void RefreshBuildingData(Template::AreaId area);
    void OnAreaHasUnlocked(const std::string& areaName);
    void OnAreaBuilt(const std::string& areaName);
    void ResetAllBuildings();
    void OnShutdown() {}
    void RefreshBaseName();
    void RefreshBuiltBuildings();

    /// The first theme that holds the area (or of that name), else the first theme; null without themes.
    [[nodiscard]] const BuildingTheme* GetBuildingTheme(Template::AreaId area) const;
    [[nodiscard]] const BuildingTheme* GetBuildingTheme(std::string_view name) const;
    /// The building of an area; a gate's area gives the entrance; null when there is none.
    [[nodiscard]] Building* GetBuildingById(Template::AreaId area) const;

    // The choices of recruits.
    [[nodiscard]] Building* GetNextAvailableBuilding(const std::vector<Template::AreaId>& visited,
                                                     const std::vector<Template::AreaId>* toVisit,
                                                     const Queue* previousQueue);
    void GetUnlockedBuildingIds(std::vector<Template::AreaId>& result) const;
    [[nodiscard]] Building* GetRandomBuilding(const std::vector<Template::AreaId>& visited,
                                              const std::vector<Template::AreaId>* toVisit,
                                              const Queue* previousQueue);
    [[nodiscard]] Building* GetBuildingWithQueueSpaces(const std::vector<Template::AreaId>& visited,
                                                       const std::vector<Template::AreaId>* toVisit,
                                                       const Queue* previousQueue) const;
    [[nodiscard]] Building* GetMostAvailableBuilding(const std::vector<Template::AreaId>& visited,
                                                     const std::vector<Template::AreaId>* toVisit) const;

    // Menus, badges and offers.
    bool RushBuildingCompletion(Building& building);
    void RushBuildingCompletion(Template::AreaId area);
    [[nodiscard]] int BuildingsCount() const { return static_cast<int>(buildings.size()) - 1; }
    [[nodiscard]] int GetNumAreasBuilt() const;
    [[nodiscard]] bool CanUnlockSomething() const;
    [[nodiscard]] int GetNumberOfUnlockableAreas() const;
    [[nodiscard]] float SpeedupMultiplier() const { return speedMultiplier; }
    void SetSpeedupMultiplier(float value);
    void SetExpressCheckinEnabled(bool value);
    [[nodiscard]] bool GetExpressCheckinEnabled() const;
    void PauseTraining(bool pause);
    void ScheduleNotification(Template::AreaId area, double completionEpochSeconds);
    void CancelNotification(Template::AreaId area);
    [[nodiscard]] glm::vec3 GetRandomPointOnNavmesh() const;
    /// Puts `count` soldiers at random places of the base, each off to its first building, as a launch
    /// restores the saved ones.
    void SpawnSoldiers(int count);

    void DebugUnlockAllAreas();
    void DebugUpgradeAllAreas(float fraction);

    [[nodiscard]] Entrance* GetEntrance() const;
    [[nodiscard]] BusStop* GetBusStop() const;
    [[nodiscard]] ProgressMeter* ProgressMeterPrefab() const;
    [[nodiscard]] bool SupportClasses() const { return enableCharacterClasses; }
    [[nodiscard]] const std::vector<Engine::Ref<Building>>& Buildings() const { return buildings; }
    [[nodiscard]] const std::vector<Engine::Ref<Building>>& BuiltBuildings() const { return builtBuildings; }
    [[nodiscard]] const std::vector<Engine::Ref<Building>>& ConstructionBuildings() const {
        return constructionBuildings;
    }

    void OnStarted() override;

    /// The numbered key under which the number of recruits to restore at launch is kept.
    static constexpr const char* SoldiersKey = "num_soldiers";

protected:
    static void Describe(Engine::TypeBuilder<BuildingsController>& type);
    void GetBuildings();
    void RestoreSoldiers();
    [[nodiscard]] bool Qualifies(const Building& building, const std::vector<Template::AreaId>& visited,
                                 const std::vector<Template::AreaId>* toVisit,
                                 const Queue* previousQueue) const;

    std::vector<Engine::Ref<Character>> initialCharactersPrefab;
    std::vector<BuildingTheme> buildingThemes;
    Engine::Ref<ProgressMeter> progressMeterPrefab;
    bool enableCharacterClasses = false;
    Engine::Ref<BusStop> busStop;
    Engine::Ref<Entrance> entrance;
    Engine::Ref<Building> mmaBuilding;
    std::vector<Engine::Ref<Building>> buildings;
    std::vector<Engine::Ref<Building>> constructionBuildings;
    std::vector<Engine::Ref<Building>> builtBuildings;
    float speedMultiplier = 1;
    std::vector<Engine::Ref<Engine::BoxCollider>> baseBoxColliders;
    std::string smallConstructionNotificationIcon;
    std::string largeConstructionNotificationIcon;
    bool unlockSubscribed = false;
    std::vector<WorldExitController*> worldExits; // for restored recruits, highest priority first
};

} // namespace Game
