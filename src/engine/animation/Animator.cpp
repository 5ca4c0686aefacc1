/*
 * Steps the enabled animators once per frame from one shared piece of frame work and runs each
 * one's controller. LiveAnimators keeps the list and calls Advance, which moves each layer's
 * states on in time, ends finished cross-fades, takes at most one transition per layer, writes the
 * pose unless culled, and then hands out the notices. Clip events and entered states are queued in
 * `notices` while the layers run, so receivers are called only after stepping and posing. All of
 * this needs `values` and `layers` as Start fills them from a prepared controller, so Advance and
 * Play call Start if it has not run.
 */
#include "engine/animation/Animator.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"

#include <cmath>
#include <utility>

VANTREL_REGISTER(Engine::Animator)

namespace Engine {

namespace {

using Mode = AnimatorCondition::Mode;

// A state without a clip, or with a clip of zero length, counts as 1 second long, so that times
// can be divided by the result.
float LengthOf(const AnimatorState& state) {
    const float length = state.clip ? state.clip->Length() : 0.0f;
    return length > 0 ? length : 1.0f;
}

bool LoopsOf(const AnimatorState& state) { return state.clip && state.clip->Loop(); }

/// Whether normalised time, moving from `before` to `now`, has reached an exit time: once and for
/// good for exit times of 1 or more and for states that do not loop; from that fraction to the end
/// of every loop otherwise.
bool ExitReached(double before, double now, double exitTime, bool loops) {
    // A looping state with exit time 2.5 is ready from the middle of its third round on.
    if (exitTime >= 1 || !loops)
        return now >= exitTime;
    // The second test catches a step that jumps over the end of a loop: from 0.7 to 1.1 with exit
    // time 0.75 the fraction is only 0.1, but floor(0.35) = 0 is greater than floor(-0.05) = -1,
    // so the exit counts as reached.
    return now - std::floor(now) >= exitTime || std::floor(now - exitTime) > std::floor(before - exitTime);
}

const std::vector<AnimatorParameter> NoParameters;

} // namespace

// Every live animator, stepped by one piece of frame work in the order they were enabled: a
// subscription of its own for each cost more than many animators' whole steps.
struct LiveAnimators {
    std::vector<Animator*> animators; // null where one was disabled since the last step
    bool gaps = false;
    SubscriptionId work = 0;

    // The first animator to be enabled creates the list and subscribes its step; a `work` of 0
    // means that this has not happened yet.
    static LiveAnimators& Of(Application& app) {
        LiveAnimators& live = app.GetServices().FindOrCreate<LiveAnimators>();
        if (!live.work)
            live.work =
                app.AddFrameWork(FrameStage::Animation, OwnerToken(), [&app, &live] { live.Step(app); });
        return live;
    }

    void Join(Animator& animator) {
        animator.slot = static_cast<int>(animators.size());
        animators.push_back(&animator);
    }

    // The entry is set to null, not erased, because this can run while Step walks the list, and
    // erasing would shift the animators behind it. A slot of -1 means not in the list, so leaving
    // twice does nothing.
    void Leave(Animator& animator) {
        if (animator.slot < 0)
            return;
        animators[static_cast<std::size_t>(animator.slot)] = nullptr;
        animator.slot = -1;
        gaps = true;
    }

    // One enabled during the step first moves at the next; one disabled before its turn does not move.
    // An error ends only the step of the animator that threw it.
    void Step(Application& app) {
        const double seconds = app.GetTime().deltaTime;
        // Animators that join during the loop land beyond this count. Entries are read by index
        // because a join can reallocate the vector.
        const std::size_t count = animators.size();
        for (std::size_t i = 0; i < count; ++i) {
            Animator* animator = animators[i];
            if (!animator)
                continue;
            try {
                animator->Advance(seconds);
            } catch (const std::exception& error) {
                app.RecordError("frame work", error.what());
            } catch (...) {
                app.RecordError("frame work", "an exception that is not an error");
            }
        }
        // Gaps are closed only after the walk, keeping the order. [A, null, C] becomes [A, C] and
        // C's slot goes from 2 to 1; without the renumbering a later Leave would clear the wrong
        // entry.
        if (!std::exchange(gaps, false))
            return;
        std::erase(animators, nullptr);
        for (std::size_t i = 0; i < animators.size(); ++i)
            animators[i]->slot = static_cast<int>(i);
    }
};

std::uint32_t AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes of 0x80 and above from being sign-extended where char is signed,
        // which would give another hash on such platforms.
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Field("culled", &Animator::culled)
        .Field("cullWhenUnseen", &Animator::cullWhenUnseen)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable);
}

void Animator::OnEnabled() {
    LiveAnimators::Of(App()).Join(*this);
    if (!begun)
        Start();
}

