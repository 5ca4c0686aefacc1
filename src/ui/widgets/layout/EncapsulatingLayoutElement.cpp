/*
 * Sizes an element to the largest of its active children and eases towards a new size. LateUpdate
 * drives it, calling Refresh when the element is dirty, an easing runs or ChildrenChanged finds a
 * difference. Refresh stores the children's maximum in largest, which the size getters combine
 * with the element's own sizes and pass through SmoothValue. Reading a size can therefore start an
 * easing, which the next LateUpdate carries on.
 */
#include "ui/widgets/layout/EncapsulatingLayoutElement.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/TextLabel.h"

#include <algorithm>
#include <limits>

VANTREL_REGISTER(Torvane::Ui::EncapsulatingLayoutElement)

namespace Torvane::Ui {

using Engine::ILayoutElement;

void EncapsulatingLayoutElement::Describe(Engine::TypeBuilder<EncapsulatingLayoutElement>& type) {
    type.Field("maximumWidth", &EncapsulatingLayoutElement::maximumWidth)
        .Field("maximumHeight", &EncapsulatingLayoutElement::maximumHeight)
        .Field("smoothResizeDuration", &EncapsulatingLayoutElement::smoothResizeDuration);
}

// A cap that is not above Epsilon is ignored: 120 and 300 give 200 under a cap of 200, but 300
// under the default of -1.
float EncapsulatingLayoutElement::Capped(float a, float b, float cap) {
    const float larger = std::max(a, b);
    return cap > Engine::Mathf::Epsilon ? std::min(larger, cap) : larger;
}

// Picks the live component with the highest layout priority. The comparison is strict, so the one
// listed first wins a tie; the result is null when none qualifies.
ILayoutElement* EncapsulatingLayoutElement::ChooseElement(const Engine::SceneObject& child,
                                                          std::vector<ILayoutElement*>& scratch) {
    scratch.clear();
    child.GetComponents(scratch);
    ILayoutElement* chosen = nullptr;
    int priority = std::numeric_limits<int>::min();
    for (ILayoutElement* element : scratch) {
        const auto* component = dynamic_cast<const Engine::Component*>(element);
        if (component && component->IsLive() && element->LayoutPriority() > priority) {
            chosen = element;
            priority = element->LayoutPriority();
        }
    }
    return chosen;
}

// The totals start at 0, so an unset child size of -1 never counts. A text is measured at the
// widest width up to and including its own, so the result depends on child order: Refresh and
// ChildrenChanged must visit children in the same order for their totals to match.
void EncapsulatingLayoutElement::Accumulate(Largest& into, ILayoutElement& element) const {
    into.preferredWidth = ClampedMaximumWidth(into.preferredWidth, element.PreferredWidth());
    // A text's height depends on the width it is given: the widest child so far.
    auto* text = dynamic_cast<Engine::TextLabel*>(&element);
    const float height = text ? text->GetPreferredHeight(into.preferredWidth) : element.PreferredHeight();
    into.preferredHeight = ClampedMaximumHeight(into.preferredHeight, height);
    into.minWidth = ClampedMaximumWidth(into.minWidth, element.MinWidth());
    into.minHeight = ClampedMaximumHeight(into.minHeight, element.MinHeight());
}

void EncapsulatingLayoutElement::ForceRefresh(bool forceLayoutRebuild) {
    // The flag is assigned, not merged: passing false also drops a rebuild that OnEnabled left
    // pending.
    forceRebuild = forceLayoutRebuild;
    Refresh();
}

void EncapsulatingLayoutElement::Refresh() {
    // The rebuild comes first so that the sizes read below are those after layout.
    if (forceRebuild) {
        if (Engine::RectTransform* rect = GetRectTransform())
            Engine::UiSystem::Of(App()).ForceRebuildLayoutImmediate(*rect);
        forceRebuild = false;
    }
    ChildSet.clear();
    ChildLayoutElementSet.clear();
    largest = {};
    for (Engine::Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(child);
        if (!rect || !child->GetSceneObject().ActiveSelf())
            continue;
        // Recorded before the element checks: a child without a usable element must still be in
        // ChildSet, or ChildrenChanged would report it as new every frame.
        ChildSet.emplace_back(rect);
        ILayoutElement* element = ChooseElement(child->GetSceneObject(), CachedLayoutElementList);
        if (!element)
            continue;
        if (const auto* ignorer = dynamic_cast<const Engine::ILayoutIgnorer*>(element);
            ignorer && ignorer->IgnoreLayout())
            continue;
        // The Ref beside the raw interface pointer lets later code test that the component still
        // exists before calling through the pointer.
        ChildLayoutElementSet.push_back(
            {Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(element)), element});
        Accumulate(largest, *element);
    }
    SetDirty();
}

