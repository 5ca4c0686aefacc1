#pragma once

#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/core/RectTransform.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace Torvane::Ui {

/// The toolkit's scroll view with events for drags and content changes, a switch for interaction,
/// velocity in viewport sizes, and an adaptive pivot that keeps content smaller than the view
/// centred on that axis and content that overflows aligned to a chosen edge.
class ScrollRect : public Engine::ScrollRect {
    VANTREL_TYPE(ScrollRect, Engine::ScrollRect)
public:
    enum class AdaptiveMode : std::int32_t {
        None = 0,
        TopLeft = 1,
        TopCentre = 2,
        TopRight = 3,
        MiddleLeft = 4,
        MiddleRight = 5,
        BottomLeft = 6,
        BottomCentre = 7,
        BottomRight = 8
    };

    [[nodiscard]] AdaptiveMode GetAdaptiveMode() const { return adaptiveMode; }
    void SetAdaptiveMode(AdaptiveMode value) { adaptiveMode = value; }
    [[nodiscard]] bool Interactable() const { return !interactionDisabled; }
    /// Off, drags are ignored and a drag in progress ends.
    void SetInteractable(bool value);
    [[nodiscard]] bool Dragging() const { return draggingValue; }
    /// Velocity in viewport sizes per second; 0 on an axis where the viewport has no size.
    [[nodiscard]] glm::vec2 ScaledVelocity() const;
    /// A rectangle under the content, in the viewport's local space.
    [[nodiscard]] Engine::Rect GetContentRectangle(const Engine::RectTransform& rectTransform) const;
    /// Gathers the content's children and tells whether they differ from the last time.
    bool ContentChanged();
    /// The authored scrolling switches, before the adaptive mode turned any off.
    [[nodiscard]] bool OriginalHorizontal() const { return originalHorizontal; }
    [[nodiscard]] bool OriginalVertical() const { return originalVertical; }

    Engine::Event<> startedScrolling;
    Engine::Event<glm::vec3> ContentSizeHasChanged;
    Engine::Event<bool> draggingChanged;
    /// How far past the ends (negative before the start, positive past the end), velocity, still dragging.
    Engine::Event<glm::vec2, glm::vec2, bool> draggingOverLimit;

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;
    void OnCreated() override;
    void OnDisabled() override;
    void LateUpdate() override;

private:
    static void Describe(Engine::TypeBuilder<ScrollRect>& type);
    void SetDragging(bool value);
    void Adapt();

    AdaptiveMode adaptiveMode = AdaptiveMode::None;
    std::vector<Engine::Ref<Engine::RectTransform>> contentSet;
    std::vector<Engine::Ref<Engine::RectTransform>> previousContentSet;
    bool draggingValue = false;
    bool interactionDisabled = false;
    std::optional<glm::vec2> draggedOverLimit;
    glm::vec3 currentContentSize{0};
    bool originalHorizontal = true;
    bool originalVertical = true;
};

/// Where a value lies between `min` and `min + size`, clamped to 0 .. 1; 0 for an empty range,
/// which the axis that does not scroll always has.
[[nodiscard]] glm::vec2 NormalisedIn(glm::vec2 point, glm::vec2 min, glm::vec2 size);

} // namespace Torvane::Ui
