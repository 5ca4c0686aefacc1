#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "game/world/airfield/AircraftAnimator.h"

#include <vector>

namespace Game {

class Airfield;

/// A runway of the airfield: a queue of aircraft waiting for it, highest priority first, and the
/// aircraft moving now. Each frame it lets the next one go when the runway is free and keeps the
/// taxiing ones from running into each other.
class Runway : public Engine::Component {
    VANTREL_TYPE(Runway, Engine::Component)
public:
    enum class RunwayType { Inbound = 0, Outbound = 1 };
    static constexpr float DefaultFollowingGap = 10; // metres an inbound aircraft keeps behind another

    [[nodiscard]] virtual RunwayType GetRunawayType() const = 0;
    void Setup(Airfield& owner) { airfield = &owner; }
    /// Queues the aircraft; with 0 < p < 1 it goes at once from that share of its path.
    void Enqueue(AircraftAnimator& aircraft, float p);
    void SpawnAircraft(float p);
    void OnAnimationComplete(AircraftAnimator& aircraft);
    [[nodiscard]] int GetAircraftCount(AircraftId type) const;
    void ClearQueue(AircraftAnimator::Priority priority);
    void ClearQueue();
    void Reset();
    /// One frame: release the next aircraft and hold or free the moving ones.
    void Step();

    /// Whether any aircraft waits for this runway or moves on it.
    [[nodiscard]] bool HasTraffic() const { return !queue.empty() || !currentAircrafts.empty(); }
    [[nodiscard]] float FollowingGap() const { return followingGap; }
    void SetFollowingGap(float metres) { followingGap = metres; }
    [[nodiscard]] Engine::Transform* TakeoffPoint() const { return takeoffPoint.Get(); }
    [[nodiscard]] const std::vector<Engine::Ref<AircraftAnimator>>& Queue() const { return queue; }
    [[nodiscard]] const std::vector<Engine::Ref<AircraftAnimator>>& CurrentAircrafts() const {
        return currentAircrafts;
    }

    void Update() override { Step(); }

private:
    static void Describe(Engine::TypeBuilder<Runway>& type);
    void Prune();
    [[nodiscard]] bool DoorBusy(const AircraftAnimator& head) const;
    void HoldInbound();
    void HoldOutbound(int taxiing);

    Engine::Ref<Engine::Transform> takeoffPoint;
    // Authored: the largest aircraft need more room. On an inbound runway the gap a follower keeps;
    // on an outbound one how far a take-off must have left its hangar before the next comes out.
    float followingGap = DefaultFollowingGap;
    Engine::Ref<Airfield> airfield;
    std::vector<Engine::Ref<AircraftAnimator>> queue;
    std::vector<Engine::Ref<AircraftAnimator>> currentAircrafts;
};

class RunwayInbound : public Runway {
    VANTREL_TYPE(RunwayInbound, Runway)
public:
    [[nodiscard]] RunwayType GetRunawayType() const override { return RunwayType::Inbound; }
};

class RunwayOutbound : public Runway {
    VANTREL_TYPE(RunwayOutbound, Runway)
public:
    [[nodiscard]] RunwayType GetRunawayType() const override { return RunwayType::Outbound; }
};

} // namespace Game
