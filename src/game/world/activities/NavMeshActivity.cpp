/*
 * Sends each recruit on a loop of walking to a random point, stopping there and walking on.
 * StartActivity hands out the equipment, sets the walking speeds and gives each recruit a
 * NavMeshActivityData. UpdateActivity then calls Stop while a recruit is in position and WalkOn
 * once the pause is used up. The entries of currentCharacters, activityData and agentSpeeds belong
 * together by index, so their order must stay the same. EndActivity takes the equipment back and
 * restores the speeds saved in CharacterEngaged.
 */
#include "game/world/activities/NavMeshActivity.h"

#include "engine/app/Application.h"
#include "engine/content/Instantiate.h"
#include "engine/types/Register.h"
#include "engine/world/Colliders.h"
#include "game/world/characters/Character.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

VANTREL_REGISTER(Game::NavMeshActivity)
VANTREL_REGISTER(Game::NavMeshActivityEventListener)

namespace Game {

namespace {

constexpr float FacingDot = 0.5f; // how squarely a walker must stand before a target to face it

glm::quat Facing(glm::vec3 direction) {
    direction.y = 0;
    // Normalizing a vector of almost no length would give an unusable rotation, so the identity is
    // returned. Otherwise only the heading counts: (3, 5, 4) is flattened to (3, 0, 4) and becomes
    // (0.6, 0, 0.8).
    if (glm::length(direction) < 1e-5f)
        return glm::quat(1, 0, 0, 0);
    return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0));
}

} // namespace

// Begins a new stop. The two rotations are left as they are, because Stop writes both when it
// picks a target and reads them only after that.
void NavMeshActivityData::Reset(float pauseSeconds) {
    time = 0;
    pauseTime = pauseSeconds;
    currentTarget = nullptr;
    fired = false;
}

void NavMeshActivity::Describe(Engine::TypeBuilder<NavMeshActivity>& type) {
    type.Field("animatorState", &NavMeshActivity::animatorState)
        .Field("stopTrigger", &NavMeshActivity::stopTrigger)
        .Field("minStopDelay", &NavMeshActivity::minStopDelay)
        .Field("stopDelay", &NavMeshActivity::stopDelay)
        .Field("walkSpeedMultiplier", &NavMeshActivity::walkSpeedMultiplier)
        .Field("movementArea", &NavMeshActivity::movementArea)
        .Field("targets", &NavMeshActivity::targets)
        .Field("equipment", &NavMeshActivity::equipment);
}

float NavMeshActivity::PauseSeconds() { return App().GetRandom().Range(minStopDelay, stopDelay); }

Engine::Transform* NavMeshActivity::CharacterEngaged(Character& character) {
    Engine::Transform* place = Activity::CharacterEngaged(character);
    // The speed is saved before StartActivity scales it; RefreshSpeedMultiplier and EndActivity
    // both work from this value.
    agentSpeeds.push_back(character.AgentSpeed());
    return place;
}

void NavMeshActivity::StartActivity() {
    Activity::StartActivity();
    activityData.assign(currentCharacters.size(), NavMeshActivityData{});
    for (const auto& character : currentCharacters) {
        if (!character)
            continue;
        for (const Equipment& item : equipment) {
            if (!item.itemPrefab)
                continue;
            // The item hangs on the named child of the named part, or on the part if the child is
            // not found, or on the recruit's own transform if the part is not found either.
            Engine::Transform* bone = FindPart(character->GetTransform(), item.parentTransform);
            if (bone && !item.childTransformName.empty())
                if (Engine::Transform* child = FindPart(*bone, item.childTransformName))
                    bone = child;
            Engine::SceneObject& kit =
                Engine::Instantiate(*item.itemPrefab, bone ? bone : &character->GetTransform());
            kit.GetTransform().SetLocalPose(glm::vec3(0), glm::quat(1, 0, 0, 0));
            kit.GetTransform().SetLocalScale(glm::vec3(1));
            addedKit.emplace_back(&kit);
        }
        if (!animatorState.empty())
            character->SetBool(animatorState, true);
        if (!character->GetComponent<NavMeshActivityEventListener>())
            character->GetSceneObject().AddComponent<NavMeshActivityEventListener>();
    }
    for (std::size_t i = 0; i < currentCharacters.size(); ++i) {
        activityData[i].Reset(PauseSeconds());
        Character* character = currentCharacters[i].Get();
        if (!character)
            continue;
        // With an agent speed of 4, a walk multiplier of 0.5 and a station multiplier of 1.5, the
        // recruit walks at 3.
        character->SetAgentSpeed(character->AgentSpeed() * walkSpeedMultiplier * SpeedMultiplier());
        character->SetVisible(true);
        character->SetAgentActive(true);
    }
}

void NavMeshActivity::UpdateActivity() {
    Activity::UpdateActivity();
    // Data is made in StartActivity alone, so a recruit who joins later has no entry and is passed
    // over here.
    for (std::size_t i = 0; i < currentCharacters.size() && i < activityData.size(); ++i) {
        Character* character = currentCharacters[i].Get();
        if (!character)
            continue;
        NavMeshActivityData& data = activityData[i];
        // Time advances only inside Stop, so the walk does not use up the pause. With a pause of
        // 1.5 seconds the recruit leaves once it has stood in position for that long.
        if (character->InPosition())
            Stop(*character, data);
        if (data.time >= data.pauseTime)
            WalkOn(*character, data);
    }
}

