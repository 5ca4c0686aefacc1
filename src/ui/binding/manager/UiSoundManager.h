#pragma once

#include "core/execution/EngineBehaviour.h"
#include "core/managers/Manager.h"
#include "engine/audio/AudioListenerComponent.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/math/Random.h"
#include "engine/object/Ref.h"
#include "engine/types/Codecs.h"
#include "engine/ui/controls/Selectable.h"
#include "ui/binding/manager/UiSound.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class SoundAsset;
} // namespace Engine

namespace Torvane::Ui {

class UiManagerReference;

/// Plays the short flat sounds of the UI (presses, opening and closing) on a pool of audio sources
/// of its own, apart from the game's audio. A source is reused once its sound has finished; the
/// pool grows while every source still plays. The named sounds are authored as sounds of the
/// content folder.
class UiSoundManager : public Manager, public IUiSoundPlayer {
    VANTREL_TYPE(UiSoundManager, Manager)
public:
    class Sound;

    /// A sound that plays or has played; one without a source is inert.
    class ISound {
    public:
        virtual ~ISound() = default;
        virtual void Stop() = 0;
        [[nodiscard]] virtual bool Playing() const = 0;
        [[nodiscard]] virtual float Volume() const = 0;
        virtual void SetVolume(float value) = 0;
    };

    struct ButtonSoundData {
        ButtonSound sound = ButtonSound::None;
        std::string clip; // a sound of the content folder
        static void Describe(Engine::RecordBuilder<ButtonSoundData>& record);
    };

    /// The clip of the named sound; a sound without one gives an inert sound.
    std::shared_ptr<ISound> Play(ButtonSound sound, float volume);
    /// While enabled, starts `clip` on a free source at `volume`; otherwise an inert sound.
    std::shared_ptr<ISound> Play(std::shared_ptr<const Engine::AudioClip> clip, float volume);
    void PlayButtonSound(ButtonSound sound, float volume) override { (void)Play(sound, volume); }
    /// Maps or remaps one named sound to a sound of the content folder (empty for none).
    void SetButtonSound(ButtonSound sound, const std::string& clip);
    void SetOutputAudioMixerGroup(std::shared_ptr<Engine::AudioMixerGroup> group);
    void StopAll();

    [[nodiscard]] float Volume() const { return volume; }
    /// Applies the new manager volume to every pooled sound.
    void SetVolume(float value);
    [[nodiscard]] bool IsEnabled() const { return enabled; }
    void SetIsEnabled(bool value) { enabled = value; }

    [[nodiscard]] std::size_t PoolSize() const { return audioSourceMap.size(); }
    [[nodiscard]] Engine::AudioListenerComponent* Listener() const;
    [[nodiscard]] bool HasPrivateListener() const { return static_cast<bool>(privateAudioListener); }
    /// A scene has loaded: the listener is looked for again at the next play, and the one this
    /// manager made for itself goes.
    void OnSceneLoaded();

    void OnInitialise() override;
    void OnShutdown() override;
    void OnAssetSceneLoaded(IScene& scene, IAssetHandle& parentHandle) override;

private:
    static void Describe(Engine::TypeBuilder<UiSoundManager>& type);
    void EnsureListener();
    Engine::AudioSourceComponent& TakeSource();

    std::vector<ButtonSoundData> buttonSoundList;
    Engine::Ref<Engine::AudioListenerComponent> audioListener;
    Engine::Ref<Engine::AudioListenerComponent> privateAudioListener;
    std::shared_ptr<Engine::AudioMixerGroup> outputAudioMixerGroup;
    // In creation order, which is the order free sources are looked for in.
    std::vector<std::pair<Engine::Ref<Engine::AudioSourceComponent>, std::shared_ptr<Sound>>> audioSourceMap;
    std::map<ButtonSound, Engine::SoundAsset*> buttonClipMap; // assets live for the run
    // Chooses among a sound's clips. It is the manager's own, so that how many presses sounded
    // never changes what the game draws from the application's chance.
    Engine::Random variety{0x5EEDC11C};
    float volume = 1;
    bool enabled = true;
};

class UiSoundManager::Sound final : public ISound {
public:
    /// Makes the source flat, switches off its playing on enable and starts the clip on it.
    Sound(UiSoundManager& owner, Engine::AudioSourceComponent& source,
          std::shared_ptr<const Engine::AudioClip> clip);
    /// An inert sound.
    explicit Sound(UiSoundManager& owner) : manager(owner) {}

    void Stop() override;
    [[nodiscard]] bool Playing() const override;
    [[nodiscard]] float Volume() const override { return volume; }
    void SetVolume(float value) override;
    /// Forgets the source without stopping it, when the source is handed to a new sound.
    void Clear() { source = {}; }

private:
    Engine::Ref<UiSoundManager> manager;
    Engine::Ref<Engine::AudioSourceComponent> source;
    float volume = 1;
};

/// Plays a named UI sound on every click of a plain toolkit button that is bound to no node.
class ButtonSoundTrigger : public EngineBehaviour {
    VANTREL_TYPE(ButtonSoundTrigger, EngineBehaviour)
public:
    void OnCreated() override;

private:
    static void Describe(Engine::TypeBuilder<ButtonSoundTrigger>& type);
    [[nodiscard]] IUiSoundPlayer* FindSoundManager();

    Engine::Ref<Engine::Button> button;
    ButtonSound buttonSound = ButtonSound::Click;
    Engine::Ref<UiManagerReference> managerReference;
};

} // namespace Torvane::Ui
