#pragma once

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/events/PointerInputModule.h"

#include <vector>

namespace Torvane::Ui {

/// The UI's input module, which also tells what the player really tapped: a touch that is lifted
/// over the object it went down on, or over another part of the same button, is a valid tap and
/// raises `validTapOnUiObjectEvent`, unless the object under the lift is tagged "InvisibleUI".
class StandaloneInputModuleExtended : public Engine::PointerInputModule {
    VANTREL_TYPE(StandaloneInputModuleExtended, Engine::PointerInputModule)
public:
    static constexpr const char* InvisibleUiTag = "InvisibleUI";

    /// What a pointer was over: the object hit, and the object of the button on it or on its
    /// nearest ancestor that has one.
    struct TouchedObjectInfo {
        TouchedObjectInfo() = default;
        TouchedObjectInfo(Engine::SceneObject* touched, Engine::SceneObject* related)
            : touchedObject(touched), relatedPressableObject(related) {}
        [[nodiscard]] bool IsPressable() const { return static_cast<bool>(relatedPressableObject); }
        [[nodiscard]] bool HasObject() const { return static_cast<bool>(touchedObject); }

        Engine::Ref<Engine::SceneObject> touchedObject;
        Engine::Ref<Engine::SceneObject> relatedPressableObject;
    };
    /// A pointer that went down and has not been lifted yet.
    struct TouchUiInteractionInfo {
        TouchedObjectInfo OnTouchDownUiObject;
        int touchId = 0;
    };

    /// The pressed-object information of a hit object (none: nothing was hit).
    [[nodiscard]] static TouchedObjectInfo PressedObjectInfo(Engine::SceneObject* touched);
    [[nodiscard]] const std::vector<TouchUiInteractionInfo>& Touches() const { return uiInteractionTouches; }

    Engine::Event<const TouchedObjectInfo&> validTapOnUiObjectEvent;

protected:
    void ProcessPress(Engine::PointerEventData& data, bool pressed, bool released) override;

private:
    void TouchDown(const Engine::PointerEventData& data);
    void TouchUp(const Engine::PointerEventData& data);

    std::vector<TouchUiInteractionInfo> uiInteractionTouches;
};

} // namespace Torvane::Ui
