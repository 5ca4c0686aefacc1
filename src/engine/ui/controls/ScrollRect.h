#pragma once

#include "engine/base/Event.h"
#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/core/UiGeometry.h"
#include "engine/ui/events/EventInterfaces.h"

#include <cstdint>
#include <glm/vec2.hpp>

namespace Engine {

class RectTransform;
class Scrollbar;

/// A view onto content larger than itself, moved by dragging and by the wheel. Released, the
/// content glides on and slows down (inertia); pulled past its ends it stretches and springs back
/// (elastic) or stops (clamped). Positions are normalised: 0 is the left or bottom end, 1 the right
/// or top. On an axis where the content is no larger than the view there is nothing to scroll: the
/// position reads 0 or 1 and the content does not move.
class ScrollRect : public UiBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    VANTREL_TYPE(ScrollRect, UiBehaviour)
public:
    enum class MovementType : std::uint8_t { Unrestricted, Elastic, Clamped };

    [[nodiscard]] RectTransform* Content() const;
    void SetContent(RectTransform* value);
    /// The visible area; the scroll view's own rectangle when unset.
    [[nodiscard]] RectTransform* Viewport() const;
    void SetViewport(RectTransform* value);
    [[nodiscard]] bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    [[nodiscard]] bool Vertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    [[nodiscard]] MovementType GetMovementType() const { return movementType; }
    void SetMovementType(MovementType value) { movementType = value; }
    /// Seconds the elastic spring takes to bring stretched content back, roughly.
    [[nodiscard]] float Elasticity() const { return elasticity; }
    void SetElasticity(float value) { elasticity = value; }
    [[nodiscard]] bool Inertia() const { return inertia; }
    void SetInertia(bool value) { inertia = value; }
    /// The share of its speed that gliding content keeps each second.
    [[nodiscard]] float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float value) { decelerationRate = value; }
    /// Layout units per wheel step.
    [[nodiscard]] float ScrollSensitivity() const { return scrollSensitivity; }
    void SetScrollSensitivity(float value) { scrollSensitivity = value; }
    void SetHorizontalScrollbar(Scrollbar* value);
    void SetVerticalScrollbar(Scrollbar* value);

    /// Layout units per second.
    [[nodiscard]] glm::vec2 Velocity() const { return velocity; }
    void SetVelocity(glm::vec2 value) { velocity = value; }
    void StopMovement() { velocity = glm::vec2(0); }
    [[nodiscard]] bool IsDragging() const { return dragging; }

    [[nodiscard]] glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    [[nodiscard]] float HorizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(value, Axis::Horizontal); }
    [[nodiscard]] float VerticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(value, Axis::Vertical); }
    /// Whether the content is larger than the view along the axis.
    [[nodiscard]] bool HorizontalScrollingNeeded();
    [[nodiscard]] bool VerticalScrollingNeeded();

    /// Moves the content the least that shows `element` (a rectangle inside it) whole in the view,
    /// or its start when it is larger than the view, staying within the content's limits.
    void RevealChild(const RectTransform& element);

    /// Raised with the normalised position whenever the content moved.
    Event<glm::vec2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    void LateUpdate() override;
    /// Scrollbars named in content move the content as those set from code do.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnRectTransformDimensionsChange() override;

protected:
    /// Moves the content, on the axes that scroll.
    virtual void SetContentAnchoredPosition(glm::vec2 position);
    virtual void SetNormalizedPositionOn(float value, Axis axis);
    void UpdateBounds();
    /// How far the content must move to be back within its limits after moving by `delta`.
    [[nodiscard]] glm::vec2 CalculateOffset(glm::vec2 delta) const;
    [[nodiscard]] Rect ViewBounds() const { return viewBounds; }
    [[nodiscard]] Rect ContentBounds() const { return contentBounds; }

private:
    static void Describe(TypeBuilder<ScrollRect>& type);
    [[nodiscard]] float NormalizedOn(Axis axis);
    [[nodiscard]] bool ScrollingNeeded(Axis axis);
    [[nodiscard]] glm::vec2 ContentPosition() const;
    void UpdateScrollbars(glm::vec2 position);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 80;

    glm::vec2 velocity{0};
    bool dragging = false;
    glm::vec2 pointerStart{0};
    glm::vec2 contentStart{0};
    Rect viewBounds;
    Rect contentBounds;
    Rect previousView;
    Rect previousContent;
    glm::vec2 previousPosition{0};
    bool hasPrevious = false;
};

} // namespace Engine
