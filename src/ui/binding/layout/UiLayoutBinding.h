#pragma once

#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/selectors/UiDataStorageNodeSelector.h"
#include "ui/widgets/layout/ResizableLayoutElement.h"
#include "ui/widgets/radial/RadialLayoutGroup.h"

#include <memory>

namespace Torvane::Ui {

VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeTextAnchorValue, Engine::TextAnchor)
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeAspectModeValue, Engine::AspectRatioFitter::AspectMode)

/// The sizes and priority of a layout element.
class UiDataStorageNodeLayoutElement : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeLayoutElement, UiDataStorageNode)
public:
    BooleanValue ignoreLayout;
    FloatValue minimumWidth, minimumHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight;
    IntegerValue layoutPriority;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeLayoutElement>& type);
};

enum class UiDataStorageNodeResizableLayoutElementState : std::uint8_t { Contracted = 0, Uncontracted = 1 };

/// Expands or contracts an element whose layout sizes follow an animated expansion; as a selector,
/// it is `Uncontracted` from the first step of either animation until a contraction completes.
class UiDataStorageNodeResizableLayoutElement
    : public UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeResizableLayoutElementState> {
    VANTREL_TYPE(UiDataStorageNodeResizableLayoutElement, UiDataStorageNodeSelector)
public:
    using State = UiDataStorageNodeResizableLayoutElementState;

    /// An animation reached its end: raises `ElementHasResized`, then takes the state.
    void OnResized(bool isExpanded);
    void OnResizing() { SetCurrentState(State::Uncontracted); }

    Engine::Event<bool> ElementHasResized;
    BooleanValue expanded;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeResizableLayoutElement>& type);
};

/// The child alignment of a layout group.
class UiDataStorageNodeLayoutGroup : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeLayoutGroup, UiDataStorageNode)
public:
    using TextAnchorValue = ValueOf<Engine::TextAnchor, UiDataStorageNodeTextAnchorValue>;
    TextAnchorValue childAlignment;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeLayoutGroup>& type);
};

/// The mode and ratio (width over height) of an aspect-ratio fitter.
class UiDataStorageNodeAspectRatioFitter : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeAspectRatioFitter, UiDataStorageNode)
public:
    using AspectModeValue = ValueOf<Engine::AspectRatioFitter::AspectMode, UiDataStorageNodeAspectModeValue>;
    AspectModeValue aspectMode;
    FloatValue aspectRatio;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeAspectRatioFitter>& type);
};

/// A rotation kept for a radial layout; the layout does not read it.
class UiDataStorageNodeRadialLayoutGroup : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeRadialLayoutGroup, UiDataStorageNode)
public:
    FloatValue rotation;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeRadialLayoutGroup>& type);
};

/// Writes a layout element node into the layout element, whenever one of its values changes.
class UiLayoutElementPopulator : public UiPopulator {
    VANTREL_TYPE(UiLayoutElementPopulator, UiPopulator)
public:
    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return layoutElementData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(layoutElementData, node); }
    void Refresh() override;

protected:
    bool Setup() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Describe(Engine::TypeBuilder<UiLayoutElementPopulator>& type);

    Engine::Ref<Engine::LayoutElement> layoutElement;
    Engine::Ref<UiDataStorageNodeLayoutElement> layoutElementData;
    std::unique_ptr<BooleanValue> ignoreLayout;
    std::unique_ptr<FloatValue> minimumWidth, minimumHeight, preferredWidth, preferredHeight, flexibleWidth,
        flexibleHeight;
    std::unique_ptr<IntegerValue> layoutPriority;
};

/// Expands or contracts a resizable element as its node says, in UI time; setting the same value
/// again leaves a running animation alone.
class UiResizableLayoutElementPopulator : public UiPopulator {
    VANTREL_TYPE(UiResizableLayoutElementPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return layoutElementData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(layoutElementData, node); }
    void Refresh() override;

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiResizableLayoutElementPopulator>& type);
    void Drive();

    Engine::Ref<ResizableLayoutElement> layoutElement;
    Engine::Ref<UiDataStorageNodeResizableLayoutElement> layoutElementData;
    std::unique_ptr<BooleanValue> expanded;
    Engine::SubscriptionId resizedSubscription = 0;
    Engine::SubscriptionId resizingSubscription = 0;
};

/// Writes a layout group node's child alignment.
class UiLayoutGroupPopulator : public UiPopulator {
    VANTREL_TYPE(UiLayoutGroupPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return layoutGroupData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(layoutGroupData, node); }
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiLayoutGroupPopulator>& type);

    Engine::Ref<Engine::LayoutGroup> layoutGroup;
    Engine::Ref<UiDataStorageNodeLayoutGroup> layoutGroupData;
    std::unique_ptr<ElementValue<Engine::TextAnchor>> childAlignment;
};

/// Writes an aspect-ratio fitter node's mode, then its ratio.
class UiAspectRatioFitterPopulator : public UiPopulator {
    VANTREL_TYPE(UiAspectRatioFitterPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return aspectRatioFitterData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(aspectRatioFitterData, node); }
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiAspectRatioFitterPopulator>& type);

    Engine::Ref<Engine::AspectRatioFitter> aspectRatioFitter;
    Engine::Ref<UiDataStorageNodeAspectRatioFitter> aspectRatioFitterData;
    std::unique_ptr<ElementValue<Engine::AspectRatioFitter::AspectMode>> aspectMode;
    std::unique_ptr<FloatValue> aspectRatio;
};

/// Binds a radial layout to its node; it drives nothing.
class UiRadialLayoutGroupPopulator : public UiPopulator {
    VANTREL_TYPE(UiRadialLayoutGroupPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return radialLayoutGroupData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(radialLayoutGroupData, node); }
    void Refresh() override {}

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiRadialLayoutGroupPopulator>& type);

    Engine::Ref<UiDataStorageNodeRadialLayoutGroup> radialLayoutGroupData;
    Engine::Ref<RadialLayoutGroup> radialLayoutGroup;
};

} // namespace Torvane::Ui
