/*
 * Runs stations where the first recruit plays a triggered animation, and adds timed shooting on
 * top. UpdateActivity only sets the fire trigger; the shot itself comes when the recruit's clip
 * raises OnFire and the listener calls Fire. Other clip events attach and detach the weapon, which
 * the station creates once and keeps between runs. Each run adds a listener to the recruit,
 * BecameAvailable queues it, and UpdateActivity removes it after a delay.
 */
#include "game/world/activities/ShootingActivity.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/types/Register.h"
#include "game/world/activities/Weapons.h"
#include "game/world/characters/Character.h"

VANTREL_REGISTER(Game::AnimationTriggerActivity)
VANTREL_REGISTER(Game::ShootingActivity)
VANTREL_REGISTER(Game::ShootingActivityEventListener)

namespace Game {

void AnimationTriggerActivity::Describe(Engine::TypeBuilder<AnimationTriggerActivity>& type) {
    type.Field("animationTrigger", &AnimationTriggerActivity::animationTrigger);
}

void AnimationTriggerActivity::StartActivity() {
    Activity::StartActivity();
    Character* first = FirstCharacter();
    if (!first)
        return;
    first->SetTrigger(animationTrigger);
    // Drops a pending Idle trigger, which could otherwise pull the recruit out of the animation
    // just requested.
    first->ResetTrigger("Idle");
    first->GetTransform().SetPositionAndRotation(GetTransform().Position(), GetTransform().Rotation());
}

void ShootingActivity::Describe(Engine::TypeBuilder<ShootingActivity>& type) {
    type.Field("FireTrigger", &ShootingActivity::FireTrigger)
        .Field("weaponTransformName", &ShootingActivity::weaponTransformName)
        .Field("weaponPrefab", &ShootingActivity::weaponPrefab)
        .Field("shootFrequency", &ShootingActivity::shootFrequency);
}

Weapon* ShootingActivity::GetWeapon() const { return weapon.Get(); }

void ShootingActivity::StartActivity() {
    AnimationTriggerActivity::StartActivity();
    // The clock left from the last run decides the first wait, so a first run fires at once.
    const float r = App().GetRandom().Range(0.8f * fireTime, 1.2f * fireTime);
    // The run starts with four fifths of the wait already served. If the clock stood at 1 and r
    // comes out as 1.1, it starts at 0.88 and the shot is due after about 0.22 seconds at a
    // multiplier of 1.
    fireTime = 0.8f * r;
    targetShootTime = r;
    if (Character* first = FirstCharacter())
        first->GetSceneObject().AddComponent<ShootingActivityEventListener>().SetActivity(*this);
}

void ShootingActivity::UpdateActivity() {
    Activity::UpdateActivity();
    fireTime += DeltaTime();
    // The multiplier speeds up the clock, not the target: with shootFrequency 1 the wait is 0.8 to
    // 1.2 seconds, and a multiplier of 2 halves it to 0.4 to 0.6.
    if (targetShootTime < fireTime * SpeedMultiplier()) {
        fireTime = 0;
        targetShootTime = App().GetRandom().Range(0.8f * shootFrequency, 1.2f * shootFrequency);
        if (Character* first = FirstCharacter())
            first->SetTrigger(FireTrigger);
    }
    if (cleanupList.empty())
        return;
    // The delay is counted in unscaled time, so slowed game time does not stretch it. Until it is
    // over, a queued listener can still pass on late clip events.
    if (cleanupTime >= CleanupSeconds) {
        for (auto listener = cleanupList.rbegin(); listener != cleanupList.rend(); ++listener)
            if (*listener)
                App().Destroy(**listener);
        cleanupList.clear();
        cleanupTime = 0;
    } else {
        cleanupTime += static_cast<float>(App().GetTime().unscaledDeltaTime);
    }
}

void ShootingActivity::EndActivity() {
    // Fetched before the base call, which may change who counts as first. Clearing the trigger
    // keeps a requested shot from playing after the run.
    Character* first = FirstCharacter();
    Activity::EndActivity();
    if (first)
        first->ResetTrigger(FireTrigger);
}

void ShootingActivity::BecameAvailable() {
    DetachWeapon();
    if (Character* first = FirstCharacter())
        if (auto* listener = first->GetComponent<ShootingActivityEventListener>())
            cleanupList.emplace_back(listener);
    // Restarting the count gives the newest listener its full delay, and any already waiting are
    // held back with it.
    cleanupTime = 0;
}

void ShootingActivity::AttachWeapon() {
    Character* first = FirstCharacter();
    if (!first)
        return;
    // The weapon is made on first use and then reused; later calls only move it back to the hand.
    if (!weapon && weaponPrefab) {
        Engine::SceneObject& made = Engine::Instantiate(weaponPrefab->GetSceneObject(), &GetTransform());
        weapon = made.GetComponent<Weapon>();
        if (weapon)
            weapon->SetParentPrefab(weaponPrefab->GetSceneObject());
    }
    if (!weapon)
        return;
    // If no transform has that name, the weapon hangs on the recruit's own transform.
    Engine::Transform* hand = first->GetTransform().Find(weaponTransformName);
    weapon->GetTransform().SetParent(hand ? hand : &first->GetTransform(), false);
    weapon->GetTransform().SetLocalPose(glm::vec3(0), glm::quat(1, 0, 0, 0));
    weapon->GetTransform().SetLocalScale(glm::vec3(1));
    weapon->GetSceneObject().SetActive(true);
}

void ShootingActivity::DetachWeapon() {
    if (!weapon)
        return;
    weapon->GetSceneObject().SetActive(false);
    // Back under the station, the weapon no longer depends on the recruit's object and is ready
    // for the next run. A second call just repeats the same state.
    weapon->GetTransform().SetParent(&GetTransform(), false);
}

void ShootingActivity::Fire() {
    if (weapon)
        weapon->Fire();
    // Raised even when no weapon is attached, so ActivitySound still hears the shot.
    WeaponFired.Invoke();
}

void ShootingActivityEventListener::OnAnimationEvent(const Engine::AnimationEvent& event) {
    ShootingActivity* station = activity.Get();
    if (!station)
        return;
    if (event.name == "OnFire")
        station->Fire();
    else if (event.name == "OnWeaponUp")
        station->AttachWeapon();
    else if (event.name == "OnWeaponDown")
        station->DetachWeapon();
}

} // namespace Game
