#pragma once

#include "core/managers/Manager.h"
#include "core/notifications/AudioClipProperties.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"
#include "services/audio/AudioAssets.h"
#include "services/audio/AudioSourceHandle.h"
#include "services/audio/MixerParameterControl.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class AudioMixerAsset;
class AudioMixerGroup;
class SceneObject;
} // namespace Engine

namespace Torvane::AudioManagement {

/// A music track: a clip with the exposed mixer parameter that sets its level.
struct MusicAudioClipProperties : AudioClipProperties {
    explicit MusicAudioClipProperties(std::string clip) : AudioClipProperties(std::move(clip), 1, false) {}

    std::string exposedVolumeParameter;
    float regularVolumeValue = 0; // decibels while it plays
};

/// What a mute silences: effects, music, or everything under the master group.
enum class AudioCategory : std::int32_t { Sfx = 0, Music = 1, All = 2 };

/// Raised when a category's mute changes: `mute` is whether it is now muted for any reason.
class NotificationUpdateAudioMuteStatus final : public BaseNotification {
public:
    NotificationUpdateAudioMuteStatus(AudioCategory category, bool muted)
        : audioCategory(category), mute(muted) {}

    AudioCategory audioCategory;
    bool mute;
};

/// The framework's sound: mixers with parameters set at once or moved at a rate, clips played through
/// handles (also when the play-audio-clip notification asks), pools of pre-loaded clips, music with
/// fades, and three mute categories on the master mixer whose player choice is kept in the
/// preference store.
class AudioManager : public Manager {
    VANTREL_TYPE(AudioManager, Manager)
public:
    using AudioCategory = AudioManagement::AudioCategory;

    /// One category's mute: the set of reasons that hold it.
    class MuteReasons {
    public:
        virtual ~MuteReasons() = default;
        /// True when the set changed.
        virtual bool AddReason(const std::string& reason);
        virtual bool RemoveReason(const std::string& reason);
        bool SetReason(const std::string& reason, bool muted) {
            return muted ? AddReason(reason) : RemoveReason(reason);
        }
        [[nodiscard]] bool IsMutedForReason(const std::string& reason) const;
        [[nodiscard]] bool isMuted() const { return !reasons.empty(); }

    private:
        std::vector<std::string> reasons;
    };

    struct MusicSourceInfo {
        Engine::Ref<Engine::SceneObject> sourceSceneObject;
        std::shared_ptr<MusicAudioClipProperties> clipProperties;
        std::shared_ptr<AudioSourceHandle> audioHandle;
    };

    static constexpr const char* logCategory = "AudioManager";
    static constexpr const char* muteReason = "PlayerPreferences";
    static constexpr const char* MasterMixerName = "MasterMixer";
    static constexpr const char* MasterMixerGroupName = "Master";
    static constexpr const char* MasterSfxMixerGroupName = "MasterSfx";
    static constexpr const char* MasterMusicMixerGroupName = "MasterMusic";
    static constexpr const char* MasterVolumeParameterKey = "MasterVolume";
    static constexpr const char* MasterSfxVolumeParameterKey = "MasterSfxVolume";
    static constexpr const char* MasterMusicVolumeParameterKey = "MasterMusicVolume";
    static constexpr float MixerMutedVolume = -80.0f;
    static constexpr float MixerRegularVolume = 0.0f;

    // Each category's fixed names; any other value is an ArgumentError "Invalid category=N".
    [[nodiscard]] static const char* PreferenceKey(AudioCategory category);
    [[nodiscard]] static const char* MasterGroupName(AudioCategory category);
    [[nodiscard]] static const char* MasterVolumeParameter(AudioCategory category);

    /// The live manager of this run, or null.
    [[nodiscard]] static AudioManager* instance();

    void OnInitialise() override;
    UpdateState OnUpdate() override;
    void OnLoadSceneAssets(IAssetHandle& parentHandle) override;
    void OnShutdown() override;

