/*
 * Puts an AudioSource on a scene object and drives it from the component's stored fields.
 * OnCreated copies the settings and chooses the clip, OnEnabled registers with the audio system
 * and may start playing, and OnDisabled stops the sound and unregisters. Follow copies the
 * object's position to the source.
 */
#include "engine/audio/AudioSourceComponent.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundAsset.h"
#include "engine/content/Resources.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Engine::AudioSourceComponent)

namespace Engine {

namespace {

/// The chance that chooses the variations of sources' sounds: the run's own, apart from the
/// application's, so that a source made during play leaves the game's draws as they were.
struct SourceVariety {
    // The seed is fixed, so the same order of draws chooses the same variations in every run.
    Random random{0x50D5EED};
};

} // namespace

// The device comes from the current application, so one must be in place before a component is
// constructed.
AudioSourceComponent::AudioSourceComponent()
    : source(std::make_unique<AudioSource>(AudioSystem::Of(Application::Current()).Device())) {}

AudioSourceComponent::~AudioSourceComponent() = default;

void AudioSourceComponent::Describe(TypeBuilder<AudioSourceComponent>& type) {
    type.Field("clip", &AudioSourceComponent::clip)
        .Field("volume", &AudioSourceComponent::volume)
        .Field("pitch", &AudioSourceComponent::pitch)
        .Field("loop", &AudioSourceComponent::loop)
        .Field("playOnAwake", &AudioSourceComponent::playOnAwake)
        .Field("spatialBlend", &AudioSourceComponent::spatialBlend)
        .Field("minDistance", &AudioSourceComponent::minDistance);
}

void AudioSourceComponent::SetSpatialBlend(float value) {
    spatialBlend = std::clamp(value, 0.0f, 1.0f);
    // The blend acts as a switch, not a mix: 0.5 makes the source fully spatial, 0.49 leaves it
    // flat.
    source->SetSpatial(spatialBlend >= 0.5f);
}

void AudioSourceComponent::OnCreated() {
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetLoop(loop);
    source->SetReferenceDistance(minDistance);
    // Goes through the setter so that a stored value outside 0..1 is clamped as well.
    SetSpatialBlend(spatialBlend);
    // With no clip name, or when the load gives null, the source is left without a clip. The
    // variation is picked once here, so playing the source again repeats the same one.
    if (!clip.empty())
        if (auto* sound = App().GetResources().Load<SoundAsset>(std::string(SoundAsset::Folder) + "/" + clip))
            source->SetClip(sound->Pick(App().GetServices().FindOrCreate<SourceVariety>().random));
}

void AudioSourceComponent::OnEnabled() {
    AudioSystem::Of(App()).Track(*this);
    // The position is set before playing, so the sound starts from where the object is now and not
    // from where it was last.
    Follow();
    if (playOnAwake && source->Clip())
        source->Play();
}

void AudioSourceComponent::OnDisabled() {
    source->Stop();
    AudioSystem::Of(App()).Forget(*this);
}

void AudioSourceComponent::OnDestroyed() { AudioSystem::Of(App()).Forget(*this); }

// The position is copied for flat sources too, so one that turns spatial already has a place.
void AudioSourceComponent::Follow() { source->SetPosition(GetTransform().Position()); }

} // namespace Engine
