/*
 * Connects canvas groups to nodes in both directions: node values are written into the group on
 * Refresh, and taps come back as inside or outside. A node listens to the input module from
 * OnInitialise to OnShutdown through ValidTapListener. Its populator decides by walking up the
 * transform parents of the tapped object, and the answer raises the node's events. The combined
 * pair treats several groups as one area and sets no group properties.
 */
#include "ui/binding/populators/UiCanvasGroupPopulator.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/core/CanvasGroup.h"
#include "ui/binding/input/StandaloneInputModuleExtended.h"
#include "ui/binding/manager/UiManager.h"

#include <cmath>
#include <limits>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeCanvasGroup)
VANTREL_REGISTER(Torvane::Ui::UiCanvasGroupPopulator)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeCombinedCanvasGroup)
VANTREL_REGISTER(Torvane::Ui::UiCanvasGroupCombinedPopulator)

namespace Torvane::Ui {

void ValidTapListener::Start(const UiDataStorageNode& node, std::function<void(Engine::SceneObject&)> heard) {
    // Starting again drops the earlier subscription first, so one listener does not hear a tap
    // twice. Without a manager or input module it stays stopped.
    Stop();
    const UiManager* manager = node.Manager();
    StandaloneInputModuleExtended* input = manager ? manager->InputModule() : nullptr;
    if (!input)
        return;
    module = input;
    subscription = input->validTapOnUiObjectEvent.Subscribe(
        node.Token(),
        [heard = std::move(heard)](const StandaloneInputModuleExtended::TouchedObjectInfo& info) {
            // For a pressable touch the related pressable object stands for the tap, not the
            // object that was touched; if the chosen one is gone, the tap is ignored.
            Engine::SceneObject* tapped =
                info.IsPressable() ? info.relatedPressableObject.Get() : info.touchedObject.Get();
            if (tapped)
                heard(*tapped);
        });
}

void ValidTapListener::Stop() {
    // The module is held by a reference that may have emptied, in which case there is nothing to
    // unsubscribe from. Calling this without a running subscription only resets the fields.
    if (StandaloneInputModuleExtended* input = module.Get())
        input->validTapOnUiObjectEvent.Unsubscribe(subscription);
    module = {};
    subscription = 0;
}

void UiDataStorageNodeCanvasGroup::Describe(Engine::TypeBuilder<UiDataStorageNodeCanvasGroup>& type) {
    type.Field("alpha", &UiDataStorageNodeCanvasGroup::alpha)
        .Field("alphaChangeDuration", &UiDataStorageNodeCanvasGroup::alphaChangeDuration)
        .Field("interactable", &UiDataStorageNodeCanvasGroup::interactable)
        .Field("blocksRaycasts", &UiDataStorageNodeCanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &UiDataStorageNodeCanvasGroup::ignoreParentGroups);
}

// Asks the subscribed populators and returns true if at least one says the object is inside; with
// no subscribers the result is false. They must reply before Invoke returns, because the reply
// writes to a local variable.
bool UiDataStorageNodeCanvasGroup::CheckValidUiTapOnChild(Engine::SceneObject& tapped) {
    bool inside = false;
    processValidUiTapAction.Invoke(tapped, [&inside](bool child) { inside = inside || child; });
    return inside;
}

void UiDataStorageNodeCanvasGroup::OnValidUiTap(Engine::SceneObject& tapped) {
    // The walk up the parents is spared when nobody could answer or nobody would hear the answer.
    if (processValidUiTapAction.Empty() || validUiTapAction.Empty())
        return;
    const Engine::Ref<Engine::SceneObject> object(&tapped);
    // Each reply raises validUiTapAction separately, so two populators on one node give two calls.
    // The object is looked up again for each, as an earlier listener may have destroyed it.
    processValidUiTapAction.Invoke(tapped, [this, object](bool child) {
        if (Engine::SceneObject* live = object.Get())
            validUiTapAction.Invoke(child, *live);
    });
}

void UiDataStorageNodeCanvasGroup::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNode::OnInitialise(original);
    taps.Start(*this, [this](Engine::SceneObject& tapped) { OnValidUiTap(tapped); });
}

void UiDataStorageNodeCanvasGroup::OnShutdown() {
    // Listening ends before the actions are cleared.
    taps.Stop();
    validUiTapAction.Clear();
    UiDataStorageNode::OnShutdown();
}

