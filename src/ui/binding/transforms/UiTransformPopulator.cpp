/*
 * Blends an element's own pose with the pose its transform node asks for, then reports the result
 * back to that node under the element's id. The base class runs this cycle, and its subclasses
 * adapt it to canvas elements and to scene objects seen by a camera. The home pose is kept as the
 * defaults of the two value wrappers, which Setup makes; until then a refresh does nothing.
 * `moved` tells whether the element has left home: while it is false the home is read again from
 * the element, and while it is true the home is frozen, so a blended pose is not mistaken for it.
 */
#include "ui/binding/transforms/UiTransformPopulator.h"

#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/world/ViewCamera.h"
#include "ui/widgets/screen/RectTransformExtensions.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

VANTREL_REGISTER(Torvane::Ui::UiBaseTransformPopulator)
VANTREL_REGISTER(Torvane::Ui::UiTransformPopulator)
VANTREL_REGISTER(Torvane::Ui::Ui3dTransformPopulator)

namespace Torvane::Ui {

glm::vec3 ScreenToWorld(const Engine::ViewCamera& camera, glm::vec3 screen, glm::vec2 screenSize) {
    const Engine::ScreenRay ray = camera.ScreenPointToRay(glm::vec2(screen), screenSize);
    // Depth is measured along the camera's forward axis, so a slanted ray needs a longer step: at
    // 60 degrees off the axis `along` is 0.5, and a depth of 10 becomes 20 units along the ray. A
    // ray at right angles would divide by zero, so it uses z as it stands.
    const float along = glm::dot(ray.direction, camera.GetTransform().Forward());
    return ray.origin + ray.direction * (along != 0 ? screen.z / along : screen.z);
}

// The shared part.

void UiBaseTransformPopulator::Describe(Engine::TypeBuilder<UiBaseTransformPopulator>& type) {
    type.Field("transformData", &UiBaseTransformPopulator::transformData)
        .Field("ignoreMovement", &UiBaseTransformPopulator::ignoreMovement)
        .Field("ignoreRotation", &UiBaseTransformPopulator::ignoreRotation)
        .Field("id", &UiBaseTransformPopulator::id)
        .Field("scaleCurve", &UiBaseTransformPopulator::scaleCurve)
        .Field("lateRefresh", &UiBaseTransformPopulator::lateRefresh);
}

void UiBaseTransformPopulator::Register(UiDataStorageNode& node) {
    RegisterNode(transformData, node);
    // Wrappers made by Setup still point at the previous node and must be rebuilt. Before setup,
    // storing the node is enough.
    if (WasSetup())
        MakeValues();
}

bool UiBaseTransformPopulator::Setup() {
    if (!transformData)
        return false;
    MakeValues();
    return true;
}

void UiBaseTransformPopulator::MakeValues() {
    UiDataStorageNodeTransform& node = *transformData;
    // An existing default is carried over instead of being read from the element, which may be
    // away from home: with a home of 100 and the element blended to 150, the home stays 100.
    const glm::vec3 home = screenPosition ? screenPosition->Default() : DefaultScreenPosition();
    const float turn = rotation ? rotation->Default() : CurrentRotation();
    screenPosition = std::make_unique<Vector3Value>(&node.screenPosition, &node, home);
    rotation = std::make_unique<FloatValue>(&node.rotation, &node, turn);
}

void UiBaseTransformPopulator::RegisterForUpdate() {
    UiPopulator::RegisterForUpdate();
    if (lateRefresh)
        UiPopulator::RegisterForUpdate(UpdateType::LateUpdate);
}

void UiBaseTransformPopulator::UnregisterForUpdate() {
    UiPopulator::UnregisterForUpdate();
    // Tests the same flag as RegisterForUpdate, so `lateRefresh` must not change between the two
    // calls.
    if (lateRefresh)
        UiPopulator::UnregisterForUpdate(UpdateType::LateUpdate);
}

UpdateState UiBaseTransformPopulator::OnLateUpdate() {
    RefreshTransform();
    return UpdateState::Updating;
}

void UiBaseTransformPopulator::OnAnimate() {
    // An animation moves the element's home while the element rests there.
    if (!moved && screenPosition) {
        screenPosition->SetDefault(CurrentScreenPosition());
        rotation->SetDefault(CurrentRotation());
    }
}

void UiBaseTransformPopulator::OnDisabled() {
    // The instance is reported as disabled, not removed, so its last pose can still be looked up;
    // Shutdown removes it.
    if (WasSetup())
        Report(false);
    UiPopulator::OnDisabled();
}

void UiBaseTransformPopulator::Shutdown() {
    if (UiDataStorageNodeTransform* node = transformData.Get())
        node->UnregisterInstance(id);
}

float UiBaseTransformPopulator::Weight() const {
    return transformData ? transformData->ScreenPositionWeight() : 0;
}

glm::vec3 UiBaseTransformPopulator::CurrentScreenPosition() const { return GetTransform().Position(); }

void UiBaseTransformPopulator::SetCurrentScreenPosition(glm::vec3 position) {
    GetTransform().SetPosition(position);
}

float UiBaseTransformPopulator::CurrentRotation() const {
    return glm::degrees(glm::eulerAngles(GetTransform().Rotation()).z);
}

void UiBaseTransformPopulator::SetCurrentRotation(float degrees) {
    Engine::Transform& transform = GetTransform();
    // The x and y angles are kept and only z is replaced. glm works in radians here, hence the
    // conversion.
    glm::vec3 angles = glm::eulerAngles(transform.Rotation());
    angles.z = glm::radians(degrees);
    transform.SetRotation(glm::quat(angles));
}

void UiBaseTransformPopulator::Report(bool enabled) {
    // An element without an id is still placed by the node but is never reported to it.
    if (UiDataStorageNodeTransform* node = transformData.Get(); node && !id.empty())
        node->RegisterInstance(id, enabled, CurrentScreenPosition(), CurrentScreenRectangle(),
                               CurrentRotation());
}

// With `allowChanges` false the element is not moved, turned or scaled, only reported.
void UiBaseTransformPopulator::RefreshTransform(bool allowChanges) {
    UiDataStorageNodeTransform* node = transformData.Get();
    if (!node || !screenPosition)
        return;
    if (allowChanges) {
        // Clamping rules out overshoot: a weight of 1.5 acts as 1.
        const float weight = std::clamp(Weight(), 0.0f, 1.0f);
        if (weight <= 0) {
            // Runs once, on the first refresh at weight zero after a blend; from then on layout is
            // free to place the element.
            if (moved) { // back home, exactly
                if (!ignoreMovement)
                    SetCurrentScreenPosition(screenPosition->Default());
                if (!ignoreRotation)
                    SetCurrentRotation(rotation->Default());
            }
            // Cleared before OnAnimate, which does nothing while it is set.
            moved = false;
            OnAnimate(); // layout may have moved the element: that is its home now
        } else {
            // On the first blended refresh the home is captured before the pose is overwritten and
            // `moved` freezes it.
            if (!moved)
                OnAnimate();
            moved = true;
            if (!ignoreRotation)
                SetCurrentRotation(rotation->Default() + (rotation->Value() - rotation->Default()) * weight);
            if (!ignoreMovement) {
                // A linear blend: a home x of 100, an asked x of 300 and a weight of 0.25 give
                // 150.
                const glm::vec3 home = screenPosition->Default();
                SetCurrentScreenPosition(home + (screenPosition->Value() - home) * weight);
            }
        }
        if (const Engine::ViewCamera* camera = node->ScaleCamera(); camera && !ignoreMovement) {
            const glm::vec2 size = Engine::UiSystem::Of(App()).ScreenSize();
            const glm::vec3 asked = screenPosition->Value();
            // The world distance between two screen points `ScaleOffset` apart sets the scale: a
            // distance of 0.5 gives t = 2, and a multiplier of 3 makes the scale 6 when there is
            // no curve. The asked position is used, not the blended one, so the weight does not
            // affect the scale.
            const float distance = glm::distance(ScreenToWorld(*camera, asked, size),
                                                 ScreenToWorld(*camera, asked + node->ScaleOffset(), size));
            float t = 1 / distance;
            if (!scaleCurve.Empty())
                t = scaleCurve.Evaluate(t);
            float scale = node->ScaleMultiplier() * t;
            if (!std::isfinite(scale))
                scale = 1; // the two points coincide: no size to take from them
            GetTransform().SetLocalScale({scale, scale, 1});
        }
    }
    // Comes last so that the node receives the pose as it stands after the changes above.
    Report(true);
}

// Elements on a canvas.

void UiTransformPopulator::Describe(Engine::TypeBuilder<UiTransformPopulator>& type) {
    type.Field("moveRectangle", &UiTransformPopulator::moveRectangle)
        .Field("canvas", &UiTransformPopulator::canvas);
}

Engine::Canvas* UiTransformPopulator::OwnCanvas() const {
    if (Engine::Canvas* given = canvas.Get())
        return given;
    // Searched on each call, so an element moved under another canvas is measured against the new
    // one.
    return GetSceneObject().GetComponentInParent<Engine::Canvas>();
}

bool UiTransformPopulator::Setup() {
    // The cast is tested here so that the rectangle methods below can use a static one.
    if (!TransformData() || !dynamic_cast<Engine::RectTransform*>(&GetTransform()) ||
        !UiBaseTransformPopulator::Setup())
        return false;
    screenRectangle = std::make_unique<ElementValue<Engine::Rect>>(&TransformData()->screenRectangle,
                                                                   TransformData(), CurrentScreenRectangle());
    return true;
}

Engine::Rect UiTransformPopulator::CurrentScreenRectangle() const {
    return RectTransformExtensions::GetScreenRectangle(
        static_cast<const Engine::RectTransform&>(GetTransform()), OwnCanvas());
}

void UiTransformPopulator::SetCurrentScreenRectangle(const Engine::Rect& rectangle) {
    RectTransformExtensions::SetScreenRectangle(static_cast<Engine::RectTransform&>(GetTransform()),
                                                OwnCanvas(), rectangle);
}

void UiTransformPopulator::RefreshTransform() {
    // An unassigned rectangle leaves the element where it was laid out.
    if (!IgnoreMovement() && moveRectangle && screenRectangle && screenRectangle->DataAssigned())
        SetCurrentScreenRectangle(screenRectangle->Value());
    // With `moveRectangle` only the rectangle places the element, and the base just reports it;
    // blending the position as well would undo the placement above.
    UiBaseTransformPopulator::RefreshTransform(!moveRectangle);
}

// Scene objects seen by a camera.

void Ui3dTransformPopulator::Describe(Engine::TypeBuilder<Ui3dTransformPopulator>& type) {
    type.Field("ui3dCamera", &Ui3dTransformPopulator::ui3dCamera);
}

// The camera is tested first because the base Setup reads the current screen position as home, and
// without a camera that would be a world position.
bool Ui3dTransformPopulator::Setup() { return ui3dCamera && UiBaseTransformPopulator::Setup(); }

glm::vec3 Ui3dTransformPopulator::CurrentScreenPosition() const {
    const Engine::ViewCamera* camera = ui3dCamera.Get();
    const glm::vec3 world = GetTransform().Position();
    return camera ? camera->WorldToScreenPoint(world, Engine::UiSystem::Of(App()).ScreenSize()) : world;
}

void Ui3dTransformPopulator::SetCurrentScreenPosition(glm::vec3 position) {
    // Without a camera the object stays where it is, as pixels cannot be turned into a world
    // position.
    if (const Engine::ViewCamera* camera = ui3dCamera.Get())
        GetTransform().SetPosition(
            ScreenToWorld(*camera, position, Engine::UiSystem::Of(App()).ScreenSize()));
}

} // namespace Torvane::Ui
