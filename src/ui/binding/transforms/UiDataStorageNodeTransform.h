#pragma once

#include "engine/ui/core/UiGeometry.h"
#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class ViewCamera;
/// An authored rectangle: [x, y, width, height].
void ReadValue(Rect& value, const Content::Node& node, ReadContext& context);
} // namespace Engine

namespace Torvane::Ui {

/// A screen rectangle shared by many values, authored as [x, y, width, height].
VANTREL_SHARED_VALUE_NODE(UiDataStorageNodeRectangleValue, Engine::Rect)

/// What a transform node copies from the node it follows.
enum class UiTransformFollowMode : std::uint8_t { Rectangle = 0, Position = 1 };

/// Places screen elements (or scene objects seen by a camera) at a point, a rectangle and a rotation
/// of the screen, blended with where each was laid out by `screenPositionWeight` (0: its own pose,
/// 1: the pose asked for), and learns back where each bound element is: populators report
/// themselves every frame under an instance id. A node can follow another node, copying the
/// position or rectangle of one of its instances, plus an offset, whenever that instance reports.
class UiDataStorageNodeTransform : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeTransform, UiDataStorageNode)
public:
    using FollowMode = UiTransformFollowMode;
    using RectangleValue = ValueOf<Engine::Rect, UiDataStorageNodeRectangleValue>;
    struct Instance {
        bool enabled = false;
        glm::vec3 position{0}; // screen pixels; z is the depth for a camera
        Engine::Rect rectangle;
        float rotation = 0; // degrees about the screen's normal
    };

    /// Records the instance and raises `registerInstanceEvent`, changed or not; an empty id is ignored.
    void RegisterInstance(const std::string& identifier, bool enabled, glm::vec3 screenPosition,
                          const Engine::Rect& screenRectangle = {}, float screenRotation = 0);
    void UnregisterInstance(const std::string& identifier);
    [[nodiscard]] int InstanceCount() const { return static_cast<int>(instanceMap.size()); }
    /// The first instance registered; an InvalidOperationError when there is none.
    [[nodiscard]] const Instance& FirstInstance() const;
    [[nodiscard]] bool FirstInstanceEnabled() const { return FirstInstance().enabled; }
    [[nodiscard]] glm::vec3 FirstInstancePosition() const { return FirstInstance().position; }
    [[nodiscard]] const Engine::Rect& FirstInstanceRectangle() const { return FirstInstance().rectangle; }
    [[nodiscard]] float FirstInstanceRotation() const { return FirstInstance().rotation; }
    // A KeyNotFoundError for an id that is not registered.
    [[nodiscard]] bool GetInstanceEnabled(const std::string& identifier) const {
        return Get(identifier).enabled;
    }
    [[nodiscard]] glm::vec3 GetInstancePosition(const std::string& identifier) const {
        return Get(identifier).position;
    }
    [[nodiscard]] const Engine::Rect& GetInstanceRectangle(const std::string& identifier) const {
        return Get(identifier).rectangle;
    }
    /// The first enabled instance's id.
    [[nodiscard]] bool TryGetEnabledInstance(std::string& identifier) const;
    [[nodiscard]] bool HasEnabledInstance() const {
        std::string unused;
        return TryGetEnabledInstance(unused);
    }

    /// Copies from `follow`'s instance `id` (its first when empty) from now on.
    void FollowOtherElement(UiDataStorageNodeTransform& follow, FollowMode mode, glm::vec3 screenOffset,
                            const std::string& id = {});
    void UnfollowOtherElement();
    [[nodiscard]] bool IsInFollowMode() const { return followMode_; }

    [[nodiscard]] float ScreenPositionWeight() const { return screenPositionWeight; }
    void SetScreenPositionWeight(float value) { screenPositionWeight = value; }
    [[nodiscard]] Engine::ViewCamera* ScaleCamera() const { return scaleCamera.Get(); }
    void SetScaleCamera(Engine::ViewCamera* camera) { scaleCamera = Engine::Ref<Engine::ViewCamera>(camera); }
    [[nodiscard]] glm::vec3 ScaleOffset() const { return scaleOffset; }
    void SetScaleOffset(glm::vec3 value) { scaleOffset = value; }
    [[nodiscard]] float ScaleMultiplier() const { return scaleMultiplier; }
    void SetScaleMultiplier(float value) { scaleMultiplier = value; }

    void OnShutdown() override;

    RectangleValue screenRectangle; // screen pixels; set at run time only
    Vector3Value screenPosition;    // screen pixels; z is the depth for a camera
    FloatValue rotation;            // degrees
    Engine::Event<const std::string&, UiDataStorageNodeTransform&> registerInstanceEvent;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeTransform>& type);
    [[nodiscard]] const Instance& Get(const std::string& identifier) const;
    void OnFollowedInstance(const std::string& identifier, UiDataStorageNodeTransform& sender);

    float screenPositionWeight = 1;
    std::vector<std::pair<std::string, Instance>> instanceMap; // in order of first registration
    bool followMode_ = false;
    Engine::Ref<UiDataStorageNodeTransform> followTransform;
    FollowMode followMode = FollowMode::Rectangle;
    glm::vec3 followScreenOffset{0};
    std::string followId;
    Engine::SubscriptionId followSubscription = 0;
    Engine::Ref<Engine::ViewCamera> scaleCamera;
    glm::vec3 scaleOffset{0};
    float scaleMultiplier = 1;
};

} // namespace Torvane::Ui
