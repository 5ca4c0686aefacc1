#pragma once

#include "engine/animation/AnimationEvents.h"
#include "ui/binding/selectors/UiSelectorPopulator.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class AnimationClip;
class Animator;
class ClipPlayer;
} // namespace Engine

namespace Torvane::Ui {

class UiAnimatePopulatorSingleClip;

/// Plays the clip of the current state's entry, on a clip player or through a single-clip animate
/// populator, and reports to the selector when each state's clip starts and completes. With
/// `animateAtStartup` off, the first state is shown without playing its clip.
class UiSelectorPopulatorAnimation : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorAnimation, UiSelectorPopulator)
public:
    struct Entry {
        std::string state;
        Engine::Ref<Engine::AnimationClip> animation;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    void Refresh() override;

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorAnimation>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }
    [[nodiscard]] const Entry* Current() const;
    void ReportCompletion();

    std::vector<Entry> stateList;
    Engine::Ref<Engine::ClipPlayer> animationObject;
    Engine::Ref<UiAnimatePopulatorSingleClip> animateSingleClip;
    bool animateAtStartup = true;
    std::optional<std::size_t> currentState;
    bool playing = false;
    std::vector<Engine::SubscriptionId> completions; // one-shot handlers on the animate node
};

/// Sets bool parameters of an animator as the entry of each new state lists them.
class UiSelectorPopulatorBoolAnimator : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorBoolAnimator, UiSelectorPopulator)
public:
    struct AnimationTrigger {
        std::string parameter;
        bool parameterState = false;
        static void Describe(Engine::RecordBuilder<AnimationTrigger>& record);
    };
    struct Entry {
        std::string state;
        std::vector<AnimationTrigger> animatorTriggers;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    void OnCreated() override;
    void Refresh() override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorBoolAnimator>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }

    std::vector<Entry> stateList;
    Engine::Ref<Engine::Animator> animator;
    std::optional<std::size_t> currentState;
};

class UiSelectorPopulatorAnimator;

/// Sits on the object whose animator plays a state's animation, and passes the animation's "Trigger"
/// events (their text names the state that finished) to the selector populator that owns it.
class SelectorAnimator : public Engine::Component, public Engine::AnimationEventReceiver {
    VANTREL_TYPE(SelectorAnimator, Engine::Component)
public:
    [[nodiscard]] Engine::Animator* Animator() const;
    void Initialise(UiSelectorPopulatorAnimator& populator);
    void Trigger(const std::string& state);
    void OnAnimationEvent(const Engine::AnimationEvent& event) override;

private:
    static void Describe(Engine::TypeBuilder<SelectorAnimator>& type);

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<UiSelectorPopulatorAnimator> owner;
};

/// Drives one bool parameter per state name: a state string of several names (split at ",") holds
/// each of their parameters true. A change reports its start with the names that came and went, and
/// its end once the animation of every one of them has reported through a `SelectorAnimator`.
class UiSelectorPopulatorAnimator : public UiSelectorPopulator {
    VANTREL_TYPE(UiSelectorPopulatorAnimator, UiSelectorPopulator)
public:
    struct Entry {
        std::string state;
        Engine::Ref<SelectorAnimator> selectorAnimator;
        static void Describe(Engine::RecordBuilder<Entry>& record);
    };

    void Refresh() override;
    /// The animation of `state` has finished.
    void Trigger(const std::string& state);

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiSelectorPopulatorAnimator>& type);
    [[nodiscard]] std::vector<std::string> EntryStates() const override { return StatesOf(stateList); }
    [[nodiscard]] Engine::Animator* AnimatorOf(const std::string& state) const;
    static std::string Join(const std::vector<std::string>& names);

    Engine::Ref<Engine::Animator> defaultAnimator;
    std::vector<Entry> stateList;
    std::optional<std::string> previousState;
    std::map<std::string, std::size_t> stateMap;
    std::vector<std::string> previousStateSet;
    std::vector<std::string> waitingStateSet;
    std::vector<std::string> previousWaitingStateSet;
};

} // namespace Torvane::Ui
