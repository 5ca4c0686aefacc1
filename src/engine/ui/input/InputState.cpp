/*
 * Turns events from the host into the touches, keys, wheel steps and text of one frame. Events
 * wait in a queue, while the pointer and the mouse's button flags change at once; BeginFrame
 * clears the last frame's results, steps the pinches and then applies the queue in order. An event
 * that would cut a press short, or press a finger still listed, is put back for the next frame
 * along with that finger's later events. Mouse gestures become extra fingers, so readers handle
 * them as touches.
 */
#include "engine/ui/input/InputState.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace Engine {

namespace {

// The fingers that the mouse adds, and how far from the pointer they are put.
constexpr int ThreeFingerIds[] = {1, 2};
// Each gesture has ids of its own, so a twist, a pinch and a three-finger press can be live
// together without sharing a touch.
constexpr int TwistIds[] = {11, 12};
constexpr int PinchIds[] = {21, 22};
const glm::vec2 FingerSpacing(60, 0);
const glm::vec2 GestureRadius(100, 0);
constexpr float TwistRadiansPerScreenWidth = 3.14159265f;
constexpr float WheelSpreadPerStep = 0.1f; // of the screen's width

glm::vec2 Rotate(glm::vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace

void InputState::FingerDown(int finger, glm::vec2 position, bool synthetic) {
    queue.push_back({Kind::Down, finger, position, synthetic});
}

void InputState::FingerMove(int finger, glm::vec2 position) {
    queue.push_back({Kind::Move, finger, position});
}

void InputState::FingerUp(int finger, glm::vec2 position) { queue.push_back({Kind::Up, finger, position}); }

void InputState::FingerCancel(int finger) { queue.push_back({Kind::Cancel, finger}); }

void InputState::MouseButton(int button, bool down, glm::vec2 position) {
    pointer = position;
    if (button == 0) {
        leftDown = down;
        if (down) {
            FingerDown(0, position);
            // Latched at the press, so that letting go of the modifier during the drag still moves
            // and lifts the two extra fingers.
            threeFingers = modifier;
        } else {
            FingerUp(0, position);
        }
        if (threeFingers)
            for (int i = 0; i < 2; ++i) {
                const glm::vec2 at = position + FingerSpacing * static_cast<float>(i + 1);
                down ? FingerDown(ThreeFingerIds[i], at, true) : FingerUp(ThreeFingerIds[i], at);
            }
        if (!down)
            threeFingers = false;
    } else if (button == 1) {
        twisting = down;
        twistCentre = position;
        for (int i = 0; i < 2; ++i) {
            const glm::vec2 at = position + GestureRadius * (i == 0 ? -1.0f : 1.0f);
            down ? FingerDown(TwistIds[i], at, true) : FingerUp(TwistIds[i], at);
        }
    }
}

void InputState::CancelMouse() {
    if (leftDown) {
        FingerCancel(0);
        if (threeFingers)
            for (const int finger : ThreeFingerIds)
                FingerCancel(finger);
    }
    if (twisting)
        for (const int finger : TwistIds)
            FingerCancel(finger);
    // With the flags down, later moves reach no finger. A late left release still queues an Up for
    // finger 0, which Apply drops when no live touch has that id.
    leftDown = threeFingers = twisting = false;
}

void InputState::MouseMove(glm::vec2 position) {
    pointer = position;
    if (leftDown) {
        FingerMove(0, position);
        if (threeFingers)
            for (int i = 0; i < 2; ++i)
                FingerMove(ThreeFingerIds[i], position + FingerSpacing * static_cast<float>(i + 1));
    }
    if (twisting)
        TwistTo(position);
}

void InputState::TwistTo(glm::vec2 position) {
    // Measured from the press and not added up move by move, so returning to the start undoes the
    // twist. On a width of 1080, 540 pixels to the right make a quarter turn.
    const float angle = (position.x - twistCentre.x) / screenWidth * TwistRadiansPerScreenWidth;
    for (int i = 0; i < 2; ++i)
        FingerMove(TwistIds[i], twistCentre + Rotate(GestureRadius * (i == 0 ? -1.0f : 1.0f), angle));
}

void InputState::MouseWheel(float steps, glm::vec2 position) {
    pointer = position;
    queue.push_back({Kind::Wheel, 0, position, false, steps});
}

void InputState::Pinch(glm::vec2 centre, float factor) {
    pinches.push_back({centre, GestureRadius, factor, 0});
}

void InputState::WheelPinch(glm::vec2 centre, float steps) {
    const float spread = steps * WheelSpreadPerStep * screenWidth;
    // Fingers that start apart by more than the wheel closes them never meet or cross over.
    const float start = std::max(2 * GestureRadius.x, std::abs(spread) + GestureRadius.x);
    // One step on a width of 1080 spreads by 108: the fingers start 208 apart and end 316 apart.
    // Three steps down start at 424 and end at 100. The offset is half the distance because the
    // fingers sit on both sides of the centre.
    pinches.push_back({centre, glm::vec2(start / 2, 0), (start + spread) / start, 0});
}

void InputState::KeyDown(Key key) { queue.push_back({Kind::KeyDown, 0, {}, false, 0, key}); }

void InputState::KeyUp(Key key) { queue.push_back({Kind::KeyUp, 0, {}, false, 0, key}); }

void InputState::TypeText(std::string_view utf8) {
    queue.push_back({Kind::Text, 0, {}, false, 0, Key::Back, std::string(utf8)});
}

Touch* InputState::Find(int finger) {
    for (Touch& touch : touches)
        if (touch.fingerId == finger)
            return &touch;
    return nullptr;
}

const Touch* InputState::FindTouch(int finger) const { return const_cast<InputState*>(this)->Find(finger); }

void InputState::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0);
    }
    wheel = 0;
    std::fill(std::begin(pressed), std::end(pressed), false);
    typed.clear();
    // Must follow the reset above, which would otherwise turn the phases set here into Stationary
    // before anyone read them.
    StepPinch();
    std::vector<Queued> later;
    std::set<int> waiting; // fingers whose events wait for the next frame, to keep their order
    for (const Queued& event : std::exchange(queue, {})) {
        // Relies on the finger kinds standing first in `Kind`, with Cancel as the last of them.
        const bool fingerEvent = event.kind <= Kind::Cancel;
        if (fingerEvent && waiting.contains(event.finger)) {
            later.push_back(event);
            continue;
        }
        const std::size_t before = later.size();
        // A growing `later` means that the event was put off. Two quick taps queued together play
        // out as Began, Ended, Began, Ended over four frames, since each Up waits for its Began to
        // be seen and the second Down waits for the ended touch to be erased.
        Apply(event, later);
        if (later.size() != before)
            waiting.insert(event.finger);
    }
    // Placed at the front, so that they run before whatever the host queues for the next frame.
    queue.insert(queue.begin(), later.begin(), later.end());
}

