/*
 * Layers drag events, an interaction switch and an adaptive pivot on the toolkit's scroll view.
 * The drag handlers feed one dragging flag, and disabling the component or its interaction clears
 * that same flag, so listeners of draggingChanged hear of the end either way. LateUpdate lets the
 * toolkit move first, then compares the content's size and children with what was last seen,
 * announces a difference and adapts the axes and pivot. The adaptive step starts from the switches
 * captured in OnCreated, so an axis it turned off can come back.
 */
#include "ui/widgets/scroll/ScrollRect.h"

#include "core/util/GeometryExtensions.h"
#include "engine/math/Mathf.h"
#include "engine/types/Register.h"
#include "engine/ui/events/EventData.h"

#include <algorithm>

VANTREL_ENUM(Torvane::Ui::ScrollRect::AdaptiveMode, None, TopLeft, TopCentre, TopRight, MiddleLeft,
             MiddleRight, BottomLeft, BottomCentre, BottomRight)
VANTREL_REGISTER(Torvane::Ui::ScrollRect)

namespace Torvane::Ui {

namespace {

using Mode = ScrollRect::AdaptiveMode;

float PivotX(Mode mode) {
    switch (mode) {
    case Mode::TopLeft:
    case Mode::MiddleLeft:
    case Mode::BottomLeft:
        return 0;
    case Mode::TopRight:
    case Mode::MiddleRight:
    case Mode::BottomRight:
        return 1;
    default:
        return 0.5f;
    }
}

// Y grows upwards, so the top modes give 1. MiddleLeft and MiddleRight fall to the default 0.5.
float PivotY(Mode mode) {
    switch (mode) {
    case Mode::TopLeft:
    case Mode::TopCentre:
    case Mode::TopRight:
        return 1;
    case Mode::BottomLeft:
    case Mode::BottomCentre:
    case Mode::BottomRight:
        return 0;
    default:
        return 0.5f;
    }
}

// Order does not count: {A, B, C} and {C, A, B} are the same set. Looking up a's items in b is
// enough because the sizes match and a child is listed once.
bool SameSet(const std::vector<Engine::Ref<Engine::RectTransform>>& a,
             const std::vector<Engine::Ref<Engine::RectTransform>>& b) {
    if (a.size() != b.size())
        return false;
    if (std::equal(a.begin(), a.end(), b.begin()))
        return true; // the usual case: nothing moved
    return std::all_of(a.begin(), a.end(),
                       [&](const auto& item) { return std::find(b.begin(), b.end(), item) != b.end(); });
}

} // namespace

// With min -500 and size 400, point -300 gives 200 / 400 = 0.5, and point 0 gives 1.25, clamped to
// 1. The test for 0 keeps the division from yielding NaN or infinity.
glm::vec2 NormalisedIn(glm::vec2 point, glm::vec2 min, glm::vec2 size) {
    glm::vec2 result(0);
    for (int i = 0; i < 2; ++i)
        result[i] = size[i] == 0 ? 0 : Engine::Mathf::Clamp01((point[i] - min[i]) / size[i]);
    return result;
}

void ScrollRect::Describe(Engine::TypeBuilder<ScrollRect>& type) {
    type.Field("adaptiveMode", &ScrollRect::adaptiveMode);
}

void ScrollRect::OnCreated() {
    contentSet.clear();
    previousContentSet.clear();
    // Must be read before the first Adapt, which overwrites Horizontal() and Vertical().
    originalHorizontal = Horizontal();
    originalVertical = Vertical();
    Engine::ScrollRect::OnCreated();
}

// A repeated value raises nothing, so the several paths that end a drag may overlap. The flag is
// stored first, so a listener that asks Dragging() gets the new value.
void ScrollRect::SetDragging(bool value) {
    if (value == draggingValue)
        return;
    draggingValue = value;
    draggingChanged.Invoke(value);
}

void ScrollRect::SetInteractable(bool value) {
    interactionDisabled = !value;
    if (value)
        return;
    // End the toolkit's own drag too, so that released content glides and springs back.
    Engine::PointerEventData release(nullptr);
    // Calls the base directly: the override would return at once, as interaction is already
    // disabled.
    Engine::ScrollRect::OnEndDrag(release);
    SetDragging(false);
}

glm::vec2 ScrollRect::ScaledVelocity() const {
    const glm::vec2 size = Viewport() ? Viewport()->GetRect().Size() : glm::vec2(0);
    const glm::vec2 velocity = Velocity();
    return {size.x == 0 ? 0 : velocity.x / size.x, size.y == 0 ? 0 : velocity.y / size.y};
}

// Takes two opposite corners through world space into the viewport's space, which assumes no
// rotation between the two. The viewport must be set.
Engine::Rect ScrollRect::GetContentRectangle(const Engine::RectTransform& rectTransform) const {
    const Engine::Rect rect = rectTransform.GetRect();
    const Engine::RectTransform& view = *Viewport();
    const glm::vec3 low = view.InverseTransformPoint(rectTransform.TransformPoint(glm::vec3(rect.Min(), 0)));
    const glm::vec3 high = view.InverseTransformPoint(rectTransform.TransformPoint(glm::vec3(rect.Max(), 0)));
    return Engine::Rect::MinMax(glm::vec2(low), glm::vec2(high));
}

void ScrollRect::OnBeginDrag(Engine::PointerEventData& data) {
    if (interactionDisabled)
        return;
    Engine::ScrollRect::OnBeginDrag(data);
    startedScrolling.Invoke();
    if (data.button == Engine::PointerButton::Left && IsLive())
        SetDragging(true);
}

void ScrollRect::OnDrag(Engine::PointerEventData& data) {
    if (interactionDisabled)
        return;
    const glm::vec2 position = NormalizedPosition();
    // Both terms are 0 inside 0 .. 1. Position (1.2, -0.1) gives (0.2, -0.1).
    const glm::vec2 over = glm::min(glm::vec2(0), position) + glm::max(glm::vec2(0), position - 1.0f);
    if (over.x * over.x + over.y * over.y > Engine::Mathf::Epsilon) {
        draggingOverLimit.Invoke(over, Velocity(), true);
        draggedOverLimit = over;
    } else {
        // Back within the ends, so a release from here raises no over-limit event.
        draggedOverLimit.reset();
    }
    Engine::ScrollRect::OnDrag(data);
}

void ScrollRect::OnEndDrag(Engine::PointerEventData& data) {
    if (interactionDisabled)
        return;
    Engine::ScrollRect::OnEndDrag(data);
    if (data.button != Engine::PointerButton::Left)
        return;
    // The closing event, with false, comes before SetDragging(false), so its listeners still see
    // Dragging() as true.
    if (draggedOverLimit) {
        const glm::vec2 over = *draggedOverLimit;
        draggedOverLimit.reset();
        draggingOverLimit.Invoke(over, Velocity(), false);
    }
    SetDragging(false);
}

void ScrollRect::OnDisabled() {
    Engine::ScrollRect::OnDisabled();
    SetDragging(false);
}

bool ScrollRect::ContentChanged() {
    contentSet.clear();
    if (Engine::RectTransform* content = Content())
        for (Engine::Transform* child : content->Children())
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(child))
                contentSet.emplace_back(rect);
    const bool changed = !SameSet(contentSet, previousContentSet);
    // Keeps the fresh list for the next comparison and reuses both buffers. A call thus uses up
    // the difference: a second one right after it answers false.
    std::swap(contentSet, previousContentSet);
    return changed;
}

void ScrollRect::LateUpdate() {
    Engine::ScrollRect::LateUpdate();
    Engine::RectTransform* content = Content();
    if (!content)
        return;
    const glm::vec3 size(content->GetRect().Size(), 0);
    // Called outside the condition below, since || would skip it on a size change and the children
    // would then be compared a frame late.
    const bool children = ContentChanged();
    if (!Vector3Extensions::Approximately(size, currentContentSize) || children) {
        ContentSizeHasChanged.Invoke(size);
        currentContentSize = size;
    }
    if (adaptiveMode != AdaptiveMode::None)
        Adapt();
}

void ScrollRect::Adapt() {
    SetHorizontal(originalHorizontal && HorizontalScrollingNeeded());
    SetVertical(originalVertical && VerticalScrollingNeeded());
    // Reads the switches just set above. TopLeft with only vertical overflow gives (0.5, 1):
    // centred across, aligned to the top.
    const glm::vec2 pivot(Horizontal() ? PivotX(adaptiveMode) : 0.5f,
                          Vertical() ? PivotY(adaptiveMode) : 0.5f);
    Content()->SetPivot(pivot);
}

} // namespace Torvane::Ui
