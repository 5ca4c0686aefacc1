#pragma once

#include "engine/animation/AnimationEvents.h"
#include "game/world/activities/Activity.h"
#include "game/world/activities/Weapons.h"

#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace Engine {
class BoxCollider;
}

namespace Game {

/// One walker's stop-and-go in a walking station.
struct NavMeshActivityData {
    float time = 0;      // seconds since the last stop began
    float pauseTime = 0; // how long this stop lasts
    Engine::Ref<Engine::Transform> currentTarget;
    glm::quat startRotation{1, 0, 0, 0};
    glm::quat targetRotation{1, 0, 0, 0};
    bool fired = false; // this stop's trigger has fired

    void Reset(float pauseSeconds);
};

/// A station where the recruits walk about an area, stopping now and then to face a target.
class NavMeshActivity : public Activity {
    VANTREL_TYPE(NavMeshActivity, Activity)
public:
    Engine::Transform* CharacterEngaged(Character& character) override;
    void StartActivity() override;
    void RefreshSpeedMultiplier() override;
    void EndActivity() override;
    void BecameAvailable() override;
    void UpdateActivity() override;
    void Reset() override;

    [[nodiscard]] const std::vector<NavMeshActivityData>& ActivityData() const { return activityData; }

private:
    static void Describe(Engine::TypeBuilder<NavMeshActivity>& type);
    [[nodiscard]] float PauseSeconds();
    void Stop(Character& character, NavMeshActivityData& data);
    void FireStop(Character& character, NavMeshActivityData& data) const;
    void WalkOn(Character& character, NavMeshActivityData& data);
    void DropKit();

    std::string animatorState;
    std::string stopTrigger;
    float minStopDelay = 0;
    float stopDelay = 2;
    float walkSpeedMultiplier = 1;
    Engine::Ref<Engine::BoxCollider> movementArea;
    std::vector<Engine::Ref<Engine::Transform>> targets;
    std::vector<Equipment> equipment;
    std::vector<Engine::Ref<Engine::SceneObject>> addedKit;
    std::vector<float> agentSpeeds;
    std::vector<NavMeshActivityData> activityData;
};

/// Gives the clip events of recruits on a walking station somewhere to go; they do nothing there.
class NavMeshActivityEventListener : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(NavMeshActivityEventListener, Engine::Component)
public:
    void OnAnimationEvent(const Engine::AnimationEvent&) override {}
};

} // namespace Game