void Animator::OnDisabled() {
    if (auto* live = App().GetServices().Find<LiveAnimators>())
        live->Leave(*this);
    // Start also queues the entering of the default states, and those notices wait for the next
    // Advance.
    if (!keepStateOnDisable)
        Start();
}

void Animator::SetController(AnimatorController* value) {
    controller = Ref<AnimatorController>(value);
    Start();
}

void Animator::Rebind() { bindings.SetRoot(GetSceneObject()); }

// Throws away the running state and enters each layer's default state. Rebuilding `layers` also
// resets every `settled`, so the first step tests all transitions. Without a controller, `values`
// and `layers` stay empty.
void Animator::Start() {
    begun = true;
    ++conditionEdits;
    layers.clear();
    values.clear();
    notices.clear();
    bindings.SetRoot(GetSceneObject());
    AnimatorController* current = controller.Get();
    if (!current)
        return;
    // Prepare works out the indices that entering and stepping rely on, such as `defaultIndex`, so
    // it has to come first.
    if (!current->IsPrepared())
        current->Prepare();
    for (const AnimatorParameter& parameter : current->Parameters())
        values.push_back(parameter.value);
    layers.resize(current->Layers().size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        const AnimatorLayer& layer = current->Layers()[l];
        layers[l].weight = layer.weight;
        if (!layer.states.empty())
            Enter(static_cast<int>(l), layers[l].current, layer.defaultIndex, 0);
    }
}

const std::vector<AnimatorParameter>& Animator::Parameters() const {
    return controller ? controller->Parameters() : NoParameters;
}

// The type must match exactly: SetFloat on an Int parameter does nothing. The bound check covers
// parameters that have no value yet, as before Start has run.
void Animator::SetValue(std::string_view name, ParameterType type, double value) {
    if (!controller)
        return;
    const int index = controller->FindParameter(name, type);
    if (index < 0 || static_cast<std::size_t>(index) >= values.size())
        return;
    double& held = values[static_cast<std::size_t>(index)];
    // Only a real change of a parameter that some condition reads makes the layers look again at
    // transitions without an exit time. One that only drives a state's speed can change every
    // frame without that cost.
    if (held != value && controller->IsTested(index))
        ++conditionEdits;
    held = value;
}

double Animator::GetValue(std::string_view name, ParameterType type) const {
    const int index = controller ? controller->FindParameter(name, type) : -1;
    return index >= 0 && static_cast<std::size_t>(index) < values.size()
               ? values[static_cast<std::size_t>(index)]
               : 0.0;
}

void Animator::SetTrigger(std::string_view name) { SetValue(name, ParameterType::Trigger, 1); }
void Animator::ResetTrigger(std::string_view name) { SetValue(name, ParameterType::Trigger, 0); }
void Animator::SetBool(std::string_view name, bool value) {
    SetValue(name, ParameterType::Bool, value ? 1 : 0);
}
void Animator::SetInteger(std::string_view name, int value) { SetValue(name, ParameterType::Int, value); }
void Animator::SetFloat(std::string_view name, float value) { SetValue(name, ParameterType::Float, value); }
bool Animator::GetTrigger(std::string_view name) const { return GetValue(name, ParameterType::Trigger) != 0; }
bool Animator::GetBool(std::string_view name) const { return GetValue(name, ParameterType::Bool) != 0; }
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(GetValue(name, ParameterType::Int));
}
float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(GetValue(name, ParameterType::Float));
}

// A negative state means that nothing plays. The layer and other state indices are used unchecked,
// so callers must pass ones that the controller has.
const AnimatorState* Animator::StateOf(int layer, const Playing& playing) const {
    if (!controller || playing.state < 0)
        return nullptr;
    return &controller->Layers()[static_cast<std::size_t>(layer)]
                .states[static_cast<std::size_t>(playing.state)];
}

// A state speed of 2, a speed parameter at 0.5 and an animator speed of 3 give 3.
float Animator::StateSpeed(const AnimatorState& state) const {
    const float factor =
        state.speedIndex >= 0 ? static_cast<float>(values[static_cast<std::size_t>(state.speedIndex)]) : 1.0f;
    return state.speed * factor * speed;
}

AnimatorStateInfo Animator::Info(int layer, const Playing& playing) const {
    const AnimatorState* state = StateOf(layer, playing);
    if (!state)
        return {};
    const float length = LengthOf(*state);
    return {state->name, AnimatorHash(state->name), playing.time / length,
            length,      StateSpeed(*state),        LoopsOf(*state)};
}

void Animator::Enter(int layer, Playing& playing, int state, double normalisedTime) {
    playing = Playing{state, 0, 0, true};
    if (const AnimatorState* entering = StateOf(layer, playing))
        playing.time = playing.previous = normalisedTime * LengthOf(*entering);
    notices.push_back({layer, true, Info(layer, playing), {}});
}

