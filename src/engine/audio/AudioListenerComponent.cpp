/*
 * Claims the role of active listener when enabled and gives it up when disabled.
 */
#include "engine/audio/AudioListenerComponent.h"

#include "engine/audio/AudioSystem.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Engine::AudioListenerComponent)

namespace Engine {

void AudioListenerComponent::OnEnabled() { AudioSystem::Of(App()).SetActiveListener(this); }

void AudioListenerComponent::OnDisabled() {
    AudioSystem& system = AudioSystem::Of(App());
    // Another listener may have taken the role since; clearing it then would drop that one.
    if (system.ActiveListener() == this)
        system.SetActiveListener(nullptr);
}

} // namespace Engine
