/*
 * Moves positions, rotations, rectangles and insets between data nodes and the elements bound to
 * them. For positions, rotations and insets, a populator's Setup wraps the node's value with a
 * starting default, and Refresh applies that wrapper to the element, so Setup must have succeeded
 * first. The rectangle populator runs the other way, from element to node, and position nodes are
 * also written back when a watcher component reports a size change. The registry shares live rect
 * transforms by id, while the follower hands the first rectangle of another node to a widget.
 */
#include "ui/binding/transforms/UiScreenPositionBinding.h"

#include "engine/math/Mathf.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/screen/ScreenAdaptation.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTransformInsetValue)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeScreenPosition)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeScreenPositionAndRotation)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeScreenRectangle)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRectTransformFollower)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeRectTransform)
VANTREL_REGISTER(Torvane::Ui::UiDataStorageNodeTransformInset)
VANTREL_REGISTER(Torvane::Ui::UiRectDimensionsWatcher)
VANTREL_REGISTER(Torvane::Ui::UiScreenPositionPopulator)
VANTREL_REGISTER(Torvane::Ui::UiScreenPositionAndRotationPopulator)
VANTREL_REGISTER(Torvane::Ui::UiScreenRectanglePopulator)
VANTREL_REGISTER(Torvane::Ui::UiRectTransformFollowerPopulator)
VANTREL_REGISTER(Torvane::Ui::UiRectTransformPopulator)
VANTREL_REGISTER(Torvane::Ui::UiTransformInsetPopulator)

namespace {

/// Four numbers of an authored sequence.
std::array<float, 4> ReadFour(const Engine::Content::Node& node, Engine::ReadContext& context) {
    // The loop below indexes items 0 to 3 and relies on this check: a single number, or a sequence
    // of three or five, is rejected here.
    if (!node.IsSequence() || node.Items().size() != 4)
        node.Fail("expected four numbers");
    std::array<float, 4> numbers{};
    for (std::size_t i = 0; i < 4; ++i)
        Engine::ReadValue(numbers[i], node.Items()[i], context);
    return numbers;
}

/// The watcher on the populator's object, added on first use.
Torvane::Ui::UiRectDimensionsWatcher& WatcherOf(Engine::SceneObject& object) {
    // Looking for an existing watcher first lets several populators on one object subscribe to the
    // same event instead of adding a watcher each.
    if (auto* watcher = object.GetComponent<Torvane::Ui::UiRectDimensionsWatcher>())
        return *watcher;
    return object.AddComponent<Torvane::Ui::UiRectDimensionsWatcher>();
}

} // namespace

namespace Engine {

void ReadValue(Rect& value, const Content::Node& node, ReadContext& context) {
    // The last two numbers are a size, not a far corner: [10, 20, 300, 40] starts at x 10 and y 20
    // and is 300 wide and 40 high.
    const auto [x, y, width, height] = ReadFour(node, context);
    value = {x, y, width, height};
}

} // namespace Engine

