/*
 * Drives animations from a selector's state in three ways: a clip per state, a list of bool
 * parameters per state, or one bool parameter per name in a comma-separated state. Each populator
 * compares the state name in `Refresh` with the one it handled last and reports a start to the
 * selector when it takes up a new one. The end comes back by different paths: the clip player is
 * polled, the animate node raises an event, and animators send animation events through
 * `SelectorAnimator` to `Trigger`. The populator with parameter lists reports starts alone.
 */
#include "ui/binding/selectors/UiSelectorPopulatorAnimation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/types/Register.h"
#include "ui/binding/nodes/UiAnimatePopulators.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorAnimation)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorBoolAnimator)
VANTREL_REGISTER(Torvane::Ui::SelectorAnimator)
VANTREL_REGISTER(Torvane::Ui::UiSelectorPopulatorAnimator)

namespace Torvane::Ui {

// Clip per state.

void UiSelectorPopulatorAnimation::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("state", &Entry::state).Field("animation", &Entry::animation);
}

void UiSelectorPopulatorAnimation::Describe(Engine::TypeBuilder<UiSelectorPopulatorAnimation>& type) {
    type.Field("stateList", &UiSelectorPopulatorAnimation::stateList)
        .Field("animationObject", &UiSelectorPopulatorAnimation::animationObject)
        .Field("animateSingleClip", &UiSelectorPopulatorAnimation::animateSingleClip)
        .Field("animateAtStartup", &UiSelectorPopulatorAnimation::animateAtStartup);
}

bool UiSelectorPopulatorAnimation::Setup() {
    // One of the two ways to play is enough; with neither, setup fails.
    if (!UiSelectorPopulator::Setup() || (!animationObject && !animateSingleClip))
        return false;
    for (const Entry& entry : stateList)
        if (Engine::AnimationClip* clip = entry.animation.Get()) {
            if (Engine::ClipPlayer* player = animationObject.Get())
                player->AddClip(*clip, clip->Name());
            else
                animateSingleClip->AddClip(*clip, clip->Name());
        }
    // With no current entry, the next refresh takes up the selector's state as new.
    currentState.reset();
    playing = false;
    return true;
}

// The handlers on the animate node capture `this`, so those that have not fired yet are removed
// here. A handler that has fired took its own id out of `completions`.
void UiSelectorPopulatorAnimation::Shutdown() {
    if (UiAnimatePopulatorSingleClip* single = animateSingleClip.Get())
        if (UiDataStorageNodeAnimate* node = single->AnimationDataStorageNode())
            for (Engine::SubscriptionId id : completions)
                node->stateHasChangedEvent.Unsubscribe(id);
    completions.clear();
}

const UiSelectorPopulatorAnimation::Entry* UiSelectorPopulatorAnimation::Current() const {
    // An index is kept instead of a pointer; it holds as long as `stateList` is not changed.
    return currentState ? &stateList[*currentState] : nullptr;
}

void UiSelectorPopulatorAnimation::ReportCompletion() {
    // The state may have moved on to one without an entry meanwhile: then there is nothing to report.
    if (const Entry* entry = Current())
        if (UiDataStorageNodeSelector* selector = Selector())
            selector->OnStateComplete(entry->state);
}

void UiSelectorPopulatorAnimation::Refresh() {
    const std::string& state = StateString();
    // While the state has no entry, `Current` stays null and the search runs on each refresh, but
    // nothing is reported.
    if (!Current() || Current()->state != state) {
        // This must be worked out before the reset below, which would make `Current` null in any
        // case. It is true for any change that comes from no entry, not just the very first.
        const bool skip = !Current() && !animateAtStartup;
        currentState.reset();
        // The whole state text is compared and the first match wins, so a state "Open,Locked"
        // needs an entry of exactly that text.
        for (std::size_t i = 0; i < stateList.size(); ++i)
            if (stateList[i].state == state) {
                currentState = i;
                break;
            }
        if (const Entry* entry = Current()) {
            Selector()->OnStateStarted(entry->state);
            if (UiAnimatePopulatorSingleClip* single = animateSingleClip.Get()) {
                if (Engine::AnimationClip* clip = entry->animation.Get())
                    single->SetClip(*clip);
                if (UiDataStorageNodeAnimate* node = single->AnimationDataStorageNode()) {
                    // The handler needs its own id to unsubscribe, but the id is known only once
                    // `Subscribe` has returned. The shared pointer lets the handler, made earlier,
                    // see the value written afterwards.
                    auto id = std::make_shared<Engine::SubscriptionId>(0);
                    *id = node->stateHasChangedEvent.Subscribe(Token(), [this, node, id](bool) {
                        // The node's first change after the start counts as the end of the clip,
                        // so the handler removes itself before it reports.
                        node->stateHasChangedEvent.Unsubscribe(*id);
                        std::erase(completions, *id);
                        ReportCompletion();
                    });
                    completions.push_back(*id);
                }
            } else if (!skip) {
                Engine::ClipPlayer& player = *animationObject;
                // Stopping first ends the clip of the state just left. That state gets no
                // completion: `playing` is a single flag, and the report names the entry current
                // when the player stops.
                player.Stop();
                player.SetClip(entry->animation.Get());
                player.Play();
                playing = true;
            }
        }
    }
    // A player that has gone counts as finished, so whoever waits for the completion still gets
    // it.
    if (playing && (!animationObject || !animationObject->IsPlaying())) {
        playing = false;
        ReportCompletion();
    }
}

