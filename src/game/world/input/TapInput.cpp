/*
 * Turns a short touch on the world into the menu of whatever it hit. UpdateTouch follows the touch
 * from Began to Ended through tapTime, where 0 means that no tap is pending, and passes a touch
 * that qualifies to Tap. Tap casts a ray from the main camera and looks upward from the collider
 * for one component type after another; the first match decides, so the order of the tests
 * matters. The hangar menu, the pop-up for a hangar under construction and the full camera turn
 * are separate entry points beside this path.
 */
#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "engine/world/Colliders.h"
#include "engine/world/ViewCamera.h"
#include "game/menus/GameMenu.h"
#include "game/menus/GameMenuController.h"
#include "game/menus/GameMenuKeys.h"
#include "game/offers/AdsController.h"
#include "game/offers/RVVehicle.h"
#include "game/world/airfield/AirCrew.h"
#include "game/world/airfield/Airfield.h"
#include "game/world/airfield/Hangar.h"
#include "game/world/airfield/HangarTimerUi.h"
#include "game/world/buildings/Building.h"
#include "game/world/camera/DragCameraController.h"
#include "game/world/manager/IdleGameManager.h"
#include "idle/rows/AreaId.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace Game {

namespace {

constexpr std::uint32_t TapLayerMask = 1u << 14; // what a tap can open
constexpr float TapSeconds = 0.3f;               // a touch held longer is not a tap
constexpr float TapSlop = 6.0f;                  // pixels a touch may move in one frame and stay a tap

// One event system that reports the pointer over its UI is enough; with no event system the answer
// is false.
bool OverScreen(Engine::Application& app) {
    for (Engine::EventSystem* system : app.FindAll<Engine::EventSystem>())
        if (system->IsPointerOverGameObject(0))
            return true;
    return false;
}

} // namespace

// Taps on the world, after the template's own step.
Torvane::UpdateState IdleGameManager::OnUpdate() {
    // The touch is handled whatever state the template's step returns, and that state is passed on
    // unchanged.
    const Torvane::UpdateState state = IdleTemplateGameManager::OnUpdate();
    UpdateTouch();
    return state;
}

void IdleGameManager::UpdateTouch() {
    const auto& touches = Engine::Input::Of(App()).State().Touches();
    Game::GameMenuController* menus = GameMenuController();
    if (!InputEnabled || (menus && menus->MenuOpen()) || touches.empty())
        return;
    // Only the first touch in the list is followed, so further fingers neither start nor spoil a
    // tap.
    const Engine::Touch& touch = touches.front();
    const auto now = static_cast<float>(App().GetTime().time);
    switch (touch.phase) {
    case Engine::TouchPhase::Began:
        // A touch that begins over the UI sets no start time, so a press on a button does not also
        // tap the world behind it.
        if (!OverScreen(App()))
            tapTime = now;
        break;
    case Engine::TouchPhase::Moved:
        // The distance is that of one frame, not of the whole touch: a drift of 4 pixels a frame
        // still passes and is bounded by time alone, while a single step of 7 rules the tap out.
        if (glm::length(touch.deltaPosition) > TapSlop)
            tapTime = 0;
        break;
    case Engine::TouchPhase::Cancelled:
        tapTime = 0;
        break;
    case Engine::TouchPhase::Ended:
        // Began at 12.0 and ended at 12.2 is a tap; ended at 12.4 is not. The time is cleared
        // before Tap runs, so one touch opens at most one thing.
        if (tapTime > 0 && now - tapTime < TapSeconds) {
            tapTime = 0;
            Tap(touch.position.x, touch.position.y);
        }
        break;
    case Engine::TouchPhase::Stationary:
        break;
    }
}

