#pragma once

#include "ui/binding/core/UiDataStorageNodeValue.h"

#include <glm/vec3.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Torvane::Ui {

/// Places a screen element at a point of the screen, blended with where it was laid out by
/// `screenPositionWeight` (0: its own place, 1: the point asked for), and learns back where each
/// bound element is: populators report themselves every frame under an instance id.
class UiDataStorageNodeTransform : public UiDataStorageNode {
    VANTREL_TYPE(UiDataStorageNodeTransform, UiDataStorageNode)
public:
    struct Instance {
        bool enabled = false;
        glm::vec3 position{0};  // screen pixels
        Engine::Rect rectangle; // screen pixels; empty for an element without a rectangle
    };

    /// Records the instance and raises `registerInstanceEvent`, changed or not; an empty id is ignored.
    void RegisterInstance(const std::string& identifier, bool enabled, glm::vec3 screenPosition,
                          Engine::Rect screenRectangle = {});
    void UnregisterInstance(const std::string& identifier);
    [[nodiscard]] int InstanceCount() const { return static_cast<int>(instanceMap.size()); }
    /// The first instance registered; an InvalidOperationError when there is none.
    [[nodiscard]] const Instance& FirstInstance() const;
    [[nodiscard]] glm::vec3 FirstInstancePosition() const { return FirstInstance().position; }
    [[nodiscard]] Engine::Rect FirstInstanceRectangle() const { return FirstInstance().rectangle; }
    /// A KeyNotFoundError for an id that is not registered.
    [[nodiscard]] glm::vec3 GetInstancePosition(const std::string& identifier) const;

    [[nodiscard]] float ScreenPositionWeight() const { return screenPositionWeight; }
    void SetScreenPositionWeight(float value) { screenPositionWeight = value; }

    void OnShutdown() override;

    Vector3Value screenPosition; // screen pixels
    Engine::Event<const std::string&, UiDataStorageNodeTransform&> registerInstanceEvent;

private:
    static void Describe(Engine::TypeBuilder<UiDataStorageNodeTransform>& type);

    float screenPositionWeight = 1;
    std::vector<std::pair<std::string, Instance>> instanceMap; // in order of first registration
};

} // namespace Torvane::Ui
