/*
 * Holds the settings of one sound emitter and passes its commands to the device, which owns the
 * voices. The source remembers only the voice of its own clip; one-shots are reached through the
 * device by owner. Play and PlayOneShot throw once the device is closed, while Stop, Pause and the
 * setters for pitch and loop still work without one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Errors.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {

float CheckedNumber(float value, const char* what) {
    if (std::isnan(value))
        throw ArgumentError(fmt::format("an audio source's {} is not a number", what));
    return value;
}

} // namespace

AudioSource::AudioSource(AudioDevice& device) : device(&device) { device.Attach(*this); }

AudioSource::~AudioSource() {
    if (device)
        device->Detach(*this);
}

AudioDevice& AudioSource::Device() const {
    if (!device)
        throw InvalidOperationError("the audio device of this source has been closed");
    return *device;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> value) {
    // Setting the same clip again leaves it playing without a break.
    if (value == clip)
        return;
    if (voice >= 0)
        device->StopVoice(voice);
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) { volume = std::clamp(CheckedNumber(value, "volume"), 0.0f, 1.0f); }

void AudioSource::SetPitch(float value) {
    // The lower limit keeps the speed above zero, so a playing clip always moves forward.
    pitch = std::clamp(CheckedNumber(value, "pitch"), 0.05f, 4.0f);
    if (device)
        device->RetuneVoices(*this);
}

void AudioSource::SetReferenceDistance(float metres) {
    referenceDistance = std::max(CheckedNumber(metres, "reference distance"), 0.01f);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (device)
        device->RetuneVoices(*this);
}

void AudioSource::Play(double delay) {
    if (std::isnan(delay))
        throw ArgumentError("an audio source's delay is not a number");
    AudioDevice& output = Device();
    // The pause belongs to the whole source, not to one voice. Were the flag left set, Pause would
    // return early and could not pause the new sound.
    UnPause();
    if (voice >= 0)
        output.StopVoice(voice);
    // A negative delay counts as none: -2 starts the clip as 0 does.
    if (clip)
        voice = output.StartVoice(*this, clip, std::max(0.0, delay), false, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    AudioDevice& output = Device();
    UnPause();
    // A null clip plays nothing, though the source has been unpaused by then. The voice index is
    // not kept, so a one-shot does not affect Time and is not cut off by a new Play.
    if (oneShot)
        output.StartVoice(*this, std::move(oneShot), 0.0, true,
                          std::clamp(CheckedNumber(volumeScale, "one-shot volume"), 0.0f, 1.0f));
}

void AudioSource::Stop() {
    // Cleared directly instead of through UnPause, which would resume the voices just before they
    // are stopped.
    paused = false;
    if (device)
        device->StopVoices(*this);
}

void AudioSource::Pause() {
    // Pausing a source with nothing playing has no effect, so IsPaused stays false.
    if (!device || paused || !device->IsPlaying(*this))
        return;
    paused = true;
    device->PauseVoices(*this, true);
}

void AudioSource::UnPause() {
    if (!device || !paused)
        return;
    paused = false;
    device->PauseVoices(*this, false);
}

bool AudioSource::IsPlaying() const { return device && device->IsPlaying(*this); }

double AudioSource::Time() const { return device && voice >= 0 ? device->Position(voice) : 0.0; }

} // namespace Engine