// The building (or whatever else was tapped) opens its menu; a locked building opens nothing.
void IdleGameManager::Tap(float screenX, float screenY) {
    Engine::ViewCamera* camera = MainCam();
    if (!camera)
        return;
    const Engine::ScreenRay ray =
        camera->ScreenPointToRay({screenX, screenY}, Engine::UiSystem::Of(App()).ScreenSize());
    // Objects on other layers neither catch this ray nor block it.
    const auto hit = Engine::Physics::Of(App()).Raycast(ray.origin, ray.direction,
                                                        std::numeric_limits<float>::max(), TapLayerMask);
    if (!hit)
        return;
    Engine::SceneObject& tapped = hit->collider->GetSceneObject();
    // A vehicle is tested before buildings and uses up the tap even when there is no ads
    // controller to tell.
    if (RVVehicle* vehicle = tapped.GetComponentInParent<RVVehicle>()) {
        if (auto* ads = AdsController())
            ads->OnRVVehicleTap(*vehicle);
        return;
    }
    if (Building* building = tapped.GetComponentInParent<Building>()) {
        // Construction comes first, so even the bus stop and the entrance offer the rush pop-up
        // while being built. In every other state those two open their panel, where the rest must
        // be Built.
        const Template::AreaId area = building->GetAreaId();
        if (building->BuildState() == BuildingState::Building)
            OpenRushConstructionPopUp(*building);
        else if (building->BuildState() == BuildingState::Built || area == Template::AreaId::BusStop ||
                 area == Template::AreaId::Entrance)
            OpenPanel(area, 0);
        return;
    }
    if (HangarTimerUi* timer = tapped.GetComponentInParent<HangarTimerUi>()) {
        timer->PressSpeedUp();
        return;
    }
    if (Hangar* hangar = tapped.GetComponentInParent<Hangar>()) {
        // The panel key is the same for all hangars, so the airfield has to know which one is
        // meant before the panel opens.
        if (Airfield* field = GetAirfield())
            field->SetCurrentHangar(hangar);
        if (hangar->BuildState() == BuildingState::Building)
            OpenRushConstructionPopUp(*hangar);
        else if (hangar->BuildState() == BuildingState::Built && !TutorialIsInFirstPhase())
            OpenPanel(GameMenuKeys::Hangar, 0);
        return;
    }
    if (tapped.GetComponentInParent<GraduationHangar>() || tapped.GetComponentInParent<AircrewBarracks>()) {
        // Between two phases no phase runs, yet the tutorial is not over: the academy waits for its end.
        if (AllTutorialsDone())
            OpenPanel(GameMenuKeys::ManagementAcademy, 1);
        return;
    }
    // With no known component found, the object's own name serves as the panel key, so renaming it
    // in the scene changes what a tap asks for.
    OpenPanel(tapped.Name(), 0);
}

// Keeps the same order as a tap: the current hangar is set first, then the panel opens. Without an
// airfield the panel is still opened.
void IdleGameManager::OpenHangarMenu(AircraftId type) {
    if (Airfield* field = GetAirfield())
        field->SetCurrentHangar(field->GetHangarByType(type));
    OpenPanel(GameMenuKeys::Hangar, 0);
}

// Pan and pop-up do not depend on each other; if one controller is absent, the other part still
// happens.
void IdleGameManager::OpenRushConstructionPopUp(Hangar& hangar) {
    if (Game::DragCameraController* camera = CameraController())
        camera->PanToTarget(hangar.GetTransform(), 1);
    if (Game::GameMenuController* menus = GameMenuController())
        menus->OpenRushConstructionPopUp(GameMenuKeys::RushConstruction, hangar);
}

// A full turn about the vertical axis, pitch and roll level throughout.
Engine::Routine IdleGameManager::RotateCamera(float duration, bool easing) {
    Game::DragCameraController* controller = CameraController();
    if (!controller)
        co_return;
    Engine::Transform& target = controller->MainTransform();
    const glm::vec3 forward = target.Forward();
    // The heading comes from the ground part of the view direction: forward (1, 0, 0) gives 90
    // degrees. Any pitch is left out and so vanishes with the first step.
    const float start = glm::degrees(std::atan2(forward.x, forward.z));
    const float end = start + 360;
    float elapsed = 0;
    while (elapsed < duration) {
        float share = elapsed / duration;
        // Smoothstep, slow at both ends: 0.25 becomes about 0.16, while 0, 0.5 and 1 stay as they
        // are.
        if (easing)
            share = share * share * (3 - 2 * share);
        target.SetRotation(glm::angleAxis(glm::radians(start + (end - start) * share), glm::vec3(0, 1, 0)));
        elapsed += static_cast<float>(App().GetTime().deltaTime);
        co_await Engine::EndOfFrame();
    }
    // The loop ends without having drawn a share of 1, so the last step lands exactly on the end
    // angle. A duration of 0 runs this step alone.
    target.SetRotation(glm::angleAxis(glm::radians(end), glm::vec3(0, 1, 0)));
}

} // namespace Game