namespace Torvane::Ui {

void ReadValue(RectTransformInset& value, const Engine::Content::Node& node, Engine::ReadContext& context) {
    // The order runs left, top, right, bottom, so [8, 4, 8, 12] gives a top of 4 and a bottom of
    // 12. Assigning by member name keeps this independent of the order in which the struct
    // declares them.
    const auto [left, top, right, bottom] = ReadFour(node, context);
    value.left = left;
    value.top = top;
    value.right = right;
    value.bottom = bottom;
}

// The nodes.

void UiDataStorageNodeScreenPosition::Describe(Engine::TypeBuilder<UiDataStorageNodeScreenPosition>& type) {
    type.Field("screenPosition", &UiDataStorageNodeScreenPosition::screenPosition);
}

void UiDataStorageNodeScreenPositionAndRotation::Describe(
    Engine::TypeBuilder<UiDataStorageNodeScreenPositionAndRotation>& type) {
    type.Field("screenPosition", &UiDataStorageNodeScreenPositionAndRotation::screenPosition)
        .Field("rotation", &UiDataStorageNodeScreenPositionAndRotation::rotation);
}

void UiDataStorageNodeScreenRectangle::Describe(Engine::TypeBuilder<UiDataStorageNodeScreenRectangle>& type) {
    type.Field("screenRectangle", &UiDataStorageNodeScreenRectangle::screenRectangle);
}

void UiDataStorageNodeRectTransformFollower::Describe(
    Engine::TypeBuilder<UiDataStorageNodeRectTransformFollower>& type) {
    type.Field("followedTransform", &UiDataStorageNodeRectTransformFollower::followedTransform);
}

// False both without a followed node and while that node has no instance, the two cases in which
// Rectangle() throws. A disabled instance still counts, because InstanceCount() ignores `enabled`.
bool UiDataStorageNodeRectTransformFollower::HasRectangle() const {
    const UiDataStorageNodeTransform* followed = followedTransform.Get();
    return followed && followed->InstanceCount() > 0;
}

Engine::Rect UiDataStorageNodeRectTransformFollower::Rectangle() const {
    const UiDataStorageNodeTransform* followed = followedTransform.Get();
    if (!followed)
        throw Engine::InvalidOperationError("The follower follows no transform node");
    // This throws in turn when the node has no instance. The rectangle is returned as a copy, so
    // it outlives a later change to the instance.
    return followed->FirstInstanceRectangle();
}

// Nothing is authored here: entries arrive only at run time, through RegisterInstance.
void UiDataStorageNodeRectTransform::Describe(Engine::TypeBuilder<UiDataStorageNodeRectTransform>&) {}

void UiDataStorageNodeRectTransform::OnEnabled() {
    UiDataStorageNode::OnEnabled();
    // Enabling the node starts with an empty registry, so an element registered earlier is found
    // again only after it registers anew.
    map.clear();
}

// Ids must be unique among the elements sharing a node, since a second registration replaces the
// first. The replaced entry keeps its slot: after "a" and "b", registering "a" again changes its
// transform but leaves it first, which is the order FirstInstance searches.
void UiDataStorageNodeRectTransform::RegisterInstance(Engine::RectTransform& transform,
                                                      const std::string& id) {
    const auto found =
        std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == id; });
    if (found == map.end())
        map.emplace_back(id, Engine::Ref<Engine::RectTransform>(&transform));
    else
        found->second = Engine::Ref<Engine::RectTransform>(&transform);
    // Raised once the map is up to date, so a handler can already look the id up. It is raised for
    // a replaced entry as well as a new one.
    InstanceHasRegistered.Invoke(transform, id);
}

void UiDataStorageNodeRectTransform::UnregisterInstance(const std::string& id) {
    // An unknown id removes nothing, so unregistering twice, on disable and again on shutdown,
    // does no harm.
    std::erase_if(map, [&](const auto& entry) { return entry.first == id; });
}

bool UiDataStorageNodeRectTransform::TryGetInstance(const std::string& id,
                                                    Engine::RectTransform*& transform) const {
    const auto found =
        std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first == id; });
    // The output is written in either case: it becomes null for an unknown id and also for an
    // entry whose reference no longer yields a transform.
    transform = found == map.end() ? nullptr : found->second.Get();
    return transform != nullptr;
}

Engine::RectTransform& UiDataStorageNodeRectTransform::FirstInstance() const {
    // Entries with an empty reference are passed over, so the result can be a later entry, and the
    // throw below can happen even while InstanceCount() is above zero.
    for (const auto& [id, transform] : map)
        if (Engine::RectTransform* live = transform.Get())
            return *live;
    throw Engine::InvalidOperationError("No rect transform has registered");
}

void UiDataStorageNodeTransformInset::Describe(Engine::TypeBuilder<UiDataStorageNodeTransformInset>& type) {
    type.Field("inset", &UiDataStorageNodeTransformInset::inset);
}

// Screen position.

void UiScreenPositionPopulator::Describe(Engine::TypeBuilder<UiScreenPositionPopulator>& type) {
    type.Field("screenPositionData", &UiScreenPositionPopulator::screenPositionData);
}

