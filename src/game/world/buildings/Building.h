#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "game/world/buildings/BuildingState.h"
#include "game/world/buildings/ConstructionSite.h"
#include "game/world/levels/BuildingLevel.h"

#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class AudioClip;
} // namespace Engine

namespace Template {
enum class AreaId;
enum class IdleUpgrade;
class IdleTemplateGameManager;
} // namespace Template

namespace Game {

class Activity;
class BuildingExit;
class BuildingsController;
class BuildingUIConstructionHud;
class Character;
class Queue;
class Sign;

/// One training area of the base, on the area's model. Everything economic about it is asked of the
/// idle economy under its area's name; the building owns its queues, its activities, its visual
/// levels and, in construction mode, a timed construction whose start is kept in the saved game.
class Building : public Engine::Component, public ConstructionSite {
    VANTREL_TYPE(Building, Engine::Component)
public:
    /// A link of a queue's wait-done chain: true lets the head of the queue go.
    using WaitDoneDelegate = std::function<bool(Queue& queue, Engine::Ref<Character>& head)>;

    /// Called by the controller for every building, twice per scene.
    virtual void Setup(BuildingsController& controller);
    /// Brings state, models, capacities and construction in line with the economy.
    virtual void RefreshMetadata();
    /// The queue a recruit should join: the active one with most free places; else a random active
    /// one; null when none is active.
    [[nodiscard]] virtual Queue* GetAvaliableQueue();
    /// Gathers the activities, queues and exit below the building.
    virtual void GetComponents();

    /// A free activity chosen at random, or null.
    [[nodiscard]] Activity* GetNextAvailableActivity();
    /// This building's link in each queue's wait-done chain: true exactly when an activity is free.
    bool Queue_OnWaitDone(Queue& queue, Engine::Ref<Character>& character);
    /// Appends a further wait-done handler to every queue of the building.
    void AddWaitDoneDelegate(const WaitDoneDelegate& handler);

    /// Seconds that one run of an activity takes for these recruits.
    [[nodiscard]] float GetProcessingSpeed(const std::vector<Engine::Ref<Character>>& characters) const;
    /// Recruits trained at once, and the length of each queue.
    [[nodiscard]] int ProcessingCapacity1() const;
    [[nodiscard]] int ProcessingCapacity2() const;

    /// Gems that finish the construction now.
    [[nodiscard]] int GetRushBuildCost() const;
    /// Seconds since the construction started, by the local clock.
    [[nodiscard]] double currentBuildTime() const override;
    [[nodiscard]] double RemainingBuildTime() const { return totalBuildTime - currentBuildTime(); }
    [[nodiscard]] double TotalBuildTime() const override { return totalBuildTime; }
    void SetTotalBuildTime(double value) { totalBuildTime = value; }

    /// Persisted under the area's "_built" key.
    [[nodiscard]] bool Built() const { return m_built; }
    void SetBuilt(bool value);
    /// The construction start in local ticks (100 ns since 0001-01-01), under the "_time" key.
    [[nodiscard]] std::int64_t StartBuildTime() const { return m_startBuildTime; }
    void SetStartBuildTime(std::int64_t value);
    [[nodiscard]] BuildingState BuildState() const { return buildState; }
    void SetBuildState(BuildingState value) { buildState = value; }
    /// Completes the construction now.
    void FinishBuilding();

    /// Shows the level models up to `visualLevel` and spreads `capacity` over the activities.
    void SetLevel(int visualLevel, int capacity);
    /// One place to each live station in order, the places left over round the shared ones; the
    /// stations past the capacity keep what they had.
    static void SpreadCapacity(const std::vector<Activity*>& live, int capacity);
    void RefreshActivitiesSpeedMultiplier();
    void ActivityStarted() { SetActiveActivities(activeActivities + 1); }
    void ActivityEnded() { SetActiveActivities(activeActivities - 1); }
    [[nodiscard]] int ActiveActivities() const { return activeActivities; }
    void SetActiveActivities(int value);
    [[nodiscard]] int TotalActivities() const;
    [[nodiscard]] int AvailableActivities() const;

