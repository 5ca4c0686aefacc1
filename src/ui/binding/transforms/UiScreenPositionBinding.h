#pragma once

#include "engine/ui/core/UiBehaviour.h"
#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/transforms/UiDataStorageNodeTransform.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine

namespace Torvane::Ui {

class RectTransformFollower;

/// An authored inset: [left, top, right, bottom].
void ReadValue(RectTransformInset& value, const Engine::Content::Node& node, Engine::ReadContext& context);

template <>
struct ValueTraits<RectTransformInset> {
    static bool Equal(const RectTransformInset& a, const RectTransformInset& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    static RectTransformInset Default() { return {}; }
};

VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeTransformInsetValue, RectTransformInset)

using RectangleValue = ValueOf<Engine::Rect, UiDataStorageNodeRectangleValue>;
using TransformInsetValue = ValueOf<RectTransformInset, UiDataStorageNodeTransformInsetValue>;

/// Where an element stands, in world units of its canvas: set by game code, and read back after
/// the element's rectangle changed size.
class UiDataStorageNodeScreenPosition : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeScreenPosition, UiDataStorageNode)
public:
    Vector3Value screenPosition;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeScreenPosition>& type);
};

/// A position and a turn about the screen's normal, in degrees.
class UiDataStorageNodeScreenPositionAndRotation : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeScreenPositionAndRotation, UiDataStorageNode)
public:
    Vector3Value screenPosition;
    FloatValue rotation;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeScreenPositionAndRotation>& type);
};

/// Where an element lies on the screen, written by its populator for game code to read.
class UiDataStorageNodeScreenRectangle : public UiDataStorageNodeScreenPosition {
    VANTREL_TYPE(UiDataStorageNodeScreenRectangle, UiDataStorageNodeScreenPosition)
public:
    RectangleValue screenRectangle; // screen pixels

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeScreenRectangle>& type);
};

/// Makes a follower widget glide onto the first element of a transform node.
class UiDataStorageNodeRectTransformFollower : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeRectTransformFollower, UiDataStorageNode)
public:
    [[nodiscard]] bool HasRectangle() const;
    /// The first element's screen rectangle; an InvalidOperationError when there is none.
    [[nodiscard]] Engine::Rect Rectangle() const;

    /// A cloned follower follows the clone of its transform node.
    Engine::Ref<UiDataStorageNodeTransform> followedTransform;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeRectTransformFollower>& type);
};

/// Rect transforms of bound elements, by id, for game code to look up.
class UiDataStorageNodeRectTransform : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeRectTransform, UiDataStorageNode)
public:
    /// Replaces an earlier entry of the id, then raises `InstanceHasRegistered`.
    void RegisterInstance(Engine::RectTransform& transform, const std::string& id);
    /// Raises nothing.
    void UnregisterInstance(const std::string& id);
    bool TryGetInstance(const std::string& id, Engine::RectTransform*& transform) const;
    /// The first entry; an InvalidOperationError when there is none.
    [[nodiscard]] Engine::RectTransform& FirstInstance() const;
    [[nodiscard]] std::size_t InstanceCount() const { return map.size(); }

    void OnEnabled() override;

    Engine::Event<Engine::RectTransform&, const std::string&> InstanceHasRegistered;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeRectTransform>& type);

    std::vector<std::pair<std::string, Engine::Ref<Engine::RectTransform>>> map; // first registration first
};

/// The four edge insets of an element stretched over its parent.
class UiDataStorageNodeTransformInset : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeTransformInset, UiDataStorageNode)
public:
    TransformInsetValue inset;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeTransformInset>& type);
};

/// Tells its object's screen-position populators that the rectangle changed size; they add it.
class UiRectDimensionsWatcher final : public Engine::UiBehaviour {
    VANTREL_TYPE(UiRectDimensionsWatcher, Engine::UiBehaviour)
public:
    void OnRectTransformDimensionsChange() override { DimensionsChanged.Invoke(); }
    Engine::Event<> DimensionsChanged;

private:
    static void Describe(Engine::TypeBuilder<UiRectDimensionsWatcher>&) {}
};

