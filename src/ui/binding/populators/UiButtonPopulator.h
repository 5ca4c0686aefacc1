#pragma once

#include "ui/binding/nodes/UiDataStorageNodeButton.h"
#include "ui/binding/populators/UiInteractablePopulator.h"

#include <map>
#include <string>

namespace Engine {
class AnimationClip;
class ClipPlayer;
} // namespace Engine

namespace Torvane::Ui {

/// Binds a button node to the engine's button on its object. The pointer's downs, ups and clicks on
/// the object are queued as they come and replayed on the node once a frame, at its end: a click is
/// a press unless the press was held past the node's hold duration (then it fired `heldAction`).
/// Filters drop a quick click that slid (an accidental swipe) and, when asked, a press during which
/// a second finger came down. The device's back key can press it instead of or as well as taps,
/// when nothing else on the screen covers its centre. A node with a click animation plays it on
/// each touch down.
class UiButtonPopulator : public UiInteractablePopulator,
                          public Engine::IPointerDownHandler,
                          public Engine::IPointerUpHandler {
    VANTREL_TYPE(UiButtonPopulator, UiInteractablePopulator)
public:
    enum class ClickState : std::uint8_t { PressedUp = 0, PressedDown = 1, Clicked = 2 };

    [[nodiscard]] UiDataStorageNode* Node() const override { return buttonData.Get(); }
    [[nodiscard]] bool HasButtonData() const { return static_cast<bool>(buttonData); }
    void Register(UiDataStorageNode& node) override;
    void Feedback() override;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    /// Whether a probe at the button's centre reaches the button first, so that nothing covers it.
    [[nodiscard]] bool Accessible() const;
    /// The resource of a click animation's clip.
    [[nodiscard]] static std::string ButtonAnimationResource(UiButtonAnimation animation);

protected:
    [[nodiscard]] UiDataStorageNodeInteractable* InteractableData() const override {
        return buttonData.Get();
    }
    bool Setup() override;
    void Initialise() override;
    /// The engine's button it drives, once set up.
    [[nodiscard]] Engine::Button* TargetButton() const { return ButtonComponent(); }

private:
    static void Describe(Engine::TypeBuilder<UiButtonPopulator>& type);
    [[nodiscard]] double Now() const;
    /// Nothing for the feedback step to do this frame.
    [[nodiscard]] bool Idle() const;
    [[nodiscard]] bool BackKey(bool& acted);
    void Replay(UiDataStorageNodeButton& node);
    void PrepareAnimation();
    void StartAnimation(Engine::AnimationClip* clip);
    void StopAnimation();

    Engine::Ref<UiDataStorageNodeButton> buttonData;
    std::map<UiButtonAnimation, Engine::Ref<Engine::AnimationClip>> animationMap;
    bool animationPrepared = false; // the clip table was made at set-up
    std::unique_ptr<FloatValue> holdDuration;
    std::vector<ClickState> clickStates;
    std::vector<ClickState> checkClickStates;
    bool multiTouchCancelsButtonInteraction = false;
    bool hasBeenTouchedDown = false;
    bool cancelButtonInteractionsAfterTouchedDown = false;
    bool preventAccidentalSwipeTouch = false;
    float accidentalSwipeMaxTime = 0.25f;
    float accidentalSwipeMinDistance = 10;
    double timeOnTouchDown = 0;
    float holdDownDuration = 0;
    std::optional<double> pressedTime; // when the press being timed for a hold began
    bool wasHeld = false;
    bool backKeyHeld = false;
    Engine::Ref<Engine::ClipPlayer> animationBehaviour;
};

} // namespace Torvane::Ui
