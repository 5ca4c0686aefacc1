#pragma once

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPose.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where a layer of an animator is.
struct AnimatorStateInfo {
    std::string name;
    std::uint32_t nameHash = 0; // AnimatorHash of the name
    /// Time in the state over its length; it passes 1 and goes on growing as a looping state goes
    /// round, and as a state that does not loop holds its last frame.
    double normalisedTime = 0;
    float length = 0; // seconds of the state's clip at speed 1; 1 for a state without a clip
    float speed = 1;  // the state's speed with its parameter and the animator's speed
    bool loop = false;

    [[nodiscard]] bool IsName(std::string_view value) const { return name == value; }
};

/// A stable hash of a state's name (32-bit FNV-1a of its UTF-8 bytes).
[[nodiscard]] std::uint32_t AnimatorHash(std::string_view name);

/// Runs an animator controller on its object at the animation stage of every frame: parameters,
/// states and transitions on each layer, clip events, and the pose of the parts below the object.
/// Names of parameters and states that the controller does not have are ignored. While `culled`,
/// everything runs but the posing.
class Animator : public Component {
    VANTREL_TYPE(Animator, Component)
public:
    [[nodiscard]] AnimatorController* Controller() const { return controller.Get(); }
    /// Starts the controller afresh: default states and starting parameter values.
    void SetController(AnimatorController* value);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] bool GetTrigger(std::string_view name) const;
    [[nodiscard]] bool GetBool(std::string_view name) const;
    [[nodiscard]] int GetInteger(std::string_view name) const;
    [[nodiscard]] float GetFloat(std::string_view name) const;
    /// The controller's parameters, in their declared order; empty without a controller.
    [[nodiscard]] const std::vector<AnimatorParameter>& Parameters() const;

    /// Jumps to a state at once, without a cross-fade; false when the layer has no such state.
    bool Play(std::string_view state, int layer = 0, double normalisedTime = 0);
    /// The state a layer is in; during a cross-fade the one it leaves. Empty for a missing layer.
    [[nodiscard]] AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    /// During a cross-fade, the state a layer goes to; otherwise empty.
    [[nodiscard]] AnimatorStateInfo GetNextStateInfo(int layer) const;
    [[nodiscard]] bool IsInTransition(int layer) const;
    [[nodiscard]] int LayerCount() const { return static_cast<int>(layers.size()); }
    [[nodiscard]] float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Multiplies the speed of every state and cross-fade.
    [[nodiscard]] float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    [[nodiscard]] bool Culled() const { return culled; }
    void SetCulled(bool value) { culled = value; }
    /// Culled exactly while the model on the same object was out of the camera's view at the last
    /// drawing; its renderer tells it.
    [[nodiscard]] bool CullWhenUnseen() const { return cullWhenUnseen; }
    void SetCullWhenUnseen(bool value) { cullWhenUnseen = value; }
    /// Whether states and parameters survive the object's deactivation, or start afresh after it.
    [[nodiscard]] bool KeepStateOnDisable() const { return keepStateOnDisable; }
    void SetKeepStateOnDisable(bool value) { keepStateOnDisable = value; }
    /// Finds the animated parts again, after parts were added or renamed.
    void Rebind();

    /// Moves every layer on by `seconds`, as each frame does.
    void Advance(double seconds);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    struct Playing {
        int state = -1;
        double time = 0;     // seconds into the state, at its speed
        double previous = 0; // the time at the step before
        bool atStart = true; // events at `time` itself are still due
    };
    /// Where a layer was when its last look for a way out found none.
    struct Settled {
        std::uint64_t edits = ~0ull; // `conditionEdits` then
        int current = -1;
        int now = -1; // the state it goes to during a cross-fade, else the current one
        bool fading = false;
        friend bool operator==(const Settled&, const Settled&) = default;
    };
    struct LayerRun {
        Playing current;
        Playing next; // during a cross-fade
        bool fading = false;
        double fadeTime = 0;
        double fadeDuration = 0;
        float weight = 1;
        Settled settled;
    };
    /// A clip event met, or a state entered, in the order they happened.
    struct Notice {
        int layer;
        bool entered;
        AnimatorStateInfo state;
        AnimationEvent event;
    };

    static void Describe(TypeBuilder<Animator>& type);
    void Start();
    [[nodiscard]] const AnimatorState* StateOf(int layer, const Playing& playing) const;
    [[nodiscard]] float StateSpeed(const AnimatorState& state) const;
    [[nodiscard]] AnimatorStateInfo Info(int layer, const Playing& playing) const;
    void Enter(int layer, Playing& playing, int state, double normalisedTime);
    void Step(int layer, Playing& playing, double seconds);
    void StepLayer(int layer, double seconds);
    [[nodiscard]] bool Holds(const AnimatorCondition& condition) const;
    [[nodiscard]] bool Ready(int layer, const AnimatorTransition& transition, const Playing& from) const;
    bool TryTransitions(int layer);
    void Take(int layer, const AnimatorTransition& transition);
    void SampleState(int layer, const Playing& playing, bool additive, PoseBuffer& into);
    void Pose();
    void Dispatch();
    void SetValue(std::string_view name, ParameterType type, double value);
    [[nodiscard]] double GetValue(std::string_view name, ParameterType type) const;

    Ref<AnimatorController> controller;
    float speed = 1;
    bool culled = false;
    bool cullWhenUnseen = false;
    bool keepStateOnDisable = false;

    std::vector<double> values;       // one for each parameter
    std::uint64_t conditionEdits = 0; // changes of values that transitions test
    std::vector<LayerRun> layers;
    PoseBindings bindings;
    PoseBuffer pose, layerPose, fadeFrom, fadeTo;
    std::vector<Notice> notices;
    bool begun = false; // states and parameters are set up
    int slot = -1;      // among the live animators that each frame steps
    friend struct LiveAnimators;
};

} // namespace Engine