bool UiScreenPositionPopulator::Setup() {
    UiDataStorageNodeScreenPosition* node = screenPositionData.Get();
    if (!node)
        return false;
    // A position already in the node wins over the laid-out one: with (100, 50, 0) assigned and
    // the element at the origin, the start is (100, 50, 0) and Refresh moves the element there.
    const glm::vec3 start =
        node->screenPosition.Assigned() ? node->screenPosition.Value() : GetTransform().Position();
    node->screenPosition.SetValue(start); // read back, it says where the element is
    // Refresh and the observer methods dereference this wrapper without a test, so they may run
    // only after Setup has got this far.
    screenPosition = std::make_unique<Vector3Value>(&node->screenPosition, node, start);
    // The handler fetches the node again instead of capturing the pointer from above, so it copes
    // with a node that is gone by the time the event fires.
    WatcherOf(GetSceneObject()).DimensionsChanged.Subscribe(Token(), [this] {
        if (UiDataStorageNodeScreenPosition* data = screenPositionData.Get())
            data->screenPosition.SetValue(GetTransform().Position());
    });
    return true;
}

void UiScreenPositionPopulator::Refresh() { GetTransform().SetPosition(screenPosition->Value()); }

// Screen position and rotation.

void UiScreenPositionAndRotationPopulator::Describe(
    Engine::TypeBuilder<UiScreenPositionAndRotationPopulator>& type) {
    type.Field("screenPositionAndRotationData",
               &UiScreenPositionAndRotationPopulator::screenPositionAndRotationData);
}

bool UiScreenPositionAndRotationPopulator::Setup() {
    UiDataStorageNodeScreenPositionAndRotation* node = screenPositionAndRotationData.Get();
    if (!node)
        return false;
    const Engine::Transform& own = GetTransform();
    // Position and rotation fall back separately: a node with only a rotation of 90 assigned keeps
    // the element's laid-out position and turns it to 90 degrees.
    const glm::vec3 position =
        node->screenPosition.Assigned() ? node->screenPosition.Value() : own.Position();
    const float turn =
        node->rotation.Assigned() ? node->rotation.Value() : Engine::Mathf::EulerAngles(own.Rotation()).z;
    node->screenPosition.SetValue(position);
    node->rotation.SetValue(turn);
    screenPosition = std::make_unique<Vector3Value>(&node->screenPosition, node, position);
    rotation = std::make_unique<FloatValue>(&node->rotation, node, turn);
    // Only the position is read back after a size change; the rotation in the node stays as it
    // was.
    WatcherOf(GetSceneObject()).DimensionsChanged.Subscribe(Token(), [this] {
        if (UiDataStorageNodeScreenPositionAndRotation* data = screenPositionAndRotationData.Get())
            data->screenPosition.SetValue(GetTransform().Position());
    });
    return true;
}

void UiScreenPositionAndRotationPopulator::RegisterObservers() {
    // Both wrappers are made by Setup, so observers can be registered only after it has succeeded.
    RegisterForObservation(*screenPosition);
    RegisterForObservation(*rotation);
}

void UiScreenPositionAndRotationPopulator::UnregisterObservers() {
    UnregisterForObservation(*rotation);
    UnregisterForObservation(*screenPosition);
}

void UiScreenPositionAndRotationPopulator::Refresh() {
    // The new rotation is built from z alone: an element at angles (10, 20, 0) with a value of 45
    // ends at (0, 0, 45).
    GetTransform().SetPositionAndRotation(screenPosition->Value(),
                                          Engine::Mathf::Euler(glm::vec3(0, 0, rotation->Value())));
}

// Screen rectangle.

void UiScreenRectanglePopulator::Describe(Engine::TypeBuilder<UiScreenRectanglePopulator>& type) {
    type.Field("screenRectangleData", &UiScreenRectanglePopulator::screenRectangleData)
        .Field("canvas", &UiScreenRectanglePopulator::canvas);
}

// Only the node is required here; Refresh tests for the rect transform itself.
bool UiScreenRectanglePopulator::Setup() { return static_cast<bool>(screenRectangleData); }

// Nothing here reads the node's rectangle, so a value set by game code is replaced at the next
// refresh.
void UiScreenRectanglePopulator::Refresh() {
    UiDataStorageNodeScreenRectangle* node = screenRectangleData.Get();
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&GetTransform());
    if (!node || !rect)
        return; // a plain transform has no rectangle to tell
    node->screenRectangle.SetValue(RectTransformExtensions::GetScreenRectangle(*rect, canvas.Get()));
}

// Follower.

