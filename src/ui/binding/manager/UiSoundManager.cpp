/*
 * Turns named UI sounds into clips and plays them on pooled audio sources. Initialising fills the
 * clip map; playing by name picks a clip and passes it to the clip overload, which ensures a
 * listener, takes a source and wraps it in a Sound handle. The pool pairs each source with its
 * latest handle, through which stopping and volume changes reach it. ButtonSoundTrigger gets here
 * from a click by way of the UiManagerReference on the event system's object.
 */
#include "ui/binding/manager/UiSoundManager.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioListenerComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/audio/SoundAsset.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/types/Register.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/binding/manager/UiManagerReference.h"

#include <algorithm>

VANTREL_REGISTER(Torvane::Ui::UiSoundManager)
VANTREL_REGISTER(Torvane::Ui::ButtonSoundTrigger)
VANTREL_ENUM(Torvane::Ui::ButtonSound, None, Click, Tap, Open, Close)

namespace Torvane::Ui {

void UiSoundManager::ButtonSoundData::Describe(Engine::RecordBuilder<ButtonSoundData>& record) {
    record.Field("sound", &ButtonSoundData::sound).Field("clip", &ButtonSoundData::clip);
}

void UiSoundManager::Describe(Engine::TypeBuilder<UiSoundManager>& type) {
    type.Field("buttonSoundList", &UiSoundManager::buttonSoundList);
}

// Entries are applied in list order, so the last one for a sound decides: Click with a clip
// followed by Click with an empty name leaves Click without a sound.
void UiSoundManager::OnInitialise() {
    Manager::OnInitialise();
    audioSourceMap.clear();
    buttonClipMap.clear();
    for (const ButtonSoundData& entry : buttonSoundList)
        SetButtonSound(entry.sound, entry.clip);
}

void UiSoundManager::OnShutdown() {
    // Stopping comes first because the handles reach their sources through the pool, which is
    // emptied below. Handles that callers still hold are inert afterwards.
    StopAll();
    for (auto& [source, sound] : audioSourceMap)
        if (Engine::AudioSourceComponent* live = source.Get())
            App().Destroy(*live);
    audioSourceMap.clear();
    Manager::OnShutdown();
}

void UiSoundManager::OnAssetSceneLoaded(IScene& scene, IAssetHandle& parentHandle) {
    Manager::OnAssetSceneLoaded(scene, parentHandle);
    OnSceneLoaded();
}

// Both references are reset, or EnsureListener would go on using the old listener and not look for
// one that the new scene brought.
void UiSoundManager::OnSceneLoaded() {
    if (Engine::AudioListenerComponent* own = privateAudioListener.Get())
        App().Destroy(*own);
    privateAudioListener = {};
    audioListener = {};
}

void UiSoundManager::SetButtonSound(ButtonSound sound, const std::string& clip) {
    Engine::SoundAsset* asset = nullptr;
    if (!clip.empty())
        asset = App().GetResources().Load<Engine::SoundAsset>(std::string(Engine::SoundAsset::Folder) + "/" +
                                                              clip);
    // A failed load removes the mapping just as an empty name does, so the map never holds null
    // and Play can use an entry without checking it.
    if (asset)
        buttonClipMap[sound] = asset;
    else
        buttonClipMap.erase(sound);
}

// Both overloads return a handle even when nothing plays, so callers need no null check.
std::shared_ptr<UiSoundManager::ISound> UiSoundManager::Play(ButtonSound sound, float soundVolume) {
    const auto found = buttonClipMap.find(sound);
    if (found == buttonClipMap.end() || found->second->Clips().empty())
        return std::make_shared<Sound>(*this);
    return Play(found->second->Pick(variety), soundVolume);
}

std::shared_ptr<UiSoundManager::ISound> UiSoundManager::Play(std::shared_ptr<const Engine::AudioClip> clip,
                                                             float soundVolume) {
    if (!enabled || !clip)
        return std::make_shared<Sound>(*this);
    EnsureListener();
    Engine::AudioSourceComponent& source = TakeSource();
    source.Source().SetOutput(outputAudioMixerGroup);
    auto sound = std::make_shared<Sound>(*this, source, std::move(clip));
    // TakeSource leaves a new entry without a handle and a reused one with the old handle, so the
    // new handle is recorded here for StopAll and SetVolume to find.
    for (auto& [pooled, last] : audioSourceMap)
        if (pooled.Get() == &source)
            last = sound;
    // A reused source still has the level of its previous sound, so the volume is set for every
    // play.
    sound->SetVolume(soundVolume);
    return sound;
}

Engine::AudioSourceComponent& UiSoundManager::TakeSource() {
    for (auto& [source, last] : audioSourceMap) {
        Engine::AudioSourceComponent* live = source.Get();
        // Entries whose source has been destroyed are skipped, as are those still playing.
        if (!live || live->Source().IsPlaying())
            continue;
        // The older handle must not stop or change the new sound.
        if (last)
            last->Clear();
        return *live;
    }
    Engine::AudioSourceComponent& made = GetSceneObject().AddComponent<Engine::AudioSourceComponent>();
    audioSourceMap.emplace_back(made, nullptr);
    return made;
}

// A live listener from an earlier play is kept; otherwise the first live one found is adopted, and
// one is made only when there is none.
void UiSoundManager::EnsureListener() {
    const Engine::AudioListenerComponent* current = audioListener.Get();
    if (current && current->IsLive())
        return;
    audioListener = {};
    for (Engine::AudioListenerComponent* each : App().FindAll<Engine::AudioListenerComponent>())
        if (each->IsLive()) {
            audioListener = *each;
            return;
        }
    Engine::AudioListenerComponent& made = GetSceneObject().AddComponent<Engine::AudioListenerComponent>();
    privateAudioListener = made;
    audioListener = made;
}

Engine::AudioListenerComponent* UiSoundManager::Listener() const { return audioListener.Get(); }

void UiSoundManager::SetOutputAudioMixerGroup(std::shared_ptr<Engine::AudioMixerGroup> group) {
    outputAudioMixerGroup = std::move(group);
    // Play sets the group on the source it takes; this loop moves sounds that are already playing.
    for (auto& [source, last] : audioSourceMap)
        if (Engine::AudioSourceComponent* live = source.Get())
            live->Source().SetOutput(outputAudioMixerGroup);
}

// Stopped handles let go of their sources, which stay in the pool for later sounds.
void UiSoundManager::StopAll() {
    for (auto& [source, last] : audioSourceMap)
        if (last)
            last->Stop();
}

void UiSoundManager::SetVolume(float value) {
    volume = value;
    // Setting each handle's own volume again recomputes its source level. A sound at 0.5 goes from
    // 0.4 to 0.25 when the manager volume drops from 0.8 to 0.5, and its handle still reports 0.5.
    for (auto& [source, last] : audioSourceMap)
        if (last)
            last->SetVolume(last->Volume());
}

UiSoundManager::Sound::Sound(UiSoundManager& owner, Engine::AudioSourceComponent& audioSource,
                             std::shared_ptr<const Engine::AudioClip> clip)
    : manager(owner), source(audioSource) {
    audioSource.SetSpatialBlend(0);
    audioSource.SetPlayOnAwake(false);
    audioSource.Source().SetClip(std::move(clip));
    audioSource.Source().Play();
}

void UiSoundManager::Sound::Stop() {
    if (Engine::AudioSourceComponent* live = source.Get())
        live->Source().Stop();
    // With the source dropped, a later call on this handle cannot affect whatever sound the source
    // plays next.
    source = {};
}

bool UiSoundManager::Sound::Playing() const {
    const Engine::AudioSourceComponent* live = source.Get();
    return live && live->Source().IsPlaying();
}

void UiSoundManager::Sound::SetVolume(float value) {
    // The value is kept without the manager's factor, and even when the handle is inert, so Volume
    // returns what was asked for.
    volume = value;
    Engine::AudioSourceComponent* live = source.Get();
    const UiSoundManager* owner = manager.Get();
    if (live && owner)
        live->Source().SetVolume(volume * owner->Volume());
}

void ButtonSoundTrigger::Describe(Engine::TypeBuilder<ButtonSoundTrigger>& type) {
    type.Field("button", &ButtonSoundTrigger::button).Field("buttonSound", &ButtonSoundTrigger::buttonSound);
}

void ButtonSoundTrigger::OnCreated() {
    EngineBehaviour::OnCreated();
    // A button set in the data takes precedence over one on the same object; with neither, nothing
    // is subscribed.
    if (!button)
        button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>());
    if (Engine::Button* target = button.Get())
        target->onClick.Subscribe(Token(), [this] {
            // The player is looked up at each click, because the UI manager may not be available
            // until the initialiser has activated.
            if (IUiSoundPlayer* player = FindSoundManager())
                player->PlayButtonSound(buttonSound, 1.0f);
        });
}

IUiSoundPlayer* ButtonSoundTrigger::FindSoundManager() {
    if (!managerReference) {
        Engine::EventSystem* system = Engine::UiSystem::Of(App()).CurrentEventSystem();
        // Nothing is remembered in this case, so the next click tries again.
        if (!system)
            return nullptr;
        Engine::SceneObject& object = system->GetSceneObject();
        UiManagerReference* found = object.GetComponent<UiManagerReference>();
        // The reference is put on the event system's object, where other triggers find and share
        // it.
        managerReference = found ? *found : object.AddComponent<UiManagerReference>();
    }
    const UiManagerReference* reference = managerReference.Get();
    const IUiManager* manager = reference ? reference->UiManager() : nullptr;
    return manager ? manager->SoundManager() : nullptr;
}

} // namespace Torvane::Ui
