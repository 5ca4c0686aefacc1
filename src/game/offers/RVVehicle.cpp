/*
 * Runs the trip of a ferry, helicopter or crate as a small state machine driven by `Go`, `Leave`
 * and two animation events. The base class keeps `busy` and `arrived`, shows or hides the body and
 * sets the animator; the subclasses hook in through `Arrived` and `Left`. On arrival the ferry
 * starts its spawner and times its own departure, while the other two work out a reward, open
 * their tap collider and tell the ads controller. `Setup` has to come first, since arrival rewards
 * and the ferry's default load are read through the game manager.
 */
#include "game/offers/RVVehicle.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/world/Colliders.h"
#include "game/offers/AdsController.h"
#include "game/world/spawner/CharacterSpawner.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "idle/rows/MetaDataStorageIdleRewardedVideo.h"

#include <algorithm>
#include <cmath>
#include <limits>

VANTREL_REGISTER(Game::RVVehicle)
VANTREL_REGISTER(Game::RVFerry)
VANTREL_REGISTER(Game::RVHelicopter)
VANTREL_REGISTER(Game::RVCrate)

namespace Game {

namespace {

// A reference that yields no object is skipped, so a vehicle works without its optional parts.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* live = object.Get())
        live->SetActive(shown);
}

} // namespace

// With a multiplier of 3600 and a share of 0.25 the offline reward is asked for 900 seconds. If
// that gives 80.6 and the item factor is 1.5, the product 120.9 is cut to 120 and then raised to
// the minimum of 250.
double CarrierReward(Template::IdleTemplateGameManager& manager, int kind, const char* itemId, float share) {
    const Template::MetaDataStorageIdleRewardedVideo& row = manager.GetRewardedVideoData(kind);
    const int seconds = static_cast<int>(std::lround(row.multiplier * share));
    const double reward = std::trunc(manager.GetOfflineReward(seconds) *
                                     manager.GetHardCurrencyMultiplier(std::string(itemId)));
    return std::max(reward, 250.0);
}

void RVVehicle::OnCreated() {
    animator = Engine::Ref<Engine::Animator>(GetSceneObject().GetComponentInChildren<Engine::Animator>(true));
}

// The vehicle's own object carries this component and keeps running; its body is its children.
void RVVehicle::ShowBody(bool shown) {
    for (Engine::Transform* child : GetTransform().Children())
        child->GetSceneObject().SetActive(shown);
}

void RVVehicle::Setup(Template::IdleTemplateGameManager& manager) {
    gameManager = &manager;
    Reset();
}

// Puts the vehicle away at once from any state, without calling `RVFinished` or `Left`. As `busy`
// is cleared, an animation event that still comes in afterwards is ignored.
void RVVehicle::Reset() {
    busy = false;
    arrived = false;
    ShowBody(false);
    if (Engine::Animator* live = animator.Get()) {
        // Cleared before the trigger so that the old request to come in does not outlast the
        // reset.
        live->SetBool("go", false);
        live->SetTrigger("reset");
    }
}

void RVVehicle::Go(std::optional<float>) {
    if (busy)
        return;
    ShowBody(true);
    busy = true;
    arrived = false;
    if (Engine::Animator* live = animator.Get())
        live->SetBool("go", true);
}

// Only starts the departure: `busy` stays set until the "OnLeave" event, so a `Go` during the way
// out is refused. `arrived` is cleared before the callback, which therefore sees a vehicle no
// longer at its stop.
void RVVehicle::Leave() {
    arrived = false;
    if (Engine::Animator* live = animator.Get())
        live->SetBool("go", false);
    if (RVFinished)
        RVFinished();
}

void RVVehicle::OnLeave() {
    busy = false;
    arrived = false;
    ShowBody(false);
    // Runs last, when the vehicle is already free and its body hidden.
    Left();
}

void RVVehicle::OnAnimationEvent(const Engine::AnimationEvent& event) {
    if (event.name == "OnArrive" && busy && !arrived) {
        arrived = true;
        OnArrive();
    } else if (event.name == "OnLeave" && busy) {
        OnLeave();
    }
}

// ---- The ferry ----

void RVFerry::Describe(Engine::TypeBuilder<RVFerry>& type) {
    type.Field("characterSpawner", &RVFerry::characterSpawner);
}

void RVFerry::OnCreated() {
    RVVehicle::OnCreated();
    // A spawner already set through the described field is kept; the search among the children is
    // only the fallback.
    if (!characterSpawner)
        characterSpawner =
            Engine::Ref<CharacterSpawner>(GetSceneObject().GetComponentInChildren<CharacterSpawner>(true));
}

// Not a plain getter: each call also hands the count to the spawner. The three parts are added
// before the fraction is cut, so 5 + 1.5 + 0.75 gives 7 recruits.
double RVFerry::Amount() {
    int count = 0;
    if (overrideAmount)
        count = static_cast<int>(*overrideAmount);
    else if (gameManager)
        // The gem item's extra seats, and a chest buff's while it runs.
        count = static_cast<int>(gameManager->GetRewardedVideoData(0).multiplier +
                                 gameManager->GetHardCurrencyOffset(std::string("rv_boatcapacity")) +
                                 gameManager->GetDailyRewardOffset(std::string("rv_boatcapacity")));
    if (CharacterSpawner* spawner = characterSpawner.Get())
        spawner->SetNumberToSpawn(count);
    return count;
}

