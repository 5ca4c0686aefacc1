/*
 * Sends pointer events for fingers, the wheel, the selected object and the back button, once per
 * Process call. Each finger has its own PointerEventData in `pointers`, which carries the pressed,
 * dragged and hovered objects from frame to frame until the finger lifts. ProcessTouch refreshes
 * that data and raycasts first, because the press, move and drag steps all read the hit stored in
 * it. Touches run before the wheel, the selected object and the back button, so those see what the
 * touch handlers changed.
 */
#include "engine/ui/events/PointerInputModule.h"

#include "engine/types/Register.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/input/Input.h"

#include <algorithm>

VANTREL_REGISTER(Engine::PointerInputModule)

namespace Engine {

namespace {

constexpr double DoubleClickSeconds = 0.3;

/// The nearest object that both `a` and `b` lie under (or are), or null.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    // Climbing from `a` makes the first match the nearest. Two separate trees, or a null argument,
    // end in null, which callers read as "go all the way to the root".
    for (Transform* at = a ? &a->GetTransform() : nullptr; at; at = at->Parent())
        if (b && b->GetTransform().IsChildOf(*at))
            return &at->GetSceneObject();
    return nullptr;
}

} // namespace

EventSystem* PointerInputModule::GetEventSystem() const { return GetComponent<EventSystem>(); }

const PointerEventData* PointerInputModule::FindPointerData(int pointerId) const {
    const auto found = pointers.find(pointerId);
    return found == pointers.end() ? nullptr : found->second.get();
}

// Creates the data at a finger's first use. The map owns it through a pointer, so the reference
// stays good while other fingers come and go, and ends with RemovePointerData for this id.
PointerEventData& PointerInputModule::GetPointerData(int pointerId) {
    auto& slot = pointers[pointerId];
    if (!slot) {
        slot = std::make_unique<PointerEventData>(GetEventSystem());
        slot->pointerId = pointerId;
    }
    return *slot;
}

void PointerInputModule::RemovePointerData(int pointerId) { pointers.erase(pointerId); }