// Bool parameters per state.

void UiSelectorPopulatorBoolAnimator::AnimationTrigger::Describe(
    Engine::RecordBuilder<AnimationTrigger>& record) {
    record.Field("parameter", &AnimationTrigger::parameter)
        .Field("parameterState", &AnimationTrigger::parameterState);
}

void UiSelectorPopulatorBoolAnimator::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("state", &Entry::state).Field("animatorTriggers", &Entry::animatorTriggers);
}

void UiSelectorPopulatorBoolAnimator::Describe(Engine::TypeBuilder<UiSelectorPopulatorBoolAnimator>& type) {
    type.Field("stateList", &UiSelectorPopulatorBoolAnimator::stateList)
        .Field("animator", &UiSelectorPopulatorBoolAnimator::animator);
}

void UiSelectorPopulatorBoolAnimator::OnCreated() {
    UiSelectorPopulator::OnCreated();
    // `Refresh` sets parameters only on a change of state, so it would not send them again if the
    // animator lost them while disabled.
    if (Engine::Animator* target = animator.Get())
        target->SetKeepStateOnDisable(true);
}

void UiSelectorPopulatorBoolAnimator::Refresh() {
    const std::string& state = StateString();
    if (currentState && stateList[*currentState].state == state)
        return;
    // A state without an entry leaves the animator as it is but forgets the current entry, so a
    // return to the earlier state reports a start and sets its parameters again.
    currentState.reset();
    for (std::size_t i = 0; i < stateList.size(); ++i)
        if (stateList[i].state == state) {
            currentState = i;
            break;
        }
    if (!currentState)
        return;
    const Entry& entry = stateList[*currentState];
    Selector()->OnStateStarted(entry.state);
    // Parameters the entry does not list keep the value an earlier state gave them. If "Open" sets
    // a parameter true, the entry of the next state must list it as false to turn it off.
    if (Engine::Animator* target = animator.Get())
        for (const AnimationTrigger& trigger : entry.animatorTriggers)
            target->SetBool(trigger.parameter, trigger.parameterState);
}

// Animator states that report their end through animation events.

void SelectorAnimator::Describe(Engine::TypeBuilder<SelectorAnimator>& type) {
    type.Field("animator", &SelectorAnimator::animator);
}

Engine::Animator* SelectorAnimator::Animator() const { return animator.Get(); }

// One populator is kept as the owner; a later call replaces it.
void SelectorAnimator::Initialise(UiSelectorPopulatorAnimator& populator) {
    owner = Engine::Ref<UiSelectorPopulatorAnimator>(&populator);
}

void SelectorAnimator::Trigger(const std::string& state) {
    if (UiSelectorPopulatorAnimator* populator = owner.Get())
        populator->Trigger(state);
}

void SelectorAnimator::OnAnimationEvent(const Engine::AnimationEvent& event) {
    // Events of other names are ignored, so the animation may carry events for other receivers.
    if (event.name == "Trigger")
        Trigger(event.text);
}

void UiSelectorPopulatorAnimator::Entry::Describe(Engine::RecordBuilder<Entry>& record) {
    record.Field("state", &Entry::state).Field("selectorAnimator", &Entry::selectorAnimator);
}

