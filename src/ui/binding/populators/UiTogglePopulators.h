#pragma once

#include "ui/binding/nodes/UiDataStorageNodeToggle.h"
#include "ui/binding/populators/UiPopulator.h"

#include <memory>
#include <string>

namespace Engine {
class Component;
class Slider;
class TextLabel;
class Toggle;
class ToggleGroup;
} // namespace Engine

namespace Torvane::Ui {

/// Mirrors a toggle node and the engine's toggle both ways: game code's `ticked` reaches the toggle
/// at the next refresh, and every change of the toggle (the player's and those) reaches the node.
class UiTogglePopulator : public UiPopulator {
    VANTREL_TYPE(UiTogglePopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return toggleData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(toggleData, node); }
    void Refresh() override;
    [[nodiscard]] Engine::Toggle* ToggleComponent() const;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiTogglePopulator>& type);
    void OnToggleChanged(bool isOn);

    Engine::Ref<UiDataStorageNodeToggle> toggleData;
    Engine::Ref<Engine::SceneObject> toggleOnSceneObject; // shown while ticked; optional
    Engine::Ref<Engine::Toggle> toggle;
    std::unique_ptr<BooleanValue> ticked;
};

/// Writes whether a toggle group may have none ticked.
class UiToggleGroupPopulator : public UiPopulator {
    VANTREL_TYPE(UiToggleGroupPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return toggleGroupData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(toggleGroupData, node); }
    void Refresh() override;
    [[nodiscard]] Engine::ToggleGroup* ToggleGroupComponent() const;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiToggleGroupPopulator>& type);

    Engine::Ref<UiDataStorageNodeToggleGroup> toggleGroupData;
    Engine::Ref<Engine::ToggleGroup> toggleGroup;
    std::unique_ptr<BooleanValue> allowSwitchOff;
};

/// Mirrors a slider node and the engine's slider both ways. Each refresh writes the value first and
/// then the range, and those writes do not count as the player's: a value that the old range clamps
/// is not written back into the node.
class UiSliderPopulator : public UiPopulator {
    VANTREL_TYPE(UiSliderPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return sliderData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(sliderData, node); }
    void Refresh() override;
    [[nodiscard]] Engine::Slider* SliderComponent() const;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiSliderPopulator>& type);

    Engine::Ref<UiDataStorageNodeSlider> sliderData;
    Engine::Ref<Engine::Slider> slider;
    std::unique_ptr<FloatValue> maximumValue;
    std::unique_ptr<FloatValue> minimumValue;
    std::unique_ptr<FloatValue> sliderValue;
    bool writing = false;
};

/// Marks an object as an anchor that onboarding steps point at: an id, authored or taken from a
/// node when the anchor is copied with a list's cells, and a component chosen by its author.
class UiOnboardingPopulator : public UiPopulator {
    VANTREL_TYPE(UiOnboardingPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return onboardingData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;

    [[nodiscard]] std::string Id() const;
    /// The chosen component as a T; none when none is chosen, an InvalidOperationError when it is
    /// of another class.
    template <typename T>
    [[nodiscard]] T* GetLinkedComponent() const {
        Engine::Component* chosen = LinkedComponent();
        if (!chosen)
            return nullptr;
        if (auto* typed = dynamic_cast<T*>(chosen))
            return typed;
        throw Engine::InvalidOperationError("The linked component is not a " + T::StaticType().Name());
    }
    /// Both need a chosen component.
    [[nodiscard]] Engine::SceneObject& GetLinkedSceneObject() const;
    [[nodiscard]] Engine::Transform& GetLinkedTransform() const;

protected:
    bool Setup() override { return static_cast<bool>(onboardingData); }

private:
    static void Describe(Engine::TypeBuilder<UiOnboardingPopulator>& type);
    [[nodiscard]] Engine::Component* LinkedComponent() const;

    Engine::Ref<Engine::SceneObject> selectedObject; // the chosen component's object
    std::string selectedComponent;                   // and its class
    std::string id;
    Engine::Ref<UiDataStorageNodeOnboarding> onboardingData;
    std::unique_ptr<StringValue> idValue;
};

/// Writes an outline node's colour into the outline of the text on its object.
class UiOutlinePopulator : public UiPopulator {
    VANTREL_TYPE(UiOutlinePopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return outlineData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(outlineData, node); }
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiOutlinePopulator>& type);

    Engine::Ref<Engine::TextLabel> outline;
    Engine::Ref<UiDataStorageNodeOutline> outlineData;
    std::unique_ptr<ColourValue> colorValue;
};

} // namespace Torvane::Ui
