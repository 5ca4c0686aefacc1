#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "template/pool/Pool.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Animator;
class NavigationAgent;
class ModelRenderer;
class SceneObject;
} // namespace Engine

namespace Template {
enum class AreaId;
}

namespace Game {

class Activity;
class Building;
class BuildingsController;
class DragCameraController;
class Queue;
class WorldExitController;

/// A soldier of the base: walks on the navigation surface from queue to activity to queue, trains,
/// and leaves through a world exit once nothing is left to visit. Taken from the object pool.
class Character : public Engine::Component, public Template::IPooledObject {
    VANTREL_TYPE(Character, Engine::Component)
public:
    enum class State {
        Idle,
        ReachingQueue,
        Queueing,
        Engaging,
        Training,
        ExitingBuilding,
        ExitingWorld,
        WalkingOff
    };

    // Pool contract.
    [[nodiscard]] int PrefabKey() const override { return prefabKey; }
    void SetPrefabKey(int key) override { prefabKey = key; }
    void Reuse(const Engine::SceneObject& prefab) override;
    void Recycle() override;
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

    // Navigation and movement.
    /// The height of `position` is kept only with `keepHeight`; otherwise the character's own.
    void SetDestination(const glm::vec3& position, const glm::quat& heading, bool keepHeight = false);
    /// Moving up one place in a queue, with a step.
    void StepToDestination(const glm::vec3& position, const glm::quat& heading);
    /// No path counts as arrived; a path being worked out does not.
    [[nodiscard]] bool GetHasReachedTheDestination() const;
    void ResetAgentPosition();
    [[nodiscard]] bool AgentActive() const;
    void SetAgentActive(bool value);
    [[nodiscard]] float AgentSpeed() const;
    void SetAgentSpeed(float value);
    /// The authored walking speed times `value` (and the tutorial's pace, for the recruit it follows).
    void SetAgentSpeedMultiplier(float value);
    /// The factor it walks at against its authored speed; 1 for a character without a pace of its own.
    [[nodiscard]] float AgentSpeedMultiplier() const {
        return baseWalkSpeed > 0 ? AgentSpeed() / baseWalkSpeed : 1.0f;
    }

    [[nodiscard]] bool InPosition() const { return inPosition; }
    [[nodiscard]] State CurrentState() const { return currentState; }
    void SetCurrentState(State value) { currentState = value; }
    [[nodiscard]] Activity* TargetActivity() const;
    void SetTargetActivity(Activity* value);
    [[nodiscard]] Queue* TargetQueue() const;
    void SetTargetQueue(Queue* value);
    [[nodiscard]] WorldExitController* TargetExit() const;
    void SetTargetExit(WorldExitController* value);
    [[nodiscard]] const std::vector<WorldExitController*>& WorldExitControllers() const;
    /// The list is shared by every character of one spawner and outlives them.
    void SetWorldExitControllers(const std::vector<WorldExitController*>* exits) { worldExits = exits; }
    [[nodiscard]] const std::vector<Template::AreaId>& AreasToVisit() const { return areasToVisit; }
    void SetAreasToVisit(std::vector<Template::AreaId> value) { areasToVisit = std::move(value); }
    [[nodiscard]] const std::vector<Template::AreaId>& AreasVisited() const { return areasVisited; }
    [[nodiscard]] int AreasCompleted() const { return static_cast<int>(areasVisited.size()); }
    [[nodiscard]] bool FullyTrained() const { return areasToVisit.empty(); }
    [[nodiscard]] int CharacterType() const { return characterType; }
    [[nodiscard]] bool SelfDestroying() const { return selfDestroying; }
    void SetSelfDestroying(bool value) { selfDestroying = value; }
    [[nodiscard]] int SearchRetries() const { return searchRetries; }
    /// Game seconds since the character last changed state or moved a metre: a walker that stays
    /// long at this is stuck.
    [[nodiscard]] double SecondsWithoutProgress() const;
    /// Gives the character the built areas to visit, in the controller's order.
    void SetBuildingsController(BuildingsController* controller);
    [[nodiscard]] BuildingsController* GetBuildingsController() const;

    // The state machine's triggers.
    virtual void JoinQueue(Queue& queue);
    void QueueJoined(Queue& queue);
    void QueueNotJoined(Queue& queue);
    void FinishedWaiting(Building& building);
    void EngageInActivity(Activity& activity);
    void OverrideActivity(Activity& activity);
    virtual void StartActivity(Activity& activity);
    virtual void FinishedActivity(Building& building, Activity& activity);
    void SearchNextBuilding(Queue* oldQueue);
    void RetryBuildingSearch();
    void JoinWorldExit();
    /// Every leaver under the characters' root whose exit lets go of it chooses again.
    static void RecalculateExit();

    // Animation and visibility.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetAnimationSpeedMultiplier(float value);
    void FinishedMMAMove();
    void SetVisible(bool visible);
    [[nodiscard]] bool IsVisible() const;

