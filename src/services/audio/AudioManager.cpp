/*
 * Plays sounds and music, loads the mixers and keeps the mute state. Each play request becomes an
 * AudioSourceHandle that finds its mixer group through a resolver and stays in a list until it
 * completes or is cancelled. Music adds a table of named entries, which InitialiseMusic must fill
 * before any music is played or stopped, and fades by moving mixer parameters that OnUpdate
 * advances. Mute reasons live in a state shared by the whole run, so they can change without a
 * live manager and are applied once its mixers have loaded.
 */
#include "services/audio/AudioManager.h"

#include "core/hierarchy/HierarchyHelper.h"
#include "data/save/PreferencesHelper.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <array>

VANTREL_REGISTER(Torvane::AudioManagement::AudioManager)

namespace Torvane::AudioManagement {

namespace {

using Category = AudioCategory;

/// The mute state and the live manager of one run: they outlive every manager, as the player's
/// choice must survive scene changes and restarts.
struct AudioRunState {
    // Indexed through IndexOf, in the same order as the tables below: Sfx, Music, All.
    std::array<AudioManager::MuteReasons, 3> reasonsByCategory;
    bool built = false;
    // Set by OnInitialise and cleared by OnShutdown; it may be null between managers, so callers
    // of instance() must test it.
    Engine::Ref<AudioManager> instance;
};

AudioRunState& RunState() {
    return Engine::Application::Current().GetServices().FindOrCreate<AudioRunState>();
}

Platform::PreferenceStore& Preferences() {
    return Engine::Application::Current().GetServices().Get<Platform::PreferenceStore>();
}

[[noreturn]] void InvalidCategory(Category category) {
    throw Engine::ArgumentError("Invalid category=" + std::to_string(static_cast<int>(category)));
}

// Rejects any value outside the three categories before it can index an array. The values of the
// enumeration must stay 0, 1 and 2 in the order Sfx, Music, All, or the key, group and parameter
// tables would answer for the wrong category.
std::size_t IndexOf(Category category) {
    if (category != Category::Sfx && category != Category::Music && category != Category::All)
        InvalidCategory(category);
    return static_cast<std::size_t>(category);
}

/// The map is built at its first use, from the player's choices kept in the preference store.
AudioManager::MuteReasons& ReasonsOf(Category category) {
    AudioRunState& state = RunState();
    if (!state.built) {
        state.built = true;
        // Only the player's own choice is restored, under muteReason; any other reason has to be
        // added again in each run. A missing preference reads as 0, which means not muted.
        for (Category each : {Category::All, Category::Music, Category::Sfx})
            if (PreferencesHelper::GetInt(Preferences(), AudioManager::PreferenceKey(each), 0) != 0)
                state.reasonsByCategory[IndexOf(each)].AddReason(AudioManager::muteReason);
    }
    return state.reasonsByCategory[IndexOf(category)];
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

} // namespace

// Keeps each reason at most once, so one RemoveReason undoes any number of AddReason calls with
// the same text. The result tells whether the list changed.
bool AudioManager::MuteReasons::AddReason(const std::string& reason) {
    if (IsMutedForReason(reason))
        return false;
    reasons.push_back(reason);
    return true;
}

bool AudioManager::MuteReasons::RemoveReason(const std::string& reason) {
    return std::erase(reasons, reason) > 0;
}

bool AudioManager::MuteReasons::IsMutedForReason(const std::string& reason) const {
    return Contains(reasons, reason);
}

const char* AudioManager::PreferenceKey(AudioCategory category) {
    static constexpr std::array<const char*, 3> keys{"muteSfxKey", "muteMusicKey", "muteAllKey"};
    return keys[IndexOf(category)];
}

const char* AudioManager::MasterGroupName(AudioCategory category) {
    static constexpr std::array<const char*, 3> groups{MasterSfxMixerGroupName, MasterMusicMixerGroupName,
                                                       MasterMixerGroupName};
    return groups[IndexOf(category)];
}

const char* AudioManager::MasterVolumeParameter(AudioCategory category) {
    static constexpr std::array<const char*, 3> parameters{
        MasterSfxVolumeParameterKey, MasterMusicVolumeParameterKey, MasterVolumeParameterKey};
    return parameters[IndexOf(category)];
}

AudioManager* AudioManager::instance() { return RunState().instance.Get(); }

// Lifecycle.

void AudioManager::OnInitialise() {
    // WipeCache also belongs to the setup: it creates the parent object under which CacheClip puts
    // its sources, so it has to run before any clip is cached.
    Manager::OnInitialise();
    RunState().instance = Engine::Ref<AudioManager>(this);
    assetManager = CreateAssetLoader();
    WipeCache();
    Listen<NotificationPlayAudioClip>(this, std::function<void(const NotificationPlayAudioClip&)>(
                                                [this](const NotificationPlayAudioClip& notification) {
                                                    OnNotificationPlayAudioClip(notification);
                                                }));
    RegisterForUpdate(UpdateType::Update);
}

std::shared_ptr<IAudioAssetLoader> AudioManager::CreateAssetLoader() const {
    return std::make_shared<ResourceAudioAssets>();
}

UpdateState AudioManager::OnUpdate() {
    UpdateMixerParameters();
    return UpdateState::Updating;
}

// With ResourceAudioAssets each mixer request is answered inside the call, so the mixers that were
// found are ready when this returns.
void AudioManager::OnLoadSceneAssets(IAssetHandle& parentHandle) {
    Manager::OnLoadSceneAssets(parentHandle);
    LoadAndCacheAudioMixers();
}

void AudioManager::OnShutdown() {
    // The test matters when a new manager has registered before the old one shuts down: the old
    // one must not clear the reference to its successor.
    if (RunState().instance.Get() == this)
        RunState().instance = {};
    Manager::OnShutdown();
}

// Mixers.

void AudioManager::UpdateMixerParameters() {
    // The list does not exist until LoadAndCacheAudioMixers has run, so updates before that have
    // nothing to advance.
    if (mixerParameterControls)
        for (auto& [name, control] : *mixerParameterControls)
            control->Update();
}

// The optional doubles as the "already requested" mark: later scene loads find it set and leave
// the mixers, with their current parameter values, alone.
void AudioManager::LoadAndCacheAudioMixers() {
    if (mixerParameterControls)
        return;
    // Must come before the requests, because a request may be answered inside LoadMixer and
    // OnAudioMixerLoaded appends to this list.
    mixerParameterControls.emplace();
    const std::vector<std::string> names = AudioMixerAssetNames();
    for (const std::string& name : names) {
        MixerOperation operation([this, expected = names.size()](Engine::AudioMixerAsset* mixer) {
            OnAudioMixerLoaded(*mixer, expected);
        });
        assetManager->LoadMixer(name, std::move(operation));
    }
}

void AudioManager::OnAudioMixerLoaded(Engine::AudioMixerAsset& mixer, std::size_t expected) {
    mixerParameterControls->emplace_back(mixer.Name(), std::make_unique<MixerParameterControl>(mixer));
    // The mute state is applied once, when the last requested mixer has arrived: with two names
    // the first leaves the size at 1 and the second brings it to 2. By then the master mixer can
    // be looked up wherever it stands in the list. This comes before OnMixerLoaded, so listeners
    // to that last event find the muted volumes set.
    if (mixerParameterControls->size() == expected)
        ApplyMuteState();
    OnMixerLoaded.Invoke(mixer);
}

// Writes only the muted categories; the others keep the volume the mixer came with. The master
// mixer must be loaded, as the lookup throws otherwise.
void AudioManager::ApplyMuteState() {
    for (Category category : {Category::Sfx, Category::Music, Category::All})
        if (IsCategoryMuted(category))
            SetMixerParameterFloat(MasterMixerName, MasterVolumeParameter(category), MixerMutedVolume);
}

// The lookup for callers to whom a mixer that is not loaded is a normal case, such as the output
// resolver and SetCategoryMuted. GetMixerControl is the one that throws.
MixerParameterControl* AudioManager::FindMixerControl(const std::string& mixerName) const {
    if (!mixerParameterControls)
        return nullptr;
    for (const auto& [name, control] : *mixerParameterControls)
        if (name == mixerName)
            return control.get();
    return nullptr;
}

MixerParameterControl& AudioManager::GetMixerControl(const std::string& mixerName) const {
    if (MixerParameterControl* control = FindMixerControl(mixerName))
        return *control;
    throw Engine::KeyNotFoundError("Cannot find key " + mixerName);
}

Engine::AudioMixerAsset& AudioManager::GetMixer(const std::string& mixerName) const {
    return GetMixerControl(mixerName).Asset();
}

std::shared_ptr<Engine::AudioMixerGroup> AudioManager::GetMixerGroup(Engine::AudioMixerAsset& mixer,
                                                                     const std::string& mixerGroupName) {
    if (auto group = mixer.Mixer().FindGroup(mixerGroupName))
        return group;
    throw Engine::ArgumentError("Cannot find mixer-group " + mixerGroupName +
                                " (Parameter 'mixerGroupName')");
}

std::shared_ptr<Engine::AudioMixerGroup>
AudioManager::GetMixerGroup(const std::string& mixerName, const std::string& mixerGroupName) const {
    return GetMixerGroup(GetMixer(mixerName), mixerGroupName);
}

void AudioManager::SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter,
                                          float floatValue) {
    GetMixerControl(mixerKey).SetParameterValue(parameter, floatValue);
}

void AudioManager::SetMixerParameterFloat(const std::string& mixerKey, const std::string& parameter,
                                          float floatValue, float transitionDeltaPerSecond,
                                          std::function<void()> onComplete) {
    // A negative speed is refused before the mixer is even looked up, so the parameter stays as it
    // was and onComplete is not called.
    if (transitionDeltaPerSecond < 0)
        throw Engine::InvalidOperationError(
            "Cannot transition audio mixer parameter with a delta speed of less than '0'. The value will not "
            "change. Mixer: " +
            mixerKey + ". Parameter: " + parameter);
    GetMixerControl(mixerKey).TransitionParameterFloat(parameter, floatValue, transitionDeltaPerSecond,
                                                       std::move(onComplete));
}

// Every mixer control is handed its own copy of onComplete, so with three mixers the callback is
// passed on three times, not once for the whole group. Before the mixers are loaded the method
// returns without calling it.
void AudioManager::SetAllMixersParameterFloat(const std::string& parameter, float floatValue,
                                              float transitionDeltaPerSecond,
                                              const std::function<void()>& onComplete) {
    if (!mixerParameterControls)
        return;
    for (const auto& [name, control] : *mixerParameterControls)
        SetMixerParameterFloat(name, parameter, floatValue, transitionDeltaPerSecond, onComplete);
}

// Playing.

std::shared_ptr<AudioClipProperties>
AudioManager::ResolveOutput(const std::shared_ptr<AudioClipProperties>& properties) {
    if (!properties)
        throw Engine::NullReferenceError("A sound needs clip properties");
    // The default is written into the caller's own properties object, so it stays there for later
    // plays. Only the group is filled in here; an empty mixer name is handled by the resolver of
    // OutputOfLoadedMixers.
    if (properties->audioMixerGroup.empty())
        properties->audioMixerGroup = MasterSfxMixerGroupName;
    return properties;
}

// Makes a function that looks the group up when it is called, so a mixer loaded after the handle
// was made can still be found. It holds a Ref instead of a plain pointer because a handle may ask
// after the manager has gone. A mixer that is not loaded, or a missing manager, gives null, while
// a loaded mixer without the named group throws.
AudioSourceHandle::OutputResolver AudioManager::OutputOfLoadedMixers() {
    return [manager = Engine::Ref<AudioManager>(this)](
               const AudioClipProperties& properties) -> std::shared_ptr<Engine::AudioMixerGroup> {
        const std::string mixerName = properties.audioMixer.empty() ? MasterMixerName : properties.audioMixer;
        const MixerParameterControl* control = manager ? manager->FindMixerControl(mixerName) : nullptr;
        if (!control)
            return nullptr;
        return GetMixerGroup(manager->GetMixer(mixerName), properties.audioMixerGroup);
    };
}

std::shared_ptr<IAudioHandle> AudioManager::Track(const std::shared_ptr<AudioSourceHandle>& handle) {
    // The list shares ownership of a handle for as long as it plays. Both endings run the same
    // removal, which compares addresses because the event passes the handle by reference; without
    // it finished handles would pile up.
    auto forget = [this](IAudioHandle& done) {
        std::erase_if(handles, [&](const auto& each) { return each.get() == &done; });
    };
    handle->onCancel.Subscribe(Token(), forget);
    handle->onComplete.Subscribe(Token(), forget);
    handles.push_back(handle);
    return handle;
}

std::shared_ptr<IAudioHandle>
AudioManager::PlayAudioClip(const IAudioClipCache& cache,
                            const std::shared_ptr<AudioClipProperties>& properties, float delay) {
    // Without a parent the sound gets a scene object of its own, named after the clip.
    return PlayAudioClip(cache, properties, HierarchyHelper::CreateSceneObject(properties->clipName), delay);
}

std::shared_ptr<IAudioHandle>
AudioManager::PlayAudioClip(const IAudioClipCache& cache,
                            const std::shared_ptr<AudioClipProperties>& properties,
                            Engine::SceneObject& parent, float delay) {
    return Track(AudioSourceHandle::Create(cache, ResolveOutput(properties), &parent, delay, true,
                                           OutputOfLoadedMixers()));
}

std::shared_ptr<IAudioHandle>
AudioManager::PlayAudioClip(const IAudioClipCache& cache,
                            const std::shared_ptr<AudioClipProperties>& properties,
                            IComponentLocator& componentLocator, float delay) {
    return Track(AudioSourceHandle::Create(cache, ResolveOutput(properties), &componentLocator, delay, true,
                                           OutputOfLoadedMixers()));
}

std::shared_ptr<IAudioHandle>
AudioManager::PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties, float delay) {
    return PlayAudioClip(properties, HierarchyHelper::CreateSceneObject(properties->clipName), delay);
}

