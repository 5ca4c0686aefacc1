#pragma once

#include "engine/audio/AudioSourceComponent.h"
#include "engine/math/Random.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioMixerGroup;
class SoundAsset;
template <typename T>
class RecordBuilder;
} // namespace Engine

namespace Torvane::AudioManagement {

/// The game's own sounds in its scenes: buys, refusals and menus closing, played on a small pool of
/// sources through the mixer groups it was given, each in one of its sound's variations at random and a
/// little above or below the pitch asked for. The first one of a run serves; later ones remove their objects.
class SoundManager final : public Engine::Component {
    VANTREL_TYPE(SoundManager, Engine::Component)
public:
    enum class MixerGroup : std::int32_t { Master = 0, Music = 1, Sfx = 2, UiSfx = 3, Loud = 4, Quiet = 5 };

    /// One authored entry of the group map: `group` plays through `mixerGroup` of the mixer asset `mixer`.
    struct MixerEntry {
        MixerGroup group = MixerGroup::Master;
        std::string mixer = "MasterMixer";
        std::string mixerGroup;
        static void Describe(Engine::RecordBuilder<MixerEntry>& record);
    };

    /// Sources playing at once; a further sound takes over the one that started first.
    static constexpr std::size_t MaxSources = 16;

    /// The serving instance of this run, or null.
    [[nodiscard]] static SoundManager* instance();

    void OnCreated() override;
    void OnDestroyed() override;
    void Update() override;

    /// Plays `clip` unless it is playing already; with `interuptCurrentInstancePlayback` a playing
    /// one starts again instead. A missing clip plays nothing. Every play takes `pitch` times a factor
    /// drawn between `lowPitchRange` and `highPitchRange`.
    void PlaySingleSound(const Engine::SoundAsset* clip, bool interuptCurrentInstancePlayback,
                         MixerGroup mixerGroup, float pitch);
    /// Plays `clip` over whatever plays, on a source of its own; over n copies of itself that still
    /// sound, at 1 / sqrt(n + 1) of the volume.
    void PlayPoolableSound(const Engine::SoundAsset* clip, MixerGroup mixerGroup, float pitch);

    [[nodiscard]] std::size_t BusyCount() const { return busyAudioSources.size(); }

    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;

private:
    struct Busy {
        Engine::Ref<Engine::AudioSourceComponent> source;
        const Engine::SoundAsset* sound;
    };

    static void Describe(Engine::TypeBuilder<SoundManager>& type);
    void ResolveGroups();
    [[nodiscard]] std::shared_ptr<Engine::AudioMixerGroup> GroupOf(MixerGroup group) const;
    Engine::AudioSourceComponent& TakeSource();
    [[nodiscard]] std::size_t SoundingCount(const Engine::SoundAsset& clip) const;
    void Start(Engine::AudioSourceComponent& source, const Engine::SoundAsset& clip, MixerGroup group,
               float pitch);

    std::vector<Engine::Ref<Engine::AudioSourceComponent>> audioSources;
    std::vector<Busy> busyAudioSources;
    std::vector<Engine::Ref<Engine::AudioSourceComponent>> freeAudioSources;
    std::vector<MixerEntry> mixerDictionary;
    std::vector<std::pair<MixerGroup, std::shared_ptr<Engine::AudioMixerGroup>>> groups;
    // Chooses among a sound's clips and varies their pitch. It is the manager's own, as the UI sounds'
    // is, so that how many buys sounded never changes what the game draws from the application's chance.
    Engine::Random variety{0x5EEDB0B5};
};

/// Settings of the zoom sound of the drag camera; nothing plays from them.
class DragCameraZoomAudio final : public Engine::Component {
    VANTREL_TYPE(DragCameraZoomAudio, Engine::Component)
public:
    std::string audioMixer;
    float minSoundLevelQuiet = 0;
    float maxSoundLevelQuiet = 0;
    float minSoundLevelLoud = 0;
    float maxSoundLevelLoud = 0;
    Engine::Ref<Engine::Component> vCam;
    Engine::Ref<Engine::Component> zoom;
    float lastZoomLevel = 0;

private:
    static void Describe(Engine::TypeBuilder<DragCameraZoomAudio>& type);
};

} // namespace Torvane::AudioManagement
