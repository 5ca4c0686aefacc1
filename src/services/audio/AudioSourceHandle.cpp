/*
 * Turns a clip description into a configured audio source and follows the sound until it ends. A
 * Create overload builds the handle, wraps the parent in a delegate that finds the source late,
 * and hands both to Setup, which gets the clip from a loader or a cache. Either way the clip ends
 * up in OnClipLoaded, which configures the source and starts it if a play is due. From then on
 * OnUpdate polls the source and raises the closing event, unless Cancel does so first. An empty
 * audioSource means there is nothing to drive, either not yet or no longer.
 */
#include "services/audio/AudioSourceHandle.h"

#include "core/hierarchy/Locators.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/object/SceneObject.h"
#include "services/audio/AudioAssets.h"

namespace Torvane::AudioManagement {

// Raises no event and does not stop the source; a listener that needs onCancel depends on Cancel
// or Dispose being called earlier.
AudioSourceHandle::~AudioSourceHandle() { wrapper.Dispose(); }

std::shared_ptr<AudioSourceHandle>
AudioSourceHandle::Make(std::shared_ptr<AudioClipProperties> clipProperties, OutputResolver outputResolver) {
    // Checked here once, because the rest of the class dereferences properties without testing it.
    if (!clipProperties)
        throw Engine::NullReferenceError("An audio handle needs clip properties");
    // The handle must be owned by a shared_ptr before Setup runs, since weak_from_this yields an
    // empty pointer otherwise.
    auto handle = std::make_shared<AudioSourceHandle>();
    handle->name = clipProperties->clipName;
    handle->properties = std::move(clipProperties);
    handle->output = std::move(outputResolver);
    return handle;
}

std::shared_ptr<AudioSourceHandle> AudioSourceHandle::Create(IAudioAssetLoader& loader,
                                                             std::shared_ptr<AudioClipProperties> properties,
                                                             Engine::SceneObject* parent, float delay,
                                                             bool playOnLoad, OutputResolver output) {
    auto handle = Make(std::move(properties), std::move(output));
    handle->Setup(loader, {delay, playOnLoad, AcquireOn(parent)});
    return handle;
}

std::shared_ptr<AudioSourceHandle> AudioSourceHandle::Create(IAudioAssetLoader& loader,
                                                             std::shared_ptr<AudioClipProperties> properties,
                                                             IComponentLocator* parent, float delay,
                                                             bool playOnLoad, OutputResolver output) {
    auto handle = Make(std::move(properties), std::move(output));
    handle->Setup(loader, {delay, playOnLoad, AcquireOn(parent)});
    return handle;
}

std::shared_ptr<AudioSourceHandle> AudioSourceHandle::Create(const IAudioClipCache& cache,
                                                             std::shared_ptr<AudioClipProperties> properties,
                                                             Engine::SceneObject* parent, float delay,
                                                             bool playOnLoad, OutputResolver output) {
    auto handle = Make(std::move(properties), std::move(output));
    handle->Setup(cache, {delay, playOnLoad, AcquireOn(parent)});
    return handle;
}

std::shared_ptr<AudioSourceHandle> AudioSourceHandle::Create(const IAudioClipCache& cache,
                                                             std::shared_ptr<AudioClipProperties> properties,
                                                             IComponentLocator* parent, float delay,
                                                             bool playOnLoad, OutputResolver output) {
    auto handle = Make(std::move(properties), std::move(output));
    handle->Setup(cache, {delay, playOnLoad, AcquireOn(parent)});
    return handle;
}

AudioSourceHandle::AcquireAudioSourceDelegate AudioSourceHandle::AcquireOn(Engine::SceneObject* parent) {
    // An empty delegate stands for "no parent"; OnClipLoaded tests for it before calling.
    if (!parent)
        return {};
    return [object = Engine::Ref<Engine::SceneObject>(parent)]() -> Engine::AudioSourceComponent* {
        Engine::SceneObject* live = object.Get();
        if (!live)
            return nullptr;
        // An existing source is reused, so two handles on one object configure the same source and
        // the later arrival replaces the clip.
        if (auto* found = live->GetComponent<Engine::AudioSourceComponent>())
            return found;
        return &live->AddComponent<Engine::AudioSourceComponent>();
    };
}

AudioSourceHandle::AcquireAudioSourceDelegate AudioSourceHandle::AcquireOn(IComponentLocator* parent) {
    if (!parent)
        return {};
    // A locator that is an engine object may go before the clip arrives; then there is no parent.
    Engine::Ref<Engine::Object> engineObject(dynamic_cast<Engine::Object*>(parent));
    // Tells a locator that is no engine object from one that has been destroyed, as the reference
    // is empty in both cases. An unwatched locator has to outlive the wait for the clip, because
    // its raw pointer is used on arrival.
    const bool watched = engineObject.Get() != nullptr;
    return [parent, engineObject, watched]() -> Engine::AudioSourceComponent* {
        if (watched && !engineObject)
            return nullptr;
        return &parent->AcquireComponent<Engine::AudioSourceComponent>();
    };
}

void AudioSourceHandle::Setup(IAudioAssetLoader& loader, Arrival arrival) {
    ClipOperation operation;
    // The pending load holds the handle weakly: if every holder lets go before the clip arrives,
    // the callbacks do nothing.
    std::weak_ptr<AudioSourceHandle> weak = weak_from_this();
    operation.completionAction.Add([weak, arrival](std::shared_ptr<const Engine::AudioClip> clip) {
        if (auto handle = weak.lock())
            handle->OnClipLoaded(clip, arrival);
    });
    operation.failedAction.Add([](const IError& error) { error.Log(); });
    operation.exceptionAction.Add([](std::exception_ptr) {});
    operation.cancelAction.Add([weak] {
        if (auto handle = weak.lock())
            handle->Cancel();
    });
    loader.LoadClip(properties->clipName, std::move(operation));
}

void AudioSourceHandle::Setup(const IAudioClipCache& cache, Arrival arrival) {
    // Runs the whole arrival inside Create, so no callback is pending afterwards.
    OnClipLoaded(cache.GetClip(properties->clipName), arrival);
}

void AudioSourceHandle::OnClipLoaded(const std::shared_ptr<const Engine::AudioClip>& clip,
                                     const Arrival& arrival) {
    Engine::AudioSourceComponent* source = arrival.acquire ? arrival.acquire() : nullptr;
    if (!source)
        return;
    std::shared_ptr<Engine::AudioMixerGroup> group;
    if (!properties->audioMixerGroup.empty()) {
        // Only a named group is looked up; with an empty name the source gets a null output and
        // still plays.
        group = output ? output(*properties) : nullptr;
        // Its mixer has not loaded, so mutes could not reach it: the sound is not served.
        if (!group) {
            Cancel();
            return;
        }
    }
    // Must be set before the Play calls below: with it empty, Play would merely store the delay,
    // and the reset at the end would discard it.
    audioSource = Engine::Ref<Engine::AudioSourceComponent>(source);
    Engine::AudioSource& engineSource = source->Source();
    engineSource.SetClip(clip);
    source->SetPlayOnAwake(properties->playOnAwake);
    engineSource.SetLoop(properties->looped);
    source->SetSpatialBlend(properties->spatialBlend);
    engineSource.SetVolume(properties->volume);
    engineSource.SetOutput(group);
    // The delay given to Create wins over a stored one. With playOnLoad and a delay of 0.5, an
    // early Play(2) is dropped and the sound starts after 0.5 seconds; without playOnLoad it
    // starts after 2.
    if (arrival.playOnLoad)
        Play(arrival.delay);
    else if (pendingPlay)
        Play(*pendingPlay);
    pendingPlay.reset();
}

void AudioSourceHandle::Play(float delay) {
    if (!audioSource) {
        // Only the latest request is kept: Play(1) then Play(3) before arrival leaves 3.
        pendingPlay = delay;
        return;
    }
    Start(delay);
}

void AudioSourceHandle::Start(float delay) {
    audioSource->Source().Play(delay);
    // Playing again while still watched restarts the source but keeps the single registration.
    if (!IsRegisteredForUpdate(UpdateType::Update))
        RegisterForUpdate(UpdateType::Update);
}

// A play still waiting for its clip counts as not playing.
bool AudioSourceHandle::IsPlaying() const {
    Engine::AudioSourceComponent* source = audioSource.Get();
    return source && source->Source().IsPlaying();
}

Engine::AudioSourceComponent* AudioSourceHandle::AudioSource() const { return audioSource.Get(); }

bool AudioSourceHandle::Cancel() {
    auto keepAlive = weak_from_this().lock(); // a handler may drop the last holder
    // Forgets the stored delay, so an earlier Play does not take effect when the clip arrives.
    pendingPlay.reset();
    if (Engine::AudioSourceComponent* source = audioSource.Get()) {
        source->Source().Stop();
        if (properties->releaseClipOnCancel)
            source->Source().SetClip(nullptr);
    }
    // Done before the event, so a listener that calls Play again gets a fresh registration that
    // nothing here undoes.
    if (IsRegisteredForUpdate(UpdateType::Update))
        UnregisterForUpdate(UpdateType::Update);
    onCancel.Invoke(*this);
    return true;
}

void AudioSourceHandle::Dispose() {
    Cancel();
    wrapper.Dispose();
}

UpdateState AudioSourceHandle::OnUpdate() {
    auto keepAlive = weak_from_this().lock();
    // The object may be destroyed in mid-play; that ends the play as cancelled, with no source
    // left to stop.
    if (!audioSource) {
        onCancel.Invoke(*this);
        return UpdateState::Finished;
    }
    // Completion is inferred from the source no longer playing, so it must also report playing
    // while its start delay runs, or the first poll would end the play.
    if (audioSource->Source().IsPlaying())
        return UpdateState::Updating;
    onComplete.Invoke(*this);
    return UpdateState::Finished;
}

} // namespace Torvane::AudioManagement
