#pragma once

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

#include <string>
#include <vector>

namespace Game {

class Building;
class Character;
class ProgressMeter;
class ProgressMeterVisibility;

/// One training station of a building: one recruit, or a group, trains on it for the area's training
/// time and then earns the building's product. The base holds the life cycle (engage, start when
/// full, run, end, a 3-second cool-down); its kinds add what the player sees.
class Activity : public Engine::Component {
    VANTREL_TYPE(Activity, Engine::Component)
public:
    /// Creates the station's progress meter, once.
    void Setup();
    /// Takes a recruit; the answer is where the recruit goes.
    virtual Engine::Transform* CharacterEngaged(Character& character);
    virtual void StartActivity();
    virtual void RefreshSpeedMultiplier();
    virtual void EndActivity();
    /// Frees the station; runs 3 s after its end.
    void BecomeAvailable();
    virtual void BecameAvailable() {}
    virtual void UpdateActivity();
    virtual void Pause(bool value);
    /// Back to free, for a world change.
    virtual void Reset();
    /// The station object's name before its first blank and its first "_".
    [[nodiscard]] virtual std::string GetIconName() const;

    void SetDuration(float seconds) { currentDuration = seconds; }
    [[nodiscard]] float ActivityDuration() const { return currentDuration; }
    void SetActivityDuration(float seconds) { currentDuration = seconds; }
    /// How much faster the recruits' animations play so that the authored animation fits the run,
    /// times any speed-up offer.
    [[nodiscard]] float SpeedMultiplier() const;

    [[nodiscard]] Building* GetBuilding() const;
    [[nodiscard]] bool IsSolo() const { return isSolo; }
    [[nodiscard]] bool Busy() const { return busy; }
    [[nodiscard]] bool Started() const { return started; }
    [[nodiscard]] bool Paused() const { return paused; }
    [[nodiscard]] int NumberOfCharactersRequired() const { return numberOfCharactersRequired; }
    void SetNumberOfCharactersRequired(int value) { numberOfCharactersRequired = value; }
    [[nodiscard]] ProgressMeter* GetProgressMeter() const;
    [[nodiscard]] const std::vector<Engine::Ref<Character>>& CurrentCharacters() const {
        return currentCharacters;
    }
    [[nodiscard]] float CurrentTime() const { return currentTime; }
    [[nodiscard]] Engine::Transform* CharacterPosition() const { return characterPosition.Get(); }
    [[nodiscard]] Engine::Transform* EndNode() const { return endNode.Get(); }

    // Characters
    /// A group activity whose recruits walk to places of their own rather than being placed.
    [[nodiscard]] bool WalkToIndividualActivityPositions() const;

    Engine::Event<> ActivityStarted;
    Engine::Event<> ActivityEnded;

    void OnCreated() override;
    void Update() override;
    void OnDestroyed() override;

protected:
    static void Describe(Engine::TypeBuilder<Activity>& type);
    /// The recruits' common parent, where they return at the end of a run.
    [[nodiscard]] Engine::Transform* CharactersRoot() const;
    /// The controller's speed-up of every run, 1 without a controller.
    [[nodiscard]] float ControllerSpeedup() const;
    [[nodiscard]] float DeltaTime() const;
    [[nodiscard]] Character* FirstCharacter() const;

    float activityDuration = 30; // seconds of the authored animation
    int numberOfCharactersRequired = 1;
    float progressMeterExtraOffset = 0;
    bool moveProgressMeter = false;
    Engine::Ref<Engine::Transform> characterPosition;
    Engine::Ref<Engine::Transform> endNode;
    bool walkToIndividualActivityPositions = false;
    bool isSolo = true;
    bool busy = false;
    Engine::Ref<ProgressMeter> progressMeter;
    Engine::Ref<Building> building;
    bool started = false;
    std::vector<Engine::Ref<Character>> currentCharacters;
    float currentDuration = 30;
    bool paused = false;
    float currentTime = 0;
    std::vector<Engine::Ref<ProgressMeterVisibility>> progressMeterVisibilities;
    Engine::DelayedCallId availableCall = 0;
};

} // namespace Game
