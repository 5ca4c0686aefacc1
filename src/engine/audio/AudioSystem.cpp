/*
 * Keeps the sound of a run in step with its scene. The constructor hooks Step into the frame, and
 * Step first copies the poses of the listener object and the tracked sources, then advances the
 * device. Of and Install keep the system among the application's services, so callers reach the
 * same instance. Sources and listener are held through Ref and tested before use, because their
 * objects may go away first.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioListenerComponent.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/object/Transform.h"

#include <algorithm>

namespace Engine {

AudioSystem::AudioSystem(Application& app, std::unique_ptr<AudioDevice> openedDevice)
    : device(std::move(openedDevice)) {
    // Tests the member, since the parameter has been moved from, and throws before any frame work
    // is registered.
    if (!device)
        throw ArgumentError("An audio system needs a device");
    // After the late updates, so that cameras and the objects they follow have moved for the frame.
    app.AddFrameWork(FrameStage::Triggers, lifetime.Token(),
                     [this, &app] { Step(app.GetTime().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Of(Application& app) {
    if (AudioSystem* found = app.GetServices().Find<AudioSystem>())
        return *found;
    // The silent system is installed too, so the next call finds it instead of making another.
    return Install(app, AudioDevice::OpenNull());
}

AudioSystem& AudioSystem::Install(Application& app, std::unique_ptr<AudioDevice> device) {
    app.GetServices().Set(std::make_shared<AudioSystem>(app, std::move(device)));
    return *app.GetServices().Find<AudioSystem>();
}

AudioListenerComponent* AudioSystem::ActiveListener() const { return listener.Get(); }

void AudioSystem::Track(AudioSourceComponent& source) {
    // A source tracked twice is still held once, so it is followed once a frame.
    if (std::none_of(sources.begin(), sources.end(), [&](const auto& each) { return each.Get() == &source; }))
        sources.emplace_back(&source);
}

void AudioSystem::Forget(const AudioSourceComponent& source) {
    std::erase_if(sources, [&](const auto& each) { return !each || each.Get() == &source; });
}

void AudioSystem::SetActiveListener(AudioListenerComponent* value) {
    listener = Ref<AudioListenerComponent>(value);
}

void AudioSystem::Step(double seconds) {
    // Poses go first, so the device's update works with this frame's positions.
    FollowObjects();
    device->Update(seconds);
}

void AudioSystem::FollowObjects() {
    if (AudioListenerComponent* ears = listener.Get(); ears && ears->IsLive()) {
        const Transform& pose = ears->GetTransform();
        Listener().SetPosition(pose.Position());
        Listener().SetOrientation(pose.Forward(), pose.Up());
    }
    // Expired references must go before the loop, which dereferences each entry untested.
    std::erase_if(sources, [](const auto& each) { return !each; });
    for (const auto& each : sources)
        each->Follow();
}

} // namespace Engine
