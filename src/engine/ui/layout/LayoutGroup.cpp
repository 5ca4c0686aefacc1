/*
 * Provides what the layout groups share: choosing the children that take part, storing the totals
 * per axis, and turning positions measured from the top left into anchored positions. Derived
 * groups call the horizontal calculation first to refill the child list, then report totals, and
 * later place children with the helpers at the end.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"

VANTREL_ENUM(Engine::TextAnchor, UpperLeft, UpperCentre, UpperRight, MiddleLeft, MiddleCentre, MiddleRight,
             LowerLeft, LowerCentre, LowerRight)
VANTREL_REGISTER(Engine::LayoutGroup)

namespace Engine {

namespace {

// An inactive child is left out, and so is one with a live component that asks to be ignored. One
// such component is enough, while a disabled one has no say.
bool TakesPart(const RectTransform& child) {
    if (!child.GetSceneObject().ActiveInHierarchy())
        return false;
    std::vector<ILayoutIgnorer*> ignorers;
    child.GetSceneObject().GetComponents(ignorers);
    for (const ILayoutIgnorer* ignorer : ignorers) {
        // ILayoutIgnorer is a separate interface, so reaching the component's live state takes a
        // cast across the class hierarchy.
        const auto* component = dynamic_cast<const Component*>(ignorer);
        if (component && component->IsLive() && ignorer->IgnoreLayout())
            return false;
    }
    return true;
}

} // namespace

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

void LayoutGroup::SetPadding(const Padding& value) {
    if (value == padding)
        return;
    padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    if (value == childAlignment)
        return;
    childAlignment = value;
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rect = GetRectTransform(); rect && Application::Exists())
        UiSystem::Of(App()).MarkLayoutForRebuild(*rect);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Rebuilt from scratch in hierarchy order; the pointers are not owned and stay as collected
    // until the next call.
    rectChildren.clear();
    for (Transform* child : GetTransform().Children())
        if (auto* rect = dynamic_cast<RectTransform*>(child); rect && TakesPart(*rect))
            rectChildren.push_back(rect);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, Axis axis) {
    totalMin[Index(axis)] = min;
    totalPreferred[Index(axis)] = preferred;
    totalFlexible[Index(axis)] = flexible;
}

glm::vec2 LayoutGroup::OwnSize() const {
    const RectTransform* rect = GetRectTransform();
    return rect ? rect->GetRect().Size() : glm::vec2(0);
}

float LayoutGroup::AlignmentOnAxis(Axis axis) const {
    // Relies on the anchors running in rows of three from the upper left. MiddleRight is 5, so 5 %
    // 3 = 2 gives 1 horizontally and 5 / 3 = 1 gives 0.5 vertically.
    const int anchor = static_cast<int>(childAlignment);
    return axis == Axis::Horizontal ? static_cast<float>(anchor % 3) * 0.5f
                                    : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpace) const {
    const float required = requiredSpace + static_cast<float>(padding.Along(axis));
    // Negative when the content is too large, so centred content then overflows on both sides.
    // With size 300, content 180 and padding 10 on each side, the surplus is 100 and a centred
    // start is 10 + 50 = 60.
    const float surplus = OwnSize()[Index(axis)] - required;
    const float start = static_cast<float>(axis == Axis::Horizontal ? padding.left : padding.top);
    return start + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size,
                                    float scale) {
    const int i = Index(axis);
    glm::vec2 min = child.AnchorMin(), max = child.AnchorMax(), delta = child.SizeDelta();
    // Only this axis is changed, so the other keeps its anchors and size for its own pass.
    min[i] = max[i] = axis == Axis::Horizontal ? 0.0f : 1.0f;
    delta[i] = size;
    child.SetAnchors(min, max);
    child.SetSizeDelta(delta);
    glm::vec2 anchored = child.AnchoredPosition();
    // The anchored position refers to the pivot and y points up, so vertical offsets are negated.
    // At position 10 with size 100, pivot 0.5 and scale 1, x becomes 60 and y becomes -60.
    anchored[i] = axis == Axis::Horizontal ? position + size * child.Pivot().x * scale
                                           : -position - size * (1 - child.Pivot().y) * scale;
    child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position) {
    const int i = Index(axis);
    // Unlike the sizing overload, this sets the anchors on both axes and leaves the size delta
    // alone.
    child.SetAnchors(glm::vec2(0, 1), glm::vec2(0, 1));
    glm::vec2 anchored = child.AnchoredPosition();
    const float size = child.SizeDelta()[i];
    anchored[i] = axis == Axis::Horizontal ? position + size * child.Pivot().x
                                           : -position - size * (1 - child.Pivot().y);
    child.SetAnchoredPosition(anchored);
}

} // namespace Engine
