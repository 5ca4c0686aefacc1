/*
 * Ties toggles, toggle groups, sliders, onboarding anchors and text outlines to their nodes. Apart
 * from the anchor, each Setup finds its control and takes the present setting as the default of an
 * element value, and Refresh writes the resulting value into the control without testing for a
 * change. Toggles and sliders also subscribe to the control's event, which carries changes back to
 * the node. The anchor writes to no control: it answers with an id and with a component looked up
 * on demand.
 */
#include "ui/binding/populators/UiTogglePopulators.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/TextLabel.h"

VANTREL_REGISTER(Torvane::Ui::UiTogglePopulator)
VANTREL_REGISTER(Torvane::Ui::UiToggleGroupPopulator)
VANTREL_REGISTER(Torvane::Ui::UiSliderPopulator)
VANTREL_REGISTER(Torvane::Ui::UiOnboardingPopulator)
VANTREL_REGISTER(Torvane::Ui::UiOutlinePopulator)

namespace Torvane::Ui {

void UiTogglePopulator::Describe(Engine::TypeBuilder<UiTogglePopulator>& type) {
    type.Field("toggleData", &UiTogglePopulator::toggleData)
        .Field("toggleOnSceneObject", &UiTogglePopulator::toggleOnSceneObject)
        .Field("toggle", &UiTogglePopulator::toggle);
}

Engine::Toggle* UiTogglePopulator::ToggleComponent() const { return toggle.Get(); }

bool UiTogglePopulator::Setup() {
    if (!Target(toggle) || !toggleData)
        return false;
    toggle->onValueChanged.Subscribe(Token(), [this](bool isOn) { OnToggleChanged(isOn); });
    ticked = std::make_unique<BooleanValue>(&toggleData->ticked, toggleData.Get(), toggle->IsOn());
    // No change event has come yet, so the object is brought in line with the node's state by
    // hand; afterwards OnToggleChanged does it.
    if (Engine::SceneObject* shown = toggleOnSceneObject.Get())
        shown->SetActive(ticked->Value());
    return true;
}

// The object follows the toggle's event and not the node, so it switches with the click and does
// not wait for the next refresh.
void UiTogglePopulator::OnToggleChanged(bool isOn) {
    if (Engine::SceneObject* shown = toggleOnSceneObject.Get())
        shown->SetActive(isOn);
    if (UiDataStorageNodeToggle* node = toggleData.Get())
        node->OnTickedChanged(isOn);
}

// Relies on a successful Setup, which creates `ticked`; a toggle that is gone is passed over.
void UiTogglePopulator::Refresh() {
    if (Engine::Toggle* target = toggle.Get())
        target->SetIsOn(ticked->Value());
}

void UiToggleGroupPopulator::Describe(Engine::TypeBuilder<UiToggleGroupPopulator>& type) {
    type.Field("toggleGroupData", &UiToggleGroupPopulator::toggleGroupData)
        .Field("toggleGroup", &UiToggleGroupPopulator::toggleGroup);
}

Engine::ToggleGroup* UiToggleGroupPopulator::ToggleGroupComponent() const { return toggleGroup.Get(); }

// Works one way: no event is subscribed, so a setting made on the group elsewhere is overwritten
// by the next refresh.
bool UiToggleGroupPopulator::Setup() {
    if (!Target(toggleGroup) || !toggleGroupData)
        return false;
    allowSwitchOff = std::make_unique<BooleanValue>(&toggleGroupData->allowSwitchOff, toggleGroupData.Get(),
                                                    toggleGroup->AllowSwitchOff());
    return true;
}

void UiToggleGroupPopulator::Refresh() {
    if (Engine::ToggleGroup* target = toggleGroup.Get())
        target->SetAllowSwitchOff(allowSwitchOff->Value());
}

void UiSliderPopulator::Describe(Engine::TypeBuilder<UiSliderPopulator>& type) {
    type.Field("sliderData", &UiSliderPopulator::sliderData).Field("slider", &UiSliderPopulator::slider);
}

Engine::Slider* UiSliderPopulator::SliderComponent() const { return slider.Get(); }

bool UiSliderPopulator::Setup() {
    if (!Target(slider) || !sliderData)
        return false;
    slider->onValueChanged.Subscribe(Token(), [this](float value) {
        if (writing)
            return;
        if (UiDataStorageNodeSlider* node = sliderData.Get())
            node->OnSliderChanged(value);
    });
    UiDataStorageNodeSlider& node = *sliderData;
    // The defaults are read before the range is written below, since new limits could clamp the
    // authored value.
    sliderValue = std::make_unique<FloatValue>(&node.value, &node, slider->Value());
    maximumValue = std::make_unique<FloatValue>(&node.maximumValue, &node, slider->MaxValue());
    minimumValue = std::make_unique<FloatValue>(&node.minimumValue, &node, slider->MinValue());
    writing = true;
    slider->SetMinValue(minimumValue->Value());
    slider->SetMaxValue(maximumValue->Value());
    writing = false;
    return true;
}

void UiSliderPopulator::Refresh() {
    Engine::Slider* target = slider.Get();
    if (!target)
        return;
    // The flag covers the range setters, as the value itself is set without notice. If the old
    // range is 0 to 1 and the node asks for 5 with a maximum of 10, a value clamped to 1 in this
    // pass is written again as 5 in the next, when the range already fits.
    writing = true;
    target->SetValueWithoutNotify(sliderValue->Value());
    target->SetMinValue(minimumValue->Value());
    target->SetMaxValue(maximumValue->Value());
    writing = false;
}

void UiOnboardingPopulator::Describe(Engine::TypeBuilder<UiOnboardingPopulator>& type) {
    type.Field("selectedObject", &UiOnboardingPopulator::selectedObject)
        .Field("selectedComponent", &UiOnboardingPopulator::selectedComponent)
        .Field("id", &UiOnboardingPopulator::id)
        .Field("onboardingData", &UiOnboardingPopulator::onboardingData);
}

// The value is made here and not in Setup, so Id() answers with the node's id as soon as the node
// is bound, before the first refresh. The authored id is the default.
void UiOnboardingPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(onboardingData, node);
    idValue = std::make_unique<StringValue>(&onboardingData->onboardingElementId, onboardingData.Get(), id);
}

