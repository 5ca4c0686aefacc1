/*
 * Plays camera shots along spline paths and lets a camera follow a tapped character, both driven
 * from debug options. An area option reaches RunCamera, which shows the matching camera with its
 * dolly parked, waits, and then gives the dolly its speed. DollyCart::Update moves the cart frame
 * by frame, while DisableCameraOnFinish watches its position and switches the cameras off at the
 * end of the path. Following is a separate routine that waits for a tap and then moves its camera
 * until it is turned off or the character is gone. Both modes share scrollSpeed.
 */
#include "game/world/camera/DebugUACameraController.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/types/Register.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/input/Input.h"
#include "engine/world/Colliders.h"
#include "engine/world/SplinePath.h"
#include "engine/world/ViewCamera.h"
#include "game/world/camera/DragCameraController.h"
#include "idle/manager/IdleTemplateGameManager.h"
#include "ui/widgets/camera/MainCamera.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>
#include <limits>

VANTREL_REGISTER(Game::DollyCart)
VANTREL_REGISTER(Game::DebugUACameraController)
VANTREL_ENUM(Game::DebugUACameraController::InternalAreaId, Area_Null, Area_Bomb, Area_Gyro, Area_RightPlanes,
             Area_Maintenance, Area_Fire, Area_Falling, Area_Pistol, Area_Sim, Area_Water)

