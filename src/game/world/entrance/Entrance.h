#pragma once

#include "game/world/buildings/Building.h"

#include <vector>

namespace Engine {
class Animator;
class Transform;
} // namespace Engine

namespace Game {

class WalkOffPoint;

/// The way into the base: a building whose queues are its gates, each with a booth. How many gates
/// are open, how long each takes and how many wait at it come from the economy.
class Entrance : public Building {
    VANTREL_TYPE(Entrance, Building)
public:
    void Setup(BuildingsController& controller) override;
    void RefreshMetadata() override;
    [[nodiscard]] Queue* GetAvaliableQueue() override;
    void OnStarted() override;

    void SetExpressCheckinEnabled(bool value);
    [[nodiscard]] bool GetExpressCheckinActive() const { return expressCheckinActive; }
    /// The gates' hook: opens the booth of the gate whose head goes.
    bool OnQueueDone(Queue& queue, Engine::Ref<Character>& head);
    /// A walk-off point chosen at random; null when there is none.
    [[nodiscard]] Engine::Transform* GetWalkOffPoint();
    /// Holds or frees the first gate.
    void Pause(bool value);
    void DebugUnlockAllGates();
    void DebugUpgradeAllGates(float fraction);

    static constexpr const char* PTOpen = "Open";
    static constexpr const char* PBRewardedVideo = "RV";

private:
    static void Describe(Engine::TypeBuilder<Entrance>& type);
    void CollectBooths();
    void HookGates();
    void GatherGates();
    void OpenGates(int gates);
    void ShowExpress(std::size_t gate);
    [[nodiscard]] int GateIndex(const Queue& queue) const;

    std::vector<Engine::Ref<Engine::Animator>> booths;
    std::vector<Engine::Ref<WalkOffPoint>> walkOffPoints;
    bool expressCheckinActive = false;
    bool gatesHooked = false;
};

/// The stop where the bus lets its recruits off; it carries the bus's two upgrades.
class BusStop : public Building {
    VANTREL_TYPE(BusStop, Building)
public:
    void Setup(BuildingsController& controller) override;
    void RefreshMetadata() override {}

private:
    static void Describe(Engine::TypeBuilder<BusStop>&) {}
};

} // namespace Game
