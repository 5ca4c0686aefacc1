/*
 * Holds plug-in messages back until a later frame, then hands them to the components of the scene
 * object they name. Send stamps each message with the current frame number and queues it; Deliver
 * runs in the input stage of the frame loop and passes on what earlier frames left. The two local
 * plug-ins answer through this same queue, so their callers get no reply inside the call.
 */
#include "data/device/PluginMessenger.h"

#include "engine/app/Application.h"
#include "engine/object/SceneObject.h"
#include "platform/device/AdvertisingId.h"
#include "platform/store/PreferenceStore.h"

namespace Torvane {

PluginMessenger& PluginMessenger::Current() {
    return Engine::Application::Current().GetServices().FindOrCreate<PluginMessenger>();
}

void PluginMessenger::Send(std::string objectName, std::string message, std::string text) {
    Engine::Application& app = Engine::Application::Current();
    // The first Send hooks Deliver into the frame loop; the flag keeps later calls from adding it
    // again, which would run it several times a frame.
    if (!subscribed) {
        subscribed = true;
        app.AddFrameWork(Engine::FrameStage::Input, lifetime.Token(), [this] { Deliver(); });
    }
    pending.push_back({std::move(objectName), std::move(message), std::move(text), app.GetTime().frameCount});
}

void PluginMessenger::Deliver() {
    Engine::Application& app = Engine::Application::Current();
    std::vector<Message> due;
    // Due messages leave the queue before any receiver runs, because a receiver may call Send and
    // so change `pending`. A message sent in frame 10 stays while the count is 10 and goes out in
    // frame 11.
    std::erase_if(pending, [&](Message& each) {
        if (each.frame >= app.GetTime().frameCount)
            return false;
        due.push_back(std::move(each));
        return true;
    });
    for (const Message& each : due) {
        Engine::SceneObject* object = app.FindByName(each.objectName);
        std::vector<IPluginMessageReceiver*> receivers;
        if (object)
            object->GetComponents(receivers);
        for (IPluginMessageReceiver* receiver : receivers)
            app.Guard("plug-in message", [&] { receiver->OnPluginMessage(each.message, each.text); });
    }
}

void LocalInstallReferrerPlugin::Activate() {
    PluginMessenger::Current().Send("TorvaneInstallReferrer", "OnSetup", "0");
    PluginMessenger::Current().Send("TorvaneInstallReferrer", "OnGet",
                                    R"({"referrerUrl":"","referrerClickTime":0,"appInstallTime":0,)"
                                    R"("instantExperienceLaunched":false})");
}

void LocalAdvertisingIdPlugin::Request() {
    Engine::Application& app = Engine::Application::Current();
    auto* store = app.GetServices().Find<Platform::PreferenceStore>();
    if (!store) {
        PluginMessenger::Current().Send("AdvertisingIdentifier", "OnUnavailable", "No preference store");
        return;
    }
    Platform::AdvertisingId id(*store, [&app] {
        // Joins two random draws into one 64-bit value, the first as the upper half.
        return (std::uint64_t{app.GetRandom().NextUInt()} << 32) | app.GetRandom().NextUInt();
    });
    PluginMessenger::Current().Send("AdvertisingIdentifier", "OnAvailable", id.Id());
}

} // namespace Torvane
