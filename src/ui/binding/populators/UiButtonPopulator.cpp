/*
 * Records pointer events as they arrive and turns them into node calls when Feedback runs. The
 * handlers only queue states and apply the swipe and cancel filters; Feedback then looks at the
 * back key, replays the queue, times the hold, empties the queue and finally counts the touches.
 * The press time and the held flag outlast a frame, while the queue and the pointer data do not.
 * Click animations play from a clip table that Setup builds.
 */
#include "ui/binding/populators/UiButtonPopulator.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/input/Input.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <stdexcept>

VANTREL_REGISTER(Torvane::Ui::UiButtonPopulator)

namespace Torvane::Ui {

void UiButtonPopulator::Describe(Engine::TypeBuilder<UiButtonPopulator>& type) {
    type.Field("buttonData", &UiButtonPopulator::buttonData)
        .Field("multiTouchCancelsButtonInteraction", &UiButtonPopulator::multiTouchCancelsButtonInteraction)
        .Field("preventAccidentalSwipeTouch", &UiButtonPopulator::preventAccidentalSwipeTouch)
        .Field("accidentalSwipeMaxTime", &UiButtonPopulator::accidentalSwipeMaxTime)
        .Field("accidentalSwipeMinDistance", &UiButtonPopulator::accidentalSwipeMinDistance)
        .Field("holdDownDuration", &UiButtonPopulator::holdDownDuration)
        .Field("animationBehaviour", &UiButtonPopulator::animationBehaviour);
}

void UiButtonPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(buttonData, node);
    if (WasSetup()) // bound again after set-up: read the new node from now on
        Initialise();
}

// LightClick gives "Animation/animation_button_lightclick"; any other value falls back to the name
// ending in "none".
std::string UiButtonPopulator::ButtonAnimationResource(UiButtonAnimation animation) {
    const char* name = animation == UiButtonAnimation::LightClick ? "lightclick" : "none";
    return std::string("Animation/animation_button_") + name;
}

bool UiButtonPopulator::Setup() {
    if (!UiInteractablePopulator::Setup())
        return false;
    if (buttonData->UseClickAnimation()) {
        if (!animationBehaviour) {
            animationBehaviour =
                Engine::Ref<Engine::ClipPlayer>(&GetSceneObject().AddComponent<Engine::ClipPlayer>());
            // A player made here must stay silent when the object is enabled; PrepareAnimation
            // starts it on a touch down.
            animationBehaviour->SetPlayOnEnable(false);
        }
        Engine::Resources& resources = App().GetResources();
        for (UiButtonAnimation value : {UiButtonAnimation::None, UiButtonAnimation::LightClick}) {
            Engine::AnimationClip* clip =
                resources.Load<Engine::AnimationClip>(ButtonAnimationResource(value));
            if (clip)
                animationBehaviour->SetClip(clip);
            // A clip that was not found is entered too, as an empty reference, so choosing it
            // later only stops the player.
            animationMap[value] = Engine::Ref<Engine::AnimationClip>(clip);
        }
        animationPrepared = true;
    }
    return true;
}

void UiButtonPopulator::Initialise() {
    UiInteractablePopulator::Initialise();
    // holdDownDuration is the default given to the value. At 0 the hold test in Feedback does not
    // pass, so holding is off until a positive duration is supplied.
    holdDuration =
        std::make_unique<FloatValue>(&buttonData->holdDuration, buttonData.Get(), holdDownDuration);
}

double UiButtonPopulator::Now() const { return App().GetTime().time; }

void UiButtonPopulator::OnPointerDown(Engine::PointerEventData& data) {
    // Only the latest event's data is kept, so a down, up and click replayed in the same frame all
    // receive the data of the last one.
    pointerData = data;
    clickStates.push_back(ClickState::PressedDown);
    hasBeenTouchedDown = true;
    cancelButtonInteractionsAfterTouchedDown = false;
    timeOnTouchDown = Now();
}

void UiButtonPopulator::OnPointerUp(Engine::PointerEventData& data) {
    if (cancelButtonInteractionsAfterTouchedDown)
        return;
    pointerData = data;
    clickStates.push_back(ClickState::PressedUp);
}

void UiButtonPopulator::OnPointerClick(Engine::PointerEventData& data) {
    if (cancelButtonInteractionsAfterTouchedDown)
        return;
    // With the initial limits of 0.25 and 10, a click 0.1 after the down that slid 30 is dropped,
    // while the same slide taking 0.4 counts as a click. Only the click is dropped here; the
    // queued down stays.
    if (preventAccidentalSwipeTouch && Now() - timeOnTouchDown < accidentalSwipeMaxTime &&
        glm::distance(data.position, data.pressPosition) > accidentalSwipeMinDistance)
        return; // a quick slide across the button, not a tap
    pointerData = data;
    clickStates.push_back(ClickState::Clicked);
}

bool UiButtonPopulator::Accessible() const {
    const Engine::Button* target = ButtonComponent();
    return target && RectTransformExtensions::TakesTapAtCentre(target->GetSceneObject(), GetSceneObject());
}

