#pragma once

#include "engine/base/Event.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/events/EventData.h"

#include <vector>

namespace Engine {

/// Sends the pointer's events to the screen. Its input module (a component on the same object)
/// turns each frame's input into events; the system hits canvases from the highest sort order
/// down and keeps the selected object.
class EventSystem : public UiBehaviour {
    VANTREL_TYPE(EventSystem, UiBehaviour)
public:
    /// Pixels a press must move before it becomes a drag.
    [[nodiscard]] float PixelDragThreshold() const { return pixelDragThreshold; }
    void SetPixelDragThreshold(float value) { pixelDragThreshold = value; }

    /// All hits at the pointer, nearest first: canvases by sort order, then drawing order.
    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;
    /// Whether a pointer that is down is over something on the screen.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId) const;

    [[nodiscard]] SceneObject* CurrentSelectedGameObject() const { return selected.Get(); }
    /// Deselects the present object and selects `object` (or nothing).
    void SetSelectedGameObject(SceneObject* object);

    /// The back key (escape on a desktop) was pressed.
    Event<> Back;

    /// One frame of input; the toolkit calls it at the input stage.
    void Process();

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Describe(TypeBuilder<EventSystem>& type);
    /// Puts the hits of one root's raycasters, from `first` on, in drawing order, each object once.
    static void MergeNestedHits(std::vector<RaycastResult>& results, std::size_t first);

    float pixelDragThreshold = 10;
    Ref<SceneObject> selected;
    bool selecting = false;
};

} // namespace Engine