bool Animator::Play(std::string_view state, int layer, double normalisedTime) {
    if (!begun)
        Start();
    // FindState gives -1 for a negative layer. LayerCount is checked as well because the
    // controller can have gained layers since Start sized `layers`.
    const int index = controller ? controller->FindState(layer, state) : -1;
    if (index < 0 || layer >= LayerCount())
        return false;
    LayerRun& run = layers[static_cast<std::size_t>(layer)];
    run.fading = false;
    Enter(layer, run.current, index, normalisedTime);
    return true;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount())
        return {};
    return Info(layer, layers[static_cast<std::size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (!IsInTransition(layer))
        return {};
    return Info(layer, layers[static_cast<std::size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && layers[static_cast<std::size_t>(layer)].fading;
}

float Animator::LayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < LayerCount())
        layers[static_cast<std::size_t>(layer)].weight = weight;
}

void Animator::Advance(double seconds) {
    if (!begun)
        Start();
    if (!controller)
        return;
    // Layers run in ascending order and share `values`, so a trigger used up by layer 0 is already
    // 0 when layer 1 looks at it in the same step.
    for (int layer = 0; layer < LayerCount(); ++layer)
        StepLayer(layer, seconds);
    if (!culled)
        Pose();
    Dispatch();
}

void Animator::Step(int layer, Playing& playing, double seconds) {
    const AnimatorState* state = StateOf(layer, playing);
    if (!state)
        return;
    playing.previous = playing.time;
    playing.time += seconds * StateSpeed(*state);
    std::vector<const ClipEvent*> met;
    // Events are collected only while time does not run backwards. After the first step `atStart`
    // is false, because the step before has already covered the moment at which this one begins.
    if (state->clip && playing.time >= playing.previous)
        state->clip->EventsBetween(playing.previous, playing.time, playing.atStart, LoopsOf(*state), met);
    playing.atStart = false;
    for (const ClipEvent* event : met)
        notices.push_back({layer, false, {}, {event->name, event->text, event->time}});
}

void Animator::StepLayer(int layer, double seconds) {
    LayerRun& run = layers[static_cast<std::size_t>(layer)];
    Step(layer, run.current, seconds);
    if (run.fading) {
        Step(layer, run.next, seconds);
        // The fade follows the animator's speed but not the speeds of the states: at speed 2 a
        // fade of 0.5 seconds ends after 0.25 seconds.
        run.fadeTime += seconds * speed;
        if (run.fadeTime >= run.fadeDuration) {
            // The whole Playing is copied, so the state that was faded in goes on from the time it
            // has reached.
            run.current = run.next;
            run.fading = false;
        }
    }
    TryTransitions(layer);
}

// Values of every type are held as doubles, a Bool as 0 or 1. `index` must have been set by
// PrepareCondition.
bool Animator::Holds(const AnimatorCondition& condition) const {
    const double value = values[static_cast<std::size_t>(condition.index)];
    switch (condition.mode) {
    case Mode::Trigger:
    case Mode::True:
        return value != 0;
    case Mode::False:
        return value == 0;
    case Mode::Greater:
        return value > condition.threshold;
    case Mode::Less:
        return value < condition.threshold;
    case Mode::Equal:
        return value == condition.threshold;
    case Mode::NotEqual:
        return value != condition.threshold;
    }
    return false;
}

bool Animator::Ready(int layer, const AnimatorTransition& transition, const Playing& from) const {
    for (const AnimatorCondition& condition : transition.conditions)
        if (!Holds(condition))
            return false;
    // A negative exit time means that there is none, so the conditions alone decide; with no
    // conditions either, the transition is ready at once.
    if (transition.exitTime < 0)
        return true;
    const AnimatorState* state = StateOf(layer, from);
    if (!state)
        return false;
    const double length = LengthOf(*state);
    return ExitReached(from.previous / length, from.time / length, transition.exitTime, LoopsOf(*state));
}

// A transition without an exit time depends only on the parameters its conditions read and on where
// the layer is. Once a look found none ready, the next looks skip them until one of those changes.
bool Animator::TryTransitions(int layer) {
    LayerRun& run = layers[static_cast<std::size_t>(layer)];
    const AnimatorLayer& definition = controller->Layers()[static_cast<std::size_t>(layer)];
    const Playing& now = run.fading ? run.next : run.current;
    const Settled where{conditionEdits, run.current.state, now.state, run.fading};
    const bool unchanged = run.settled == where;
    const auto tryEach = [&](const std::vector<AnimatorTransition>& transitions, const Playing& from,
                             bool anyState) {
        // Exit times depend on the clock, so those transitions are tested at every step. Without
        // the `toSelf` test, an any-state transition whose condition stays true would restart its
        // target at every step.
        for (const AnimatorTransition& transition : transitions)
            if ((transition.exitTime >= 0 || !unchanged) &&
                (!anyState || transition.toSelf || transition.target != now.state) &&
                Ready(layer, transition, from)) {
                Take(layer, transition);
                return true;
            }
        return false;
    };
    // Any-state transitions come before the state's own, and the first ready one in list order
    // wins. During a cross-fade the state's own are not looked at.
    if (tryEach(definition.anyState, now, true))
        return true;
    if (!run.fading && run.current.state >= 0 &&
        tryEach(StateOf(layer, run.current)->transitions, run.current, false))
        return true;
    run.settled = where;
    return false;
}

void Animator::Take(int layer, const AnimatorTransition& transition) {
    // Triggers are cleared only by the transition that is taken; one that fails on another
    // condition leaves them set.
    for (const AnimatorCondition& condition : transition.conditions)
        if (condition.mode == Mode::Trigger)
            values[static_cast<std::size_t>(condition.index)] = 0;
    // The triggers were cleared without SetValue, so the change is counted here for the other
    // layers that may test them.
    ++conditionEdits;
    LayerRun& run = layers[static_cast<std::size_t>(layer)];
    // A fade that is interrupted continues from its target alone, and the state it was leaving
    // drops out.
    if (run.fading)
        run.current = run.next;
    // With a duration of 0 the target replaces the current state directly, so `fadeDuration` is
    // above 0 whenever Pose divides by it.
    run.fading = transition.duration > 0;
    run.fadeTime = 0;
    run.fadeDuration = transition.duration;
    Enter(layer, run.fading ? run.next : run.current, transition.target, 0);
}

void Animator::SampleState(int layer, const Playing& playing, bool additive, PoseBuffer& into) {
    into.Reset(bindings.Count());
    const AnimatorState* state = StateOf(layer, playing);
    if (!state || !state->clip)
        return;
    const float length = state->clip->Length();
    // Playing time is not limited to the clip, so it is fitted here: in a 2-second clip, time 5
    // becomes 1 when looping and 2 otherwise. The clip's own length is used, not LengthOf, so a
    // clip of zero length is sampled at 0.
    const float seconds = LoopsOf(*state) && length > 0
                              ? Mathf::Repeat(static_cast<float>(playing.time), length)
                              : Mathf::Clamp(static_cast<float>(playing.time), 0.0f, length);
    bindings.Sample(*state->clip, seconds, additive, into);
}

void Animator::Pose() {
    pose.Reset(bindings.Count());
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const LayerRun& run = layers[static_cast<std::size_t>(layer)];
        // Layer 0 is the base: whatever its definition says, it is not additive and is laid down
        // with weight 1.
        const bool additive = layer > 0 && controller->Layers()[static_cast<std::size_t>(layer)].blending ==
                                               LayerBlending::Additive;
        SampleState(layer, run.current, additive, layerPose);
        if (run.fading) {
            SampleState(layer, run.next, additive, fadeTo);
            // The swap moves the outgoing pose into `fadeFrom` without a copy and frees
            // `layerPose` to take the blend.
            std::swap(layerPose, fadeFrom);
            bindings.Blend(fadeFrom, fadeTo, static_cast<float>(run.fadeTime / run.fadeDuration), additive,
                           layerPose);
        }
        bindings.Layer(layerPose, layer == 0 ? 1.0f : run.weight, additive, pose);
    }
    bindings.Apply(pose);
}

