#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"

#include <memory>
#include <string>

namespace Engine {

class AudioSystem;

/// A scene object's voice: an audio source on the run's device, heard from where the object is
/// when it is spatial. Its stored fields are the authored settings; `clip` names a sound of the
/// folder "sounds". It plays on enable when `playOnAwake` is set and it has a clip, and stops when
/// it is disabled or its object is deactivated. A spatial one is heard at its full level within
/// `minDistance` metres of the listener and fades with distance beyond.
class AudioSourceComponent final : public Component {
    VANTREL_TYPE(AudioSourceComponent, Component)
public:
    AudioSourceComponent();
    ~AudioSourceComponent() override;

    [[nodiscard]] AudioSource& Source() const { return *source; }
    /// 0 is flat, 1 fully positional; the source is heard from its object from 0.5 on.
    [[nodiscard]] float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    [[nodiscard]] bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    friend class AudioSystem;
    static void Describe(TypeBuilder<AudioSourceComponent>& type);

    /// Moves the source to the object's world position.
    void Follow();

    std::unique_ptr<AudioSource> source;
    std::string clip; // a sound's name in "sounds"; empty for none
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    float spatialBlend = 0;
    float minDistance = 1; // metres within which a spatial source is heard at its full level
};

} // namespace Engine
