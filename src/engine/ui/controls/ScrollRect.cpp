/*
 * Moves a content rectangle behind a viewport by drag, wheel, scrollbar or call. UpdateBounds
 * measures both rectangles in the viewport's local space, and CalculateOffset works from that
 * measurement, so the bounds must be fresh before it is called. Input handlers place the content
 * at once; LateUpdate then adds the glide and the spring back, measures the drag speed, and
 * reports any change to the scrollbars and onValueChanged. Velocity is in units per second and is
 * shared by all these paths.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/RectTransformUtility.h"
#include "engine/ui/events/EventData.h"

#include <cmath>
#include <limits>

VANTREL_ENUM(Engine::ScrollRect::MovementType, Unrestricted, Elastic, Clamped)
VANTREL_REGISTER(Engine::ScrollRect)

namespace Engine {

namespace {

constexpr float StopSpeed = 1; // units per second below which gliding ends

/// How far content pulled `over` units past its end actually moves: less and less as it goes.
float RubberDelta(float over, float viewSize) {
    // The result nears viewSize but never reaches it. In a view of 400, content pulled 100 past
    // its end moves 400 * (1 - 1 / 1.1375), about 48.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(over);
}

bool Moved(const Rect& a, const Rect& b) { return a != b; }

} // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

RectTransform* ScrollRect::Content() const { return content.Get(); }
void ScrollRect::SetContent(RectTransform* value) { content = Ref<RectTransform>(value); }
// Without a viewport of its own, the object's own rectangle is the view.
RectTransform* ScrollRect::Viewport() const { return viewport ? viewport.Get() : GetRectTransform(); }
void ScrollRect::SetViewport(RectTransform* value) { viewport = Ref<RectTransform>(value); }

void ScrollRect::SetHorizontalScrollbar(Scrollbar* value) {
    horizontalScrollbar = Ref<Scrollbar>(value);
    if (value)
        value->onValueChanged.Subscribe(Token(),
                                        [this](float v) { SetNormalizedPositionOn(v, Axis::Horizontal); });
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* value) {
    verticalScrollbar = Ref<Scrollbar>(value);
    if (value)
        value->onValueChanged.Subscribe(Token(),
                                        [this](float v) { SetNormalizedPositionOn(v, Axis::Vertical); });
}

glm::vec2 ScrollRect::ContentPosition() const { return content ? content->AnchoredPosition() : glm::vec2(0); }

void ScrollRect::UpdateBounds() {
    RectTransform* view = Viewport();
    if (!view)
        return;
    viewBounds = view->GetRect();
    if (!content) {
        // With no content the bounds equal the view, so there is no range to scroll and no offset
        // to correct.
        contentBounds = viewBounds;
        return;
    }
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    // Going through world corners takes in the content's own scale and rotation. The bounds are
    // the upright box around the four corners.
    for (const glm::vec3& corner : content->GetWorldCorners()) {
        const glm::vec2 local(view->InverseTransformPoint(corner));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    // Content smaller than the view counts as filling it, placed by the content's pivot.
    const glm::vec2 excess = viewBounds.Size() - (high - low);
    // Content 100 high in a view of 400 has an excess of 300. With a pivot y of 1 all of it is
    // added below, so the content rests at the top; with 0.5, 150 goes on each side.
    for (int i = 0; i < 2; ++i)
        if (excess[i] > 0) {
            low[i] -= excess[i] * content->Pivot()[i];
            high[i] += excess[i] * (1 - content->Pivot()[i]);
        }
    contentBounds = Rect::MinMax(low, high);
}

// Finds the move that would bring the content back over the view after it has shifted by delta.
// The result is zero on an axis that is in range or does not scroll.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movementType == MovementType::Unrestricted)
        return offset;
    const bool scrolls[] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!scrolls[i])
            continue;
        const float min = contentBounds.Min()[i] + delta[i], max = contentBounds.Max()[i] + delta[i];
        const float minOffset = viewBounds.Min()[i] - min, maxOffset = viewBounds.Max()[i] - max;
        // A view from 0 to 400 and content from 0 to 1000 shifted by 50 leave a gap of 50 at the
        // low end, so the offset is -50. UpdateBounds makes the content at least as large as the
        // view, so both ends cannot gape at once.
        if (minOffset < -0.001f)
            offset[i] = minOffset;
        else if (maxOffset > 0.001f)
            offset[i] = maxOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    if (!content)
        return;
    const glm::vec2 current = content->AnchoredPosition();
    // An axis that does not scroll keeps its position, whatever the caller worked out for it.
    if (!horizontal)
        position.x = current.x;
    if (!vertical)
        position.y = current.y;
    if (position == current)
        return;
    content->SetAnchoredPosition(position);
    // The bounds follow the move at once, so a later CalculateOffset starts from where the content
    // now is.
    UpdateBounds();
}

float ScrollRect::NormalizedOn(Axis axis) {
    UpdateBounds();
    const int i = Index(axis);
    const float range = contentBounds.Size()[i] - viewBounds.Size()[i];
    // No range: nothing to scroll, so no division by it.
    if (range <= 0)
        return viewBounds.Min()[i] > contentBounds.Min()[i] ? 1.0f : 0.0f;
    // 0 means the left or bottom edges meet, 1 the right or top edges. Content from -150 to 850 in
    // a view from 0 to 400 gives 150 / 600 = 0.25. Content pulled past an end gives a value
    // outside 0 to 1.
    return (viewBounds.Min()[i] - contentBounds.Min()[i]) / range;
}

float ScrollRect::HorizontalNormalizedPosition() { return NormalizedOn(Axis::Horizontal); }
float ScrollRect::VerticalNormalizedPosition() { return NormalizedOn(Axis::Vertical); }
glm::vec2 ScrollRect::NormalizedPosition() {
    return {NormalizedOn(Axis::Horizontal), NormalizedOn(Axis::Vertical)};
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPositionOn(value.x, Axis::Horizontal);
    SetNormalizedPositionOn(value.y, Axis::Vertical);
}

void ScrollRect::SetNormalizedPositionOn(float value, Axis axis) {
    if (!content)
        return;
    UpdateBounds();
    const int i = Index(axis);
    const float hidden = contentBounds.Size()[i] - viewBounds.Size()[i];
    // The reverse of NormalizedOn: with 600 hidden, a value of 0.25 puts the content's low edge
    // 150 below the view's.
    const float wantedMin = viewBounds.Min()[i] - value * hidden;
    glm::vec2 position = content->AnchoredPosition();
    const float moved = position[i] + wantedMin - contentBounds.Min()[i];
    // A difference this small is ignored, so such a call neither moves the content nor stops a
    // glide.
    if (std::abs(moved - position[i]) > 0.01f) {
        position[i] = moved;
        content->SetAnchoredPosition(position);
        velocity[i] = 0;
        UpdateBounds();
    }
}

// Scrolls by the least amount that brings the element into view. One from 350 to 450 in a view
// from 0 to 400 moves the content by -50, and one already inside moves nothing.
void ScrollRect::RevealChild(const RectTransform& element) {
    RectTransform* view = Viewport();
    if (!content || !view)
        return;
    UpdateBounds();
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : element.GetWorldCorners()) {
        const glm::vec2 local(view->InverseTransformPoint(corner));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    glm::vec2 delta(0);
    const bool scrolls[] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
        if (!scrolls[i])
            continue;
        const float viewLow = viewBounds.Min()[i], viewHigh = viewBounds.Max()[i];
        // What does not fit shows its start: a list reads from the left and from the top.
        if (high[i] - low[i] > viewHigh - viewLow)
            delta[i] = i == 0 ? viewLow - low[i] : viewHigh - high[i];
        else if (low[i] < viewLow)
            delta[i] = viewLow - low[i];
        else if (high[i] > viewHigh)
            delta[i] = viewHigh - high[i];
    }
    glm::vec2 position = ContentPosition() + delta;
    // An element near an end could pull the content off its edge, so the move is held to the
    // content's range.
    if (movementType != MovementType::Unrestricted)
        position += CalculateOffset(position - ContentPosition());
    // A glide still under way would carry the element out of view again.
    velocity = glm::vec2(0);
    SetContentAnchoredPosition(position);
}

bool ScrollRect::ScrollingNeeded(Axis axis) {
    UpdateBounds();
    const int i = Index(axis);
    // Content smaller than the view was widened to its size by UpdateBounds, so it never counts.
    // The margin absorbs rounding.
    return contentBounds.Size()[i] > viewBounds.Size()[i] + 0.01f;
}

bool ScrollRect::HorizontalScrollingNeeded() { return ScrollingNeeded(Axis::Horizontal); }
bool ScrollRect::VerticalScrollingNeeded() { return ScrollingNeeded(Axis::Vertical); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    // A press alone halts a glide, before it is known whether a drag will follow.
    if (data.button == PointerButton::Left)
        velocity = glm::vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = Viewport();
    if (data.button != PointerButton::Left || !IsLive() || !view)
        return;
    UpdateBounds();
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position,
                                                                                data.PressEventCamera());
    // The pointer is measured in the viewport's space, which stays still while the content moves
    // under it.
    pointerStart = local.value_or(glm::vec2(0));
    contentStart = ContentPosition();
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = Viewport();
    if (!dragging || data.button != PointerButton::Left || !IsLive() || !view)
        return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position,
                                                                                data.PressEventCamera());
    if (!local)
        return;
    UpdateBounds();
    // The position comes from the start of the drag, not from the last step. The rubber band's
    // shortening therefore does not add up, and the content is back under the pointer once it is
    // in range.
    glm::vec2 position = contentStart + (*local - pointerStart);
    // The bounds describe the content where it is now, so the offset is asked for the move from
    // there, not from contentStart.
    const glm::vec2 offset = CalculateOffset(position - ContentPosition());
    position += offset;
    if (movementType == MovementType::Elastic)
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0)
                position[i] -= RubberDelta(offset[i], viewBounds.Size()[i]);
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    // The velocity stays as it is, for LateUpdate to glide on.
    if (data.button == PointerButton::Left)
        dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    if (!IsLive())
        return;
    UpdateBounds();
    glm::vec2 delta = data.scrollDelta;
    delta.y = -delta.y; // a step up shows what lies above: the content moves down
    // A view that scrolls one way takes the stronger wheel axis for it, so a plain vertical wheel
    // also moves a horizontal list.
    if (vertical && !horizontal && std::abs(delta.x) > std::abs(delta.y))
        delta.y = delta.x;
    if (horizontal && !vertical && std::abs(delta.y) > std::abs(delta.x))
        delta.x = delta.y;
    glm::vec2 position = ContentPosition() + delta * scrollSensitivity;
    // Only Clamped is held here. An Elastic view may go past its end and is drawn back by
    // LateUpdate.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - ContentPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content)
        return;
    UpdateBounds();
    const float dt = static_cast<float>(App().GetTime().unscaledDeltaTime);
    // With no further move, this is how far the content lies out of range at present.
    const glm::vec2 offset = CalculateOffset(glm::vec2(0));
    if (!dragging && dt > 0 && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
        glm::vec2 position = ContentPosition();
        for (int i = 0; i < 2; ++i) {
            if (movementType == MovementType::Elastic && offset[i] != 0) {
                float speed = velocity[i];
                // Out of range, the spring takes the place of the glide. It starts from the
                // present velocity, so a fling past the end slows and returns without a jump.
                position[i] = Mathf::SmoothDamp(position[i], position[i] + offset[i], speed, elasticity, dt);
                velocity[i] = std::abs(speed) < StopSpeed ? 0 : speed;
            } else if (inertia) {
                // The rate is the share of speed left after one second, so the glide does not
                // depend on the frame rate: 0.1 leaves a tenth.
                velocity[i] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[i]) < StopSpeed)
                    velocity[i] = 0;
                position[i] += velocity[i] * dt;
            } else {
                velocity[i] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - ContentPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        // Must run before previousPosition is renewed below, or the measured speed would be zero.
        const glm::vec2 measured = (ContentPosition() - previousPosition) / dt;
        // Blends the new measurement in, so that one uneven frame does not decide the release
        // speed. A frame of 0.02 s moves the velocity a fifth of the way, and one of 0.1 s or more
        // replaces it.
        velocity = velocity + (measured - velocity) * std::min(1.0f, dt * 10);
    }
    if (!hasPrevious || Moved(viewBounds, previousView) || Moved(contentBounds, previousContent) ||
        ContentPosition() != previousPosition) {
        const glm::vec2 normalised = NormalizedPosition();
        UpdateScrollbars(normalised);
        // The first pass after enabling only sets the scrollbars and records the state; there is
        // no earlier state to have changed from.
        if (hasPrevious)
            onValueChanged.Invoke(normalised);
        previousView = viewBounds;
        previousContent = contentBounds;
        previousPosition = ContentPosition();
        hasPrevious = true;
    }
}

void ScrollRect::UpdateScrollbars(glm::vec2 position) {
    // The share of the content in view sizes the handle: 400 of 1000 gives 0.4. The small floor
    // avoids a division by zero for empty content.
    const glm::vec2 shown = glm::clamp(viewBounds.Size() / glm::max(contentBounds.Size(), glm::vec2(1e-3f)),
                                       glm::vec2(0), glm::vec2(1));
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        bar->SetSize(shown.x);
        // Set silently, because a change reported by the bar would come back through
        // SetNormalizedPositionOn and could stop the glide.
        bar->SetValueWithoutNotify(position.x);
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->SetSize(shown.y);
        bar->SetValueWithoutNotify(position.y);
    }
}

void ScrollRect::OnCreated() {
    UiBehaviour::OnCreated();
    // Scrollbars that were set as described fields have not been through the setters, which is
    // where the view subscribes to them.
    SetHorizontalScrollbar(horizontalScrollbar.Get());
    SetVerticalScrollbar(verticalScrollbar.Get());
}

// Makes the next LateUpdate bring the scrollbars up to date without raising onValueChanged.
void ScrollRect::OnEnabled() { hasPrevious = false; }

void ScrollRect::OnDisabled() {
    // Neither a drag nor a glide carries on when the object is enabled again.
    dragging = false;
    velocity = glm::vec2(0);
}

void ScrollRect::OnRectTransformDimensionsChange() { UpdateBounds(); }

} // namespace Engine