void Animator::Dispatch() {
    if (notices.empty())
        return;
    std::vector<Notice> now;
    // The queue is emptied before anything is called, because a receiver may call Play or
    // SetController, which change `notices`. What it adds goes out with the next Dispatch.
    now.swap(notices);
    std::vector<AnimatorStateBehaviour*> listeners;
    GetSceneObject().GetComponents(listeners);
    Application& app = App();
    for (const Notice& notice : now) {
        if (!notice.entered) {
            SendAnimationEvents(GetSceneObject(), {notice.event});
            continue;
        }
        std::vector<AnimatorStateBehaviour*> told;
        // The state is looked up again by name, since an earlier receiver may have replaced the
        // controller. If the name is gone, only the state's own assets are left out.
        const Playing probe{controller ? controller->FindState(notice.layer, notice.state.name) : -1, 0, 0,
                            true};
        if (const AnimatorState* state = StateOf(notice.layer, probe))
            for (const Ref<DataAsset>& behaviour : state->behaviours)
                if (auto* asset = dynamic_cast<AnimatorStateBehaviour*>(behaviour.Get()))
                    told.push_back(asset);
        told.insert(told.end(), listeners.begin(), listeners.end());
        for (AnimatorStateBehaviour* behaviour : told)
            app.Guard("animator state behaviour",
                      [&] { behaviour->OnStateEntered(*this, notice.state, notice.layer); });
    }
}

} // namespace Engine
