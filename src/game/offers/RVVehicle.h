#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/world/Colliders.h"
#include "game/world/spawner/CharacterSpawner.h"

#include <functional>
#include <optional>

namespace Engine {
class Animator;
class BoxCollider;
class SceneObject;
} // namespace Engine
namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

class CharacterSpawner;

/// A vehicle of the world offers. `Go` sends it in (its animator's bool "go"); its arrival and
/// departure clips call back with the events "OnArrive" and "OnLeave". It is busy from `Go` until it
/// has left.
class RVVehicle : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(RVVehicle, Engine::Component)
public:
    void OnCreated() override;
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

    [[nodiscard]] virtual double Amount() { return amount; }
    virtual void SetAmount(double value) { amount = value; }
    virtual void Setup(Template::IdleTemplateGameManager& manager);
    virtual void Reset();
    virtual void Go(std::optional<float> overrideAmount = std::nullopt);
    virtual void Leave();
    void OnArrive() { Arrived(); }
    void OnLeave();
    /// The collection effects of a paid reward.
    virtual void TriggerCollectVFX() {}

    [[nodiscard]] bool Busy() const { return busy; }
    [[nodiscard]] bool IsArrived() const { return arrived; }
    [[nodiscard]] Engine::Animator* GetAnimator() const { return animator.Get(); }
    std::function<void()> RVFinished;

protected:
    virtual void Arrived() = 0;
    virtual void Left() = 0;
    [[nodiscard]] Template::IdleTemplateGameManager* GameManager() const { return gameManager; }
    void ShowBody(bool shown);

    Template::IdleTemplateGameManager* gameManager = nullptr;
    Engine::Ref<Engine::Animator> animator;
    bool busy = false;
    bool arrived = false;
    double amount = 0;
};

/// The ferry: brings extra recruits, which its spawner sends into the gates, and leaves 10 s after
/// the last one has landed.
class RVFerry final : public RVVehicle {
    VANTREL_TYPE(RVFerry, RVVehicle)
public:
    static constexpr float StayAfterUnloading = 10.0f; // seconds

    void OnCreated() override;
    void Update() override;
    /// Recruits aboard: the granted number, else the offer's plus the gem items' extra seats.
    [[nodiscard]] double Amount() override;
    void Setup(Template::IdleTemplateGameManager& manager) override;
    void Reset() override;
    void Go(std::optional<float> overrideAmount = std::nullopt) override;
    [[nodiscard]] CharacterSpawner* Spawner() const { return characterSpawner.Get(); }

protected:
    void Arrived() override;
    void Left() override {}

private:
    static void Describe(Engine::TypeBuilder<RVFerry>& type);
    Engine::Ref<CharacterSpawner> characterSpawner;
    float time = 0;
    std::optional<float> overrideAmount;
    bool unloading = false;
};

/// The helicopter: lands with a bag of soft currency the player taps for.
class RVHelicopter final : public RVVehicle {
    VANTREL_TYPE(RVHelicopter, RVVehicle)
public:
    void Setup(Template::IdleTemplateGameManager& manager) override;
    void Leave() override;
    void TriggerCollectVFX() override;

protected:
    void Arrived() override;
    void Left() override;

private:
    static void Describe(Engine::TypeBuilder<RVHelicopter>& type);
    Engine::Ref<Engine::SceneObject> tapCollider, coinExplosion, completeVfx;
};

/// The crate: drops at a random point of its bounds with soft currency inside.
class RVCrate final : public RVVehicle {
    VANTREL_TYPE(RVCrate, RVVehicle)
public:
    void Setup(Template::IdleTemplateGameManager& manager) override;
    void Go(std::optional<float> overrideAmount = std::nullopt) override;
    void Leave() override;
    void TriggerCollectVFX() override;

protected:
    void Arrived() override;
    void Left() override {}

private:
    static void Describe(Engine::TypeBuilder<RVCrate>& type);
    Engine::Ref<Engine::BoxCollider> spawnBounds;
    Engine::Ref<Engine::SceneObject> tapCollider;
};

/// The soft currency a helicopter or crate carries: the offline reward of the row's multiplier times
/// a random share from a quarter to all of it, with the gem items' factor, at least 250.
[[nodiscard]] double CarrierReward(Template::IdleTemplateGameManager& manager, int kind, const char* itemId,
                                   float share);

} // namespace Game
