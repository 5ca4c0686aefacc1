/*
 * Places this object at the rig's goal with the rig's own rotation on each late update, and leaves
 * it where it was while `rig` resolves to nothing.
 */
#include "services/audio/CameraEars.h"

#include "engine/object/Transform.h"
#include "engine/types/Register.h"
#include "engine/world/CameraRig.h"

VANTREL_REGISTER(Torvane::AudioManagement::CameraEars)

namespace Torvane::AudioManagement {

void CameraEars::Describe(Engine::TypeBuilder<CameraEars>& type) { type.Field("rig", &CameraEars::rig); }

void CameraEars::LateUpdate() {
    const Engine::CameraRig* camera = rig.Get();
    if (!camera)
        return;
    GetTransform().SetPositionAndRotation(camera->Goal(), camera->GetTransform().Rotation());
}

} // namespace Torvane::AudioManagement