void UiCanvasGroupPopulator::Describe(Engine::TypeBuilder<UiCanvasGroupPopulator>& type) {
    type.Field("canvasGroupData", &UiCanvasGroupPopulator::canvasGroupData)
        .Field("allowTouchTraverse", &UiCanvasGroupPopulator::allowTouchTraverse)
        .Field("canvasGroup", &UiCanvasGroupPopulator::canvasGroup);
}

void UiCanvasGroupPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(canvasGroupData, node);
    if (WasSetup()) {
        Unsubscribe();
        MakeValues();
        Subscribe();
    }
}

bool UiCanvasGroupPopulator::Setup() {
    if (!canvasGroupData || !Target(canvasGroup))
        return false;
    MakeValues();
    Subscribe();
    return true;
}

// Refresh writes bound values into the group, so after a rebind the group no longer shows its
// original state. A group set up at alpha 1 and since driven to 0.3 still gets 1 as the default
// for the new node.
void UiCanvasGroupPopulator::MakeValues() {
    UiDataStorageNodeCanvasGroup& node = *canvasGroupData;
    const Engine::CanvasGroup& group = *canvasGroup;
    // A new binding keeps the defaults taken from the group at set-up.
    const float alpha = alphaValue ? alphaValue->Default() : group.Alpha();
    const bool interactable = interactableValue ? interactableValue->Default() : group.Interactable();
    const bool blocks = blocksRaycastsValue ? blocksRaycastsValue->Default() : group.BlocksRaycasts();
    const bool ignore =
        ignoreParentGroupsValue ? ignoreParentGroupsValue->Default() : group.IgnoreParentGroups();
    alphaValue = std::make_unique<FloatValue>(&node.alpha, &node, alpha);
    interactableValue = std::make_unique<BooleanValue>(&node.interactable, &node, interactable);
    blocksRaycastsValue = std::make_unique<BooleanValue>(&node.blocksRaycasts, &node, blocks);
    ignoreParentGroupsValue = std::make_unique<BooleanValue>(&node.ignoreParentGroups, &node, ignore);
    // The duration has no counterpart on the group; its default of 0 makes alpha jump to its
    // target.
    alphaChangeDurationValue = std::make_unique<FloatValue>(&node.alphaChangeDuration, &node, 0.0f);
}

void UiCanvasGroupPopulator::Subscribe() {
    // Kept apart from canvasGroupData because Register has already put the new node there by the
    // time Unsubscribe must leave the old one.
    subscribedTo = canvasGroupData;
    processSubscription = canvasGroupData->processValidUiTapAction.Subscribe(
        Token(), [this](Engine::SceneObject& tapped, const UiDataStorageNodeCanvasGroup::Reply& reply) {
            reply(Contains(tapped));
        });
}

void UiCanvasGroupPopulator::Unsubscribe() {
    if (UiDataStorageNodeCanvasGroup* node = subscribedTo.Get())
        node->processValidUiTapAction.Unsubscribe(processSubscription);
    subscribedTo = {};
    processSubscription = 0;
}

void UiCanvasGroupPopulator::Shutdown() { Unsubscribe(); }

bool UiCanvasGroupPopulator::Contains(const Engine::SceneObject& tapped) const {
    const Engine::SceneObject& own = GetSceneObject();
    if (&tapped == &own)
        return true;
    // The walk starts at the parent, so a populator on the tapped object itself is not asked. If
    // an inner group B keeps its taps, a tap on B still counts for an outer group that lets taps
    // through, but a tap on a child of B does not.
    for (const Engine::Transform* at = tapped.GetTransform().Parent(); at; at = at->Parent()) {
        const Engine::SceneObject& object = at->GetSceneObject();
        // A group that keeps its taps is checked before this populator's own object, so a populator
        // that keeps its taps takes only those on its own object.
        if (const auto* group = object.GetComponent<UiCanvasGroupPopulator>();
            group && !group->allowTouchTraverse)
            return false;
        if (&object == &own)
            return true;
    }
    return false;
}

