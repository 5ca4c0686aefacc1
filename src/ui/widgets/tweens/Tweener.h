#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/base/Event.h"
#include "engine/object/Component.h"

#include <cstdint>
#include <string>

namespace Torvane::Ui {

/// Animates one property of its own object from a start to an end value over a duration, shaped by
/// a curve, after a delay; once, looping, or there and back once or for ever. Each kind maps the
/// eased factor onto its property in `UpdateTween`, which runs every frame, also while stopped.
class Tweener : public Engine::Component {
    VANTREL_TYPE(Tweener, Engine::Component)
public:
    enum class PlayMode : std::int32_t { Once = 0, Loop = 1, PingPongOnce = 2, PingPongLoop = 3 };
    /// Idle and IdleR wait out the delay before a forward or a reverse run.
    enum class State : std::int32_t { Off = 0, Idle = 1, IdleR = 2, Forward = 3, Reverse = 4 };

    Engine::Event<> OnStarted;
    Engine::Event<> OnLoop;
    Engine::Event<> OnChangeDirection;
    Engine::Event<> OnFinished;
    /// The finish event that screens wire up; raised just before `OnFinished`.
    Engine::Event<> onFinished;

    /// The eased factor: the curve at the raw progress.
    [[nodiscard]] float Factor() const { return curve.Evaluate(factor); }
    /// Sets the raw progress: 0 at the start value, 1 at the end value.
    void SetFactor(float value) { factor = value; }
    [[nodiscard]] float RawFactor() const { return factor; }
    /// Seconds of one run.
    [[nodiscard]] float Duration() const { return duration; }
    void SetDuration(float newDuration) { duration = newDuration; }
    [[nodiscard]] PlayMode GetPlayMode() const { return playMode; }
    void SetPlayMode(PlayMode value) { playMode = value; }
    /// Seconds waited before each run.
    [[nodiscard]] float Delay() const { return delay; }
    void SetDelay(float value) { delay = value; }
    [[nodiscard]] bool PlayOnEnable() const { return playOnEnable; }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }
    [[nodiscard]] bool RandomStartFactor() const { return randomStartFactor; }
    void SetRandomStartFactor(bool value) { randomStartFactor = value; }
    [[nodiscard]] const Engine::AnimationCurve& Curve() const { return curve; }
    void SetCurve(Engine::AnimationCurve value) { curve = std::move(value); }
    [[nodiscard]] State GetState() const { return state; }
    /// Seconds since the present phase (delay or run) began.
    [[nodiscard]] float Time() const { return time; }

    /// From the start value, after the delay.
    void Play();
    /// Back towards the start value from where it stands, after the delay.
    void PlayReverse();
    /// Shows the start value and stops.
    void ResetToStart();
    void ChangeDirection();

    void OnEnabled() override;
    void Update() override;

protected:
    /// Shows the present eased factor on the property.
    virtual void UpdateTween() {}

private:
    static void Describe(Engine::TypeBuilder<Tweener>& type);
    void Advance(float dt);
    void AdvanceForward();
    void AdvanceReverse();
    void EndRun();
    Engine::Routine RandomStart();

    std::string label;
    PlayMode playMode = PlayMode::Once;
    bool playOnEnable = true;
    float delay = 0;
    float duration = 1;
    Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float factor = 0;
    bool randomStartFactor = false;
    State state = State::Off;
    float time = 0;
    Engine::RoutineHandle randomStart;
};

} // namespace Torvane::Ui
