#pragma once

#include "engine/audio/AudioListener.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;
class AudioSource;

/// The sound output and the clock that sources play by. Time moves only in Update, by the frame's
/// unscaled seconds, so a source starts, loops and ends on the same frame on every machine; with
/// no sound hardware the device plays silently and keeps the same time.
///
/// A device has a fixed pool of voices. Each playing clip takes one: a source's own clip keeps
/// its voice, while a one-shot that finds the pool full takes over the oldest one-shot.
class AudioDevice {
public:
    enum class Kind : std::uint8_t {
        Output,  // the system's speakers
        Null,    // silent; keeps time
        Loopback // renders into memory for tests and offline use
    };
    static constexpr int DefaultVoiceCount = 32;

    /// The system's default output, or a null device when there is none (which is not an error).
    static std::unique_ptr<AudioDevice> OpenDefault(int voiceCount = DefaultVoiceCount);
    static std::unique_ptr<AudioDevice> OpenNull(int voiceCount = DefaultVoiceCount);
    /// Mixes into memory as mono float samples at `sampleRate`; see TakeRendered.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate, int voiceCount = DefaultVoiceCount);

    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    [[nodiscard]] Kind GetKind() const { return kind; }
    /// Seconds advanced by Update since the device was opened.
    [[nodiscard]] double Time() const { return time; }
    /// Moves the clock on by `seconds`: starts delayed sounds that fall due, retires finished ones,
    /// and passes volumes, pitches and positions to the output.
    void Update(double seconds);
    /// The samples mixed by a loopback device since the last call; always empty for other kinds.
    [[nodiscard]] std::vector<float> TakeRendered();

    [[nodiscard]] AudioListener& Listener() { return listener; }
    [[nodiscard]] int VoiceCount() const { return static_cast<int>(voices.size()); }
    /// Voices that are playing, waiting out a delay or paused.
    [[nodiscard]] int BusyVoiceCount() const;

private:
    friend class AudioSource;
    class Backend;

    struct Voice {
        AudioSource* owner = nullptr; // null while the voice is free
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
        bool started = false;     // its delay is over
        double startTime = 0;     // device seconds at which startPosition is heard
        double startPosition = 0; // clip seconds
        double pausedAt = 0;      // device seconds
        std::uint64_t order = 0;  // age, for taking over the oldest one-shot
    };

    AudioDevice(Kind kind, std::unique_ptr<Backend> backend, int voiceCount);

    // Used by AudioSource; `voice` is an index into `voices`.
    int StartVoice(AudioSource& owner, std::shared_ptr<const AudioClip> clip, double delay, bool oneShot,
                   float volumeScale);
    void StopVoice(int voice);
    void StopVoices(const AudioSource& owner);
    void PauseVoices(const AudioSource& owner, bool pause);
    /// Takes the owner's present pitch and loop flag without a jump in position.
    void RetuneVoices(const AudioSource& owner);
    [[nodiscard]] bool IsPlaying(const AudioSource& owner) const;
    /// Clip seconds heard so far, wrapped for a looping voice.
    [[nodiscard]] double Position(int voice) const;
    void Attach(AudioSource& source);
    void Detach(AudioSource& source);

    [[nodiscard]] int FindFreeVoice() const;
    [[nodiscard]] double Elapsed(const Voice& voice) const;
    [[nodiscard]] double RawPosition(const Voice& voice) const;
    [[nodiscard]] bool HasEnded(const Voice& voice) const;
    [[nodiscard]] double NextStartTime() const;
    void StartDueVoices();
    void RetireEndedVoices();
    void ApplyAllSettings();
    void ApplySettings(int voice);
    /// True when the output has been told to play the voice.
    [[nodiscard]] bool OnOutput(const Voice& voice) const;
    void FreeVoice(int voice);

    Kind kind;
    std::unique_ptr<Backend> backend; // null for the null device
    AudioListener listener;
    std::vector<Voice> voices;
    std::vector<AudioSource*> sources;
    double time = 0;
    std::uint64_t nextOrder = 0;
};

} // namespace Engine
