#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/airfield/AircraftId.h"
#include "template/pool/Pool.h"

#include <functional>

namespace Engine {
class Animator;
class CapsuleCollider;
class SplinePath;
} // namespace Engine

namespace Game {

class Hangar;

/// A pooled aircraft of the airfield: it lands and taxis along its hangar's landing path, or taxis
/// out along the take-off path and takes off. Distances are metres along the path.
class AircraftAnimator : public Engine::Component,
                         public Template::IPooledObject,
                         public Engine::AnimationEventReceiver {
    VANTREL_TYPE(AircraftAnimator, Engine::Component)
public:
    /// The order on a runway, higher first.
    enum class Priority { Delivery = 0, Return = 1, Deploy = 2 };
    enum class State { Landing = 0, TakingOff = 1 };
    using Completion = std::function<void(AircraftAnimator&)>;

    static constexpr float InsideHangarDistance = 2.5f; // metres along the take-off path
    static constexpr float RunwayClearDistance = 30; // metres rolled after which a landing frees the runway
    static constexpr float LookAhead = 15;           // metres searched ahead for another aircraft

    void Land(Hangar& hangar);
    void TakeOff(Hangar& hangar);
    /// Starts the aircraft: a landing at `takeoffPoint`, or a taxi out from the hangar, or from `p` of
    /// the take-off path when p > 0.
    void Play(const Engine::Transform* takeoffPoint, Completion completion, float p);
    void Abort();
    /// Whether `other` lies ahead within reach of this aircraft's swept capsule.
    [[nodiscard]] bool Intersects(const AircraftAnimator& other);
    /// One frame of movement along the path.
    void Move(float deltaTime);

    void OnLand();
    void OnTakeOff();
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

    [[nodiscard]] int PrefabKey() const override { return prefabKey; }
    void SetPrefabKey(int key) override { prefabKey = key; }
    void Reuse(const Engine::SceneObject& prefab) override;
    void Recycle() override;
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

    void OnCreated() override;
    void Update() override;

    [[nodiscard]] float TaxiSpeed() const { return taxiSpeed; }
    [[nodiscard]] Priority QueuePriority() const { return queuePriority; }
    void SetQueuePriority(Priority value) { queuePriority = value; }
    [[nodiscard]] Game::AircraftId AircraftId() const { return aircraftId; }
    void SetAircraftId(Game::AircraftId value) { aircraftId = value; }
    [[nodiscard]] bool IsUsingRunway() const { return isUsingRunway; }
    [[nodiscard]] bool Pause() const { return pause; }
    void SetPause(bool value) { pause = value; }
    [[nodiscard]] State CurrentState() const { return state; }
    void SetState(State value) { state = value; }
    [[nodiscard]] Hangar* TargetHangar() const { return targetHangar.Get(); }
    void SetTargetHangar(Hangar* value) { targetHangar = value; }
    [[nodiscard]] Engine::SplinePath* Path() const { return path.Get(); }
    void SetPath(Engine::SplinePath* value) { path = value; }
    [[nodiscard]] float Distance() const { return distance; }
    [[nodiscard]] float RemainingDistanceToDestination() const;
    [[nodiscard]] float CurrentSpeed() const { return currentSpeed; }
    [[nodiscard]] bool InsideHangar() const { return inHangar; }
    [[nodiscard]] bool Moving() const { return moving; }
    [[nodiscard]] AircraftAnimator* Intersecting() const { return intersecting.Get(); }

private:
    static void Describe(Engine::TypeBuilder<AircraftAnimator>& type);
    void PlaceOnPath();
    void SetAnimatorEnabled(bool enabled);
    void Stop();

    float taxiSpeed = 4;
    Priority queuePriority = Priority::Delivery;
    Game::AircraftId aircraftId = Game::AircraftId::Area_Null;
    int prefabKey = 0;
    bool isUsingRunway = false;
    bool pause = false;
    Engine::Ref<Engine::Animator> animator;
    Completion onComplete;
    State state = State::Landing;
    Engine::Ref<Hangar> targetHangar;
    Engine::Ref<Engine::SplinePath> path;
    float distance = 0;
    float currentSpeed = 0;
    float targetSpeed = 0;
    Engine::Ref<Engine::CapsuleCollider> capsule;
    bool inHangar = false;
    float dot = 0;
    Engine::Ref<AircraftAnimator> intersecting;
    bool moving = false; // the per-frame movement is on
};

} // namespace Game
