/*
 * Adds a small turn to the object's local rotation every update.
 */
#include "ui/widgets/images/UiSpinner.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::Ui::UiSpinner)

namespace Torvane::Ui {

void UiSpinner::Describe(Engine::TypeBuilder<UiSpinner>& type) { type.Field("speed", &UiSpinner::speed); }

void UiSpinner::Update() {
    Engine::Transform& transform = GetSceneObject().GetTransform();
    const float degrees = speed * static_cast<float>(App().GetTime().deltaTime);
    // Multiplying on the right turns about the object's own z axis, even when tilted; speed 90
    // over 0.5 s adds 45 degrees.
    transform.SetLocalRotation(transform.LocalRotation() * Engine::Mathf::Euler({0, 0, degrees}));
}

} // namespace Torvane::Ui
