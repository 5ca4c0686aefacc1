#pragma once

#include "core/execution/AsynchronousOperation.h"
#include "core/execution/ObjectWrapper.h"
#include "core/notifications/AudioClipProperties.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class AudioSourceComponent;
class Object;
class SceneObject;
} // namespace Engine

namespace Torvane {
class IComponentLocator;
}

namespace Torvane::AudioManagement {

class IAudioAssetLoader;
class IAudioClipCache;

/// A sound that was asked for: it can be started, watched and cancelled. Each play ends in exactly
/// one of `onComplete` (the sound ran out) or `onCancel` (it was stopped or its object went).
class IAudioHandle : public IHandle {
public:
    virtual void Play(float delay) = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;

    Engine::Event<IAudioHandle&> onCancel;
    Engine::Event<IAudioHandle&> onComplete;
};

/// The one kind of handle: it turns a clip description into a configured audio source on a scene
/// object and watches it once a frame while it plays. Handles are shared: whoever keeps one keeps
/// it alive, and one that nobody keeps stops being watched.
class AudioSourceHandle final : public IAudioHandle,
                                public IObjectWrapperEvents,
                                public std::enable_shared_from_this<AudioSourceHandle> {
public:
    /// Finds or adds the audio source on the parent; null when the parent has gone.
    using AcquireAudioSourceDelegate = std::function<Engine::AudioSourceComponent*()>;
    /// The output group named by the properties; null while its mixer has not loaded.
    using OutputResolver =
        std::function<std::shared_ptr<Engine::AudioMixerGroup>(const AudioClipProperties& properties)>;

    // The clip is loaded, or taken from a cache at once; the source lives on the parent (which may be
    // null: such a handle never gets a source). The handle is answered before any clip has arrived.
    static std::shared_ptr<AudioSourceHandle> Create(IAudioAssetLoader& loader,
                                                     std::shared_ptr<AudioClipProperties> properties,
                                                     Engine::SceneObject* parent, float delay,
                                                     bool playOnLoad, OutputResolver output = {});
    static std::shared_ptr<AudioSourceHandle> Create(IAudioAssetLoader& loader,
                                                     std::shared_ptr<AudioClipProperties> properties,
                                                     IComponentLocator* parent, float delay, bool playOnLoad,
                                                     OutputResolver output = {});
    static std::shared_ptr<AudioSourceHandle> Create(const IAudioClipCache& cache,
                                                     std::shared_ptr<AudioClipProperties> properties,
                                                     Engine::SceneObject* parent, float delay,
                                                     bool playOnLoad, OutputResolver output = {});
    static std::shared_ptr<AudioSourceHandle> Create(const IAudioClipCache& cache,
                                                     std::shared_ptr<AudioClipProperties> properties,
                                                     IComponentLocator* parent, float delay, bool playOnLoad,
                                                     OutputResolver output = {});

    AudioSourceHandle() = default;
    ~AudioSourceHandle() override;
    AudioSourceHandle(const AudioSourceHandle&) = delete;
    AudioSourceHandle& operator=(const AudioSourceHandle&) = delete;

    /// Starts the source `delay` seconds from now. Before the clip has arrived, it starts that long
    /// after the clip arrives.
    void Play(float delay) override;
    [[nodiscard]] bool IsPlaying() const override;
    /// Stops the source (dropping its clip when the properties say so), stops watching it and raises
    /// `onCancel`; every call does all of it and answers true.
    bool Cancel() override;
    /// Cancel, then drop the per-frame companion.
    void Dispose();

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const AudioClipProperties& Properties() const { return *properties; }
    /// The source it configured, or null before the clip arrived and after the source went.
    [[nodiscard]] Engine::AudioSourceComponent* AudioSource() const;
    [[nodiscard]] std::string ToString() const { return "[AudioSourceHandle]"; }

    UpdateState OnUpdate() override;
    UpdateState OnLateUpdate() override { BaseHandlerCalled(); }
    UpdateState OnFixedUpdate() override { BaseHandlerCalled(); }
    AsyncExecutorCollection& GetAsynchronousExecutors() override {
        return wrapper.GetAsynchronousExecutors();
    }
    void Reset() override { wrapper.Reset(); }
    [[nodiscard]] bool IsRegisteredForUpdate(UpdateType type) const override {
        return wrapper.IsRegisteredForUpdate(type);
    }
    void RegisterForUpdate(UpdateType type) override { wrapper.RegisterForUpdate(type); }
    void UnregisterForUpdate(UpdateType type) override { wrapper.UnregisterForUpdate(type); }

private:
    struct Arrival {
        float delay;
        bool playOnLoad;
        AcquireAudioSourceDelegate acquire;
    };

    static AcquireAudioSourceDelegate AcquireOn(Engine::SceneObject* parent);
    static AcquireAudioSourceDelegate AcquireOn(IComponentLocator* parent);
    static std::shared_ptr<AudioSourceHandle> Make(std::shared_ptr<AudioClipProperties> properties,
                                                   OutputResolver output);
    void Setup(IAudioAssetLoader& loader, Arrival arrival);
    void Setup(const IAudioClipCache& cache, Arrival arrival);
    void OnClipLoaded(const std::shared_ptr<const Engine::AudioClip>& clip, const Arrival& arrival);
    void Start(float delay);

    std::string name;
    std::shared_ptr<AudioClipProperties> properties;
    OutputResolver output;
    Engine::Ref<Engine::AudioSourceComponent> audioSource;
    std::optional<float> pendingPlay; // a Play that came before the clip, with its delay
    ObjectWrapper wrapper{*this};
};

} // namespace Torvane::AudioManagement
