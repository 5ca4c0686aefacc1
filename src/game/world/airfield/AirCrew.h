#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/characters/Character.h"
#include "game/world/spawner/CharacterSpawner.h"
#include "template/pool/Pool.h"

namespace Engine {
class Animator;
}

namespace Game {

class CharacterSpawner;
class Hangar;

/// An aircrew walker from the barracks: it never queues, and walks straight to the door of the
/// hangar where aircraft were just ordered.
class AirCrew : public Character {
    VANTREL_TYPE(AirCrew, Character)
public:
    [[nodiscard]] Hangar* Destination() const { return destination.Get(); }
    void SetDestination(Hangar* hangar) { destination = hangar; }
    using Character::SetDestination;
    void JoinQueue(Queue&) override {}
    void OnStarted() override;

private:
    Engine::Ref<Hangar> destination;
};

/// The aircrew barracks: they send a column of walkers to a hangar.
class AircrewBarracks : public Engine::Component {
    VANTREL_TYPE(AircrewBarracks, Engine::Component)
public:
    static constexpr int MaximumWalkers = 20;

    void OnCreated() override;
    void SpawnAircrew(int number, Hangar& destination);
    void OpenGates();
    void CloseGates();
    [[nodiscard]] CharacterSpawner* Spawner() const { return characterSpawner.Get(); }

private:
    Engine::Ref<CharacterSpawner> characterSpawner;
    Engine::Ref<Engine::Animator> gatesController;
};

/// The fly-by aircraft over the base; its clip ends with the event "AnimationDone".
class GraduationAircraft : public Engine::Component,
                           public Template::IPooledObject,
                           public Engine::AnimationEventReceiver {
    VANTREL_TYPE(GraduationAircraft, Engine::Component)
public:
    [[nodiscard]] int PrefabKey() const override { return prefabKey; }
    void SetPrefabKey(int key) override { prefabKey = key; }
    void Reuse(const Engine::SceneObject&) override {}
    void Recycle() override { GetSceneObject().SetActive(false); }
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }
    void AnimationDone() { Template::Pool::Recycle(*this); }
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

private:
    int prefabKey = 0;
};

/// Where graduates end their walk when there are no barracks; now and then a fly-by of the
/// graduates goes over the base, a burst of arrivals thinned to a few.
class GraduationHangar : public Engine::Component {
    VANTREL_TYPE(GraduationHangar, Engine::Component)
public:
    static constexpr float CheckInterval = 0.3f; // game seconds

    void SpawnAircraft() { ++planesToSpawn; }
    [[nodiscard]] Engine::Transform* GetEntranceTransform() const;
    void Reset();
    [[nodiscard]] int PlanesToSpawn() const { return planesToSpawn; }
    /// One check of the fly-by routine at game time `now`; true when a fly-by was sent.
    bool Check(double now);

    void OnStarted() override;

private:
    static void Describe(Engine::TypeBuilder<GraduationHangar>& type);
    Engine::Routine FlyBys();

    Engine::Ref<GraduationAircraft> aircraftPrefab;
    Engine::Ref<Engine::Transform> entrance;
    float planesSpawnIntervalInSeconds = 1;
    float planesReduction = 0.25f;
    int planesToSpawn = 0;
    double lastSpawn = 0;
};

} // namespace Game
