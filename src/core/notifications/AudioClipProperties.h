#pragma once

#include "core/notifications/Notification.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

#include <string>

namespace Torvane {

/// How a clip is played: authored inside data assets and handed to the audio manager.
struct AudioClipProperties {
    AudioClipProperties() = default;
    AudioClipProperties(std::string clip, float blend, bool loop)
        : clipName(std::move(clip)), looped(loop), spatialBlend(blend) {}

    /// The clip's asset name, also the name of the handles and objects made for it.
    std::string clipName;
    bool playOnAwake = true;
    bool looped = false;
    float volume = 1;
    float spatialBlend = 1; // 0 plays flat, 1 fully positional
    /// Clears the source's clip when its handle is cancelled.
    bool releaseClipOnCancel = false;
    /// The mixer asset's name, or empty; its name is the mixer key.
    std::string audioMixer;
    /// The mixer group that takes the output, or empty for the manager's choice.
    std::string audioMixerGroup;

    [[nodiscard]] const std::string& AudioMixerKey() const { return audioMixer; }
};

/// Asks the audio manager for a sound, on `parent` (or none) after `delay` seconds.
class NotificationPlayAudioClip final : public BaseNotification {
public:
    NotificationPlayAudioClip(AudioClipProperties clip, Engine::SceneObject* owner, float wait)
        : properties(std::move(clip)), parent(owner), delay(wait) {}

    AudioClipProperties properties;
    Engine::Ref<Engine::SceneObject> parent;
    float delay;
};

} // namespace Torvane
