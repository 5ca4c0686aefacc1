/*
 * Plays one-off sounds on pooled audio sources and keeps one serving manager per run in the
 * application's services. `OnCreated` claims that place and resolves the authored mixer groups.
 * Both play methods end in `Start`, which sets a source up and appends it to the busy list;
 * `Update` moves sources that have stopped to the free list, from which `TakeSource` serves first.
 * The busy list stays in the order of starting, which is how the oldest sound is found when the
 * pool is full.
 */
#include "services/audio/SoundManager.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioMixerAsset.h"
#include "engine/audio/SoundAsset.h"
#include "engine/content/Resources.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/types/Register.h"

#include <algorithm>
#include <cmath>

VANTREL_REGISTER(Torvane::AudioManagement::SoundManager)
VANTREL_REGISTER(Torvane::AudioManagement::DragCameraZoomAudio)
VANTREL_ENUM(Torvane::AudioManagement::SoundManager::MixerGroup, Master, Music, Sfx, UiSfx, Loud, Quiet)

namespace Torvane::AudioManagement {

namespace {

/// The serving sound manager of one run.
struct SoundManagerOfRun {
    Engine::Ref<SoundManager> instance;
};

// Created on first use and held by the application's services, so the place belongs to the current
// application and not to a static of the process.
SoundManagerOfRun& OfRun() {
    return Engine::Application::Current().GetServices().FindOrCreate<SoundManagerOfRun>();
}

} // namespace

void SoundManager::MixerEntry::Describe(Engine::RecordBuilder<MixerEntry>& record) {
    record.Field("group", &MixerEntry::group)
        .Field("mixer", &MixerEntry::mixer)
        .Field("mixerGroup", &MixerEntry::mixerGroup);
}

void SoundManager::Describe(Engine::TypeBuilder<SoundManager>& type) {
    type.Field("lowPitchRange", &SoundManager::lowPitchRange)
        .Field("highPitchRange", &SoundManager::highPitchRange)
        .Field("mixerDictionary", &SoundManager::mixerDictionary);
}

void DragCameraZoomAudio::Describe(Engine::TypeBuilder<DragCameraZoomAudio>& type) {
    type.Field("audioMixer", &DragCameraZoomAudio::audioMixer)
        .Field("minSoundLevelQuiet", &DragCameraZoomAudio::minSoundLevelQuiet)
        .Field("maxSoundLevelQuiet", &DragCameraZoomAudio::maxSoundLevelQuiet)
        .Field("minSoundLevelLoud", &DragCameraZoomAudio::minSoundLevelLoud)
        .Field("maxSoundLevelLoud", &DragCameraZoomAudio::maxSoundLevelLoud)
        .Field("vCam", &DragCameraZoomAudio::vCam)
        .Field("zoom", &DragCameraZoomAudio::zoom);
}

SoundManager* SoundManager::instance() { return OfRun().instance.Get(); }

void SoundManager::OnCreated() {
    SoundManagerOfRun& run = OfRun();
    // A later manager removes its whole scene object, not just the component, and returns before
    // it loads any mixer.
    if (run.instance && run.instance.Get() != this) {
        App().Destroy(GetSceneObject());
        return;
    }
    run.instance = Engine::Ref<SoundManager>(this);
    audioSources.clear();
    busyAudioSources.clear();
    freeAudioSources.clear();
    ResolveGroups();
}

void SoundManager::OnDestroyed() {
    // Only the serving manager empties the place; the end of a surplus one must not unseat it.
    if (OfRun().instance.Get() == this)
        OfRun().instance = {};
}

// Turns the authored names into group objects once, so that playing needs no lookup by name. The
// first mixer or group that can't be found throws, and the entries after it stay unresolved.
void SoundManager::ResolveGroups() {
    groups.clear();
    for (const MixerEntry& entry : mixerDictionary) {
        auto* mixer = App().GetResources().Load<Engine::AudioMixerAsset>(
            std::string(Engine::AudioMixerAsset::Folder) + "/" + entry.mixer);
        if (!mixer)
            throw Engine::KeyNotFoundError("SoundManager: there is no mixer '" + entry.mixer + "'");
        auto group = mixer->Mixer().FindGroup(entry.mixerGroup);
        if (!group)
            throw Engine::KeyNotFoundError("SoundManager: the mixer '" + entry.mixer + "' has no group '" +
                                           entry.mixerGroup + "'");
        groups.emplace_back(entry.group, std::move(group));
    }
}

std::shared_ptr<Engine::AudioMixerGroup> SoundManager::GroupOf(MixerGroup group) const {
    // The first entry wins when a group is listed twice. A group without an entry gives null,
    // which `Start` passes on as the output.
    for (const auto& [key, mixerGroup] : groups)
        if (key == group)
            return mixerGroup;
    return nullptr;
}

void SoundManager::Update() {
    // Erasing in place keeps the rest in starting order. An entry whose source no longer exists is
    // dropped without going to the free list.
    for (auto it = busyAudioSources.begin(); it != busyAudioSources.end();) {
        if (!it->source)
            it = busyAudioSources.erase(it);
        else if (!it->source->Source().IsPlaying()) {
            freeAudioSources.push_back(it->source);
            it = busyAudioSources.erase(it);
        } else
            ++it;
    }
}

// Tries a free source, then the longest-running one, and only then creates another. The source
// returned is on neither list; `Start` must follow to make it busy again.
Engine::AudioSourceComponent& SoundManager::TakeSource() {
    std::erase_if(freeAudioSources, [](const auto& source) { return !source; });
    if (!freeAudioSources.empty()) {
        Engine::Ref<Engine::AudioSourceComponent> source = freeAudioSources.back();
        freeAudioSources.pop_back();
        return *source;
    }
    // `audioSources` holds the sources created so far, busy or free. With 16 of them and none
    // free, the front of the busy list is cut off and reused; if its source no longer exists, a
    // new one is created below.
    if (audioSources.size() >= MaxSources && !busyAudioSources.empty()) {
        Engine::Ref<Engine::AudioSourceComponent> oldest = busyAudioSources.front().source;
        busyAudioSources.erase(busyAudioSources.begin());
        if (oldest)
            return *oldest;
    }
    Engine::SceneObject& object =
        Engine::SceneObject::Create("SoundManagerSource_" + std::to_string(audioSources.size()));
    object.GetTransform().SetParent(&GetTransform(), false);
    auto& source = object.AddComponent<Engine::AudioSourceComponent>();
    source.SetPlayOnAwake(false);
    audioSources.emplace_back(&source);
    return source;
}

// Checks `IsPlaying` as well, because an entry whose sound has ended stays on the list until the
// next `Update`.
std::size_t SoundManager::SoundingCount(const Engine::SoundAsset& clip) const {
    return static_cast<std::size_t>(std::ranges::count_if(busyAudioSources, [&](const Busy& busy) {
        return busy.sound == &clip && busy.source && busy.source->Source().IsPlaying();
    }));
}

// Expects a source that isn't on the busy list, since it adds the entry itself. With the default
// range a `pitch` of 1.2 plays somewhere between 1.14 and 1.26.
void SoundManager::Start(Engine::AudioSourceComponent& source, const Engine::SoundAsset& clip,
                         MixerGroup group, float pitch) {
    // A sound started over copies of itself is softer, so that a quick run of buys, whose sounds
    // overlap several deep, is about as loud as one buy and never clips.
    const std::size_t sounding = SoundingCount(clip);
    // Counted before this play is listed, so it doesn't count itself: alone it gets 1 / sqrt(1) =
    // 1, over three copies 1 / sqrt(4) = 0.5.
    source.Source().SetVolume(1.0f / std::sqrt(static_cast<float>(sounding + 1)));
    source.Source().SetClip(clip.Pick(variety));
    source.Source().SetOutput(GroupOf(group));
    // The range varies each play around the pitch asked for, so that a rising run of buys still rises.
    source.Source().SetPitch(pitch * variety.Range(lowPitchRange, highPitchRange));
    source.SetSpatialBlend(0);
    source.Source().Play();
    // Appended at the back, as `TakeSource` takes the front for the oldest. The asset is noted,
    // not the variation picked, so all variations count as the same sound.
    busyAudioSources.push_back({Engine::Ref<Engine::AudioSourceComponent>(&source), &clip});
}

void SoundManager::PlaySingleSound(const Engine::SoundAsset* clip, bool interuptCurrentInstancePlayback,
                                   MixerGroup mixerGroup, float pitch) {
    if (!clip)
        return;
    const auto playing =
        std::find_if(busyAudioSources.begin(), busyAudioSources.end(), [&](const Busy& busy) {
            return busy.sound == clip && busy.source && busy.source->Source().IsPlaying();
        });
    if (playing == busyAudioSources.end()) {
        Start(TakeSource(), *clip, mixerGroup, pitch);
        return;
    }
    if (!interuptCurrentInstancePlayback)
        return;
    // The reference is copied out first, because erasing the entry invalidates `playing`. With the
    // entry gone, the restarted sound isn't softened by its own earlier play and counts as the
    // newest.
    Engine::Ref<Engine::AudioSourceComponent> source = playing->source;
    busyAudioSources.erase(playing);
    Start(*source, *clip, mixerGroup, pitch);
}

void SoundManager::PlayPoolableSound(const Engine::SoundAsset* clip, MixerGroup mixerGroup, float pitch) {
    if (clip)
        Start(TakeSource(), *clip, mixerGroup, pitch);
}

} // namespace Torvane::AudioManagement