void UiSelectorPopulatorAnimator::Describe(Engine::TypeBuilder<UiSelectorPopulatorAnimator>& type) {
    type.Field("defaultAnimator", &UiSelectorPopulatorAnimator::defaultAnimator)
        .Field("stateList", &UiSelectorPopulatorAnimator::stateList);
}

bool UiSelectorPopulatorAnimator::Setup() {
    if (!UiSelectorPopulator::Setup())
        return false;
    stateMap.clear();
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        Entry& entry = stateList[i];
        // An unnamed entry stays out of the map, so an empty state string requests nothing and
        // turns off all names that were on.
        if (entry.state.empty())
            continue;
        if (SelectorAnimator* animator = entry.selectorAnimator.Get())
            animator->Initialise(*this);
        stateMap[entry.state] = i; // a later entry of the same name wins
    }
    previousStateSet.clear();
    return true;
}

// An entry's own animator goes before the default one. The result is null for an unknown name or
// when neither is set, so callers check it.
Engine::Animator* UiSelectorPopulatorAnimator::AnimatorOf(const std::string& state) const {
    const auto found = stateMap.find(state);
    if (found == stateMap.end())
        return nullptr;
    const SelectorAnimator* own = stateList[found->second].selectorAnimator.Get();
    if (own && own->Animator())
        return own->Animator();
    return defaultAnimator.Get();
}

// Puts names back into the form that `Refresh` splits: "Open" and "Locked" give "Open,Locked", and
// an empty list gives an empty string.
std::string UiSelectorPopulatorAnimator::Join(const std::vector<std::string>& names) {
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i)
        joined += (i == 0 ? "" : ",") + names[i];
    return joined;
}

// Compares the requested names with the previous ones and touches just the difference. From
// "Open,Locked" to "Locked,Busy", "Open" is set false, "Busy" is set true and "Locked" is left
// alone; the start is reported as "Busy,Open".
void UiSelectorPopulatorAnimator::Refresh() {
    const std::string& state = StateString();
    if (previousState && *previousState == state)
        return;

    std::vector<std::string> requested;
    for (std::size_t start = 0;;) {
        const std::size_t comma = state.find(',', start);
        std::string name =
            state.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Names without an entry are dropped here, so no animation is ever waited for on their
        // behalf.
        if (stateMap.contains(name))
            requested.push_back(std::move(name));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    const auto contains = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::vector<std::string> added;
    // The second test keeps a name repeated in the state, as in "Open,Open", from being waited for
    // twice.
    for (const std::string& name : requested)
        if (!contains(previousStateSet, name) && !contains(added, name))
            added.push_back(name);
    std::vector<std::string> removed;
    for (const std::string& name : previousStateSet)
        if (!contains(requested, name))
            removed.push_back(name);

    // The bool parameter bears the name of the state itself.
    for (const std::string& name : removed)
        if (Engine::Animator* animator = AnimatorOf(name))
            animator->SetBool(name, false);
    for (const std::string& name : added)
        if (Engine::Animator* animator = AnimatorOf(name))
            animator->SetBool(name, true);

    // Names that went are waited for as well, since their animators must also report. The list
    // replaces the old one, so a change still unfinished is given up and its end is not reported.
    waitingStateSet = added;
    waitingStateSet.insert(waitingStateSet.end(), removed.begin(), removed.end());
    if (UiDataStorageNodeSelector* node = Selector())
        node->OnStateChangeStarted(Join(waitingStateSet));
    previousState = state;
    previousStateSet = requested;
    // `Trigger` empties `waitingStateSet` name by name, so a full copy is kept for the report of
    // the end.
    previousWaitingStateSet = waitingStateSet;
}

void UiSelectorPopulatorAnimator::Trigger(const std::string& state) {
    if (!stateMap.contains(state))
        return;
    const auto found = std::find(waitingStateSet.begin(), waitingStateSet.end(), state);
    if (found == waitingStateSet.end())
        return; // not waited for
    // After "Busy,Open", an event for "Open" leaves "Busy", and the event for "Busy" then reports
    // the end with both names. The order of events does not matter, and a repeated one, as from a
    // looping animation, has already returned above.
    waitingStateSet.erase(found);
    if (waitingStateSet.empty())
        if (UiDataStorageNodeSelector* node = Selector())
            node->OnStateChangeEnded(Join(previousWaitingStateSet));
}

} // namespace Torvane::Ui
