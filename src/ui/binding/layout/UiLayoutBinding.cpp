/*
 * Connects layout components to the data nodes that control them. Each populator's Setup checks
 * that component and node are both there, and all but the radial one then create value objects
 * from the node's fields and the component's current settings. Refresh writes those values into
 * the component, so it relies on a Setup that succeeded. The resizable element also reports back:
 * its resize events reach the node, which turns them into a selector state. The radial populator
 * only checks its two ends.
 */
#include "ui/binding/layout/UiLayoutBinding.h"

#include "engine/types/Register.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/binding/manager/UiManager.h"
#include "ui/widgets/layout/ResizableLayoutElement.h"
#include "ui/widgets/radial/RadialLayoutGroup.h"

#include <limits>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTextAnchorValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeAspectModeValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeLayoutElement)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeResizableLayoutElement)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeLayoutGroup)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeAspectRatioFitter)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRadialLayoutGroup)
VANTREL_REGISTER(Torvane::Ui::UiLayoutElementPopulator)
VANTREL_REGISTER(Torvane::Ui::UiResizableLayoutElementPopulator)
VANTREL_REGISTER(Torvane::Ui::UiLayoutGroupPopulator)
VANTREL_REGISTER(Torvane::Ui::UiAspectRatioFitterPopulator)
VANTREL_REGISTER(Torvane::Ui::UiRadialLayoutGroupPopulator)
VANTREL_ENUM(Torvane::Ui::UiDataStorageNodeResizableLayoutElementState, Contracted, Uncontracted)