    [[nodiscard]] bool HasExit() const { return static_cast<bool>(exit); }
    [[nodiscard]] glm::vec3 exitPosition() const;
    [[nodiscard]] glm::quat exitRotation() const;

    /// The localised area name; empty before set-up.
    [[nodiscard]] std::string GetLocalisedName() const;
    void PlayUnlockVFX();
    void PlayCapacityVFX(int startIndex, int count);

    /// The building's budget of activity sounds: at most 10 at once, 0.2 s apart.
    bool SoundRequest(const Engine::AudioClip* clip);
    void SoundPlayed(const Engine::AudioClip* clip);

    void ResetData();
    void ResetQueuesAndActivities();
    /// The building has a controller, and the controller a game manager.
    [[nodiscard]] bool Initialised() const;

    [[nodiscard]] Template::AreaId GetAreaId() const { return areaId; }
    [[nodiscard]] const std::vector<Template::IdleUpgrade>& IdleUpgrades() const { return idleUpgrades; }
    void SetIdleUpgrades(std::vector<Template::IdleUpgrade> value) { idleUpgrades = std::move(value); }
    [[nodiscard]] double UnlockCost() const { return unlockCost; }
    void SetUnlockCost(double value) { unlockCost = value; }
    [[nodiscard]] Engine::Animator* Controller() const;
    [[nodiscard]] const std::vector<Engine::Ref<Queue>>& Queues() const { return queues; }
    [[nodiscard]] const std::vector<Engine::Ref<Activity>>& Activities() const { return activities; }
    [[nodiscard]] const std::vector<BuildingLevel>& Levels() const { return levels; }
    [[nodiscard]] BuildingsController* GetBuildingsController() const;
    [[nodiscard]] bool Unlocked() const { return unlocked; }
    void SetUnlocked(bool value) { unlocked = value; }
    [[nodiscard]] BuildingUIConstructionHud* ConstructionHud() const;

    void OnCreated() override;
    void OnStarted() override;

protected:
    static void Describe(Engine::TypeBuilder<Building>& type);
    /// The economy of the controller's game manager; null before set-up.
    [[nodiscard]] Template::IdleTemplateGameManager* Economy() const;
    [[nodiscard]] std::string AreaName() const;
    /// Shows levels 0 to `visualLevel`, touching only the objects whose state changes.
    void ApplyLevels(int visualLevel) const;

    Template::AreaId areaId{};
    std::vector<BuildingLevel> levels;
    double unlockCost = 0;
    std::vector<Template::IdleUpgrade> idleUpgrades;
    double totalBuildTime = 0;
    Engine::Ref<BuildingsController> buildingsController;
    std::vector<Engine::Ref<Activity>> activities;
    std::vector<Engine::Ref<Queue>> queues;
    std::vector<Engine::Ref<Queue>> activeQueues;
    Engine::Ref<BuildingExit> exit;
    std::vector<Activity*> availableActivities; // scratch, reused
    bool unlocked = false;
    Engine::Ref<Engine::Animator> controller;
    BuildingState buildState = BuildingState::Locked;
    Engine::Ref<Engine::SceneObject> builtParent;
    Engine::Ref<Engine::SceneObject> constructionParent;
    int activeActivities = 0;
    Engine::Ref<BuildingUIConstructionHud> constructionHud;
    bool m_built = false;
    std::int64_t m_startBuildTime = 0;
    float minSoundInterval = 0.2f; // seconds between two activity sounds
    double lastSoundPlayed = -1e9; // unscaled seconds
    int currentSoundsPlaying = 0;
    int maxConcurrentSounds = 10;

private:
    Engine::Routine ConstructionTimer();
    /// Asks for notifications and schedules the end of a long construction, once the game is ready.
    Engine::Routine AnnounceConstruction(double remaining);
    [[nodiscard]] bool GameReady() const;
    void OnLanguageChanged();

    Engine::RoutineHandle constructionTimer{};
    bool timerRunning = false;
    bool waitDoneLinked = false;
    bool languageSubscribed = false;
};

/// Marks where trained recruits leave a building, and which way they face.
class BuildingExit : public Engine::Component {
    VANTREL_TYPE(BuildingExit, Engine::Component)
};

} // namespace Game
