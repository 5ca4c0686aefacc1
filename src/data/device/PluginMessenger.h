#pragma once

#include "engine/base/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Torvane {

/// A component that takes the messages a device plug-in sends to its scene object by name.
class IPluginMessageReceiver {
public:
    virtual ~IPluginMessageReceiver() = default;
    virtual void OnPluginMessage(std::string_view message, const std::string& text) = 0;
};

/// Carries plug-in messages to scene objects by name, on the frame after they were sent and in the
/// order they were sent, as a device delivers them in its frame loop. A message to an object that
/// no longer exists is dropped.
class PluginMessenger {
public:
    /// The messenger of the running application.
    [[nodiscard]] static PluginMessenger& Current();

    void Send(std::string objectName, std::string message, std::string text);

private:
    struct Message {
        std::string objectName, message, text;
        std::uint64_t frame;
    };
    void Deliver();

    std::vector<Message> pending;
    Engine::Lifetime lifetime;
    bool subscribed = false;
};

/// The device side of the install referrer: asked once, it answers with "OnSetup", "OnGet",
/// "OnError" or "OnDisconnect" to the object "TorvaneInstallReferrer".
class IInstallReferrerPlugin {
public:
    virtual ~IInstallReferrerPlugin() = default;
    virtual void Activate() = 0;
};

/// The device side of the advertising id: asked once, it answers with "OnAvailable", "OnLimited" or
/// "OnUnavailable" to the object "AdvertisingIdentifier".
class IAdvertisingIdPlugin {
public:
    virtual ~IAdvertisingIdPlugin() = default;
    virtual void Request() = 0;
};

/// A desktop install has no referrer: the answer is a result with no referrer text.
class LocalInstallReferrerPlugin final : public IInstallReferrerPlugin {
public:
    void Activate() override;
};

/// The advertising id of this installation: a random id kept in the preference store. It never
/// leaves the device.
class LocalAdvertisingIdPlugin final : public IAdvertisingIdPlugin {
public:
    void Request() override;
};

} // namespace Torvane
