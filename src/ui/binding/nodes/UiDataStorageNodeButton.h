#pragma once

#include "core/notifications/AudioClipProperties.h"
#include "core/notifications/Notification.h"
#include "engine/base/Event.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"
#include "ui/binding/manager/UiSound.h"
#include "ui/binding/nodes/UiDataStorageNodeImage.h"

#include <cstdint>

namespace Engine {
class PointerEventData;
}

namespace Torvane::Ui {

/// One sound description that buttons, selectors and animate nodes post to the audio manager.
class UiDataStorageNodeAudioClip : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeAudioClip, UiDataStorageNode)
public:
    [[nodiscard]] AudioClipProperties Properties() const;
    /// Plays the sound flat at once, on no object, through `manager`. The flat blend is kept on this
    /// node, which every user of the sound shares.
    void PlayFlat(UiManager& manager);

    std::string clipName;
    float volume = 1;
    float spatialBlend = 0;
    std::string audioMixer;
    std::string audioMixerGroup;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeAudioClip>& type);
};

/// The base of the clickable kinds: whether the visual control takes presses, and the colours and
/// materials its graphics show while it does and while it does not. Texts take their own pair of
/// materials, as a text is drawn with a material of its own kind.
class UiDataStorageNodeInteractable : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeInteractable, UiDataStorageNode)
public:
    BooleanValue pressEnabled;
    ColourValue colour;
    MaterialValue material;
    MaterialValue textMaterial;
    ColourValue disabledColour;
    MaterialValue disabledMaterial;
    MaterialValue disabledTextMaterial;

protected:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeInteractable>& type);
};

enum class UiButtonAnimation : std::uint8_t { None = 0, LightClick = 1 };
enum class UiButtonHapticMode : std::uint8_t {
    None = 0,
    Selection = 1,
    LightImpact = 2,
    MediumImpact = 3,
    HeavyImpact = 4,
    SuccessNotification = 5,
    WarningNotification = 6,
    ErrorNotification = 7
};
/// Whether the device's back key presses the button: never, as well as taps, or instead of them.
enum class UiButtonBackButtonMode : std::uint8_t { None = 0, Back = 1, BackOnly = 2 };

/// A shared click animation that many buttons refer to.
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeButtonAnimationValue, UiButtonAnimation)

/// A button of a screen: game code subscribes to its press and never touches the visual button.
/// A press sounds, vibrates and reaches its handlers; with `singleTouch`, only one press per frame
/// is taken across all such buttons, and a press that no handler takes is posted as a
/// `UiButtonNotification`. Exceptions of press handlers end the press quietly, as a press must
/// never break the frame; those of down, up and hold handlers are not caught.
class UiDataStorageNodeButton : public UiDataStorageNodeInteractable {
    VANTREL_TYPE(UiDataStorageNodeButton, UiDataStorageNodeInteractable)
public:
    using Animation = UiButtonAnimation;
    using HapticMode = UiButtonHapticMode;
    using BackButtonMode = UiButtonBackButtonMode;
    using AnimationValue = ValueOf<Animation, UiDataStorageNodeButtonAnimationValue>;

    /// The press, with the pointer that made it or none (the back key, game code).
    virtual void OnPressed(const Engine::PointerEventData* data);
    void OnPressed() { OnPressed(nullptr); }
    virtual void OnPressedDown(const Engine::PointerEventData* data);
    virtual void OnPressedUp(const Engine::PointerEventData* data);
    void OnPressedDown() { OnPressedDown(nullptr); }
    void OnPressedUp() { OnPressedUp(nullptr); }
    virtual void OnHeld() { heldAction.Invoke(); }

    [[nodiscard]] bool SingleTouch() const { return singleTouch; }
    void SetSingleTouch(bool value) { singleTouch = value; }
    [[nodiscard]] bool UseClickAnimation() const {
        return animation.Assigned() && animation.Value() != Animation::None;
    }
    [[nodiscard]] BackButtonMode GetBackButtonMode() const { return backButtonMode; }
    void SetBackButtonMode(BackButtonMode value) { backButtonMode = value; }
    [[nodiscard]] HapticMode GetHapticMode() const { return hapticMode; }
    void SetHapticMode(HapticMode value) { hapticMode = value; }
    [[nodiscard]] ButtonSound PressedSound() const { return pressedSound; }
    void SetPressedSound(ButtonSound value) { pressedSound = value; }
    [[nodiscard]] UiDataStorageNodeAudioClip* YesAudio() const { return yesAudio.Get(); }

    void ClearPressedActionList();
    void ClearHeldActionList() { heldAction.Clear(); }
    void ClearPressedDownActionList();
    void ClearPressedUpActionList();
    void ClearAllActions();

    AnimationValue animation;
    FloatValue holdDuration; // seconds a press must last to count as held
    Engine::Event<> pressedAction;
    Engine::Event<UiDataStorageNodeButton&> pressedActionShared;
    Engine::Event<const Engine::PointerEventData*> pressedActionWithData;
    Engine::Event<> pressedDownAction;
    Engine::Event<const Engine::PointerEventData&> pressedDownActionWithData;
    Engine::Event<> pressedUpAction;
    Engine::Event<const Engine::PointerEventData&> pressedUpActionWithData;
    Engine::Event<> heldAction;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeButton>& type);
    void TriggerHaptic() const;

    bool singleTouch = true;
    Engine::Ref<UiDataStorageNodeAudioClip> yesAudio;
    HapticMode hapticMode = HapticMode::None;
    ButtonSound pressedSound = ButtonSound::Click;
    BackButtonMode backButtonMode = BackButtonMode::None;
};

/// Posted for a press that no handler of its button took.
class UiButtonNotification final : public BaseNotification {
public:
    explicit UiButtonNotification(UiDataStorageNodeButton& data) : Data(data) {}
    Engine::Ref<UiDataStorageNodeButton> Data;
};

} // namespace Torvane::Ui
