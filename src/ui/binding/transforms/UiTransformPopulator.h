#pragma once

#include "engine/animation/AnimationCurve.h"
#include "ui/binding/populators/UiPopulator.h"
#include "ui/binding/transforms/UiDataStorageNodeTransform.h"

namespace Engine {
class Canvas;
class ViewCamera;
} // namespace Engine

namespace Torvane::Ui {

/// Places its element between its own pose and the node's requested screen position and rotation,
/// by the node's weight clamped to 0..1, and reports the element under `id` every frame (twice with
/// `lateRefresh`). The own pose is where the element stands while the weight is 0: it is taken again
/// in every such frame, so layout may move the element meanwhile, and the element returns there
/// exactly when the weight is 0 again. With the node's `scaleCamera`, the element is scaled by how
/// far the requested point lies in that camera's world.
class UiBaseTransformPopulator : public UiPopulator {
    VANTREL_TYPE(UiBaseTransformPopulator, UiPopulator)
public:
    [[nodiscard]] UiDataStorageNode* Node() const override { return transformData.Get(); }
    void Register(UiDataStorageNode& node) override;
    void Refresh() override { RefreshTransform(); }
    void OnAnimate() override;
    void OnDisabled() override;

    [[nodiscard]] virtual glm::vec3 CurrentScreenPosition() const;
    virtual void SetCurrentScreenPosition(glm::vec3 position);
    [[nodiscard]] virtual Engine::Rect CurrentScreenRectangle() const = 0;
    virtual void SetCurrentScreenRectangle(const Engine::Rect& rectangle) = 0;
    [[nodiscard]] float CurrentRotation() const;
    void SetCurrentRotation(float degrees);

protected:
    bool Setup() override;
    void Shutdown() override;
    void RegisterForUpdate() override;
    void UnregisterForUpdate() override;
    UpdateState OnLateUpdate() override;

    [[nodiscard]] virtual glm::vec3 DefaultScreenPosition() const { return CurrentScreenPosition(); }
    [[nodiscard]] bool UsesPosition() const { return !id.empty(); }
    [[nodiscard]] float Weight() const;
    virtual void RefreshTransform() = 0;
    /// The shared step: blends, scales and reports.
    void RefreshTransform(bool allowChanges);
    static void Describe(Engine::TypeBuilder<UiBaseTransformPopulator>& type);
    [[nodiscard]] UiDataStorageNodeTransform* TransformData() const { return transformData.Get(); }
    [[nodiscard]] bool IgnoreMovement() const { return ignoreMovement; }

private:
    void MakeValues();
    void Report(bool enabled);

    Engine::Ref<UiDataStorageNodeTransform> transformData;
    bool ignoreMovement = false;
    bool ignoreRotation = false;
    std::string id;
    Engine::AnimationCurve scaleCurve;
    bool lateRefresh = true;
    std::unique_ptr<Vector3Value> screenPosition;
    std::unique_ptr<FloatValue> rotation;
    bool moved = false;
};

/// The transform populator of an element laid out by a rectangle transform on a canvas: positions
/// are the element's pivot on the screen, and with `moveRectangle` it only places and sizes the
/// element to the node's screen rectangle.
class UiTransformPopulator : public UiBaseTransformPopulator {
    VANTREL_TYPE(UiTransformPopulator, UiBaseTransformPopulator)
public:
    [[nodiscard]] Engine::Rect CurrentScreenRectangle() const override;
    void SetCurrentScreenRectangle(const Engine::Rect& rectangle) override;

protected:
    bool Setup() override;
    void RefreshTransform() override;

private:
    static void Describe(Engine::TypeBuilder<UiTransformPopulator>& type);
    [[nodiscard]] Engine::Canvas* OwnCanvas() const;

    bool moveRectangle = false;
    Engine::Ref<Engine::Canvas> canvas;
    std::unique_ptr<ElementValue<Engine::Rect>> screenRectangle;
    Engine::Rect defaultRectangle;
};

/// The transform populator of a scene object seen by `ui3dCamera`: its screen position is its
/// projection (z the depth along the view), and it has no rectangle.
class Ui3dTransformPopulator : public UiBaseTransformPopulator {
    VANTREL_TYPE(Ui3dTransformPopulator, UiBaseTransformPopulator)
public:
    [[nodiscard]] glm::vec3 CurrentScreenPosition() const override;
    void SetCurrentScreenPosition(glm::vec3 position) override;
    [[nodiscard]] Engine::Rect CurrentScreenRectangle() const override { return {}; }
    void SetCurrentScreenRectangle(const Engine::Rect&) override {}

protected:
    bool Setup() override;
    void RefreshTransform() override { UiBaseTransformPopulator::RefreshTransform(true); }

private:
    static void Describe(Engine::TypeBuilder<Ui3dTransformPopulator>& type);

    Engine::Ref<Engine::ViewCamera> ui3dCamera;
};

/// The world point under a screen point of `camera` at `depth` along its view.
[[nodiscard]] glm::vec3 ScreenToWorld(const Engine::ViewCamera& camera, glm::vec3 screen,
                                      glm::vec2 screenSize);

} // namespace Torvane::Ui
