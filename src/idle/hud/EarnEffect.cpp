/*
 * Flies one coin across the HUD and hands it back when it lands. MoveToTarget turns the screen
 * point into a local start, works out a constant velocity and enables the component. Update then
 * moves the coin each frame until the time is up and tells the game manager, whose
 * EarnEffectComplete recycles it.
 */
#include "idle/hud/EarnEffect.h"

#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/world/ViewCamera.h"
#include "idle/manager/IdleTemplateGameManager.h"

#include <cmath>
#include <glm/trigonometric.hpp>

VANTREL_REGISTER(Template::EarnEffect)

namespace Template {

void EarnEffect::Describe(Engine::TypeBuilder<EarnEffect>& type) { (void)type; }

void EarnEffect::OnCreated() {
    instanceValue = App().GetRandom().Range(0.0f, 30.0f);
    // A coin stays disabled until MoveToTarget enables it.
    SetEnabled(false);
}

glm::vec2 EarnEffect::ScreenSize() {
    return Engine::UiSystem::Of(Engine::Application::Current()).ScreenSize();
}

float EarnEffect::HalfViewHeight(const Engine::ViewCamera& camera) {
    // An orthographic view has the same height at every depth. In perspective, a field of view of
    // 60 degrees gives 20 * tan(30), about 11.55.
    if (camera.orthographic)
        return camera.orthographicSize;
    return ViewDepth * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
}

glm::vec3 EarnEffect::ScreenToLocalPosition(const Engine::ViewCamera& camera, glm::vec3 screenPosition,
                                            glm::vec2 screenSize) {
    // From pixels to the view's -1..1 vertically, and the same unit across.
    const float aspect = screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f;
    // On a 1920 by 1080 screen the pixel (1440, 810) gives 0.5 on both axes; x is then widened by
    // the aspect to about 0.89. A screen without size gives the centre.
    const float x = screenSize.x > 0 ? (screenPosition.x / screenSize.x) * 2.0f - 1.0f : 0.0f;
    const float y = screenSize.y > 0 ? (screenPosition.y / screenSize.y) * 2.0f - 1.0f : 0.0f;
    (void)camera;
    return {x * aspect, y, ViewDepth};
}

void EarnEffect::MoveToTarget(const Engine::ViewCamera& camera, IdleTemplateGameManager& manager,
                              glm::vec3 screenPosition, glm::vec3 targetLocalPosition, float seconds,
                              float startDelay) {
    const glm::vec3 start = ScreenToLocalPosition(camera, screenPosition, ScreenSize());
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(start);
    transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform.SetLocalScale(glm::vec3(StartScale));
    // From x = 0 to x = 1 in 0.5 seconds is 2 units per second. With no duration the velocity is
    // zero and the coin jumps to its end after the delay.
    velocity = seconds > 0 ? (targetLocalPosition - start) / seconds : glm::vec3(0);
    endPosition = targetLocalPosition;
    delay = startDelay;
    duration = seconds;
    time = 0;
    gameManager = Engine::Ref<IdleTemplateGameManager>(&manager);
    flying = true;
    SetEnabled(true);
}

void EarnEffect::Update() {
    if (!flying)
        return;
    const float delta = App().GetTime().deltaTime;
    Engine::Transform& transform = GetTransform();
    if (time >= delay)
        transform.SetLocalPosition(transform.LocalPosition() + velocity * delta);
    if (time > duration + delay) {
        // Frame steps do not add up to the exact distance, so the coin is put on its end point.
        transform.SetLocalPosition(endPosition);
        flying = false;
        SetEnabled(false);
        // This comes last because the manager gives the coin back to the pool, where it may be
        // used again.
        if (IdleTemplateGameManager* manager = gameManager.Get())
            manager->EarnEffectComplete(*this);
        return;
    }
    time += delta;
}

void EarnEffect::Recycle() {
    flying = false;
    GetSceneObject().SetActive(false);
    SetEnabled(false);
}

} // namespace Template
