/*
 * Two components keep the horizontal extent of a view constant by recomputing the camera's
 * vertical setting from the current screen size. Each looks up the camera on its own object when
 * created, then refreshes when enabled and at every update, so a rotated or resized screen is
 * picked up without an event.
 */
#include "ui/widgets/maths/HorizontalView.h"

#include "data/device/ScreenMetrics.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "ui/widgets/maths/Angle.h"

#include <cmath>

namespace Torvane {

namespace {

// Without a camera the component switches itself off for good: enabling it again finds none either.
template <typename T>
bool TakeCamera(T& component, Engine::Ref<Engine::ViewCamera>& camera) {
    camera = Engine::Ref<Engine::ViewCamera>(
        component.GetSceneObject().template GetComponent<Engine::ViewCamera>());
    if (!camera)
        component.SetEnabled(false);
    return static_cast<bool>(camera);
}

} // namespace

void HorizontalFov::OnCreated() { TakeCamera(*this, targetCamera); }

void HorizontalFov::Refresh() {
    // Makes a refresh harmless when no camera was found.
    if (!targetCamera)
        return;
    const ScreenMetrics& screen = ScreenMetrics::Current();
    const float halfHorizontal = fieldOfView * 0.5f * Maths::Angle::DegreesToRadians;
    // The full width and height stand in for their halves, as only their ratio matters. On a 1080
    // by 1920 screen, 45° across becomes about 72.7° vertically.
    const float distance = static_cast<float>(screen.width) / std::tan(halfHorizontal);
    targetCamera->fieldOfView =
        2.0f * std::atan(static_cast<float>(screen.height) / distance) * Maths::Angle::RadiansToDegrees;
}

void HorizontalFov::Describe(Engine::TypeBuilder<HorizontalFov>& type) {
    type.Field("fieldOfView", &HorizontalFov::fieldOfView);
}

void HorizontalSize::OnCreated() { TakeCamera(*this, targetCamera); }

void HorizontalSize::Refresh() {
    if (!targetCamera)
        return;
    const ScreenMetrics& screen = ScreenMetrics::Current();
    // On a 1080 by 1920 screen, a size of 5 gives about 8.89.
    targetCamera->orthographicSize =
        size * static_cast<float>(screen.height) / static_cast<float>(screen.width);
}

void HorizontalSize::Describe(Engine::TypeBuilder<HorizontalSize>& type) {
    type.Field("size", &HorizontalSize::size);
}

} // namespace Torvane

VANTREL_REGISTER(Torvane::HorizontalFov)
VANTREL_REGISTER(Torvane::HorizontalSize)
