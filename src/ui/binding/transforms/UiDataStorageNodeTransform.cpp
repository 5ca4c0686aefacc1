/*
 * Keeps a list of named instances for a transform node and lets one node follow another. A
 * registration stores the instance, then raises an event; a follower's handler reads the instance
 * back and copies its position or rectangle, shifted by an offset, into its own values. Starting
 * to follow copies nothing by itself: the follower moves at the next registration that concerns
 * it. A node follows at most one other at a time.
 */
#include "ui/binding/transforms/UiDataStorageNodeTransform.h"

#include "engine/types/Register.h"
#include "engine/world/ViewCamera.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRectangleValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTransform)
VANTREL_ENUM(Torvane::Ui::UiTransformFollowMode, Rectangle, Position)

namespace Torvane::Ui {

void UiDataStorageNodeTransform::Describe(Engine::TypeBuilder<UiDataStorageNodeTransform>& type) {
    type.Field("screenPosition", &UiDataStorageNodeTransform::screenPosition)
        .Field("rotation", &UiDataStorageNodeTransform::rotation)
        .Field("screenPositionWeight", &UiDataStorageNodeTransform::screenPositionWeight)
        .Field("scaleCamera", &UiDataStorageNodeTransform::scaleCamera)
        .Field("scaleOffset", &UiDataStorageNodeTransform::scaleOffset)
        .Field("scaleMultiplier", &UiDataStorageNodeTransform::scaleMultiplier);
}

void UiDataStorageNodeTransform::RegisterInstance(const std::string& identifier, bool enabled,
                                                  glm::vec3 position, const Engine::Rect& rectangle,
                                                  float screenRotation) {
    if (identifier.empty())
        return;
    // A known identifier is overwritten in its place, so the order of first registration stays: a,
    // b, then a again leaves a in front, where FirstInstance finds it.
    auto found = std::find_if(instanceMap.begin(), instanceMap.end(),
                              [&](const auto& each) { return each.first == identifier; });
    if (found == instanceMap.end())
        found = instanceMap.insert(instanceMap.end(), {identifier, Instance{}});
    found->second = Instance{enabled, position, rectangle, screenRotation};
    // Raised after the store, because followers fetch the instance from this node in their
    // handler.
    registerInstanceEvent.Invoke(identifier, *this);
}

void UiDataStorageNodeTransform::UnregisterInstance(const std::string& identifier) {
    // Raises no event, so followers keep the last value they copied. An unknown identifier changes
    // nothing.
    std::erase_if(instanceMap, [&](const auto& each) { return each.first == identifier; });
}

const UiDataStorageNodeTransform::Instance& UiDataStorageNodeTransform::FirstInstance() const {
    if (instanceMap.empty())
        throw Engine::InvalidOperationError("The transform node has no instance");
    return instanceMap.front().second;
}

const UiDataStorageNodeTransform::Instance&
UiDataStorageNodeTransform::Get(const std::string& identifier) const {
    for (const auto& [id, instance] : instanceMap)
        if (id == identifier)
            return instance;
    throw Engine::KeyNotFoundError("No instance with id " + identifier);
}

bool UiDataStorageNodeTransform::TryGetEnabledInstance(std::string& identifier) const {
    // The earliest registered of the enabled instances wins; when there is none, identifier is
    // left as it was.
    for (const auto& [id, instance] : instanceMap)
        if (instance.enabled) {
            identifier = id;
            return true;
        }
    return false;
}

void UiDataStorageNodeTransform::FollowOtherElement(UiDataStorageNodeTransform& follow, FollowMode mode,
                                                    glm::vec3 screenOffset, const std::string& id) {
    // Ends the earlier subscription first; otherwise the old node's events would still arrive and
    // fail the sender check in OnFollowedInstance.
    UnfollowOtherElement();
    followTransform = Engine::Ref<UiDataStorageNodeTransform>(&follow);
    followMode = mode;
    followScreenOffset = screenOffset;
    followId = id;
    followSubscription = follow.registerInstanceEvent.Subscribe(
        [this](const std::string& identifier, UiDataStorageNodeTransform& sender) {
            OnFollowedInstance(identifier, sender);
        });
    followMode_ = true;
}

void UiDataStorageNodeTransform::UnfollowOtherElement() {
    followMode_ = false;
    // A followed node that is already gone needs no unsubscribing; the rest is reset either way.
    if (UiDataStorageNodeTransform* followed = followTransform.Get())
        followed->registerInstanceEvent.Unsubscribe(followSubscription);
    followSubscription = 0;
    followTransform = {};
    followId.clear();
}

void UiDataStorageNodeTransform::OnFollowedInstance(const std::string& identifier,
                                                    UiDataStorageNodeTransform& sender) {
    if (&sender != followTransform.Get())
        throw Engine::InvalidOperationError("Got and event from a transform that isn't being followed");
    if (!followId.empty() && identifier != followId)
        return;
    // Without a followId every registration leads here, yet the first instance is copied: if the
    // sender holds a and b, registering b copies a again.
    const Instance& instance = followId.empty() ? sender.FirstInstance() : sender.Get(followId);
    switch (followMode) {
    case FollowMode::Position:
        screenPosition.SetValue(instance.position + followScreenOffset);
        return;
    case FollowMode::Rectangle: {
        // Works on a copy and shifts only its corner: x 10 with offset 5 gives 15, and the size
        // stays. The offset's z counts only in Position mode.
        Engine::Rect moved = instance.rectangle;
        moved.x += followScreenOffset.x;
        moved.y += followScreenOffset.y;
        screenRectangle.SetValue(moved);
        return;
    }
    }
    throw Engine::ArgumentError("Cannot update transform in this mode: " +
                                std::to_string(static_cast<int>(followMode)));
}

void UiDataStorageNodeTransform::OnShutdown() {
    // The subscription's handler holds this node's pointer, so it has to end before the node goes.
    UnfollowOtherElement();
    registerInstanceEvent.Clear();
    instanceMap.clear();
    UiDataStorageNode::OnShutdown();
}

} // namespace Torvane::Ui
