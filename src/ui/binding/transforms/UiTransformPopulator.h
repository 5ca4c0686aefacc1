#pragma once

#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/transforms/UiDataStorageNodeTransform.h"

namespace Torvane::Ui {

/// Places its element between where it was laid out and the node's screen position, by the node's
/// weight, and reports the element's screen position and rectangle under `id` every frame. The element's
/// place at weight 0 is taken as its home, and it returns there exactly when the weight is 0 again.
class UiTransformPopulator : public UiPopulator {
    VANTREL_TYPE(UiTransformPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return transformData.Get(); }
    void Register(UiDataStorageNode& node) override { RegisterNode(transformData, node); }
    void Refresh() override;

protected:
    bool Setup() override;
    void RegisterForUpdate() override;
    void UnregisterForUpdate() override;
    UpdateState OnLateUpdate() override;

private:
    static void Describe(Engine::TypeBuilder<UiTransformPopulator>& type);
    /// The element's rectangle on an overlay screen, reported with its position.
    [[nodiscard]] Engine::Rect ScreenRectangle() const;

    Engine::Ref<UiDataStorageNodeTransform> transformData;
    std::string id;
    bool ignoreMovement = false;
    std::unique_ptr<Vector3Value> screenPosition;
    glm::vec3 home{0};
    bool moved = false;
};

} // namespace Torvane::Ui