std::shared_ptr<IAudioHandle>
AudioManager::PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties,
                            Engine::SceneObject& parent, float delay) {
    return Track(AudioSourceHandle::Create(*assetManager, ResolveOutput(properties), &parent, delay, true,
                                           OutputOfLoadedMixers()));
}

std::shared_ptr<IAudioHandle>
AudioManager::PlayAudioClip(const std::shared_ptr<AudioClipProperties>& properties,
                            IComponentLocator& componentLocator, float delay) {
    return Track(AudioSourceHandle::Create(*assetManager, ResolveOutput(properties), &componentLocator, delay,
                                           true, OutputOfLoadedMixers()));
}

void AudioManager::OnNotificationPlayAudioClip(const NotificationPlayAudioClip& notification) {
    // Works on a copy, because ResolveOutput may write the default group into the properties and
    // the notification is read-only.
    auto properties = std::make_shared<AudioClipProperties>(notification.properties);
    // If no parent was given, or it no longer exists, the sound still plays, on an object of its
    // own.
    if (Engine::SceneObject* parent = notification.parent.Get())
        PlayAudioClip(properties, *parent, notification.delay);
    else
        PlayAudioClip(properties, notification.delay);
}

// The clip cache.

void AudioManager::CacheClip(const std::shared_ptr<AudioClipProperties>& properties, int numberOfInstances) {
    // Indexing creates the entry even for zero instances; PlayCachedClip then returns null for
    // that name instead of throwing. A second call for the same name adds to the instances already
    // there.
    std::vector<std::shared_ptr<AudioSourceHandle>>& cached = cachedAudioHandles[properties->clipName];
    for (int index = 0; index < numberOfInstances; ++index) {
        // For a clip "click" and three instances the objects are named "CachedAudio_click_0" to
        // "CachedAudio_click_2".
        Engine::SceneObject& object =
            Engine::SceneObject::Create("CachedAudio_" + properties->clipName + "_" + std::to_string(index));
        object.GetTransform().SetParent(&cachedAudioParent->GetTransform(), false);
        cached.push_back(
            AudioSourceHandle::Create(*assetManager, properties, &object, 0, false, OutputOfLoadedMixers()));
    }
}