void RVFerry::Setup(Template::IdleTemplateGameManager& manager) { RVVehicle::Setup(manager); }

void RVFerry::Reset() {
    // A running spawn is stopped first, and clearing `unloading` keeps `Update` from sending the
    // ferry off later.
    if (CharacterSpawner* spawner = characterSpawner.Get())
        if (spawner->Spawning())
            spawner->Abort();
    unloading = false;
    overrideAmount.reset();
    RVVehicle::Reset();
}

void RVFerry::Go(std::optional<float> value) {
    // Checked here as well as in the base, so that a refused call cannot overwrite the load of the
    // trip under way.
    if (busy)
        return;
    overrideAmount = value;
    RVVehicle::Go(value);
}

void RVFerry::Arrived() {
    time = 0;
    unloading = true;
    if (CharacterSpawner* spawner = characterSpawner.Get()) {
        spawner->SetNumberToSpawn(static_cast<int>(Amount()));
        spawner->Spawn();
    }
}

// Waits while its recruits land, then 10 s more, and sails off.
void RVFerry::Update() {
    if (!unloading)
        return;
    // The clock stands still while the spawner works, so the stay is counted from the end of the
    // spawning, however long that takes.
    if (CharacterSpawner* spawner = characterSpawner.Get(); spawner && spawner->Spawning())
        return;
    time += static_cast<float>(App().GetTime().deltaTime);
    if (time >= StayAfterUnloading) {
        // Cleared before leaving, so that `Leave` is called once per arrival and not again on the
        // next frame.
        unloading = false;
        Leave();
    }
}

// ---- The helicopter ----

void RVHelicopter::Describe(Engine::TypeBuilder<RVHelicopter>& type) {
    type.Field("tapCollider", &RVHelicopter::tapCollider)
        .Field("coinExplosion", &RVHelicopter::coinExplosion)
        .Field("completeVfx", &RVHelicopter::completeVfx);
}

void RVHelicopter::Setup(Template::IdleTemplateGameManager& manager) {
    RVVehicle::Setup(manager);
    SetShown(tapCollider, false);
}

void RVHelicopter::Arrived() {
    if (!gameManager)
        return;
    const float share = App().GetRandom().Range(0.25f, 1.0f);
    // The amount is stored before the collider opens and the controller is told, so both the tap
    // and the offer find this trip's reward.
    SetAmount(CarrierReward(*gameManager, 3, "rv_vipbonus", share));
    SetShown(tapCollider, true);
    if (AdsController* ads = gameManager->AdsController())
        ads->OnHelicopterArrived();
}

void RVHelicopter::Leave() {
    RVVehicle::Leave();
    // No more taps once the departure has begun, although the body stays visible until "OnLeave".
    SetShown(tapCollider, false);
}

// The effects are switched off here and not in `Leave`, so they can play on during the departure
// and start afresh at the next collection.
void RVHelicopter::Left() {
    SetShown(coinExplosion, false);
    SetShown(completeVfx, false);
}

void RVHelicopter::TriggerCollectVFX() {
    SetShown(coinExplosion, true);
    SetShown(completeVfx, true);
}

// ---- The crate ----

void RVCrate::Describe(Engine::TypeBuilder<RVCrate>& type) {
    type.Field("spawnBounds", &RVCrate::spawnBounds).Field("tapCollider", &RVCrate::tapCollider);
}

void RVCrate::Setup(Template::IdleTemplateGameManager& manager) {
    RVVehicle::Setup(manager);
    SetShown(tapCollider, false);
}

void RVCrate::Go(std::optional<float> value) {
    // Without this check a refused call would still move a crate that is already out.
    if (busy)
        return;
    RVVehicle::Go(value);
    if (Engine::BoxCollider* bounds = spawnBounds.Get()) {
        const glm::vec3 centre = bounds->GetTransform().TransformPoint(bounds->Centre());
        // Half the size to each side of the centre: a centre at x = 10 and a size of 4 give a drop
        // between 8 and 12. Height is always 0, whatever the height of the bounds.
        const glm::vec3 half = bounds->size * 0.5f;
        Engine::Random& random = App().GetRandom();
        GetTransform().SetPosition(
            {centre.x + random.Range(-half.x, half.x), 0.0f, centre.z + random.Range(-half.z, half.z)});
    }
}

void RVCrate::Arrived() {
    if (!gameManager)
        return;
    const float share = App().GetRandom().Range(0.25f, 1.0f);
    // Same order as for the helicopter, with row 4 and the crate's own item; the share is drawn
    // anew at each arrival.
    SetAmount(CarrierReward(*gameManager, 4, "rv_cratesoft", share));
    SetShown(tapCollider, true);
    if (AdsController* ads = gameManager->AdsController())
        ads->OnCrateArrived();
}

void RVCrate::Leave() {
    RVVehicle::Leave();
    SetShown(tapCollider, false);
}

void RVCrate::TriggerCollectVFX() {
    if (Engine::Animator* live = animator.Get())
        live->SetTrigger("opened");
}

} // namespace Game
