/*
 * Moves a playback position between 0 and 1 in UI time and reports changes of state and arrivals
 * at either end. Populators supply the length through SetAnimationTimeValues, game code picks the
 * direction through SetAnimateState, and each update calls Step, which advances the position and
 * enters the resting state itself on arrival. Around each playing step the affected nodes are told
 * that an animator runs, with starts and stops kept in pairs by one flag.
 */
#include "ui/binding/nodes/UiDataStorageNodeAnimate.h"

#include "ui/binding/manager/UiManager.h"
#include "ui/binding/nodes/UiDataStorageNodeButton.h"

#include <algorithm>
#include <cmath>
#include <limits>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeAnimate)
VANTREL_ENUM(Torvane::Ui::UiDataStorageNodeAnimate::State, Start, Forward, End, Backward)

namespace Torvane::Ui {

void UiDataStorageNodeAnimate::Describe(Engine::TypeBuilder<UiDataStorageNodeAnimate>& type) {
    type.Field("allowDisableSceneObjectState", &UiDataStorageNodeAnimate::allowDisableSceneObjectState)
        .Field("forwardAudio", &UiDataStorageNodeAnimate::forwardAudio)
        .Field("backwardAudio", &UiDataStorageNodeAnimate::backwardAudio)
        .Field("animateState", &UiDataStorageNodeAnimate::animateState)
        .Field("looping", &UiDataStorageNodeAnimate::looping)
        .Field("animationSpeedScale", &UiDataStorageNodeAnimate::animationSpeedScale);
}

void UiDataStorageNodeAnimate::SetAnimateState(State value) {
    if (value == State::Start)
        normalizedPlaybackTime = 0;
    else if (value == State::End)
        normalizedPlaybackTime = 1;
    // Must run before `previousState` is overwritten, since the choice of sound depends on it.
    // After Forward then End it still holds Forward, so a call with Backward plays the backward
    // sound.
    PlayDirectionAudio(value);
    const State old = animateState;
    previousState = old;
    animateState = value;
    if (value == old)
        return;
    // From End forward the position is already 1, so a run that does not loop is back at End after
    // one step; from Start backward it is the same at 0.
    const bool inconsequential =
        (old == State::End && value == State::Forward) || (old == State::Start && value == State::Backward);
    stateHasChangedEvent.Invoke(inconsequential);
}

void UiDataStorageNodeAnimate::PlayDirectionAudio(State value) const {
    // Compared with the state before the current one: after a completed run that is the direction
    // just played, so the sound marks a reversal.
    UiDataStorageNodeAudioClip* clip = nullptr;
    if (value == State::Forward && previousState == State::Backward)
        clip = forwardAudio.Get();
    else if (value == State::Backward && previousState == State::Forward)
        clip = backwardAudio.Get();
    if (UiManager* manager = Manager(); clip && manager)
        clip->PlayFlat(*manager);
}

// Resting states answer by state, so a node authored at End reads as 1 even though SetAnimateState
// has never run.
float UiDataStorageNodeAnimate::NormalizedPlaybackTime() const {
    if (animateState == State::Start)
        return 0;
    if (animateState == State::End)
        return 1;
    return normalizedPlaybackTime;
}

void UiDataStorageNodeAnimate::SetAnimationTimeValues(float length) {
    // A length of 2 gives a speed of 0.5 per second, so a 0.1 s step at scale 1 moves the position
    // by 0.05. For length 0, Step does not use the infinite speed, as multiplying it by a zero
    // time step would give NaN.
    exteriorSetAnimationLength = length;
    // A length of 0 plays through at the next step.
    playbackSpeed = length > 0 ? 1 / length : std::numeric_limits<float>::infinity();
    hasHadEssentialValuesSet = true;
}

void UiDataStorageNodeAnimate::RegisterAffectedNode(UiDataStorageNode& node) {
    affectedNodeList.emplace_back(node);
}

void UiDataStorageNodeAnimate::UnregisterAffectedNode(UiDataStorageNode& node) {
    const auto found = std::find(affectedNodeList.begin(), affectedNodeList.end(), &node);
    if (found != affectedNodeList.end())
        affectedNodeList.erase(found);
}

void UiDataStorageNodeAnimate::OnInitialise(UiDataStorageNode* original) {
    // The affected list is made with the node, so that nodes initialised before this one can register.
    UiDataStorageNode::OnInitialise(original);
    if (!IsRegisteredForUpdate(UpdateType::Update))
        RegisterForUpdate(UpdateType::Update);
}

void UiDataStorageNodeAnimate::OnShutdown() {
    if (IsRegisteredForUpdate(UpdateType::Update))
        UnregisterForUpdate(UpdateType::Update);
    // Comes before the base shutdown so that nodes still counting this one as a running animator
    // are released.
    StopAnimators();
    reachedEndOfPlaybackEvent.Clear();
    reachedStartOfPlaybackEvent.Clear();
    stateHasChangedEvent.Clear();
    UiDataStorageNode::OnShutdown();
}

UpdateState UiDataStorageNodeAnimate::OnUpdate() {
    const UiManager* manager = Manager();
    Step(manager ? manager->DeltaTime() : 0);
    return UpdateState::Updating;
}

void UiDataStorageNodeAnimate::StopAnimators() {
    // Reading and clearing the flag together makes a second call harmless: each start is matched
    // by one stop.
    if (!std::exchange(startedAnimators, false))
        return;
    for (const Engine::Ref<UiDataStorageNode>& each : affectedNodeList)
        if (UiDataStorageNode* node = each.Get())
            node->StopAnimator();
}

void UiDataStorageNodeAnimate::Step(float deltaTime) {
    if (!hasHadEssentialValuesSet)
        return;
    // Ends the previous step's count even when the node now rests. The step that arrives at an end
    // thus leaves its animators running until the next one, which gives their populators time to
    // show the final position.
    StopAnimators();
    const bool playing = animateState == State::Forward || animateState == State::Backward;
    if (!playing)
        return;
    for (const Engine::Ref<UiDataStorageNode>& each : affectedNodeList)
        if (UiDataStorageNode* node = each.Get())
            node->StartAnimator();
    startedAnimators = true;
    // A length of 0 crosses the whole range in one step, whatever the step's length.
    const float step = exteriorSetAnimationLength > 0 ? deltaTime * playbackSpeed * animationSpeedScale : 1;
    if (animateState == State::Backward) {
        normalizedPlaybackTime -= step;
        if (normalizedPlaybackTime > 0)
            return;
        if (looping) {
            // Subtracting the floor keeps the overshoot: -0.25 wraps to 0.75, and in the forward
            // branch 1.25 wraps to 0.25.
            normalizedPlaybackTime -= std::floor(normalizedPlaybackTime);
            return;
        }
        SetAnimateState(State::Start);
        reachedStartOfPlaybackEvent.Invoke();
        return;
    }
    normalizedPlaybackTime += step;
    if (normalizedPlaybackTime < 1)
        return;
    if (looping) {
        normalizedPlaybackTime -= std::floor(normalizedPlaybackTime);
        return;
    }
    // The state is changed first, so listeners of the arrival event find the node at End with its
    // position at exactly 1, overshoot removed.
    SetAnimateState(State::End);
    reachedEndOfPlaybackEvent.Invoke();
}

} // namespace Torvane::Ui