/// Places its element at the node's position; reads the position back when the element's
/// rectangle changes size.
class UiScreenPositionPopulator : public UiPopulator {
    VANTREL_TYPE(UiScreenPositionPopulator, UiPopulator)
public:
    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return screenPositionData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(screenPositionData, node); }
    void Refresh() override;

protected:
    bool Setup() override;
    void RegisterObservers() override { RegisterForObservation(*screenPosition); }
    void UnregisterObservers() override { UnregisterForObservation(*screenPosition); }

private:
    static void Describe(Engine::TypeBuilder<UiScreenPositionPopulator>& type);

    Engine::Ref<UiDataStorageNodeScreenPosition> screenPositionData;
    std::unique_ptr<Vector3Value> screenPosition;
};

/// The same with a turn: the element's x and y tilts are dropped on refresh.
class UiScreenPositionAndRotationPopulator : public UiPopulator {
    VANTREL_TYPE(UiScreenPositionAndRotationPopulator, UiPopulator)
public:
    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return screenPositionAndRotationData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(screenPositionAndRotationData, node); }
    void Refresh() override;

protected:
    bool Setup() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Describe(Engine::TypeBuilder<UiScreenPositionAndRotationPopulator>& type);

    Engine::Ref<UiDataStorageNodeScreenPositionAndRotation> screenPositionAndRotationData;
    std::unique_ptr<Vector3Value> screenPosition;
    std::unique_ptr<FloatValue> rotation;
};

/// Writes its element's screen rectangle into the node at start and on each enable.
class UiScreenRectanglePopulator : public UiPopulator {
    VANTREL_TYPE(UiScreenRectanglePopulator, UiPopulator)
public:
    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return screenRectangleData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(screenRectangleData, node); }
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiScreenRectanglePopulator>& type);

    Engine::Ref<UiDataStorageNodeScreenRectangle> screenRectangleData;
    Engine::Ref<Engine::Canvas> canvas; // none for an overlay screen
};

/// Each frame, points its follower widget at the node's rectangle, or switches it off while there
/// is none.
class UiRectTransformFollowerPopulator : public UiPopulator {
    VANTREL_TYPE(UiRectTransformFollowerPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return followerData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(followerData, node); }
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiRectTransformFollowerPopulator>& type);

    Engine::Ref<UiDataStorageNodeRectTransformFollower> followerData;
    Engine::Ref<RectTransformFollower> follower;
};

/// Registers its element's rect transform under `id` for as long as it lives (or, with
/// `unregisterWhenDisabled`, while it is enabled).
class UiRectTransformPopulator : public UiPopulator {
    VANTREL_TYPE(UiRectTransformPopulator, UiPopulator)
public:
    [[nodiscard]] bool UseObservers() const override { return true; }
    [[nodiscard]] UiDataStorageNode* Node() const override { return rectTransformData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(rectTransformData, node); }
    void Refresh() override {}

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    bool Setup() override;
    void Shutdown() override;

private:
    static void Describe(Engine::TypeBuilder<UiRectTransformPopulator>& type);
    void RegisterSelf();

    Engine::Ref<UiDataStorageNodeRectTransform> rectTransformData;
    std::string id;
    bool unregisterWhenDisabled = false;
};

/// Stretches its element over its parent with the node's insets, every frame.
class UiTransformInsetPopulator : public UiPopulator {
    VANTREL_TYPE(UiTransformInsetPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return transformInsetData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(transformInsetData, node); }
    void Refresh() override;

protected:
    bool Setup() override;

private:
    static void Describe(Engine::TypeBuilder<UiTransformInsetPopulator>& type);

    Engine::Ref<UiDataStorageNodeTransformInset> transformInsetData;
    std::unique_ptr<ElementValue<RectTransformInset>> inset;
};

} // namespace Torvane::Ui