std::string UiOnboardingPopulator::Id() const { return idValue ? idValue->Value() : id; }

void UiOnboardingPopulator::Refresh() {
    if (idValue)
        id = idValue->Value();
}

// An empty class name stands for the object's transform. Null comes back when no object is chosen,
// the class name is not registered or the object has no such component.
Engine::Component* UiOnboardingPopulator::LinkedComponent() const {
    Engine::SceneObject* object = selectedObject.Get();
    if (!object)
        return nullptr;
    if (selectedComponent.empty())
        return &object->GetTransform();
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(selectedComponent);
    return type ? object->GetComponent(*type) : nullptr;
}

// Throws even with an object chosen if its component cannot be found; GetLinkedTransform goes
// through here and fails the same way.
Engine::SceneObject& UiOnboardingPopulator::GetLinkedSceneObject() const {
    Engine::Component* chosen = LinkedComponent();
    if (!chosen)
        throw Engine::NullReferenceError("The onboarding anchor " + Name() + " has no linked component");
    return chosen->GetSceneObject();
}

Engine::Transform& UiOnboardingPopulator::GetLinkedTransform() const {
    return GetLinkedSceneObject().GetTransform();
}

void UiOutlinePopulator::Describe(Engine::TypeBuilder<UiOutlinePopulator>& type) {
    type.Field("outline", &UiOutlinePopulator::outline)
        .Field("outlineData", &UiOutlinePopulator::outlineData);
}

bool UiOutlinePopulator::Setup() {
    if (!Target(outline) || !outlineData)
        return false;
    colorValue =
        std::make_unique<ColourValue>(&outlineData->colour, outlineData.Get(), outline->OutlineColour());
    return true;
}

void UiOutlinePopulator::Refresh() {
    // SetOutline takes colour and width together, so the present width is handed back to keep it.
    if (Engine::TextLabel* target = outline.Get())
        target->SetOutline(colorValue->Value(), target->OutlineWidth());
}

} // namespace Torvane::Ui
