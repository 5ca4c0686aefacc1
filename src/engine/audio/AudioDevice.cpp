/*
 * Plays clips on a fixed set of voices, timed by a clock of its own that moves only in `Update`.
 * The device decides from that clock when a voice starts, where it is and when it has ended; the
 * OpenAL backend just follows. Without a backend the same bookkeeping runs in silence. `Update`
 * alternates between applying settings, moving time to the next due start and starting voices,
 * then frees those that ended. Voices and sources point at each other without owning, so both
 * sides must be cleared when either goes.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Errors.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <map>

namespace Engine {

namespace {

// The engine's space is left-handed with z forward; the output's is right-handed with z backward.
void ToOutputSpace(const glm::vec3& v, ALfloat* out) {
    // Only z changes sign: (1, 2, 3) becomes (1, 2, -3).
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// Clamping comes first because a sample beyond 1 would not fit in 16 bits: 1.5 becomes 32767, and
// -1 becomes -32767.
std::vector<ALshort> ToPcm16(const std::vector<float>& samples) {
    std::vector<ALshort> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        return static_cast<ALshort>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    });
    return pcm;
}

} // namespace

/// The OpenAL side of a device: one output source per voice, and a buffer per clip that has played.
class AudioDevice::Backend {
public:
    Backend(ALCdevice* device, bool loopback, int sampleRate)
        : device(device), loopback(loopback), rate(sampleRate) {}
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    static std::unique_ptr<Backend> OpenOutput();
    static std::unique_ptr<Backend> OpenLoopback(int sampleRate);
    bool CreateVoices(int count);

    void Play(int voice, const std::shared_ptr<const AudioClip>& clip);
    void Stop(int voice);
    void Pause(int voice, bool pause);
    void Configure(int voice, float gain, float pitch, bool loop, const AudioSource& owner);
    void SetListener(const AudioListener& listener);
    /// Mixes up to device second `until` into `rendered`; loopback only.
    void RenderUntil(double until);
    // Leaves `rendered` empty but `renderedFrames` as it was, so the next render goes on from the
    // same point in time.
    std::vector<float> TakeRendered() { return std::exchange(rendered, {}); }
    /// Frees the buffers of clips that no longer exist.
    void ReleaseOrphanBuffers();

private:
    // An OpenAL buffer and the clip it was filled from. The weak pointer lets the clip die, and
    // tells a dead clip from a new one at the same address.
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        ALuint id = 0;
    };

    void MakeCurrent() const;
    ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip);

    // Owned by the backend from construction on and closed in its destructor.
    ALCdevice* device;
    ALCcontext* context = nullptr;
    bool loopback;
    int rate;
    std::vector<ALuint> sources;
    std::vector<ALuint> attached; // the buffer on each source, 0 for none
    std::map<const AudioClip*, Buffer> buffers;
    // Set by `OpenLoopback` alone; `RenderUntil` returns before using it on other backends.
    LPALCRENDERSAMPLESSOFT render = nullptr;
    std::vector<float> rendered;
    // Frames rendered since the device was opened, including those already taken.
    std::int64_t renderedFrames = 0;
};

std::unique_ptr<AudioDevice::Backend> AudioDevice::Backend::OpenOutput() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    // The backend owns the device from here, so the early return below also closes it.
    auto backend = std::make_unique<Backend>(device, false, 0);
    backend->context = alcCreateContext(device, nullptr);
    if (!backend->context)
        return nullptr;
    ALCint frequency = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &frequency);
    backend->rate = frequency;
    return backend;
}

std::unique_ptr<AudioDevice::Backend> AudioDevice::Backend::OpenLoopback(int sampleRate) {
    // Asked of the null device because the answer is needed before a device can be opened.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw NotSupportedError("this OpenAL has no loopback device");
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    ALCdevice* device = open(nullptr);
    if (!device)
        throw IoError("could not open an audio loopback device");
    // Made before the context, so that a throw below closes the device.
    auto backend = std::make_unique<Backend>(device, true, sampleRate);
    backend->render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(device, "alcRenderSamplesSOFT"));
    // Mono float with no limiter, so that a rendered sample is exactly the sum of what played.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_MONO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    backend->context = alcCreateContext(device, attributes);
    if (!backend->context)
        throw IoError(fmt::format("the audio loopback device refuses mono float at {} Hz", sampleRate));
    return backend;
}

// Sources go before buffers because OpenAL refuses to delete a buffer that a source still holds.
// The context is released before it is destroyed, and the device closes last, even when no context
// was ever made.
AudioDevice::Backend::~Backend() {
    if (context) {
        MakeCurrent();
        alDeleteSources(static_cast<ALsizei>(sources.size()), sources.data());
        for (const auto& [clip, buffer] : buffers)
            alDeleteBuffers(1, &buffer.id);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    alcCloseDevice(device);
}

bool AudioDevice::Backend::CreateVoices(int count) {
    MakeCurrent();
    sources.resize(static_cast<std::size_t>(count));
    // Runs parallel to `sources`: both are indexed by voice number.
    attached.assign(sources.size(), 0);
    // Clears any earlier error, so that the check below speaks for `alGenSources` alone.
    alGetError();
    alGenSources(count, sources.data());
    return alGetError() == AL_NO_ERROR;
}

void AudioDevice::Backend::MakeCurrent() const {
    // Tests open several devices in one process, and OpenAL has one current context.
    if (alcGetCurrentContext() != context)
        alcMakeContextCurrent(context);
}

ALuint AudioDevice::Backend::BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    // The address alone does not prove a match, since a new clip may reuse a freed one's memory;
    // the stored weak pointer must also lead to this clip.
    auto found = buffers.find(clip.get());
    if (found != buffers.end() && found->second.clip.lock() == clip)
        return found->second.id;
    if (found != buffers.end())
        ReleaseOrphanBuffers(); // a new clip at the address of a freed one
    ALuint id = 0;
    alGenBuffers(1, &id);
    // Sizes are passed in bytes: 4 for a float frame, 2 for a 16-bit one. OpenAL copies the data
    // during the call, so the temporary from `ToPcm16` lives long enough.
    const auto frames = static_cast<ALsizei>(clip->FrameCount());
    if (clip->IsFloat() && alIsExtensionPresent("AL_EXT_float32"))
        alBufferData(id, AL_FORMAT_MONO_FLOAT32, clip->FloatSamples().data(), frames * 4, clip->SampleRate());
    else if (clip->IsFloat())
        alBufferData(id, AL_FORMAT_MONO16, ToPcm16(clip->FloatSamples()).data(), frames * 2,
                     clip->SampleRate());
    else
        alBufferData(id, AL_FORMAT_MONO16, clip->Pcm16Samples().data(), frames * 2, clip->SampleRate());
    buffers[clip.get()] = Buffer{clip, id};
    return id;
}

void AudioDevice::Backend::Play(int voice, const std::shared_ptr<const AudioClip>& clip) {
    MakeCurrent();
    const ALuint source = sources[static_cast<std::size_t>(voice)];
    // OpenAL refuses a new buffer on a source that is playing or paused, and this one may still be
    // sounding the tail of a retired voice.
    alSourceStop(source);
    const ALuint buffer = BufferFor(clip);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Recorded so that `ReleaseOrphanBuffers` can find the sources holding a buffer it wants to
    // delete.
    attached[static_cast<std::size_t>(voice)] = buffer;
    alSourcePlay(source);
}

// The buffer stays on the source, and in `attached`, until another clip plays there or the clip is
// gone.
void AudioDevice::Backend::Stop(int voice) {
    MakeCurrent();
    alSourceStop(sources[static_cast<std::size_t>(voice)]);
}

void AudioDevice::Backend::Pause(int voice, bool pause) {
    MakeCurrent();
    const ALuint source = sources[static_cast<std::size_t>(voice)];
    // Playing a paused source resumes it where it stopped, so one call serves to continue.
    if (pause)
        alSourcePause(source);
    else
        alSourcePlay(source);
}

void AudioDevice::Backend::Configure(int voice, float gain, float pitch, bool loop,
                                     const AudioSource& owner) {
    MakeCurrent();
    const ALuint source = sources[static_cast<std::size_t>(voice)];
    // OpenAL's default ceiling is a gain of 1, which would cut anything louder, so the ceiling is
    // set first.
    alSourcef(source, AL_MAX_GAIN, DecibelsToGain(MaxDecibels));
    alSourcef(source, AL_GAIN, gain);
    alSourcef(source, AL_PITCH, pitch);
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // A source that is not spatial sits at the origin relative to the listener, so it moves along
    // with the listener and is heard without distance or direction.
    alSourcei(source, AL_SOURCE_RELATIVE, owner.Spatial() ? AL_FALSE : AL_TRUE);
    alSourcef(source, AL_REFERENCE_DISTANCE, owner.ReferenceDistance());
    ALfloat position[3] = {0, 0, 0};
    if (owner.Spatial())
        ToOutputSpace(owner.Position(), position);
    alSourcefv(source, AL_POSITION, position);
}

void AudioDevice::Backend::SetListener(const AudioListener& listener) {
    MakeCurrent();
    ALfloat position[3];
    ToOutputSpace(listener.Position(), position);
    alListenerfv(AL_POSITION, position);
    // OpenAL takes the forward vector in the first three values and the up vector in the last
    // three.
    ALfloat orientation[6];
    ToOutputSpace(listener.Forward(), orientation);
    ToOutputSpace(listener.Up(), orientation + 3);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioDevice::Backend::RenderUntil(double until) {
    if (!loopback)
        return;
    MakeCurrent();
    // Counted from the device's start, not per call, so rounding never adds up. At 8000 Hz with 60
    // updates a second the targets are 133, 267 and 400, giving runs of 133, 134 and 133 frames.
    const auto target = static_cast<std::int64_t>(std::llround(until * rate));
    if (target <= renderedFrames)
        return;
    // Appends to what has not been taken yet.
    const std::size_t begin = rendered.size();
    rendered.resize(begin + static_cast<std::size_t>(target - renderedFrames));
    render(device, rendered.data() + begin, static_cast<ALCsizei>(target - renderedFrames));
    renderedFrames = target;
}

void AudioDevice::Backend::ReleaseOrphanBuffers() {
    MakeCurrent();
    for (auto it = buffers.begin(); it != buffers.end();) {
        if (!it->second.clip.expired()) {
            ++it;
            continue;
        }
        // A buffer still held by a source cannot be deleted, so such sources are stopped and
        // emptied first.
        for (std::size_t voice = 0; voice < sources.size(); ++voice) {
            if (attached[voice] == it->second.id) {
                alSourceStop(sources[voice]);
                alSourcei(sources[voice], AL_BUFFER, 0);
                attached[voice] = 0;
            }
        }
        alDeleteBuffers(1, &it->second.id);
        it = buffers.erase(it);
    }
}

// A missing output, a refused context or too few sources all end in a null device, so the game
// runs on without sound.
std::unique_ptr<AudioDevice> AudioDevice::OpenDefault(int voiceCount) {
    auto backend = Backend::OpenOutput();
    if (!backend || !backend->CreateVoices(voiceCount))
        return OpenNull(voiceCount);
    return std::unique_ptr<AudioDevice>(new AudioDevice(Kind::Output, std::move(backend), voiceCount));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenNull(int voiceCount) {
    return std::unique_ptr<AudioDevice>(new AudioDevice(Kind::Null, nullptr, voiceCount));
}

// Throws instead of falling back to silence, since the caller wants the rendered samples.
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate, int voiceCount) {
    auto backend = Backend::OpenLoopback(sampleRate);
    if (!backend->CreateVoices(voiceCount))
        throw IoError(fmt::format("the audio loopback device cannot give {} voices", voiceCount));
    return std::unique_ptr<AudioDevice>(new AudioDevice(Kind::Loopback, std::move(backend), voiceCount));
}

AudioDevice::AudioDevice(Kind kind, std::unique_ptr<Backend> backend, int voiceCount)
    : kind(kind), backend(std::move(backend)) {
    if (voiceCount < 1)
        throw ArgumentError(fmt::format("an audio device needs at least one voice, not {}", voiceCount));
    voices.resize(static_cast<std::size_t>(voiceCount));
}

AudioDevice::~AudioDevice() {
    // Sources may outlive the device, so they are told that it and their voice are gone.
    for (AudioSource* source : sources) {
        source->device = nullptr;
        source->voice = -1;
    }
}

void AudioDevice::Update(double seconds) {
    // Refused before anything changes, because an infinite step would leave the clock with no way
    // back to a finite time.
    if (!(seconds >= 0) || !std::isfinite(seconds))
        throw ArgumentError(fmt::format("the audio clock cannot move by {} seconds", seconds));
    const double until = time + seconds;
    // Starts what is due now, so that `NextStartTime` below lies strictly ahead and the loop
    // always moves forward.
    StartDueVoices();
    // Rendering stops at each due start, so that a delayed sound begins on its exact sample.
    while (time < until) {
        ApplyAllSettings();
        // With the clock at 1.0, a step of 0.02 and a sound due at 1.005, the first pass runs to
        // 1.005 and starts it, and the second runs to 1.02.
        const double next = std::min(until, NextStartTime());
        if (backend)
            backend->RenderUntil(next);
        time = next;
        StartDueVoices();
    }
    RetireEndedVoices();
}

std::vector<float> AudioDevice::TakeRendered() {
    return backend ? backend->TakeRendered() : std::vector<float>{};
}

// Delayed and paused voices count too, since they hold an owner.
int AudioDevice::BusyVoiceCount() const {
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.owner; }));
}

// Returns the voice number, or -1 when all voices are held by sounds that are not one-shots.
int AudioDevice::StartVoice(AudioSource& owner, std::shared_ptr<const AudioClip> clip, double delay,
                            bool oneShot, float volumeScale) {
    const int index = FindFreeVoice();
    if (index < 0)
        return -1;
    // Stops whatever still sounds on the voice and, if a one-shot is being displaced, clears its
    // owner's link when it names this voice.
    FreeVoice(index);
    Voice& voice = voices[static_cast<std::size_t>(index)];
    // Pitch and loop are copied, so later changes on the owner arrive through `RetuneVoices`;
    // volume and place are read from the owner at each `ApplySettings`. A one-shot never loops.
    voice = Voice{.owner = &owner,
                  .clip = std::move(clip),
                  .volumeScale = volumeScale,
                  .pitch = owner.Pitch(),
                  .loop = !oneShot && owner.Loop(),
                  .oneShot = oneShot,
                  .startTime = time + delay,
                  .order = nextOrder++};
    // A sound without delay starts inside this call instead of waiting for the next update.
    StartDueVoices();
    return index;
}

// Takes the first voice without an owner, else the one-shot that started longest ago. If voices 0,
// 1 and 2 have orders 7, 3 and 5 and voice 1 is not a one-shot, voice 2 is taken.
int AudioDevice::FindFreeVoice() const {
    int oldestOneShot = -1;
    for (int index = 0; index < VoiceCount(); ++index) {
        const Voice& voice = voices[static_cast<std::size_t>(index)];
        if (!voice.owner)
            return index;
        if (voice.oneShot &&
            (oldestOneShot < 0 || voice.order < voices[static_cast<std::size_t>(oldestOneShot)].order))
            oldestOneShot = index;
    }
    return oldestOneShot;
}

void AudioDevice::StopVoice(int voice) { FreeVoice(voice); }

void AudioDevice::StopVoices(const AudioSource& owner) {
    for (int voice = 0; voice < VoiceCount(); ++voice)
        if (voices[static_cast<std::size_t>(voice)].owner == &owner)
            FreeVoice(voice);
}

void AudioDevice::PauseVoices(const AudioSource& owner, bool pause) {
    for (int index = 0; index < VoiceCount(); ++index) {
        Voice& voice = voices[static_cast<std::size_t>(index)];
        // A repeated pause would overwrite `pausedAt`, and a repeated resume would shift the start
        // time twice, so both are skipped.
        if (voice.owner != &owner || voice.paused == pause)
            continue;
        // Resuming moves the start by the length of the pause: started at 2, paused at 5 and
        // resumed at 9, the voice now counts from 6 and has still played 3 seconds. A delayed
        // start moves back in the same way.
        if (pause)
            voice.pausedAt = time;
        else
            voice.startTime += time - voice.pausedAt;
        voice.paused = pause;
        // A voice that has not started has nothing on the output to pause.
        if (OnOutput(voice))
            backend->Pause(index, pause);
    }
}

void AudioDevice::RetuneVoices(const AudioSource& owner) {
    for (Voice& voice : voices) {
        if (voice.owner != &owner)
            continue;
        // What has played so far is folded into `startPosition` at the old pitch before the new
        // one applies. After 3 seconds at pitch 1, a change to 2 puts the voice at 5 one second
        // later; otherwise all 4 seconds would count double and give 8.
        const double elapsed = Elapsed(voice);
        if (elapsed > 0) {
            voice.startPosition = voice.startPosition + elapsed * voice.pitch;
            // Wraps the place into the clip, so that a loop switched off plays to its end: 5
            // seconds into a 2 second clip becomes 1, not a place past the end.
            if (voice.loop && voice.clip->Length() > 0)
                voice.startPosition = std::fmod(voice.startPosition, voice.clip->Length());
            // Moves the start to now, or to the moment of the pause for a paused voice. A voice
            // not yet due skips this and keeps its delay.
            voice.startTime += elapsed;
        }
        voice.pitch = owner.Pitch();
        voice.loop = !voice.oneShot && owner.Loop();
    }
}

// True for a delayed voice that is still waiting as well.
bool AudioDevice::IsPlaying(const AudioSource& owner) const {
    return std::any_of(voices.begin(), voices.end(),
                       [&](const Voice& v) { return v.owner == &owner && !v.paused; });
}

// The voice must hold a clip. At a raw position of 5 in a 2 second clip, a looping voice gives 1
// and any other gives 2.
double AudioDevice::Position(int index) const {
    const Voice& voice = voices[static_cast<std::size_t>(index)];
    const double length = voice.clip->Length();
    const double position = RawPosition(voice);
    return voice.loop && length > 0 ? std::fmod(position, length) : std::min(position, length);
}

void AudioDevice::Attach(AudioSource& source) { sources.push_back(&source); }

void AudioDevice::Detach(AudioSource& source) {
    // Voices hold a plain pointer to their owner and `ApplySettings` follows it, so none may keep
    // this source once it is detached.
    StopVoices(source);
    sources.erase(std::remove(sources.begin(), sources.end(), &source), sources.end());
}

// Guards the play, pause and stop calls to the backend. `started` is tested before the clip is
// read because `FreeVoice` also asks about voices that hold no clip.
bool AudioDevice::OnOutput(const Voice& voice) const {
    return backend && voice.started && voice.clip->FrameCount() > 0;
}

double AudioDevice::Elapsed(const Voice& voice) const {
    // A paused voice is measured up to its pause, and one that is still waiting gives 0, not a
    // negative time.
    return std::max(0.0, (voice.paused ? voice.pausedAt : time) - voice.startTime);
}

// In seconds of the clip, neither wrapped nor cut at its end: from 1, after 2 seconds at pitch
// 1.5, it is 4.
double AudioDevice::RawPosition(const Voice& voice) const {
    return voice.startPosition + Elapsed(voice) * voice.pitch;
}

// An empty clip has length 0, so it has ended as soon as it starts, unless it loops.
bool AudioDevice::HasEnded(const Voice& voice) const {
    return !voice.loop && voice.started && RawPosition(voice) >= voice.clip->Length();
}

double AudioDevice::NextStartTime() const {
    // Infinity when nothing waits, so that `Update` runs straight to the end of its step.
    double next = std::numeric_limits<double>::infinity();
    for (const Voice& voice : voices)
        if (voice.owner && !voice.started && !voice.paused)
            next = std::min(next, voice.startTime);
    return next;
}

void AudioDevice::StartDueVoices() {
    for (int index = 0; index < VoiceCount(); ++index) {
        Voice& voice = voices[static_cast<std::size_t>(index)];
        if (!voice.owner || voice.started || voice.paused || voice.startTime > time)
            continue;
        // Set without a backend and for empty clips too, so that those voices can end; it must
        // also come before `OnOutput`, which tests it.
        voice.started = true;
        if (!OnOutput(voice))
            continue;
        // Gain, pitch and place are set before playing, so the first samples do not sound with
        // those of the voice's previous use.
        ApplySettings(index);
        backend->Play(index, voice.clip);
    }
}

void AudioDevice::RetireEndedVoices() {
    for (int voice = 0; voice < VoiceCount(); ++voice) {
        const Voice& v = voices[static_cast<std::size_t>(voice)];
        // The output may still be playing the last few milliseconds: it is stopped only when the
        // voice is taken again.
        if (v.owner && HasEnded(v)) {
            // The owner may have moved on to another voice, so its link is cleared only when it
            // names this one.
            if (v.owner->voice == voice)
                v.owner->voice = -1;
            // `v` refers to this same slot, so the owner has to be dealt with before the reset.
            voices[static_cast<std::size_t>(voice)] = Voice{};
        }
    }
    // Comes after the resets because they drop the voices' shares of their clips, which may have
    // been the last.
    if (backend)
        backend->ReleaseOrphanBuffers();
}

void AudioDevice::ApplyAllSettings() {
    if (backend)
        backend->SetListener(listener);
    for (int voice = 0; voice < VoiceCount(); ++voice)
        if (voices[static_cast<std::size_t>(voice)].owner)
            ApplySettings(voice);
}

// The voice must have an owner.
void AudioDevice::ApplySettings(int index) {
    const Voice& voice = voices[static_cast<std::size_t>(index)];
    const AudioSource& owner = *voice.owner;
    const float group = owner.Output() ? owner.Output()->Gain() : 1.0f;
    // The factors multiply: a one-shot scale of 0.5, a volume of 0.8, a group gain of 0.5 and a
    // listener volume of 1 give 0.2.
    const float gain = voice.volumeScale * owner.Volume() * group * listener.Volume();
    if (backend)
        backend->Configure(index, gain, voice.pitch, voice.loop, owner);
}

void AudioDevice::FreeVoice(int index) {
    Voice& voice = voices[static_cast<std::size_t>(index)];
    if (voice.owner && voice.owner->voice == index)
        voice.owner->voice = -1;
    // Asked before the reset below, which wipes the state that tells whether the voice is on the
    // output.
    if (OnOutput(voice))
        backend->Stop(index);
    voice = Voice{};
}

} // namespace Engine