void UiRectTransformFollowerPopulator::Describe(Engine::TypeBuilder<UiRectTransformFollowerPopulator>& type) {
    type.Field("followerData", &UiRectTransformFollowerPopulator::followerData)
        .Field("follower", &UiRectTransformFollowerPopulator::follower);
}

bool UiRectTransformFollowerPopulator::Setup() {
    Target(follower);
    // The node alone decides the result; a missing widget is handled in Refresh, which then does
    // nothing.
    return static_cast<bool>(followerData);
}

void UiRectTransformFollowerPopulator::Refresh() {
    const UiDataStorageNodeRectTransformFollower* node = followerData.Get();
    RectTransformFollower* widget = follower.Get();
    if (!node || !widget)
        return;
    // Tested before Rectangle(), which would throw here. The widget is switched off but keeps its
    // last rectangle, and the lines below switch it on again once an instance appears.
    if (!node->HasRectangle()) {
        widget->SetEnabled(false);
        return;
    }
    widget->SetEnabled(true);
    widget->rectangle = node->Rectangle();
}

// Rect transform registry.

void UiRectTransformPopulator::Describe(Engine::TypeBuilder<UiRectTransformPopulator>& type) {
    type.Field("rectTransformData", &UiRectTransformPopulator::rectTransformData)
        .Field("id", &UiRectTransformPopulator::id)
        .Field("unregisterWhenDisabled", &UiRectTransformPopulator::unregisterWhenDisabled);
}

bool UiRectTransformPopulator::Setup() {
    // The cast is tested here so that RegisterSelf can use a static one.
    if (!rectTransformData || id.empty() || !dynamic_cast<Engine::RectTransform*>(&GetTransform()))
        return false;
    RegisterSelf();
    return true;
}

void UiRectTransformPopulator::RegisterSelf() {
    if (UiDataStorageNodeRectTransform* node = rectTransformData.Get())
        node->RegisterInstance(static_cast<Engine::RectTransform&>(GetTransform()), id);
}

void UiRectTransformPopulator::OnEnabled() {
    UiPopulator::OnEnabled();
    // While WasSetup() is false nothing is registered here, because Setup does that itself. Later
    // enables restore the entry that OnDisabled removed.
    if (WasSetup() && unregisterWhenDisabled)
        RegisterSelf();
}

void UiRectTransformPopulator::OnDisabled() {
    // Without `unregisterWhenDisabled` the entry stays, and a disabled element can still be looked
    // up.
    if (WasSetup() && unregisterWhenDisabled)
        if (UiDataStorageNodeRectTransform* node = rectTransformData.Get())
            node->UnregisterInstance(id);
    UiPopulator::OnDisabled();
}

void UiRectTransformPopulator::Shutdown() {
    UiPopulator::Shutdown();
    // Unregisters whatever the flag says, even when OnDisabled has already done so.
    if (UiDataStorageNodeRectTransform* node = rectTransformData.Get())
        node->UnregisterInstance(id);
}

// Inset.

void UiTransformInsetPopulator::Describe(Engine::TypeBuilder<UiTransformInsetPopulator>& type) {
    type.Field("transformInsetData", &UiTransformInsetPopulator::transformInsetData);
}

bool UiTransformInsetPopulator::Setup() {
    UiDataStorageNodeTransformInset* node = transformInsetData.Get();
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&GetTransform());
    if (!node || !rect)
        return false;
    // The element's own insets become the default. They must be captured before the first Refresh,
    // which overwrites the anchors and offsets they are taken from.
    inset = std::make_unique<ElementValue<RectTransformInset>>(&node->inset, node, RectTransformInset(*rect));
    return true;
}

void UiTransformInsetPopulator::Refresh() {
    auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    if (!rect)
        return;
    // Anchors at (0, 0) and (1, 1) span the whole parent, so the offsets below act as distances
    // from its edges: insets of 10 left and 20 right in a parent 400 wide leave the element 370
    // wide. They are set on each refresh, so a change made to them elsewhere does not last.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 0.5f});
    const RectTransformInset& value = inset->Value();
    rect->SetOffsetMin(value.OffsetMinimum());
    rect->SetOffsetMax(value.OffsetMaximum());
}

} // namespace Torvane::Ui