    // Mixers. Names that were not loaded are KeyNotFoundErrors.
    [[nodiscard]] virtual std::vector<std::string> AudioMixerAssetNames() const { return {MasterMixerName}; }
    [[nodiscard]] Engine::AudioMixerAsset& GetMixer(const std::string& mixerName) const;
    /// The group of exactly that name; none is an ArgumentError "Cannot find mixer-group NAME".
    [[nodiscard]] static std::shared_ptr<Engine::AudioMixerGroup>
    GetMixerGroup(Engine::AudioMixerAsset& mixer, const std::string& mixerGroupName);
    [[nodiscard]] std::shared_ptr<Engine::AudioMixerGroup>
    GetMixerGroup(const std::string& mixerName, const std::string& mixerGroupName) const;
    void SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float floatValue);
    /// Moves the parameter at `transitionDeltaPerSecond`; a negative rate fails before anything changes.
    void SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter, float floatValue,
                                float transitionDeltaPerSecond, std::function<void()> onComplete);
    /// The moving form on every loaded mixer; `onComplete` runs once per mixer.
    void SetAllMixersParameterFloat(const std::string& parameter, float floatValue,
                                    float transitionDeltaPerSecond, const std::function<void()>& onComplete);
    [[nodiscard]] MixerParameterControl& GetMixerControl(const std::string& mixerName) const;
    [[nodiscard]] bool MixersLoaded() const { return mixerParameterControls.has_value(); }

    // Playing. Each answers the new handle at once; the clip starts when it is there, after `delay`
    // seconds. The parentless forms make a new object named after the clip, which stays.
    std::shared_ptr<IAudioHandle> PlayAudioClip(const IAudioClipCache& cache,
                                                const std::shared_ptr<AudioClipProperties>& properties,
                                                float delay);
    std::shared_ptr<IAudioHandle> PlayAudioClip(const IAudioClipCache& cache,
                                                const std::shared_ptr<AudioClipProperties>& properties,
                                                Engine::SceneObject& parent, float delay);
    std::shared_ptr<IAudioHandle> PlayAudioClip(const IAudioClipCache& cache,
                                                const std::shared_ptr<AudioClipProperties>& properties,
                                                IComponentLocator& componentLocator, float delay);
    std::shared_ptr<IAudioHandle> PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties,
                                                float delay);
    std::shared_ptr<IAudioHandle> PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties,
                                                Engine::SceneObject& parent, float delay);
    std::shared_ptr<IAudioHandle> PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties,
                                                IComponentLocator& componentLocator, float delay);
    /// Handles made by the play operations that have neither completed nor been cancelled.
    [[nodiscard]] const std::vector<std::shared_ptr<IAudioHandle>>& Handles() const { return handles; }

    // The clip cache: pools of idle sources that never grow on demand.
    void CacheClip(const std::shared_ptr<AudioClipProperties>& properties, int numberOfInstances);
    /// The first instance of the clip that is not playing, started; null when all of them play.
    std::shared_ptr<IAudioHandle> PlayCachedClip(const std::string& clipName, float delay);
    void WipeCache();

    // Music.
    void InitialiseMusic(
        const std::vector<std::shared_ptr<MusicAudioClipProperties>>& allMusicAudioClipProperties);
    void PlayMusic(const std::string& musicName, bool loop);
    void PlayMusic(const std::string& musicName, float fadeDeltaPerSecond, bool loop);
    void PlayMusic(const std::string& musicName, float fromVolume, float fadeDeltaPerSecond, bool loop);
    void StopMusic(const std::string& musicName);
    virtual void StopAllMusic(const std::vector<std::string>& excludeList = {});
    void StopAllMusic(float fadeDeltaPerSecond, const std::vector<std::string>& excludeList = {});
    [[nodiscard]] bool IsMusicPlaying(const std::string& musicName) const;
    [[nodiscard]] Engine::SceneObject* MusicParentObject() const { return musicParentObject.Get(); }
    [[nodiscard]] const MusicSourceInfo& GetMusic(const std::string& musicName) const;

    // Mute, usable without a manager: the state belongs to the run.
    /// True when the reason set changed.
    static bool SetCategoryMuted(AudioCategory category, const std::string& reason, bool muted);
    [[nodiscard]] static bool IsCategoryMuted(AudioCategory category);
    [[nodiscard]] static bool IsCategoryMuted(AudioCategory category, const std::string& reason);
    /// The player's own choice ("PlayerPreferences"); setting it writes the preference every time.
    [[nodiscard]] bool AllMuted() const { return IsCategoryMuted(AudioCategory::All, muteReason); }
    void SetAllMuted(bool value) { StoreChoice(AudioCategory::All, value); }
    [[nodiscard]] bool SfxMuted() const { return IsCategoryMuted(AudioCategory::Sfx, muteReason); }
    void SetSfxMuted(bool value) { StoreChoice(AudioCategory::Sfx, value); }
    [[nodiscard]] bool MusicMuted() const { return IsCategoryMuted(AudioCategory::Music, muteReason); }
    void SetMusicMuted(bool value) { StoreChoice(AudioCategory::Music, value); }

    /// Raised with each mixer as it finishes loading.
    Engine::Event<Engine::AudioMixerAsset&> OnMixerLoaded;

protected:
    virtual void OnNotificationPlayAudioClip(const NotificationPlayAudioClip& notification);
    /// Where clips and mixers come from; the content folder unless a subclass says otherwise.
    [[nodiscard]] virtual std::shared_ptr<IAudioAssetLoader> CreateAssetLoader() const;

private:
    using MixerControls = std::vector<std::pair<std::string, std::unique_ptr<MixerParameterControl>>>;

    void UpdateMixerParameters();
    void LoadAndCacheAudioMixers();
    void OnAudioMixerLoaded(Engine::AudioMixerAsset& mixer, std::size_t expected);
    void ApplyMuteState();
    [[nodiscard]] MixerParameterControl* FindMixerControl(const std::string& mixerName) const;
    [[nodiscard]] AudioSourceHandle::OutputResolver OutputOfLoadedMixers();
    std::shared_ptr<IAudioHandle> Track(const std::shared_ptr<AudioSourceHandle>& handle);
    [[nodiscard]] static std::shared_ptr<AudioClipProperties>
    ResolveOutput(const std::shared_ptr<AudioClipProperties>& properties);
    [[nodiscard]] MusicSourceInfo& Music(const std::string& musicName);
    void PlayMusicEntry(const std::string& musicName, bool loop);
    void FadeMusic(const MusicSourceInfo& music, float target, float fadeDeltaPerSecond,
                   std::function<void()> onComplete);
    static void StoreChoice(AudioCategory category, bool muted);

    std::map<std::string, std::vector<std::shared_ptr<AudioSourceHandle>>> cachedAudioHandles;
    Engine::Ref<Engine::SceneObject> cachedAudioParent;
    std::optional<MixerControls> mixerParameterControls;
    Engine::Ref<Engine::SceneObject> musicParentObject;
    std::optional<std::vector<std::pair<std::string, MusicSourceInfo>>> musicSourceInfos;
    std::vector<std::shared_ptr<IAudioHandle>> handles;
    std::shared_ptr<IAudioAssetLoader> assetManager;
};

} // namespace Torvane::AudioManagement
