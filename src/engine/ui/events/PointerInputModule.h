#pragma once

#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/events/EventData.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {

class EventSystem;
struct Touch;

/// Turns the frame's touches into pointer events, beside an event system. A finger's press sends
/// enter (to the hit and its ancestors) before down; its release sends up, click, drop and end
/// of drag, then exit. Moving while pressed sends enter and exit as the finger crosses objects,
/// and a drag once it has moved past the threshold. The wheel scrolls what lies under the pointer,
/// and elsewhere becomes a pinch. Subclasses may add to each frame's processing.
class PointerInputModule : public UiBehaviour {
    VANTREL_TYPE(PointerInputModule, UiBehaviour)
public:
    /// One frame; the event system calls it.
    virtual void Process();

    /// The state of a pointer that is down, or null.
    [[nodiscard]] const PointerEventData* FindPointerData(int pointerId) const;
    [[nodiscard]] EventSystem* GetEventSystem() const;

protected:
    virtual void ProcessTouch(const Touch& touch);
    virtual void ProcessPress(PointerEventData& data, bool pressed, bool released);
    virtual void ProcessMove(PointerEventData& data);
    virtual void ProcessDrag(PointerEventData& data);
    virtual void ProcessWheel();
    void ProcessSelected();
    void ProcessBack();
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    PointerEventData& GetPointerData(int pointerId);
    void RemovePointerData(int pointerId);
    /// Raycasts at the data's position and stores the nearest hit in it.
    void RaycastInto(PointerEventData& data);

private:
    void Release(PointerEventData& data);
    void ExitAll(PointerEventData& data);

    std::map<int, std::unique_ptr<PointerEventData>> pointers;
    std::vector<RaycastResult> hits;
};

} // namespace Engine