std::shared_ptr<IAudioHandle> AudioManager::PlayCachedClip(const std::string& clipName, float delay) {
    const auto found = cachedAudioHandles.find(clipName);
    if (found == cachedAudioHandles.end())
        throw Engine::KeyNotFoundError("Cannot find key " + clipName);
    // Takes the first idle instance, so the number of instances limits how often a clip can
    // overlap itself: with three all playing, a fourth request gets null and nothing sounds.
    // Cached handles are not passed to Track, as the cache keeps them for reuse.
    for (const auto& handle : found->second)
        if (!handle->IsPlaying()) {
            handle->Play(delay);
            return handle;
        }
    return nullptr;
}

// Drops the cached handles before destroying the object their sources hang under, then makes a new
// empty parent, so that CacheClip can be used again at once. After this PlayCachedClip throws for
// every name until it is cached anew.
void AudioManager::WipeCache() {
    cachedAudioHandles.clear();
    HierarchyHelper::Destroy(cachedAudioParent.Get());
    Engine::SceneObject& parent = Engine::SceneObject::Create("CachedAudio");
    parent.GetTransform().SetParent(&GetTransform(), false);
    parent.GetTransform().SetLocalPosition(glm::vec3(0));
    cachedAudioParent = Engine::Ref<Engine::SceneObject>(&parent);
}

