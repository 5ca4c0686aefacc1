#pragma once

#include "engine/animation/AnimationEvents.h"
#include "game/world/activities/Activity.h"

#include <string>
#include <vector>

namespace Game {

class ShootingActivityEventListener;
class Weapon;

/// A station where the recruit plays one animation of its own, set off by a trigger.
class AnimationTriggerActivity : public Activity {
    VANTREL_TYPE(AnimationTriggerActivity, Activity)
public:
    void StartActivity() override;

protected:
    static void Describe(Engine::TypeBuilder<AnimationTriggerActivity>& type);

    std::string animationTrigger;
};

/// A trigger station whose recruit fires a weapon at intervals: a rifle's flash, or a thrown charge.
class ShootingActivity : public AnimationTriggerActivity {
    VANTREL_TYPE(ShootingActivity, AnimationTriggerActivity)
public:
    /// Seconds of unscaled time before the listeners of finished runs are removed.
    static constexpr float CleanupSeconds = 2;

    void StartActivity() override;
    void UpdateActivity() override;
    void EndActivity() override;
    void BecameAvailable() override;

    /// Clip events of the recruit.
    void AttachWeapon();
    void DetachWeapon();
    void Fire();

    [[nodiscard]] Weapon* GetWeapon() const;

    Engine::Event<> WeaponFired;

private:
    static void Describe(Engine::TypeBuilder<ShootingActivity>& type);

    std::string FireTrigger;
    std::string weaponTransformName;
    Engine::Ref<Weapon> weaponPrefab;
    float shootFrequency = 1;
    Engine::Ref<Weapon> weapon;
    float fireTime = 0;
    float targetShootTime = 0;
    float cleanupTime = 0;
    std::vector<Engine::Ref<ShootingActivityEventListener>> cleanupList;
};

/// Hears a shooting recruit's clip events and passes them to its station.
class ShootingActivityEventListener : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(ShootingActivityEventListener, Engine::Component)
public:
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;
    void SetActivity(ShootingActivity& value) { activity = &value; }

private:
    Engine::Ref<ShootingActivity> activity;
};

} // namespace Game
