/*
 * Drives a tween through its states: a wait for the delay, then a forward or reverse run that
 * ends, loops or turns round by play mode. Each frame `Update` first lets `Advance` work out the
 * raw factor from the time, then has `UpdateTween` show it, so events raised in `Advance` reach
 * listeners before that frame's value is shown.
 */
#include "ui/widgets/tweens/Tweener.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"

VANTREL_ENUM(Torvane::Ui::Tweener::PlayMode, Once, Loop, PingPongOnce, PingPongLoop)
VANTREL_ENUM(Torvane::Ui::Tweener::State, Off, Idle, IdleR, Forward, Reverse)
VANTREL_REGISTER(Torvane::Ui::Tweener)

namespace Torvane::Ui {

void Tweener::Describe(Engine::TypeBuilder<Tweener>& type) {
    type.Field("label", &Tweener::label)
        .Field("playMode", &Tweener::playMode)
        .Field("playOnEnable", &Tweener::playOnEnable)
        .Field("delay", &Tweener::delay)
        .Field("duration", &Tweener::duration)
        .Field("curve", &Tweener::curve)
        .Field("randomStartFactor", &Tweener::randomStartFactor);
}

void Tweener::Play() {
    factor = 0;
    time = 0;
    // Shows the start value at once, so that it stands during the delay and when `OnStarted` is
    // raised.
    UpdateTween();
    state = State::Idle;
    OnStarted.Invoke();
    if (randomStartFactor) {
        // Ends a routine left waiting by an earlier `Play`, so that only one sets the time.
        StopRoutine(randomStart);
        randomStart = StartRoutine(RandomStart());
    }
}

void Tweener::PlayReverse() {
    state = State::IdleR;
    OnStarted.Invoke();
}

void Tweener::ResetToStart() {
    factor = 0;
    time = 0;
    UpdateTween();
    state = State::Off;
}

void Tweener::ChangeDirection() {
    time = 0;
    // Every state but Forward becomes Forward, so a call while stopped or waiting starts a run
    // without the delay.
    state = state == State::Forward ? State::Reverse : State::Forward;
    OnChangeDirection.Invoke();
}

void Tweener::OnEnabled() {
    if (playOnEnable)
        Play();
    else
        ResetToStart();
}

void Tweener::Update() {
    Advance(static_cast<float>(App().GetTime().deltaTime));
    UpdateTween();
}

void Tweener::Advance(float dt) {
    if (state == State::Off)
        return;
    time += dt;
    switch (state) {
    case State::Idle:
    case State::IdleR:
        // Even a delay of 0 takes one update, and time beyond the delay is dropped: the run itself
        // starts at 0.
        if (time >= delay) {
            state = state == State::Idle ? State::Forward : State::Reverse;
            time = 0;
        }
        break;
    case State::Forward:
        AdvanceForward();
        break;
    case State::Reverse:
        AdvanceReverse();
        break;
    case State::Off:
        break;
    }
}

void Tweener::AdvanceForward() {
    // A zero duration skips the division and ends the run in this same call.
    if (duration > 0)
        factor = time / duration;
    if (time < duration)
        return;
    switch (playMode) {
    case PlayMode::Loop:
        // Raised before the reset, so listeners still read the lap's last factor.
        OnLoop.Invoke();
        factor = 0;
        time = 0;
        UpdateTween();
        break;
    case PlayMode::Once:
        EndRun();
        break;
    case PlayMode::PingPongOnce:
    case PlayMode::PingPongLoop:
        state = State::Reverse;
        time = 0;
        OnChangeDirection.Invoke();
        break;
    }
}

// A reverse run ends at the start value in every mode but the endless one, which turns forward again;
// that is what a reversed Once or Loop run does too, so that none of them runs on past its start.
void Tweener::AdvanceReverse() {
    // With a duration of 2, a time of 0.5 gives 0.75.
    factor = duration > 0 ? 1 - time / duration : 1;
    if (time < duration)
        return;
    if (playMode == PlayMode::PingPongLoop) {
        state = State::Forward;
        time = 0;
        OnChangeDirection.Invoke();
    } else {
        EndRun();
    }
}

void Tweener::EndRun() {
    // Must read the state before it turns Off. It also removes the overshoot of the last frame:
    // 1.02 becomes 1.
    factor = state == State::Forward ? 1.0f : 0.0f;
    // Off comes before the events, so that a listener may call `Play` and its new state is kept.
    state = State::Off;
    onFinished.Invoke();
    OnFinished.Invoke();
}

Engine::Routine Tweener::RandomStart() {
    // The change from Idle to Forward sets the time to 0, so a time drawn earlier would be lost.
    // Later laps of a loop start at 0 again.
    while (state != State::Forward)
        co_await Engine::NextFrame();
    time = App().GetRandom().Range(0.0f, duration);
}

} // namespace Torvane::Ui