// Music.

void AudioManager::InitialiseMusic(const std::vector<std::shared_ptr<MusicAudioClipProperties>>& allMusic) {
    Engine::SceneObject& parent = HierarchyHelper::CreateSceneObject("Music");
    parent.GetTransform().SetParent(&GetTransform(), true);
    musicParentObject = Engine::Ref<Engine::SceneObject>(&parent);
    // Starts a new table, so entries from an earlier call are gone. Even an empty list of music
    // sets the optional, which is what the stop methods test to see whether this method has run.
    musicSourceInfos.emplace();
    for (const auto& properties : allMusic) {
        // The clip name is the key by which all music calls find their entry, so it must be
        // unique. The check comes before the duplicate's object is created; the entries added
        // before it remain.
        if (std::any_of(musicSourceInfos->begin(), musicSourceInfos->end(),
                        [&](const auto& entry) { return entry.first == properties->clipName; }))
            throw Engine::DuplicateKeyError("An item with the same key has already been added. Key: " +
                                            properties->clipName);
        Engine::SceneObject& source = Engine::SceneObject::Create(properties->clipName);
        source.GetTransform().SetParent(&parent.GetTransform(), false);
        musicSourceInfos->emplace_back(
            properties->clipName,
            MusicSourceInfo{Engine::Ref<Engine::SceneObject>(&source), properties, nullptr});
    }
}

