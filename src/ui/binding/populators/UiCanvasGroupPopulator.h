#pragma once

#include "ui/binding/populators/UiPopulator.h"

#include <functional>
#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Torvane::Ui {

class StandaloneInputModuleExtended;

/// Hears the valid taps of a node's UI manager, from the node's initialisation to its shutdown, as
/// the object tapped: the button a touch pressed, or else the object under it.
class ValidTapListener {
public:
    void Start(const UiDataStorageNode& node, std::function<void(Engine::SceneObject&)> heard);
    void Stop();

private:
    Engine::Ref<StandaloneInputModuleExtended> module;
    Engine::SubscriptionId subscription = 0;
};

/// A canvas group of a screen: its alpha, faded at a fixed rate when `alphaChangeDuration` (the
/// seconds of a whole fade from 0 to 1) is set, its flags, and whether a tap landed inside it.
class UiDataStorageNodeCanvasGroup : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeCanvasGroup, UiDataStorageNode)
public:
    using Reply = std::function<void(bool)>;

    /// Asks the bound populators whether `tapped` lies in their group; false when none is bound.
    [[nodiscard]] bool CheckValidUiTapOnChild(Engine::SceneObject& tapped);
    /// A tap that the screen took: heard through `validUiTapAction`, once per bound populator, with
    /// whether it landed inside the group. Nothing is asked while nobody listens.
    void OnValidUiTap(Engine::SceneObject& tapped);
    void OnInitialise(UiDataStorageNode* original) override;
    void OnShutdown() override;

    FloatValue alpha;
    FloatValue alphaChangeDuration;
    BooleanValue interactable;
    BooleanValue blocksRaycasts;
    BooleanValue ignoreParentGroups;
    Engine::Event<bool, Engine::SceneObject&> validUiTapAction;                // inside, tapped object
    Engine::Event<Engine::SceneObject&, const Reply&> processValidUiTapAction; // asked of populators

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeCanvasGroup>& type);

    ValidTapListener taps;
};

/// Writes a canvas-group node into the canvas group on its object, and answers whether a tapped
/// object lies in the group: its own object, or one below it that is not inside a further group
/// that keeps its taps (`allowTouchTraverse` off).
class UiCanvasGroupPopulator : public UiPopulator {
    VANTREL_TYPE(UiCanvasGroupPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return canvasGroupData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override;
    [[nodiscard]] bool Contains(const Engine::SceneObject& tapped) const;
    [[nodiscard]] bool AllowTouchTraverse() const { return allowTouchTraverse; }

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiCanvasGroupPopulator>& type);
    void MakeValues();
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<UiDataStorageNodeCanvasGroup> canvasGroupData;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool allowTouchTraverse = true;
    std::unique_ptr<FloatValue> alphaValue;
    std::unique_ptr<BooleanValue> interactableValue;
    std::unique_ptr<BooleanValue> blocksRaycastsValue;
    std::unique_ptr<BooleanValue> ignoreParentGroupsValue;
    std::unique_ptr<FloatValue> alphaChangeDurationValue;
    Engine::Ref<UiDataStorageNodeCanvasGroup> subscribedTo;
    Engine::SubscriptionId processSubscription = 0;
};

/// Several canvas groups taken as one area: each tap the screen takes is reported as inside or
/// outside that area.
class UiDataStorageNodeCombinedCanvasGroup : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeCombinedCanvasGroup, UiDataStorageNode)
public:
    /// A tap that the screen took: the bound populator answers through `OnValidUiTap`.
    void OnValidUiTapOnObject(Engine::SceneObject& tapped) {
        validTapOnUiObjectEventForPopulator.Invoke(tapped);
    }
    /// Raises `onCanvasGroupCombinedClicked` for a tap inside, `onOutsideCanvasGroupClicked` otherwise.
    void OnValidUiTap(bool inside);
    void OnInitialise(UiDataStorageNode* original) override;
    void OnShutdown() override;

    Engine::Event<> onCanvasGroupCombinedClicked;
    Engine::Event<> onOutsideCanvasGroupClicked;
    Engine::Event<Engine::SceneObject&> validTapOnUiObjectEventForPopulator;

private:
    ValidTapListener taps;
};

/// Answers its combined node whether a tapped object is one of its groups' objects or lies below one.
class UiCanvasGroupCombinedPopulator : public UiPopulator {
    VANTREL_TYPE(UiCanvasGroupCombinedPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return canvasGroupCombinedData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override {}
    [[nodiscard]] bool Contains(const Engine::SceneObject& tapped) const;

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiCanvasGroupCombinedPopulator>& type);
    void Subscribe();
    void Unsubscribe();

    Engine::Ref<UiDataStorageNodeCombinedCanvasGroup> canvasGroupCombinedData;
    std::vector<Engine::Ref<Engine::CanvasGroup>> combinedCanvasGroup;
    Engine::Ref<UiDataStorageNodeCombinedCanvasGroup> subscribedTo;
    Engine::SubscriptionId tapSubscription = 0;
};

} // namespace Torvane::Ui