void UiCanvasGroupPopulator::Refresh() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (!group)
        return;
    const float duration = alphaChangeDurationValue->Value();
    const float target = alphaValue->Value();
    const float current = group->Alpha();
    // Zero, negative and vanishingly small durations take the other branch, which also keeps the
    // division below from dividing by zero.
    if (duration > std::numeric_limits<float>::min()) {
        const UiManager* manager = canvasGroupData ? canvasGroupData->Manager() : nullptr;
        const float deltaTime = manager ? manager->DeltaTime() : 0;
        // The duration is the time for a full change of 1, so a change of 0.5 takes half of it.
        // With duration 0.5 and a frame of 0.1 the step is 0.2: alpha goes from 0.2 to 0.4 towards
        // 1, and from 0.9 straight to 1, since the step exceeds what is left. Without a manager
        // the step is 0 and alpha stays where it is.
        const float step = (target - current >= 0 ? 1.0f : -1.0f) / duration * deltaTime;
        group->SetAlpha(std::abs(step) < std::abs(target - current) ? current + step : target);
    } else {
        group->SetAlpha(target);
    }
    // Only alpha fades; these three take effect at once, even while a fade is running.
    group->SetInteractable(interactableValue->Value());
    group->SetBlocksRaycasts(blocksRaycastsValue->Value());
    group->SetIgnoreParentGroups(ignoreParentGroupsValue->Value());
}

// Several groups as one area.

void UiDataStorageNodeCombinedCanvasGroup::OnValidUiTap(bool inside) {
    if (inside)
        onCanvasGroupCombinedClicked.Invoke();
    else
        onOutsideCanvasGroupClicked.Invoke();
}

void UiDataStorageNodeCombinedCanvasGroup::OnInitialise(UiDataStorageNode* original) {
    UiDataStorageNode::OnInitialise(original);
    taps.Start(*this, [this](Engine::SceneObject& tapped) { OnValidUiTapOnObject(tapped); });
}

void UiDataStorageNodeCombinedCanvasGroup::OnShutdown() {
    taps.Stop();
    onCanvasGroupCombinedClicked.Clear();
    onOutsideCanvasGroupClicked.Clear();
    UiDataStorageNode::OnShutdown();
}

void UiCanvasGroupCombinedPopulator::Describe(Engine::TypeBuilder<UiCanvasGroupCombinedPopulator>& type) {
    type.Field("canvasGroupCombinedData", &UiCanvasGroupCombinedPopulator::canvasGroupCombinedData)
        .Field("combinedCanvasGroup", &UiCanvasGroupCombinedPopulator::combinedCanvasGroup);
}

void UiCanvasGroupCombinedPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(canvasGroupCombinedData, node);
    if (WasSetup()) {
        Unsubscribe();
        Subscribe();
    }
}

bool UiCanvasGroupCombinedPopulator::Setup() {
    // Only an empty list fails set-up. Entries whose group is gone are passed over later, in
    // Contains.
    if (!canvasGroupCombinedData || combinedCanvasGroup.empty())
        return false;
    Subscribe();
    return true;
}

void UiCanvasGroupCombinedPopulator::Subscribe() {
    subscribedTo = canvasGroupCombinedData;
    tapSubscription = canvasGroupCombinedData->validTapOnUiObjectEventForPopulator.Subscribe(
        Token(), [this](Engine::SceneObject& tapped) {
            // Contains gives one answer for all the groups, so a tap raises either the inside or
            // the outside event once, even where groups are nested.
            if (UiDataStorageNodeCombinedCanvasGroup* node = canvasGroupCombinedData.Get())
                node->OnValidUiTap(Contains(tapped));
        });
}

void UiCanvasGroupCombinedPopulator::Unsubscribe() {
    if (UiDataStorageNodeCombinedCanvasGroup* node = subscribedTo.Get())
        node->validTapOnUiObjectEventForPopulator.Unsubscribe(tapSubscription);
    subscribedTo = {};
    tapSubscription = 0;
}

void UiCanvasGroupCombinedPopulator::Shutdown() { Unsubscribe(); }

bool UiCanvasGroupCombinedPopulator::Contains(const Engine::SceneObject& tapped) const {
    for (const Engine::Ref<Engine::CanvasGroup>& group : combinedCanvasGroup) {
        const Engine::CanvasGroup* live = group.Get();
        if (!live)
            continue;
        const Engine::Transform& area = live->GetSceneObject().GetTransform();
        // Starts at the tapped object itself, so a tap on a group's own object is inside. Unlike
        // the single-group walk, this one is not stopped by an inner populator that keeps its
        // taps.
        for (const Engine::Transform* at = &tapped.GetTransform(); at; at = at->Parent())
            if (at == &area)
                return true;
    }
    return false;
}

} // namespace Torvane::Ui