void NavMeshActivity::WalkOn(Character& character, NavMeshActivityData& data) {
    glm::vec3 point = GetTransform().Position();
    if (movementArea) {
        const Engine::Shape area = movementArea->WorldShape();
        Engine::Random& random = App().GetRandom();
        // An area centred at x = 10 with a half extent of 3 gives x from 7 to 13; the height is
        // always 0. Without an area the recruit heads for the station itself.
        point = glm::vec3(
            random.Range(area.position.x - area.halfExtents.x, area.position.x + area.halfExtents.x), 0,
            random.Range(area.position.z - area.halfExtents.z, area.position.z + area.halfExtents.z));
    }
    // The recruit ends up facing away from the station's centre; at the centre itself Facing
    // returns the identity.
    character.SetDestination(point, Facing(point - GetTransform().Position()));
    data.Reset(PauseSeconds());
}

void NavMeshActivity::Stop(Character& character, NavMeshActivityData& data) {
    // Once the stop has fired, later updates only add to its time, so the trigger and the weapon
    // go off once per stop.
    if (!data.fired) {
        if (targets.empty()) {
            FireStop(character, data);
        } else {
            if (!data.currentTarget) {
                for (const auto& target : targets) {
                    if (!target)
                        continue;
                    glm::vec3 offset = character.GetTransform().Position() - target->Position();
                    offset.y = 0;
                    // The offset keeps its length, so this is the distance in front of the target
                    // along its forward axis: 3 units ahead passes, 0.4 ahead or any place behind
                    // does not. The first match in list order wins, not the nearest.
                    if (glm::dot(target->Forward(), offset) > FacingDot) {
                        data.currentTarget = target;
                        data.startRotation = character.GetTransform().Rotation();
                        data.targetRotation = Facing(-offset);
                        break;
                    }
                }
            }
            // With no target in reach the stop fires at once and no weapon is used. With one, the
            // first half of minStopDelay goes to turning: a delay of 2 means the trigger and the
            // weapon wait until one second has passed.
            if (!data.currentTarget) {
                FireStop(character, data);
            } else if (data.time < minStopDelay * 0.5f) {
                data.startRotation = character.GetTransform().Rotation();
                const float share = minStopDelay > 0 ? data.time / minStopDelay * 0.5f : 1.0f;
                character.GetTransform().SetRotation(
                    glm::slerp(data.startRotation, data.targetRotation, share));
            } else {
                FireStop(character, data);
                if (Weapon* weapon = character.GetSceneObject().GetComponentInChildren<Weapon>())
                    weapon->Fire();
            }
        }
    }
    data.time += DeltaTime();
}

void NavMeshActivity::FireStop(Character& character, NavMeshActivityData& data) const {
    if (!stopTrigger.empty()) {
        // Clearing the trigger first drops one still pending from an earlier stop.
        character.ResetTrigger(stopTrigger);
        character.SetTrigger(stopTrigger);
    }
    // Set even when there is no trigger name, or Stop would go through the same steps on every
    // update.
    data.fired = true;
}

void NavMeshActivity::RefreshSpeedMultiplier() {
    Activity::RefreshSpeedMultiplier();
    // Starting from the saved speed keeps multipliers from piling up: going from 1.5 to 2 on a
    // base of 4 gives 8, not 12, at a walk multiplier of 1.
    for (std::size_t i = 0; i < currentCharacters.size() && i < agentSpeeds.size(); ++i)
        if (Character* character = currentCharacters[i].Get())
            character->SetAgentSpeed(agentSpeeds[i] * walkSpeedMultiplier * SpeedMultiplier());
}

void NavMeshActivity::EndActivity() {
    // Copied before the base call, so the recruits can still be restored if that call changes the
    // list.
    const std::vector<Engine::Ref<Character>> walkers = currentCharacters;
    Activity::EndActivity();
    DropKit();
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        Character* character = walkers[i].Get();
        if (!character)
            continue;
        if (!animatorState.empty())
            character->SetBool(animatorState, false);
        if (i < agentSpeeds.size())
            character->SetAgentSpeed(agentSpeeds[i]);
    }
}

void NavMeshActivity::BecameAvailable() {
    for (const auto& character : currentCharacters)
        if (character)
            if (auto* listener = character->GetComponent<NavMeshActivityEventListener>())
                App().Destroy(*listener);
    // The saved speeds may go only after EndActivity has used them, and must go before new
    // recruits are engaged, or the indexes would no longer match.
    agentSpeeds.clear();
}

void NavMeshActivity::DropKit() {
    // Equipment that is already gone is skipped. Clearing the list lets EndActivity and Reset both
    // call this without destroying anything twice.
    for (const auto& kit : addedKit)
        if (kit)
            App().Destroy(*kit);
    addedKit.clear();
}

void NavMeshActivity::Reset() {
    Activity::Reset();
    DropKit();
    agentSpeeds.clear();
}

} // namespace Game
