/*
 * Forwards status calls to a handler that is created when the manager is first activated. Until
 * then each forwarding call throws InvalidOperationError instead of dropping the fact.
 */
#include "core/logging/StatusLoggingManager.h"

#include "engine/base/Errors.h"
#include "engine/types/Register.h"

VANTREL_REGISTER(Torvane::StatusLoggingManager)

namespace Torvane {

void StatusLoggingManager::OnActivate(bool firstActivation) {
    Manager::OnActivate(firstActivation);
    // A manager carried over from an earlier scene is activated with false, so it keeps its
    // handler and the facts already stored in it.
    if (firstActivation && !handler)
        handler = std::make_unique<DummyStatusLogging>();
}

IStatusLogging& StatusLoggingManager::Checked() const {
    // Managers are activated in acquisition order, so one acquired before this manager gets this
    // error if it logs from its own OnActivate during the first set-up.
    if (!handler)
        throw Engine::InvalidOperationError("StatusLoggingManager has not been activated");
    return *handler;
}

void StatusLoggingManager::SetKeyValue(const std::string& key, const std::optional<std::string>& value) {
    Checked().SetKeyValue(key, value);
}

void StatusLoggingManager::Log(const std::string& message) { Checked().Log(message); }

void StatusLoggingManager::SetUserIdentifier(const std::string& id) { Checked().SetUserIdentifier(id); }

void StatusLoggingManager::SetUsername(const std::string& name) { Checked().SetUsername(name); }

void StatusLoggingManager::SetUserEmailAddress(const std::string& address) {
    Checked().SetUserEmailAddress(address);
}

} // namespace Torvane