    // Graduation money.
    void AddGraduationMoney(double value) { graduationMoney += value; }
    [[nodiscard]] double GetGraduationMoney() const { return graduationMoney; }
    void OnGraduate();
    void CollectGraduationMoney(double value);
    /// The recruit the tutorial walks by hand during its first phase, until the tutorial sets the
    /// soldiers walking again: stations leave its agent alone.
    [[nodiscard]] bool IsLedByTutorial() const;

    /// Destroys the object after `seconds`.
    void SelfDestroy(float seconds);

    /// The object every character lives under, made by the first one.
    [[nodiscard]] static Engine::Transform* CharactersRoot();
    /// Every live character that is not a civilian.
    [[nodiscard]] static std::vector<Character*> Soldiers();

    void OnCreated() override;
    void OnStarted() override;
    void Update() override;
    void OnDestroyed() override;

    static constexpr const char* IdleBlendParameter = "IdleBlend";
    static constexpr const char* SpeedParameter = "Speed";
    static constexpr const char* WalkParameter = "Walk";
    static constexpr const char* IdleTrigger = "Idle";
    static constexpr const char* StepTrigger = "Step";
    static constexpr const char* SpeedMultiplierParameter = "Speed Multiplier";
    /// How much faster than its own pace the recruit the tutorial follows walks in the first phase.
    static constexpr float TutorialPace = 3.5f;

protected:
    [[nodiscard]] Engine::NavigationAgent* Agent() const;
    [[nodiscard]] Engine::Animator* Controller() const;
    [[nodiscard]] float BaseWalkSpeed() const { return baseWalkSpeed; }
    virtual bool IsCivilian() const { return false; }
    [[nodiscard]] const std::vector<WorldExitController*>* WorldExitList() const { return worldExits; }
    /// A soldier that takes a civilian's place also takes its place as the one the tutorial follows.
    void HandOverFirstCharacter(Character& successor);

private:
    static void Describe(Engine::TypeBuilder<Character>& type);
    void NoteProgress();
    void UpdateWalking();
    void UpdateArrival();
    void TurnToHeading();
    Engine::Routine LeaveBuilding(Engine::Ref<Building> building);
    void GoOnFromBuilding();
    void JoinSoldiers();
    void LeaveSoldiers();
    /// The building's area pays for one product of this character.
    void PayProduct(Building& building);

    int searchRetries = 0;
    std::vector<Template::AreaId> areasToVisit;
    std::vector<Template::AreaId> areasVisited;
    glm::vec3 target{0};
    float headingYRotation = 0; // degrees
    std::vector<Engine::Ref<Engine::ModelRenderer>> toHide;
    int characterType = 1;
    State currentState = State::Idle;
    const std::vector<WorldExitController*>* worldExits = nullptr;
    Engine::Ref<Activity> targetActivity;
    Engine::Ref<Queue> targetQueue;
    Engine::Ref<WorldExitController> targetExit;
    int prefabKey = 0;
    bool walk = false;
    Engine::Ref<Engine::Animator> controller;
    float baseWalkSpeed = 0; // metres a second, as authored on the agent
    float tutorialPace = 1;  // how much faster it walks as the recruit the tutorial follows
    Engine::Ref<Engine::NavigationAgent> agent;
    bool inPosition = false;
    double graduationMoney = 0;
    Engine::Ref<BuildingsController> buildingsController;
    bool selfDestroying = false;
    bool inSoldiers = false;
    glm::vec3 progressPosition{0};
    State progressState = State::Idle;
    double progressSince = 0; // game seconds
};

/// A recruit off the bus, in bright clothes, who becomes a soldier at the head of a gate.
class Civilian : public Character {
    VANTREL_TYPE(Civilian, Character)
public:
    /// Takes a soldier from the pool in this civilian's place, with its queue and plans, and destroys
    /// this one.
    Character& BecomeCharacter();

    void OnCreated() override;
    void Update() override;

protected:
    bool IsCivilian() const override { return true; }
    void WalkedOff();

private:
    static void Describe(Engine::TypeBuilder<Civilian>& type);

    std::vector<Engine::Ref<Engine::SceneObject>> characterPrefabs;
    Engine::Ref<Engine::ModelRenderer> sRenderer;
};

/// A soldier the camera follows, closer in while it trains.
class VIPCharacter : public Character {
    VANTREL_TYPE(VIPCharacter, Character)
public:
    void StartActivity(Activity& activity) override;
    void FinishedActivity(Building& building, Activity& activity) override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    static void Describe(Engine::TypeBuilder<VIPCharacter>& type);
    [[nodiscard]] DragCameraController* Camera() const;

    float walkZoom = 15;
    float activityZoom = 7;
    float zoomDamping = 10;
    float oldZoomDamping = 0;
};

} // namespace Game
