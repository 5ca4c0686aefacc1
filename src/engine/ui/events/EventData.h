#pragma once

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine {

class EventSystem;
class Raycaster;
struct Camera;

/// What a press hit: the object, the raycaster that found it and where it lies in the drawing
/// order (canvas sort order, then depth; higher is nearer).
struct RaycastResult {
    Ref<SceneObject> object;
    Raycaster* module = nullptr;
    int sortingOrder = 0;
    int depth = 0;
    float distance = 0;
    glm::vec2 screenPosition{0};
    glm::vec3 worldPosition{0};

    [[nodiscard]] bool IsValid() const { return object && module; }
};

/// The data every event carries. A handler may mark it used.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    [[nodiscard]] EventSystem* GetEventSystem() const { return eventSystem; }
    [[nodiscard]] bool Used() const { return used; }
    void Use() { used = true; }
    void Reset() { used = false; }

private:
    EventSystem* eventSystem;
    bool used = false;
};

enum class PointerButton : std::uint8_t { Left, Right, Middle };

/// One pointer's state as events go out: where it is and was pressed, what it is over, what took
/// its press and its drag. Pointer ids are finger ids; the mouse is finger 0.
class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    /// Wheel movement: y is steps up.
    glm::vec2 scrollDelta{0};
    Ref<SceneObject> pointerEnter;
    /// The object that took the press: the first upward from the hit with a down handler, else
    /// with a click handler.
    Ref<SceneObject> pointerPress;
    /// The object that was hit at the press.
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> lastPress;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The objects the pointer is over, from the hit upward.
    std::vector<Ref<SceneObject>> hovered;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = -1;

    [[nodiscard]] bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    /// The camera of the canvas that was hit, for converting the position.
    [[nodiscard]] const Camera* EnterEventCamera() const;
    [[nodiscard]] const Camera* PressEventCamera() const;
};

} // namespace Engine
