/*
 * Runs a station whose animated prop stands in for its recruits. StartActivity hides the recruits,
 * switches their agents off and sets the prop's trigger, figure count, character type and speed.
 * During the run the prop's clip events reach AnimatorActivityEventListener, which calls Spawn,
 * GotoExit or SetAgentsPaused on the station, so the animation decides when recruits reappear or
 * walk off. EndActivity puts them at the end node and shows them whether or not the clip has
 * already done so.
 */
#include "game/world/activities/AnimatorActivity.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "game/world/buildings/Building.h"
#include "game/world/characters/Character.h"
#include "game/world/levels/ProgressMeter.h"

VANTREL_REGISTER(Game::AnimatorActivity)
VANTREL_REGISTER(Game::AnimatorActivityEventListener)

namespace Game {

void AnimatorActivity::Describe(Engine::TypeBuilder<AnimatorActivity>& type) {
    type.Field("animator", &AnimatorActivity::animator);
}

Engine::Animator* AnimatorActivity::GetAnimator() const { return animator.Get(); }

Engine::Transform* AnimatorActivity::CharacterEngaged(Character& character) {
    Engine::Transform* place = Activity::CharacterEngaged(character);
    if (!walkToIndividualActivityPositions)
        return place;
    // The newest recruit is taken to be the last in the list, so the base call has to come first.
    // With three recruits the index is 2 and the third child is used; with only two children the
    // third recruit gets the parent spot.
    Engine::Transform& spots = *characterPosition;
    const std::size_t index = currentCharacters.size() - 1;
    // Recruits beyond the places authored stand at the station's own place.
    return index < spots.ChildCount() ? &spots.Child(index) : &spots;
}

void AnimatorActivity::StartActivity() {
    Activity::StartActivity();
    Engine::Animator* prop = animator.Get();
    if (prop) {
        prop->SetKeepStateOnDisable(true);
        auto* listener = prop->GetComponent<AnimatorActivityEventListener>();
        // The listener stays on the prop between runs, so it is added once; a second one would
        // handle each clip event twice.
        if (!listener)
            listener = &prop->GetSceneObject().AddComponent<AnimatorActivityEventListener>();
        listener->SetActivity(*this);
    }
    for (const auto& character : currentCharacters) {
        if (!character)
            continue;
        // Hidden recruits are still moved to the station's place, with their agents switched off
        // first so that navigation does not steer them during the ride.
        character->ResetAgentPosition();
        character->SetVisible(false);
        character->SetAgentActive(false);
        character->GetTransform().SetPosition(characterPosition->Position());
    }
    if (ProgressMeter* meter = GetProgressMeter()) {
        meter->SetExtraOffset(progressMeterExtraOffset);
        meter->SetPosition(characterPosition->Position());
    }
    if (!prop)
        return;
    // The start trigger is found by position, not by name, so reordering the prop's parameters
    // changes what starts the run.
    if (!prop->Parameters().empty())
        prop->SetTrigger(prop->Parameters().front().name);
    prop->SetInteger(CharactersParameter, static_cast<int>(currentCharacters.size()));
    if (Character* first = FirstCharacter())
        prop->SetInteger(CharacterParameter, first->CharacterType());
    prop->SetFloat(SpeedParameter, SpeedMultiplier());
}

void AnimatorActivity::UpdateActivity() {
    Activity::UpdateActivity();
    // The place is read again on every update, so the meter follows characterPosition when that
    // transform moves.
    if (moveProgressMeter)
        if (ProgressMeter* meter = GetProgressMeter())
            meter->SetPosition(characterPosition->Position());
}

void AnimatorActivity::EndActivity() {
    // The copy keeps the riders at hand for the loop below, whatever the base call does to
    // currentCharacters.
    const std::vector<Engine::Ref<Character>> riders = currentCharacters;
    Activity::EndActivity();
    for (const auto& character : riders) {
        if (!character)
            continue;
        // Recruits are placed before they are shown, so they do not flash up at the spot where
        // they were hidden. Without an end node they stay where StartActivity put them.
        if (endNode)
            character->GetTransform().SetPositionAndRotation(endNode->Position(), endNode->Rotation());
        character->SetVisible(true);
        character->ResetAgentPosition();
        // A recruit led by the tutorial is shown, but its agent is left as it is.
        if (!character->IsLedByTutorial())
            character->SetAgentActive(true);
    }
    if (Engine::Animator* prop = animator.Get())
        prop->SetInteger(CharactersParameter, 0);
}

// Shows the recruits at the end node while the run is still on. Unlike EndActivity it leaves their
// agents alone; OnEnableAgent or OnGotoExit switches them on.
void AnimatorActivity::Spawn() {
    for (const auto& character : currentCharacters) {
        if (!character)
            continue;
        if (endNode)
            character->GetTransform().SetPositionAndRotation(endNode->Position(), endNode->Rotation());
        character->ResetAgentPosition();
        character->SetVisible(true);
    }
}

void AnimatorActivity::GotoExit() {
    Building* owner = GetBuilding();
    if (!owner || !owner->HasExit())
        return;
    for (const auto& character : currentCharacters) {
        if (!character)
            continue;
        // The agent is brought to the recruit's present position and switched on before it is
        // given a destination.
        character->ResetAgentPosition();
        character->SetAgentActive(true);
        character->SetDestination(owner->exitPosition(), owner->exitRotation());
    }
}

void AnimatorActivity::SetAgentsPaused(bool value) {
    for (const auto& character : currentCharacters) {
        if (!character)
            continue;
        character->ResetAgentPosition();
        character->SetAgentActive(!value);
    }
}

void AnimatorActivity::Pause(bool value) {
    Activity::Pause(value);
    // A speed of 0 freezes the prop in mid-clip, and resuming reads the current multiplier again
    // instead of a saved one.
    if (Engine::Animator* prop = animator.Get())
        prop->SetFloat(SpeedParameter, value ? 0.0f : SpeedMultiplier());
}

void AnimatorActivity::RefreshSpeedMultiplier() {
    Activity::RefreshSpeedMultiplier();
    if (Engine::Animator* prop = animator.Get())
        prop->SetFloat(SpeedParameter, SpeedMultiplier());
}

void AnimatorActivity::Reset() { Activity::Reset(); }

void AnimatorActivityEventListener::Describe(Engine::TypeBuilder<AnimatorActivityEventListener>& type) {
    type.Field("characterController", &AnimatorActivityEventListener::characterController)
        .Field("activity", &AnimatorActivityEventListener::activity);
}

void AnimatorActivityEventListener::OnAnimationEvent(const Engine::AnimationEvent& event) {
    AnimatorActivity* station = activity.Get();
    // This event needs only the listener's own animator, so it is handled before the station is
    // checked; the events below all need the station.
    if (event.name == "OnSetTrigger") {
        if (characterController)
            characterController->SetTrigger(event.text);
    } else if (!station) {
        return;
    } else if (event.name == "OnGotoExit") {
        station->GotoExit();
    } else if (event.name == "OnSpawn") {
        station->Spawn();
    } else if (event.name == "OnPauseAgent") {
        station->SetAgentsPaused(true);
    } else if (event.name == "OnEnableAgent") {
        station->SetAgentsPaused(false);
    }
}

} // namespace Game