// Finds an entry by a linear search and throws for an unknown name as well as before
// InitialiseMusic. The reference points into the table and must not be kept across another
// InitialiseMusic.
AudioManager::MusicSourceInfo& AudioManager::Music(const std::string& musicName) {
    if (musicSourceInfos)
        for (auto& [name, info] : *musicSourceInfos)
            if (name == musicName)
                return info;
    throw Engine::KeyNotFoundError("Cannot find key " + musicName);
}

const AudioManager::MusicSourceInfo& AudioManager::GetMusic(const std::string& musicName) const {
    // The cast only shares the search with the non-const method, which changes nothing itself.
    return const_cast<AudioManager*>(this)->Music(musicName);
}

void AudioManager::PlayMusicEntry(const std::string& musicName, bool loop) {
    MusicSourceInfo& music = Music(musicName);
    // Set before the handle is created, because the handle is made from these properties. The
    // change stays in the shared object until the next play sets it again.
    music.clipProperties->looped = loop;
    Engine::SceneObject* object = music.sourceSceneObject.Get();
    if (!object)
        throw Engine::NullReferenceError("The object of the music " + musicName + " has been destroyed");
    auto handle = AudioSourceHandle::Create(*assetManager, ResolveOutput(music.clipProperties), object, 0,
                                            true, OutputOfLoadedMixers());
    Track(handle);
    // The entry holds the handle besides the tracking list, so StopMusic and IsMusicPlaying can
    // still reach it after Track has let go of it.
    music.audioHandle = handle;
}

// Fades the mixer parameter named by the entry, not the audio source, so entries that share a
// mixer and parameter fade together. The properties must name a loaded mixer: the fallback to the
// master mixer applies only when an output is resolved.
void AudioManager::FadeMusic(const MusicSourceInfo& music, float target, float fadeDeltaPerSecond,
                             std::function<void()> onComplete) {
    SetMixerParameterFloat(music.clipProperties->audioMixer, music.clipProperties->exposedVolumeParameter,
                           target, fadeDeltaPerSecond, std::move(onComplete));
}

void AudioManager::PlayMusic(const std::string& musicName, bool loop) { PlayMusicEntry(musicName, loop); }

void AudioManager::PlayMusic(const std::string& musicName, float fadeDeltaPerSecond, bool loop) {
    const MusicSourceInfo& music = Music(musicName);
    // Comes first, so that a mixer that is not loaded throws before any sound has started. The
    // fade begins at the parameter's present value, for instance the muted level that a fading
    // StopAllMusic left behind.
    FadeMusic(music, music.clipProperties->regularVolumeValue, fadeDeltaPerSecond, {});
    PlayMusicEntry(musicName, loop);
}

