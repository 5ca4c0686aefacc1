#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "engine/base/Event.h"

#include <memory>
#include <string>

namespace Engine {
class AudioClip;
class AudioMixerAsset;
} // namespace Engine

namespace Torvane::AudioManagement {

using ClipOperation = DefaultAsynchronousOperationOf<std::shared_ptr<const Engine::AudioClip>>;
using MixerOperation = DefaultAsynchronousOperationOf<Engine::AudioMixerAsset*>;

/// Where the audio layer's clips and mixers come from, by resource name. A clip always arrives on a
/// later frame, never inside the call; a name with no asset behind it fails with "Failed to load
/// asset: 'name'.".
class IAudioAssetLoader {
public:
    virtual ~IAudioAssetLoader() = default;
    virtual void LoadClip(const std::string& clipName, ClipOperation operation) = 0;
    virtual void LoadMixer(const std::string& mixerName, MixerOperation operation) = 0;
};

/// Clips that were loaded ahead, handed out at once by name.
class IAudioClipCache {
public:
    virtual ~IAudioClipCache() = default;
    /// The clip cached under the name (null when a nothing was cached); a name that was never cached
    /// is a KeyNotFoundError.
    [[nodiscard]] virtual std::shared_ptr<const Engine::AudioClip>
    GetClip(const std::string& clipName) const = 0;
};

/// Loads from the content folder: clips are sounds of "sounds" (one variation picked by the run's chance, so
/// a repeated sound does not grate), mixers are mixer assets of "mixers". Mixers are tiny and complete inside
/// the call, so that a scene's asset phase has them before it goes on.
class ResourceAudioAssets final : public IAudioAssetLoader {
public:
    void LoadClip(const std::string& clipName, ClipOperation operation) override;
    void LoadMixer(const std::string& mixerName, MixerOperation operation) override;

private:
    Engine::Lifetime lifetime;
};

} // namespace Torvane::AudioManagement