void PointerInputModule::RaycastInto(PointerEventData& data) {
    if (EventSystem* system = GetEventSystem())
        system->RaycastAll(data, hits);
    // An empty hit list stores a blank result, so the hit of an earlier frame does not linger in
    // the data.
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void PointerInputModule::Process() {
    // Works on a copy of the list, so handlers run during the loop cannot disturb the iteration.
    const std::vector<Touch> touches = Input::Of(App()).State().Touches();
    for (const Touch& touch : touches)
        if (!touch.synthetic)
            ProcessTouch(touch);
    ProcessWheel();
    ProcessSelected();
    ProcessBack();
}

void PointerInputModule::ProcessTouch(const Touch& touch) {
    PointerEventData& data = GetPointerData(touch.fingerId);
    data.Reset();
    data.button = PointerButton::Left;
    // A finger that has just landed has no earlier position to measure from, so its delta is zero.
    data.delta = touch.phase == TouchPhase::Began ? glm::vec2(0) : touch.deltaPosition;
    data.position = touch.position;
    RaycastInto(data);
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    ProcessPress(data, touch.phase == TouchPhase::Began, released);
    // Release has already sent the exits and the end of drag. Removing the data leaves `data`
    // dangling, so the return must come before the move and drag steps.
    if (released) {
        RemovePointerData(touch.fingerId);
        return;
    }
    ProcessMove(data);
    ProcessDrag(data);
}

void PointerInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    SceneObject* current = data.pointerCurrentRaycast.object.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = glm::vec2(0);
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Drops the selection when the press lands outside the selected object's handler. This
        // comes before the down event, so that an object selected by its own OnPointerDown stays
        // selected.
        if (EventSystem* system = GetEventSystem();
            system && system->CurrentSelectedGameObject() &&
            ExecuteEvents::GetEventHandler<ISelectHandler>(current) != system->CurrentSelectedGameObject())
            system->SetSelectedGameObject(nullptr);
        HandlePointerExitAndEnter(data, current);
        SceneObject* pressedObject =
            ExecuteEvents::ExecuteHierarchy(current, data, &IPointerDownHandler::OnPointerDown);
        // An object that handles clicks but not presses must still be remembered here, or Release
        // would find no pressed object to match its click against.
        if (!pressedObject)
            pressedObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        const double now = App().GetTime().unscaledTime;
        const bool repeat = pressedObject && data.lastPress.Get() == pressedObject &&
                            now - data.clickTime < DoubleClickSeconds;
        data.clickCount = repeat ? data.clickCount + 1 : 1;
        data.clickTime = now;
        data.pointerPress = Ref<SceneObject>(pressedObject);
        data.rawPointerPress = Ref<SceneObject>(current);
        data.lastPress = Ref<SceneObject>(pressedObject);
        // The drag handler is looked up separately from the pressed one and may be another object,
        // such as a parent of a pressed button. It is told of a possible drag now, before the
        // finger has moved.
        data.pointerDrag = Ref<SceneObject>(ExecuteEvents::GetEventHandler<IDragHandler>(current));
        if (SceneObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute(*drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
    if (released)
        Release(data);
}

// Ends a press in a fixed order: up, then click or drop, then end of drag, then exits. The press
// and drag references are cleared only after the events that use them.
void PointerInputModule::Release(PointerEventData& data) {
    SceneObject* current = data.pointerCurrentRaycast.object.Get();
    if (SceneObject* pressed = data.pointerPress.Get())
        ExecuteEvents::Execute(*pressed, data, &IPointerUpHandler::OnPointerUp, true);
    // A click needs the finger to lift over the same click handler that was pressed. Sliding from
    // one button to another gives up on the first and no click on either. Drop is sent only when
    // there is no click and a drag has begun.
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    SceneObject* pressed = data.pointerPress.Get();
    if (pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute(*pressed, data, &IPointerClickHandler::OnPointerClick);
    else if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy(current, data, &IDropHandler::OnDrop);
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        ExecuteEvents::Execute(*drag, data, &IEndDragHandler::OnEndDrag, true);
    data.pointerDrag = nullptr;
    data.dragging = false;
    ExitAll(data);
}

void PointerInputModule::ExitAll(PointerEventData& data) {
    // Empties the list before any handler runs, so the loop walks a private copy. Objects that no
    // longer resolve are skipped.
    const std::vector<Ref<SceneObject>> hovered = std::exchange(data.hovered, {});
    for (const Ref<SceneObject>& object : hovered)
        if (SceneObject* target = object.Get())
            ExecuteEvents::Execute(*target, data, &IPointerExitHandler::OnPointerExit, true);
    data.pointerEnter = nullptr;
}

// Moves the hover from the old object to the new one and leaves shared ancestors alone. If A holds
// B and B holds C and D, going from C to D exits C and enters D, while A and B get nothing. A null
// `newEnter` exits everything.
void PointerInputModule::HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter) {
    SceneObject* old = data.pointerEnter.Get();
    // With no old object, which includes one whose reference no longer resolves, there is no chain
    // to climb. The `hovered` list still knows the ancestors, so ExitAll tells them, and the new
    // chain is then entered up to its root.
    if (!newEnter || !old) {
        ExitAll(data);
        if (!newEnter)
            return;
    } else if (old == newEnter) {
        return;
    }
    SceneObject* common = CommonRoot(data.pointerEnter.Get(), newEnter);
    for (Transform* at = old ? &old->GetTransform() : nullptr; at && &at->GetSceneObject() != common;
         at = at->Parent()) {
        SceneObject& object = at->GetSceneObject();
        ExecuteEvents::Execute(object, data, &IPointerExitHandler::OnPointerExit, true);
        std::erase_if(data.hovered, [&](const Ref<SceneObject>& h) { return h.Get() == &object; });
    }
    data.pointerEnter = Ref<SceneObject>(newEnter);
    // When the new object is itself an ancestor of the old one, it is the common root and this
    // loop ends at once: it was already entered.
    for (Transform* at = &newEnter->GetTransform(); at && &at->GetSceneObject() != common;
         at = at->Parent()) {
        data.hovered.emplace_back(at->GetSceneObject());
        ExecuteEvents::Execute(at->GetSceneObject(), data, &IPointerEnterHandler::OnPointerEnter);
    }
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.object.Get());
}

void PointerInputModule::ProcessDrag(PointerEventData& data) {
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving())
        return;
    const float threshold = GetEventSystem() ? GetEventSystem()->PixelDragThreshold() : 10.0f;
    const glm::vec2 moved = data.position - data.pressPosition;
    // Compares squares to spare a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and begins the drag. The distance is measured from the press position, so slow moves add
    // up.
    if (!data.dragging && (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold)) {
        ExecuteEvents::Execute(*drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    if (!data.dragging)
        return;
    // A drag taken over by another object ends the press: the pressed object gets its up event and
    // loses the click. Where both are the same object, the press stays and can still click on
    // release.
    if (SceneObject* pressed = data.pointerPress.Get(); pressed && pressed != drag) {
        ExecuteEvents::Execute(*pressed, data, &IPointerUpHandler::OnPointerUp, true);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again, because the handlers called above may have changed or destroyed the dragged
    // object.
    if (SceneObject* target = data.pointerDrag.Get())
        ExecuteEvents::Execute(*target, data, &IDragHandler::OnDrag);
}

void PointerInputModule::ProcessWheel() {
    InputState& input = Input::Of(App()).State();
    if (input.WheelSteps() == 0)
        return;
    // A temporary pointer that never enters `pointers`, so the wheel causes no enter, exit or
    // press. The steps turn into a pinch only when no object under the pointer takes the scroll.
    PointerEventData data(GetEventSystem());
    data.pointerId = -1;
    data.position = input.PointerPosition();
    data.scrollDelta = glm::vec2(0, input.WheelSteps());
    RaycastInto(data);
    SceneObject* current = data.pointerCurrentRaycast.object.Get();
    if (!ExecuteEvents::ExecuteHierarchy(current, data, &IScrollHandler::OnScroll))
        input.WheelPinch(data.position, input.WheelSteps());
}

// Tells the selected object once per frame that it is still selected; without an event system or a
// selection it does nothing.
void PointerInputModule::ProcessSelected() {
    EventSystem* system = GetEventSystem();
    SceneObject* selected = system ? system->CurrentSelectedGameObject() : nullptr;
    if (!selected)
        return;
    BaseEventData data(system);
    ExecuteEvents::Execute(*selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
}

void PointerInputModule::ProcessBack() {
    EventSystem* system = GetEventSystem();
    if (system && Input::Of(App()).State().BackPressed())
        system->Back.Invoke();
}

} // namespace Engine
