#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "template/pool/Pool.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class ViewCamera;
}

namespace Template {

class IdleTemplateGameManager;

/// A coin that flies from where a product was sold to the HUD's soft-currency icon, in the view
/// space of the coins' camera object, at a constant velocity after a short delay. Pooled: it comes
/// back to the pool when it arrives, and the soft-currency display bounces.
class EarnEffect : public Engine::Component, public IPooledObject {
    VANTREL_TYPE(EarnEffect, Engine::Component)
public:
    /// The coins' depth in front of the view, in view units.
    static constexpr float ViewDepth = 20.0f;
    static constexpr float StartScale = 0.05f;

    /// Starts a flight from `screenPosition` (pixels from the lower left) to `targetLocalPosition`
    /// over `seconds`, after `startDelay` seconds standing still.
    void MoveToTarget(const Engine::ViewCamera& camera, IdleTemplateGameManager& manager,
                      glm::vec3 screenPosition, glm::vec3 targetLocalPosition, float seconds,
                      float startDelay);
    /// The point's place in the camera's view space: x and y in half view heights at the coins'
    /// depth, z fixed at that depth.
    [[nodiscard]] static glm::vec3 ScreenToLocalPosition(const Engine::ViewCamera& camera,
                                                         glm::vec3 screenPosition, glm::vec2 screenSize);
    /// The screen's size in pixels, as the drawing uses it.
    [[nodiscard]] static glm::vec2 ScreenSize();
    /// The height of the view at the coins' depth over two: what one view-space unit spans, metres.
    [[nodiscard]] static float HalfViewHeight(const Engine::ViewCamera& camera);

    [[nodiscard]] int PrefabKey() const override { return prefabKey; }
    void SetPrefabKey(int key) override { prefabKey = key; }
    void Reuse(const Engine::SceneObject& prefab) override { (void)prefab; }
    void Recycle() override;
    [[nodiscard]] Engine::Transform& GetTransform() const override { return Component::GetTransform(); }

    [[nodiscard]] bool Flying() const { return flying; }
    [[nodiscard]] glm::vec3 Velocity() const { return velocity; }
    [[nodiscard]] glm::vec3 EndPosition() const { return endPosition; }
    /// The coin's own value in [0, 30], drawn once, that its look may vary by.
    [[nodiscard]] float InstanceValue() const { return instanceValue; }

    void OnCreated() override;
    void Update() override;

private:
    static void Describe(Engine::TypeBuilder<EarnEffect>& type);

    glm::vec3 velocity{0}; // local units per second
    float time = 0;        // seconds since the start
    float delay = 0;
    float duration = 0;
    Engine::Ref<IdleTemplateGameManager> gameManager;
    glm::vec3 endPosition{0};
    int prefabKey = 0;
    float instanceValue = 0;
    bool flying = false;
};

} // namespace Template
