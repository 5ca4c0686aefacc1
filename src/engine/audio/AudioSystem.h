#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/base/Event.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace Engine {

class Application;
class AudioListenerComponent;
class AudioSourceComponent;

/// The sound of one run. It owns the device and, after the late updates of every frame, puts the
/// listener and the spatial sources where their objects are and moves the device's clock on by the
/// frame's unscaled seconds, so sounds go on while time is stopped (adverts, pause menus).
///
/// The listener's volume belongs to the run, not to any listener object: it outlives scenes and
/// restarts, and only whoever set it puts it back.
class AudioSystem {
public:
    AudioSystem(Application& app, std::unique_ptr<AudioDevice> device);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// The system the host installed, or a silent one made on first use.
    static AudioSystem& Of(Application& app);
    /// Installs a system on `device` in place of any earlier one; do it before sources are made.
    static AudioSystem& Install(Application& app, std::unique_ptr<AudioDevice> device);

    [[nodiscard]] AudioDevice& Device() const { return *device; }
    [[nodiscard]] AudioListener& Listener() const { return device->Listener(); }
    /// The live listener object the ears follow, or null.
    [[nodiscard]] AudioListenerComponent* ActiveListener() const;

private:
    friend class AudioSourceComponent;
    friend class AudioListenerComponent;

    void Track(AudioSourceComponent& source);
    void Forget(const AudioSourceComponent& source);
    void SetActiveListener(AudioListenerComponent* listener);
    void Step(double seconds);
    void FollowObjects();

    std::unique_ptr<AudioDevice> device;
    std::vector<Ref<AudioSourceComponent>> sources;
    Ref<AudioListenerComponent> listener;
    Lifetime lifetime;
};

} // namespace Engine