bool EncapsulatingLayoutElement::ChildrenChanged() const {
    for (const auto& counted : ChildSet)
        if (!counted || !counted->GetSceneObject().ActiveSelf())
            return true;
    for (Engine::Transform* child : GetTransform().Children()) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(child);
        if (rect && child->GetSceneObject().ActiveSelf() &&
            std::find(ChildSet.begin(), ChildSet.end(), Engine::Ref<Engine::RectTransform>(rect)) ==
                ChildSet.end())
            return true;
    }
    Largest fresh;
    for (const Counted& counted : ChildLayoutElementSet) {
        if (!counted.component)
            return true;
        Accumulate(fresh, *counted.element);
    }
    return fresh != largest;
}

// The four sizes share one timer, but each keeps its own target and last value. With a duration of
// 0.5, a timer of 0.25, a last value of 100 and a target of 200, this stores and returns 150, and
// the next read starts from 150. At a full timer the share is 1 and the target is returned.
float EncapsulatingLayoutElement::SmoothValue(float target, float& previousTarget,
                                              float& currentValue) const {
    if (!SmoothResize())
        return target;
    if (target != previousTarget) {
        smooth = true;
        if (smoothTimer >= smoothResizeDuration)
            smoothTimer = 0; // a change during an easing keeps its timer
        previousTarget = target;
    }
    currentValue = Engine::Mathf::Lerp(currentValue, target, smoothTimer / smoothResizeDuration);
    return currentValue;
}

float EncapsulatingLayoutElement::PreferredWidth() const {
    return SmoothValue(std::max(LayoutElement::PreferredWidth(), largest.preferredWidth),
                       targets.preferredWidth, current.preferredWidth);
}

float EncapsulatingLayoutElement::PreferredHeight() const {
    return SmoothValue(std::max(LayoutElement::PreferredHeight(), largest.preferredHeight),
                       targets.preferredHeight, current.preferredHeight);
}

float EncapsulatingLayoutElement::MinWidth() const {
    return SmoothValue(std::max(LayoutElement::MinWidth(), largest.minWidth), targets.minWidth,
                       current.minWidth);
}

float EncapsulatingLayoutElement::MinHeight() const {
    return SmoothValue(std::max(LayoutElement::MinHeight(), largest.minHeight), targets.minHeight,
                       current.minHeight);
}

// Passes the calculation on to the counted children; largest keeps its values until the next
// Refresh.
void EncapsulatingLayoutElement::CalculateLayoutInputHorizontal() {
    LayoutElement::CalculateLayoutInputHorizontal();
    for (const Counted& counted : ChildLayoutElementSet)
        if (counted.component)
            counted.element->CalculateLayoutInputHorizontal();
}

void EncapsulatingLayoutElement::CalculateLayoutInputVertical() {
    LayoutElement::CalculateLayoutInputVertical();
    for (const Counted& counted : ChildLayoutElementSet)
        if (counted.component)
            counted.element->CalculateLayoutInputVertical();
}

void EncapsulatingLayoutElement::LateUpdate() {
    if (smooth) {
        smoothTimer += static_cast<float>(App().GetTime().unscaledDeltaTime);
        // The timer is held at the full duration and one more refresh follows, so the sizes are
        // read again with a share of 1.
        if (smoothTimer > smoothResizeDuration) {
            smoothTimer = smoothResizeDuration;
            smooth = false;
        }
        dirty = true;
    } else if (!dirty) {
        dirty = ChildrenChanged();
        if (!dirty)
            return;
    }
    Refresh();
    dirty = false;
}

void EncapsulatingLayoutElement::OnEnabled() {
    LayoutElement::OnEnabled();
    if (SmoothResize()) {
        smooth = false; // any easing ends; the next change of target starts a new one
        smoothTimer = smoothResizeDuration;
    }
    dirty = true;
    forceRebuild = true;
}

} // namespace Torvane::Ui