namespace Torvane::Ui {

void UiDataStorageNodeLayoutElement::Describe(Engine::TypeBuilder<UiDataStorageNodeLayoutElement>& type) {
    using N = UiDataStorageNodeLayoutElement;
    type.Field("ignoreLayout", &N::ignoreLayout)
        .Field("minimumWidth", &N::minimumWidth)
        .Field("minimumHeight", &N::minimumHeight)
        .Field("preferredWidth", &N::preferredWidth)
        .Field("preferredHeight", &N::preferredHeight)
        .Field("flexibleWidth", &N::flexibleWidth)
        .Field("flexibleHeight", &N::flexibleHeight)
        .Field("layoutPriority", &N::layoutPriority);
}

void UiDataStorageNodeResizableLayoutElement::Describe(
    Engine::TypeBuilder<UiDataStorageNodeResizableLayoutElement>& type) {
    DescribeState(type);
    type.Field("expanded", &UiDataStorageNodeResizableLayoutElement::expanded);
}

void UiDataStorageNodeResizableLayoutElement::OnResized(bool isExpanded) {
    // The event comes before the state change, so after a contraction its listeners still find the
    // Uncontracted state that OnResizing set.
    ElementHasResized.Invoke(isExpanded);
    SetCurrentState(isExpanded ? State::Uncontracted : State::Contracted);
}

void UiDataStorageNodeLayoutGroup::Describe(Engine::TypeBuilder<UiDataStorageNodeLayoutGroup>& type) {
    type.Field("childAlignment", &UiDataStorageNodeLayoutGroup::childAlignment);
}

void UiDataStorageNodeAspectRatioFitter::Describe(
    Engine::TypeBuilder<UiDataStorageNodeAspectRatioFitter>& type) {
    type.Field("aspectMode", &UiDataStorageNodeAspectRatioFitter::aspectMode)
        .Field("aspectRatio", &UiDataStorageNodeAspectRatioFitter::aspectRatio);
}

void UiDataStorageNodeRadialLayoutGroup::Describe(
    Engine::TypeBuilder<UiDataStorageNodeRadialLayoutGroup>& type) {
    // The rotation is described as a field like the others, though UiRadialLayoutGroupPopulator
    // never applies it.
    type.Field("rotation", &UiDataStorageNodeRadialLayoutGroup::rotation);
}

void UiLayoutElementPopulator::Describe(Engine::TypeBuilder<UiLayoutElementPopulator>& type) {
    type.Field("layoutElement", &UiLayoutElementPopulator::layoutElement)
        .Field("layoutElementData", &UiLayoutElementPopulator::layoutElementData);
}

bool UiLayoutElementPopulator::Setup() {
    // When either end is absent this returns before creating a value, so the pointers that Refresh
    // and the observer methods dereference stay null.
    if (!Target(layoutElement) || !layoutElementData)
        return false;
    UiDataStorageNodeLayoutElement& node = *layoutElementData;
    const Engine::LayoutElement& element = *layoutElement;
    // The element's own settings are read here, before Refresh overwrites them with the values'
    // results.
    ignoreLayout = std::make_unique<BooleanValue>(&node.ignoreLayout, &node, element.IgnoreLayout());
    minimumWidth = std::make_unique<FloatValue>(&node.minimumWidth, &node, element.MinWidth());
    minimumHeight = std::make_unique<FloatValue>(&node.minimumHeight, &node, element.MinHeight());
    preferredWidth = std::make_unique<FloatValue>(&node.preferredWidth, &node, element.PreferredWidth());
    preferredHeight = std::make_unique<FloatValue>(&node.preferredHeight, &node, element.PreferredHeight());
    flexibleWidth = std::make_unique<FloatValue>(&node.flexibleWidth, &node, element.FlexibleWidth());
    flexibleHeight = std::make_unique<FloatValue>(&node.flexibleHeight, &node, element.FlexibleHeight());
    layoutPriority = std::make_unique<IntegerValue>(&node.layoutPriority, &node, element.LayoutPriority());
    return true;
}

void UiLayoutElementPopulator::RegisterObservers() {
    RegisterForObservation(*ignoreLayout);
    // The six floats share a type and so fit one loop; the boolean and the integer are registered
    // separately. The list holds raw pointers, while the unique_ptr members keep ownership.
    for (FloatValue* value : {minimumWidth.get(), minimumHeight.get(), preferredWidth.get(),
                              preferredHeight.get(), flexibleWidth.get(), flexibleHeight.get()})
        RegisterForObservation(*value);
    RegisterForObservation(*layoutPriority);
}

// Mirrors RegisterObservers value for value. A value added to one must be added to the other, and
// to Setup and Refresh, or it would stay observed or never be applied.
void UiLayoutElementPopulator::UnregisterObservers() {
    UnregisterForObservation(*ignoreLayout);
    for (FloatValue* value : {minimumWidth.get(), minimumHeight.get(), preferredWidth.get(),
                              preferredHeight.get(), flexibleWidth.get(), flexibleHeight.get()})
        UnregisterForObservation(*value);
    UnregisterForObservation(*layoutPriority);
}

void UiLayoutElementPopulator::Refresh() {
    // The element can be destroyed after Setup, so it is looked up again for each refresh. All
    // eight settings are then written, whichever value changed.
    Engine::LayoutElement* element = layoutElement.Get();
    if (!element)
        return;
    element->SetIgnoreLayout(ignoreLayout->Value());
    element->SetMinWidth(minimumWidth->Value());
    element->SetMinHeight(minimumHeight->Value());
    element->SetPreferredWidth(preferredWidth->Value());
    element->SetPreferredHeight(preferredHeight->Value());
    element->SetFlexibleWidth(flexibleWidth->Value());
    element->SetFlexibleHeight(flexibleHeight->Value());
    element->SetLayoutPriority(layoutPriority->Value());
}

void UiResizableLayoutElementPopulator::Describe(
    Engine::TypeBuilder<UiResizableLayoutElementPopulator>& type) {
    type.Field("layoutElement", &UiResizableLayoutElementPopulator::layoutElement)
        .Field("layoutElementData", &UiResizableLayoutElementPopulator::layoutElementData);
}

bool UiResizableLayoutElementPopulator::Setup() {
    if (!Target(layoutElement) || !layoutElementData)
        return false;
    ResizableLayoutElement& element = *layoutElement;
    expanded = std::make_unique<BooleanValue>(&layoutElementData->expanded, layoutElementData.Get(),
                                              element.Expanded());
    const Engine::OwnerToken owner = Token();
    // The size reported at the end of an animation decides the state. A size of 0 gives Contracted
    // and 0.5 gives Uncontracted; the smallest positive float itself still counts as contracted,
    // because the comparison is strict.
    resizedSubscription = element.ElementHasResized.Subscribe(owner, [this](float size) {
        if (UiDataStorageNodeResizableLayoutElement* node = layoutElementData.Get())
            node->OnResized(size > std::numeric_limits<float>::denorm_min());
    });
    // The size is ignored, because a step in either direction means that the element is not fully
    // contracted.
    resizingSubscription = element.ElementIsResizing.Subscribe(owner, [this](float) {
        if (UiDataStorageNodeResizableLayoutElement* node = layoutElementData.Get())
            node->OnResizing();
    });
    // Node and manager are looked up at each call, so the element follows whichever manager the
    // node has at that moment. Without one the time step is 0, which adds no time to an animation.
    element.SetDeltaTimeFunction([this] {
        const UiDataStorageNodeResizableLayoutElement* node = layoutElementData.Get();
        const UiManager* manager = node ? node->Manager() : nullptr;
        return manager ? manager->DeltaTime() : 0.0f;
    });
    // This comes last, so that the subscriptions and the time source are in place before the
    // element is told to move. It also runs unconditionally, whereas Refresh first compares.
    Drive();
    return true;
}

// Dereferences the value and the element without a test; Setup and Refresh both check the element
// before calling.
void UiResizableLayoutElementPopulator::Drive() {
    if (expanded->Value())
        layoutElement->Expand();
    else
        layoutElement->Contract();
}

void UiResizableLayoutElementPopulator::Refresh() {
    // The comparison uses the element's own flag and not a remembered value. If the node says true
    // and the element was contracted directly, the next refresh expands it again; if both say
    // true, nothing is called.
    if (layoutElement && layoutElement->Expanded() != expanded->Value())
        Drive();
}

// The callbacks capture this populator, and the element can outlive it, so they have to be
// detached here. If the element has already gone, there is nothing to detach from.
void UiResizableLayoutElementPopulator::Shutdown() {
    if (ResizableLayoutElement* element = layoutElement.Get()) {
        element->SetDeltaTimeFunction(nullptr);
        element->ElementHasResized.Unsubscribe(resizedSubscription);
        element->ElementIsResizing.Unsubscribe(resizingSubscription);
    }
}

void UiLayoutGroupPopulator::Describe(Engine::TypeBuilder<UiLayoutGroupPopulator>& type) {
    type.Field("layoutGroup", &UiLayoutGroupPopulator::layoutGroup)
        .Field("layoutGroupData", &UiLayoutGroupPopulator::layoutGroupData);
}

bool UiLayoutGroupPopulator::Setup() {
    // The group is dereferenced below for its current alignment, so it must be known to exist
    // first.
    if (!Target(layoutGroup) || !layoutGroupData)
        return false;
    childAlignment = std::make_unique<ElementValue<Engine::TextAnchor>>(
        &layoutGroupData->childAlignment, layoutGroupData.Get(), layoutGroup->ChildAlignment());
    return true;
}

void UiLayoutGroupPopulator::Refresh() {
    // A group destroyed since Setup is skipped.
    if (Engine::LayoutGroup* group = layoutGroup.Get())
        group->SetChildAlignment(childAlignment->Value());
}

void UiAspectRatioFitterPopulator::Describe(Engine::TypeBuilder<UiAspectRatioFitterPopulator>& type) {
    type.Field("aspectRatioFitter", &UiAspectRatioFitterPopulator::aspectRatioFitter)
        .Field("aspectRatioFitterData", &UiAspectRatioFitterPopulator::aspectRatioFitterData);
}

bool UiAspectRatioFitterPopulator::Setup() {
    if (!Target(aspectRatioFitter) || !aspectRatioFitterData)
        return false;
    UiDataStorageNodeAspectRatioFitter& node = *aspectRatioFitterData;
    // Mode and ratio are both taken from the fitter as it stands, so neither reading is affected
    // by a refresh of the other.
    aspectMode = std::make_unique<ElementValue<Engine::AspectRatioFitter::AspectMode>>(
        &node.aspectMode, &node, aspectRatioFitter->GetAspectMode());
    aspectRatio = std::make_unique<FloatValue>(&node.aspectRatio, &node, aspectRatioFitter->AspectRatio());
    return true;
}

void UiAspectRatioFitterPopulator::Refresh() {
    if (Engine::AspectRatioFitter* fitter = aspectRatioFitter.Get()) {
        // Both settings are written on every refresh, without comparing them with what the fitter
        // already has.
        fitter->SetAspectMode(aspectMode->Value());
        fitter->SetAspectRatio(aspectRatio->Value());
    }
}

void UiRadialLayoutGroupPopulator::Describe(Engine::TypeBuilder<UiRadialLayoutGroupPopulator>& type) {
    type.Field("radialLayoutGroupData", &UiRadialLayoutGroupPopulator::radialLayoutGroupData)
        .Field("radialLayoutGroup", &UiRadialLayoutGroupPopulator::radialLayoutGroup);
}

// No value objects are created, because this populator's Refresh is empty and would have no use
// for them.
bool UiRadialLayoutGroupPopulator::Setup() { return Target(radialLayoutGroup) && radialLayoutGroupData; }

} // namespace Torvane::Ui