// Returns true when the key did something this frame, which makes Feedback skip the queued taps.
// `acted` is set by the down, and a release that reaches the button returns true directly.
bool UiButtonPopulator::BackKey(bool& acted) {
    const Engine::InputState& input = Engine::Input::Of(App()).State();
    const bool down = input.GetKeyDown(Engine::Key::Back);
    const bool held = input.GetKey(Engine::Key::Back);
    // Including `down` catches a key pressed and released within one frame: `held` is already
    // false and backKeyHeld was not yet set, but the release still counts.
    const bool up = (backKeyHeld || down) && !held;
    backKeyHeld = held;
    // The probe runs at most once per call, and only when the key went down or up; both branches
    // share its answer.
    std::optional<bool> accessible;
    const auto reachable = [&] {
        if (!accessible)
            accessible = Accessible();
        return *accessible;
    };
    UiDataStorageNodeButton& node = *buttonData;
    if (down && reachable()) {
        node.OnPressedDown(nullptr);
        acted = true;
    }
    if (up && reachable()) {
        node.OnPressedUp(nullptr);
        node.OnPressed(nullptr);
        return true;
    }
    return acted;
}

void UiButtonPopulator::Replay(UiDataStorageNodeButton& node) {
    // The loop runs over a copy, so a node handler that leads to another queued event cannot
    // invalidate the iteration.
    checkClickStates = clickStates;
    const Engine::PointerEventData* data = pointerData ? &*pointerData : nullptr;
    for (ClickState state : checkClickStates) {
        switch (state) {
        case ClickState::PressedDown:
            node.OnPressedDown(data);
            if (node.UseClickAnimation())
                PrepareAnimation();
            // The hold is timed from the replay, not from the pointer event itself.
            pressedTime = Now();
            wasHeld = false;
            break;
        case ClickState::PressedUp:
            node.OnPressedUp(data);
            pressedTime.reset();
            break;
        case ClickState::Clicked:
            // With a hold duration of 0.5, a press replayed at 10.0 fires OnHeld at the first
            // feedback from 10.5 on; the click that follows finds wasHeld set and is not a press.
            // The next down clears the flag.
            if (!wasHeld)
                node.OnPressed(data);
            pressedTime.reset();
            break;
        default:
            throw std::out_of_range("We do not know how to handle the passed element: " +
                                    std::to_string(static_cast<int>(state)));
        }
    }
}

bool UiButtonPopulator::Idle() const {
    const UiDataStorageNodeButton* node = buttonData.Get();
    return clickStates.empty() && !pressedTime && !hasBeenTouchedDown && !pointerData &&
           (!node || node->GetBackButtonMode() == UiButtonBackButtonMode::None);
}

void UiButtonPopulator::Feedback() {
    if (Idle())
        return; // no tap to replay, no hold to time, no back key to watch
    UiDataStorageNodeButton* node = buttonData.Get();
    if (node && Interactable()) {
        bool backActed = false;
        // In mode None the key is not read at all, as the left side already decides.
        const bool skipTaps = node->GetBackButtonMode() != UiButtonBackButtonMode::None && BackKey(backActed);
        if (!skipTaps) {
            if (node->GetBackButtonMode() != UiButtonBackButtonMode::BackOnly)
                Replay(*node);
            const float hold = holdDuration ? holdDuration->Value() : 0;
            if (pressedTime && hold > 0 && Now() - *pressedTime >= hold) {
                // Resetting the time makes OnHeld fire once per press, however long the finger
                // stays.
                pressedTime.reset();
                wasHeld = true;
                node->OnHeld();
            }
        }
    }
    // The queue is emptied even if the button was not interactable or the back key took the frame,
    // so those taps are not replayed later.
    pointerData.reset();
    clickStates.clear();
    checkClickStates.clear();

    if (hasBeenTouchedDown) {
        std::size_t touching = 0;
        for (const Engine::Touch& touch : Engine::Input::Of(App()).State().Touches())
            if (touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Cancelled)
                ++touching;
        // This count follows the replay, so a cancellation affects the ups and clicks that arrive
        // afterwards, not those already replayed.
        if (multiTouchCancelsButtonInteraction && touching > 1)
            cancelButtonInteractionsAfterTouchedDown = true;
        // Lifting one of two fingers leaves the count at 1 and the cancellation in force; it ends
        // when no finger is left, or at the next pointer down.
        if (touching == 0) {
            hasBeenTouchedDown = false;
            cancelButtonInteractionsAfterTouchedDown = false;
        }
    }
}

void UiButtonPopulator::PrepareAnimation() {
    const UiDataStorageNodeButton& node = *buttonData;
    if (!animationPrepared || !animationBehaviour)
        return; // the animation was chosen after set-up: there is no clip table to play from
    if (!node.animation.Assigned()) {
        StopAnimation();
        return;
    }
    const auto found = animationMap.find(node.animation.Value());
    StartAnimation(found == animationMap.end() ? nullptr : found->second.Get());
}

void UiButtonPopulator::StartAnimation(Engine::AnimationClip* clip) {
    // Stopping first lets a second quick tap restart the clip, and also ends a running clip when
    // there is none to play.
    StopAnimation();
    if (!clip)
        return;
    Engine::ClipPlayer& player = *animationBehaviour;
    player.AddClip(*clip, clip->Name());
    player.Play(clip->Name());
}

void UiButtonPopulator::StopAnimation() {
    if (Engine::ClipPlayer* player = animationBehaviour.Get())
        player->StopAtStart();
}

} // namespace Torvane::Ui
