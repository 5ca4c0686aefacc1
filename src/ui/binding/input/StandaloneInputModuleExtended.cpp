/*
 * Recognises taps by pairing each pointer's press with its release. ProcessPress records what lay
 * under the pointer when it went down, and on release compares that with what lies under it now,
 * before passing the event on to the base module. Pending presses wait in uiInteractionTouches,
 * matched by pointer id.
 */
#include "ui/binding/input/StandaloneInputModuleExtended.h"

#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventData.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::StandaloneInputModuleExtended)

namespace Torvane::Ui {

StandaloneInputModuleExtended::TouchedObjectInfo
StandaloneInputModuleExtended::PressedObjectInfo(Engine::SceneObject* touched) {
    if (!touched)
        return {};
    const auto* button = touched->GetComponentInParent<Engine::Button>(true);
    return {touched, button ? &button->GetSceneObject() : nullptr};
}

void StandaloneInputModuleExtended::ProcessPress(Engine::PointerEventData& data, bool pressed,
                                                 bool released) {
    // Taps are judged on the hits of this frame, before the press and release are delivered.
    if (pressed)
        TouchDown(data);
    // A press and release in the same frame still make a tap, because the record is added just
    // before it is looked up.
    if (released)
        TouchUp(data);
    Engine::PointerInputModule::ProcessPress(data, pressed, released);
}

void StandaloneInputModuleExtended::TouchDown(const Engine::PointerEventData& data) {
    uiInteractionTouches.push_back(
        {PressedObjectInfo(data.pointerCurrentRaycast.object.Get()), data.pointerId});
}

void StandaloneInputModuleExtended::TouchUp(const Engine::PointerEventData& data) {
    const TouchedObjectInfo up = PressedObjectInfo(data.pointerCurrentRaycast.object.Get());
    const auto record =
        std::find_if(uiInteractionTouches.begin(), uiInteractionTouches.end(),
                     [&](const TouchUiInteractionInfo& each) { return each.touchId == data.pointerId; });
    // A release without a recorded press is ignored.
    if (record == uiInteractionTouches.end())
        return;
    // The record is copied out first, since erasing it invalidates the iterator.
    const TouchedObjectInfo down = record->OnTouchDownUiObject;
    uiInteractionTouches.erase(record);
    // Going down on a button's label and lifting on its icon is valid, as both lead to the same
    // button. IsPressable is needed because two unrelated objects without a button would otherwise
    // match through their equal null buttons. A press that hit nothing is never valid.
    const bool valid = down.HasObject() &&
                       (down.touchedObject == up.touchedObject ||
                        (down.IsPressable() && down.relatedPressableObject == up.relatedPressableObject));
    const Engine::SceneObject* lifted = up.touchedObject.Get();
    // Listeners receive the object under the lift, which may differ from the one pressed.
    if (valid && !(lifted && lifted->CompareTag(InvisibleUiTag)) && !validTapOnUiObjectEvent.Empty())
        validTapOnUiObjectEvent.Invoke(up);
}

} // namespace Torvane::Ui
