#pragma once

#include "engine/object/Component.h"

namespace Engine {

/// The ears of the run on a scene object, usually the camera's: while it is live, the device's
/// listener takes its position and orientation every frame. The one enabled last is the one heard
/// from. It carries no volume: that is the run's listener volume (AudioSystem::Listener).
class AudioListenerComponent final : public Component {
    VANTREL_TYPE(AudioListenerComponent, Component)
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
