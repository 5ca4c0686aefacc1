#pragma once

#include <glm/vec3.hpp>
#include <memory>

namespace Engine {

class AudioClip;
class AudioDevice;
class AudioMixerGroup;

/// Something that makes sound: one clip of its own, started, paused and stopped at will, and any
/// number of overlapping one-shots. It plays through a mixer group, or straight to the listener
/// when it has none. Sources are flat (not spatial) unless told otherwise.
///
/// The device must outlive its sources or be closed first: a source of a closed device stays
/// silent and refuses to play.
class AudioSource {
public:
    explicit AudioSource(AudioDevice& device);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    [[nodiscard]] const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    /// A new clip stops the old one.
    void SetClip(std::shared_ptr<const AudioClip> value);

    /// Amplitude factor 0..1; 1 by default.
    [[nodiscard]] float Volume() const { return volume; }
    void SetVolume(float value);
    /// Speed factor, which also shifts the pitch: 2 plays twice as fast, an octave up. 0.05..4.
    [[nodiscard]] float Pitch() const { return pitch; }
    void SetPitch(float value);
    [[nodiscard]] bool Loop() const { return loop; }
    void SetLoop(bool value);

    /// A spatial source is heard from Position relative to the listener; a flat one the same everywhere.
    [[nodiscard]] bool Spatial() const { return spatial; }
    void SetSpatial(bool value) { spatial = value; }
    [[nodiscard]] const glm::vec3& Position() const { return position; }
    void SetPosition(const glm::vec3& value) { position = value; }
    /// Metres within which a spatial source is heard at its full level; beyond, its level falls as
    /// this distance over the distance to the listener. 1 by default; at least 0.01.
    [[nodiscard]] float ReferenceDistance() const { return referenceDistance; }
    void SetReferenceDistance(float metres);

    [[nodiscard]] const std::shared_ptr<AudioMixerGroup>& Output() const { return output; }
    void SetOutput(std::shared_ptr<AudioMixerGroup> value) { output = std::move(value); }

    /// Plays the clip from its start, `delay` seconds after this call; starting again restarts it.
    /// Without a clip nothing plays.
    void Play(double delay = 0);
    /// Plays `oneShot` at once over whatever is playing, with this source's volume, pitch and output.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    [[nodiscard]] bool IsPaused() const { return paused; }

    /// True from Play (a delay included) or PlayOneShot until everything has ended or been stopped;
    /// false while paused.
    [[nodiscard]] bool IsPlaying() const;
    /// Clip seconds of the source's own clip heard so far; 0 when it is not playing.
    [[nodiscard]] double Time() const;

private:
    friend class AudioDevice;

    AudioDevice& Device() const;

    AudioDevice* device;
    std::shared_ptr<const AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> output;
    glm::vec3 position{0.0f};
    float volume = 1.0f;
    float pitch = 1.0f;
    float referenceDistance = 1.0f;
    bool loop = false;
    bool spatial = false;
    bool paused = false;
    int voice = -1; // the device voice playing `clip`, or -1
};

} // namespace Engine