void AudioManager::PlayMusic(const std::string& musicName, float fromVolume, float fadeDeltaPerSecond,
                             bool loop) {
    const MusicSourceInfo& music = Music(musicName);
    // Jumps to the starting volume, so the fade that follows does not depend on where an earlier
    // one ended.
    SetMixerParameterFloat(music.clipProperties->audioMixer, music.clipProperties->exposedVolumeParameter,
                           fromVolume);
    PlayMusic(musicName, fadeDeltaPerSecond, loop);
}

void AudioManager::StopMusic(const std::string& musicName) {
    // Tells a missing InitialiseMusic apart from an unknown name, which throws KeyNotFoundError
    // below. An entry that was never played has no handle, and stopping it does nothing.
    if (!musicSourceInfos)
        throw Engine::NullReferenceError("Trying to stop music: " + musicName +
                                         " but AudioManager.InitialiseMusic() has not been called yet");
    if (const auto& handle = Music(musicName).audioHandle)
        handle->Cancel();
}

void AudioManager::StopAllMusic(const std::vector<std::string>& excludeList) {
    if (!musicSourceInfos)
        throw Engine::NullReferenceError(
            "Trying to stop all music but AudioManager.InitialiseMusic() has not been called yet");
    // Walks a copy of the table, since Cancel runs listeners that may change the original. The
    // copies share the handles, so the real sounds are cancelled.
    for (const auto& [name, music] : std::vector(*musicSourceInfos))
        if (music.audioHandle && music.audioHandle->IsPlaying() && !Contains(excludeList, name))
            music.audioHandle->Cancel();
}

void AudioManager::StopAllMusic(float fadeDeltaPerSecond, const std::vector<std::string>& excludeList) {
    if (!musicSourceInfos)
        throw Engine::NullReferenceError(
            "Trying to fade and stop all music but AudioManager.InitialiseMusic() has not been called yet");
    // Each entry not excluded is faded, whether it is playing or not, and is stopped only when its
    // fade reports completion. The callback takes its own copy of the name, because the copied
    // table is gone by then.
    for (const auto& [name, music] : std::vector(*musicSourceInfos))
        if (!Contains(excludeList, name))
            FadeMusic(music, MixerMutedVolume, fadeDeltaPerSecond,
                      [this, musicName = name] { StopMusic(musicName); });
}

bool AudioManager::IsMusicPlaying(const std::string& musicName) const {
    const auto& handle = GetMusic(musicName).audioHandle;
    return handle && handle->IsPlaying();
}

// Mute.

bool AudioManager::SetCategoryMuted(AudioCategory category, const std::string& reason, bool muted) {
    MuteReasons& reasons = ReasonsOf(category);
    // When this reason already stands as asked, nothing is written to the mixer and no
    // notification goes out.
    if (reasons.IsMutedForReason(reason) == muted)
        return false;
    const bool changed = reasons.SetReason(reason, muted);
    // The reasons have already changed at this point, with or without a manager. If there is none,
    // the next one picks them up in ApplyMuteState.
    if (AudioManager* manager = instance()) {
        // The volume and the notification follow the category's whole state, not the flag passed
        // in: if a category is muted for two reasons and one is removed, it is still reported as
        // muted.
        const bool mutedNow = reasons.isMuted();
        // Before the master mixer has loaded, its load applies the state.
        if (manager->FindMixerControl(MasterMixerName))
            manager->SetMixerParameterFloat(MasterMixerName, MasterVolumeParameter(category),
                                            mutedNow ? MixerMutedVolume : MixerRegularVolume);
        manager->Trigger(NotificationUpdateAudioMuteStatus(category, mutedNow));
    }
    return changed;
}

bool AudioManager::IsCategoryMuted(AudioCategory category) { return ReasonsOf(category).isMuted(); }

bool AudioManager::IsCategoryMuted(AudioCategory category, const std::string& reason) {
    return ReasonsOf(category).IsMutedForReason(reason);
}

// The way to change the player's lasting choice: it is saved as 1 or 0 and applied under
// muteReason, the reason ReasonsOf restores in the next run. Reasons given straight to
// SetCategoryMuted are not saved.
void AudioManager::StoreChoice(AudioCategory category, bool muted) {
    PreferencesHelper::SetInt(Preferences(), PreferenceKey(category), muted ? 1 : 0);
    SetCategoryMuted(category, muteReason, muted);
}

} // namespace Torvane::AudioManagement
