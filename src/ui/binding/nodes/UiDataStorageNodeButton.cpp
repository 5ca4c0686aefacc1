/*
 * Carries out a button's press and tells the type builder which fields the audio clip,
 * interactable and button nodes have. A press first claims the frame's single touch through the UI
 * manager, then sends the shared clip, the vibration and the button sound, and calls the handlers
 * last, so the feedback has gone out even when a handler throws. Sounds and the fallback
 * notification travel through the manager; without one, the vibration and the handlers still run.
 * Down and up events go straight to their own handlers, outside that sequence.
 */
#include "ui/binding/nodes/UiDataStorageNodeButton.h"

#include "data/device/HapticFeedback.h"
#include "engine/types/Register.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeAudioClip)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeInteractable)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeButtonAnimationValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeButton)
VANTREL_ENUM(Torvane::Ui::UiButtonAnimation, None, LightClick)
VANTREL_ENUM(Torvane::Ui::UiButtonHapticMode, None, Selection, LightImpact, MediumImpact, HeavyImpact,
             SuccessNotification, WarningNotification, ErrorNotification)
VANTREL_ENUM(Torvane::Ui::UiButtonBackButtonMode, None, Back, BackOnly)

namespace Torvane::Ui {

void UiDataStorageNodeAudioClip::Describe(Engine::TypeBuilder<UiDataStorageNodeAudioClip>& type) {
    type.Field("clipName", &UiDataStorageNodeAudioClip::clipName)
        .Field("volume", &UiDataStorageNodeAudioClip::volume)
        .Field("spatialBlend", &UiDataStorageNodeAudioClip::spatialBlend)
        .Field("audioMixer", &UiDataStorageNodeAudioClip::audioMixer)
        .Field("audioMixerGroup", &UiDataStorageNodeAudioClip::audioMixerGroup);
}

// Built from the node's current fields on each call, so a changed volume or mixer takes effect
// with the next sound.
AudioClipProperties UiDataStorageNodeAudioClip::Properties() const {
    AudioClipProperties properties(clipName, spatialBlend, false);
    properties.volume = volume;
    properties.audioMixer = audioMixer;
    properties.audioMixerGroup = audioMixerGroup;
    return properties;
}

void UiDataStorageNodeAudioClip::PlayFlat(UiManager& manager) {
    // Must come before the call to Properties(), which reads this field. A clip whose blend was 1
    // is then also sent with 0 by later button presses that use it.
    spatialBlend = 0;
    manager.Trigger(NotificationPlayAudioClip(Properties(), nullptr, 0));
}

void UiDataStorageNodeInteractable::Describe(Engine::TypeBuilder<UiDataStorageNodeInteractable>& type) {
    type.Field("pressEnabled", &UiDataStorageNodeInteractable::pressEnabled)
        .Field("colour", &UiDataStorageNodeInteractable::colour)
        .Field("material", &UiDataStorageNodeInteractable::material)
        .Field("textMaterial", &UiDataStorageNodeInteractable::textMaterial)
        .Field("disabledColour", &UiDataStorageNodeInteractable::disabledColour)
        .Field("disabledMaterial", &UiDataStorageNodeInteractable::disabledMaterial)
        .Field("disabledTextMaterial", &UiDataStorageNodeInteractable::disabledTextMaterial);
}

// The handler events are left out, as game code adds those at run time.
void UiDataStorageNodeButton::Describe(Engine::TypeBuilder<UiDataStorageNodeButton>& type) {
    type.Field("animation", &UiDataStorageNodeButton::animation)
        .Field("singleTouch", &UiDataStorageNodeButton::singleTouch)
        .Field("yesAudio", &UiDataStorageNodeButton::yesAudio)
        .Field("hapticMode", &UiDataStorageNodeButton::hapticMode)
        .Field("pressedSound", &UiDataStorageNodeButton::pressedSound)
        .Field("backButtonMode", &UiDataStorageNodeButton::backButtonMode)
        .Field("holdDuration", &UiDataStorageNodeButton::holdDuration);
}

void UiDataStorageNodeButton::TriggerHaptic() const {
    using Impact = HapticFeedback::ImpactStyle;
    using Kind = HapticFeedback::NotificationType;
    // There is no default case: a mode added to the enum without a case here would not vibrate.
    switch (hapticMode) {
    case HapticMode::None:
        return;
    case HapticMode::Selection:
        return HapticFeedback::SelectionVibrate();
    case HapticMode::LightImpact:
        return HapticFeedback::ImpactVibrate(Impact::Light);
    case HapticMode::MediumImpact:
        return HapticFeedback::ImpactVibrate(Impact::Medium);
    case HapticMode::HeavyImpact:
        return HapticFeedback::ImpactVibrate(Impact::Heavy);
    case HapticMode::SuccessNotification:
        return HapticFeedback::NotificationVibrate(Kind::Success);
    case HapticMode::WarningNotification:
        return HapticFeedback::NotificationVibrate(Kind::Warning);
    case HapticMode::ErrorNotification:
        return HapticFeedback::NotificationVibrate(Kind::Error);
    }
}

void UiDataStorageNodeButton::OnPressed(const Engine::PointerEventData* data) {
    UiManager* manager = Manager();
    // A button without singleTouch does not ask, so it leaves the frame's claim to others; without
    // a manager there is nothing to ask and the press goes on. Of two single-touch buttons pressed
    // in one frame, the second returns here, before its sound and handlers.
    if (singleTouch && manager && !manager->AcquireSingleTouch())
        return;
    try {
        // This clip does not replace pressedSound: a button that has both sends both.
        if (const UiDataStorageNodeAudioClip* clip = yesAudio.Get(); clip && manager)
            manager->Trigger(NotificationPlayAudioClip(clip->Properties(), nullptr, 0));
        TriggerHaptic();
        if (manager)
            manager->TriggerSound(pressedSound, Identifier());
        // Read before the handlers run, because a handler may clear the lists, for instance
        // through ClearAllActions. Tested afterwards, a press already handled would look unhandled
        // and be posted as well.
        const bool handled = !pressedAction.Empty() || !pressedActionShared.Empty();
        if (!pressedAction.Empty())
            pressedAction.Invoke();
        if (!pressedActionShared.Empty())
            pressedActionShared.Invoke(*this);
        // These handlers get the pointer as it came, so they must expect null. A throw from an
        // earlier handler skips both this call and the notification.
        if (!pressedActionWithData.Empty())
            pressedActionWithData.Invoke(data);
        else if (!handled && manager)
            manager->Trigger(UiButtonNotification(*this));
    } catch (...) {
        // A throwing handler ends this press and nothing else: a press must never break the frame.
    }
}

void UiDataStorageNodeButton::OnPressedDown(const Engine::PointerEventData* data) {
    pressedDownAction.Invoke();
    // This event passes a reference, which cannot be null, so a call without a pointer reaches the
    // plain handlers alone.
    if (data)
        pressedDownActionWithData.Invoke(*data);
}

void UiDataStorageNodeButton::OnPressedUp(const Engine::PointerEventData* data) {
    pressedUpAction.Invoke();
    if (data)
        pressedUpActionWithData.Invoke(*data);
}

// With these three lists empty, the next press is posted as a UiButtonNotification if there is a
// manager; its sound and vibration stay.
void UiDataStorageNodeButton::ClearPressedActionList() {
    pressedAction.Clear();
    pressedActionShared.Clear();
    pressedActionWithData.Clear();
}

void UiDataStorageNodeButton::ClearPressedDownActionList() {
    pressedDownAction.Clear();
    pressedDownActionWithData.Clear();
}

void UiDataStorageNodeButton::ClearPressedUpActionList() {
    pressedUpAction.Clear();
    pressedUpActionWithData.Clear();
}

void UiDataStorageNodeButton::ClearAllActions() {
    ClearPressedActionList();
    ClearHeldActionList();
    ClearPressedDownActionList();
    ClearPressedUpActionList();
}

} // namespace Torvane::Ui
