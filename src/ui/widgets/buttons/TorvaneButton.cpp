/*
 * Switches a button's child looks with its selection state and turns a held left press into start,
 * repeat and end events. The looks are gathered once at creation, and state changes then only
 * toggle them. A pointer press records whether the button was interactable and starts a coroutine,
 * whose handle doubles as the held flag. Lifting the pointer or calling Release ends in
 * StopRepeat, which clears that handle and reports the end. Whether the pointer is over the button
 * gates both the repeats and a valid end.
 */
#include "ui/widgets/buttons/TorvaneButton.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventData.h"

#include <string_view>

VANTREL_REGISTER(Torvane::Ui::TorvaneButton)

namespace Torvane::Ui {

namespace {

bool EndsWith(std::string_view name, std::string_view suffix) {
    // The length test must come first: for a shorter name the subtraction would wrap around and
    // substr would throw.
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

void ShowAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool shown) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects)
        if (Engine::SceneObject* live = object.Get())
            live->SetActive(shown);
}

} // namespace

void TorvaneButton::Describe(Engine::TypeBuilder<TorvaneButton>& type) {
    type.Field("repeatDelay", &TorvaneButton::repeatDelay)
        .Field("repeatDelayMininum", &TorvaneButton::repeatDelayMininum)
        .Field("repeatDelayMaximum", &TorvaneButton::repeatDelayMaximum)
        .Field("repeatRateDuration", &TorvaneButton::repeatRateDuration);
}

void TorvaneButton::OnCreated() {
    Button::OnCreated();
    CollectLooks();
    // Set only after the looks are collected, since SetEnabled ignores calls made before that.
    awake = true;
}

void TorvaneButton::CollectLooks() {
    GetSceneObject().ForEachInSubtree([this](Engine::SceneObject& object) {
        const std::string_view name = object.Name();
        if (EndsWith(name, "_on"))
            onList.emplace_back(object);
        else if (EndsWith(name, "_off"))
            offList.emplace_back(object);
        else if (EndsWith(name, "_down"))
            downList.emplace_back(object);
    });
}

void TorvaneButton::OnStarted() {
    Button::OnStarted();
    // Brings the looks in line with the interactable state at start, whatever was visible in the
    // scene.
    SetEnabled(IsInteractable());
}

void TorvaneButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    switch (state) {
    case SelectionState::Normal:
        SetEnabled(true);
        break;
    case SelectionState::Highlighted:
    case SelectionState::Selected:
        SetEnabled(IsInteractable());
        break;
    case SelectionState::Pressed:
        SetPressed();
        break;
    case SelectionState::Disabled:
        SetEnabled(false);
        break;
    }
}

void TorvaneButton::SetEnabled(bool on) {
    if (!awake)
        return;
    ShowAll(onList, on);
    ShowAll(offList, !on);
    ShowAll(downList, false);
}

void TorvaneButton::SetPressed() {
    // A button without a pressed look keeps the one it is showing, rather than going blank.
    if (downList.empty())
        return;
    ShowAll(onList, false);
    ShowAll(offList, false);
    ShowAll(downList, true);
}

void TorvaneButton::OnPointerDown(Engine::PointerEventData& data) {
    Button::OnPointerDown(data);
    // A second left press during a hold is ignored, so one hold has a single start and a single
    // coroutine.
    if (data.button != Engine::PointerButton::Left || IsHeld())
        return;
    // Kept for the whole hold: a press that began while the button was not interactable still
    // repeats and ends, but every event carries false, even if the button becomes interactable
    // meanwhile.
    valid = IsInteractable();
    PressHasStarted.Invoke(valid);
    // A press whose handler closed the button's screen leaves nothing to hold.
    if (!GetSceneObject().ActiveInHierarchy())
        return;
    ProcessRepeat();
}

void TorvaneButton::OnPointerUp(Engine::PointerEventData& data) {
    Button::OnPointerUp(data);
    if (data.button == Engine::PointerButton::Left)
        StopRepeat();
}

void TorvaneButton::OnPointerEnter(Engine::PointerEventData& data) {
    Button::OnPointerEnter(data);
    if (data.button == Engine::PointerButton::Left)
        hasFocus = true;
}

void TorvaneButton::OnPointerExit(Engine::PointerEventData& data) {
    Button::OnPointerExit(data);
    if (data.button == Engine::PointerButton::Left)
        hasFocus = false;
}

void TorvaneButton::Release() {
    // Builds the event of a lifted left button, so that code takes the same path as a real
    // pointer. With no press held, no end is reported.
    Engine::PointerEventData data(Engine::UiSystem::Of(App()).CurrentEventSystem());
    data.button = Engine::PointerButton::Left;
    data.pointerPress = Engine::Ref<Engine::SceneObject>(GetSceneObject());
    OnPointerUp(data);
}

void TorvaneButton::ProcessRepeat() { repeatCoroutine = StartRoutine(Repeat()); }

void TorvaneButton::StopRepeat() {
    if (!IsHeld())
        return;
    // The handle is cleared before the event goes out, so a handler already sees IsHeld as false,
    // and calling Release from it cannot report the end again.
    StopRoutine(std::exchange(repeatCoroutine, Engine::RoutineHandle{}));
    PressHasEnded.Invoke(valid && IsInteractable() && hasFocus);
}

// One step a frame on unscaled time, so that a paused game still repeats; at most one repeat a step.
Engine::Routine TorvaneButton::Repeat() {
    float delay = repeatDelay;
    float timer = 0;
    float lerpTimer = 0; // seconds of intervals completed
    for (;;) {
        // Off the button the timer stands still but keeps its count, so sliding back on resumes
        // the same interval.
        if (hasFocus) {
            timer += static_cast<float>(App().GetTime().unscaledDeltaTime);
            if (timer > delay) {
                // Keeps the overshoot for the next interval, so frame length does not slow the
                // average rate.
                timer -= delay;
                // With the default fields the first repeat comes after 0.5 s with a ramp of 0,
                // giving 0.25 s next; then 0.5 / 2 = 0.25 gives 0.2 s, and 0.75 / 2 = 0.375 gives
                // 0.175 s. A duration of zero goes straight to the shortest interval and avoids
                // the division.
                const float ramp =
                    repeatRateDuration > 0 ? Engine::Mathf::Clamp01(lerpTimer / repeatRateDuration) : 1;
                const float next = repeatDelayMininum + (repeatDelayMaximum - repeatDelayMininum) * ramp;
                lerpTimer += delay;
                delay = next;
                PressHasRepeated.Invoke(valid && IsInteractable());
            }
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Torvane::Ui
