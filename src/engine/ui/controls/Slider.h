#pragma once

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/UiGeometry.h"

#include <optional>

namespace Engine {

class RectTransform;

enum class SlideDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between a minimum and a maximum, set by dragging along the slider. Every change of
/// the value is reported, the player's and the code's alike; the silent setter reports nothing.
/// The fill stretches from the start to the value and the handle sits at it.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    VANTREL_TYPE(Slider, Selectable)
public:
    [[nodiscard]] float Value() const { return value; }
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    [[nodiscard]] float MinValue() const { return minValue; }
    void SetMinValue(float input);
    [[nodiscard]] float MaxValue() const { return maxValue; }
    void SetMaxValue(float input);
    [[nodiscard]] bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool input);
    /// The value from 0 at the minimum to 1 at the maximum.
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float input);
    [[nodiscard]] SlideDirection Direction() const { return direction; }
    void SetDirection(SlideDirection input);
    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnEnabled() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

protected:
    virtual void Set(float input, bool notify);
    void UpdateVisuals();

private:
    static void Describe(TypeBuilder<Slider>& type);
    [[nodiscard]] Axis SlideAxis() const;
    [[nodiscard]] bool Reversed() const;
    [[nodiscard]] float ClampValue(float input) const;
    void UpdateDrag(const PointerEventData& data);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
};

/// A bar whose handle shows which part of some content is in view, and moves it when dragged:
/// the value runs from 0 to 1 and the size is the handle's share of the bar.
class Scrollbar : public Selectable, public IDragHandler, public IBeginDragHandler {
    VANTREL_TYPE(Scrollbar, Selectable)
public:
    [[nodiscard]] float Value() const { return value; }
    void SetValue(float input) { Set(input, true); }
    void SetValueWithoutNotify(float input) { Set(input, false); }
    [[nodiscard]] float Size() const { return size; }
    void SetSize(float input);
    /// Steps the value snaps to; 0 or 1 is continuous.
    [[nodiscard]] int NumberOfSteps() const { return steps; }
    void SetNumberOfSteps(int input);
    [[nodiscard]] SlideDirection Direction() const { return direction; }
    void SetDirection(SlideDirection input);
    void SetHandleRect(RectTransform* rect);

    Event<float> onValueChanged;

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnabled() override;
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

protected:
    virtual void Set(float input, bool notify);
    void UpdateVisuals();

private:
    static void Describe(TypeBuilder<Scrollbar>& type);
    [[nodiscard]] Axis SlideAxis() const;
    [[nodiscard]] bool Reversed() const;

    Ref<RectTransform> handleRect;
    SlideDirection direction = SlideDirection::LeftToRight;
    float value = 0;
    float size = 0.2f;
    int steps = 0;
    glm::vec2 grabOffset{0};
};

} // namespace Engine
