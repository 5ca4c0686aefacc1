#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace Engine {
class CameraRig;
}

namespace Torvane::AudioManagement {

/// Keeps its object, which carries the run's listener, on the point of the world that the camera
/// rig looks at, turned as the camera is: the world is heard from where the player looks, however
/// far the lens stands off, and left and right are those of the screen.
class CameraEars final : public Engine::Component {
    VANTREL_TYPE(CameraEars, Engine::Component)
public:
    void LateUpdate() override;

    Engine::Ref<Engine::CameraRig> rig;

private:
    static void Describe(Engine::TypeBuilder<CameraEars>& type);
};

} // namespace Torvane::AudioManagement
