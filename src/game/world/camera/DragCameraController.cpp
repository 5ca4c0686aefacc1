#include "game/world/camera/DragCameraController.h"

#include "engine/types/Register.h"
#include "engine/world/Colliders.h"

VANTREL_REGISTER(Game::DragCameraController)

namespace Game {

void DragCameraController::Describe(Engine::TypeBuilder<DragCameraController>& type) {
    type.Field("useRaycasting", &DragCameraController::useRaycasting)
        .Field("touchLayer", &DragCameraController::touchLayer)
        .Field("minZoomtouchScale", &DragCameraController::minZoomtouchScale)
        .Field("maxZoomtouchScale", &DragCameraController::maxZoomtouchScale)
        .Field("pinchSensitivity", &DragCameraController::pinchSensitivity)
        .Field("maxDistance", &DragCameraController::maxDistance)
        .Field("inertia", &DragCameraController::inertia)
        .Field("limitCollider", &DragCameraController::limitCollider)
        .Field("ProgressMetersHideTreshold", &DragCameraController::ProgressMetersHideTreshold);
}

void DragCameraController::OnStarted() {}
void DragCameraController::LateUpdate() {}

} // namespace Game
