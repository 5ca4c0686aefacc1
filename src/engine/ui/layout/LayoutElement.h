#pragma once

#include "engine/ui/core/UiBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace Engine {

/// Authored layout sizes for an object, winning over its other elements by priority (1 by
/// default against a graphic's 0). Sizes of -1 are unset.
class LayoutElement : public UiBehaviour, public ILayoutElement, public ILayoutIgnorer {
    VANTREL_TYPE(LayoutElement, UiBehaviour)
public:
    [[nodiscard]] bool IgnoreLayout() const override { return ignoreLayout; }
    void SetIgnoreLayout(bool value);
    [[nodiscard]] float MinWidth() const override { return minWidth; }
    void SetMinWidth(float value);
    [[nodiscard]] float MinHeight() const override { return minHeight; }
    void SetMinHeight(float value);
    [[nodiscard]] float PreferredWidth() const override { return preferredWidth; }
    void SetPreferredWidth(float value);
    [[nodiscard]] float PreferredHeight() const override { return preferredHeight; }
    void SetPreferredHeight(float value);
    [[nodiscard]] float FlexibleWidth() const override { return flexibleWidth; }
    void SetFlexibleWidth(float value);
    [[nodiscard]] float FlexibleHeight() const override { return flexibleHeight; }
    void SetFlexibleHeight(float value);
    [[nodiscard]] int LayoutPriority() const override { return layoutPriority; }
    void SetLayoutPriority(int value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    void OnDidApplyAnimationProperties() override { SetDirty(); }

protected:
    /// Asks for the layout around this element to be computed again.
    void SetDirty();
    /// Stores and marks when the value changes.
    void Store(float& field, float value);

private:
    static void Describe(TypeBuilder<LayoutElement>& type);

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;
};

} // namespace Engine
