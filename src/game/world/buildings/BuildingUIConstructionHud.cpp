/*
 * Shows a construction's countdown as text and a filling ring, and turns the overlay towards the
 * camera. Setup() comes first, since it binds the site, finds the animator and subscribes to the
 * camera. After that the owner pushes changes in through IsBuilding() and UpdateTime(), while
 * rotation follows the camera's event until Hide() or destruction ends the subscription.
 */
#include "game/world/buildings/BuildingUIConstructionHud.h"

#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/graphics/TextLabel.h"
#include "engine/ui/graphics/UiImage.h"
#include "game/world/buildings/ConstructionSite.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/levels/FaceCamera.h"
#include "ui/binding/manager/UiManager.h"

VANTREL_REGISTER(Game::BuildingUIConstructionHud)

namespace Game {

void BuildingUIConstructionHud::Describe(Engine::TypeBuilder<BuildingUIConstructionHud>& type) {
    type.Field("timeText", &BuildingUIConstructionHud::timeText)
        .Field("timerFillImage", &BuildingUIConstructionHud::timerFillImage);
}

void BuildingUIConstructionHud::OnCreated() { SetEnabled(false); }

void BuildingUIConstructionHud::Setup(const ConstructionSite& site) {
    owner = &site;
    animator = GetComponent<Engine::Animator>();
    if (rotationSubscription)
        return; // set up twice with its building: listen once
    // The first camera controller found is used. If there is none the subscription stays 0, so a
    // later Setup() searches again.
    const auto cameras = App().FindAll<DragCameraController>(true);
    dragCameraController = cameras.empty() ? nullptr : cameras.front();
    if (dragCameraController)
        rotationSubscription =
            dragCameraController->RefreshProgressTimers.Subscribe(Token(), [this] { RefreshRotation(); });
    RefreshRotation();
}

void BuildingUIConstructionHud::IsBuilding(bool value) {
    if (Engine::Animator* controller = animator.Get())
        controller->SetBool(Bbuilding, value);
}

void BuildingUIConstructionHud::UpdateTime(double remainingSeconds) {
    Torvane::Ui::UiManager::FormatTimeDynamic(stringBuilder, static_cast<float>(remainingSeconds),
                                              MinutesThreshold);
    if (Engine::TextLabel* text = timeText.Get())
        text->SetText(stringBuilder);
    // The text uses the time passed in, but the ring asks the owner: 900 of 3600 seconds elapsed
    // fills a quarter.
    if (Engine::UiImage* fill = timerFillImage.Get(); fill && owner)
        fill->SetFillAmount((Engine::Mathf::InverseLerp(0.0f, static_cast<float>(owner->TotalBuildTime()),
                                                        static_cast<float>(owner->currentBuildTime()))));
}

void BuildingUIConstructionHud::RefreshRotation() { FaceCamera(App(), GetTransform()); }

void BuildingUIConstructionHud::Hide() {
    GetSceneObject().SetActive(false);
    // Unsubscribing needs the camera reference, so it comes before the reference is cleared.
    Unsubscribe();
    dragCameraController = nullptr;
}

void BuildingUIConstructionHud::Unsubscribe() {
    if (dragCameraController && rotationSubscription)
        dragCameraController->RefreshProgressTimers.Unsubscribe(rotationSubscription);
    // Zero means not subscribed. Resetting it makes a repeated call harmless, as when
    // OnDestroyed() follows Hide(), and lets Setup() subscribe anew.
    rotationSubscription = 0;
}

void BuildingUIConstructionHud::OnDestroyed() { Unsubscribe(); }

Engine::TextLabel* BuildingUIConstructionHud::TimeText() const { return timeText.Get(); }
Engine::UiImage* BuildingUIConstructionHud::TimerFillImage() const { return timerFillImage.Get(); }

} // namespace Game
