/*
 * Keeps the number held by a slider or scrollbar in step with the anchors of its rectangles. A
 * drag becomes a position along a container, is flipped for reversed directions and goes to Set,
 * which limits it, stores it, redraws and, if asked, reports the change. Both classes share the
 * direction helpers but drag differently: a slider's value goes straight to the pointer, while a
 * scrollbar's handle keeps the point at which it was grabbed.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/math/Mathf.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/EventData.h"

#include <cmath>

VANTREL_ENUM(Engine::SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
VANTREL_REGISTER(Engine::Slider)
VANTREL_REGISTER(Engine::Scrollbar)

namespace Engine {

namespace {

Axis AxisOf(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft
               ? Axis::Horizontal
               : Axis::Vertical;
}

bool IsReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

/// Where the pointer lies along the container, 0 to 1 from its start; none when it cannot tell.
std::optional<float> Along(const RectTransform& container, const PointerEventData& data, Axis axis,
                           glm::vec2 shift) {
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(container, data.position,
                                                                                data.PressEventCamera());
    const Rect area = container.GetRect();
    const int i = Index(axis);
    if (!local || area.Size()[i] <= 0)
        return std::nullopt;
    // In a container that starts at -50 and is 200 long, a local point of 0 gives (0 + 50) / 200 =
    // 0.25; points beyond the ends give 0 or 1.
    return Mathf::Clamp01((((*local) - shift)[i] - area.Min()[i]) / area.Size()[i]);
}

} // namespace

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value);
}

Axis Slider::SlideAxis() const { return AxisOf(direction); }
bool Slider::Reversed() const { return IsReversed(direction); }

float Slider::ClampValue(float input) const {
    // The limits are put in order first because std::clamp requires its low bound not to exceed
    // its high one; the minimum may thus lie above the maximum.
    float result = std::clamp(input, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        result = std::round(result);
    return result;
}

void Slider::Set(float input, bool notify) {
    const float clamped = ClampValue(input);
    // Compared after limiting, so dragging on past an end neither redraws nor reports.
    if (clamped == value)
        return;
    value = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value);
}

void Slider::SetMinValue(float input) {
    if (input == minValue)
        return;
    minValue = input;
    Set(value, true);
    // Set returns early when the value still fits, yet its place has shifted: with value 5 and
    // maximum 10, lowering the minimum from 0 to -10 moves the handle from 0.5 to 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float input) {
    if (input == maxValue)
        return;
    maxValue = input;
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool input) {
    if (input == wholeNumbers)
        return;
    wholeNumbers = input;
    Set(value, true);
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return minValue == maxValue ? 0 : Mathf::InverseLerp(minValue, maxValue, value);
}

// Input beyond 0 to 1 is extrapolated and then limited by Set: on a range of 0 to 10, 1.5 becomes
// 15 and is stored as 10.
void Slider::SetNormalizedValue(float input) { SetValue(Mathf::LerpUnclamped(minValue, maxValue, input)); }

void Slider::SetDirection(SlideDirection input) {
    if (input == direction)
        return;
    direction = input;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int i = Index(SlideAxis());
    const float at = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        // The fill is reset to span its parent on the other axis, while the handle below keeps its
        // own anchors there. Reversed at 0.25, the fill covers 0.75 to 1 and the handle sits at
        // 0.75.
        glm::vec2 min(0), max(1);
        if (Reversed())
            min[i] = 1 - at;
        else
            max[i] = at;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
        min[i] = max[i] = Reversed() ? 1 - at : at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    const RectTransform* handle = handleRect.Get();
    const RectTransform* fill = fillRect.Get();
    // Anchors are fractions of the parent, so the pointer is measured against the parent of the
    // handle, or else of the fill; this makes the drawn position match the pointer. With neither,
    // the slider's own rectangle serves.
    const RectTransform* container = handle && handle->ParentRect() ? handle->ParentRect()
                                     : fill && fill->ParentRect()   ? fill->ParentRect()
                                                                    : GetRectTransform();
    if (!container)
        return;
    if (const auto along = Along(*container, data, SlideAxis(), glm::vec2(0)))
        SetNormalizedValue(Reversed() ? 1 - *along : *along);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left && IsLive() && IsInteractable())
        UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsLive() && IsInteractable())
        UpdateDrag(data);
}

// Without the threshold a drag need not first cover a minimum distance, so small adjustments
// count.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // Assigned directly and not through Set, so bringing the value into range here raises no
    // onValueChanged.
    value = ClampValue(value);
    UpdateVisuals();
}

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
    type.Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("numberOfSteps", &Scrollbar::steps);
}

Axis Scrollbar::SlideAxis() const { return AxisOf(direction); }
bool Scrollbar::Reversed() const { return IsReversed(direction); }

void Scrollbar::Set(float input, bool notify) {
    float clamped = Mathf::Clamp01(input);
    // With 5 steps the value snaps to quarters: 0.6 * 4 = 2.4 rounds to 2, giving 0.5. A single
    // step is left out, as it would divide by zero.
    if (steps > 1)
        clamped = std::round(clamped * static_cast<float>(steps - 1)) / static_cast<float>(steps - 1);
    if (clamped == value)
        return;
    value = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value);
}

void Scrollbar::SetSize(float input) {
    input = Mathf::Clamp01(input);
    if (input == size)
        return;
    size = input;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int input) {
    if (input == steps)
        return;
    steps = input;
    Set(value, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(SlideDirection input) {
    if (input == direction)
        return;
    direction = input;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle)
        return;
    const int i = Index(SlideAxis());
    // The start moves only over the part of the bar the handle leaves free, so at value 1 the
    // handle ends flush with the bar. With size 0.2, value 0.5 covers 0.4 to 0.6; reversed, value
    // 0.25 covers 0.6 to 0.8.
    const float start = (1 - size) * (Reversed() ? 1 - value : value);
    glm::vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
    min[i] = start;
    max[i] = start + size;
    handle->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
    // Stays zero when the press was outside the handle, which makes OnDrag centre the handle on
    // the pointer.
    grabOffset = glm::vec2(0);
    const RectTransform* handle = handleRect.Get();
    if (!handle || !RectTransformUtility::RectangleContainsScreenPoint(*handle, data.pressPosition,
                                                                       data.PressEventCamera()))
        return;
    // Taken at the press position, because the pointer may have moved on by the time the drag
    // begins.
    if (const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *handle, data.pressPosition, data.PressEventCamera()))
        grabOffset = *local - handle->GetRect().Centre();
}

void Scrollbar::OnDrag(PointerEventData& data) {
    const RectTransform* handle = handleRect.Get();
    const RectTransform* container = handle ? handle->ParentRect() : nullptr;
    if (data.button != PointerButton::Left || !container || !IsInteractable())
        return;
    const int i = Index(SlideAxis());
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, data.position,
                                                                                data.PressEventCamera());
    if (!local)
        return;
    const Rect area = container->GetRect();
    const float travel = area.Size()[i] * (1 - size);
    // A handle as long as the bar has no room to move, and the division below needs a positive
    // travel.
    if (travel <= 0)
        return;
    // Half the handle's length turns its centre into its start. On a bar from 0 to 200 with size
    // 0.2, the travel is 160; a pointer at 100 with no grab offset gives 100 - 20 = 80, and 80 /
    // 160 = 0.5.
    const float handleStart = ((*local) - grabOffset)[i] - area.Min()[i] - area.Size()[i] * size * 0.5f;
    const float at = Mathf::Clamp01(handleStart / travel);
    SetValue(Reversed() ? 1 - at : at);
}

void Scrollbar::OnEnabled() {
    Selectable::OnEnabled();
    UpdateVisuals();
}

} // namespace Engine
