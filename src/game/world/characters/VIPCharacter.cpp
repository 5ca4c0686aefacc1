/*
 * Puts the camera on one soldier from its start until its destruction. The start saves the
 * camera's damping and begins the follow, an activity switches the zoom width and its end switches
 * it back, and destruction returns the saved damping and lets go. The camera is looked up anew
 * each time, so these steps are skipped when there is none.
 */
#include "engine/app/Application.h"
#include "engine/types/Register.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/characters/Character.h"

VANTREL_REGISTER(Game::VIPCharacter)

namespace Game {

void VIPCharacter::Describe(Engine::TypeBuilder<VIPCharacter>& type) {
    type.Field("walkZoom", &VIPCharacter::walkZoom)
        .Field("activityZoom", &VIPCharacter::activityZoom)
        .Field("zoomDamping", &VIPCharacter::zoomDamping);
}

DragCameraController* VIPCharacter::Camera() const {
    const auto cameras = App().FindAll<DragCameraController>();
    return cameras.empty() ? nullptr : cameras.front();
}

// The camera follows this soldier; its walking speed is its own, whatever the gem items say.
void VIPCharacter::OnStarted() {
    DragCameraController* camera = Camera();
    if (!camera)
        return;
    // Read before the next line overwrites it; OnDestroyed gives this value back to the camera.
    oldZoomDamping = camera->ZoomDamping();
    camera->SetZoomDamping(zoomDamping);
    camera->FollowTransform(GetTransform(), true);
    camera->SetZoomWidth(walkZoom);
}

void VIPCharacter::StartActivity(Activity& activity) {
    Character::StartActivity(activity);
    if (DragCameraController* camera = Camera())
        camera->SetZoomWidth(activityZoom);
}

void VIPCharacter::FinishedActivity(Building& building, Activity& activity) {
    Character::FinishedActivity(building, activity);
    if (DragCameraController* camera = Camera())
        camera->SetZoomWidth(walkZoom);
}

void VIPCharacter::OnDestroyed() {
    Character::OnDestroyed();
    if (DragCameraController* camera = Camera()) {
        camera->SetZoomDamping(oldZoomDamping);
        camera->StopFollowing();
    }
}

} // namespace Game