void InputState::Apply(const Queued& event, std::vector<Queued>& later) {
    Touch* touch = event.kind <= Kind::Cancel ? Find(event.finger) : nullptr;
    switch (event.kind) {
    case Kind::Down:
        if (touch)
            later.push_back(event); // still down, or ended this frame: press again next frame
        else
            touches.push_back(
                {event.finger, event.position, {0, 0}, event.position, TouchPhase::Began, event.synthetic});
        break;
    case Kind::Move:
        if (touch) {
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            // Began stays Began even when the finger moves in its first frame, otherwise the press
            // would go unseen; the movement still shows in `deltaPosition`.
            if (touch->phase == TouchPhase::Stationary)
                touch->phase = TouchPhase::Moved;
        }
        break;
    case Kind::Up:
    case Kind::Cancel:
        if (touch && touch->phase == TouchPhase::Began) {
            later.push_back(event); // a press lasts at least one frame
        } else if (touch && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Cancelled) {
            touch->phase = event.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
            // A cancel carries no position, so the touch keeps its last one.
            if (event.kind == Kind::Up) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
            }
        }
        break;
    case Kind::Wheel:
        wheel += event.amount;
        break;
    case Kind::KeyDown:
        // Reads `held` before the next line sets it; in the other order no press would ever
        // register.
        pressed[Index(event.key)] = !held[Index(event.key)];
        held[Index(event.key)] = true;
        break;
    case Kind::KeyUp:
        // Leaves `pressed` alone, so a key tapped between two frames still reports its press
        // although it is no longer held.
        held[Index(event.key)] = false;
        break;
    case Kind::Text:
        typed += event.text;
        break;
    }
}

void InputState::StepPinch() {
    for (Gesture& gesture : pinches) {
        for (int i = 0; i < 2; ++i) {
            const glm::vec2 offset = gesture.offset * (i == 0 ? -1.0f : 1.0f);
            Touch* touch = Find(PinchIds[i]);
            // A lone gesture takes three frames. About x = 500 with an offset of 100 and a factor
            // of 1.5, the fingers begin at 400 and 600, move to 350 and 650, then end there.
            if (gesture.step == 0 && !touch) {
                touches.push_back({PinchIds[i],
                                   gesture.centre + offset,
                                   {0, 0},
                                   gesture.centre + offset,
                                   TouchPhase::Began,
                                   true});
            } else if (gesture.step == 1 && touch) {
                const glm::vec2 to = gesture.centre + offset * gesture.factor;
                touch->deltaPosition = to - touch->position;
                touch->position = to;
                touch->phase = TouchPhase::Moved;
            } else if (gesture.step == 2 && touch) {
                touch->phase = TouchPhase::Ended;
            }
        }
        ++gesture.step;
    }
    std::erase_if(pinches, [](const Gesture& gesture) { return gesture.step > 2; });
}

} // namespace Engine
