#pragma once

#include "engine/math/Mathf.h"
#include "engine/object/Ref.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

#include <vector>

namespace Torvane::Ui {

/// A layout element as large as the largest of its active children, optionally capped and
/// optionally easing to a new size. It looks at its children once a frame, after the updates, and
/// lays out again only when one of them came, went or changed size.
class EncapsulatingLayoutElement : public Engine::LayoutElement {
    VANTREL_TYPE(EncapsulatingLayoutElement, Engine::LayoutElement)
public:
    /// A cap of 0 or less means none.
    void SetMaximumWidth(float value) { maximumWidth = value; }
    void SetMaximumHeight(float value) { maximumHeight = value; }
    /// Seconds of easing to a new size; 0 or less means at once.
    void SetSmoothResizeDuration(float value) { smoothResizeDuration = value; }
    [[nodiscard]] bool SmoothResize() const { return smoothResizeDuration > Engine::Mathf::Epsilon; }

    /// Refreshes at once, first laying out this element's own subtree when `forceLayoutRebuild`.
    void ForceRefresh(bool forceLayoutRebuild);
    /// Counts the active children and their largest sizes again.
    void Refresh();
    /// `current` moved towards `target` by the share of the easing that has passed.
    [[nodiscard]] float SmoothValue(float target, float& previousTarget, float& current) const;
    [[nodiscard]] float ClampedMaximumWidth(float a, float b) const { return Capped(a, b, maximumWidth); }
    [[nodiscard]] float ClampedMaximumHeight(float a, float b) const { return Capped(a, b, maximumHeight); }

    [[nodiscard]] float MinWidth() const override;
    [[nodiscard]] float MinHeight() const override;
    [[nodiscard]] float PreferredWidth() const override;
    [[nodiscard]] float PreferredHeight() const override;
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

    void LateUpdate() override;
    void OnEnabled() override;
    void OnTransformChildrenChanged() override { dirty = true; }

private:
    struct Largest {
        float preferredWidth = 0, preferredHeight = 0, minWidth = 0, minHeight = 0;
        friend bool operator==(const Largest&, const Largest&) = default;
    };
    struct Counted {
        Engine::Ref<Engine::Component> component;
        Engine::ILayoutElement* element = nullptr;
    };

    static void Describe(Engine::TypeBuilder<EncapsulatingLayoutElement>& type);
    [[nodiscard]] static float Capped(float a, float b, float cap);
    [[nodiscard]] static Engine::ILayoutElement* ChooseElement(const Engine::SceneObject& child,
                                                               std::vector<Engine::ILayoutElement*>& scratch);
    void Accumulate(Largest& largest, Engine::ILayoutElement& element) const;
    [[nodiscard]] bool ChildrenChanged() const;

    std::vector<Engine::Ref<Engine::RectTransform>> ChildSet;
    std::vector<Counted> ChildLayoutElementSet;
    std::vector<Engine::ILayoutElement*> CachedLayoutElementList;
    Largest largest;
    // The smoothed values reported last and their targets; reading a size moves them on.
    mutable Largest current;
    mutable Largest targets;
    mutable float smoothTimer = 0; // seconds into the easing
    mutable bool smooth = false;
    bool dirty = false;
    bool forceRebuild = false;
    float maximumWidth = -1;
    float maximumHeight = -1;
    float smoothResizeDuration = 0; // seconds
};

} // namespace Torvane::Ui