namespace Game {

namespace {

// The position in this array is the enum value: Name indexes with it and ParseArea casts the index
// back, so the order must match the enum.
constexpr std::array<std::string_view, 10> AreaNames = {
    "Area_Null", "Area_Bomb",    "Area_Gyro",   "Area_RightPlanes", "Area_Maintenance",
    "Area_Fire", "Area_Falling", "Area_Pistol", "Area_Sim",         "Area_Water"};

} // namespace

// The dolly.

void DollyCart::Describe(Engine::TypeBuilder<DollyCart>& type) {
    type.Field("path", &DollyCart::path)
        .Field("speed", &DollyCart::speed)
        .Field("position", &DollyCart::position);
}

float DollyCart::PathLength() const {
    const Engine::SplinePath* along = path.Get();
    // A length of 0 for a missing path lets DisableCameraOnFinish end its wait at once.
    return along ? along->Length() : 0;
}

void DollyCart::Update() {
    const Engine::SplinePath* along = path.Get();
    if (!along)
        return;
    // The clamp stops the cart exactly on the end of the path: position 9.5 at speed 2 for 0.5
    // seconds on a path of 10 gives 10, not 10.5. DisableCameraOnFinish relies on reaching that
    // value. At speed 0 the cart is still placed, which holds it at the start of a shot.
    position =
        std::clamp(position + speed * static_cast<float>(App().GetTime().deltaTime), 0.0f, along->Length());
    const Engine::Pose pose = along->PoseAt(position);
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
}

// The shots.

std::string_view DebugUACameraController::Name(InternalAreaId area) {
    const auto index = static_cast<std::size_t>(area);
    return index < AreaNames.size() ? AreaNames[index] : std::string_view("Area_Null");
}

std::optional<DebugUACameraController::InternalAreaId>
DebugUACameraController::ParseArea(std::string_view text) {
    // Takes the exact name or its index as text, so "Area_RightPlanes" and "3" give the same area.
    // The comparison is by text, so "03" or another capitalisation is not accepted.
    for (std::size_t i = 0; i < AreaNames.size(); ++i)
        if (AreaNames[i] == text || std::to_string(i) == text)
            return static_cast<InternalAreaId>(i);
    return std::nullopt;
}

void DebugUACameraController::CamDollyPair::Describe(Engine::RecordBuilder<CamDollyPair>& record) {
    record.Field("internalAreaID", &CamDollyPair::internalAreaID)
        .Field("dolly", &CamDollyPair::dolly)
        .Field("cam", &CamDollyPair::cam);
}

void DebugUACameraController::Describe(Engine::TypeBuilder<DebugUACameraController>& type) {
    type.Field("scrollSpeed", &DebugUACameraController::scrollSpeed)
        .Field("dollyPairs", &DebugUACameraController::dollyPairs)
        .Field("camFollow", &DebugUACameraController::camFollow)
        .Field("delayTime", &DebugUACameraController::delayTime);
}

void DebugUACameraController::OnInitialise(Torvane::BaseManager& manager) {
    ManagedBehaviour::OnInitialise(manager);
    RegisterOptions();
}

void DebugUACameraController::OnShutdown() {
    // The options are withdrawn before the base class shuts down, as their callbacks refer to this
    // object.
    options.Clear();
    ManagedBehaviour::OnShutdown();
}

void DebugUACameraController::RegisterOptions() {
    Torvane::Initialiser* initialiser = GetInitialiser();
    Torvane::DebugManager* debug = initialiser ? initialiser->GetManager<Torvane::DebugManager>() : nullptr;
    // The callbacks hold this reference and not a bare pointer, so once the controller is gone a
    // write does nothing and a read gives its fallback text.
    const Engine::Ref<DebugUACameraController> self(*this);
    using Torvane::DebugOptionSet;
    options.Add(debug, {{"UA/Projection Mode"},
                        [self](const std::string& value) {
                            if (DebugUACameraController* live = self.Get())
                                live->SetOrthographic(DebugOptionSet::Flag(value));
                        },
                        [self] { return self && self->Orthographic() ? "true" : "false"; }});
    options.Add(debug,
                {{"UA/Cam Speed"},
                 [self](const std::string& value) {
                     float speed = 0;
                     // Text that is no number throws before anything is stored, so the earlier
                     // speed stays.
                     if (!Engine::TryParseFloat(value, speed))
                         throw Engine::ArgumentError("UA/Cam Speed takes a number, not \"" + value + "\"");
                     if (DebugUACameraController* live = self.Get())
                         live->SetScrollSpeed(speed);
                 },
                 [self] { return self ? Engine::FormatNumber(self->ScrollSpeed()) : std::string(); }});
    options.Add(debug,
                {{"UA/Run Area Cam"},
                 [self](const std::string& value) {
                     const std::optional<InternalAreaId> area = ParseArea(value);
                     if (!area)
                         throw Engine::ArgumentError("\"" + value + "\" is no area of the debug camera");
                     if (DebugUACameraController* live = self.Get())
                         live->SetAreaId(*area);
                 },
                 [self] { return self ? std::string(Name(self->AreaId())) : std::string(); }});
    options.Add(debug, {{"UA/Toggle Follow Cam"},
                        [self](const std::string& value) {
                            if (DebugUACameraController* live = self.Get())
                                live->SetFolllowActive(DebugOptionSet::Flag(value));
                        },
                        [self] { return self && self->FolllowActive() ? "true" : "false"; }});
}

bool DebugUACameraController::Orthographic() const {
    const Engine::ViewCamera* camera = Torvane::MainCamera(App());
    return camera && !camera->orthographic;
}

void DebugUACameraController::SetOrthographic(bool value) {
    const Template::IdleTemplateGameManager* manager = Manager();
    if (DragCameraController* drag = manager ? manager->CameraController() : nullptr)
        drag->SetOrthographic(value);
    if (Engine::ViewCamera* camera = Torvane::MainCamera(App()))
        camera->orthographic = !value;
}

void DebugUACameraController::SetAreaId(InternalAreaId value) {
    currentAreaID = value;
    StartRoutine(RunCamera(value));
}

void DebugUACameraController::SetFolllowActive(bool value) {
    followActive = value;
    // Clearing the target makes a newly started FollowCharacter wait for a fresh tap, and it also
    // ends a follow loop that is running.
    currentCharacter = {};
    if (value)
        StartRoutine(FollowCharacter());
}

Engine::Transform* DebugUACameraController::CurrentCharacter() const { return currentCharacter.Get(); }

void DebugUACameraController::ResetCams() {
    // Dollies go back to the start with no speed, so a shot always begins from a standstill. A
    // pair may lack either its dolly or its camera.
    for (CamDollyPair& pair : dollyPairs) {
        if (DollyCart* dolly = pair.dolly.Get()) {
            dolly->position = 0;
            dolly->speed = 0;
        }
        if (Engine::SceneObject* cam = pair.cam.Get())
            cam->SetActive(false);
    }
}

Engine::Routine DebugUACameraController::RunCamera(InternalAreaId area) {
    // Other shots are switched off first, so only cameras of the chosen area are shown. An area
    // without a pair therefore leaves all the paired cameras off.
    ResetCams();
    for (CamDollyPair& pair : dollyPairs) {
        if (pair.internalAreaID != area)
            continue;
        if (DollyCart* dolly = pair.dolly.Get()) {
            dolly->position = 0;
            dolly->speed = 0;
        }
        if (Engine::SceneObject* cam = pair.cam.Get())
            cam->SetActive(true);
        // The watcher reads this copy; its references still lead to the live dolly. If several
        // pairs share the area, the last one is the one watched.
        currentDollyPair = pair;
    }
    // The camera is already active during this wait but its dolly has speed 0, so the shot holds
    // on its first view before it moves.
    co_await Engine::Seconds(delayTime);
    for (CamDollyPair& pair : dollyPairs) {
        if (pair.internalAreaID != area)
            continue;
        if (DollyCart* dolly = pair.dolly.Get()) {
            dolly->position = 0;
            dolly->speed = scrollSpeed;
        }
        if (Engine::SceneObject* cam = pair.cam.Get())
            cam->SetActive(true);
        currentDollyPair = pair;
        StartRoutine(DisableCameraOnFinish());
    }
}

Engine::Routine DebugUACameraController::DisableCameraOnFinish() {
    // Every watcher watches the current shot, also one started for an earlier area.
    while (currentDollyPair.dolly && currentDollyPair.dolly->position < currentDollyPair.dolly->PathLength())
        co_await Engine::NextFrame();
    // Holds the last view for half a second before the cameras go off.
    co_await Engine::Seconds(0.5);
    ResetCams();
}

Engine::Transform* DebugUACameraController::PickSoldier() const {
    const std::vector<Engine::Touch>& touches = Engine::Input::Of(App()).State().Touches();
    const Engine::ViewCamera* camera = Torvane::MainCamera(App());
    // Only the first touch counts, and only in the frame in which it begins, so a finger held down
    // does not pick again.
    if (touches.empty() || touches.front().phase != Engine::TouchPhase::Began || !camera)
        return nullptr;
    const Engine::ScreenRay ray =
        camera->ScreenPointToRay(touches.front().position, Engine::UiSystem::Of(App()).ScreenSize());
    // The mask limits what a tap can hit. The result is the transform of the collider that was
    // hit, which is the one then followed.
    const std::optional<Engine::RaycastHit> hit = Engine::Physics::Of(App()).Raycast(
        ray.origin, ray.direction, std::numeric_limits<float>::max(), TapLayerMask);
    return hit && hit->collider ? &hit->collider->GetTransform() : nullptr;
}

Engine::Routine DebugUACameraController::FollowCharacter() {
    // Checks for a tap once a frame. After a hit it goes on to the follow loop without waiting for
    // the next frame.
    while (!currentCharacter) {
        if (Engine::Transform* picked = PickSoldier())
            currentCharacter = Engine::Ref<Engine::Transform>(picked);
        else
            co_await Engine::NextFrame();
    }
    while (followActive && currentCharacter) {
        if (Engine::Component* follow = camFollow.Get()) {
            Engine::Transform& moved = follow->GetTransform();
            const glm::vec3 soldier = currentCharacter->Position();
            // Height is dropped, so the camera's transform travels on the plane y = 0 whatever
            // height the character has.
            const glm::vec3 target(soldier.x, 0, soldier.z);
            const glm::vec3 from = moved.Position();
            const float step = static_cast<float>(App().GetTime().deltaTime) * scrollSpeed;
            const float distance = glm::distance(from, target);
            // Moves by at most one step: from the origin to (3, 0, 4), a distance of 5, a step of
            // 1 reaches (0.6, 0, 0.8). Landing on the target when it is within a step prevents
            // overshooting, and it avoids dividing by zero once the two coincide.
            moved.SetPosition(distance <= step ? target : from + (target - from) / distance * step);
        }
        co_await Engine::NextFrame();
    }
}

} // namespace Game
